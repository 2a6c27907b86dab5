// KVT's tournament file: the export's bytes, the import of a file built here, and the round trip of
// a Swiss tournament after three rounds.
#include <QFile>

#include <gtest/gtest.h>

#include "core/Stato.h"
#include "interchange/FileKVT.h"
#include "pairing/FileTurno.h"
#include "platform/Testo.h"
#include "support/Errori.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The format counts bytes, so ½ and « must each take one, as they do in this code page and not in
// UTF-8.
QByteArray cp(const QString &s) { return aCp1252(s); }

// Ten players of a Swiss tournament after three rounds with their results: in round r board b
// (1 to 5) is White b against Black 6 + (b - 1 + r - 1) mod 5; White wins on board 1, draws on board
// 2, wins by forfeit on board 3, loses on board 4, and takes the bye codes on board 5.
struct Svizzero {
    Stato stato;
    std::vector<Record> giocatori;
    // Round r is at index r - 1, with its boards in order.
    std::vector<std::vector<Scacchiera>> turni;
};

Svizzero svizzeroDopoTreTurni() {
    Svizzero t;
    t.stato.NomeFile = QStringLiteral("Prova");
    t.stato.Titolo1 = QStringLiteral("Open di Natale");
    t.stato.NumeroGiocatori = 10;
    t.stato.NumeroTurni = 5;
    t.stato.TurnoInCorso = 3;
    t.stato.TurnoAttivo = 3;
    t.stato.TipoAccoppiamento = QStringLiteral("S");
    // Indexed by player number from 1 to 10, leaving place 0 unused. Each round appends one
    // colour, one result and three digits of opponent, so the three strings of a player stay
    // aligned.
    QString colori[11], avversari[11], risultati[11];
    // One result for each board, White's above Black's at the same position. The literals are
    // split after \xBD because the a and b that follow are hexadecimal digits and would be read as
    // part of the escape.
    const char *bianco = "1\xBD" "a0A", *nero = "0\xBD" "b1B";
    for (int r = 1; r <= 3; ++r) {
        std::vector<Scacchiera> tavole;
        for (int b = 1; b <= 5; ++b) {
            // The Blacks move round by one place each round: board 5 has Black 10 in round 1, then
            // 6 + (4 + 1) mod 5 = 6 in round 2.
            const int w = b, k = 6 + (b - 1 + r - 1) % 5;
            tavole.push_back({w, k});
            colori[w] += u'b';
            colori[k] += u'n';
            avversari[w] += QString::number(k).rightJustified(3, u'0');
            avversari[k] += QString::number(w).rightJustified(3, u'0');
            // The cast to uchar keeps 0xBD positive where char is signed, so it becomes the
            // character ½.
            risultati[w] += QString(QChar(uchar(bianco[b - 1])));
            risultati[k] += QString(QChar(uchar(nero[b - 1])));
        }
        t.turni.push_back(tavole);
    }
    // The names are 25 characters long, more than the 22 the file can hold, so the round trip has
    // to show the cut.
    for (int n = 1; n <= 10; ++n)
        t.giocatori.push_back(giocatore(QStringLiteral("Giocatore Numero %1 Lungo").arg(n, 2, 10, QChar(u'0')),
                                        [&, n](Record &g) {
                                            g.set("SiglaProvincia", n % 2 ? "RM" : "MI");
                                            g.set("Categoria", n % 2 ? "1N" : "NC");
                                            // Players 3, 6 and 9 get a negative rating, whose sign
                                            // the file does not carry.
                                            g.set("EloCorrente", QString::number(n % 3 ? 2000 - 10 * n : -1450));
                                            g.set("KappaCorrente", "20");
                                            g.set("Colore", colori[n]);
                                            g.set("SorteggioAvversario", avversari[n]);
                                            g.set("Risultato", risultati[n]);
                                        }));
    return t;
}

}  // namespace

TEST(FileKVT, ExportBytes) {
    Stato s;
    // The title is trimmed before it is cut to 20 characters; the other way round, the two leading
    // blanks would use up part of the field.
    s.Titolo1 = QStringLiteral("  Torneo di Natale a Roma 2026");
    s.Titolo3 = QStringLiteral("Open");
    s.NumeroGiocatori = 9;
    s.NumeroTurni = 7;
    s.TurnoInCorso = 4;
    s.TurnoAttivo = 4;
    std::vector<Record> g;
    g.push_back(giocatore("ROSSI MARIO", [](Record &r) {
        r.set("SiglaProvincia", "RM");
        r.set("CodiceFIDE", "1234567890123");
        r.set("Categoria", "1N");
        r.set("EloCorrente", "-1450");
        r.set("KappaCorrente", "20");
        r.set("StoricoVaganti", "03D");
        r.set("Colore", "bnxb");
        r.set("SorteggioAvversario", "002003000004");
        r.set("Risultato", QStringLiteral("1\u00BDaA"));
    }));
    g.push_back(giocatore("BIANCHI", [](Record &r) {
        r.set("EloCorrente", "1800");
        r.set("EloFide", "1900");
        r.set("KappaEloFide", "15");
        r.set("StoricoVaganti", "02U04D");
        r.set("Ritirato", "R");
        r.set("Colore", "nbn.");
        r.set("SorteggioAvversario", "001004005000");
        r.set("Risultato", "0bBx");
    }));
    // Tests that zero bytes do not reach the file: text comes out as blanks and the ratings as
    // zeros.
    Record zero(g[0].layout());  // every field never written
    g.push_back(zero);
    for (int n = 4; n <= 9; ++n) g.push_back(giocatore(QStringLiteral("G%1").arg(n)));
    const std::vector<Scacchiera> tavole = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    QList<QByteArray> righe = testoFileKVT(s, g, tavole, VarianteKVT::Esportazione).split('\n');
    ASSERT_EQ(righe.size(), 12);  // 2 + 9 lines, then nothing after the last line end
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(righe[i].endsWith('\r')) << i;
    // Three titles of 20 characters and 17 digits, beginning with 009 players, 07 rounds and round
    // 04, make 77 bytes; the carriage return is the 78th. The missing second title still takes its
    // 20 blanks.
    EXPECT_EQ(righe[0], "Torneo di Natale a R                    Open                0090704040041007" "0\r");
    EXPECT_EQ(righe[0].size(), 78);
    EXPECT_EQ(righe[1], QByteArray(180, ' ') + "\r");
    // The name takes 22 places and the FIDE code loses its first digit to fit in 12. After "="
    // each round takes six characters: two for the result, three for the opponent, one for the
    // colour. So ½ against 3 with Black is "« 003N", and both a and A become "1F". The last three
    // digits are the player's board in the current round.
    EXPECT_EQ(righe[2], cp(QStringLiteral("ROSSI MARIO           RM2345678901231N   1450 20 0000 0003D:::=") +
                           QStringLiteral("1 002B\u00AB 003N1F000x1F004B001\r")));
    // The R of a withdrawn player takes the place of "=", so the rounds start at the same column
    // as in the other lines.
    EXPECT_EQ(righe[3], QByteArray("BIANCHI                                  1800 00 1900 1502U04DR"
                                   "0 001N0F004B0F005Nx 000.001\r"));
    EXPECT_EQ(righe[4], QByteArray(41, ' ') + "0000 00 0000 00::::::=" + QByteArray(24, ' ') + "002\r");
    EXPECT_TRUE(righe[10].endsWith("000\r")) << righe[10].toStdString();  // player 9 has no board
}

TEST(FileKVT, ExportStopsWithoutTheRoundFileBeforeTheOutputExists) {
    AppTest t;
    Svizzero sv = svizzeroDopoTreTurni();
    scriviGiocatori(t.installazione, "Prova", sv.giocatori);
    const QString uscita = t.installazione.percorso("kvt\\Prova.svz");
    // Only the players were written, so the round file is missing and error 53 follows. The output
    // must not exist afterwards, which requires all input to be read before it is opened.
    EXPECT_EQ(numeroErrore([&] { esportaKVT(t.app().installazione(), sv.stato, uscita); }), 53);
    EXPECT_FALSE(QFile::exists(uscita));
}

TEST(FileKVT, EngineInputVariant) {
    Stato s;
    s.NumeroGiocatori = 2;
    s.TurnoInCorso = 3;
    s.TurnoAttivo = 3;
    Record a = giocatore("A", [](Record &r) {
        r.set("Colore", "bxn");
        r.set("SorteggioAvversario", "002000002");
        r.set("Risultato", "aAb");
        r.set("Ritirato", "R");
    });
    Record b = giocatore("B", [](Record &r) {
        r.set("Colore", "nbb");
        r.set("SorteggioAvversario", "001003001");
        r.set("Risultato", "bB1");
    });
    QList<QByteArray> righe = testoFileKVT(s, {a, b}, {{1, 2}}, VarianteKVT::Motore).split('\n');
    // The export writes 007 in these columns.
    EXPECT_EQ(righe[0].mid(73, 3), "000");
    // Here a and b are written as plain 1 and 0, while A and B keep the F. They also lose opponent
    // and colour: player B's "003" with "b" comes out as "000" and a blank. No board number
    // follows the rounds.
    EXPECT_EQ(righe[2].mid(62), "R1 002B1F000 0 002N\r");
    EXPECT_EQ(righe[3].mid(62), " 0 001N0F000 1 001B\r");
    // A first round: every line ends at column 63.
    s.TurnoInCorso = s.TurnoAttivo = 0;
    righe = testoFileKVT(s, {a, b}, {}, VarianteKVT::Motore).split('\n');
    EXPECT_EQ(righe[2].size(), 64);
    EXPECT_EQ(righe[3].size(), 64);
}

TEST(FileKVT, ImportOfAFileBuiltHere) {
    EXPECT_EQ(risultatoDaKVT(QStringLiteral("\u00AB ")), QStringLiteral("\u00BD"));
    // Three different codes of the file become the same b, so a later export cannot restore which
    // one was read.
    for (const char *b : {"0F", "0A", "0R"}) EXPECT_EQ(risultatoDaKVT(QString::fromLatin1(b)), QStringLiteral("b"));
    // The letter B is what distinguishes A from a. The export writes "1F" for both, so A returns
    // from an exported file as a.
    EXPECT_EQ(risultatoDaKVT(QStringLiteral("1B")), QStringLiteral("A"));
    EXPECT_EQ(risultatoDaKVT(QStringLiteral("1F")), QStringLiteral("a"));
    EXPECT_EQ(risultatoDaKVT(QStringLiteral("1 ")), QStringLiteral("1"));
    EXPECT_EQ(risultatoDaKVT(QStringLiteral("0 ")), QStringLiteral("0"));
    EXPECT_EQ(risultatoDaKVT(QStringLiteral("  ")), QStringLiteral(" "));

    AppTest t;
    const QByteArray testa = "Primo titolo lungo  Secondo titolo      Terzo               0030502020021000" "0";
    const QByteArray vuota(180, ' ');
    QByteArray righe[] = {
        "verdi luca            TO123456789012CM   2105 15 2200 10     :=1F003B\xAB 002N",
        "Neri Anna             MI            1N   1800 20 0000 00::::::=0A000x1B003N",
        "VIOLA                 FI            NC   0000 00 0000 00:::01D=0R001N0F001B001",
    };
    const QString percorso = t.installazione.percorso("kvt\\Prova.svz");
    t.installazione.scrivi("kvt\\Prova.svz", testa + "\r\n" + vuota + "\r\n" + righe[0] + "\r\n" + righe[1] + "\r\n" +
                                                 righe[2] + "\r\n");
    TorneoKVT k = leggiFileKVT(percorso);
    // Titolo1 takes the first 30 characters of the line, past the 20 of the first title, and
    // therefore ends with the start of the second.
    EXPECT_EQ(k.Titolo1, QStringLiteral("Primo titolo lungo  Secondo ti"));
    EXPECT_EQ(k.NumeroGiocatori, 3);
    EXPECT_EQ(k.NumeroTurni, 5);
    EXPECT_EQ(k.TurnoInCorso, 2);
    ASSERT_EQ(k.giocatori.size(), 3u);
    const Record &v = k.giocatori[0];
    EXPECT_EQ(v.get("CognomeNome"), QStringLiteral("VERDI LUCA").leftJustified(25));
    EXPECT_EQ(v.get("SiglaProvincia"), QStringLiteral("TO"));
    EXPECT_EQ(v.get("Categoria"), QStringLiteral("CM"));
    EXPECT_EQ(v.get("EloCorrente"), QStringLiteral("2105 "));
    EXPECT_EQ(v.get("KappaCorrente"), QStringLiteral("15"));
    EXPECT_EQ(v.get("EloFide"), QStringLiteral("2200"));
    EXPECT_EQ(v.get("StoricoVaganti"), QStringLiteral("     :").leftJustified(30));
    EXPECT_EQ(v.get("Colore"), QStringLiteral("bn").leftJustified(30));
    EXPECT_EQ(v.get("SorteggioAvversario"), QStringLiteral("003002").leftJustified(90));
    EXPECT_EQ(v.get("Risultato"), QStringLiteral("a\u00BD").leftJustified(30));
    // The line does hold a FIDE code, and 10 as the second K factor, but the import leaves these
    // fields unwritten instead of filling them with blanks.
    EXPECT_TRUE(v.maiScritto("CodiceFIDE"));
    EXPECT_TRUE(v.maiScritto("Ritirato"));
    EXPECT_TRUE(v.maiScritto("KappaEloFide"));
    EXPECT_EQ(k.giocatori[1].get("Risultato"), QStringLiteral("bA").leftJustified(30));
    EXPECT_EQ(k.giocatori[1].get("Colore"), QStringLiteral("xn").leftJustified(30));
    EXPECT_EQ(k.giocatori[2].get("Risultato"), QStringLiteral("bb").leftJustified(30));
    EXPECT_EQ(k.giocatori[2].get("StoricoVaganti"), QStringLiteral(":::01D").leftJustified(30));
    // One board: player 3 is White by his letter ("B" before "001"); the others' last four
    // characters are no board of this round.
    ASSERT_EQ(k.tavole.size(), 1u);
    // A board with one player found keeps 0 in the other place.
    EXPECT_EQ(k.tavole[0], (Scacchiera{3, 0}));

    // Written as a tournament: the counts, the player file and the round file.
    Stato &s = t.app().stato;
    s.NomeFile = QStringLiteral("Nuovo");
    s.Titolo2 = QStringLiteral("resta");
    // A leftover value that the import must replace with the round of the file; otherwise the
    // state would point to a round without data.
    s.TurnoAttivo = 9;
    scriviTorneoKVT(t.app().installazione(), s, k);
    EXPECT_EQ(s.Titolo1, k.Titolo1);
    // Only the first title is taken from the file, so the others keep what the state already held.
    EXPECT_EQ(s.Titolo2, QStringLiteral("resta"));
    EXPECT_EQ(s.TurnoInCorso, 2);
    EXPECT_EQ(s.TurnoAttivo, 2);
    EXPECT_EQ(s.NumeroGiocatori, 3);
    // One 512-byte record for each player.
    EXPECT_EQ(t.installazione.leggi("tornei\\Nuovo.plr").size(), 3 * 512);
    // The empty place is written as 0, keeping two lines a board.
    EXPECT_EQ(t.installazione.leggi("tornei\\Nuovo.2"), QByteArray("3\r\n0\r\n"));
    EXPECT_TRUE(t.installazione.esiste("tornei\\Nuovo.dt2"));
}

TEST(FileKVT, BothPlayersOnOneSideTakeTheTwoSides) {
    AppTest t;
    const QByteArray testa = "T" + QByteArray(59, ' ') + "0020501010011000" "0";
    // The rounds are missing, so "=" stands before the board number where a colour letter would
    // be. With no letter, both players fall on the same side of board 1, and the later one becomes
    // White: 2 against 1.
    const QByteArray riga = "X" + QByteArray(55, ' ') + "::::::=001";
    t.installazione.scrivi("kvt\\a.svz", testa + "\r\n\r\n" + riga + "\r\n" + riga + "\r\n");
    TorneoKVT k = leggiFileKVT(t.installazione.percorso("kvt\\a.svz"));
    ASSERT_EQ(k.tavole.size(), 1u);
    EXPECT_EQ(k.tavole[0], (Scacchiera{2, 1}));
    // No block was read: the board number ending the line is no round.
    EXPECT_EQ(k.giocatori[0].get("Colore"), QString(30, u' '));
}

TEST(FileKVT, NoPlayersGiveAnEmptyPlayerFileAndAShortFileFails) {
    AppTest t;
    t.installazione.scrivi("kvt\\zero.svz", "Vuoto" + QByteArray(55, ' ') + "0000500000001000" "0\r\n\r\n");
    TorneoKVT k = leggiFileKVT(t.installazione.percorso("kvt\\zero.svz"));
    // The header announces 000 players, so no player line is looked for and the file may end after
    // its second line.
    EXPECT_TRUE(k.giocatori.empty());
    t.app().stato.NomeFile = QStringLiteral("Zero");
    scriviTorneoKVT(t.app().installazione(), t.app().stato, k);
    EXPECT_TRUE(t.installazione.esiste("tornei\\Zero.plr"));
    // The file is created although it has no records, so a later reader finds an empty list and
    // not a missing file.
    EXPECT_EQ(t.installazione.leggi("tornei\\Zero.plr").size(), 0);

    // The header announces three players and one line follows, so the reading runs past the end
    // and stops with 62.
    t.installazione.scrivi("kvt\\corto.svz", "Corto" + QByteArray(55, ' ') + "0030500000001000" "0\r\n\r\nUNO\r\n");
    EXPECT_EQ(numeroErrore([&] { leggiFileKVT(t.installazione.percorso("kvt\\corto.svz")); }), 62);
}

TEST(FileKVT, RoundTripOfASwissTournamentAfterThreeRounds) {
    AppTest t;
    Svizzero sv = svizzeroDopoTreTurni();
    scriviGiocatori(t.installazione, "Prova", sv.giocatori);
    // Only the round in progress needs its file, since earlier opponents come from the players'
    // records.
    scriviFileTurno(t.app().installazione(), "Prova", 3, sv.turni[2]);
    const QString file = t.installazione.percorso("kvt\\Prova.svz");
    esportaKVT(t.app().installazione(), sv.stato, file);
    TorneoKVT k = leggiFileKVT(file);
    Stato s;
    s.NomeFile = QStringLiteral("Copia");
    scriviTorneoKVT(t.app().installazione(), s, k);
    // The boards are rebuilt from the number and colour letter ending each player line, and must
    // give the original pairs in the original order.
    EXPECT_EQ(k.tavole, sv.turni[2]);
    auto copia = leggiGiocatori(t.installazione, "Copia");
    ASSERT_EQ(copia.size(), 10u);
    for (int n = 0; n < 10; ++n) {
        const Record &o = sv.giocatori[n], &c = copia[n];
        SCOPED_TRACE(n + 1);
        // "Giocatore Numero 01 Lungo" is cut to "GIOCATORE NUMERO 01 LU" and then padded to the
        // width of the field.
        EXPECT_EQ(c.get("CognomeNome"), o.get("CognomeNome").left(22).toUpper().leftJustified(25));
        EXPECT_EQ(c.get("SiglaProvincia"), o.get("SiglaProvincia"));
        EXPECT_EQ(c.get("Categoria"), o.get("Categoria"));
        EXPECT_EQ(c.val("EloCorrente"), std::abs(o.val("EloCorrente")));
        EXPECT_EQ(c.get("Colore").left(3), o.get("Colore").left(3));
        EXPECT_EQ(c.get("SorteggioAvversario").left(9), o.get("SorteggioAvversario").left(9));
        QString attesi = o.get("Risultato").left(3);
        // Board 5 used A and B, which share their codes in the file with a and b, so the
        // lower-case letters are expected back.
        attesi.replace(u'A', u'a').replace(u'B', u'b');
        EXPECT_EQ(c.get("Risultato").left(3), attesi);
    }
    // Player 2 drew on board 2 in round 1. This checks directly that « is turned back into ½.
    EXPECT_EQ(copia[1].get("Risultato").left(1), QStringLiteral("\u00BD"));
}
