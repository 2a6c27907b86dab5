// The ZIRT file family and the Tango crosstable, without windows.
#include <gtest/gtest.h>


#include "core/RecordGiocatore.h"
#include "interchange/FileZIRT.h"
#include "interchange/CrosstableTango.h"
#include "interchange/Tango.h"
#include "platform/Errore.h"
#include "platform/Testo.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Checks how tournament data passes between the program's records, ZIRT player strings and the
// text crosstable of Tango. Numbers packed into single characters come first, because the player
// strings hold opponents and scores in that form. Strings are then built from a record and turned
// back into records in two variants, and the last tests read a crosstable into such strings and
// write them out as the KillFile files. Rounds start at position 101 for colours, 131 for
// opponents and 161 for results. Those positions count from 1, as in a(), while mid(), replace()
// and z[] count from 0.
const QChar kMezzoZIRT(0x00AB);
// The half point as records hold it. ZIRT strings use character 0xAB instead, so it has to be
// translated in both directions.
const QString kMezzo = QStringLiteral("\u00BD");

// Position p (from 1) of a player string.
QChar a(const QString &s, int p) { return s.at(p - 1); }

}  // namespace

TEST(FileZIRT, NumbersSmallNumbersAndRoundFileNames) {
    // A non-negative number gets a blank where the minus sign would stand, and every number here
    // gets one behind it.
    EXPECT_EQ(numeroZIRT(5), QStringLiteral(" 5 "));
    EXPECT_EQ(numeroZIRT(0), QStringLiteral(" 0 "));
    EXPECT_EQ(numeroZIRT(-1850), QStringLiteral("-1850 "));

    // A number n is stored as Windows-1252 byte n + 45: 12 gives 57, the digit "9", and 210 gives
    // 255, the highest value a byte can hold.
    struct {
        int n;
        char byte;
    } piccoli[] = {{0, '-'}, {1, '.'}, {2, '/'}, {12, '9'}, {210, char(0xFF)}};
    for (auto p : piccoli) {
        const QChar c = carattereZIRT(p.n);
        // Compared as a byte, not as a QChar, because the number lives in the byte: Windows-1252
        // maps some codes between 128 and 159 to characters with quite different Unicode values.
        EXPECT_EQ(aCp1252(QString(c)), QByteArray(1, p.byte)) << p.n;
        EXPECT_EQ(numeroDaCarattereZIRT(QString(c)), p.n);
    }
    try {
        // 211 + 45 is 256, which no longer fits in a byte, so the call must throw. ADD_FAILURE
        // reports the case where it returns.
        carattereZIRT(211);
        ADD_FAILURE() << "211 has no character";
    } catch (const ErroreBasic &e) {
        EXPECT_EQ(e.numero(), 5);
    }

    // The round is a single character of code 48 + round: 9 is still a digit, 10 becomes ":" (58)
    // and 15 becomes "?" (63).
    for (auto [turno, nome] : {std::pair{0, "b.0"}, {9, "b.9"}, {10, "b.:"}, {12, "b.<"}, {15, "b.?"}})
        EXPECT_EQ(nomeFileTurnoZIRT(QStringLiteral("b"), turno), QString::fromLatin1(nome)) << turno;

    // The extension is cut only where the name has one.
    for (auto [scelto, base] : {std::pair{"/i/zrt/PROVA.TOR", "/i/zrt/PROVA"}, {"/i/zrt/PROVAX", "/i/zrt/PROVAX"},
                                {"/i/z.rt/PROVAX", "/i/z.rt/PROVAX"}, {"c:\\zr.t\\TORNEO", "c:\\zr.t\\TORNEO"}})
        EXPECT_EQ(percorsoSenzaEstensione(QString::fromLatin1(scelto)), QString::fromLatin1(base)) << scelto;
}

TEST(FileZIRT, PlayerStringOfTheExport) {
    // A record of a registration: most fields never written.
    Record g = giocatore(QStringLiteral("ROSSI MARIO"), [](Record &r) {
        r.set("Citta", QStringLiteral("PADOVA"));
        r.set("Categoria", QStringLiteral("1N"));
        // One character more than the four the string keeps for this field. NumeroSquadra has one
        // more than its two, and in both the surplus must be cut off.
        r.set("ClassImportata", QStringLiteral("ABCDE"));
        r.set("EloItalia", QStringLiteral("1850"));
        r.set("NumeroSquadra", QStringLiteral("123"));
        r.set("PromozioneOttenuta", QStringLiteral("CM"));
        r.set("Colore", QStringLiteral("bnb"));
        // One character per round: three results, then dots up to 30.
        r.set("Risultato", QStringLiteral("10") + kMezzo + QString(27, u'.'));
        // Three digits per round, here opponents 5, 12 and 7.
        r.set("SorteggioAvversario", QStringLiteral("005012007"));
        r.set("ScacchieraTurno", QString(20, u'9'));
    });
    const QString s = stringaGiocatoreZirt(g, 2);
    ASSERT_EQ(s.size(), 255);
    EXPECT_EQ(s.left(25), QStringLiteral("ROSSI MARIO").leftJustified(25));
    // The town arrives padded with blanks to 13 characters, and dots fill the rest of its 25
    // columns.
    EXPECT_EQ(s.mid(25, 25), QStringLiteral("PADOVA       ") + QString(12, u'.'));
    EXPECT_EQ(s.mid(50, 2), QStringLiteral("1N"));
    EXPECT_EQ(s.mid(71, 4), QStringLiteral("ABCD"));
    EXPECT_EQ(s.mid(75, 4), QStringLiteral("1850"));
    EXPECT_EQ(s.mid(79, 2), QStringLiteral(".."));  // KappaEloItalia never written
    EXPECT_EQ(s.mid(81, 2), QStringLiteral("12"));
    EXPECT_EQ(a(s, 94), u'C');
    EXPECT_EQ(s.mid(94, 6), QStringLiteral("......"));
    EXPECT_EQ(s.mid(100, 3), QStringLiteral("bnb"));
    // Opponents of rounds 1 and 2 only: round 3 is paired but TurnoAttivo is 2.
    EXPECT_EQ(a(s, 131), carattereZIRT(5));
    EXPECT_EQ(a(s, 132), carattereZIRT(12));
    EXPECT_EQ(a(s, 133), u'.');
    // Results are not cut off at round 2 as the opponents are: the half point of round 3 still
    // arrives, at position 163.
    EXPECT_EQ(a(s, 161), u'1');
    EXPECT_EQ(a(s, 163), kMezzoZIRT);
    EXPECT_EQ(aCp1252(QString(a(s, 163))), QByteArray(1, char(171)));
    EXPECT_EQ(s.mid(240, 15), QString(15, u'9'));
    // Fields never written hold NUL characters in a record, and none of them may reach the string;
    // dots take their place.
    EXPECT_FALSE(s.contains(QChar(0)));
}

TEST(FileZIRT, PlayerRecordsOfTheImportAndOfTheChoosersConversion) {
    // Starting from dots makes each position not set below read as empty. Decoded as a packed
    // number, a dot is 1 (46 - 45).
    QString z = QString(255, u'.');
    z.replace(0, 11, QStringLiteral("BIANCHI ELE"));
    z.replace(56, 2, QStringLiteral("PD"));  // Circolo
    z.replace(79, 2, QStringLiteral("25"));  // KappaEloItalia
    // Fractions travel as whole numbers: points and cut Buchholz in halves (5 / 2 = 2.5), Buchholz
    // in quarters (15 / 4 = 3.75).
    z[94] = carattereZIRT(5);                // 2.5 points
    z[95] = carattereZIRT(15);               // Buchholz 3.75
    z[96] = carattereZIRT(3);                // cut Buchholz 1.5
    z[97] = carattereZIRT(2);
    z[98] = carattereZIRT(4);
    z.replace(100, 3, QStringLiteral("bnb"));
    z[130] = carattereZIRT(7);
    z[131] = carattereZIRT(12);
    z[132] = carattereZIRT(3);
    z.replace(160, 3, QStringLiteral("1") + kMezzoZIRT + kMezzoZIRT);
    // These values come beside the string, not from it, and land in EloCorrente, KappaCorrente and
    // CodiceIndividuale in both variants.
    const EloZIRT elo{-1850, 25, 4321};

    // The import writes opponents with leading zeros, takes the club, sets the nation to ITA and
    // leaves the points unwritten. The chooser pads opponents with blanks, decodes the points and
    // leaves club and nation unwritten. The import also translates half points only up to the
    // round in progress: with 2 the third result stays 0xAB, with 3 it becomes a half.
    struct Caso {
        VarianteZIRT variante;
        int turnoInCorso;
        const char *avversari;
        QString risultati;
        const char *circolo;
        const char *punti;
        const char *nazione;
    } casi[] = {
        {VarianteZIRT::Importazione, 2, "007012", QStringLiteral("1") + kMezzo + kMezzoZIRT, "PD", "\0\0\0\0", "ITA"},
        {VarianteZIRT::Importazione, 3, "007012003", QStringLiteral("1") + kMezzo + kMezzo, "PD", "\0\0\0\0", "ITA"},
        {VarianteZIRT::Selettore, 0, "  7 12  3  1", QStringLiteral("1") + kMezzo + kMezzo, "\0\0", "2.5 ", "\0\0\0"},
    };
    for (const Caso &c : casi) {
        const Record g = recordDaZirt(z, elo, c.variante, c.turnoInCorso);
        SCOPED_TRACE(c.avversari);
        // The dots that pad the name are kept as they are, here 14 after the 11 characters of the
        // name.
        EXPECT_EQ(g.get("CognomeNome"), QStringLiteral("BIANCHI ELE").leftJustified(25, u'.'));
        EXPECT_TRUE(g.get("SorteggioAvversario").startsWith(QString::fromLatin1(c.avversari)));
        EXPECT_EQ(g.get("Risultato").left(3), c.risultati);
        // The length is given because the expected text may consist of NUL characters; without it
        // fromLatin1 would stop at the first one and yield an empty string.
        EXPECT_EQ(g.get("Circolo"), QString::fromLatin1(c.circolo, 2));
        EXPECT_EQ(g.get("TotalePunti"), QString::fromLatin1(c.punti, 4));
        EXPECT_EQ(g.get("NazioneFIDE"), QString::fromLatin1(c.nazione, 3));
        EXPECT_EQ(g.val("EloCorrente"), -1850);
        EXPECT_EQ(g.val("KappaCorrente"), 25);
        EXPECT_EQ(g.val("CodiceIndividuale"), 4321);
        EXPECT_EQ(g.val("PosizioneClassifica"), 4);
        EXPECT_EQ(g.get("Colore").left(3), QStringLiteral("bnb"));
    }
    // The import leaves the opponents of later rounds blank; the chooser decodes all 30, "." as 1.
    const Record imp = recordDaZirt(z, elo, VarianteZIRT::Importazione, 2);
    EXPECT_EQ(imp.get("SorteggioAvversario"), QStringLiteral("007012").leftJustified(90));
    const Record sel = recordDaZirt(z, elo, VarianteZIRT::Selettore);
    EXPECT_EQ(sel.get("SorteggioAvversario").right(3), QStringLiteral("  1"));
    EXPECT_EQ(sel.val("Buholz"), 3.75);
    EXPECT_EQ(sel.val("Scarto"), 1.5);
    EXPECT_EQ(sel.val("NumeroVittorie"), 2);
}

TEST(Tango, LinesGetTheirColumnsBack) {
    // The rank is right-aligned in four columns again: "7" gets three blanks, "123" one and "1234"
    // none. An empty line still gets three.
    for (auto [voce, riga] : {std::pair{"7  12 X", "   7  12 X"}, {"12  3 X", "  12  3 X"}, {"123 X", " 123 X"},
                              {"1234 X", "1234 X"}, {"", "   "}})
        EXPECT_EQ(rigaTangoRipristinata(QString::fromLatin1(voce)), QString::fromLatin1(riga)) << voce;
}

namespace {

// A player line as Tango prints it (rank, starting number, name, category, the cells from column 50).
QByteArray rigaTango(int rank, int numero, const char *nome, const QStringList &celle) {
    // Rank and number take ten columns with their blanks, so the name starts at column 11. A name
    // longer than 39 characters would push the cells out of place, as leftJustified does not cut.
    QString l = (QStringLiteral("%1 %2 ").arg(rank, 4).arg(numero, 4) + QString::fromLatin1(nome)).leftJustified(49);
    for (const QString &c : celle) l += c.leftJustified(8);
    return l.toLatin1();
}

}  // namespace

TEST(Tango, TheCrosstableBecomesTheFamilyUnderKillFile) {
    AppTest t;
    t.installazione.scrivi("txt\\tango.txt", crosstableTango());
    // With 12 players typed, rank 7's line fills player string 12.
    EXPECT_EQ(leggiCrosstableTango(t.installazione.percorso("txt\\tango.txt"), {12, 2, QStringLiteral("2")})
                  .stringhe[11]
                  .left(9),
              QStringLiteral("ZETA ZENO"));
    // A round-2 cell "012B1": "b" at 102, "1" at 162 and the character of code 57, "9", at 132.
    t.installazione.scrivi("txt\\t.txt", "a\r\nb\r\nc\r\nd\r\ntitolo\r\n---\r\n" +
                                              rigaTango(3, 2, "X", {"001N0", "012B1"}) + "\r\n");
    // The line has rank 3 and starting number 2, and its string is at index 1: strings are placed
    // by starting number, not by rank.
    const QString s12 = leggiCrosstableTango(t.installazione.percorso("txt\\t.txt"), {12, 2, "2"}).stringhe[1];
    EXPECT_EQ(QString(a(s12, 102)) + a(s12, 162) + a(s12, 132), QStringLiteral("b19"));
    const TorneoZIRT z =
        leggiCrosstableTango(t.installazione.percorso("txt\\tango.txt"), {7, 2, QStringLiteral("2")});
    // Seven players give eight strings, one for each starting number and a filler at the end.
    ASSERT_EQ(z.stringhe.size(), 8);
    const QString &s2 = z.stringhe[1];
    ASSERT_EQ(s2.size(), 200);
    EXPECT_EQ(s2.left(52), QStringLiteral("BETA BRUNO").leftJustified(50) + QStringLiteral("2N"));
    EXPECT_EQ(a(s2, 102), u'b');
    EXPECT_EQ(a(s2, 162), u'1');
    EXPECT_EQ(a(s2, 132), carattereZIRT(6));
    EXPECT_EQ(a(s2, 101), u'n');
    EXPECT_EQ(a(s2, 131), carattereZIRT(1));
    // Rounds beyond R are not read.
    EXPECT_EQ(a(s2, 103), u'.');
    EXPECT_EQ(a(s2, 133), u'.');
    EXPECT_EQ(a(s2, 163), u'.');
    // A blank colour: "*" with "a" for a 1, "b" otherwise.
    const QString &s7 = z.stringhe[6];
    EXPECT_EQ(s7.left(10), QStringLiteral("GAMMA GINO"));
    EXPECT_EQ(QString(a(s7, 101)) + a(s7, 161), QStringLiteral("b1"));
    EXPECT_EQ(QString(a(s7, 102)) + a(s7, 162), QStringLiteral("n0"));
    // Read again with four rounds, because the blank colours of the sample are in rounds 3 and 4.
    const TorneoZIRT z3 =
        leggiCrosstableTango(t.installazione.percorso("txt\\tango.txt"), {7, 4, QStringLiteral("4")});
    EXPECT_EQ(QString(a(z3.stringhe[6], 103)) + a(z3.stringhe[6], 163), QStringLiteral("*a"));
    EXPECT_EQ(QString(a(z3.stringhe[1], 104)) + a(z3.stringhe[1], 164), QStringLiteral("*b"));
    // Starting number 12 (rank 7 in column 4) is above the 7 players: not carried; the filler.
    EXPECT_EQ(z.stringhe[7], QString(254, u'.'));
    for (const QString &s : z.stringhe) EXPECT_FALSE(s.contains(QStringLiteral("ZETA")));
    EXPECT_EQ(z.titoli, (QStringList{QStringLiteral("Open di Prova"), QString(30, u'.'), QString(30, u'.')}));

    const QString tor = scriviFamigliaTango(t.app().installazione(), z);
    EXPECT_TRUE(tor.endsWith(QLatin1String("/zrt/KillFile.tor")));
    // The 8 equals the number of strings, filler included, and the same number of zero lines
    // follows them.
    QByteArray atteso = "2\r\n\r\n 8 \r\n 4 \r\n2\r\n2\r\nOpen di Prova\r\n" + QByteArray(30, '.') + "\r\n" +
                        QByteArray(30, '.') + "\r\n";
    // Encoded as Windows-1252, like the packed numbers, so that one character stays one byte.
    for (const QString &s : z.stringhe) atteso += aCp1252(s) + "\r\n";
    for (int i = 0; i < 8; ++i) atteso += " 0 \r\n";
    atteso += "semilamp\r\n........\r\n";
    EXPECT_EQ(t.installazione.leggi("zrt\\KillFile.tor"), atteso);
    // For eight strings, 24 lines are three each, and the 16 lines of the PRA file two each.
    EXPECT_EQ(t.installazione.leggi("zrt\\KillFile.ELO"), QByteArray(" 0 \r\n").repeated(24));
    EXPECT_EQ(t.installazione.leggi("zrt\\KillFile.PRA"), QByteArray(" 0 \r\n").repeated(16));
}

TEST(Tango, ACrosstableWithoutItsRuleOrWithANumberBeyond210Stops) {
    AppTest t;
    // The number tells the causes apart: 62 when no rule of dashes follows the title, 9 for a
    // starting number of 211, 5 for an opponent of 211, the same number carattereZIRT gives.
    struct {
        QByteArray testo;
        int errore;
    } casi[] = {
        {"a\r\nb\r\nc\r\nd\r\ntitolo\r\nnessuna riga\r\n", 62},
        {"a\r\nb\r\nc\r\nd\r\ntitolo\r\n---\r\n" + rigaTango(1, 211, "X", {}) + "\r\n", 9},
        {"a\r\nb\r\nc\r\nd\r\ntitolo\r\n---\r\n" + rigaTango(1, 1, "X", {"211B1"}) + "\r\n", 5},
    };
    for (const auto &c : casi) {
        t.installazione.scrivi("txt\\t.txt", c.testo);
        try {
            leggiCrosstableTango(t.installazione.percorso("txt\\t.txt"), {4, 1, QStringLiteral("1")});
            ADD_FAILURE() << c.errore;
        } catch (const ErroreBasic &e) {
            EXPECT_EQ(e.numero(), c.errore);
        }
    }
}
