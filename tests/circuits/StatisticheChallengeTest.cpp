// The circuit statistics: club activity, participation figures and the geographic tables, computed
// on records in memory; the shipped province table; the five commands in the circuit window.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <map>

#include "circuits/Challenge.h"
#include "circuits/standings/StatisticheChallenge.h"
#include "circuits/ui/PannelloReportChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/RecordTorneo.h"
#include "core/ui/Applicazione.h"
#include "platform/FileCasuale.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "platform/Record.h"
#include "platform/ui/FlexGrid.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

using Campi = std::vector<std::pair<const char *, QString>>;

// A tournament record: coded when `codice` is not empty; the other fields as given.
Record torneo(const QString &codice, const Campi &campi) {
    Record t(layoutRecordTorneo());
    // A null string, as torneo({}, ...) passes, leaves idTorneo unwritten, which makes the
    // tournament a scheduled one. An empty but non-null string would be written.
    if (!codice.isNull()) t.set("idTorneo", codice);
    for (const auto &[campo, valore] : campi) t.set(campo, valore);
    return t;
}
// Name X and code 1 are the same for every player made here, so a table can tell these players
// apart only by the fields in `campi`.
Record giocatore(const Campi &campi) { return giocatoreChallengeCon("X", 1, campi); }

// The returned function owns its map and fallback, so it outlives the call that built it. A
// missing key gives `altrimenti`, a null string by default.
std::function<QString(const QString &)> mappa(std::map<QString, QString> m, QString altrimenti = {}) {
    return [m = std::move(m), altrimenti](const QString &k) {
        auto it = m.find(k);
        return it == m.end() ? altrimenti : it->second;
    };
}

// One string per row, headers included. Empty cells leave adjacent bars, so a cell's column is the
// number of bars before it: in "1|GAMMA|LT|1" the last 1 is column 3.
QStringList righe(const GridData &g) {
    QStringList l;
    for (int r = 0; r < g.Rows(); ++r) l << g.riga(r).join(u'|');
    return l;
}
QStringList righeDa(const GridData &g, int da) { return righe(g).mid(da); }

// In this order: club code to name, club code to province, province to region. DD has a name but
// no province, so its region comes out as Nome Inesistente and DELTA sorts between Lazio and
// Veneto.
RicercheCircolo ricercheCircolo() {
    return {mappa({{"AA", "ALFA"}, {"BB", "BETA"}, {"CC", "GAMMA"}, {"DD", "DELTA"}}, "------------"),
            mappa({{"AA", "VR"}, {"BB", "RM"}, {"CC", "LT"}}),
            mappa({{"VR", "Veneto"}, {"RM", "Lazio"}, {"LT", "Lazio"}}, "Nome Inesistente")};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Club activity.

TEST(AttivitaCircolo, RowsByRegionAndProvinceWithThreeStateFiguresAndTotals) {
    // AA has 10+11+12+12 = 45 participants in 4 tournaments. BB has 3 tournaments whose 0, unset
    // and blank figures add up to 0. CC counts 5 and not the 30 of its scheduled one. The totals
    // are 8 tournaments and 50 participants.
    const std::vector<Record> tornei = {
        torneo("001", {{"CircoloOrganizzatore", "AA"}, {"NumPartecipanti", "10"}}),
        torneo("002", {{"CircoloOrganizzatore", "AA"}, {"NumPartecipanti", "11"}}),
        torneo("003", {{"CircoloOrganizzatore", "AA"}, {"NumPartecipanti", "12"}}),
        torneo("004", {{"CircoloOrganizzatore", "AA"}, {"NumPartecipanti", "12"}}),
        torneo("005", {{"CircoloOrganizzatore", "BB"}, {"NumPartecipanti", "0"}}),
        torneo("006", {{"CircoloOrganizzatore", "BB"}}),
        torneo("007", {{"CircoloOrganizzatore", "BB"}, {"NumPartecipanti", " "}}),
        torneo("008", {{"CircoloOrganizzatore", "CC"}, {"NumPartecipanti", "5"}}),
        torneo({}, {{"CircoloOrganizzatore", "CC"}, {"NumPartecipanti", "30"}}),   // scheduled
        torneo("010", {{"CircoloOrganizzatore", ".."}, {"NumPartecipanti", "9"}}),  // no club
        torneo("011", {{"CircoloOrganizzatore", "ZZ"}, {"NumPartecipanti", "9"}}),  // not in the table
    };
    // DD gets two members, 3+4 = 7 appearances and one qualified, the flag 0 not counting. The
    // player of code .. has a row under the dashes; ZZ, not among the codes, and the player
    // without a club add nothing. The totals are 4 members and 9 appearances.
    const std::vector<Record> giocatori = {
        giocatore({{"SiglaCircolo", "DD"}, {"NumeroGareDisputate", "3"}, {"FlagAmmissione", "X"}}),
        giocatore({{"SiglaCircolo", "DD"}, {"NumeroGareDisputate", "4"}, {"FlagAmmissione", "0"}}),
        giocatore({{"SiglaCircolo", ".."}, {"NumeroGareDisputate", "2"}}),
        giocatore({{"SiglaCircolo", "BB"}}),
        giocatore({{"SiglaCircolo", "ZZ"}, {"NumeroGareDisputate", "5"}}),
        giocatore({}),
    };
    GridData g;
    // EE has no tournament and no player and must get no row, so the grid is two header rows, five
    // clubs and the total in row 7.
    riempiAttivitaCircolo(g, {"AA", "BB", "CC", "DD", "EE"}, tornei, giocatori, ricercheCircolo());
    ASSERT_EQ(g.Cols(), 9);
    EXPECT_EQ(g.FixedRows(), 2);
    QStringList intestazione;
    for (const QString &t : g.riga(0)) intestazione << t.trimmed();
    EXPECT_EQ(intestazione, (QStringList{"n.", "Circolo", "Pr.", "Numero Tornei", "Numero Partec.", "Media part.",
                                      "Giocatori/torneo", "Presenze giocatori", "Qualif."}));
    // Rows follow region, then province: Lazio with LT before RM, Nome Inesistente, Veneto. An
    // empty cell means nothing was counted, a 0 that something was counted with a sum of 0, as for
    // BETA. The total's average is 50/8 = 6.25, shown 6,3, not an average of the averages.
    EXPECT_EQ(righeDa(g, 1), (QStringList{
                                 ".|||Organizzati|Tornei Org.||Tesserati|Tesserati|CI16",
                                 "1|GAMMA|LT|1|5|5|||",
                                 "2|BETA|RM|3|0||1|0|",
                                 "3|DELTA|||||2|7|1",
                                 "4|------------|||||1|2|",
                                 "5|ALFA|VR|4|45|11,3|||",
                                 ".|T O T A L E||8|50|6,3|4|9|1",
                             }));
    EXPECT_EQ(g.cellBackColor(2, 1), QColor(255, 255, 128));
    EXPECT_EQ(g.cellBackColor(2, 5), QColor(128, 255, 128));
    EXPECT_EQ(g.cellBackColor(2, 8), QColor(255, 192, 192));
    EXPECT_EQ(g.cellBackColor(7, 8), QColor(128, 255, 255));

    GridData copia;
    copiaPerStampa(g, copia);
    EXPECT_EQ(righe(copia), righe(g));
    for (int c = 0; c < g.Cols(); ++c) EXPECT_EQ(copia.ColWidth(c), g.ColWidth(c));
    EXPECT_FALSE(copia.cellBackColor(2, 1).isValid() && copia.cellBackColor(2, 1) == QColor(255, 255, 128));
}

TEST(AttivitaCircolo, TotalsOfOneClubAndEmptyCases) {
    struct Caso {
        const char *nome;
        QStringList codici;
        std::vector<Record> tornei, giocatori;
        QStringList attese;  // rows from row 2
    } casi[] = {
        {"members only: the total's columns 3 and 4 are 0, its average empty",
         {"DD"}, {}, {giocatore({{"SiglaCircolo", "DD"}, {"NumeroGareDisputate", "1"}})},
         {"1|DELTA|||||1|1|", ".|T O T A L E||0|0||1|1|0"}},
        {"tournaments of 0 participants: the total shows the average 0",
         {"BB"}, {torneo("001", {{"CircoloOrganizzatore", "BB"}, {"NumPartecipanti", "0"}})}, {},
         {"1|BETA|RM|1|0||||", ".|T O T A L E||1|0|0|0|0|0"}},
        {"a code twice: two equal rows, both in the totals",
         {"CC", "CC"}, {torneo("001", {{"CircoloOrganizzatore", "CC"}, {"NumPartecipanti", "7"}})}, {},
         {"1|GAMMA|LT|1|7|7|||", "2|GAMMA|LT|1|7|7|||", ".|T O T A L E||2|14|7|0|0|0"}},
        {"nothing to show: the total row of empty figures",
         {"AA"}, {}, {giocatore({{"SiglaCircolo", "BB"}})}, {".|T O T A L E|||||||"}},
    };
    for (const Caso &c : casi) {
        GridData g;
        // In the case of 0 participants the club's own average stays empty while the total prints
        // 0. In the last case BB has a player but is not in `codici`, so the bare total remains.
        riempiAttivitaCircolo(g, c.codici, c.tornei, c.giocatori, ricercheCircolo());
        EXPECT_EQ(righeDa(g, 2), c.attese) << c.nome;
    }
}

TEST(AttivitaCircolo, TheClubsTableNamedByNomeFileCircoli) {
    InstallazioneTemp inst;
    auto tabella = [&](const QString &file, const QStringList &voci) {
        // Records are 128 bytes, blank-filled: two characters of code, then the name. replace()
        // swaps equal lengths, so the next record starts on a multiple of 128.
        QByteArray dati;
        for (const QString &v : voci) {
            QByteArray rec(128, ' ');
            rec.replace(0, 2, v.left(2).toLatin1());
            rec.replace(2, v.size() - 2, v.mid(2).toLatin1());
            dati += rec;
        }
        // The five bytes after the last full record are an incomplete one, which
        // codiciTabellaCircoli must ignore.
        inst.scrivi("tabelle\\" + file, dati + "parte");
    };
    // BB has a code but a blank name and is absent from the codes expected below: an entry without
    // a name does not count.
    tabella("circoli.kls", {"AAALFA", "BB", "CCGAMMA"});
    tabella("altri.kls", {"XXICS"});
    const Installazione i(inst.cartella());
    // A missing pointer file or an empty first line gives circoli.kls; of a quoted list the first
    // item is taken, without its quotes. A name with no table behind it is returned as written and
    // yields an empty list of codes, not an error.
    struct Caso {
        QByteArray puntatore;  // empty: no file
        QString nome;
        QStringList codici;
    } casi[] = {
        {{}, "circoli.kls", {"AA", "CC"}},
        {"\r\n", "circoli.kls", {"AA", "CC"}},
        {"\"altri.kls\",\"x\"\r\n", "altri.kls", {"XX"}},
        {"..\\x\r\n", "..\\x", {}},
        {"manca.kls\r\n", "manca.kls", {}},
    };
    // The same Installazione serves all the cases while its pointer file changes, so the name must
    // be read from disk at each call.
    for (const Caso &c : casi) {
        if (c.puntatore.isNull()) QFile::remove(inst.percorso("basi\\NomeFileCircoli.dat"));
        else inst.scrivi("basi\\NomeFileCircoli.dat", c.puntatore);
        const QString nome = leggiNomeFileTabellaCircoli(i);
        EXPECT_EQ(nome, c.nome) << c.puntatore.constData();
        EXPECT_EQ(codiciTabellaCircoli(i, nome), c.codici) << c.puntatore.constData();
    }
}

TEST(AttivitaCircolo, AverageHasOneDecimalAtMostWithTheRegionalSeparator) {
    // 45/4 = 11.25 becomes 11,3: a half goes up, where rounding to even would give 11,2. A whole
    // average such as 48/4 drops the separator and the zero.
    EXPECT_EQ(mediaPartecipanti(45, 4), "11,3");
    EXPECT_EQ(mediaPartecipanti(48, 4), "12");
    EXPECT_EQ(mediaPartecipanti(25, 2), "12,5");
    EXPECT_EQ(mediaPartecipanti(0, 3), "0");
}

// ---------------------------------------------------------------------------------------------
// Participation figures.

namespace {
// A standings grid of N = 3: columns 5 age class, 6 sex, 14 (fourth from the right) "Partec.".
void classifica(GridData &g, const std::vector<std::tuple<QString, QString, QString>> &righe) {
    g.setRows(1 + int(righe.size()));
    g.setCols(18);
    int r = 0;
    for (const auto &[fascia, sesso, partec] : righe) {
        ++r;
        g.setTextMatrix(r, 5, fascia);
        g.setTextMatrix(r, 6, sesso);
        g.setTextMatrix(r, 14, partec);
    }
}
Record nato(const char *sesso, const char *anno) { return giocatore({{"Sesso", sesso}, {"AnnoNascita", anno}}); }
}  // namespace

TEST(Partecipazione, SummaryClassesAndBirthYears) {
    GridData cl;
    // Participations are summed by class and sex: P gives 3+2 = 5, the 3 being read despite its
    // trailing blanks. U is none of the four classes shown and X neither sex, so their 4 and 6
    // enter no cell and the grand total is 11.
    classifica(cl, {{"P", "M", "3   "}, {"P", "F", "2"}, {"A", "M", "5"}, {"U", "M", "4"},
                                    {"G", "F", "1"}, {"C", "X", "6"}});
    // The uncoded tournament and the one with 0 participants do not count: the mean is 45/2 =
    // 22.5, shown as 23.
    const std::vector<Record> tornei = {torneo("001", {{"NumPartecipanti", "20"}}),
                                        torneo("002", {{"NumPartecipanti", "25"}}), torneo({}, {}),
                                        torneo("003", {{"NumPartecipanti", "0"}})};
    // The summary's girls are the 8 passed as the number of players less the one boy, hence 7, X
    // included. The birth-year rows count F alone, so the X of 94 is in neither column there. The
    // empty year gets no row; 03 is shown as 3.
    const std::vector<Record> giocatori = {nato("M", "95"), nato("F", "93"), nato("F", "94"), nato("F", "03"),
                                           nato("F", "93"), nato("X", "94"), nato("F", ""),   nato("F", "95")};
    GridData g;
    riempiPartecipazione(g, cl, tornei, giocatori, 8);
    ASSERT_EQ(g.Cols(), 13);
    QStringList intestazione;
    for (const QString &t : g.riga(0).mid(8)) intestazione << t.trimmed();
    EXPECT_EQ(intestazione, (QStringList{"Pulcini", "Giovan.", "Cadetti", "Allievi", "Totale"}));
    // On the right, rows 1 to 3 add up the Partec. figures and rows 4 to 6 count players, so P is
    // 5 in the first block and 2 in the second. The shares in row 5 round halves up: 1/8 = 12.5%
    // to 13, 7/8 = 87.5% to 88.
    EXPECT_EQ(righeDa(g, 1), (QStringList{
                                 "|Partecipazioni n.|45|N.Tornei|2|Media|23|Totale|5|1|0|5|11",
                                 "|||||||Maschi|3|0|0|5|8",
                                 "|||||||Femmine|2|1|0|0|3",
                                 "|Partecipanti|8|Maschi|1|Femmine|7|Totale|2|1|0|1|4",
                                 "|||| 13%|| 88%|Maschi|1|0|0|1|2",
                                 "|||||||Femmine|1|1|0|0|2",
                                 "||||||||||||",
                                 "|Anno nascita:  3||| 0%|1| 100%||||||",
                                 "|Anno nascita:  93||| 0%|2| 100%||||||",
                                 "|Anno nascita:  94||| 0%|1| 100%||||||",
                                 "|Anno nascita:  95||1| 50%|1| 50%||||||",
                             }));
    EXPECT_EQ(g.cellBackColor(1, 0), QColor(0, 255, 0));
    EXPECT_EQ(g.cellBackColor(4, 12), QColor(0, 255, 0));

    // With these further arguments the copy has a dot in column 0 of each row, where the source
    // rows checked above have an empty cell.
    GridData copia;
    copiaPerStampa(g, copia, true, formatoPartecipazione());
    for (int r = 0; r < copia.Rows(); ++r) EXPECT_EQ(copia.TextMatrix(r, 0), ".") << r;
    EXPECT_EQ(copia.TextMatrix(1, 2), "45");
    EXPECT_EQ(copia.TextMatrix(0, 8).trimmed(), "Pulcini");
}

TEST(Partecipazione, SharesAndEmptyCases) {
    // `numero` is the player count, passed apart from the records; `riga` is the one grid row
    // compared. Birth years start at row 8, after the header, six summary rows and an empty one.
    struct Caso {
        const char *nome;
        std::vector<Record> tornei, giocatori;
        int numero;
        int riga;
        QString attesa;
    } casi[] = {
        {"year shares half to even (1 and 7)", {}, {nato("M", "9"), nato("F", "9"), nato("F", "9"), nato("F", "9"),
          nato("F", "9"), nato("F", "9"), nato("F", "9"), nato("F", "9")}, 8, 8, "|Anno nascita:  9||1| 12%|7| 88%||||||"},
        {"year shares half to even (3 and 5)", {}, {nato("M", "9"), nato("M", "9"), nato("M", "9"), nato("F", "9"),
          nato("F", "9"), nato("F", "9"), nato("F", "9"), nato("F", "9")}, 8, 8, "|Anno nascita:  9||3| 38%|5| 62%||||||"},
        {"boys only", {}, {nato("M", "9")}, 1, 8, "|Anno nascita:  9||1| 100%|| 0%||||||"},
        {"no M or F in a year: no shares", {}, {nato("X", "9")}, 1, 8, "|Anno nascita:  9|||||||||||"},
        {"no tournament with participants: summary empty", {torneo("001", {})}, {nato("M", "9")}, 1, 1,
         "|||||||Totale|0|0|0|0|0"},
        {"45 over 4", {torneo("1", {{"NumPartecipanti", "11"}}), torneo("2", {{"NumPartecipanti", "11"}}),
                       torneo("3", {{"NumPartecipanti", "11"}}), torneo("4", {{"NumPartecipanti", "12"}})},
         {}, 0, 1, "|Partecipazioni n.|45|N.Tornei|4|Media|11|Totale|0|0|0|0|0"},
        {"NumeroPartecipanti 0: no shares", {torneo("1", {{"NumPartecipanti", "2"}})}, {}, 0, 5,
         "|||||||Maschi|0|0|0|0|0"},
    };
    // Halves in a year's shares go to the even number, unlike the summary's: 12.5 to 12 and 87.5
    // to 88, 37.5 to 38 and 62.5 to 62. Where the divisor would be 0 the share stays empty.
    for (const Caso &c : casi) {
        GridData g;
        GridData cl;
        classifica(cl, {});
        riempiPartecipazione(g, cl, c.tornei, c.giocatori, c.numero);
        ASSERT_GT(g.Rows(), c.riga) << c.nome;
        EXPECT_EQ(g.riga(c.riga).join(u'|'), c.attesa) << c.nome;
    }
}

TEST(Partecipazione, AtMostTwentyFiveBirthYears) {
    std::vector<Record> giocatori;
    // Players are added from the latest year to the earliest, so the ascending rows expected below
    // can only come from sorting.
    for (int anno = 30; anno >= 1; --anno) giocatori.push_back(nato("M", QByteArray::number(anno).constData()));
    GridData g;
    GridData cl;
    classifica(cl, {});
    riempiPartecipazione(g, cl, {}, giocatori, 30);
    // Of 30 years the 25 highest remain, 6 to 30, in rows 8 to 32.
    ASSERT_EQ(g.Rows(), 8 + 25);
    EXPECT_EQ(g.TextMatrix(8, 1), "Anno nascita:  6");
    EXPECT_EQ(g.TextMatrix(32, 1), "Anno nascita:  30");
}

// ---------------------------------------------------------------------------------------------
// Geographic statistics.

TEST(StatisticheGeografiche, ProvinceTableItemsAndRecordCount) {
    QTemporaryDir dir;
    const QString percorso = dir.filePath("reg_prov.dat");
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Items are read as a stream of four per entry, not line by line: BB's fourth item is abc from
    // the following line. A comma inside quotes does not separate, blanks before an item are
    // skipped and quotes are optional. DD ends the file after two items and gives no entry.
    f.write("\"AA\",\"A,B\",1,\"Zeta\"\r\n  \"BB\", \"Bi\", 2\r\n\"abc\"\r\nCC,Ci,3,Zeta\r\n\"DD\",\"Di\"\r\n");
    f.close();
    auto sigle = [](const std::vector<VoceProvinciaRegione> &v) {
        QStringList l;
        for (const auto &p : v) l << p.sigla + "/" + p.regione;
        return l;
    };
    EXPECT_EQ(sigle(leggiTabellaProvinceRegioni(percorso, 100)), (QStringList{"AA/Zeta", "BB/abc", "CC/Zeta"}));
    EXPECT_EQ(sigle(leggiTabellaProvinceRegioni(percorso, 2)), (QStringList{"AA/Zeta", "BB/abc"}));
    try {
        leggiTabellaProvinceRegioni(dir.filePath("manca.dat"), 10);
        ADD_FAILURE() << "a missing table must raise 53";
    } catch (const ErroreBasic &e) {
        EXPECT_EQ(e.numero(), 53);
    }
}

TEST(StatisticheGeografiche, ShippedProvinceTableHoldsEveryProvinceAndTheRegionsInTheFirstHundred) {
    InstallazioneTemp inst;
    const auto tutte = leggiTabellaProvinceRegioni(inst.percorso("tabelle\\reg_prov.dat"), 1000);
    ASSERT_EQ(tutte.size(), 107u);
    EXPECT_EQ(tutte.front().sigla, "AG");
    QSet<QString> regioni;
    // A reader that stops at 100 entries misses seven provinces but still meets the 20 regions;
    // adding or reordering entries must keep this true.
    for (size_t i = 0; i < 100; ++i) regioni.insert(tutte[i].regione);
    EXPECT_EQ(regioni.size(), 20);
    const QByteArray dati = inst.leggi("tabelle\\reg_prov.dat");
    EXPECT_TRUE(dati.startsWith("\"AG\",\"Agrigento\",419847,\"Sicilia\"\r\n"));
}

namespace {
struct Geografia {
    std::vector<VoceProvinciaRegione> tabella = {{"AA", "Zeta"}, {"BB", "abc"}, {"CC", "Zeta"}, {"DD", "Zeta"},
                                                 {"EE", "Zeta"}};
    std::vector<Record> tornei = {
        torneo("001", {{"Provincia", "AA"}, {"NumPartecipanti", "10"}}),
        torneo("002", {{"Provincia", "BB"}, {"NumPartecipanti", "  "}}),
        torneo({}, {{"Provincia", "CC"}, {"NumPartecipanti", "30"}}),  // scheduled
        torneo("003", {{"Provincia", "ZZ"}, {"NumPartecipanti", "30"}}),  // in no entry
    };
    std::vector<Record> giocatori = {
        giocatore({{"ProvinciaResidenza", "CC"}}),
        giocatore({{"ProvinciaResidenza", "DD"}, {"NumeroGareDisputate", "2"}, {"FlagAmmissione", "X"}}),
    };
    // In order: province name, region of a province, population of a province, population of a
    // region. DD is absent from the first two although `tabella` puts it in Zeta, so the province
    // table names it Nome Inesistente and the region tables leave its player out.
    RicercheGeografiche ricerche{
        mappa({{"AA", "Alfa"}, {"BB", "Beta"}, {"CC", "Gamma"}}, "Nome Inesistente"),
        mappa({{"AA", "Zeta"}, {"BB", "abc"}, {"CC", "Zeta"}, {"EE", "Zeta"}}, "Nome Inesistente"),
        [](const QString &s) -> std::optional<double> {
            if (s == "AA") return 1234567;
            if (s == "BB") return 0;
            return std::nullopt;
        },
        [](const QString &r) { return r == "Zeta" ? 2000000.0 : 0.0; }};
};
}  // namespace

TEST(StatisticheGeografiche, ProvincesAndRegions) {
    Geografia d;
    GridData g;
    riempiStatisticheProvince(g, d.tabella, d.tornei, d.giocatori, d.ricerche);
    EXPECT_EQ(righeDa(g, 1), (QStringList{
                                 ".||||Organizzati|Tornei Org.|Residenti|Residenti|CI16",
                                 "1|AA|1.234.567|Alfa|1|10|||",
                                 "2|BB||Beta|1|0|||",
                                 "3|CC||Gamma|||1|0|",
                                 "4|DD||Nome Inesistente|||1|2|1",
                                 ".||T O T A L E||2|10|2|2|1",
                             }));
    EXPECT_EQ(g.cellBackColor(2, 3), QColor(255, 255, 128));
    EXPECT_EQ(g.cellBackColor(6, 8), QColor(128, 255, 128));

    // The same grid is filled again, so the earlier rows must go. Zeta's one resident is CC's, and
    // its 2.000.000 comes from the region lookup, not from the 1.234.567 of AA.
    riempiStatisticheRegioni(g, d.tabella, d.tornei, d.giocatori, d.ricerche);
    EXPECT_EQ(righeDa(g, 2), (QStringList{
                                 "1||2.000.000|Zeta|1|10|1|0|",
                                 "2|||abc|1|0|||",
                                 ".||2.000.000|T O T A L E|2|10|1|0|0",
                             }));

    GridData vuota;
    riempiStatisticheRegioni(vuota, d.tabella, {}, {}, d.ricerche);
    EXPECT_EQ(righeDa(vuota, 2), (QStringList{".|||T O T A L E|||||"}));
}

TEST(StatisticheGeografiche, RegionsWithTheirProvinces) {
    Geografia d;
    GridData g;
    riempiRegioniEProvince(g, d.tabella, d.tornei, d.giocatori, d.ricerche);
    ASSERT_EQ(g.Cols(), 8);
    const QString t = "--------------";
    // A region row, marked by dashes, adds up the provinces listed under it, except for the
    // population. Unlike the other tables this one prints zeros, and its figures have a leading
    // blank that the total's lack. EE, without figures, has no row.
    EXPECT_EQ(righeDa(g, 1), (QStringList{
                                 ".|||Organizzati|Tornei Org.|Residenti|Residenti|CI 16",
                                 "Zeta|" + t + "|2.000.000| 1| 10| 1| 0| 0",
                                 ".|Alfa|1.234.567| 1| 10| 0| 0| 0",
                                 ".|Gamma|| 0| 0| 1| 0| 0",
                                 "abc|" + t + "|| 1| 0| 0| 0| 0",
                                 ".|Beta|| 1| 0| 0| 0| 0",
                                 QStringList(8, t).join(u'|'),
                                 "T O T A L E|||2|10|1|0|",
                             }));
    // With nothing to list, one empty row stands where the regions would be, before the dashes and
    // the total.
    GridData vuota;
    riempiRegioniEProvince(vuota, d.tabella, {}, {}, d.ricerche);
    EXPECT_EQ(righeDa(vuota, 2), (QStringList{"|||||||", QStringList(8, t).join(u'|'), "T O T A L E|||||||"}));
}

TEST(StatisticheGeografiche, PopulationFormat) {
    EXPECT_EQ(testoPopolazione(1234567), "1.234.567");
    EXPECT_EQ(testoPopolazione(419847), "419.847");
    EXPECT_EQ(testoPopolazione(0), "");
    EXPECT_EQ(testoPopolazione(std::nullopt), "");
}

// ---------------------------------------------------------------------------------------------
// The five commands in the circuit window.

TEST(StatisticheChallenge, EachCommandShowsItsTableAndLeavesTheCopyHidden) {
    AppTest t;
    // One player without a club living in VR, and below one tournament held in VR: enough to fill
    // the row 2 that is checked for the commands.
    std::vector<Record> g = {giocatoreChallengeCon("ROSSI MARIO", 1, {{"Sesso", "M"}, {"FasciaEta", "P"},
                                                                      {"AnnoNascita", "12"}, {"ProvinciaResidenza", "VR"},
                                                                      {"SiglaCircolo", ".."}, {"NumeroGareDisputate", "2"}})};
    scriviChallenge(t.installazione, {.nome = "s", .recordGiocatori = g,
                                      .tornei = {torneo("001", {{"Provincia", "VR"}, {"NumPartecipanti", "12"}})}});
    frmChallenge &f = t.app().forms().carica<frmChallenge>();
    struct Caso {
        const char *menu, *etichetta;
        int colonne;
        // Row 2 is the first below the two header rows, except in the participation table, where
        // it is the Maschi line with an empty column 1. The regions have their name in column 3,
        // hence the empty text there.
        QString cella;  // the text of row 2 column 1 of the copy
    } casi[] = {
        {"mnuStampeDatiAttivitaCircolo", "Statistiche attivita per Circolo", 9, "------------"},
        {"mnuStampeDatiPartecipazione", "Statistica numeri di partecipazione", 13, ""},
        {"mnuStatisticheGeograficheProvincie", "Statistiche per provincia", 9, "VR"},
        {"mnuStatisticheGeograficheRegioni", "Statistiche per regione", 9, ""},
        {"mnuSuddivisioneRegionieProvincie", "Statistica per provincia e per regione", 8, "--------------"},
    };
    for (const Caso &c : casi) {
        QAction *a = f.azione(c.menu);
        ASSERT_TRUE(a && a->isEnabled()) << c.menu;
        a->trigger();
        EXPECT_TRUE(t.ui().prompts().empty()) << c.menu;
        PannelloReportChallenge &report = f.pannello<PannelloReportChallenge>();
        EXPECT_EQ(report.txtEtichettaStampe()->text(), c.etichetta);
        EXPECT_FALSE(report.txtEtichettaStampe()->isHidden()) << c.menu;
        // The user sees the label and msgNeutro; the print copy sits filled but hidden in
        // msgStampe, and the checks below read it through dati().
        EXPECT_TRUE(report.msgStampe()->isHidden()) << c.menu;
        const FlexGrid *neutro = f.findChild<FlexGrid *>("msgNeutro");
        EXPECT_FALSE(neutro->isHidden()) << c.menu;
        const GridData &copia = report.msgStampe()->dati();
        EXPECT_EQ(copia.Cols(), c.colonne) << c.menu;
        // The commands run one after another in the same window, so equal row counts help show
        // that the copy belongs to the table on view.
        EXPECT_EQ(copia.Rows(), neutro->dati().Rows()) << c.menu;
        EXPECT_EQ(copia.TextMatrix(2, 1), c.cella) << c.menu;
    }
}
