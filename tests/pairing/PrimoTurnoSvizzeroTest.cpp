// First Swiss and accelerated rounds, their colour choice, the check of the field before a round
// robin or a first round, and the test for missing results.
#include <gtest/gtest.h>

#include <QDir>

#include "core/Stato.h"
#include "pairing/PrimoTurnoSvizzero.h"
#include "platform/Percorsi.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace talmor {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Scacchiera. A failed comparison then shows boards as "1-5", White first, the same notation as
// the expected strings.
void PrintTo(const Scacchiera &s, std::ostream *os) {
    *os << s.bianco << "-" << s.nero;
}
}  // namespace talmor

namespace {

// "1-5 6-2" to its boards.
std::vector<Scacchiera> scacchiere(const char *testo) {
    std::vector<Scacchiera> s;
    // Empty parts are skipped, so extra blanks between boards do no harm. Each board must hold a
    // dash, because both halves are read by index.
    for (const QString &b : QString::fromUtf8(testo).split(u' ', Qt::SkipEmptyParts)) {
        const QStringList n = b.split(u'-');
        s.push_back({n[0].toInt(), n[1].toInt()});
    }
    return s;
}

// Fills just the fields these tests depend on. The name has to match the "Prova" files that the
// tests write and read back under tornei.
Stato stato(int giocatori, int turnoInCorso = 0) {
    Stato s;
    s.NomeFile = QStringLiteral("Prova");
    s.NumeroGiocatori = std::int16_t(giocatori);
    s.TurnoInCorso = std::int16_t(turnoInCorso);
    return s;
}

}  // namespace

TEST(PrimoTurnoSvizzero, PairsTheHalvesWithAlternatingColours) {
    // The field is cut in two and each player of the upper half meets the one at the same place in
    // the lower: with 8, player 1 meets 5 and 2 meets 6. colore 1 gives player 1 White on board 1,
    // then the upper half alternates; colore 0 swaps each board. The accelerated form does this
    // within two groups, the first of 2 * (n / 4) players: with 10, players 1-4 give 1-3 4-2 and
    // 5-10 give 5-8 9-6 7-10. Alternation runs on across the groups.
    struct Caso {
        bool accelerato;
        int giocatori, colore;
        const char *atteso;
    } casi[] = {
        {false, 8, 1, "1-5 6-2 3-7 8-4"},
        {false, 8, 0, "5-1 2-6 7-3 4-8"},
        {false, 2, 1, "1-2"},
        {false, 2, 0, "2-1"},
        {false, 12, 1, "1-7 8-2 3-9 10-4 5-11 12-6"},
        {true, 8, 1, "1-3 4-2 5-7 8-6"},
        {true, 8, 0, "3-1 2-4 7-5 6-8"},
        {true, 10, 1, "1-3 4-2 5-8 9-6 7-10"},
        {true, 6, 1, "1-2 5-3 4-6"},
        {true, 2, 1, "1-2"},
        {true, 2, 0, "2-1"},
        {true, 4, 1, "1-2 4-3"},
        {true, 12, 1, "1-4 5-2 3-6 10-7 8-11 12-9"},
    };
    for (const Caso &c : casi) {
        auto s = c.accelerato ? primoTurnoAccelerato(c.giocatori, c.colore)
                              : primoTurnoSvizzero(c.giocatori, c.colore);
        EXPECT_EQ(s, scacchiere(c.atteso))
            << (c.accelerato ? "accelerated " : "Swiss ") << c.giocatori << " c " << c.colore;
    }
}

TEST(PrimoTurnoSvizzero, AnOddFieldGivesTheByeToItsLowestRankedAgainstTheDummy) {
    // The dummy is taken out first, then the last remaining player is set against it on the last
    // board, and the rest are paired by halves. With 8 players and dummy 5, player 8 gets 8-5, and
    // 1 2 3 4 6 7 split into 1 2 3 and 4 6 7. The bye board keeps the player first whichever
    // colour is drawn, as 19-20 shows. A dummy of 0 means none, and the whole field is halved.
    struct Caso {
        int giocatori, colore, fittizio;
        const char *atteso;
    } casi[] = {
        {20, 1, 20, "1-10 11-2 3-12 13-4 5-14 15-6 7-16 17-8 9-18 19-20"},
        {20, 0, 20, "10-1 2-11 12-3 4-13 14-5 6-15 16-7 8-17 18-9 19-20"},
        {8, 1, 5, "1-4 6-2 3-7 8-5"},
        {2, 1, 2, "1-2"},
        {20, 1, 0, "1-11 12-2 3-13 14-4 5-15 16-6 7-17 18-8 9-19 20-10"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(primoTurnoSvizzero(c.giocatori, c.colore, c.fittizio), scacchiere(c.atteso))
            << c.giocatori << " dummy " << c.fittizio << " c " << c.colore;
}

TEST(PrimoTurnoSvizzero, TheDummyIsTheOneRecordNamedSo) {
    // The answer is a record number counted from 1. Both spellings of the name count, and 0 comes
    // back when there is no such record, when two records match, or when the field is odd, as in
    // the last row.
    struct Caso {
        std::vector<const char *> nomi;
        int atteso;
    } casi[] = {
        {{"ROSSI", "BIANCHI", "VERDI", "ZZ - FORFAIT"}, 4},
        {{"ROSSI", "ZZ FORFAIT", "VERDI", "NERI"}, 2},
        {{"ROSSI", "BIANCHI", "VERDI", "NERI"}, 0},
        {{"ROSSI", "ZZ - FORFAIT", "VERDI", "ZZ FORFAIT"}, 0},
        {{"ROSSI", "BIANCHI", "ZZ - FORFAIT"}, 0},
    };
    for (const Caso &c : casi) {
        // A new installation for each row keeps the player file of one case from reaching the
        // next.
        InstallazioneTemp t(true);
        std::vector<Record> g;
        for (const char *n : c.nomi) g.push_back(giocatore(QString::fromLatin1(n)));
        scriviGiocatori(t, "Prova", g);
        EXPECT_EQ(numeroFittizio(Installazione(t.cartella()), stato(int(c.nomi.size()))), c.atteso) << c.nomi[1];
    }
    InstallazioneTemp t(true);
    std::vector<Record> g;
    for (int i = 1; i <= 5; ++i) g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i)));
    // The withdrawn flag must not hide the dummy. It is number 6, so player 5 gets the bye and 1-4
    // are halved into 1-3 4-2; without a dummy the six would give 1-4 5-2 3-6.
    g.push_back(giocatore(QStringLiteral("ZZ - FORFAIT"), [](Record &r) { r.set("Ritirato", "R"); }));
    scriviGiocatori(t, "Prova", g);
    scriviPrimoTurnoSvizzero(Installazione(t.cartella()), stato(6), 1);
    EXPECT_EQ(t.leggi(QStringLiteral("tornei\\Prova.1")), QByteArray("1\r\n3\r\n4\r\n2\r\n5\r\n6\r\n"));
}

TEST(PrimoTurnoSvizzero, ColourFromTheAnswerOrTheClockSeconds) {
    const QDate d(2026, 12, 21);
    // Yes and No decide by themselves: both are tried at second 1, and No still gives 0. Cancel
    // takes the parity of the clock's seconds, so 37 gives 1 and 58 gives 0.
    struct Caso {
        Risposta risposta;
        QTime ora;
        int atteso;
    } casi[] = {
        {Risposta::Yes, QTime(10, 30, 1), 1},     {Risposta::No, QTime(10, 30, 1), 0},
        {Risposta::Cancel, QTime(10, 30, 0), 0},  {Risposta::Cancel, QTime(10, 30, 37), 1},
        {Risposta::Cancel, QTime(23, 59, 58), 0}, {Risposta::Cancel, QTime(13, 0, 59), 1},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(coloreDaRisposta(c.risposta, QDateTime(d, c.ora)), c.atteso)
            << c.ora.toString().toStdString();

    const Messaggio m = domandaColorePrimoTurno();
    EXPECT_EQ(m.testo, QStringLiteral("Bianco sulla prima scacchiera? (Annulla => sorteggio)."));
    EXPECT_EQ(m.pulsanti, Pulsanti::YesNoCancel);
    EXPECT_EQ(m.icona, Icona::Nessuna);
    EXPECT_EQ(m.predefinito, 1);
    EXPECT_EQ(m.titolo, QStringLiteral("Primo turno svizzero"));
}

TEST(PrimoTurnoSvizzero, WritesTheRoundFileInPlainDigits) {
    InstallazioneTemp t(true);
    Installazione inst(t.cartella());
    // One number a line, White before Black, each line ended by CR LF and no padding: 1-5 6-2
    // becomes 1, 5, 6, 2.
    scriviPrimoTurnoSvizzero(inst, stato(8), 1);
    EXPECT_EQ(t.leggi(QStringLiteral("tornei\\Prova.1")),
              QByteArray("1\r\n5\r\n6\r\n2\r\n3\r\n7\r\n8\r\n4\r\n"));
    // Same file name as before. The exact comparison shows that the ten new lines replace the
    // eight old ones and are not added after them.
    scriviPrimoTurnoAccelerato(inst, stato(10), 1);
    EXPECT_EQ(t.leggi(QStringLiteral("tornei\\Prova.1")),
              QByteArray("1\r\n3\r\n4\r\n2\r\n5\r\n8\r\n9\r\n6\r\n7\r\n10\r\n"));
}

TEST(PrimoTurnoSvizzero, AFieldThatCannotBePairedIsRefused) {
    const QString dispari = QStringLiteral(
        "Accoppiamento impossibile: il numero dei giocatori è dispari.\nNon si può proseguire\n"
        "Eseguire un sorteggio (Sorteggi), che aggiunge il giocatore fittizio \"ZZ - FORFAIT\".");
    const QString pochi =
        QStringLiteral("Accoppiamento impossibile: servono almeno due giocatori.\nNon si può proseguire");
    // Too few players is decided before oddness: 1 is odd and yet gets the message about two
    // players, as does the even -4.
    struct Caso {
        int giocatori;
        QString atteso;  // empty: no message
    } casi[] = {{0, pochi}, {1, pochi}, {-4, pochi}, {3, dispari}, {7, dispari}, {2, {}}, {4, {}}, {16, {}}};
    for (const Caso &c : casi) {
        const auto m = funControlloNumeroGiocatori(c.giocatori);
        ASSERT_EQ(m.has_value(), !c.atteso.isEmpty()) << c.giocatori;
        // An accepted field has no message, so the checks below, which dereference m, must be
        // skipped.
        if (!m) continue;
        EXPECT_EQ(m->testo, c.atteso) << c.giocatori;
        EXPECT_EQ(m->pulsanti, Pulsanti::OK);
        EXPECT_EQ(m->icona, Icona::Critica);
        EXPECT_EQ(m->titolo, QStringLiteral("Elaborazione automatica turni"));
    }
}

TEST(PrimoTurnoSvizzero, MissingResultsOfTheLastPairedRound) {
    EXPECT_EQ(QString(QStringLiteral("1\u00BD0aAbB")).size(), 7);
    for (QChar c : QStringLiteral("1\u00BD0aAbB")) EXPECT_TRUE(risultatoPresente(c)) << int(c.unicode());
    // Case matters to neither group: a, A, b and B are results, while x and X both count as
    // missing.
    for (QChar c : {QChar(u'.'), QChar(u'x'), QChar(u' '), QChar(0), QChar(u'X'), QChar(u'2')})
        EXPECT_FALSE(risultatoPresente(c)) << int(c.unicode());

    InstallazioneTemp t(true);
    Installazione inst(t.cartella());
    // Risultato holds one character a round, so round 3 of "1½x" is its third character. One
    // player without a result is enough to make the round incomplete.
    auto conRisultati = [](const QString &risultati) {
        return giocatore(QStringLiteral("ROSSI"), [&](Record &r) { r.set("Risultato", risultati); });
    };
    // Round 2 complete for both players, round 3 not: "x" (adjourned) and "." (bye not entered).
    scriviGiocatori(t, QStringLiteral("Prova"),
                    {conRisultati(QStringLiteral("1\u00BDx")), conRisultati(QStringLiteral("bB."))});
    EXPECT_FALSE(mancanoRisultati(inst, stato(2, 0)));  // nothing paired yet: never tested
    EXPECT_FALSE(mancanoRisultati(inst, stato(2, 1)));
    EXPECT_FALSE(mancanoRisultati(inst, stato(2, 2)));
    EXPECT_TRUE(mancanoRisultati(inst, stato(2, 3)));

    // Every record of the file counts, also past NumeroGiocatori; a never-written field is missing.
    Record mai = giocatore(QStringLiteral("ZZ"));
    // Raw null bytes fill all 30 places. The two players before this record have their round 1
    // results, so the true answer below can come just from this third record, although the state
    // counts two players.
    mai.setByte("Risultato", QByteArray(30, '\0'));
    scriviGiocatori(t, QStringLiteral("Prova"),
                    {conRisultati(QStringLiteral("1")), conRisultati(QStringLiteral("0")), mai});
    EXPECT_TRUE(mancanoRisultati(inst, stato(2, 1)));
    EXPECT_TRUE(mancanoRisultati(inst, stato(2, 31)));  // past the 30 rounds of the field

    const Messaggio m = domandaRisultatiMancanti();
    EXPECT_EQ(m.testo, QStringLiteral("Attenzione: mancano uno o più risultati. Continuo?"));
    EXPECT_EQ(m.pulsanti, Pulsanti::OKCancel);
    EXPECT_EQ(m.titolo, QStringLiteral("Accoppiamento automatico."));
}
