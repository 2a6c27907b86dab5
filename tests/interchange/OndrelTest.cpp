// The festival set of the Ondrel program: the bridges' four files written from a tournament, the
// accelerated bridge's virtual round, and the reading rules of a group file.
#include <gtest/gtest.h>

#include <QFile>

#include "interchange/Ondrel.h"
#include "interchange/PonteOndrel.h"
#include "interchange/TorneoOndrel.h"
#include "platform/Errore.h"
#include "support/Errori.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// A player line of the 7-player tournament: name padded to 25, a blank, province and category.
QByteArray riga(const char *nome, const char *provinciaCategoria, const char *gruppi) {
    // The opening quote, 25 characters of name, the blank and the 4 characters of province and
    // category make 31, so the round groups start at index 31. leftJustified pads but does not
    // cut, so a name longer than 25 would shift them.
    return '"' + QByteArray(nome).leftJustified(25) + ' ' + provinciaCategoria + gruppi + "\"\r\n";
}

// Builds the whole expected group file: the header line, eight lines of board numbers, then one
// line per player. `v` holds a virtual-round group for each of the 7 players, placed before the
// real ones; null leaves them out.
QByteArray gruppoAtteso(const char *testa, const char *v[7]) {
    QByteArray b =
        QByteArray(testa) + "\r\n" + righe({" 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " 6 ", " 7 ", " 0 "});
    // A round takes five characters: the opponent in three digits, a letter, and a result where 2
    // is a win, 1 a draw, 0 a loss and "." none yet. A game appears in both players' strings:
    // 006B1 for player 2 in round 1 is 002N1 for player 6.
    const char *gruppi[7] = {"005B2006N2002B2", "006B1004N0001N0", "007R2007N1004B.", "000R2002B2003N.",
                             "001N0000R0006B1", "002N1001B0005N1", "003R0003B1000R0"};
    for (int i = 0; i < 7; ++i) {
        const StoriaOndrel &s = storiaOndrel()[std::size_t(i)];
        // Player 6 (index 5) has no province or category; four blanks stand in so that the groups
        // keep their place.
        b += riga(s.nome, i == 5 ? "    " : "MI1N", (QByteArray(v ? v[i] : "") + gruppi[i]).constData());
    }
    return b;
}

}  // namespace

TEST(InsiemeOndrel, TheBridgesFourFilesForSevenPlayersAtRoundThree) {
    InstallazioneTemp inst;
    scriviTorneoOndrel(inst);
    const Installazione in(inst.cartella());
    const Stato s = statoOndrel(inst);
    const QByteArray scritto = scriviInsiemeOndrel(in, s, denominazioneTorneo(in, s), "-SV", false);

    EXPECT_EQ(inst.leggi("ondrel\\SIGLA.5"), QByteArray("\"ondrel\"\r\n"));
    // A never-written Denominazione: twenty blanks.
    EXPECT_EQ(inst.leggi("ondrel\\ondrel.Cfg"), righe({"\"ASSENTE\",5", "\"                    \",5",
                                                       "\"ASSENTE\",5", "\"ASSENTE\",5", "\"ASSENTE\",5"}));
    // B = 4: the last board is the unpaired player and 0.
    const QByteArray gruppo = gruppoAtteso("\"Open di Pr-SV\",5,3,7", nullptr);
    EXPECT_EQ(inst.leggi("ondrel\\ondrel.B"), gruppo);
    // The call also returns the text it wrote to ondrel.B, which lets the read-back test below
    // parse the return value directly.
    EXPECT_EQ(scritto, gruppo);
    EXPECT_EQ(inst.leggi("ondrel\\ondrel.BEL"),
              righe({"2000,20", "1900,20", "1800,20", "1700,20", "1600,20", "1550,20", "1500,25"}));
}

TEST(InsiemeOndrel, TheItaloSwissSuffixIsEmpty) {
    InstallazioneTemp inst;
    scriviTorneoOndrel(inst, "A");
    const Installazione in(inst.cartella());
    // A null suffix adds nothing after "Open di Pr", and the blanks around the name passed in are
    // gone from the Cfg line.
    scriviInsiemeOndrel(in, statoOndrel(inst), QStringLiteral("  Coppa  "), QString(), false);
    EXPECT_TRUE(inst.leggi("ondrel\\ondrel.B").startsWith("\"Open di Pr\",5,3,7\r\n"));
    EXPECT_TRUE(inst.leggi("ondrel\\ondrel.Cfg").startsWith("\"ASSENTE\",5\r\n\"Coppa\",5\r\n"));
}

TEST(InsiemeOndrel, TheAcceleratedBridgeAddsTheVirtualRound) {
    InstallazioneTemp inst;
    scriviTorneoOndrel(inst, "T");
    const Installazione in(inst.cartella());
    scriviInsiemeOndrel(in, statoOndrel(inst), denominazioneTorneo(in, statoOndrel(inst)), "-SV", true);
    EXPECT_EQ(inst.leggi("ondrel\\ondrel.Cfg"), righe({"\"ASSENTE\",6", "\"                    \",6",
                                                       "\"ASSENTE\",6", "\"ASSENTE\",6", "\"ASSENTE\",6"}));
    // Rounds + 1 and current + 1 in the header; 1 to 3 of 7 players win the virtual round.
    const char *virtuali[7] = {"001B2", "002B2", "003B2", "004N0", "005N0", "006N0", "007N0"};
    // The virtual group names the player himself as opponent and comes first, so player 1's groups
    // become 001B2005B2006N2002B2. Boards and real groups stay as in the plain file.
    EXPECT_EQ(inst.leggi("ondrel\\ondrel.B"), gruppoAtteso("\"Open di Pr-SV\",6,4,7", virtuali));
}

TEST(InsiemeOndrel, TheVirtualRoundOfEightPlayersAndALineOfRoundZero) {
    GiocatoreOndrel g{
        .cognomeNome = QStringLiteral("X").leftJustified(25), .siglaProvincia = "TO", .categoria = "2N"};
    // Half the field, rounded down, wins the virtual round: of 8 players, number 4 gets 004B2 and
    // number 5 gets 005N0, while of 7 the cut falls after 3.
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(rigaGiocatoreOndrel(g, i, 8, 0, true).mid(31, 5),
                  QStringLiteral("%1%2").arg(i, 3, 10, QChar(u'0')).arg(i <= 4 ? "B2" : "N0"))
            << i;
    EXPECT_EQ(rigaGiocatoreOndrel(g, 12, 30, 0, true).mid(31, 5), "012B2");
    // At round 0 without acceleration no group follows: quote, 25 of name, blank, 4 and closing
    // quote make 32 characters.
    const QString zero = rigaGiocatoreOndrel(g, 1, 8, 0);
    EXPECT_EQ(zero.size(), 32);
    EXPECT_EQ(zero, u'"' + QStringLiteral("X").leftJustified(25) + QStringLiteral(" TO2N\""));
}

TEST(InsiemeOndrel, AMissingRoundFileIsError53BeforeAnyFileIsWritten) {
    InstallazioneTemp inst;
    scriviTorneoOndrel(inst);
    // Round 3 is the round in progress, and its file supplies the boards of the group file.
    QFile::remove(inst.percorso("tornei\\Prova.3"));
    const Installazione in(inst.cartella());
    EXPECT_EQ(numeroErrore([&] { scriviInsiemeOndrel(in, statoOndrel(inst), QString(), "-SV", false); }), 53);
    // The set must be left untouched on failure, so the round file has to be read before the first
    // of the four files is written.
    EXPECT_FALSE(inst.esiste("ondrel\\SIGLA.5"));
    EXPECT_FALSE(inst.esiste("ondrel\\ondrel.B"));
}

TEST(InsiemeOndrel, ARoundFileThatEndsEarlyReadsTheMissingNumbersAsZero) {
    InstallazioneTemp inst;
    scriviTorneoOndrel(inst);
    // Seven numbers, no eighth. Read in pairs they give 1-2, 3-4, 5-6 and 7 with 0, the same last
    // board as for an unpaired player.
    inst.scrivi("tornei\\Prova.3", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
    const GruppoOndrel g = gruppoTorneoOndrel(Installazione(inst.cartella()), statoOndrel(inst), "-SV");
    ASSERT_EQ(g.scacchiere.size(), 4u);
    EXPECT_EQ(g.scacchiere[3], (Scacchiera{7, 0}));
}

TEST(LetturaOndrel, TheReadingRulesOfARoundGroup) {
    const QChar mezzo(0x00BD);
    struct Caso {
        const char *gruppo;
        TurnoOndrel atteso;
    } casi[] = {
        {"007B2", {7, u'b', u'1'}}, {"012N1", {12, u'n', mezzo}}, {"003B0", {3, u'b', u'0'}},
        {"004Nx", {4, u'n', u'x'}}, {"005X.", {5, u'X', u'.'}},   {"000G2", {0, u'G', u'a'}},
        {"000G0", {0, u'G', u'b'}}, {"000F1", {0, u'F', u'b'}},   {"000F2", {0, u'F', u'a'}},
        {"000A2", {0, u'A', u'a'}}, {"000A0", {0, u'A', u'b'}},   {"000R2", {0, u'R', u'a'}},
        {"000R0", {0, u'R', u'b'}}, {"000R1", {0, u'R', u'b'}},   {"abcB2", {0, u'b', u'1'}},
    };
    // The letter decides the reading. B and N turn lower case and their 2, 1, 0 become 1, ½, 0. G,
    // F, A and R stay as they are, with 2 read as "a" and 0 or 1 as "b". Unknown letters and
    // results pass through, and an opponent that is not a number counts as 0 without spoiling the
    // rest.
    for (const Caso &c : casi)
        EXPECT_EQ(leggiGruppoTurnoOndrel(QString::fromLatin1(c.gruppo)), c.atteso) << c.gruppo;
}

TEST(LetturaOndrel, ItemsSplitAtCommasAndLineEndsQuotedItemsWhole) {
    // Unquoted items lose their blanks (" 3 " gives "3"), quoted ones keep commas and inner or
    // trailing blanks, and the last item needs no line end after it.
    EXPECT_EQ(vociOndrel("\"Open, di\",5, 3 ,7\r\n 7 \r\n\"A  B \"\r\n0"),
              (QStringList{"Open, di", "5", "3", "7", "7", "A  B ", "0"}));
}

TEST(LetturaOndrel, AGroupFileWrittenByTheBridgeReadsBackIntoThePlayersRounds) {
    InstallazioneTemp inst;
    scriviTorneoOndrel(inst);
    const Installazione in(inst.cartella());
    const GruppoOndrel g =
        leggiGruppoOndrel(scriviInsiemeOndrel(in, statoOndrel(inst), QString(), "-SV", false));
    EXPECT_EQ(g.titolo, "Open di Pr-SV");
    EXPECT_EQ(g.turni, 5);
    EXPECT_EQ(g.turnoInCorso, 3);
    ASSERT_EQ(g.scacchiere.size(), 4u);
    EXPECT_EQ(g.scacchiere[1], (Scacchiera{3, 4}));
    ASSERT_EQ(g.giocatori.size(), 7u);
    struct Atteso {
        int giocatore;
        const char *colore, *risultato, *avversari;
    } attesi[] = {
        {2, "bnn", "\u00BD00", "006004001"},  // a draw reads back as "½"
        {3, "Rnb", "a\u00BD.", "007007004"},  // a forfeit win as colour R and "a"; "." kept
        {4, "Rbn", "a1.", "000002003"},       // a bye win too
        {5, "nRb", "0b\u00BD", "001000006"},  // a bye loss as R and "b"
        {7, "RbR", "b\u00BDb", "003003000"},
    };
    for (const Atteso &a : attesi) {
        const GiocatoreOndrel &p = g.giocatori[std::size_t(a.giocatore - 1)];
        // The strings cover 30 rounds: three played plus 27 dots for colour and result, and 9
        // digits plus 81 blanks for opponents at three characters a round. Player 2's
        // 006B1004N0001N0 thus reads back as "bnn", "½00" and "006004001".
        EXPECT_EQ(p.colore, QString::fromUtf8(a.colore) + QString(27, u'.')) << a.giocatore;
        EXPECT_EQ(p.risultato, QString::fromUtf8(a.risultato) + QString(27, u'.')) << a.giocatore;
        EXPECT_EQ(p.avversari, QString::fromLatin1(a.avversari) + QString(81, u' ')) << a.giocatore;
    }
    EXPECT_EQ(g.giocatori[0].cognomeNome, QStringLiteral("ROSSI MARIO").leftJustified(25));
    EXPECT_EQ(g.giocatori[0].siglaProvincia, "MI");
    EXPECT_EQ(g.giocatori[0].categoria, "1N");
}
