// The round-robin table against the Berger tables, and the round files of a whole round robin.
#include <gtest/gtest.h>

#include <QDir>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/Stato.h"
#include "pairing/TurnoItaliana.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

using Coppia = std::pair<int, int>;  // White, Black
using Turno = std::vector<Coppia>;

// "1-4 2-3" to its boards.
Turno turno(const char *testo) {
    Turno t;
    for (const QString &b : QString::fromUtf8(testo).split(u' ', Qt::SkipEmptyParts)) {
        const QStringList n = b.split(u'-');
        t.emplace_back(n[0].toInt(), n[1].toInt());
    }
    return t;
}

// The boards of funTurnoItaliana's text, checking its layout: six characters a board, each number
// right-aligned in three.
Turno tabella(int ultimo, int giocatori) {
    const QString s = funTurnoItaliana(std::int16_t(ultimo), std::int16_t(giocatori));
    EXPECT_EQ(s.size(), 3 * giocatori) << "round " << ultimo + 1;
    Turno t;
    QString rifatto;
    for (int i = 0; i + 6 <= s.size(); i += 6) {
        t.emplace_back(s.mid(i, 3).trimmed().toInt(), s.mid(i + 3, 3).trimmed().toInt());
        rifatto += QString::number(t.back().first).rightJustified(3) +
                   QString::number(t.back().second).rightJustified(3);
    }
    EXPECT_EQ(s, rifatto);
    return t;
}

Turno invertito(Turno t) {
    for (Coppia &c : t) std::swap(c.first, c.second);
    return t;
}

// The Berger tables of the FIDE Handbook, round by round.
const std::map<int, std::vector<const char *>> &berger() {
    static const std::map<int, std::vector<const char *>> t{
        {2, {"1-2"}},
        {4, {"1-4 2-3", "4-3 1-2", "2-4 3-1"}},
        {6, {"1-6 2-5 3-4", "6-4 5-3 1-2", "2-6 3-1 4-5", "6-5 1-4 2-3", "3-6 4-2 5-1"}},
        {8,
         {"1-8 2-7 3-6 4-5", "8-5 6-4 7-3 1-2", "2-8 3-1 4-7 5-6", "8-6 7-5 1-4 2-3", "3-8 4-2 5-1 6-7",
          "8-7 1-6 2-5 3-4", "4-8 5-3 6-2 7-1"}},
        {10,
         {"1-10 2-9 3-8 4-7 5-6", "10-6 7-5 8-4 9-3 1-2", "2-10 3-1 4-9 5-8 6-7", "10-7 8-6 9-5 1-4 2-3",
          "3-10 4-2 5-1 6-9 7-8", "10-8 9-7 1-6 2-5 3-4", "4-10 5-3 6-2 7-1 8-9", "10-9 1-8 2-7 3-6 4-5",
          "5-10 6-4 7-3 8-2 9-1"}},
        {16,
         {"1-16 2-15 3-14 4-13 5-12 6-11 7-10 8-9", "16-9 10-8 11-7 12-6 13-5 14-4 15-3 1-2",
          "2-16 3-1 4-15 5-14 6-13 7-12 8-11 9-10"}},
    };
    return t;
}

// The Berger table by its arithmetic, independent of the construction under test: in round r of the
// first cycle, players i and j below N meet when i + j = r + 1 modulo N - 1, and N meets the p with
// 2p = r + 1; N sits on board 1 with Black in odd rounds, the other boards follow from p + 1 up; of
// two players below N the smaller has White when they differ by an odd number.
Turno bergerAritmetico(int n, int r) {
    const int m = n - 1;
    auto modulo = [m](int x) { return ((x - 1) % m + m) % m + 1; };  // 1 .. N - 1
    int p = 1;
    while (modulo(2 * p) != modulo(r + 1)) ++p;
    Turno t{r % 2 ? Coppia{p, n} : Coppia{n, p}};
    for (int k = 2; k <= n / 2; ++k) {
        const int a = modulo(p + k - 1), b = modulo(r + 1 - a);
        const int lo = std::min(a, b), hi = std::max(a, b);
        t.push_back((hi - lo) % 2 ? Coppia{lo, hi} : Coppia{hi, lo});
    }
    return t;
}

}  // namespace

TEST(TurnoItaliana, FirstCycleIsTheBergerTable) {
    for (const auto &[n, turni] : berger()) {
        for (size_t r = 1; r <= turni.size(); ++r)
            EXPECT_EQ(tabella(int(r) - 1, n), turno(turni[r - 1])) << n << " players, round " << r;
        for (int r = 1; r < n; ++r)
            EXPECT_EQ(tabella(r - 1, n), bergerAritmetico(n, r)) << n << " players, round " << r;
    }
    // Board 1 of round 1 with 8 players: two blanks, 1, two blanks, 8.
    EXPECT_EQ(funTurnoItaliana(0, 8), QStringLiteral("  1  8  2  7  3  6  4  5"));
}

TEST(TurnoItaliana, EveryPairMeetsOnceAPerCycleAndPlayerNAlternates) {
    for (int n : {2, 4, 6, 8, 10, 16}) {
        std::set<Coppia> incontri;
        for (int r = 1; r < n; ++r) {
            const Turno t = tabella(r - 1, n);
            std::set<int> inTurno;
            for (auto [b, w] : t) {
                inTurno.insert(b);
                inTurno.insert(w);
                EXPECT_TRUE(incontri.insert({std::min(b, w), std::max(b, w)}).second)
                    << n << " players: " << b << "-" << w << " again in round " << r;
            }
            EXPECT_EQ(int(inTurno.size()), n) << n << " players, round " << r;
            EXPECT_EQ(*inTurno.begin(), 1);
            EXPECT_EQ(*inTurno.rbegin(), n);
            // Player N on board 1, Black in odd rounds.
            EXPECT_EQ(r % 2 ? t[0].second : t[0].first, n) << n << " players, round " << r;
        }
        EXPECT_EQ(int(incontri.size()), n * (n - 1) / 2);
    }
}

TEST(TurnoItaliana, LaterCyclesRepeatTheTableReversingEverySecond) {
    for (int n : {2, 4, 6, 8, 10, 16}) {
        const int m = n - 1;
        for (int r = 1; r <= m; ++r) {
            const Turno primo = tabella(r - 1, n);
            EXPECT_EQ(tabella(m + r - 1, n), invertito(primo)) << n << " players, round " << m + r;
            EXPECT_EQ(tabella(2 * m + r - 1, n), primo) << n << " players, round " << 2 * m + r;
            EXPECT_EQ(tabella(3 * m + r - 1, n), invertito(primo)) << n << " players, round " << 3 * m + r;
        }
    }
    EXPECT_EQ(tabella(3, 4), turno("4-1 3-2"));
    EXPECT_EQ(tabella(5, 6), turno("6-1 5-2 4-3"));
    EXPECT_EQ(tabella(1, 2), turno("2-1"));
    EXPECT_EQ(tabella(2, 2), turno("1-2"));
}

TEST(TurnoItaliana, NoTableForAFieldItCannotPair) {
    struct Caso {
        int ultimo, giocatori;
    } casi[] = {{0, 0}, {0, 1}, {3, 1}, {0, 3}, {2, 7}, {0, -2}, {-1, 8}};
    for (const Caso &c : casi)
        EXPECT_EQ(funTurnoItaliana(std::int16_t(c.ultimo), std::int16_t(c.giocatori)), QString())
            << c.ultimo << " " << c.giocatori;
}

TEST(TurnoItaliana, WritesEachRoundOfTheTournamentIntoItsRoundFile) {
    InstallazioneTemp t(true);
    Installazione inst(t.cartella());
    Stato s;
    s.NomeFile = QStringLiteral("Prova");
    s.NumeroGiocatori = 6;
    const std::vector<const char *> &turni = berger().at(6);
    // The five rounds, as each store step would leave TurnoInCorso, then the second cycle's first.
    for (int r = 1; r <= 6; ++r) {
        s.TurnoInCorso = std::int16_t(r - 1);
        ASSERT_TRUE(scriviTurnoItaliana(inst, s));
        Turno atteso = r <= 5 ? turno(turni[r - 1]) : invertito(turno(turni[0]));
        QByteArray byte;
        for (auto [b, n] : atteso)
            byte += QByteArray::number(b).rightJustified(3) + "\r\n" +
                    QByteArray::number(n).rightJustified(3) + "\r\n";
        EXPECT_EQ(t.leggi(QStringLiteral("tornei\\Prova.") + QString::number(r)), byte) << "round " << r;
    }
    EXPECT_EQ(t.leggi(QStringLiteral("tornei\\Prova.1")),
              QByteArray("  1\r\n  6\r\n  2\r\n  5\r\n  3\r\n  4\r\n"));
    EXPECT_EQ(t.leggi(QStringLiteral("tornei\\Prova.6")),
              QByteArray("  6\r\n  1\r\n  5\r\n  2\r\n  4\r\n  3\r\n"));

    // A round paired again replaces its file.
    s.TurnoInCorso = 0;
    t.scrivi(QStringLiteral("tornei\\Prova.1"), QByteArray(100, 'x'));
    ASSERT_TRUE(scriviTurnoItaliana(inst, s));
    EXPECT_EQ(t.leggi(QStringLiteral("tornei\\Prova.1")),
              QByteArray("  1\r\n  6\r\n  2\r\n  5\r\n  3\r\n  4\r\n"));

    // Round 12 of a 10-player tournament: tornei\Prova.12.
    s.NumeroGiocatori = 10;
    s.TurnoInCorso = 11;
    ASSERT_TRUE(scriviTurnoItaliana(inst, s));
    EXPECT_TRUE(t.esiste(QStringLiteral("tornei\\Prova.12")));
}

TEST(TurnoItaliana, AnEmptyTableOrABadNameWritesNothing) {
    InstallazioneTemp t(true);
    Installazione inst(t.cartella());
    Stato s;
    s.NomeFile = QStringLiteral("Prova");
    s.NumeroGiocatori = 5;
    EXPECT_FALSE(scriviTurnoItaliana(inst, s));
    s.NumeroGiocatori = 0;
    EXPECT_FALSE(scriviTurnoItaliana(inst, s));
    EXPECT_TRUE(QDir(t.percorso(QStringLiteral("tornei"))).isEmpty());

    s.NumeroGiocatori = 4;
    s.NomeFile = QStringLiteral("..\\x");
    try {
        scriviTurnoItaliana(inst, s);
        ADD_FAILURE() << "no error";
    } catch (const ErroreBasic &e) {
        EXPECT_EQ(e.numero(), errn::BadFileName);
    }
    EXPECT_TRUE(QDir(t.cartella()).entryList({"x*"}).isEmpty());
}
