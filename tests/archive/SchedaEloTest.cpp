// The rating history sheet: the history read from the local archive, the window's choice of a
// player and of a list, the text document, the chart and the printout.
#include <gtest/gtest.h>

#include <QChart>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QListView>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QToolButton>
#include <QXYSeries>

#include "archive/SchedaElo.h"
#include "archive/ui/frmSchedaElo.h"
#include "core/Ricerche.h"
#include "platform/Db.h"
#include "platform/FileTesto.h"
#include "platform/GridData.h"
#include "platform/StampanteRegistrata.h"
#include "platform/Testo.h"
#include "platform/ui/ComboSemplice.h"
#include "platform/ui/FlexGrid.h"
#include "support/InstallazioneTemp.h"
#include "support/OperazioniStampa.h"
#include "support/Scenario.h"

using namespace talmor;
using namespace talmor::test;
using Tipo = StampanteRegistrata::Tipo;

namespace {

// One posted tournament and one player's row in it.
struct Posto {
    int torneo;
    int giocatore;
    // A QVariant, so that an empty one can store a tournament without an end date.
    QVariant dataFine;
    QString localita;
    // Goes into NomeArchivioElo, the column the list filter of the query compares.
    QString lista;
    double punti = 3;
    int partite = 5;
    // Text, since the archive field may hold trailing blanks after the number.
    QString posizione = QStringLiteral("1");
    int giocatori = 10;
    double performance = 1800;
    bool fsi = true;
};

// The statement runs on a copy of the handle, so callers can keep theirs const.
void scriviAnagrafe(const Database &db, int codice, const QString &nome) {
    Database(db).esegui(QStringLiteral("INSERT INTO Anagrafe (idCodice, CognomeNome) VALUES (?, ?)"), {codice, nome});
}

// Adds the tournament once and then one player's row. If IDTorneo is already there, the date,
// place, list, number of players and FSI flag of p are ignored. For example, tournament 2 first
// posted with 24 players keeps 24 when a second player is added with the default 10.
void scriviPosto(const Database &db, const Posto &p) {
    Database d(db);
    if (d.apriRecordset(QStringLiteral("SELECT * FROM TorneiAggiornati WHERE IDTorneo = ?"), {p.torneo}).Eof())
        d.esegui(QStringLiteral("INSERT INTO TorneiAggiornati (IDTorneo, DataFine, Localita, Provincia, "
                                "NumeroGiocatori, NomeArchivioElo, EloItalia) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {p.torneo, p.dataFine, p.localita, QStringLiteral("VR"), p.giocatori, p.lista, p.fsi ? -1 : 0});
    // The change, new rating and opponents' average are the same for every row. The history
    // derives the initial rating from them: 1800 - (-12) = 1812, the "Iniz" value expected
    // throughout these tests.
    d.esegui(QStringLiteral("INSERT INTO Aggiornamenti (IDTorneo, IDGiocatore, PartiteGiocate, PuntiFatti, "
                            "PosizioneClassifica, VariazioneElo, NuovoElo, MediaAvversari, Performance) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {p.torneo, p.giocatore, p.partite, p.punti, p.posizione, -12, 1800, 1750.5, p.performance});
}

// Gives each test its own application and installation through t. Rows are written straight into
// the archive with archivio(), and the sheet is then driven through its widgets, found by object
// name. Most players must be in the archive before the form loads, because the tests fill Anagrafe
// first and then read the combo.
class SchedaElo : public ::testing::Test {
protected:
    Database archivio() { return apriArchivioLocale(t.app().installazione()); }
    StoriaElo storia(int codice, SelezioneElo s = SelezioneElo::Tutti) {
        // Takes the same two steps the tests check apart: the query text is built first, then run
        // on the local archive.
        return leggiStoriaElo(archivio(), querySchedaElo(codice, s));
    }
    // The column of the history by its heading.
    static QStringList colonna(const StoriaElo &s, const QString &intestazione) {
        // The heading must be one of the history's own, because the index found is used without a
        // check.
        const auto c = s.intestazioni.indexOf(intestazione);
        QStringList v;
        for (const QStringList &r : s.righe) v << r[c];
        return v;
    }
    // The helpers below call this each time and count on getting the form the test already holds,
    // not a second one.
    frmSchedaElo &scheda() { return t.app().forms().carica<frmSchedaElo>(); }
    // Finds the entry by name and code together, since two players may share a name. A miss is
    // recorded as a failure and gives -1.
    int voce(const QString &nome, int codice) {
        ComboSemplice *c = scheda().cmbScheda();
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i) == nome && c->itemData(i).toInt() == codice) return i;
        ADD_FAILURE() << nome.toStdString() << codice;
        return -1;
    }
    QToolButton *pulsante(const char *nome) { return scheda().findChild<QToolButton *>(QLatin1String(nome)); }
    // The options carry their index in the object name, as in "optTipoSelezione(3)" for the Lampo
    // list.
    QRadioButton *opzione(int i) {
        return scheda().findChild<QRadioButton *>(QStringLiteral("optTipoSelezione(%1)").arg(i));
    }

    AppTest t;
};

// Row 0 holds the headings, so a history of n tournaments gives n + 1 strings.
QStringList righeGriglia(const GridData &g) {
    QStringList r;
    for (int i = 0; i < g.Rows(); ++i) r << g.riga(i).join(u'|');
    return r;
}

// The grid of the sheet with its widths as after a choice, holding these rows.
void riempi(GridData &g, const std::vector<QStringList> &righe) {
    // The filling takes the twelve headings without the grid's leading column, which it adds
    // itself.
    riempiGrigliaSchedaElo(g, {{"Data", "Luogo", "Prov", "Pos", "Punti", "PRA", "Iniz", "Var", "Nuovo", "Med Avv",
                                "FSI", "Tipo"},
                               righe});
    // The uniform width comes first and larghezzeSchedaElo then adjusts the columns; in the other
    // order this loop would wipe out its widths.
    for (int c = 0; c < g.Cols(); ++c) g.setColWidth(c, kLarghezzaColonnaSchedaElo);
    larghezzeSchedaElo(g);
}

// Builds the grid as the sheet does and asks it for the chart; the result is empty when the rows
// don't allow one.
std::optional<GraficoElo> grafico(const std::vector<QStringList> &righe) {
    GridData g;
    riempi(g, righe);
    return graficoSchedaElo(g);
}

// Varies the date and the performance, the two values from which the chart cases expect their
// points. Numbers are written with a decimal comma, as the grid shows them.
QStringList rigaDatata(const QString &data, const QString &pra) {
    return {data, "Vescora", "VR", QString::fromUtf8("1°/10"), "3/5", pra, "1812", "-12", "1800", "1750,5", "Sì", "Lampo"};
}

}  // namespace

TEST_F(SchedaElo, HistoryFollowsTheListsTheEndDatesAndTheRegionalFormat) {
    const Database db = archivio();
    // The latest tournament is written first, so an order by insertion would not pass for the
    // order by date.
    scriviPosto(db, {.torneo = 1, .giocatore = 123, .dataFine = QDate(2025, 5, 1), .localita = "Vescora",
                     .lista = "Vescora", .fsi = false});
    scriviPosto(db, {.torneo = 2, .giocatore = 123, .dataFine = QDate(2024, 3, 9), .localita = "Rovigo",
                     .lista = "LAMPO", .punti = 1.5, .partite = 5, .posizione = "3", .giocatori = 24});
    // An empty QVariant is stored as a null date.
    scriviPosto(db, {.torneo = 3, .giocatore = 123, .dataFine = QVariant(), .localita = "Senza data", .lista = "Vescora"});
    // Another player in the same tournament: this row must stay out of the history of 123.
    scriviPosto(db, {.torneo = 2, .giocatore = 77, .dataFine = QDate(2024, 3, 9), .localita = "Rovigo", .lista = "LAMPO"});

    const StoriaElo tutti = storia(123);
    EXPECT_EQ(tutti.intestazioni, (QStringList{"Data", "Luogo", "Prov", "Pos", "Punti", "PRA", "Iniz", "Var", "Nuovo",
                                               "Med Avv", "FSI", "Tipo"}));
    // Undated first, then oldest first.
    EXPECT_EQ(colonna(tutti, "Luogo"), (QStringList{"Senza data", "Rovigo", "Vescora"}));
    EXPECT_EQ(colonna(tutti, "Data"), (QStringList{"", "09/03/2024", "01/05/2025"}));
    ASSERT_EQ(tutti.righe.size(), 3u);
    // Points and games are joined with the regional decimal comma, 1.5 of 5 giving "1,5/5".
    // Position and number of players become "3°/24", and the initial rating is the new one less
    // the change, 1800 + 12 = 1812.
    EXPECT_EQ(tutti.righe[1], (QStringList{"09/03/2024", "Rovigo", "VR", QString::fromUtf8("3°/24"), "1,5/5", "1800",
                                           "1812", "-12", "1800", "1750,5", QString::fromUtf8("Sì"), "LAMPO"}));
    // In date order the rows are tournaments 3, 2 and 1, and tournament 1 was written with fsi =
    // false.
    EXPECT_EQ(colonna(tutti, "FSI"), (QStringList{QString::fromUtf8("Sì"), QString::fromUtf8("Sì"), "No"}));

    // A position stored with the blanks of its record field reads "3°/24", not "3  °/24".
    {
        Database d = archivio();
        d.esegui(QStringLiteral("UPDATE Aggiornamenti SET PosizioneClassifica = '3  ' WHERE IDTorneo = 2"));
    }
    // Index 1 is Rovigo, between the undated row and Vescora.
    EXPECT_EQ(colonna(storia(123), "Pos")[1], QString::fromUtf8("3°/24"));

    // One list, matched without regard to case; the other lists have no rows.
    EXPECT_EQ(colonna(storia(123, SelezioneElo::Lampo), "Luogo"), QStringList{"Rovigo"});
    EXPECT_TRUE(storia(123, SelezioneElo::Giovanile).righe.empty());
    // A player without posted tournaments: the headings only.
    const StoriaElo nessuno = storia(999);
    EXPECT_EQ(nessuno.intestazioni.size(), 12);
    EXPECT_TRUE(nessuno.righe.empty());
    GridData g;
    riempiGrigliaSchedaElo(g, nessuno);
    // The heading row stays even without tournaments.
    EXPECT_EQ(g.Rows(), 1);
    // Twelve headings plus the empty column 0.
    EXPECT_EQ(g.Cols(), 13);

    // The code after its sign position; the list filter before the order.
    EXPECT_TRUE(querySchedaElo(123, SelezioneElo::Bughouse)
                    .endsWith("WHERE Aggiornamenti.IDGiocatore=  123 AND TorneiAggiornati.NomeArchivioElo = 'fideb' "
                              "ORDER BY TorneiAggiornati.DataFine"));
    // With all lists the condition ends at the player and the order follows at once.
    EXPECT_TRUE(querySchedaElo(123).endsWith("IDGiocatore=  123 ORDER BY TorneiAggiornati.DataFine"));
}

TEST_F(SchedaElo, DoubleClickChoosesAPlayerByCodeAndOptionsReadTheSelectedOne) {
    const Database db = archivio();
    // Two namesakes with different codes: an entry looked up by name alone could open the wrong
    // history.
    scriviAnagrafe(db, 123, "ROSSI MARIO");
    scriviAnagrafe(db, 456, "ROSSI MARIO");
    scriviAnagrafe(db, 7, "BIANCHI ANNA");
    scriviPosto(db, {.torneo = 1, .giocatore = 123, .dataFine = QDate(2025, 1, 1), .localita = "Vescora", .lista = "Vescora"});
    scriviPosto(db, {.torneo = 2, .giocatore = 456, .dataFine = QDate(2025, 2, 1), .localita = "Rovigo", .lista = "Vescora"});
    // BIANCHI has one tournament in the Lampo list and one in another, so the filtered and the
    // full history differ in length. The list is in lower case here.
    scriviPosto(db, {.torneo = 3, .giocatore = 7, .dataFine = QDate(2025, 3, 1), .localita = "Adria", .lista = "lampo"});
    scriviPosto(db, {.torneo = 4, .giocatore = 7, .dataFine = QDate(2025, 4, 1), .localita = "Este", .lista = "Vescora"});

    frmSchedaElo &s = scheda();
    s.show();
    EXPECT_EQ(s.windowTitle(), "Scheda Elo Individuale");
    // The position is given in twips, 15 to a pixel. Integer division makes it 46 and 13.
    EXPECT_EQ(s.pos(), QPoint(700 / 15, 200 / 15));
    EXPECT_TRUE(s.msgGriglia()->isHidden());
    EXPECT_TRUE(s.fraTipoSelezione()->isHidden());
    ComboSemplice *c = s.cmbScheda();
    EXPECT_EQ(c->count(), 3);
    // The entries are sorted by name: BIANCHI comes first although she was written last.
    EXPECT_EQ(c->itemText(0), "BIANCHI ANNA");

    // A single click only selects.
    c->lista()->clicked(c->model()->index(voce("ROSSI MARIO", 456), 0));
    // The grid is still hidden, so no history has been opened yet.
    EXPECT_TRUE(s.msgGriglia()->isHidden());

    // Each of the two namesakes opens his own history.
    c->doppioClick(voce("ROSSI MARIO", 456));
    // Row 1 is the first after the headings, and column 2 is "Luogo" because column 0 is empty.
    EXPECT_EQ(s.msgGriglia()->dati().TextMatrix(1, 2), "Rovigo");
    c->doppioClick(voce("ROSSI MARIO", 123));
    // The blank before 123 is the sign position of the number, the same as in the query.
    EXPECT_EQ(s.windowTitle(), "ROSSI MARIO - Scheda Elo Individuale ( 123).");
    EXPECT_EQ(righeGriglia(s.msgGriglia()->dati()).size(), 2);
    EXPECT_EQ(s.msgGriglia()->dati().TextMatrix(1, 2), "Vescora");
    EXPECT_FALSE(s.msgGriglia()->isHidden());
    EXPECT_FALSE(s.fraTipoSelezione()->isHidden());
    EXPECT_TRUE(s.MSChart1()->isHidden());
    // Widths in twips by grid column, starting with the narrow empty one; "Luogo", at index 2, is
    // the widest with 1500.
    const std::vector<int> larghezze = {10, 1000, 1500, 750, 750, 750, 750, 750, 500, 750, 750, 500, 1000};
    for (int col = 0; col < 13; ++col) EXPECT_EQ(s.msgGriglia()->dati().ColWidth(col), larghezze[size_t(col)]) << col;

    // Another name with a single click, then "Lampo": that player's rows under the previous caption.
    c->lista()->clicked(c->model()->index(voce("BIANCHI ANNA", 7), 0));
    opzione(3)->click();
    EXPECT_EQ(s.windowTitle(), "ROSSI MARIO - Scheda Elo Individuale ( 123).");
    // The headings and the one Lampo tournament of BIANCHI. ROSSI 123 has none in that list, so
    // filtering the player named in the caption would leave the headings alone.
    EXPECT_EQ(righeGriglia(s.msgGriglia()->dati()).size(), 2);
    EXPECT_EQ(s.msgGriglia()->dati().TextMatrix(1, 2), "Adria");
    opzione(0)->click();
    // The headings, Adria and Este.
    EXPECT_EQ(righeGriglia(s.msgGriglia()->dati()).size(), 3);
    // Refilling the grid from an option must leave the columns as wide as after a double click.
    for (int col = 0; col < 13; ++col) EXPECT_EQ(s.msgGriglia()->dati().ColWidth(col), larghezze[size_t(col)]) << col;
    // A new choice reads every list, whichever option is selected.
    opzione(3)->click();
    c->doppioClick(voce("BIANCHI ANNA", 7));
    EXPECT_EQ(righeGriglia(s.msgGriglia()->dati()).size(), 3);
    // The double click reads all the lists but does not move the option, so "Lampo" stays checked
    // above a complete history.
    EXPECT_TRUE(opzione(3)->isChecked());

    // The bar's tool tips, left to right.
    QStringList suggerimenti;
    for (const char *n : {"cmdStampa", "cmdNuovoFile", "cmdAppendiFile", "cmdApriClipboard", "cmdGrafico", "cmdEsci"})
        suggerimenti << pulsante(n)->toolTip();
    EXPECT_EQ(suggerimenti, (QStringList{"Stampa documento a video", "Crea nuovo documento di testo",
                                         "Aggiungi testo al documento esistente",
                                         "Visualizza il documento di testo esistente",
                                         "Visualizza il grafico/foglio dati", "Esci dal gestore schede elo."}));
    // None of these choices asked the user anything.
    EXPECT_TRUE(t.ui().prompts().empty());
}

TEST_F(SchedaElo, TextDocumentIsFixedWidthWithDotsAndAppendsAfterTwoEmptyLines) {
    const Database db = archivio();
    scriviAnagrafe(db, 123, "ROSSI MARIO");
    // The name has 21 characters for a column of 20, so it loses its last letter in the document.
    // "Villafranca Veronese" below has exactly 20 and touches the province with no blank between
    // them.
    scriviPosto(db, {.torneo = 1, .giocatore = 123, .dataFine = QDate(2025, 1, 12), .localita = "Castelnuovo del Garda",
                     .lista = "Vescora", .punti = 1.5, .posizione = "3", .giocatori = 24});
    scriviPosto(db, {.torneo = 2, .giocatore = 123, .dataFine = QDate(2025, 6, 1), .localita = "Villafranca Veronese",
                     .lista = "lampo", .fsi = false});
    frmSchedaElo &s = scheda();
    s.show();
    s.cmbScheda()->doppioClick(0);

    pulsante("cmdNuovoFile")->click();
    // Each column is padded to a fixed width: 13 for the date, 20 for the place, 10 for the
    // province, and so on. Decimal commas become dots, so the grid's "1,5/5" reads "1.5/5" and
    // "1750,5" reads "1750.5".
    const QString foglio = QString::fromUtf8(
        "ROSSI MARIO - Scheda Elo Individuale ( 123).\r\n\r\n\r\n\r\n"
        "Data         Luogo               Prov      Pos       Punti     PRA       Iniz      Var   Nuovo     Med Avv   FSI   Tipo         \r\n"
        "\r\n"
        "12/01/2025   Castelnuovo del GardVR        3°/24     1.5/5     1800      1812      -12   1800      1750.5    Sì    Vescora      \r\n"
        "01/06/2025   Villafranca VeroneseVR        1°/10     3/5       1800      1812      -12   1800      1750.5    No    lampo        \r\n");
    // The comparison is made on bytes: in Windows-1252 "°" and "ì" take one byte each, which keeps
    // the columns aligned in the file.
    EXPECT_EQ(t.installazione.leggi(kSchedaEloTesto), aCp1252(foglio));
    EXPECT_FALSE(s.msgGriglia()->isHidden());

    pulsante("cmdAppendiFile")->click();
    pulsante("cmdAppendiFile")->click();
    // Each append writes the two empty lines first and then the whole sheet, caption and headings
    // included.
    EXPECT_EQ(t.installazione.leggi(kSchedaEloTesto), aCp1252(foglio + "\r\n\r\n" + foglio + "\r\n\r\n" + foglio));
    // Appending creates the document when it is missing.
    QFile::remove(t.installazione.percorso(kSchedaEloTesto));
    pulsante("cmdAppendiFile")->click();
    // The two empty lines are written even when there is no earlier text to separate.
    EXPECT_EQ(t.installazione.leggi(kSchedaEloTesto), aCp1252("\r\n\r\n" + foglio));
    // No output ends with a message.
    EXPECT_TRUE(t.ui().prompts().empty());

    // The viewer gets the document's path as its one argument.
    pulsante("cmdApriClipboard")->click();
    // The launch is recorded, not carried out. The count is asserted because the next lines index
    // the first launch.
    ASSERT_EQ(t.processi().avvii.size(), 1u);
    EXPECT_TRUE(t.processi().avvii[0].documento);
    EXPECT_EQ(t.processi().avvii[0].programma, t.installazione.percorso(kSchedaEloTesto));
}

TEST(SchedaEloGrafico, TimeScaleIsTheLeastHundredthKeepingDaysBelow180) {
    // At 180 days a scale of 1 would leave exactly 180, which is not below the limit, so 1.01 is
    // needed. For 1000 days, 1000 / 5.55 is about 180.2 and 1000 / 5.56 about 179.9. Zero days
    // still gives 0.01, never zero, so dividing by the scale stays possible.
    const struct {
        double giorni, scala;
    } casi[] = {{0, 0.01}, {1, 0.01}, {179, 1}, {180, 1.01}, {181, 1.01}, {1000, 5.56}};
    for (const auto &c : casi) EXPECT_DOUBLE_EQ(scalaTempoSchedaElo(c.giorni), c.scala) << c.giorni;
}

TEST(SchedaEloGrafico, PointsAreHoursFromTheFirstDateOverTheScale) {
    struct Caso {
        const char *nome;
        std::vector<QStringList> righe;
        // When false, no chart is expected, and scala and punti are not compared.
        bool disegna;
        double scala;
        std::vector<QPointF> punti;
    };
    // A chart needs two dated rows; undated ones are skipped and don't set the start. The points
    // begin with an extra origin (0, 0). Then x is days times 24 over the scale: 179 days give 179
    // * 24 / 1 = 4296 and 181 days give 4344 / 1.01. The performance loses its decimals, "1850,7"
    // becoming 1850.
    const Caso casi[] = {
        {"one tournament", {rigaDatata("01/01/2025", "1800")}, false, 0, {}},
        {"one dated of two", {rigaDatata("", "1800"), rigaDatata("01/01/2025", "1800")}, false, 0, {}},
        {"same day", {rigaDatata("01/01/2025", "1700"), rigaDatata("01/01/2025", "1850")}, true, 0.01,
         {{0, 0}, {0, 1700}, {0, 1850}}},
        {"179 days", {rigaDatata("01/01/2025", "1700"), rigaDatata("29/06/2025", "1850,7")}, true, 1,
         {{0, 0}, {0, 1700}, {4296, 1850}}},
        {"181 days, an undated row first",
         {rigaDatata("", "2000"), rigaDatata("01/01/2025", "1700"), rigaDatata("01/07/2025", "1850")}, true, 1.01,
         {{0, 0}, {0, 1700}, {4344 / 1.01, 1850}}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const auto g = grafico(c.righe);
        ASSERT_EQ(g.has_value(), c.disegna);
        // The cases without a chart end here, before the optional is read.
        if (!g) continue;
        EXPECT_DOUBLE_EQ(g->scala, c.scala);
        ASSERT_EQ(g->punti.size(), c.punti.size());
        for (size_t i = 0; i < c.punti.size(); ++i) {
            // x comes from a division and gets a tolerance; y is a whole number and must match
            // exactly.
            EXPECT_NEAR(g->punti[i].x(), c.punti[i].x(), 1e-9) << i;
            EXPECT_EQ(g->punti[i].y(), c.punti[i].y()) << i;
        }
        // The start is the first dated row, also in the case that has an undated row before it.
        EXPECT_EQ(notaGraficoSchedaElo(*g),
                  "X=Tempo - Y= Performance ELO - Data Inizio 01/01/2025 tempo espresso in ore.");
    }
    // Checks the quotient against a plain number, 181 * 24 / 1.01 = 4300.99, and not against the
    // same formula as above. Index 2 is the second tournament, after the origin and the first one.
    EXPECT_NEAR(grafico({rigaDatata("01/01/2025", "1"), rigaDatata("01/07/2025", "2")})
                    ->punti[2].x(),
                4300.99, 0.01);
}

TEST_F(SchedaElo, ChartSwitchesWithTheGridAndRendersTitleFootnoteAndPoints) {
    const Database db = archivio();
    scriviAnagrafe(db, 123, "ROSSI MARIO");
    // The list "x" is not a real choice of the sheet, but a history of all lists includes it.
    scriviPosto(db, {.torneo = 1, .giocatore = 123, .dataFine = QDate(2025, 1, 1), .localita = "A", .lista = "x",
                     .performance = 1700});
    frmSchedaElo &s = scheda();
    s.show();
    s.cmbScheda()->doppioClick(0);
    // One tournament: nothing changes.
    pulsante("cmdGrafico")->click();
    EXPECT_FALSE(s.msgGriglia()->isHidden());
    EXPECT_TRUE(s.MSChart1()->isHidden());

    scriviPosto(db, {.torneo = 2, .giocatore = 123, .dataFine = QDate(2025, 3, 1), .localita = "B", .lista = "x",
                     .performance = 1950});
    scriviPosto(db, {.torneo = 3, .giocatore = 123, .dataFine = QDate(2025, 6, 1), .localita = "C", .lista = "x",
                     .performance = 1820});
    // The new tournaments reach the grid through this second double click, which reads the archive
    // again; the chart is then made from the grid.
    s.cmbScheda()->doppioClick(0);
    pulsante("cmdGrafico")->click();
    EXPECT_TRUE(s.msgGriglia()->isHidden());
    EXPECT_FALSE(s.MSChart1()->isHidden());
    // The pointer is kept to the end of the test, so the rebuild further down must reuse this
    // chart and replace its contents.
    QChart *c = s.chart();
    EXPECT_EQ(c->title(), "Andamento performances in torneo");
    EXPECT_EQ(s.notaGrafico()->text(), "X=Tempo - Y= Performance ELO - Data Inizio 01/01/2025 tempo espresso in ore.");
    // Asserted, because the next line takes the first series.
    ASSERT_EQ(c->series().size(), 1);
    auto *serie = qobject_cast<QXYSeries *>(c->series()[0]);
    ASSERT_TRUE(serie);
    EXPECT_EQ(serie->name(), "Perf. ELO");
    // The origin plus three tournaments.
    EXPECT_EQ(serie->count(), 4);
    // Index 0 is the origin and 1 the first tournament, so 2 is the one with 1950.
    EXPECT_EQ(serie->at(2).y(), 1950);

    // Renders the chart widget into a picture, which shows whether anything is actually drawn and
    // not just set up.
    const QImage figura = s.MSChart1()->grab().toImage();
    ASSERT_FALSE(figura.isNull());
    bool colori = false;
    // Samples every third pixel in both directions and stops at the first that differs from the
    // top left corner. A blank or single-coloured picture finds none and fails.
    for (int y = 0; y < figura.height() && !colori; y += 3)
        for (int x = 0; x < figura.width() && !colori; x += 3) colori = figura.pixel(x, y) != figura.pixel(0, 0);
    EXPECT_TRUE(colori);
    EXPECT_TRUE(figura.save(t.installazione.percorso("txt\\SchedaElo.png")));
    // Setting this variable to a path keeps a copy of the picture for viewing after the temporary
    // installation is gone.
    if (const QByteArray copia = qgetenv("TALMOR_GRAFICO_SCHEDA_ELO"); !copia.isEmpty())
        figura.save(QString::fromLocal8Bit(copia));

    // Every press rebuilds the chart and switches back.
    pulsante("cmdGrafico")->click();
    EXPECT_FALSE(s.msgGriglia()->isHidden());
    EXPECT_TRUE(s.MSChart1()->isHidden());
    // One series after two builds: the old one is removed, not drawn under the new.
    EXPECT_EQ(c->series().size(), 1);
    // An option shows the grid.
    pulsante("cmdGrafico")->click();
    s.findChild<QRadioButton *>("optTipoSelezione(0)")->click();
    EXPECT_FALSE(s.msgGriglia()->isHidden());
    EXPECT_TRUE(s.MSChart1()->isHidden());
}

TEST(SchedaEloStampa, GridPagesBreakAfterY15000WithFootersAndEightPointRows) {
    // Sixty rows are enough to overflow the first page, which takes 53 of them.
    std::vector<QStringList> righe;
    for (int i = 1; i <= 60; ++i) righe.push_back(rigaDatata("01/01/2025", QString::number(i)));
    GridData g;
    riempi(g, righe);
    // Records every print operation with its position, page and font size, so the layout can be
    // checked without a printer.
    StampanteRegistrata p;
    // A fixed clock makes the date and time in the footers predictable.
    const OrologioFisso orologio(QDateTime(QDate(2026, 12, 21), QTime(14, 5, 9)));
    const QString titolo = titoloStampaSchedaElo("ROSSI MARIO");
    stampaGrigliaSchedaElo(p, g, titolo, "Arial", 10, orologio);

    const auto &ops = p.operazioni;
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].testo, "Scheda Storica Elo Giocatore: ROSSI MARIO");
    EXPECT_EQ(ops[0].x, 600);
    EXPECT_EQ(ops[0].y, 600);
    // The title is 18 points although the chosen font size is 10.
    EXPECT_EQ(ops[0].dimensione, 18);
    for (const auto &o : ops) EXPECT_EQ(o.orientamento, Orientamento::Verticale);

    // The cells of a row: 13 text operations each.
    struct Riga {
        double y;
        int pagina;
        double dimensione;
        std::vector<double> x;
    };
    // The recorded operations are regrouped by printed row, while the footers go apart into piedi.
    // Those pointers refer to the recorder's own list, which must not change while they are in
    // use.
    std::vector<Riga> stampate;
    std::vector<const StampanteRegistrata::Operazione *> piedi;
    // Starts after the title, which is not a row.
    for (size_t i = 1; i < ops.size(); ++i) {
        if (ops[i].tipo != Tipo::Testo) continue;
        // Footers are recognised by their height of 15500, which no row reaches: the lowest one is
        // at 15150.
        if (ops[i].y == 15500) {
            piedi.push_back(&ops[i]);
            continue;
        }
        // A change of height or page starts a new row. The page is compared too, since rows on
        // different pages can share a height.
        if (stampate.empty() || stampate.back().y != ops[i].y || stampate.back().pagina != ops[i].pagina)
            stampate.push_back({ops[i].y, ops[i].pagina, ops[i].dimensione, {}});
        stampate.back().x.push_back(ops[i].x);
    }
    // Headings of page 1, 60 rows, the headings of page 2.
    ASSERT_EQ(stampate.size(), 62u);
    EXPECT_EQ(stampate[0].y, 1600);
    // Column 0 is empty (nothing drawn) and 10 twips wide: "Data" starts 12.5 twips on at 10 points.
    EXPECT_EQ(stampate[0].x[0], 612.5);
    // x[1] is "Luogo" and x[2] "Prov", so the distance is the width of "Luogo". At 10 points it is
    // stretched by 10 / 8: 1500 * 1.25 = 1875.
    EXPECT_EQ(stampate[0].x[2] - stampate[0].x[1], 1875);  // a 1500-twip column at 10 points
    // Rows are 250 apart on page 1, the first at 2150.
    for (int r = 1; r <= 53; ++r) {
        EXPECT_EQ(stampate[size_t(r)].y, 1900 + 250 * r) << r;
        EXPECT_EQ(stampate[size_t(r)].pagina, 1) << r;
    }
    // Row 52, at 14900, is still within 15000. Row 53 is the first beyond it: it is printed and
    // then the page breaks.
    EXPECT_EQ(stampate[53].y, 15150);
    // Page 2 starts again from the top with the headings, at 8 points whatever size was chosen. At
    // that size widths are not stretched, so "Data" starts at 500 + 10 = 510.
    EXPECT_EQ(stampate[54].y, 500);
    EXPECT_EQ(stampate[54].pagina, 2);
    EXPECT_EQ(stampate[54].x[0], 510);
    EXPECT_EQ(stampate[54].dimensione, 8);
    EXPECT_EQ(stampate[54].x[2] - stampate[54].x[1], 1500);
    // The last 7 rows, 54 to 60 of the history, follow 200 apart from 900 on.
    for (int r = 55; r <= 61; ++r) {
        EXPECT_EQ(stampate[size_t(r)].y, 700 + 200 * (r - 54)) << r;
        EXPECT_EQ(stampate[size_t(r)].dimensione, 8) << r;
        EXPECT_EQ(stampate[size_t(r)].x[2] - stampate[size_t(r)].x[1], 1500) << r;
    }

    // The footers: page 1 before the break, and the last on page 2.
    ASSERT_EQ(piedi.size(), 4u);
    // Date and time from the fixed clock, eleven blanks, then the same title as at the head of the
    // sheet and four blanks.
    const QString piede = "21/12/26  14:05:09" + QString(11, u' ') + titolo + "    ";
    // Horizontal position and page of each footer, in printing order.
    const double attesi[][3] = {{500, 1}, {8000, 1}, {500, 2}, {8000, 2}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(piedi[i]->x, attesi[i][0]);
        EXPECT_EQ(piedi[i]->pagina, attesi[i][1]);
        EXPECT_EQ(piedi[i]->dimensione, 8);
    }
    EXPECT_EQ(piedi[0]->testo, piede);
    EXPECT_EQ(piedi[1]->testo, "Pagina  1 ");
    EXPECT_EQ(piedi[3]->testo, "Pagina  2 ");
    EXPECT_EQ(ops.back().tipo, Tipo::FineDocumento);
    // One page break for two pages; the end of the document doesn't add another.
    EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const auto &o) { return o.tipo == Tipo::NuovaPagina; }), 1);
}

TEST_F(SchedaElo, PrintoutOfTheChartIsItsFramedPictureAndCancelPrintsNothing) {
    const Database db = archivio();
    scriviAnagrafe(db, 123, "ROSSI MARIO");
    scriviPosto(db, {.torneo = 1, .giocatore = 123, .dataFine = QDate(2025, 1, 1), .localita = "A", .lista = "x"});
    scriviPosto(db, {.torneo = 2, .giocatore = 123, .dataFine = QDate(2025, 2, 1), .localita = "B", .lista = "x"});
    frmSchedaElo &s = scheda();
    s.show();
    s.cmbScheda()->doppioClick(0);

    // Prepares a cancelled answer for the font dialog that the next print opens.
    t.ui().annullaFont();
    pulsante("cmdStampa")->click();
    EXPECT_TRUE(t.stampante().operazioni.empty());
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    // The dialog was shown, so it was the cancellation that stopped the print.
    EXPECT_EQ(t.ui().prompts()[0].tipo, "font");

    // The print follows what is on view: with the chart showing, its picture is printed in place
    // of the grid.
    pulsante("cmdGrafico")->click();
    t.ui().rispondiFont({.nome = "Times New Roman", .dimensione = 12});
    pulsante("cmdStampa")->click();
    // The cancelled attempt recorded nothing, so these are the operations of the second print
    // alone.
    const auto &ops = t.stampante().operazioni;
    // The empty line draws nothing.
    const std::vector<OperazioneAttesa> attese = {
        {Tipo::Linea, 480, 480, "", 12, 1},
        {Tipo::Linea, 10946, 480, "", 12, 1},
        {Tipo::Linea, 10946, 15878, "", 12, 1},
        {Tipo::Linea, 480, 15878, "", 12, 1},
        {Tipo::Immagine, 900, 900, "", 12, 1},
        {Tipo::FineDocumento, 0, 0, "", 12, 1},
    };
    confrontaOperazioni(ops, attese, Orientamento::Verticale);
    // Asserted, since the lines below index single operations.
    ASSERT_EQ(ops.size(), attese.size());
    // The four lines run round the frame from the top left corner. The first ends at the right
    // edge, and the fourth climbs back to 480, where the first began.
    EXPECT_EQ(ops[0].x2, 10946);
    EXPECT_EQ(ops[3].y2, 480);
    // The picture covers 900 to 10706 across and 900 to about 14768 down, inside the frame that
    // ends at 10946 and 15878.
    EXPECT_EQ(ops[4].larghezza, 9806);
    EXPECT_NEAR(ops[4].altezza, 13868, 0.5);
    // The printed picture has the size of the widget's own grab.
    EXPECT_EQ(ops[4].pixel, s.MSChart1()->grab().size());
    EXPECT_EQ(ops[4].font, "Times New Roman");
}

// The whole sheet driven as an arbiter would, printing to PDF.
TEST(SchedaEloScenario, ChooseNarrowWriteChartAndPrint) {
    InstallazioneTemp inst;
    {
        // The handle lives in this block and is gone before the scenario opens the same
        // installation.
        const Database db(inst.percorso("archivi\\database.mdb"));
        scriviAnagrafe(db, 123, "ROSSI MARIO");
        scriviAnagrafe(db, 5, "VERDI LUCA");
        scriviPosto(db, {.torneo = 1, .giocatore = 123, .dataFine = QDate(2025, 1, 12), .localita = "Vescora",
                         .lista = "Vescora", .punti = 1.5, .posizione = "3", .giocatori = 24, .performance = 1700});
        scriviPosto(db, {.torneo = 2, .giocatore = 123, .dataFine = QDate(2025, 3, 2), .localita = "Rovigo",
                         .lista = "Lampo", .performance = 1900});
        // The only performance with decimals: it shows the comma in the grid and the dot in the
        // document.
        scriviPosto(db, {.torneo = 3, .giocatore = 123, .dataFine = QDate(2025, 6, 1), .localita = "Adria",
                         .lista = "Vescora", .performance = 1850.5, .fsi = false});
    }
    // Answers are queued before the step that asks for them: file-cancel for the opening dialog,
    // printer for the printer choice, font for the print. Option 0 brings back all the lists
    // before the document is written. The two presses of cmdGrafico go to the chart and back, so
    // it is the grid that gets printed.
    const EsitoScenario e = eseguiScenario(QStringLiteral("file-cancel\n"
                                                          "printer 1\n"
                                                          "click mnuSceltaStampante\n"
                                                          "click mnuSchedaEloStorica\n"
                                                          "dblchoose cmbScheda \"ROSSI MARIO\"\n"
                                                          "dump frmSchedaElo\n"
                                                          "dump msgGriglia\n"
                                                          "choose optTipoSelezione(3)\n"
                                                          "dump msgGriglia\n"
                                                          "choose optTipoSelezione(0)\n"
                                                          "click frmSchedaElo.cmdNuovoFile\n"
                                                          "click cmdGrafico\n"
                                                          "click cmdGrafico\n"
                                                          "font Arial 10\n"
                                                          "click frmSchedaElo.cmdStampa\n"),
                                           inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // Cells are separated by tabs, and the leading tab comes from the empty column 0.
    const QString intestazioni = "\tData\tLuogo\tProv\tPos\tPunti\tPRA\tIniz\tVar\tNuovo\tMed Avv\tFSI\tTipo\n";
    // Used twice: between the other two rows in the full dump and alone in the Lampo one.
    const QString rovigo = QString::fromUtf8("\t02/03/2025\tRovigo\tVR\t1°/10\t3/5\t1900\t1812\t-12\t1800\t1750,5\tSì\tLampo\n");
    // The whole output is compared, so an unexpected prompt or a missing one fails here as well.
    EXPECT_EQ(e.uscita,
              "PROMPT file-open Scelta torneo. | \n"
              "PROMPT printer  | \n"
              "ROSSI MARIO - Scheda Elo Individuale ( 123).\n" +
                  intestazioni +
                  QString::fromUtf8("\t12/01/2025\tVescora\tVR\t3°/24\t1,5/5\t1700\t1812\t-12\t1800\t1750,5\tSì\tVescora\n") +
                  rovigo +
                  QString::fromUtf8("\t01/06/2025\tAdria\tVR\t1°/10\t3/5\t1850,5\t1812\t-12\t1800\t1750,5\tNo\tVescora\n") +
                  intestazioni + rovigo + "PROMPT font  | Arial\n")
        << e.uscita.toStdString();

    // Holds all three tournaments, which shows that the Lampo filter was lifted before writing.
    const QString documento = QString::fromUtf8(
        "ROSSI MARIO - Scheda Elo Individuale ( 123).\r\n\r\n\r\n\r\n"
        "Data         Luogo               Prov      Pos       Punti     PRA       Iniz      Var   Nuovo     Med Avv   FSI   Tipo         \r\n"
        "\r\n"
        "12/01/2025   Vescora             VR        3°/24     1.5/5     1700      1812      -12   1800      1750.5    Sì    Vescora      \r\n"
        "02/03/2025   Rovigo              VR        1°/10     3/5       1900      1812      -12   1800      1750.5    Sì    Lampo        \r\n"
        "01/06/2025   Adria               VR        1°/10     3/5       1850.5    1812      -12   1800      1750.5    No    Vescora      \r\n");
    EXPECT_EQ(inst.leggi(kSchedaEloTesto), aCp1252(documento));

    const QString pdf = inst.percorso("txt\\Stampa.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // A missing pdftotext fails the test and does not skip it.
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext is not installed";
    QProcess p;
    // The dash sends the text to standard output, and -layout keeps the page's arrangement.
    p.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished());
    const QString testo = QString::fromUtf8(p.readAllStandardOutput());
    // Looks for the words anywhere in the text, without checking positions; those are covered by
    // the recorded printout above. Finding the cells proves that the grid was printed and not the
    // picture of the chart.
    for (const char *atteso : {"Scheda Storica Elo Giocatore: ROSSI MARIO", "Data", "Luogo", "Prov", "Pos", "Punti",
                               "PRA", "Iniz", "Var", "Nuovo", "Med Avv", "FSI", "Tipo", "Vescora", "Rovigo", "Adria",
                               "12/01/2025", "02/03/2025", "01/06/2025", "Pagina"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
}
