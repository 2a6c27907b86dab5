// The store step in the main window and the automatic pairing by tournament type.
#include <QLabel>
#include <QSet>

#include <gtest/gtest.h>

#include "core/RecordTorneo.h"
#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "pairing/ui/PannelloAccoppiamenti.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"
#include "support/FinestraTorneo.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The tournament "Prova" of n players GIOCATORE 1 to n, of that type and those rounds.
void campo(const InstallazioneTemp &inst, int n, const char *tipo, int turni, int turnoInCorso = 0) {
    // A `turnoInCorso` above 0 changes the tournament record alone: the players are still created
    // without results, so the last round then counts as having missing results. The tests on that
    // question and on the end of the tournament rely on this.
    scriviTorneo(inst, {.giocatori = n, .turni = turni, .turnoInCorso = turnoInCorso, .tipo = tipo});
    std::vector<Record> g;
    for (int i = 1; i <= n; ++i) g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i)));
    scriviGiocatori(inst, "Prova", g);
}
// For tests that hold an AppTest; the scenario tests have a bare InstallazioneTemp and call the
// overload above directly.
void campo(AppTest &t, int n, const char *tipo, int turni, int turnoInCorso = 0) {
    campo(t.installazione, n, tipo, turni, turnoInCorso);
}

frmTorneo &avvia(AppTest &t) { return avviaFinestraTorneo(t); }

}  // namespace

TEST(StoreStep, ShowsTheRoundAsksAndStoresOnYes) {
    AppTest t;
    campo(t, 5, "A", 5);
    // Lines go in pairs, White then Black: 1-2, 3-0, 4-5. The 0 means no opponent, which makes six
    // lines for five players.
    t.installazione.scrivi("tornei\\Prova.1", "1\r\n2\r\n3\r\n0\r\n4\r\n5\r\n");
    frmTorneo &f = avvia(t);
    t.ui().rispondi(Risposta::Yes);
    EXPECT_TRUE(f.pannello<PannelloAccoppiamenti>().subVediTurnoDopoAccoppiamento());
    // The store question is the last prompt shown, whatever came before it.
    const Prompt &p = t.ui().prompts().back();
    EXPECT_EQ(p.testo, QStringLiteral("Elaborato turno n.  1\n\nMemorizzo i dati?"));
    EXPECT_EQ(p.icona, Icona::Critica);
    EXPECT_EQ(p.pulsanti, Pulsanti::YesNo);
    EXPECT_EQ(p.predefinito, 2);
    EXPECT_EQ(p.titolo, kTitoloApplicazione);
    auto g = leggiGiocatori(t.installazione, "Prova");
    // The vector counts from 0, so g[0] is player 1. Colour and result take one character per
    // round and the opponent three, hence left(1) and left(3) for round 1.
    EXPECT_EQ(g[0].get("Colore").left(1), "b");
    EXPECT_EQ(g[1].get("Colore").left(1), "n");
    EXPECT_EQ(g[2].get("Colore").left(1), "x");  // against 0
    EXPECT_EQ(g[2].get("SorteggioAvversario").left(3), "000");
    // 5/2 gives 2 boards, so the third pair of the file, 4-5, is not stored and player 5 gets the
    // code of a player on no board.
    EXPECT_EQ(g[4].get("Risultato").left(1), "b");  // left out: Int(5/2) boards
    EXPECT_EQ(g[1].get("SorteggioAvversario").left(3), "001");
    EXPECT_EQ(t.app().stato.TurnoInCorso, 1);
    // Checks the bytes on disk besides the state in memory: the digit is padded with a blank to
    // two characters.
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.dt3").mid(445, 2), QByteArray("1 "));
    // The main window was made anew.
    frmTorneo *nuova = t.app().forms().trova<frmTorneo>();
    ASSERT_NE(nuova, nullptr);
    // From here on f still names the window from before the store; further steps would have to go
    // through `nuova`.
    EXPECT_NE(nuova, &f);
}

TEST(StoreStep, NoLeavesEveryFileAsItWasAndTheGridOnScreen) {
    AppTest t;
    campo(t, 4, "A", 5);
    t.installazione.scrivi("tornei\\Prova.1", "1\r\n2\r\n3\r\n4\r\n");
    frmTorneo &f = avvia(t);
    // Read after the window has opened, so that anything written at start-up is not taken for a
    // change made by the store step.
    QByteArray plr = t.installazione.leggi("tornei\\Prova.plr"), dt3 = t.installazione.leggi("tornei\\Prova.dt3");
    t.ui().rispondi(Risposta::No);
    EXPECT_FALSE(f.pannello<PannelloAccoppiamenti>().subVediTurnoDopoAccoppiamento());
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.plr"), plr);
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.dt3"), dt3);
    EXPECT_EQ(t.app().stato.TurnoInCorso, 0);
    GridData &g = f.pannello<PannelloReport>().msgStampe()->dati();
    EXPECT_FALSE(f.pannello<PannelloReport>().msgStampe()->isHidden());
    // One heading row plus two boards for four players. An ASSERT, because the cells of row 2 are
    // read below.
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.riga(0)[3], QStringLiteral("Giocatore Bianco"));
    EXPECT_EQ(g.TextMatrix(2, 2), "3");
    // The name fills 25 characters: 11 of text and 14 blanks. Row 2 is board 2, where 3 has White
    // and 4 has Black.
    EXPECT_EQ(g.TextMatrix(2, 8), QStringLiteral("GIOCATORE 4") + QString(14, ' '));
    EXPECT_EQ(g.ColWidth(3), 2000);
}

TEST(StoreStep, ARefusedRoundFileSaysWhichLineAndWritesNothing) {
    AppTest t;
    campo(t, 4, "A", 5);
    t.installazione.scrivi("tornei\\Prova.1", "1\r\n2\r\n3\r\n1\r\n");
    frmTorneo &f = avvia(t);
    QByteArray plr = t.installazione.leggi("tornei\\Prova.plr");
    t.ui().rispondi(Risposta::OK);
    EXPECT_FALSE(f.pannello<PannelloAccoppiamenti>().subVediTurnoDopoAccoppiamento());
    EXPECT_TRUE(t.ui().ultimoMessaggio().contains(QStringLiteral("riga 4"))) << t.ui().ultimoMessaggio().toStdString();
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.plr"), plr);
}

TEST(AutomaticPairing, FirstSwissRoundWithTheColourQuestion) {
    // The top half meets the bottom half, 1-5, 2-6, 3-7, 4-8, with colours alternating down the
    // boards. Yes gives player 1 White on board 1, so the file reads 1-5, 6-2, 3-7, 8-4; No turns
    // every board round: 5-1, 2-6, 7-3, 4-8.
    for (auto [risposta, atteso] : {std::pair{Risposta::Yes, QByteArray("1\r\n5\r\n6\r\n2\r\n3\r\n7\r\n8\r\n4\r\n")},
                                    std::pair{Risposta::No, QByteArray("5\r\n1\r\n2\r\n6\r\n7\r\n3\r\n4\r\n8\r\n")}}) {
        AppTest t;
        campo(t, 8, "S", 5);
        frmTorneo &f = avvia(t);
        t.ui().rispondi(risposta);
        // Answers are used in the order they are queued, so the colour answer has to come first.
        // Declining the store still leaves the round file on disk, which is what gets compared
        // below.
        t.ui().rispondi(Risposta::No);  // the store question
        f.azione("mnuElaborazioneTurnoAutomatica")->trigger();
        EXPECT_EQ(t.ui().prompts()[0].testo, QStringLiteral("Bianco sulla prima scacchiera? (Annulla => sorteggio)."));
        EXPECT_EQ(t.ui().prompts()[0].titolo, QStringLiteral("Primo turno svizzero"));
        EXPECT_EQ(t.installazione.leggi("tornei\\Prova.1"), atteso);
    }
}

TEST(AutomaticPairing, MessagesOfTheOtherTypesAndOfAnOddField) {
    {
        AppTest t;
        campo(t, 4, "B", 5);
        frmTorneo &f = avvia(t);
        t.ui().rispondi(Risposta::OK);
        f.azione("mnuElaborazioneTurnoAutomatica")->trigger();
        EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("Tipo di elaborazione non supportata"));
        EXPECT_EQ(t.ui().prompts().back().titolo, QStringLiteral("Elaborazione automatica turni"));
    }
    {
        AppTest t;
        // A round robin with an odd number of players is turned down with a message before any
        // round file is written.
        campo(t, 5, "I", 5);
        frmTorneo &f = avvia(t);
        t.ui().rispondi(Risposta::OK);
        f.azione("mnuElaborazioneTurnoAutomatica")->trigger();
        EXPECT_FALSE(t.installazione.esiste("tornei\\Prova.1"));
        // Nothing left in the queue proves that the message did appear and took the OK.
        EXPECT_EQ(t.ui().rispostePendenti(), 0u);
    }
    {
        // A missing result of the last round: Cancel ends the command.
        AppTest t;
        campo(t, 4, "A", 5, 1);
        frmTorneo &f = avvia(t);
        t.ui().rispondi(Risposta::Cancel);
        f.azione("mnuElaborazioneTurnoAutomatica")->trigger();
        EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("Attenzione: mancano uno o più risultati. Continuo?"));
        EXPECT_FALSE(t.installazione.esiste("tornei\\Prova.2"));
        // The background being visible again shows that the window was cleared.
        EXPECT_FALSE(f.pctSfondo()->isHidden());
    }
}

TEST(AutomaticPairing, TheWholeRoundRobinAnsweredYes) {
    AppTest t;
    campo(t, 8, "I", 7);
    frmTorneo &f = avvia(t);
    // One trigger runs all seven rounds, so every answer must be queued beforehand: a Yes for
    // round 1, then an OK and a Yes for each later round, 13 in all.
    for (int r = 1; r <= 7; ++r) {
        if (r > 1) t.ui().rispondi(Risposta::OK);  // the results of the round just stored are missing
        t.ui().rispondi(Risposta::Yes);
    }
    f.azione("mnuInteroTorneoItaliana")->trigger();
    EXPECT_EQ(t.app().stato.TurnoInCorso, 7);
    EXPECT_EQ(t.ui().rispostePendenti(), 0u);
    // The round-robin writer pads each number to three characters, unlike the Swiss round file
    // above, and the exact bytes are compared.
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.2"), QByteArray("  8\r\n  5\r\n  6\r\n  4\r\n  7\r\n  3\r\n  1\r\n  2\r\n"));
    // Every pair met exactly once.
    auto g = leggiGiocatori(t.installazione, "Prova");
    for (int i = 0; i < 8; ++i) {
        // Seven rounds of three characters each make 21; round r, counted from 0, starts at 3 * r.
        QString a = g[i].get("SorteggioAvversario").left(21);
        QSet<QString> visti;
        for (int r = 0; r < 7; ++r) visti.insert(a.mid(3 * r, 3));
        EXPECT_EQ(visti.size(), 7) << i + 1;
        // The player's own number in the stored form, such as "001" for i = 0, must not be among
        // the opponents.
        EXPECT_FALSE(visti.contains(QStringLiteral("%1").arg(i + 1, 3, 10, QChar('0'))));
    }
}

TEST(AutomaticPairing, ARoundRobinPlayedRoundByRoundAsAScenario) {
    InstallazioneTemp inst;
    campo(inst, 8, "I", 7);
    QString script;
    // One result button for each of the four boards. The ½ is not ASCII, so the names are decoded
    // with fromUtf8 when the script is built.
    const char *esiti[] = {"cmdInserimento1_0", "cmdInserimento0_1", "cmdInserimento\u00BD", "cmdInserimento1_0"};
    for (int r = 1; r <= 7; ++r) {
        // The answer comes before the click that raises the question. Storing replaces the main
        // window, so the script waits for the new one before it clicks again.
        script += "answer Yes\nclick mnuElaborazioneTurnoAutomatica\nwait-window frmTorneo\n";
        script += "click mnuInserimentoRisultati\n";
        for (const char *e : esiti) script += QStringLiteral("click %1\n").arg(QString::fromUtf8(e));
    }
    script += "dump sbStatusBar\n";
    EsitoScenario e = eseguiScenario(script, inst.cartella());
    EXPECT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.endsWith(" |    |  | Turno n.  7 di  7 | Prova\n")) << e.uscita.toStdString();
    auto dopo = leggiGiocatori(inst, "Prova");
    // A dot marks a result not yet entered, so none may remain in the first seven characters.
    for (const Record &r : dopo) EXPECT_FALSE(r.get("Risultato").left(7).contains('.')) << r.get("CognomeNome").toStdString();
}

// With its last round paired a tournament of any type ends with "Fine torneo!": no round file past
// NumeroTurni, nothing stored.
TEST(AutomaticPairing, EveryTypeEndsAtItsLastRound) {
    // Each type gets its own AppTest, so prompts and files of one pass cannot reach the next.
    for (const char *tipo : {"I", "A", "S", "T"}) {
        SCOPED_TRACE(tipo);
        AppTest t;
        campo(t, 4, tipo, 3, 3);
        frmTorneo &f = avvia(t);
        t.ui().rispondi(Risposta::OK);  // the results of round 3 are missing
        t.ui().rispondi(Risposta::OK);
        f.azione("mnuElaborazioneTurnoAutomatica")->trigger();
        // Must stop here on failure, since the second prompt is taken by index below.
        ASSERT_EQ(t.ui().prompts().size(), 2u);
        const Prompt &fine = t.ui().prompts()[1];
        EXPECT_EQ(fine.testo, QStringLiteral("Fine torneo!"));
        EXPECT_EQ(fine.titolo, QStringLiteral("Elaborazione automatica turni."));
        EXPECT_EQ(fine.icona, Icona::Critica);
        EXPECT_EQ(fine.pulsanti, Pulsanti::OK);
        EXPECT_FALSE(t.installazione.esiste("tornei\\Prova.4"));
        EXPECT_EQ(t.app().stato.TurnoInCorso, 3);
        EXPECT_TRUE(t.processi().avvii.empty());  // no pairing engine started either
    }
}

TEST(AutomaticPairing, ARoundRobinOfFourEndsAfterItsThreeRoundsAsAScenario) {
    InstallazioneTemp inst;
    campo(inst, 4, "I", 3);
    QString script;
    // Four players make two boards, hence two result clicks per round.
    for (int r = 1; r <= 3; ++r)
        script += "answer Yes\nclick mnuElaborazioneTurnoAutomatica\nwait-window frmTorneo\n"
                  "click mnuInserimentoRisultati\nclick cmdInserimento1_0\nclick cmdInserimento0_1\n";
    // A single OK is enough here: all results are entered, so the fourth attempt goes straight to
    // "Fine torneo!" without the question about missing results.
    script += "answer OK\nclick mnuElaborazioneTurnoAutomatica\ndump sbStatusBar\n";
    EsitoScenario e = eseguiScenario(script, inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.endsWith("PROMPT msgbox Elaborazione automatica turni. | Fine torneo!\n"
                                  " |    |  | Turno n.  3 di  3 | Prova\n"))
        << e.uscita.toStdString();
    EXPECT_FALSE(inst.esiste("tornei\\Prova.4"));
    // The tournament record is the first 512 bytes of the file; reading it through the layout
    // shows that the refused fourth attempt left the round number at 3.
    Record r(layoutRecordTorneo(), inst.leggi("tornei\\Prova.dt3").left(512));
    EXPECT_EQ(r.get("TurnoInCorso"), QStringLiteral("3 "));
}
