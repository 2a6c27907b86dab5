// The circuit standings: the general standings with the positions they write back, the views by
// age class and sex, the best players of each group and the qualified players.
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include "circuits/Challenge.h"
#include "circuits/standings/ClassificaGenerale.h"
#include "circuits/standings/MiglioriQualificati.h"
#include "circuits/ui/PannelloReportChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/ui/Applicazione.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/PulsanteOpzione.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"

using namespace talmor;
using namespace talmor::test;

namespace {

using Campi = std::vector<std::pair<const char *, QString>>;

// The tests write the circuit's files before calling this, so that the window finds them when it
// loads.
frmChallenge &carica(AppTest &t) { return t.app().forms().carica<frmChallenge>(); }
// Returns the live grid data, not a copy: a reference taken once shows the new rows after a later
// menu or button, and the tests below rely on that.
GridData &griglia(frmChallenge &f) { return f.pannello<PannelloReportChallenge>().msgStampe()->dati(); }
// isHidden() reads the widget's own state. isVisible() would also be false for a widget whose
// window has not been shown, which says nothing about what the code hid. The name must exist,
// since the pointer is used unchecked.
bool visibile(frmChallenge &f, const char *nome) { return !f.findChild<QWidget *>(nome)->isHidden(); }
PulsanteOpzione *opzione(frmChallenge &f, const char *nome) { return f.findChild<PulsanteOpzione *>(nome); }
void menu(frmChallenge &f, const char *nome) { f.azione(nome)->trigger(); }

// Column `c` of every data row.
QStringList colonna(const GridData &g, int c) {
    QStringList l;
    // Row 0 holds the headings, so the data start at row 1 and a grid with Rows() == 1 gives an
    // empty list.
    for (int r = 1; r < g.Rows(); ++r) l << g.TextMatrix(r, c);
    return l;
}
// The names of the data rows, trailing blanks dropped.
QStringList nomi(const GridData &g) {
    QStringList l;
    // The name cells carry the record's full 20 characters, so without the trimming no comparison
    // with a plain name would match.
    for (const QString &n : colonna(g, 1)) l << n.trimmed();
    return l;
}

// Twelve players of both sexes: classes P, G, C, A, one "U" and one blank; scores 100 ... 1200 in
// record order, so the standings run from record 12 to record 1.
struct Dodici {
    // The values go into the record fields as text; the year has two digits, so "05" keeps its
    // zero.
    const char *nome, *anno, *sesso, *fascia;
};
// The place in this table is the record number, and through it the code and the score. Inserting
// or moving a row would shift the numbers in the expected lists of the tests below.
constexpr Dodici kDodici[] = {
    {"ROSSI MARIO", "12", "M", "P"},  {"BIANCHI ANNA", "12", "F", "P"}, {"VERDI LUCA", "10", "M", "G"},
    {"NERI PIA", "10", "F", "G"},     {"GIALLI UGO", "08", "M", "C"},   {"BLU SARA", "08", "F", "C"},
    {"ROSA PIO", "06", "M", "A"},     {"GRIGI EVA", "06", "F", "A"},    {"VIOLA ADA", "06", "F", "A"},
    {"MARRONI LEO", "06", "M", "A"},  {"ARANCI IVO", "05", "M", "U"},   {"CELESTI IDA", "05", "F", " "},
};
// i counts from 1 and serves as both code and score factor: VIOLA ADA is record 9 with 900 points.
// No games or victories are set, so the standings score is just this number. The club ".." is one
// the standings show as dashes.
std::vector<Record> dodici() {
    std::vector<Record> g;
    int i = 0;
    for (const Dodici &d : kDodici) {
        ++i;
        g.push_back(giocatoreChallengeCon(d.nome, i,
                                          {{"AnnoNascita", d.anno},
                                           {"Sesso", d.sesso},
                                           {"FasciaEta", d.fascia},
                                           {"SiglaCircolo", ".."},
                                           {"PunteggioGrandPrix", QString::number(100 * i)}}));
    }
    return g;
}
// Takes record numbers from 1, not indices: 12 gives kDodici[11], CELESTI IDA. Expected lists can
// thus be written in standings order, highest number first.
QStringList nomiDodici(std::initializer_list<int> record) {
    QStringList l;
    for (int r : record) l << QString::fromUtf8(kDodici[r - 1].nome);
    return l;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The score and the cells, without a window.

TEST(ClassificaGenerale, ScoreCountsThePerformancesAndTheCountersButNotTheValidOnes) {
    // The expected scores fit 2 points a game and 4 for a victory of either kind: 5400 + 3 * 2 + 1
    // * 4 = 5410, and 12 + 2 * 4 = 20. The 9 valid results add nothing, and the leading blank in "
    // 12" does not disturb the reading.
    struct Caso {
        Campi campi;
        double punteggio;
    } casi[] = {
        {{{"PunteggioGrandPrix", "5400"}, {"NumeroGareDisputate", "3"}, {"NumeroVittorie", "1"},
          {"NumeroVittorieFascia", "0"}, {"NumeroRisultatiValidi", "9"}},
         5410},
        {{{"PunteggioGrandPrix", " 12"}, {"NumeroVittorieFascia", "2"}}, 20},
        {{}, 0},  // name and code only: zero bytes elsewhere
    };
    for (const Caso &c : casi) EXPECT_EQ(PunteggioClassifica(giocatoreChallengeCon("X", 1, c.campi)), c.punteggio);
}

TEST(ClassificaGenerale, FormatGivesNPlusFifteenColumnsAndEmptyPerformancesPastTheEntries) {
    GridData g;
    // The fifteen fixed columns are split around the performances: 0 to 10 before them, with the
    // score last, and four counters after them. The last heading is therefore at n + 14. The value
    // 0 leaves no performance column, and 26 asks for more than the 24 entries of a record.
    for (int n : {0, 3, 26}) {
        g.setRows(1);
        g.setFormatString(formatoClassificaGenerale(n));
        EXPECT_EQ(g.Cols(), n + 15) << n;
        EXPECT_EQ(g.TextMatrix(0, 10), "Punteggio");
        EXPECT_EQ(g.TextMatrix(0, n + 14), "Vitt.F");
    }
    g.setRows(1);
    g.setFormatString(formatoClassificaGenerale(3));
    EXPECT_EQ(g.TextMatrix(0, 11), "    1° ");
    EXPECT_EQ(g.TextMatrix(0, 13), "    3° ");

    QStringList tutte;
    for (int k = 0; k < 24; ++k) tutte << "9";
    // A record with its 24 entries filled, shown in 26 performance columns. They start at cell 11,
    // so the last entry is cell 11 + 23 = 34; cells 35 and 36 have no entry behind them and must
    // stay empty instead of reading on into the next field. The row still has 26 + 15 = 41 cells.
    const QStringList c = celleClassificaGenerale(giocatoreChallengeCon("X", 1, {}, tutte), 26, "C");
    ASSERT_EQ(c.size(), 41);
    EXPECT_EQ(c[34], "9");
    EXPECT_EQ(c[35], "");
    EXPECT_EQ(c[36], "");
}

TEST(ClassificaGenerale, CellsShowStoredFieldsAndPlainNumbers) {
    const Record g = giocatoreChallengeCon("ROSSI MARIO", 7,
                                           {{"Categoria", "3N"},
                                            {"EloGiovanile", "1440"},
                                            {"AnnoNascita", "09"},
                                            {"FasciaEta", "G"},
                                            {"Sesso", "M"},
                                            {"Citta", "ROMA"},
                                            {"ProvinciaResidenza", "RM"},
                                            {"PunteggioGrandPrix", "812"},
                                            {"NumeroGareDisputate", "2"},
                                            {"NumeroRisultatiValidi", "1"}},
                                           {"812", "0", ""});
    // The score is 812 + 2 games * 2 = 816. A stored performance of 0 and a missing one both give
    // an empty cell. Text and counters keep their field width, as in "2   ", while score and
    // performances are plain numbers. Cell 0 stays empty here, because the place is known only
    // after sorting.
    const QStringList c = celleClassificaGenerale(g, 3, "CIRCOLO");
    EXPECT_EQ(c, (QStringList{"", "ROSSI MARIO         ", "3N", "1440", "09", "G", "M", "CIRCOLO", "ROMA        ",
                              "RM", "816", "812", "", "", "2   ", "1 ", "", ""}));
    // Name and code only: score 0, no performance, no NUL anywhere.
    const QStringList v = celleClassificaGenerale(giocatoreChallenge("NUOVO", 9), 3, "------------");
    EXPECT_EQ(v[10], "0");
    for (const QString &cella : v) EXPECT_FALSE(cella.contains(QChar(0)));
    // Joining the three performances and the category checks four cells at once: the sum is empty
    // only if each part is.
    EXPECT_EQ(v[11] + v[12] + v[13] + v[2], "");
}

// ---------------------------------------------------------------------------------------------
// The general standings in the circuit window.

TEST(ClassificaGenerale, RanksStablyAndWritesOnlyThePositions) {
    AppTest t;
    aggiungiCircoloArchivio(t.installazione, "RM", "SCACCHI ROMA");
    // Records 2 and 4 tie on 50; record 1 has an unknown club, record 3 the club "..".
    std::vector<Record> g = {
        giocatoreChallengeCon("PRIMO", 1, {{"PunteggioGrandPrix", "10"}, {"SiglaCircolo", "ZZ"}}),
        giocatoreChallengeCon("SECONDO", 2, {{"PunteggioGrandPrix", "50"}, {"SiglaCircolo", "RM"}}),
        giocatoreChallengeCon("TERZO", 3, {{"PunteggioGrandPrix", "90"}, {"SiglaCircolo", ".."}}),
        giocatoreChallengeCon("QUARTO", 4, {{"PunteggioGrandPrix", "46"}, {"NumeroGareDisputate", "2"}}),
    };
    scriviChallenge(t.installazione, {.nome = "c", .recordGiocatori = g, .gareValide = 2});
    // The bytes before the standings run, kept so that the file can be compared with itself
    // afterwards.
    const QByteArray prima = t.installazione.leggi("Challenges\\c.ch2");
    frmChallenge &f = carica(t);
    menu(f, "mnuStampeClassifica");
    const GridData &s = griglia(f);
    // QUARTO has 46 + 2 games * 2 = 50, the same as SECONDO. The tie is settled by record order,
    // and the places run on as 2 and 3 instead of being shared.
    EXPECT_EQ(nomi(s), (QStringList{"TERZO", "SECONDO", "QUARTO", "PRIMO"}));
    EXPECT_EQ(colonna(s, 0), (QStringList{" 1°", " 2°", " 3°", " 4°"}));
    // Dashes stand for three different cases: the unknown "ZZ", the "..", and the fourth record,
    // whose club was not set at all. Only "RM", added to the archive above, finds a name.
    EXPECT_EQ(colonna(s, 7), (QStringList{"------------", "SCACCHI ROMA", "------------", "------------"}));
    EXPECT_EQ(s.cellBackColor(1, 1), QColor(255, 255, 128));
    EXPECT_EQ(s.cellBackColor(1, 10), QColor(255, 255, 128));
    EXPECT_EQ(f.pannello<PannelloReportChallenge>().txtEtichettaStampe()->text(), "Classifica Generale");
    for (const char *n : {"msgStampe", "fraOpzioniClassifica", "fraSesso", "txtEtichettaStampe"}) EXPECT_TRUE(visibile(f, n)) << n;
    EXPECT_EQ(f.findChild<QWidget *>("fraOpzioniClassifica")->geometry(), QRect(333, 466, 449, 49));

    const QByteArray dopo = t.installazione.leggi("Challenges\\c.ch2");
    // Checked first, since the cuts below assume that both files hold the same records at the same
    // offsets.
    ASSERT_EQ(dopo.size(), prima.size());
    const char *attese[] = {"4   ", "2   ", "1   ", "3   "};
    for (int r = 0; r < 4; ++r) {
        // The position takes 4 bytes at offset 367 of its 512-byte record; for the fourth record
        // that is 3 * 512 + 367 = 1903. attese is in record order, so PRIMO, last in the
        // standings, comes first with "4   ".
        EXPECT_EQ(dopo.mid(r * 512 + 367, 4), attese[r]) << r;
        QByteArray a = prima.mid(r * 512, 512), b = dopo.mid(r * 512, 512);
        // Puts the old position back into the new record. What still differs after that is a byte
        // the standings had no business changing.
        b.replace(367, 4, a.mid(367, 4));
        EXPECT_EQ(a, b) << "record " << r + 1 << " changed outside its position";
    }
    // Run again: the same grid and the same file.
    QStringList righe;
    for (int r = 0; r < s.Rows(); ++r) righe << s.riga(r).join('\t');
    // This second run starts from a file that already contains positions, so it shows that they do
    // not feed back into the ranking.
    menu(f, "mnuStampeClassifica");
    QStringList ancora;
    for (int r = 0; r < s.Rows(); ++r) ancora << s.riga(r).join('\t');
    EXPECT_EQ(ancora, righe);
    EXPECT_EQ(t.installazione.leggi("Challenges\\c.ch2"), dopo);
}

TEST(ClassificaGenerale, NothingToListGivesTheHeadingsOnly) {
    // An empty player file for the standings (frames shown, nothing written); no qualified player.
    struct Caso {
        // The column count also tells the cases apart in the checks below: 15 is the standings
        // with 0 valid games, 11 the list of the qualified. The expected sizes are 0 bytes for no
        // player and 2 * 512 = 1024 for two.
        ChallengeProva prova;
        const char *menu;
        int colonne;
        qint64 byteDopo;
    } casi[] = {{{.nome = "vuota", .gareValide = 0}, "mnuStampeClassifica", 15, 0},
                {{.nome = "vuota", .giocatori = 2}, "mnuStampeElencoQualificati", 11, 1024}};
    for (const Caso &c : casi) {
        AppTest t;
        scriviChallenge(t.installazione, c.prova);
        frmChallenge &f = carica(t);
        menu(f, c.menu);
        EXPECT_EQ(griglia(f).Rows(), 1) << c.menu;
        EXPECT_EQ(griglia(f).Cols(), c.colonne);
        EXPECT_TRUE(visibile(f, "msgStampe"));
        EXPECT_EQ(visibile(f, "fraSesso"), c.colonne == 15);
        EXPECT_EQ(visibile(f, "fraOpzioniClassifica"), c.colonne == 15);
        EXPECT_EQ(t.installazione.leggi("Challenges\\vuota.ch2").size(), c.byteDopo);
    }
}

// ---------------------------------------------------------------------------------------------
// The views by age class and sex.

TEST(VisteClassifica, ClicksNarrowDoubleClicksStartAgainTuttiResets) {
    AppTest t;
    scriviChallenge(t.installazione, {.nome = "v", .recordGiocatori = dodici(), .gareValide = 0});
    frmChallenge &f = carica(t);
    const QStringList tutti = nomiDodici({12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    // Both frames have to be at "Tutti"; a reset that moved only one would leave a button that
    // contradicts the rows shown. The first use comes before any menu and checks the starting
    // state.
    auto tuttiSelezionati = [&] { return opzione(f, "optTutti")->isChecked() && opzione(f, "optSessoTutti")->isChecked(); };
    EXPECT_TRUE(tuttiSelezionati());
    EXPECT_EQ(f.findChild<QGroupBox *>("fraSesso")->title(), "Opzioni di Classifica - Sesso");
    EXPECT_EQ(f.findChild<QGroupBox *>("fraOpzioniClassifica")->title(), "Opzioni di Classifica -Fascia di Età");
    menu(f, "mnuStampeClassifica");
    const GridData &g = griglia(f);

    // Allievi, then Femmine: the girls of class A, numbered in standings order.
    opzione(f, "optAllievi")->click();
    EXPECT_EQ(nomi(g), nomiDodici({10, 9, 8, 7}));
    // A single click works on the rows now in the grid, here the four of class A, so both
    // conditions hold together. The places are then counted again from 1.
    opzione(f, "optSessoFemmine")->click();
    EXPECT_EQ(nomi(g), nomiDodici({9, 8}));
    EXPECT_EQ(colonna(g, 0), (QStringList{" 1°", " 2°"}));
    // Pulcini with no P player in the view: the full standings, both frames at "Tutti".
    opzione(f, "optPulcini")->click();
    EXPECT_EQ(nomi(g), tutti);
    EXPECT_TRUE(tuttiSelezionati());

    // Double click on Femmine while Cadetti is selected: all the girls, the age frame at "Tutti".
    opzione(f, "optCadetti")->click();
    // Cadetti has left records 5 and 6. A single click would keep only record 6, while the double
    // click starts from the full standings and finds all six girls.
    opzione(f, "optSessoFemmine")->doppioClick();
    EXPECT_EQ(nomi(g), nomiDodici({12, 9, 8, 6, 4, 2}));
    EXPECT_TRUE(opzione(f, "optTutti")->isChecked());
    EXPECT_TRUE(opzione(f, "optSessoFemmine")->isChecked());

    // Double click on Giovanissimi while Maschi is selected: all of class G, the sex frame at "Tutti".
    opzione(f, "optSessoTutti")->click();
    opzione(f, "optSessoMaschi")->click();
    opzione(f, "optGiovanissimi")->doppioClick();
    EXPECT_EQ(nomi(g), nomiDodici({4, 3}));
    EXPECT_TRUE(opzione(f, "optSessoTutti")->isChecked());
    EXPECT_TRUE(opzione(f, "optGiovanissimi")->isChecked());

    // Tutti of the sex frame while Allievi is selected: the full standings, both "Tutti".
    opzione(f, "optTutti")->click();
    opzione(f, "optAllievi")->click();
    opzione(f, "optSessoTutti")->click();
    EXPECT_EQ(nomi(g), tutti);
    EXPECT_TRUE(tuttiSelezionati());

    // The "U" and the blank class appear in no age-class view.
    for (const char *b : {"optPulcini", "optGiovanissimi", "optCadetti", "optAllievi"}) {
        // The reset is needed in each round. The classes do not overlap, so narrowing the previous
        // view would leave nothing, bring back the full standings and with them the two names that
        // must be absent.
        opzione(f, "optTutti")->click();
        opzione(f, b)->click();
        EXPECT_FALSE(nomi(g).contains("ARANCI IVO")) << b;
        EXPECT_FALSE(nomi(g).contains("CELESTI IDA")) << b;
    }
    // The positions in the file stay the general ones.
    const std::vector<Record> r = leggiGiocatoriChallenge(t.installazione, "v");
    // Index 8 is record 9, VIOLA ADA: fourth of the twelve, though she was first in the view of
    // the girls of class A. Renumbering a view must not reach the file.
    EXPECT_EQ(r[8].get("PosizioneChallenge"), "4   ");
}

TEST(VisteClassifica, NarrowingKeepsAHeaderClickOrderAndAnEmptyViewKeepsItsButton) {
    {
        AppTest t;
        scriviChallenge(t.installazione, {.nome = "v", .recordGiocatori = dodici(), .gareValide = 0});
        frmChallenge &f = carica(t);
        menu(f, "mnuStampeClassifica");
        GridData &g = griglia(f);
        // The handler works on the current column, so that has to be set before it is called in
        // place of a real header click.
        g.setCol(1);
        f.pannello<PannelloReportChallenge>().msgStampe_MouseUp();  // "Giocatore": descending
        opzione(f, "optSessoMaschi")->click();
        // The boys in descending order of name, VERDI, ROSSI, ROSA, MARRONI, GIALLI, ARANCI. By
        // score record 11 would lead, so this shows that narrowing does not sort again; the places
        // just follow the order found.
        EXPECT_EQ(nomi(g), nomiDodici({3, 1, 7, 10, 5, 11}));
        EXPECT_EQ(colonna(g, 0), (QStringList{" 1°", " 2°", " 3°", " 4°", " 5°", " 6°"}));
    }
    {
        AppTest t;
        scriviChallenge(t.installazione, {.nome = "vuota"});
        frmChallenge &f = carica(t);
        menu(f, "mnuStampeClassifica");
        // With no player at all there is no fuller list to return to, so the chosen button stays
        // down, unlike the fallback in the test above.
        opzione(f, "optCadetti")->click();
        EXPECT_EQ(griglia(f).Rows(), 1);
        EXPECT_TRUE(opzione(f, "optCadetti")->isChecked());
    }
}

// ---------------------------------------------------------------------------------------------
// The best players.

TEST(MiglioriChallenge, TheAnswerGivesM) {
    // The answer is read as a leading number, so "3 giocatori" gives 3 and text without one gives
    // 0. Halves go to the even neighbour, 2.5 to 2 but 3.5 to 4. Values too large stop at 32767,
    // even 1e400, which no double can hold; negative ones pass through for the caller to refuse.
    struct Caso {
        const char *risposta;
        int m;
    } casi[] = {{"2.5", 2}, {"3.5", 4}, {"", 0}, {"0", 0}, {"-1", -1}, {"abc", 0}, {"3 giocatori", 3},
                {"99999", 32767}, {"1e400", 32767}};
    for (const Caso &c : casi) EXPECT_EQ(numeroMigliori(c.risposta), c.m) << c.risposta;
}

TEST(MiglioriChallenge, AgeClassListingKeepsTheBestOfEachGroupInScoreOrder) {
    AppTest t;
    scriviChallenge(t.installazione, {.nome = "m", .recordGiocatori = dodici(), .gareValide = 0});
    frmChallenge &f = carica(t);
    // The answer has to be queued before the menu is triggered, because the question comes up
    // while the menu runs.
    t.ui().rispondiInput("1");
    menu(f, "mnuStampeDatiMigliori");
    EXPECT_EQ(t.ui().prompts().back().testo, "Inserisci il numero di classificati da vedere");
    EXPECT_EQ(t.ui().prompts().back().titolo, "Classifica primi per fascia di età");
    const GridData &g = griglia(f);
    // One of each of the eight groups, the "U" and blank-class players never marked.
    EXPECT_EQ(nomi(g), nomiDodici({12, 11, 10, 9, 6, 5, 4, 3, 2, 1}));
    // The kept rows retain their places in the general standings. Class A has two girls and two
    // boys; the second of each, records 8 and 7, held places 5 and 6, hence the jump from 4 to 7.
    EXPECT_EQ(colonna(g, 0), (QStringList{" 1°", " 2°", " 3°", " 4°", " 7°", " 8°", " 9°", " 10°", " 11°", " 12°"}));
    EXPECT_EQ(f.pannello<PannelloReportChallenge>().txtEtichettaStampe()->text(), "I migliori per fascia di eta e sesso");
    EXPECT_FALSE(visibile(f, "fraSesso"));
    EXPECT_TRUE(visibile(f, "msgStampe"));

    // Report mode: one a group without asking.
    t.app().stato.ModoOperativo = "Report";
    // Comparing the number of questions before and after proves that none was asked. The 11 rows
    // are the heading and the same ten players as with the answer 1.
    const auto domande = t.ui().prompts().size();
    menu(f, "mnuStampeDatiMigliori");
    EXPECT_EQ(t.ui().prompts().size(), domande);
    EXPECT_EQ(g.Rows(), 11);
}

TEST(MiglioriChallenge, AnswersBelowOneEndWithTheGridHidden) {
    for (const char *risposta : {"", "0", "-1", "abc"}) {
        AppTest t;
        scriviChallenge(t.installazione, {.nome = "m", .recordGiocatori = dodici(), .gareValide = 0});
        frmChallenge &f = carica(t);
        t.ui().rispondiInput(risposta);
        menu(f, "mnuStampeDatiMiglioriPerAnno");
        EXPECT_FALSE(visibile(f, "msgStampe")) << risposta;
        // The standings are already in the grid when the question is refused: twelve players and
        // the heading. They stay there, and hiding the grid is what keeps them from being taken
        // for the listing.
        EXPECT_EQ(griglia(f).Rows(), 13);
        EXPECT_EQ(f.pannello<PannelloReportChallenge>().txtEtichettaStampe()->text(), "I migliori per anno di nascita e sesso");
        EXPECT_FALSE(visibile(f, "fraOpzioniClassifica"));
    }
}

TEST(MiglioriChallenge, BirthYearListingTiesKeysPastFortyAndNamesAfterTheMarker) {
    AppTest t;
    std::vector<Record> g;
    // 41 keys: years 50 ... 90, one boy each, then a second boy of year 50 and of year 90.
    for (int a = 0; a < 41; ++a)
        g.push_back(giocatoreChallengeCon(QString("G%1").arg(a, 2, 10, QChar('0')), a + 1,
                                          {{"AnnoNascita", QString::number(50 + a)}, {"Sesso", "M"},
                                           {"PunteggioGrandPrix", QString::number(1000 + a)}}));
    // A tie at the first place of year 50 (the record earlier in the standings stays) and a kept
    // player whose name sorts after the marker.
    g.push_back(giocatoreChallengeCon("ÉRCOLI ANNA", 42, {{"AnnoNascita", "50"}, {"Sesso", "F"}, {"PunteggioGrandPrix", "5"}}));
    // Has 1000 points like G00, also a boy of year 50, but comes 42 records later. With one place
    // for the group, G00 stays and this row goes.
    g.push_back(giocatoreChallengeCon("ANTE", 43, {{"AnnoNascita", "50"}, {"Sesso", "M"}, {"PunteggioGrandPrix", "1000"}}));
    // Second of year 90 with a single point, so by the rule for the other years this row would be
    // dropped; year 90 is the 41st key.
    g.push_back(giocatoreChallengeCon("POST", 44, {{"AnnoNascita", "90"}, {"Sesso", "M"}, {"PunteggioGrandPrix", "1"}}));
    scriviChallenge(t.installazione, {.nome = "a", .recordGiocatori = g, .gareValide = 0});
    frmChallenge &f = carica(t);
    t.ui().rispondiInput("1");
    menu(f, "mnuStampeDatiMiglioriPerAnno");
    const QStringList n = nomi(griglia(f));
    EXPECT_TRUE(n.contains("G00"));
    EXPECT_FALSE(n.contains("ANTE"));
    EXPECT_TRUE(n.contains("POST")) << "the 41st key is never marked";
    EXPECT_TRUE(n.contains("ÉRCOLI ANNA"));
    // 44 players were written and only ANTE is removed. The marker that stands in for the name of
    // a dropped row must not be left in the grid either.
    EXPECT_EQ(n.size(), 43);
    EXPECT_FALSE(n.contains(kMarcatoreMigliori));
    EXPECT_EQ(n.front(), "G40");
    // M above every group: every row, by score.
    t.ui().rispondiInput("99999");
    menu(f, "mnuStampeDatiMiglioriPerAnno");
    // 44 players and the heading: ANTE is back, so the listing starts from the full standings and
    // not from the rows left by the run before.
    EXPECT_EQ(griglia(f).Rows(), 45);
    EXPECT_EQ(colonna(griglia(f), 0).first(), " 1°");
}

// ---------------------------------------------------------------------------------------------
// The qualified players.

TEST(ElencoQualificati, ListsByTheFlagWithLookupsAndNumbers) {
    AppTest t;
    aggiungiCircoloArchivio(t.installazione, "RM", "SCACCHI ROMA");
    std::vector<Record> g;
    // The null pointer stands for a flag that is not written, so its byte stays 0. That, the blank
    // and "0" mean not qualified; the other characters, "A" included, count as yes.
    const char *flag[] = {"X", " ", "1", "0", "A", nullptr};
    const char *nome[] = {"ZETA", "BLANK", "ALFA", "ZERO", "MEDIO", "MAI"};
    for (int i = 0; i < 6; ++i) {
        Campi c{{"SiglaCircolo", i == 0 ? "RM" : "QQ"}, {"ProvinciaResidenza", i == 0 ? "MI" : "ZZ"}};
        if (flag[i]) c.push_back({"FlagAmmissione", flag[i]});
        g.push_back(giocatoreChallengeCon(nome[i], i + 1, c));
    }
    scriviChallenge(t.installazione, {.nome = "q", .recordGiocatori = g});
    frmChallenge &f = carica(t);
    menu(f, "mnuStampeElencoQualificati");
    const GridData &s = griglia(f);
    EXPECT_EQ(s.Cols(), 11);
    // Sorted by name, not by record or score: ZETA is the first record and comes last. The places
    // here are plain numbers without the degree sign.
    EXPECT_EQ(nomi(s), (QStringList{"ALFA", "MEDIO", "ZETA"}));
    EXPECT_EQ(colonna(s, 0), (QStringList{" 1", " 2", " 3"}));
    // Cells 7 to 10 are club, city, province and the region found from the province. An unknown
    // club turns into dashes and an unknown province into "Nome Inesistente", while its code "ZZ"
    // is still shown.
    EXPECT_EQ(s.riga(3).mid(7), (QStringList{"SCACCHI ROMA", "", "MI", "Lombardia"}));
    EXPECT_EQ(s.riga(1).mid(7), (QStringList{"------------", "", "ZZ", "Nome Inesistente"}));
    EXPECT_EQ(f.pannello<PannelloReportChallenge>().txtEtichettaStampe()->text(),
              "Elenco qualificati al Campionato Italiano Under 16");

}

// ---------------------------------------------------------------------------------------------
// The whole road through the program.

TEST(ClassificheChallengeScenario, StandingsViewsBestAndQualified) {
    InstallazioneTemp inst;
    std::vector<Record> g = dodici();
    // These are indices from 0, so the flags go to records 4 and 9, NERI PIA and VIOLA ADA.
    for (int i : {3, 8}) g[size_t(i)].set("FlagAmmissione", "X");
    // Fills just the first four characters of the field, the performance of the first entry. It
    // appears as 812 without its zero, and the score stays 100, since the score is not added up
    // from the entries.
    g[0].set("RisultatiGara", "0812");
    scriviChallenge(inst, {.nome = "s", .recordGiocatori = g, .gareValide = 3});
    // The script drives the program against the folder written above. "input 1" stands before the
    // click that asks for the number, for the same reason as the queued answers in the tests
    // above.
    const EsitoScenario e = eseguiScenario(QStringLiteral("file-cancel\n"
                                                          "click cmdChallenge\n"
                                                          "click mnuStampeClassifica\n"
                                                          "dump msgStampe\n"
                                                          "choose optAllievi\n"
                                                          "choose optSessoFemmine\n"
                                                          "dump msgStampe\n"
                                                          "dblchoose optSessoMaschi\n"
                                                          "dump msgStampe\n"
                                                          "input 1\n"
                                                          "click mnuStampeDatiMigliori\n"
                                                          "dump msgStampe\n"
                                                          "dump txtEtichettaStampe\n"
                                                          "click mnuStampeElencoQualificati\n"
                                                          "dump msgStampe\n"),
                                           inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // Eighteen cells for 3 valid games, joined by tabs, so empty cells show as tabs in a row. The
    // blank age class is a real one-character cell, not an empty one.
    const QString riga12 = " 1°\tCELESTI IDA         \t\t\t05\t \tF\t------------\t\t\t1200\t\t\t\t\t\t\t";
    const QString riga1 = " 12°\tROSSI MARIO         \t\t\t12\tP\tM\t------------\t\t\t100\t812\t\t\t\t\t\t";
    EXPECT_TRUE(e.uscita.contains(riga12 + "\n")) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(riga1 + "\n"));
    EXPECT_TRUE(e.uscita.contains(" 1°\tVIOLA ADA           \t\t\t06\tA\tF\t------------\t\t\t900\t\t\t\t\t\t\t\n"
                                  " 2°\tGRIGI EVA           \t\t\t06\tA\tF\t------------\t\t\t800\t\t\t\t\t\t\t\n"));
    EXPECT_TRUE(e.uscita.contains(" 2°\tARANCI IVO          \t"));
    // Place 6 belongs to the boys' view, where record 1 is last of six; in the general standings
    // the same player is twelfth.
    EXPECT_TRUE(e.uscita.contains(" 6°\tROSSI MARIO         \t")) << "the boys after the double click";
    EXPECT_TRUE(e.uscita.contains(" 7°\tBLU SARA            \t"));
    EXPECT_TRUE(e.uscita.contains("I migliori per fascia di eta e sesso"));
    EXPECT_TRUE(e.uscita.contains(" 1\tNERI PIA            \t\t\t10\tG\tF\t------------\t\t\tNome Inesistente\n"
                                  " 2\tVIOLA ADA           \t\t\t06\tA\tF\t------------\t\t\tNome Inesistente"));
    const std::vector<Record> r = leggiGiocatoriChallenge(inst, "s");
    // Read from the file after the whole script: the later views and listings have left the
    // general positions in place.
    EXPECT_EQ(r[0].get("PosizioneChallenge"), "12  ");
    EXPECT_EQ(r[11].get("PosizioneChallenge"), "1   ");
}

TEST(PulsanteOpzione, APersonsDoubleClickClicksOnceThenDoubleClicks) {
    PulsanteOpzione b(QStringLiteral("Maschi"));
    b.resize(80, 25);
    b.show();
    // One list for both signals, so that their order is checked together with their number.
    QStringList eventi;
    QObject::connect(&b, &QAbstractButton::clicked, [&] { eventi << "Click"; });
    QObject::connect(&b, &PulsanteOpzione::DblClick, [&] { eventi << "DblClick"; });
    QTest::mouseClick(&b, Qt::LeftButton);
    QTest::mouseDClick(&b, Qt::LeftButton);
    EXPECT_EQ(eventi, (QStringList{"Click", "DblClick"}));
    // The click above left the button checked. It has to be unchecked first, because
    // setChecked(true) on a checked button changes nothing and would prove nothing; the list is
    // cleared afterwards so that it holds only what the next call causes.
    b.setChecked(false);
    eventi.clear();
    b.setChecked(true);  // from code: neither
    EXPECT_TRUE(eventi.isEmpty());
}
