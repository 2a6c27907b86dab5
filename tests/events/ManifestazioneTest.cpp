// The event-wide reports on the members: the territorial standings (computation on plain data, then
// through the event window on real files), the participant list and summary, and the entry-fee
// receipts printed on the recording printer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QGroupBox>
#include <QLineEdit>
#include <map>

#include "core/RecordTorneo.h"
#include "core/Ricerche.h"
#include "pairing/Sorteggi.h"
#include "platform/Basic.h"
#include "events/ClassificaTerritoriale.h"
#include "events/DirittiFSI.h"
#include "events/ElenchiFestival.h"
#include "events/Festival.h"
#include "events/RicevuteFestival.h"
#include "events/ui/PannelloManifestazione.h"
#include "events/ui/PannelloReportFestival.h"
#include "events/ui/frmFestival.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/StampanteRegistrata.h"
#include "platform/ui/ComboSemplice.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListaSpunte.h"
#include "support/Errori.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/TestoPdf.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

using Dati = DatiClassificaTerritoriale;

// Provinces AA, BB, CC, DD (their Sigla as key) and the members given as (province, position) pairs.
Dati province(std::vector<std::vector<std::pair<const char *, const char *>>> membri,
              QStringList punti = {"5", "3", "1"}) {
    // The provinces differ only in Sigla and name, with the same population and region for all
    // four, so a test's outcome depends on the members and the points it passes in.
    Dati d;
    for (const char *s : {"AA", "BB", "CC", "DD"}) {
        const QString sigla = QString::fromUtf8(s);
        // The four texts are the row's fixed cells and the last value is the key that players are
        // matched by. With the rank in column 0 they fill columns 1 to 4, so the first member
        // column is column 5.
        d.righe.push_back({{sigla, "Prov " + sigla, "1000", "Reg"}, sigla});
    }
    int k = 0;
    for (const auto &m : membri) {
        // The counter is raised before use, so the member columns are headed T1, T2 and so on, in
        // the order given.
        Dati::Membro membro{QStringLiteral("T%1").arg(++k), {}};
        for (const auto &[sigla, pos] : m) membro.giocatori.push_back({QString::fromUtf8(sigla), QString::fromUtf8(pos)});
        d.membri.push_back(membro);
    }
    d.punti = punti;
    return d;
}

// The data rows by Sigla: {member columns..., Sub Tot., P.Part., Totale Gen.}.
std::map<QString, QStringList> perSigla(const GridData &g) {
    // Row 0 is the header, so reading starts at row 1, and mid(5) drops the rank and the four
    // fixed cells. The map sorts by Sigla and so loses the standing's order; a test about order
    // has to read the grid itself.
    std::map<QString, QStringList> v;
    for (int r = 1; r < g.Rows(); ++r) v[g.TextMatrix(r, 1)] = g.riga(r).mid(5);
    return v;
}

}  // namespace

// Values go to territories by the order of their best positions, not by the position number. In
// the first member AA's best is 3 and BB's is 5, so they take 5 and 3 although nobody came first.
// AA has two records, hence 4 participation points and 5 + 4 = 9.
TEST(ClassificaTerritoriale, TheBestPositionOfATerritoryScoresAndEveryRecordGivesTwoPoints) {
    GridData g;
    // AA: 7th and 3rd; BB: 5th; CC 1st, DD 2nd in the second member.
    riempiClassificaTerritoriale(g, province({{{"AA", "7  "}, {"AA", "3  "}, {"BB", "5  "}}, {{"CC", "1  "}, {"DD", "2"}}}));
    const auto righe = perSigla(g);
    EXPECT_EQ(righe.at("AA"), (QStringList{"5", "", "5", "4", "9"}));
    EXPECT_EQ(righe.at("BB"), (QStringList{"3", "", "3", "2", "5"}));
    EXPECT_EQ(righe.at("CC"), (QStringList{"", "5", "5", "2", "7"}));
    EXPECT_EQ(righe.at("DD"), (QStringList{"", "3", "3", "2", "5"}));
    // Falling totals, equal totals in the order the sort left them, ranks in column 0.
    QStringList ordine, ranghi;
    // BB and DD both end on 5, so their mutual order is not asserted below, only the two leading
    // places. The ranks still run on to 3 and 4: equal totals do not share a rank.
    for (int r = 1; r < g.Rows(); ++r) ordine << g.TextMatrix(r, 1), ranghi << g.TextMatrix(r, 0);
    EXPECT_EQ(ordine.first(), QStringLiteral("AA"));
    EXPECT_EQ(ordine[1], QStringLiteral("CC"));
    EXPECT_EQ(ranghi, (QStringList{"1", "2", "3", "4"}));
}

// Each case uses one member and the default values 5, 3, 1. The expected cells are the member's
// value, the subtotal, the participation points and the grand total. With four placed territories
// the fourth finds no value left: its cell stays blank, its subtotal is 0 and its total is the 2
// participation points.
TEST(ClassificaTerritoriale, PositionsBeyondTheLastValueAndWithoutPositions) {
    const struct {
        const char *caso;
        std::vector<std::pair<const char *, const char *>> giocatori;
        std::map<QString, QStringList> attese;
    } casi[] = {
        {"a fourth placed territory scores nothing",
         {{"AA", "4"}, {"BB", "1"}, {"CC", "2"}, {"DD", "3"}},
         {{"AA", {"", "0", "2", "2"}}, {"BB", {"5", "5", "2", "7"}}, {"CC", {"3", "3", "2", "5"}}, {"DD", {"1", "1", "2", "3"}}}},
        {"positions 0 and blank change no cell; the territory keeps its participation",
         {{"AA", "0  "}, {"AA", "   "}, {"BB", "2"}},
         {{"AA", {"", "0", "4", "4"}}, {"BB", {"5", "5", "2", "7"}}}},
        {"two territories on one position take two successive values",
         {{"CC", "3"}, {"AA", "3"}},
         {{"AA", {"5", "5", "2", "7"}}, {"CC", {"3", "3", "2", "5"}}}},
        {"blank or unknown provinces count nowhere",
         {{"  ", "1"}, {"XX", "2"}, {"BB", "9"}},
         {{"BB", {"5", "5", "2", "7"}}}},
    };
    // In the shared-position case CC is given first, yet AA takes 5 and CC 3, so the order of the
    // players does not decide. In the last case BB takes the full 5 with a 9th place, because the
    // blank and unknown provinces ahead of it use up no value.
    for (const auto &c : casi) {
        GridData g;
        riempiClassificaTerritoriale(g, province({c.giocatori}));
        // Whole maps are compared, so a surplus row fails too. This is what proves that a province
        // without any record, such as CC and DD in the second case, gets no row at all.
        EXPECT_EQ(perSigla(g), c.attese) << c.caso;
    }
}

// Participation is counted per record and member: 2 points in each of the two members make 4.
// Position 0 scores nothing, so both member cells stay blank and the subtotal is 0.
TEST(ClassificaTerritoriale, APlayerInTwoMembersCountsInBoth) {
    GridData g;
    riempiClassificaTerritoriale(g, province({{{"AA", "0"}}, {{"AA", "0"}}}));
    EXPECT_EQ(perSigla(g).at("AA"), (QStringList{"", "", "0", "4", "4"}));
}

// A value is needed only once a territory has a real position, so an empty table fails with
// InputPastEnd for position 1 but is never missed for position 0. The second call reuses the grid
// of the failed one and must still fill it correctly.
TEST(ClassificaTerritoriale, AnEmptyPointsTableWithAPositionIsAnErrorWithoutOneIsNot) {
    GridData g;
    EXPECT_EQ(numeroErrore([&] { riempiClassificaTerritoriale(g, province({{{"AA", "1"}}}, {})); }), errn::InputPastEnd);
    riempiClassificaTerritoriale(g, province({{{"AA", "0"}}}, {}));
    EXPECT_EQ(perSigla(g).at("AA"), (QStringList{"", "0", "2", "2"}));
}

// With no members no province has a record, so all four rows drop out. The header keeps five fixed
// columns and three totals, eight in all, with nothing between them.
TEST(ClassificaTerritoriale, WithoutMembersOnlyTheHeaderRowWithoutMemberColumns) {
    GridData g;
    riempiClassificaTerritoriale(g, province({}));
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.riga(0), (QStringList{"cl.", "Sigla", "Provincia          ", "Popolaz. ", "Regione            ",
                                      "Sub Tot.", "P.Part.", "Totale Gen."}));
}

// A bar separates columns and a leading "<" asks for left alignment; the trailing blanks are part
// of the heading and remain in the header cells, so they must match exactly. The region format has
// no Sigla column, which moves its member columns to start at 3 instead of 5, and it writes "Sub
// Totale" where the province one has "Sub Tot.".
TEST(ClassificaTerritoriale, TheFormatStringsCharacterForCharacter) {
    EXPECT_EQ(formatoClassificaTerritoriale(Territorio::Provincia, {"OPEN A", "OPEN B"}),
              QStringLiteral("cl.|<Sigla|<Provincia          |<Popolaz. |<Regione            |<OPEN A|<OPEN B"
                             "|<Sub Tot.|<P.Part.|<Totale Gen."));
    EXPECT_EQ(formatoClassificaTerritoriale(Territorio::Regione, {"OPEN A"}),
              QStringLiteral("cl.|<Regione          |<Popolaz. |<OPEN A|<Sub Totale|<P.Part.|<Totale Gen."));
    EXPECT_EQ(formatoElencoPartecipanti(),
              QStringLiteral("<n.      |<codice|<.Giocatore                         |<.Cat.|<Elo   |<FIDE  |<.Nascita|<.Eta|<.S|<.Circolo                |<.Citta                  |<.Pr. |<.Regione     |St.|<.Torneo                           "));
    EXPECT_EQ(formatoRiepilogoNumeri(),
              QStringLiteral("<ord.      |<NomeFile                     |<Torneo                                |<.Numero Part. |<.Turno in corso"));
    EXPECT_EQ(titoloClassificaTerritoriale(Territorio::Regione), QStringLiteral("Classifica per regione"));
}

// Comma and point both work as the decimal mark, and reading stops at the first character that
// does not fit, so "12 euro" gives 12. Text without a leading number gives 0, the value that the
// receipt print refuses as a missing amount.
TEST(RicevuteFestival, TheAmountIsReadWithTheDecimalComma) {
    const struct {
        const char *testo;
        double valore;
    } casi[] = {{"15,50", 15.5}, {"0,50", 0.5}, {"15.50", 15.5}, {"0", 0}, {"abc", 0}, {"", 0}, {"12 euro", 12}};
    for (const auto &c : casi) EXPECT_DOUBLE_EQ(importoRicevuta(QString::fromUtf8(c.testo)), c.valore) << c.testo;
    Record t(layoutRecordTorneo());
    t.set("Denominazione", QStringLiteral("OPEN"));
    // The entry is the file name, the separator and the title padded to 20 characters. The file
    // name must be recoverable from it, as the last check does, because the entry is the text
    // shown in the combo.
    const QString voce = voceRicevute(QStringLiteral("open_a"), t);
    EXPECT_EQ(voce, QStringLiteral("open_a  ||  OPEN                "));
    EXPECT_EQ(nomeFileDaVoceRicevute(voce), QStringLiteral("open_a"));
}

namespace {

// The event Estate of the installation, its members written as files and added through the store.
struct Evento {
    AppTest t;
    // Null until the first call of finestra(), so a test can write its member files before the
    // window is loaded.
    frmFestival *f = nullptr;
    Evento() {
        // The current event is named by this file and its database begins as a copy of
        // tariffafsi.mdb. Both must be in place before the window is loaded.
        t.installazione.scrivi(QStringLiteral("basi\\Ultimo.fst"), "Estate\r\n");
        FileCopy(t.installazione.percorso(QStringLiteral("archivi\\tariffafsi.mdb")),
                 t.installazione.percorso(QStringLiteral("Festival\\Estate.mdb")));
    }
    // A member tournament with its record fields and players; players given as (name, province, position).
    void membro(const QString &stem, const QString &denominazione, const std::vector<Record> &giocatori,
                const std::map<std::string, QString> &campi = {}) {
        Record r(layoutRecordTorneo());
        r.set("NomeFile", stem);
        r.set("Denominazione", denominazione);
        // The extra fields are set last, so a test may also override the file name or title set
        // above.
        for (const auto &[nome, valore] : campi) r.set(nome, valore);
        t.installazione.scrivi(QStringLiteral("tornei\\") + stem + QStringLiteral(".dt3"), r.byte());
        scriviGiocatori(t.installazione, stem, giocatori);
        // The member joins the event only after its record and player files have been written.
        aggiungiMembro(Installazione(t.installazione.cartella()), stem);
    }
    frmFestival &finestra() {
        // The window is loaded once and then reused, so successive menu calls in a test act on the
        // same window and its state carries over from one report to the next.
        if (!f) f = &t.app().forms().carica<frmFestival>();
        return *f;
    }
    void menu(const char *nome) {
        QAction *a = finestra().azione(QString::fromUtf8(nome));
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // the previous report still in the grid. The menu name in the message tells where it
        // began.
        ASSERT_TRUE(a && a->isEnabled()) << nome;
        a->trigger();
    }
    // This is a reference to the grid's live data, not a copy. Tests take it once and read it
    // again after another menu action to see the new report.
    GridData &griglia() { return finestra().pannello<PannelloReportFestival>().msgStampe()->dati(); }
    PannelloManifestazione &pannello() { return finestra().pannello<PannelloManifestazione>(); }
};

Record iscritto(const QString &nome, const QString &provincia, const QString &posizione = QString(),
                const QString &opzione = QStringLiteral("0"), const QString &circolo = QString()) {
    return giocatore(nome, [&](Record &r) {
        r.set("SiglaProvincia", provincia);
        r.set("PosizioneClassifica", posizione);
        r.set("OpzioneElo", opzione);
        // A null club leaves the field as the player record was built, while an empty but non-null
        // string would be written. The default argument is null.
        if (!circolo.isNull()) r.set("Circolo", circolo);
    });
}

}  // namespace

// The values here come from the installation, 10 for the first territory and 8 for the second, not
// from the 5, 3, 1 of the plain-data tests. The three provinces are set up to tie on 12: RM 10 +
// 2, MI 8 + 4 and BG 10 + 2.
TEST(ClassificaTerritoriale, TheProvinceAndRegionReportsOnTheEventsFiles) {
    Evento e;
    e.membro(QStringLiteral("open_a"), QStringLiteral("  OPEN A  "),
             {iscritto("ROSSI", "MI", "2"), iscritto("BIANCHI", "RM", "1"), iscritto("VERDI", "XX", "3")});
    e.membro(QStringLiteral("open_b"), QStringLiteral("OPEN B"), {iscritto("NERI", "BG", "1"), iscritto("ROSSI", "MI", "0")});
    e.menu("mnuClassificaPerProvincia");
    GridData &g = e.griglia();
    EXPECT_EQ(e.finestra().pannello<PannelloReportFestival>().txtEtichettaStampe()->text(),
              QStringLiteral("Classifica per provincia"));
    // The title was stored with blanks on both sides; the column heading shows it trimmed.
    EXPECT_EQ(g.TextMatrix(0, 5), QStringLiteral("OPEN A"));
    // The header plus RM, MI and BG: the record with province XX yields no row.
    ASSERT_EQ(g.Rows(), 4);
    // RM 10 in open_a; MI 8 from two records; BG 10 in open_b: equal totals in the order the sorts left.
    EXPECT_EQ(g.riga(1).mid(0, 2), (QStringList{"1", "RM"}));
    EXPECT_EQ(g.riga(1).mid(5), (QStringList{"10", "", "10", "2", "12"}));
    EXPECT_EQ(g.riga(2).mid(0, 2), (QStringList{"2", "MI"}));
    EXPECT_EQ(g.riga(2)[4], QStringLiteral("Lombardia"));
    EXPECT_EQ(g.riga(2).mid(5), (QStringList{"8", "", "8", "4", "12"}));
    EXPECT_EQ(g.riga(3).mid(0, 2), (QStringList{"3", "BG"}));
    EXPECT_EQ(g.riga(3).mid(5), (QStringList{"", "10", "10", "2", "12"}));
    // The standings can be exported, so the HTML button is enabled; the participant list test
    // expects it disabled.
    EXPECT_TRUE(e.finestra().findChild<QAbstractButton *>(QStringLiteral("cmdNuovoHTML"))->isEnabled());

    // Regions: Lombardia takes MI and BG, placed 2nd and 1st; XX matches none.
    e.menu("mnuClassificaPerRegione");
    // The grid reference taken for the provinces now shows the region report, since the same grid
    // is refilled.
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Regione          "));
    ASSERT_EQ(g.Rows(), 3);
    // MI's second place gives 8 in open_a and BG's first place gives 10 in open_b, 18 together.
    // Three records, MI twice and BG once, add 6 for a total of 24. The population cell is
    // compared with itself here and really checked further down.
    EXPECT_EQ(g.riga(1), (QStringList{"1", "Lombardia", g.TextMatrix(1, 2), "8", "10", "18", "6", "24"}));
    EXPECT_EQ(g.riga(2)[1], QStringLiteral("Lazio"));
    EXPECT_EQ(g.riga(2).mid(3), (QStringList{"10", "", "10", "2", "12"}));
    EXPECT_EQ(g.TextMatrix(1, 2), basic::CStr(funPopolazioneRegione(Installazione(e.t.installazione.cartella()),
                                                                     QStringLiteral("Lombardia"))));
}

TEST(ElenchiFestival, TheParticipantListAndTheSummary) {
    Evento e;
    {
        // The inner scope destroys this connection before the members are added and the window
        // opens the lists.
        Database db = apriArchivioLocale(Installazione(e.t.installazione.cartella()));
        db.esegui(QStringLiteral("INSERT INTO Circoli (SiglaCircolo, DenominazioneCircolo) VALUES ('AB', 'SCACCHI MILANO')"));
    }
    std::vector<Record> a;
    // Names run backwards from T to A, so file order is the reverse of the expected order and the
    // list has to be sorted. Index 0 is player T, the one with the known club AB; index 4 is
    // player P, marked "L", who must be missing from the list.
    for (int i = 0; i < 20; ++i)
        a.push_back(iscritto(QStringLiteral("GIOCATORE %1").arg(QChar(u'T' - i)), "MI", QString(),
                             i == 4 ? QStringLiteral("L") : QStringLiteral("0"), i == 0 ? "AB" : "ZZ"));
    e.membro(QStringLiteral("open_a"), QStringLiteral("OPEN A"), a, {{"TurnoInCorso", "3 "}});
    // This second "GIOCATORE T" ties with the one in open_a on name and carries a province code
    // that does not exist.
    e.membro(QStringLiteral("open_b"), QStringLiteral("OPEN B"), {iscritto("GIOCATORE T", "QQ", QString(), "0", "AB")});
    e.membro(QStringLiteral("open_c"), QStringLiteral("OPEN C"), {});

    e.menu("mnuElencoPartecipanti");
    GridData &g = e.griglia();
    // The header, 19 of open_a's 20 players because P is left out, and the single player of
    // open_b.
    ASSERT_EQ(g.Rows(), 1 + 19 + 1);
    EXPECT_EQ(g.Cols(), 15);
    // The running number is written with a leading blank, whatever its number of digits.
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral(" 1"));
    EXPECT_EQ(g.TextMatrix(20, 0), QStringLiteral(" 20"));
    // "GIOCATORE A" first, then ...; the two "GIOCATORE T" in member order, each with its tournament.
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("GIOCATORE A").leftJustified(25));
    // T sorts last, so rows 19 and 20 hold the two players of that name, told apart by the
    // tournament column.
    EXPECT_EQ(g.TextMatrix(19, 14), QStringLiteral("OPEN A").leftJustified(20));
    EXPECT_EQ(g.TextMatrix(20, 14), QStringLiteral("OPEN B").leftJustified(20));
    EXPECT_EQ(g.TextMatrix(19, 9), QStringLiteral("SCACCHI MILANO"));
    // Row 18 is player S, whose club code ZZ has no row in Circoli, so dashes stand in for the
    // club name.
    EXPECT_EQ(g.TextMatrix(18, 9), QStringLiteral("------------"));
    EXPECT_EQ(g.TextMatrix(19, 12), QStringLiteral("Lombardia"));
    // An unknown province does not drop the player from the list; the region column shows this
    // fixed text instead. In the territorial standings such a record gives no row.
    EXPECT_EQ(g.TextMatrix(20, 12), QStringLiteral("Nome Inesistente"));
    for (int r = 1; r < g.Rows(); ++r) EXPECT_NE(g.TextMatrix(r, 13), QStringLiteral("L")) << r;
    EXPECT_FALSE(e.finestra().findChild<QAbstractButton *>(QStringLiteral("cmdNuovoHTML"))->isEnabled());

    e.menu("mnuRiepilogoNumeri");
    // The summary takes the place of the event's member list, which must be hidden while the
    // report is up.
    EXPECT_TRUE(e.finestra().msgInformazioniTornei()->isHidden());
    ASSERT_EQ(g.Rows(), 5);
    // The summary counts 20 players for open_a, including the one marked "L" that the participant
    // list leaves out. That is why the total below is 20 + 1 + 0 = 21 while the list showed 20.
    EXPECT_EQ(g.riga(1), (QStringList{"1", "open_a", QStringLiteral("OPEN A").leftJustified(20), "20", "3 "}));
    EXPECT_EQ(g.riga(3).mid(0, 4), (QStringList{"3", "open_c", QStringLiteral("OPEN C").leftJustified(20), "0"}));
    EXPECT_EQ(g.riga(4), (QStringList{"", "Totale complessivo", "", "21", ""}));
    for (int c = 0; c < 5; ++c) {
        // The total row is white on red except in column 0, which keeps the invalid default
        // colour, meaning that no colour was set for that cell.
        EXPECT_EQ(g.cellBackColor(4, c), c ? QColor(255, 0, 0) : QColor()) << c;
        EXPECT_EQ(g.cellForeColor(4, c), c ? QColor(255, 255, 255) : QColor()) << c;
    }
    FlexGrid *griglia = e.finestra().pannello<PannelloReportFestival>().msgStampe();
    // The height is checked in twips at 15 per pixel: 800 + 4 × 200 = 1600. Since 1600 is no
    // multiple of 15, a tolerance of one pixel is needed.
    EXPECT_NEAR(griglia->geometry().height() * 15, 800 + 4 * 200, 15);
}

// An event without members must give valid empty reports: the list and the standings shrink to
// their header, while the summary keeps its total row with 0.
TEST(ElenchiFestival, WithoutMembers) {
    Evento e;
    e.menu("mnuElencoPartecipanti");
    EXPECT_EQ(e.griglia().Rows(), 1);
    e.menu("mnuRiepilogoNumeri");
    ASSERT_EQ(e.griglia().Rows(), 2);
    EXPECT_EQ(e.griglia().riga(1), (QStringList{"", "Totale complessivo", "", "0", ""}));
    e.menu("mnuClassificaPerProvincia");
    EXPECT_EQ(e.griglia().Rows(), 1);
    EXPECT_EQ(e.griglia().Cols(), 8);
}

namespace {

// The event with open_a of ten players ("GIOCATORE 0" ... "GIOCATORE 9"), titles and place, and
// open_b without players; the receipt frame opened.
struct Ricevute : Evento {
    // The base constructor has prepared the event by now, so the members can be written here. The
    // menu call comes last because it loads the window and fills the combo from them.
    Ricevute() {
        std::vector<Record> dieci;
        for (int i = 0; i < 10; ++i) dieci.push_back(iscritto(QStringLiteral("GIOCATORE %1").arg(i), "MI"));
        membro(QStringLiteral("open_a"), QStringLiteral("TORNEO OPEN ESTATE A"), dieci,
               {{"Titolo1", "Primo titolo"}, {"Titolo2", "Secondo"}, {"Titolo3", "Terzo"}, {"Localita", " Cesena "}});
        membro(QStringLiteral("open_b"), QStringLiteral("OPEN B"), {});
        menu("mnuRicevuteIscrizioni");
    }
    void scegli(const QString &voce) {
        ComboSemplice *c = pannello().cmbElenco();
        // The search is for the whole text, so the entry must be passed with its padding blanks.
        const int i = c->findText(voce);
        ASSERT_GE(i, 0) << voce.toStdString();
        c->setCurrentIndex(i);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand to make the panel load the players.
        emit c->activated(i);
    }
    void stampa() { finestra().findChild<QAbstractButton *>(QStringLiteral("cmdStampaRicevute"))->click(); }
    // The printed texts, page by page.
    std::vector<QStringList> pagine() {
        std::vector<QStringList> p;
        for (const auto &o : t.stampante().operazioni)
            if (o.tipo == StampanteRegistrata::Tipo::Testo) {
                // Page numbers start at 1 while the vector starts at 0. Growing to the page number
                // leaves an empty list for a page without text, as long as a later page has some.
                if (static_cast<int>(p.size()) < o.pagina) p.resize(o.pagina);
                p[o.pagina - 1] << o.testo;
            }
        return p;
    }
};

}  // namespace

// The installation's clock is fixed, so today's date is a constant. Amount and date are both
// changed before the frame is opened again: the date must return to today while the amount stays.
TEST(RicevuteFestival, TheFrameListsEachMemberOnceWithTodaysDateAndKeepsTheAmount) {
    Ricevute r;
    PannelloManifestazione &p = r.pannello();
    EXPECT_FALSE(p.fraRicevute()->isHidden());
    EXPECT_TRUE(r.finestra().msgInformazioniTornei()->isHidden());
    EXPECT_TRUE(r.finestra().pannello<PannelloReportFestival>().msgStampe()->isHidden());
    EXPECT_TRUE(p.lstElencoGiocatoriRicevuta()->isHidden());
    EXPECT_EQ(p.txtDataRicevuta()->text(), QStringLiteral("21/12/2026"));
    p.txtImportoRicevuta()->setText(QStringLiteral("15,50"));
    p.txtDataRicevuta()->setText(QStringLiteral("ieri"));
    r.menu("mnuRicevuteIscrizioni");
    // The members were already listed when the fixture opened the frame, so a combo that was not
    // cleared first would hold four entries now.
    ASSERT_EQ(p.cmbElenco()->count(), 2);
    EXPECT_EQ(p.cmbElenco()->itemText(0), QStringLiteral("open_a  ||  TORNEO OPEN ESTATE A"));
    EXPECT_EQ(p.cmbElenco()->itemText(1), QStringLiteral("open_b  ||  OPEN B              "));
    EXPECT_EQ(p.txtDataRicevuta()->text(), QStringLiteral("21/12/2026"));
    EXPECT_EQ(p.txtImportoRicevuta()->text(), QStringLiteral("15,50"));

    r.scegli(p.cmbElenco()->itemText(0));
    ListaSpunte *l = p.lstElencoGiocatoriRicevuta();
    ASSERT_EQ(l->quanti(), 10);
    EXPECT_FALSE(l->isHidden());
    EXPECT_EQ(l->testo(3), QStringLiteral("GIOCATORE 3").leftJustified(25));
    // The data behind a row is the player's record number counted from 1, so row 3 carries 4.
    EXPECT_EQ(l->dato(3), 4);
    l->setSpuntato(3, false);
    // A member without players empties the list but leaves it visible.
    r.scegli(p.cmbElenco()->itemText(1));
    EXPECT_EQ(l->quanti(), 0);
    EXPECT_FALSE(l->isHidden());
    r.scegli(p.cmbElenco()->itemText(0));
    // Choosing the tournament again rebuilds the list with every player ticked; the tick removed
    // from row 3 before the change is not remembered.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(l->spuntato(i)) << i;
    r.finestra().subPulisciVideo();
    EXPECT_TRUE(p.fraRicevute()->isHidden());
}

// Each ticked player takes one page carrying the same receipt twice, so rows 1, 4 and 8 make three
// pages and six receipts.
TEST(RicevuteFestival, ThreeTickedOfTenGiveThreePagesOfTwoReceipts) {
    Ricevute r;
    PannelloManifestazione &p = r.pannello();
    r.scegli(p.cmbElenco()->itemText(0));
    for (int i = 0; i < 10; ++i) p.lstElencoGiocatoriRicevuta()->setSpuntato(i, i == 1 || i == 4 || i == 8);
    p.txtImportoRicevuta()->setText(QStringLiteral("0,50"));
    // The answer to the font dialog has to be queued before the click, because the click runs the
    // whole print.
    r.t.ui().rispondiFont({QStringLiteral("Times"), 8});
    r.stampa();
    ASSERT_EQ(r.t.ui().prompts().size(), 1u);
    EXPECT_EQ(r.t.ui().prompts()[0].tipo, QStringLiteral("font"));
    const auto pagine = r.pagine();
    ASSERT_EQ(pagine.size(), 3u);
    // These are the ten non-empty texts of one receipt in print order. The titles are padded to 30
    // characters and the player to 25, the amount appears as typed, and the place is trimmed from
    // " Cesena ".
    const QStringList ricevuta{"Torneo:   TORNEO OPEN ESTATE A",
                               QStringLiteral("Primo titolo").leftJustified(30),
                               QStringLiteral("Secondo").leftJustified(30),
                               QStringLiteral("Terzo").leftJustified(30),
                               "L'organizzazione del torneo sopra indicato riceve dal signor " +
                                   QStringLiteral("GIOCATORE 1").leftJustified(25),
                               "la somma di Euro 0,50",
                               "Per quota di iscrizione del torneo stesso.",
                               "Si da ricevuta della somma di cui sopra",
                               "Cesena, 21/12/2026",
                               "L'organizzatore"};
    EXPECT_EQ(pagine[0], ricevuta + ricevuta);
    // Index 4 is the sentence that ends with the player's name, so these two checks show who pages
    // 2 and 3 belong to.
    EXPECT_TRUE(pagine[1][4].endsWith(QStringLiteral("GIOCATORE 4").leftJustified(25)));
    EXPECT_TRUE(pagine[2][4].endsWith(QStringLiteral("GIOCATORE 8").leftJustified(25)));
    // Places on the page: the two receipts at 600 and 8900, a gap of 500 twips at size 8, the
    // signature at x 5000 on the place's line; portrait, line 1 at 18 points.
    std::vector<StampanteRegistrata::Operazione> testi;
    for (const auto &o : r.t.stampante().operazioni)
        if (o.tipo == StampanteRegistrata::Tipo::Testo && o.pagina == 1) testi.push_back(o);
    // The recording printer keeps no empty text: lines 8, 10 and 11 show as steps of one line (200
    // twips at size 8).
    ASSERT_EQ(testi.size(), 20u);
    // Texts 0 to 9 are the upper receipt and 10 to 19 the lower one, so index 10 is where the
    // second copy starts.
    EXPECT_EQ(testi[0].y, 600);
    EXPECT_EQ(testi[10].y, 8900);
    EXPECT_EQ(testi[0].dimensione, 18);
    EXPECT_EQ(testi[1].dimensione, 8);
    // The first line is in 18 points, and a point is 20 twips, so the step is 360 times the line
    // factor plus the gap of 500. The lines after it step by the height of size 8.
    EXPECT_EQ(testi[1].y, testi[0].y + 18 * 20 * StampanteRegistrata::kFattoreRiga + 500);
    EXPECT_EQ(testi[4].y, testi[3].y + 200 + 500);
    // One empty line lies between these texts, so the step is two lines of 200; the next check
    // spans two empty lines and gives three.
    EXPECT_EQ(testi[7].y, testi[6].y + 2 * 200);
    EXPECT_EQ(testi[8].y, testi[7].y + 3 * 200);
    EXPECT_EQ(testi[9].x, 5000);
    // The signature shares the line of place and date, only further right, so its y must not
    // advance.
    EXPECT_EQ(testi[9].y, testi[8].y);
    EXPECT_EQ(testi[0].x, 500);
    EXPECT_EQ(testi[0].orientamento, Orientamento::Verticale);
    EXPECT_EQ(testi[0].font, QStringLiteral("Times"));
    // The document ends after the last page.
    EXPECT_EQ(r.t.stampante().operazioni.back().tipo, StampanteRegistrata::Tipo::FineDocumento);
}

// The cases show the conditions for printing: an amount above zero, a chosen tournament and a
// confirmed font dialog. A missing one ends the print with a single prompt.
TEST(RicevuteFestival, WhatStopsThePrintBeforeAnythingIsPrinted) {
    const struct {
        const char *importo;
        bool torneo;
        const char *messaggio;  // nullptr: the font dialog, cancelled
    } casi[] = {
        {"0", true, "Manca l'importo della ricevuta - non si può stampare"},
        {"abc", true, "Manca l'importo della ricevuta - non si può stampare"},
        {"", true, "Manca l'importo della ricevuta - non si può stampare"},
        {"15,50", false, "Manca l'indicazione del torneo - non si può stampare"},
        {"15,50", true, nullptr},
    };
    for (const auto &c : casi) {
        // A new fixture for each case keeps the prompts and print operations of one case from
        // being counted in the next.
        Ricevute r;
        PannelloManifestazione &p = r.pannello();
        if (c.torneo) r.scegli(p.cmbElenco()->itemText(0));
        p.txtImportoRicevuta()->setText(QString::fromUtf8(c.importo));
        if (!c.messaggio) r.t.ui().annullaFont();
        else r.t.ui().rispondi(Risposta::OK);
        r.stampa();
        // Exactly one prompt means that after a message about the amount or the tournament the
        // font dialog is not opened any more.
        ASSERT_EQ(r.t.ui().prompts().size(), 1u) << c.importo;
        const Prompt &q = r.t.ui().prompts()[0];
        EXPECT_EQ(q.tipo, c.messaggio ? QStringLiteral("msgbox") : QStringLiteral("font")) << c.importo;
        if (c.messaggio) {
            EXPECT_EQ(q.testo, QString::fromUtf8(c.messaggio));
            EXPECT_EQ(q.pulsanti, Pulsanti::OK);
            EXPECT_EQ(q.icona, Icona::Nessuna);
        }
        // Not even an end of document is recorded here, unlike a print in which no player is
        // ticked.
        EXPECT_TRUE(r.t.stampante().operazioni.empty()) << c.importo;
    }
}

// With amount, tournament and font in order the print does run, so the document is closed although
// no page has text. The end marker is therefore the single recorded operation.
TEST(RicevuteFestival, EveryPlayerUntickedPrintsNothingAndEndsTheDocument) {
    Ricevute r;
    PannelloManifestazione &p = r.pannello();
    r.scegli(p.cmbElenco()->itemText(0));
    p.lstElencoGiocatoriRicevuta()->spuntaTutti(false);
    p.txtImportoRicevuta()->setText(QStringLiteral("10"));
    r.t.ui().rispondiFont({QStringLiteral("Arial"), 10});
    r.stampa();
    ASSERT_EQ(r.t.stampante().operazioni.size(), 1u);
    EXPECT_EQ(r.t.stampante().operazioni[0].tipo, StampanteRegistrata::Tipo::FineDocumento);
}

TEST(Manifestazione, TheReportsAndTheReceiptsRunAsAScenario) {
    InstallazioneTemp inst;
    inst.scrivi(QStringLiteral("basi\\Ultimo.fst"), "Estate\r\n");
    FileCopy(inst.percorso(QStringLiteral("archivi\\tariffafsi.mdb")), inst.percorso(QStringLiteral("Festival\\Estate.mdb")));
    const Installazione i(inst.cartella());
    // This version works on the bare folder without a loaded window, since the scenario runner
    // opens the application itself. It also fills in rounds, player count and pairing fields that
    // the fixture's helper leaves alone.
    auto membro = [&](const char *stem, const char *denominazione, const std::vector<Record> &giocatori) {
        Record r(layoutRecordTorneo());
        r.set("NomeFile", QString::fromUtf8(stem));
        r.set("Denominazione", QString::fromUtf8(denominazione));
        r.set("TurnoInCorso", QStringLiteral("5 "));
        r.set("Localita", QStringLiteral("Cesena"));
        r.set("TipoAccoppiamento", QStringLiteral("S"));
        r.setCifre("NumeroTurni", 5LL);
        r.setNumero("NumeroGiocatori", static_cast<long long>(giocatori.size()));
        r.setCifre("TurnoAttivo", 5LL);
        r.set("TipoTabellaElo", QStringLiteral("0 "));
        inst.scrivi(QStringLiteral("tornei\\") + QString::fromUtf8(stem) + QStringLiteral(".dt3"), r.byte());
        scriviGiocatori(inst, QString::fromUtf8(stem), giocatori);
        aggiungiMembro(i, QString::fromUtf8(stem));
    };
    // open_a: five of MI placed 1-5, five of RM placed 6-10; open_b: TO first, MI second.
    std::vector<Record> a;
    // Positions run from 1 to 10, so MI's best is 1 and RM's is 6. RM still scores as the second
    // territory.
    for (int k = 0; k < 10; ++k)
        a.push_back(iscritto(QStringLiteral("GIOCATORE %1").arg(k), k < 5 ? "MI" : "RM", QString::number(k + 1)));
    membro("open_a", "TORNEO OPEN ESTATE A", a);
    membro("open_b", "TORNEO OPEN ESTATE B", {iscritto("ALFA", "TO", "1"), iscritto("BETA", "MI", "2")});
    inst.scrivi(QStringLiteral("basi\\Ultimo.plr"), "open_a\r\n");

    // The steps depend on their order: the HTML export must follow the standings, because the
    // summary then replaces them in the grid. The tick line clears row 1, GIOCATORE 1, which
    // leaves nine players to print.
    EsitoScenario e = eseguiScenario(QStringLiteral("clock 21/12/2026 10:30:00\n"
                                                    "click cmdFestival\n"
                                                    "click mnuClassificaPerProvincia\n"
                                                    "dump msgStampe\n"
                                                    "click cmdNuovoHTML\n"
                                                    "click mnuRiepilogoNumeri\n"
                                                    "dump msgStampe\n"
                                                    "click mnuRicevuteIscrizioni\n"
                                                    "choose cmbElenco \"open_a  ||  TORNEO OPEN ESTATE A\"\n"
                                                    "tick lstElencoGiocatoriRicevuta 1 0\n"
                                                    "set txtImportoRicevuta \"15,50\"\n"
                                                    "font Arial 10\n"
                                                    "click cmdStampaRicevute\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // Name and population are looked up with the application's own functions, so the expected line
    // does not repeat the archive's contents. The population is dereferenced, so the province must
    // exist there.
    auto provincia = [&](const char *rango, const char *sigla, const char *regione, const char *resto) {
        const QString s = QString::fromUtf8(sigla);
        return QString::fromUtf8(rango) + "\t" + s + "\t" + funNomeProvincia(i, s) + "\t" +
               basic::CStr(*funPopolazioneProvincia(i, s)) + "\t" + QString::fromUtf8(regione) + "\t" +
               QString::fromUtf8(resto) + "\n";
    };
    // MI gets 10 for first place in open_a and 8 for second in open_b; its six records add 12,
    // total 30. RM gets 8 and five records' 10, total 18. TO gets 10 + 2 = 12. Cells are separated
    // by tabs, and a blank member cell shows as two tabs in a row.
    const QString attese[] = {
        QStringLiteral("cl.\tSigla\tProvincia          \tPopolaz. \tRegione            \tTORNEO OPEN ESTATE A\t"
                       "TORNEO OPEN ESTATE B\tSub Tot.\tP.Part.\tTotale Gen.\n") +
            provincia("1", "MI", "Lombardia", "10\t8\t18\t12\t30") + provincia("2", "RM", "Lazio", "8\t\t8\t10\t18") +
            provincia("3", "TO", "Piemonte", "\t10\t10\t2\t12"),
        QStringLiteral("ord.      \tNomeFile                     \tTorneo                                \t"
                       ".Numero Part. \t.Turno in corso\n"
                       "1\topen_a\tTORNEO OPEN ESTATE A\t10\t5 \n"
                       "2\topen_b\tTORNEO OPEN ESTATE B\t2\t5 \n"
                       "\tTotale complessivo\t\t12\t\n"),
    };
    for (const QString &a : attese) EXPECT_TRUE(e.uscita.contains(a)) << a.toStdString() << "\n" << e.uscita.toStdString();
    EXPECT_TRUE(QFileInfo::exists(inst.percorso(QStringLiteral("html\\Estate_classifica_per_provincia.html"))));

    const std::optional<QString> letto = testoPdf(inst.percorso(QStringLiteral("txt\\Stampa.pdf")));
    ASSERT_TRUE(letto) << "pdftotext is not installed or did not finish";
    const QString testo = *letto;
    // pdftotext ends each page with a form feed, so nine of them mean nine pages, one per ticked
    // player. Two receipts on each make the 18 amounts counted next.
    EXPECT_EQ(testo.count(u'\f'), 9);
    EXPECT_EQ(testo.count(QStringLiteral("la somma di Euro 15,50")), 18);
    EXPECT_FALSE(testo.contains(QStringLiteral("GIOCATORE 1 "))) << testo.toStdString();
}

TEST(Manifestazione, TheForfeitDummyIsNoParticipant) {
    // open_a: three players and the dummy that the draw added to make the field even (NumeroGiocatori 4).
    Evento e;
    // The dummy is stored as a fourth ordinary record in the player file, so each report has to
    // recognise it and leave it out.
    std::vector<Record> a{iscritto("ROSSI", "MI", "1"), iscritto("BIANCHI", "RM", "2"), iscritto("VERDI", "MI", "3"),
                          recordForfaitSorteggio(ChiaveSorteggio::EloPrincipale)};
    e.membro(QStringLiteral("open_a"), QStringLiteral("OPEN A"), a,
             {{"NumeroGiocatori", "4"}, {"DataInizio", "10/05/24"}, {"DataFine", "12/05/24"}, {"TurnoInCorso", "3"}});
    // Both files are read before any report runs, to be compared byte by byte at the end.
    const QByteArray giocatori = e.t.installazione.leggi(QStringLiteral("tornei\\open_a.plr"));
    const QByteArray record = e.t.installazione.leggi(QStringLiteral("tornei\\open_a.dt3"));

    // The member row's "Part.".
    EXPECT_EQ(e.finestra().msgInformazioniTornei()->dati().TextMatrix(1, 10), QStringLiteral("3"));

    e.menu("mnuElencoPartecipanti");
    GridData &g = e.griglia();
    ASSERT_EQ(g.Rows(), 1 + 3);
    for (int r = 1; r < g.Rows(); ++r) EXPECT_FALSE(g.TextMatrix(r, 2).startsWith(QLatin1String("ZZ"))) << r;

    e.menu("mnuRiepilogoNumeri");
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("3"));
    EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("3"));

    // No receipt for it.
    e.menu("mnuRicevuteIscrizioni");
    ComboSemplice *c = e.pannello().cmbElenco();
    c->setCurrentIndex(0);
    emit c->activated(0);
    ListaSpunte *l = e.pannello().lstElencoGiocatoriRicevuta();
    ASSERT_EQ(l->quanti(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(l->spuntato(i)) << i;
        // The record numbers are still 1 to 3, because the dummy stands last in the file and
        // leaving it out shifts nobody.
        EXPECT_EQ(l->dato(i), i + 1);
    }

    // The homologation tables: three players, so three homologation fees.
    e.menu("mnuArchivioAccess");
    // This fills the player table in the event's database. It has to come before the fee
    // calculation, whose quota is expected to match those three rows.
    e.finestra().findChild<QAbstractButton *>(QStringLiteral("cmdCreaDatabase"))->click();
    Database db(e.t.installazione.percorso(QStringLiteral("Festival\\Estate.mdb")));
    EXPECT_EQ(db.apriRecordset(QStringLiteral("tblGiocatoriFestival")).RecordCount(), 3);
    subCalcolaDirittiFSI(Installazione(e.t.installazione.cartella()));
    // The query is run after the calculation so that it sees the new rows; Eof is checked first
    // because reading a field needs a current row.
    Recordset quota = db.apriRecordset(QStringLiteral("SELECT Numero FROM tblOneriOmologazione WHERE TipoQuota = 'Quota Omologazione'"));
    ASSERT_FALSE(quota.Eof());
    EXPECT_EQ(quota.campo(0).toInt(), 3);

    // Its games stay as stored.
    EXPECT_EQ(e.t.installazione.leggi(QStringLiteral("tornei\\open_a.plr")), giocatori);
    EXPECT_EQ(e.t.installazione.leggi(QStringLiteral("tornei\\open_a.dt3")), record);
}
