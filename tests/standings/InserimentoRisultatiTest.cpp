// Result codes stored into both players' records, and the result entry window.
#include <QFrame>
#include <QPushButton>

#include <gtest/gtest.h>

#include "core/RecordTorneo.h"
#include "core/ui/Avvio.h"
#include "core/ui/frmTorneo.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/ui/FlexGrid.h"
#include "standings/Risultati.h"
#include "standings/ui/PannelloRisultati.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The half point is one character, U+00BD, and the record holds it as the single byte 0xBD, so it
// takes one place in a string of codes like the others.
const QString kMezzo(QChar(0xBD));

// Five players in round 1: boards 1-2 and 3-4; player 5 is left out (Int(5/2) boards).
void torneo(AppTest &t, int turnoInCorso = 1, const QByteArray &turno = "1\r\n2\r\n3\r\n4\r\n5\r\n0\r\n") {
    // The round in progress and the round file are set apart: turnoInCorso goes into the
    // tournament file, while `turno` goes into Prova.1. With turnoInCorso = 3 there is still only
    // a file for round 1.
    scriviTorneo(t.installazione, {.giocatori = 5, .turni = 5, .turnoInCorso = turnoInCorso, .tipo = "A"});
    std::vector<Record> g;
    for (const char *n : {"UNO", "DUE", "TRE", "QUATTRO", "CINQUE"})
        g.push_back(giocatore(n, [](Record &r) { r.set("Categoria", "NC"); r.set("EloCorrente", "1440"); }));
    scriviGiocatori(t.installazione, "Prova", g);
    // An empty `turno` writes no round file at all, which is how a test gets the missing file
    // case.
    if (!turno.isEmpty()) t.installazione.scrivi("tornei\\Prova.1", turno);
}

// The files must be written before this call, because it starts the program on them and opens the
// window at once. A prompt raised on opening comes up inside the call, so its answer must be
// queued first.
PannelloRisultati &apri(AppTest &t) {
    EXPECT_TRUE(avviaProgramma(t.app()));
    frmTorneo *f = t.app().forms().trova<frmTorneo>();
    f->azione("mnuInserimentoRisultati")->trigger();
    return f->pannello<PannelloRisultati>();
}

// Reads the player file again, so it shows what was stored and not what the grid displays. Players
// and rounds count from 1: risultato(t, 3) is the first character of the third record's Risultato.
QChar risultato(AppTest &t, int giocatore, int turno = 1) {
    return leggiGiocatori(t.installazione, "Prova")[giocatore - 1].get("Risultato")[turno - 1];
}

// ASSERT_NE leaves only this helper: when the button is missing the failure is recorded, nothing
// is clicked and the calling test goes on.
void premi(PannelloRisultati &p, const QString &nome) {
    auto *b = p.fraInserimentoRisultati()->findChild<QPushButton *>(nome);
    ASSERT_NE(b, nullptr) << nome.toStdString();
    b->click();
}

}  // namespace

// No score and a score of zero are different results: "0" and "b" give 0.0, "." gives no value.
// Case counts too, as "x" is half a point and "X" is no code. "1F" is a text for display, not a
// code.
TEST(Risultati, PointsOfEveryCode) {
    struct Caso {
        QString codice;
        std::optional<double> punti;
    } casi[] = {{"1", 1.0}, {"a", 1.0}, {"A", 1.0}, {kMezzo, 0.5}, {"x", 0.5}, {"0", 0.0}, {"b", 0.0},
                {"B", 0.0}, {"X", std::nullopt}, {".", std::nullopt}, {" ", std::nullopt}, {"1F", std::nullopt}};
    for (const Caso &c : casi) EXPECT_EQ(funCalcolaPuntiDaRisultato(c.codice), c.punti) << c.codice.toStdString();
}

TEST(Risultati, StoringACodeWritesTheRecordAndTheActiveRound) {
    AppTest t;
    torneo(t, 3);
    // Both files are kept whole, so that the later comparisons also catch a write at the wrong
    // place.
    QByteArray prima = t.installazione.leggi("tornei\\Prova.plr"), recordPrima = t.installazione.leggi("tornei\\Prova.dt3");
    Stato s;
    s.NomeFile = "Prova";
    s.NumeroGiocatori = 5;
    s.NumeroTurni = 5;
    s.TurnoInCorso = 3;
    s.TipoAccoppiamento = "A";
    Installazione inst(t.installazione.cartella());
    // 0 and 6 lie just outside the players 1 to 5. Such a call must leave both files and
    // TurnoAttivo as they were.
    for (int n : {0, 6}) subAggiornaRisultato(inst, s, n, 3, "1");  // nothing stored
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.plr"), prima);
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.dt3"), recordPrima);
    EXPECT_EQ(s.TurnoAttivo, 0);
    // The code goes to round 1 of player 2, yet TurnoAttivo becomes 3: it follows the round in
    // progress and not the round argument.
    subAggiornaRisultato(inst, s, 2, 1, kMezzo);  // another round: TurnoAttivo is still TurnoInCorso
    EXPECT_EQ(s.TurnoAttivo, 3);
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.dt3").mid(447, 2), QByteArray("3 "));
    QByteArray dopo = t.installazione.leggi("tornei\\Prova.plr");
    // Player 2's record starts at byte 512, and the code of round 1 is at offset 156 in the
    // record, so the byte to look at is 668.
    EXPECT_EQ(dopo.at(512 + 156), char(0xBD));
    // The one expected byte is put into the old copy, and the whole files are then compared.
    prima[512 + 156] = char(0xBD);
    EXPECT_EQ(dopo, prima);  // nothing else changed
}

TEST(InserimentoRisultati, TheGridListsTheBoardsOfTheLastPairedRound) {
    AppTest t;
    torneo(t);
    PannelloRisultati &p = apri(t);
    GridData &g = p.msgRisultati()->dati();
    ASSERT_EQ(g.Rows(), 3);  // heading and Int(5/2) boards
    EXPECT_EQ(g.riga(0)[3], QStringLiteral("Giocatore bianco                    "));
    // Columns 2 to 5 are White's number, name padded to 25, category and Elo, and 7 to 10 are the
    // same for Black. Column 12 is the result, empty while both codes are still ".".
    EXPECT_EQ(g.riga(1), (QStringList{"1", "", "1", "UNO" + QString(22, ' '), "NC", "1440 ", "", "2",
                                      "DUE" + QString(22, ' '), "NC", "1440 ", "", ""}));
    EXPECT_FALSE(p.msgRisultati()->isHidden());
    EXPECT_FALSE(p.fraInserimentoRisultati()->isHidden());
    // Green in column 2 marks the current board, which is the first one after opening; its result
    // cell in column 12 is red. The other board stays white.
    EXPECT_EQ(g.cellBackColor(1, 2), QColor(0, 192, 0));
    EXPECT_EQ(g.cellBackColor(1, 12), QColor(255, 0, 0));
    EXPECT_EQ(g.cellBackColor(2, 2), QColor(255, 255, 255));
    // The "½" button keeps its exact object name.
    EXPECT_NE(p.fraInserimentoRisultati()->findChild<QPushButton *>(QStringLiteral("cmdInserimento") + kMezzo), nullptr);
}

TEST(InserimentoRisultati, EveryButtonStoresItsPairOfCodes) {
    // Codes and text are listed apart because the text does not follow from the codes alone: a "b"
    // for both reads "0F - 0F" after the button, but "0 - 0 Forfait" once the window is opened
    // again.
    struct Caso {
        const char *pulsante;
        QString bianco, nero, testo;
    } casi[] = {
        {"cmdInserimento1_0", "1", "0", "1 - 0"},
        {"cmdInserimento\u00BD", kMezzo, kMezzo, kMezzo + " - " + kMezzo},
        {"cmdInserimento0_1", "0", "1", "0 - 1"},
        {"cmdInserimento1_0Forfait", "a", "b", "1 - 0 Forfait"},
        {"cmdInserimento0_1Forfait", "b", "a", "0 - 1 Forfait"},
        {"cmdInserimentoAggiornata", "b", "b", "0F - 0F"},
        {"cmdInserimentoPattaSospesa", "x", "x", kMezzo + " - " + kMezzo + " Aggiorn."},
        {"cmdInserimento1_0bye", "A", "B", "1 - 0 Bye"},
        {"cmdInserimento0_1bye", "B", "A", "0 - 1 Bye"},
        {"cmdAnnullaRisultato", ".", ".", "     "},
    };
    // Each button gets a new installation, so a code left by the one before cannot make its case
    // pass.
    for (const Caso &c : casi) {
        AppTest t;
        torneo(t);
        PannelloRisultati &p = apri(t);
        premi(p, QString::fromUtf8(c.pulsante));
        SCOPED_TRACE(c.pulsante);
        EXPECT_EQ(QString(risultato(t, 1)), c.bianco);
        EXPECT_EQ(QString(risultato(t, 2)), c.nero);
        // Player 3 sits on board 2, so his unchanged "." shows that only the current board was
        // written.
        EXPECT_EQ(risultato(t, 3), QChar('.'));
        EXPECT_EQ(p.msgRisultati()->dati().TextMatrix(1, 12), c.testo);
        EXPECT_EQ(t.app().stato.TurnoAttivo, 1);
        // The next board is current.
        EXPECT_EQ(p.msgRisultati()->dati().cellBackColor(2, 2), QColor(0, 192, 0));
        EXPECT_EQ(p.msgRisultati()->dati().cellBackColor(1, 2), QColor(255, 255, 255));
    }
}

TEST(InserimentoRisultati, MovingPastTheEndsAndReopening) {
    AppTest t;
    torneo(t);
    PannelloRisultati &p = apri(t);
    premi(p, "cmdInserimento1_0");
    premi(p, "cmdInserimentoAggiornata");  // board 2, then back to board 1
    GridData &g = p.msgRisultati()->dati();
    EXPECT_EQ(g.cellBackColor(1, 2), QColor(0, 192, 0));
    // Two results on two boards bring the current board from 1 to 2 and round to 1 again. Going up
    // from there must wrap to 2.
    premi(p, "cmdInserimentoFrecciaSu");  // from the first board to the last
    EXPECT_EQ(g.cellBackColor(2, 2), QColor(0, 192, 0));
    EXPECT_EQ(g.TextMatrix(2, 12), QStringLiteral("0F - 0F"));
    // Opened again, a 0 - 0 forfeit shows as such.
    t.app().forms().trova<frmTorneo>()->azione("mnuInserimentoRisultati")->trigger();
    EXPECT_EQ(g.TextMatrix(1, 12), QStringLiteral("1 - 0"));
    // The text now comes from the stored codes and no longer from the button. The reference g was
    // taken before the window was opened again, so the panel must keep the same grid data.
    EXPECT_EQ(g.TextMatrix(2, 12), QStringLiteral("0 - 0 Forfait"));
    EXPECT_EQ(QString(risultato(t, 3)), QStringLiteral("b"));
}

TEST(InserimentoRisultati, BoardsWithMissingPlayers) {
    AppTest t;
    // The lines pair up as White and Black: board 1 is 0-0 and board 2 is 0-4. Number 0 means no
    // player, and four lines are enough for the two boards.
    torneo(t, 1, "0\r\n0\r\n0\r\n4\r\n");
    PannelloRisultati &p = apri(t);
    GridData &g = p.msgRisultati()->dati();
    // With nobody on the board the text is a double forfeit, although no code is stored anywhere.
    // With White alone missing, the next row gives the point to Black.
    EXPECT_EQ(g.TextMatrix(1, 12), QStringLiteral("0 - 0 Forfait"));
    EXPECT_EQ(g.TextMatrix(2, 12), QStringLiteral("0 - 1 Forfait"));
    // The current board still moves on to board 2, and the next click relies on that.
    premi(p, "cmdInserimento1_0");  // a board without players stores nothing
    EXPECT_EQ(risultato(t, 1), QChar('.'));
    premi(p, "cmdInserimento0_1Forfait");  // Black alone gets his code
    EXPECT_EQ(risultato(t, 4), QChar('a'));

    // White alone: the text of his code (none yet), Black's cells empty, and only White is stored.
    AppTest u;
    torneo(u, 1, "3\r\n0\r\n1\r\n2\r\n");
    PannelloRisultati &q = apri(u);
    GridData &h = q.msgRisultati()->dati();
    // mid(2, 11) takes columns 2 to 12. Black's number is shown as "0" while his name, category
    // and Elo stay empty.
    EXPECT_EQ(h.riga(1).mid(2, 11), (QStringList{"3", QStringLiteral("TRE").leftJustified(25), "NC", "1440 ", "", "0",
                                                 "", "", "", "", ""}));
    premi(q, "cmdInserimento1_0Forfait");
    EXPECT_EQ(risultato(u, 3), QChar('a'));
    EXPECT_EQ(h.TextMatrix(1, 12), QStringLiteral("1 - 0 Forfait"));
    // Players 1 and 2 are on the other board, 4 and 5 on none, so a code in any of them would be a
    // stray write.
    for (int g : {1, 2, 4, 5}) EXPECT_EQ(risultato(u, g), QChar('.')) << g;
}

TEST(InserimentoRisultati, MissingOrShortRoundFileGivesTheErrorBox) {
    struct Caso {
        int turnoInCorso;
        // The three cases are no round in progress, a round without its file, and a file of three
        // lines where two boards need four.
        QByteArray turno;
    } casi[] = {{0, ""}, {1, ""}, {1, "1\r\n2\r\n3\r\n"}};
    for (const Caso &c : casi) {
        AppTest t;
        torneo(t, c.turnoInCorso, c.turno);
        t.ui().rispondi(Risposta::OK);
        PannelloRisultati &p = apri(t);
        // This has to be an ASSERT, since the next line reads the first prompt and the list could
        // be empty.
        ASSERT_EQ(t.ui().prompts().size(), 1u);
        const Prompt &m = t.ui().prompts()[0];
        EXPECT_EQ(m.testo, QStringLiteral("Attenzione! Manca il File del turno richiesto\nNon si può proseguire."));
        EXPECT_EQ(m.titolo, QStringLiteral("Segnalazione di errore."));
        EXPECT_EQ(m.icona, Icona::Critica);
        EXPECT_TRUE(p.msgRisultati()->isHidden());
        EXPECT_TRUE(p.fraInserimentoRisultati()->isHidden());
    }
}

// Int(1/2) is 0 boards, so only the heading row is left. The round file is there, which keeps this
// apart from the missing file case.
TEST(InserimentoRisultati, OnePlayerShowsTheHeadingAloneAndNoButtons) {
    AppTest t;
    scriviTorneo(t.installazione, {.giocatori = 1, .turni = 5, .turnoInCorso = 1});
    scriviGiocatori(t.installazione, "Prova", {giocatore("SOLO")});
    t.installazione.scrivi("tornei\\Prova.1", "1\r\n0\r\n");
    PannelloRisultati &p = apri(t);
    EXPECT_EQ(p.msgRisultati()->dati().Rows(), 1);
    EXPECT_TRUE(p.fraInserimentoRisultati()->isHidden());
}
