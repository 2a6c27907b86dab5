// The circuit commands that recompute the circuit's tournaments through the hidden main window: the
// rating-change report, the summary document and the internet text reports, on real tournament
// files; tournaments that cannot be read are passed over without the tournament chooser.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>

#include "circuits/ui/PannelloReportChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/Puntatori.h"
#include "core/RecordTorneo.h"
#include "core/ui/frmProgresso.h"
#include "core/ui/frmTorneo.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// A tournament of four players, one round played (2 beats 1, 3 beats 4), the players linked to
// the circuit by the codes given (0: not linked).
void torneoGiocato(AppTest &t, const QString &stem, const QList<int> &codici, int turno = 1) {
    // Each name joins the file's stem and the player's code, for example "PRIMO 1", so a report
    // row shows which tournament supplied it. A list with fewer than four codes yields 0, not
    // linked, for the rest.
    QStringList nomi;
    for (int i = 0; i < 4; ++i) nomi << QStringLiteral("%1 %2").arg(stem.toUpper()).arg(codici.value(i));
    // These files all carry the same start date, so any time order in the reports has to come from
    // the dates in the circuit's list.
    scriviTorneoUnTurno(t.installazione, stem, [&](Record &r) {
        r.set("Denominazione", stem.toUpper());
        r.set("DataInizio", QStringLiteral("10/05/24"));
        r.set("Provincia", QStringLiteral("RM"));
        r.set("Titolo2", QStringLiteral("SECONDO"));
        r.setCifre("NumeroTurni", 12LL);
        r.setCifre("TurnoInCorso", turno);
    }, nomi, codici);
}

// The province is fixed, so the date decides the order in these tests and the code only breaks
// ties.
Record voce(const QString &codice, const QString &data, const QString &nome) {
    return voceTorneoChallenge(codice, data, QStringLiteral("RM"), nome);
}

// The user's own tournament "sociale", named by basi\Ultimo.plr, and a circuit "gp" with the list.
frmChallenge &circuito(AppTest &t, const std::vector<Record> &tornei) {
    // The codes 900 to 903 do not occur in the circuit's tournaments, so a player of this one
    // appearing in a report would be noticed.
    torneoGiocato(t, QStringLiteral("sociale"), {900, 901, 902, 903});
    // The hidden main window opens the tournament named here, so the pointer is written before any
    // command runs.
    scriviPuntatore(t.app().installazione(), puntatori::kUltimoTorneo, QStringLiteral("sociale"));
    scriviChallenge(t.installazione, {.nome = "gp", .titolo1 = "GRAN PREMIO", .giocatori = 4, .tornei = tornei});
    return t.app().forms().carica<frmChallenge>();
}

// Returns the panel's own grid, not a copy, so it can be read again after a command.
GridData &stampe(frmChallenge &f) { return f.pannello<PannelloReportChallenge>().msgStampe()->dati(); }

// Split at each line end, so a file that ends with one gives a final empty string. Lines keep
// their trailing blanks, which the comparisons below depend on.
QStringList righe(AppTest &t, const QString &file) {
    return QString::fromLatin1(t.installazione.leggi(file)).split(QStringLiteral("\r\n"));
}

// The commands load the main window and the progress form themselves, and neither may remain
// loaded when they finish.
void nienteCaricato(AppTest &t) {
    EXPECT_EQ(t.app().forms().trova<frmTorneo>(), nullptr);
    EXPECT_EQ(t.app().forms().trova<frmProgresso>(), nullptr);
}

}  // namespace

// The list has terzo, a scheduled row, secondo and primo; by date the order is primo (1999),
// secondo, terzo. One entry is stored with a full path and must still be found by its stem.
TEST(VariazioniEloCircuito, ChangesInDateOrderWhateverTheListOrder) {
    AppTest t;
    torneoGiocato(t, "terzo", {1, 2, 0, 4});
    torneoGiocato(t, "secondo", {1, 2, 3, 4});
    // The codes are reversed here, so player 1 of the circuit is the fourth in this file. That is
    // why primo is read at index 3 below and the other two at index 0.
    torneoGiocato(t, "primo", {4, 3, 2, 1});
    frmChallenge &f = circuito(t, {voce("003", "01/03/24", "terzo"), voce("", "", "programmato"),
                                   voce("002", "01/02/24", "C:\\TORNEI\\secondo"), voce("001", "15/12/99", "primo")});
    // The command moves through several tournaments and must leave the user's pointer as it was,
    // byte for byte.
    const QByteArray puntatore = t.installazione.leggi("basi\\Ultimo.plr");
    f.azione("mnuVariazioniElo")->trigger();

    EXPECT_TRUE(t.ui().prompts().empty());
    const GridData &g = stampe(f);
    // The header and the four distinct codes. Neither the scheduled row nor the unlinked player
    // adds a row.
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.Cols(), 35);
    // Player 1: last in "primo" (a loss), then first of his pair twice.
    int riga1 = 0;
    // Rows are sorted by name, so the player is looked up by code. If he is missing, riga1 stays
    // 0, and the ASSERT below stops the test before the header row is read as his.
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 1).trimmed() == "1") riga1 = r;
    ASSERT_GT(riga1, 0);
    EXPECT_EQ(g.TextMatrix(riga1, 2).trimmed(), "PRIMO 1");  // from his first tournament in time
    EXPECT_EQ(g.TextMatrix(riga1, 7), "3");
    // Read after the command, so the cells are compared with what the files hold once the
    // recomputation is over.
    const std::vector<Record> primo = leggiGiocatori(t.installazione, "primo");
    const std::vector<Record> secondo = leggiGiocatori(t.installazione, "secondo");
    const std::vector<Record> terzo = leggiGiocatori(t.installazione, "terzo");
    EXPECT_EQ(g.TextMatrix(riga1, 9), primo[3].get("VariazioneEloIntera"));
    EXPECT_EQ(g.TextMatrix(riga1, 10), secondo[0].get("VariazioneEloIntera"));
    EXPECT_EQ(g.TextMatrix(riga1, 11), terzo[0].get("VariazioneEloIntera"));
    // Three tournaments fill columns 9 to 11, and the next one must be blank.
    EXPECT_EQ(g.TextMatrix(riga1, 12), "");
    // Player 3 is not linked in "terzo": two changes.
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 1).trimmed() == "3") {
            EXPECT_EQ(g.TextMatrix(r, 7), "2");
        }
    for (const auto &[r, n] : {std::pair{1, "1"}, {4, "4"}}) EXPECT_EQ(g.TextMatrix(r, 0), n);
    // A filled position shows that the recomputed standings were saved in the tournament's own
    // file.
    EXPECT_FALSE(primo[0].get("PosizioneClassifica").trimmed().isEmpty());
    EXPECT_FALSE(leggiGiocatori(t.installazione, "sociale")[0].get("PosizioneClassifica").trimmed().isEmpty())
        << "the hidden load recomputes the user's tournament";

    EXPECT_EQ(t.installazione.leggi("basi\\Ultimo.plr"), puntatore);
    nienteCaricato(t);
    // The report goes to the grid, so the grid is visible and the text box is hidden, though its
    // caption is still set.
    EXPECT_FALSE(f.findChild<QWidget *>("msgStampe")->isHidden());
    EXPECT_TRUE(f.findChild<QWidget *>("txtEtichettaStampe")->isHidden());
    EXPECT_EQ(f.pannello<PannelloReportChallenge>().txtEtichettaStampe()->text(),
              "Prospetto variazioni Elo in sequenza temporale");
    EXPECT_EQ(f.cursor().shape(), Qt::ArrowCursor);
}

// An empty list and a list of scheduled rows must give the same result. Scheduled rows are skipped
// silently and not reported as tournaments that could not be processed.
TEST(VariazioniEloCircuito, NoRecordsOrScheduledOnlyGiveTheHeaderRow) {
    for (const std::vector<Record> &tornei : {std::vector<Record>{}, std::vector<Record>{voce("", "", "x")}}) {
        AppTest t;
        frmChallenge &f = circuito(t, tornei);
        f.azione("mnuVariazioniElo")->trigger();
        EXPECT_EQ(stampe(f).Rows(), 1);
        EXPECT_TRUE(t.ui().prompts().empty());
        nienteCaricato(t);
    }
}

TEST(VariazioniEloCircuito, UnreadableTournamentsArePassedOverWithoutTheChooser) {
    AppTest t;
    torneoGiocato(t, "buono", {1, 2, 3, 4});
    // The first entry has no file, and the next two are names that would lead out of the
    // tournament folder. Only the fourth can be loaded.
    frmChallenge &f = circuito(t, {voce("001", "01/01/24", "manca"), voce("002", "02/01/24", "../x"),
                                   voce("003", "03/01/24", ".."), voce("004", "04/01/24", "buono")});
    // The folder's content is recorded to prove that trying a missing name creates no file there.
    const QStringList prima = QDir(t.installazione.percorso("tornei")).entryList(QDir::Files);
    // A single answer is enough: the failures are gathered into one message at the end instead of
    // one box each.
    t.ui().rispondi(Risposta::OK);
    f.azione("mnuVariazioniElo")->trigger();
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    // The message gives the code and the name as stored, in time order.
    EXPECT_EQ(t.ui().prompts()[0].testo, "Attenzione! Tornei non elaborati:\n001 manca\n002 ../x\n003 ..");
    EXPECT_EQ(t.ui().prompts()[0].titolo, "Tornei del circuito");
    EXPECT_EQ(t.ui().prompts()[0].icona, Icona::Esclamazione);
    EXPECT_EQ(QDir(t.installazione.percorso("tornei")).entryList(QDir::Files), prima);
    // The readable tournament is still processed after the three failures, giving the header and
    // its four players.
    EXPECT_EQ(stampe(f).Rows(), 5);
    nienteCaricato(t);
    // The flag belongs to the application and not to the command, so it has to be false again when
    // the command ends.
    EXPECT_FALSE(t.app().senzaSceltaTorneo);
}

// Each coded tournament gives one block, closed by a line of 66 dashes and two empty lines. The
// scheduled row gives none.
TEST(RiepilogoTorneiCircuito, TwoBlocksInDateOrder) {
    AppTest t;
    torneoGiocato(t, "dopo", {1, 2, 3, 4});
    // Round 12 of 12 here, against round 1 in the other file, so the standings headings of the two
    // blocks differ.
    torneoGiocato(t, "prima", {1, 2, 3, 4}, 12);
    frmChallenge &f = circuito(t, {voce("", "", "programmato"), voce("002", "01/02/24", "dopo"), voce("001", "01/01/24", "prima")});
    t.ui().rispondi(Risposta::OK);
    f.azione("mnuFileTuttiTornei")->trigger();
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_EQ(t.ui().prompts()[0].testo, "FATTO!");
    const QStringList l = righe(t, "txt\\Riepilogogp.txt");
    EXPECT_EQ(l.mid(0, 5), (QStringList{"Nome File Torneo:         prima", "Codice Torneo assegnato:  001", "", "",
                                        "PRIMA                         "}));
    // The standings heading is the tenth line of a block, and the second block is checked at the
    // same offset.
    EXPECT_EQ(l[9], "Classifica al  12 turno.");
    EXPECT_EQ(l.count(QString(66, u'-')), 2);
    const int secondo = l.indexOf("Nome File Torneo:         dopo");
    ASSERT_GT(secondo, 0);
    // The three lines before the second block are the end of the first.
    EXPECT_EQ(l.mid(secondo - 3, 3), (QStringList{QString(66, u'-'), "", ""}));
    EXPECT_TRUE(l.contains("Tabellone per sorteggio"));
    EXPECT_EQ(l.indexOf("Classifica al  1 turno."), secondo + 9);
    nienteCaricato(t);
}

// With nothing to write the command still reports completion, but it must neither empty nor
// replace a document left by an earlier run.
TEST(RiepilogoTorneiCircuito, NothingCodedLeavesTheOldDocument) {
    AppTest t;
    frmChallenge &f = circuito(t, {voce("", "", "x")});
    t.installazione.scrivi("txt\\Riepilogogp.txt", "vecchio\r\n");
    t.ui().rispondi(Risposta::OK);
    f.azione("mnuFileTuttiTornei")->trigger();
    EXPECT_EQ(t.ui().prompts().back().testo, "FATTO!");
    EXPECT_EQ(t.installazione.leggi("txt\\Riepilogogp.txt"), "vecchio\r\n");
}

TEST(RiepilogoTorneiCircuito, AMissingTextFolderIsCreated) {
    AppTest t;
    torneoGiocato(t, "uno", {1, 2, 3, 4});
    frmChallenge &f = circuito(t, {voce("001", "01/01/24", "uno")});
    // Removed after the set-up and just before the command, so that only the command can bring the
    // folder back.
    QDir(t.installazione.percorso("txt")).removeRecursively();
    t.ui().rispondi(Risposta::OK);
    f.azione("mnuFileTuttiTornei")->trigger();
    EXPECT_EQ(t.ui().prompts().back().testo, "FATTO!");
    EXPECT_TRUE(t.installazione.esiste("txt\\Riepilogogp.txt"));
}

namespace {
// Answers the two best-player questions with `n` and every other message with OK.
void risposte(AppTest &t, const QString &n) {
    // The question is asked twice with the same title, and each one takes an answer from the
    // queue.
    t.ui().rispondiInput(n);
    t.ui().rispondiInput(n);
    t.ui().rispondi(Risposta::OK);
}
// Reduces each prompt to its kind and title, so that one comparison checks the number, order and
// type of the messages.
QStringList messaggi(AppTest &t) {
    QStringList m;
    for (const Prompt &p : t.ui().prompts()) m << p.tipo + u' ' + p.titolo;
    return m;
}
}  // namespace

TEST(ReportInternetCircuito, FullReportKeepsTheCircuitDocumentAndRepeatsItself) {
    // The circuit's own text document either exists beforehand or does not, and the command must
    // leave that state as it found it.
    for (bool documento : {true, false}) {
        AppTest t;
        torneoGiocato(t, "uno", {1, 2, 3, 4});
        frmChallenge &f = circuito(t, {voce("001", "01/01/24", "uno")});
        if (documento) t.installazione.scrivi("txt\\gp.txt", "accumulato\r\n");
        else QFile::remove(t.installazione.percorso("txt\\gp.txt"));
        risposte(t, "1");
        f.azione("mnuReportInternet")->trigger();
        // The two best-player questions and the refusal of the empty club standings.
        EXPECT_EQ(messaggi(t), (QStringList{"input Classifica primi per fascia di età", "input Classifica primi per fascia di età",
                                            "msgbox Stampa Files di testo"}));
        const QByteArray primo = t.installazione.leggi("txt\\Report_gp.txt");
        // The first run used up its answers, so they are queued again. The second report must
        // equal the first, which would fail if text were added to an existing file.
        risposte(t, "1");
        f.azione("mnuReportInternet")->trigger();
        EXPECT_EQ(t.installazione.leggi("txt\\Report_gp.txt"), primo);
        EXPECT_TRUE(primo.startsWith("GRAN PREMIO")) << primo.left(200).toStdString();
        // Text already in the circuit's document must not slip into the report.
        EXPECT_FALSE(primo.contains("accumulato"));
        if (documento) EXPECT_EQ(t.installazione.leggi("txt\\gp.txt"), "accumulato\r\n");
        else EXPECT_FALSE(t.installazione.esiste("txt\\gp.txt"));
        // After the full report the pointer names the user's tournament again.
        EXPECT_EQ(t.installazione.leggi("basi\\Ultimo.plr"), "sociale\r\n");
        nienteCaricato(t);
    }
}

// The order here is that of the records, not of the dates: dopo comes first although its date is a
// month later. The scheduled row between them is left out.
TEST(ReportInternetCircuito, ReducedReportEndsWithEveryCodedTournamentInRecordOrder) {
    AppTest t;
    torneoGiocato(t, "dopo", {1, 2, 3, 4});
    torneoGiocato(t, "prima", {1, 2, 3, 4});
    frmChallenge &f = circuito(t, {voce("002", "01/02/24", "dopo"), voce("", "", "programmato"), voce("001", "01/01/24", " prima ")});
    risposte(t, "1");
    f.azione("mnuReportInternetRidotto")->trigger();
    EXPECT_EQ(messaggi(t).size(), 3);
    const QStringList l = righe(t, "txt\\Report_Ridotto_gp.txt");
    // The search matches whole lines, so the blanks that pad the name are needed.
    const int dopo = l.indexOf("DOPO                          ");
    const int prima = l.indexOf("PRIMA                         ");
    ASSERT_GT(dopo, 0);
    EXPECT_GT(prima, dopo);
    EXPECT_EQ(l[dopo + 3], "");
    EXPECT_EQ(l[dopo + 4], "Classifica finale");
    // Unlike the full report, this one leaves the pointer and the application state on the last
    // tournament it handled. The stored " prima " has been trimmed.
    EXPECT_EQ(t.installazione.leggi("basi\\Ultimo.plr"), "prima\r\n");
    EXPECT_EQ(t.app().stato.NomeFile, "prima");
    nienteCaricato(t);
}
