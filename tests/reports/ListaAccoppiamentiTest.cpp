// "Accoppiamenti e Risultati": the board texts, the rows built from the round file and the player file,
// and the list in the report view with its messages.
#include <gtest/gtest.h>

#include <QAction>
#include <QTextEdit>

#include "core/Stato.h"
#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "reports/ListaAccoppiamenti.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Serves both as the one-character code of a draw in the player record and as half of the shown
// text, so a draw stored on both sides must come out as "½ - ½".
const QString kMezzo = QStringLiteral("½");

// A player with the result `codice` in round 1 (and whatever `riempi` adds).
Record conRisultato(const QString &nome, const QString &codice,
                    const std::function<void(Record &)> &riempi = {}) {
    return giocatore(nome, [&](Record &r) {
        // The field holds one character a round: the first is round 1, and the 29 dots fill it to
        // 30 characters as rounds without a result. `riempi` runs afterwards, so a test can still
        // overwrite this field.
        r.set("Risultato", codice + QString(29, QLatin1Char('.')));
        if (riempi) riempi(r);
    });
}

// The flag alone marks the withdrawal and no result is stored, so a board with this player has to
// get its text from the flag.
Record ritirato(const QString &nome) {
    return giocatore(nome, [](Record &r) { r.set("Ritirato", "R"); });
}

// The round file from pairs of numbers, one a line.
void scriviTurno(const InstallazioneTemp &inst, const QString &nome, int turno,
                 const std::vector<int> &numeri) {
    // White's number comes first, then Black's, and 0 stands for nobody: {1, 2, 4, 3} gives four
    // lines, board 1 with 1 against 2 and board 2 with 4 against 3.
    QByteArray b;
    for (int n : numeri) b += QByteArray::number(n) + "\r\n";
    // The round number is the extension, so round 1 of "Coppa" is Coppa.1, beside the player file
    // Coppa.plr.
    inst.scrivi(QStringLiteral("tornei\\%1.%2").arg(nome).arg(turno), b);
}

Stato statoDi(const QString &nome, int giocatori, int turno) {
    Stato s;
    s.NomeFile = nome;
    s.NumeroGiocatori = giocatori;
    s.TurnoInCorso = turno;
    return s;
}

}  // namespace

// Capital A and B give the bye wording, small a and b the forfeit wording, so the codes must be
// compared with their case.
TEST(ListaAccoppiamenti, BoardTextFromWhitesCode) {
    struct Caso {
        QString bianco, nero, testo;
    } casi[] = {
        {"1", "0", "1 - 0"},
        {kMezzo, kMezzo, "½ - ½"},
        {"0", "1", "0 - 1"},
        {"A", ".", "1 - 0 Bye"},
        {"B", ".", "0 - 1 Bye"},
        {"a", "b", "1 - 0 Forfait"},
        {"b", "a", "0 - 1 Forfait"},
        {"b", "b", "0 - 0 Forfait"},
        {"x", "x", "½ - ½ Aggiorn."},
        {"1", "1", "1 - 0"},  // Black's code counts only for the double forfeit
        {".", "1", ""},
        {" ", ".", ""},
        {QString(QChar(0)), ".", ""},
    };
    // The codes are passed as single characters, so no entry of the table may be an empty string.
    // QString(QChar(0)) has length one and gives no text, like the blank and the dot.
    for (const Caso &c : casi)
        EXPECT_EQ(testoRisultatoScacchiera(c.bianco[0], c.nero[0]), c.testo) << c.bianco.toStdString();
}

TEST(ListaAccoppiamenti, RowsOfARoundWithResultsForfeitsAByeAndOpenBoards) {
    InstallazioneTemp inst;
    // A player's number is his place in this list counted from 1, because the round file refers to
    // him by position. Inserting a player here would shift the boards after him.
    std::vector<Record> g{
        conRisultato("ROSSI MARIO", "1",
                     [](Record &r) {
                         r.set("Categoria", "1N");
                         r.set("EloCorrente", " 1850");
                         r.set("TotalePunti", " 1");
                     }),
        conRisultato("NICCOLÒ FORLÌ", "0",
                     [](Record &r) {
                         r.set("Categoria", "CM");
                         r.set("EloCorrente", " 2010");
                         r.set("TotalePunti", " 0");
                     }),
        conRisultato("P3", kMezzo),
        conRisultato("P4", kMezzo),  // 3 - 4 draw
        conRisultato("P5", "b"),
        conRisultato("P6", "b"),  // 5 - 6 both forfeit
        conRisultato("P7", "b"),
        conRisultato("P8", "a"),   // 7 - 8 White forfeits
        conRisultato("P9", "A"),   // 9 - nobody: the bye
        conRisultato("P10", "1"),  // nobody - 10
        giocatore("P11"),
        giocatore("P12"),  // 11 - 12 not played yet
        ritirato("P13"),
        giocatore("P14"),  // 13 withdrawn
        giocatore("P15"),
        ritirato("P16"),  // 16 withdrawn
        ritirato("P17"),
        ritirato("P18"),  // both withdrawn
        giocatore("P19"),
        giocatore("P20"),
        giocatore("P21"),
        giocatore("P22"),
    };
    scriviGiocatori(inst, "Coppa", g);
    // These 22 numbers make 11 boards. The zeros give three kinds of incomplete board: 9 without
    // Black, 10 without White, and the last with nobody at all.
    scriviTurno(inst, "Coppa", 1,
                {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0});
    // Read before the list is built, so that the bytes can be compared after it.
    const QByteArray giocatoriPrima = inst.leggi("tornei\\Coppa.plr");

    Installazione in(inst.cartella());
    GridData grid;
    ASSERT_TRUE(riempiAccoppiamenti(in, statoDi("Coppa", 22, 1), grid));

    // Eleven boards and the heading row.
    ASSERT_EQ(grid.Rows(), 12);
    ASSERT_EQ(grid.Cols(), 15);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(
        grid.FormatString(),
        QStringLiteral("<n. | |<Sort.|<Giocatore bianco                    |<ct.  |<ELO   |Punti| |<Sort."
                       "|<Giocatore nero                      |<ct.  |<ELO   |Punti| |<Risultato       "));
    // The "<" marks of the format are alignment and not text: "<n. " becomes the heading "n. ",
    // with its trailing blank kept.
    EXPECT_EQ(grid.riga(0),
              (QStringList{"n. ", " ", "Sort.", "Giocatore bianco                    ", "ct.  ", "ELO   ",
                           "Punti", " ", "Sort.", "Giocatore nero                      ", "ct.  ", "ELO   ",
                           "Punti", " ", "Risultato       "}));
    // Stored fields as stored, blanks included; names with capital initials.
    EXPECT_EQ(grid.riga(1),
              (QStringList{"1", "", "1", QStringLiteral("Rossi Mario").leftJustified(25), "1N", " 1850",
                           " 1  ", "", "2", QStringLiteral("Niccolò Forlì").leftJustified(25), "CM", " 2010",
                           " 0  ", "", "1 - 0"}));
    // A side without a player shows its number only.
    EXPECT_EQ(grid.riga(5), (QStringList{"5", "", "9", QStringLiteral("P9").leftJustified(25),
                                         QString(2, QChar(0)), QString(5, QChar(0)), QString(4, QChar(0)), "",
                                         "0", "", "", "", "", "", "1 - 0 Forfait"}));
    // Column 3 is White's name and column 9 Black's. Board 6 is the mirror of board 5: here White
    // is the missing side, and his name stays empty while P10 is shown.
    EXPECT_EQ(grid.riga(6)[3], QString());
    EXPECT_EQ(grid.riga(6)[9], QStringLiteral("P10").leftJustified(25));

    QStringList risultati;
    for (int r = 1; r < grid.Rows(); ++r) risultati << grid.TextMatrix(r, 14);
    // Boards 1 to 4 take their text from the stored codes. Boards 5, 6 and 11 lack a player and
    // get the forfeit wording from the pairing, even though P9 has the bye code A. Board 7 has two
    // players and no result, hence the line to fill in. Boards 8 to 10 have no result but a
    // withdrawn player, who gets 0f while an opponent still in play gets 1f.
    EXPECT_EQ(risultati, (QStringList{"1 - 0", "½ - ½", "0 - 0 Forfait", "0 - 1 Forfait", "1 - 0 Forfait",
                                      "0 - 1 Forfait", "____ - ____", " 0f  -  1f ", " 1f  -  0f ",
                                      " 0f  -  0f ", "0 - 0 Forfait"}));
    EXPECT_EQ(inst.leggi("tornei\\Coppa.plr"), giocatoriPrima);  // nothing written
}

TEST(ListaAccoppiamenti, OddFieldMissingAndShortRoundFiles) {
    InstallazioneTemp inst;
    Installazione in(inst.cartella());
    scriviGiocatori(inst, "Dispari",
                    {conRisultato("A", "1"), conRisultato("B", "0"), conRisultato("C", "0"),
                     conRisultato("D", "1"), conRisultato("E", "b")});
    // The extra board of an odd field (player 5 against nobody) is not listed.
    scriviTurno(inst, "Dispari", 1, {1, 2, 4, 3, 5, 0});
    GridData grid;
    ASSERT_TRUE(riempiAccoppiamenti(in, statoDi("Dispari", 5, 1), grid));
    // Five players make 5 / 2 = 2 full boards, so the grid has two rows under the heading although
    // the file holds three pairs.
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 2), "4");
    // Player 4 has White on this board and the code 1, so the win is read from the record of
    // whoever is White and not from the lower number.
    EXPECT_EQ(grid.TextMatrix(2, 14), "1 - 0");

    // No round file (no round paired yet): false, the heading row only.
    EXPECT_FALSE(riempiAccoppiamenti(in, statoDi("Dispari", 5, 0), grid));
    // The grid still held three rows from the call before, so a missing round file must also empty
    // it.
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_FALSE(riempiAccoppiamenti(in, statoDi("Dispari", 5, 2), grid));

    // A round file cut short: input past end.
    scriviTurno(inst, "Dispari", 2, {1, 2, 3});
    // Two boards need four numbers and the file has three, so reading fails at Black of board 2.
    // The catch block checks the error number too, since other failures share the exception type.
    try {
        riempiAccoppiamenti(in, statoDi("Dispari", 5, 2), grid);
        ADD_FAILURE() << "no error";
    } catch (const ErroreBasic &e) {
        EXPECT_EQ(e.numero(), errn::InputPastEnd);
    }
    // A round file without its player file: file not found.
    scriviTurno(inst, "Senza", 1, {1, 2});
    // The round file exists here, so the early return with false does not apply and the player
    // file is the one that cannot be opened.
    try {
        riempiAccoppiamenti(in, statoDi("Senza", 2, 1), grid);
        ADD_FAILURE() << "no error";
    } catch (const ErroreBasic &e) {
        EXPECT_EQ(e.numero(), errn::FileNotFound);
    }
    // A failed list must not leave an empty player file behind.
    EXPECT_FALSE(inst.esiste("tornei\\Senza.plr"));
}

namespace {

frmTorneo &avviaTorneo(AppTest &t, int turnoInCorso) {
    // The tournament and player files are written before the program starts. The returned form
    // belongs to the application inside `t`, so `t` has to outlive the reference.
    scriviTorneo(
        t.installazione,
        {.nome = "Coppa", .titolo1 = "Coppa", .giocatori = 4, .turni = 5, .turnoInCorso = turnoInCorso});
    // Points stored by an earlier command, out of date: the list shows them recomputed.
    auto vecchi = [](Record &r) { r.set("TotalePunti", " 9"); };
    scriviGiocatori(t.installazione, "Coppa",
                    {conRisultato("ROSSI MARIO", "1", vecchi), conRisultato("BIANCHI LUCA", "0", vecchi),
                     conRisultato("VERDI ANNA", kMezzo, vecchi), conRisultato("NERI PIA", kMezzo, vecchi)});
    EXPECT_TRUE(avviaProgramma(t.app()));
    return *t.app().forms().trova<frmTorneo>();
}

}  // namespace

TEST(ListaAccoppiamenti, FromTheMenu) {
    AppTest t;
    frmTorneo &f = avviaTorneo(t, 1);
    // Written after the program has started: the round file is read when the command runs.
    scriviTurno(t.installazione, "Coppa", 1, {1, 2, 4, 3});
    QAction *voce = f.azione(QStringLiteral("mnuAccoppiamenti"));
    // A disabled QAction ignores trigger(), so without this check a disabled entry would show up
    // only as a puzzling failure further down.
    ASSERT_TRUE(voce->isEnabled());
    voce->trigger();

    EXPECT_TRUE(t.ui().prompts().empty());
    PannelloReport &r = f.pannello<PannelloReport>();
    EXPECT_EQ(r.txtTesto()->toPlainText(), QStringLiteral("Accoppiamenti e risultati turno n. 1"));
    FlexGrid *grid = r.msgStampe();
    EXPECT_FALSE(grid->isHidden());
    EXPECT_EQ(grid->sinistraTwips(), 80);
    EXPECT_EQ(grid->larghezzaTwips(), 10000);
    // Three rows, the heading and two boards, plus a margin of 100 twips.
    EXPECT_EQ(grid->altezzaTwips(), 100 + 3 * grid->dati().RowHeight(0));
    ASSERT_EQ(grid->dati().Rows(), 3);
    // The stored total was 9. Recomputed from the round 1 codes, Rossi has 1, Bianchi 0 and Neri a
    // half, written " .5 " without a leading zero.
    EXPECT_EQ(grid->dati().TextMatrix(1, 6), QStringLiteral(" 1  "));
    EXPECT_EQ(grid->dati().TextMatrix(1, 12), QStringLiteral(" 0  "));
    EXPECT_EQ(grid->dati().TextMatrix(2, 6), QStringLiteral(" .5 "));
    EXPECT_EQ(grid->dati().TextMatrix(2, 3), QStringLiteral("Neri Pia").leftJustified(25));
    EXPECT_EQ(grid->dati().TextMatrix(2, 14), QStringLiteral("½ - ½"));
}

TEST(ListaAccoppiamenti, MissingOrShortRoundFileClearsTheWindow) {
    AppTest t;
    frmTorneo &f = avviaTorneo(t, 0);
    // The answer is set before the trigger because the message is raised while the command is
    // still running.
    t.ui().rispondi(Risposta::OK);
    f.azione(QStringLiteral("mnuAccoppiamenti"))->trigger();
    // Stops the test here if no message came, since the next line takes the first one.
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    const Prompt &p = t.ui().prompts()[0];
    EXPECT_EQ(p.testo, QStringLiteral("Non è presente il turno richiesto."));
    EXPECT_EQ(p.titolo, QStringLiteral("Inserimento Risultati"));
    EXPECT_EQ(p.icona, Icona::Critica);
    EXPECT_EQ(p.pulsanti, Pulsanti::OK);
    EXPECT_TRUE(f.pannello<PannelloReport>().msgStampe()->isHidden());
    EXPECT_TRUE(f.pannello<PannelloReport>().txtTesto()->isHidden());

    // Any other failure: a cleared window and no message.
    t.app().stato.TurnoInCorso = 1;
    // Three numbers for two boards: the file is found, but reading it runs past the end.
    scriviTurno(t.installazione, "Coppa", 1, {1, 2, 4});
    f.azione(QStringLiteral("mnuAccoppiamenti"))->trigger();
    // The count still includes the message of the first command, so 1 means that the second added
    // none.
    EXPECT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_TRUE(f.pannello<PannelloReport>().msgStampe()->isHidden());
    EXPECT_TRUE(f.pannello<PannelloReport>().txtTesto()->isHidden());
}
