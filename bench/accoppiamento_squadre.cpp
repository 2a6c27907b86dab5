// Italo-Swiss pairing of team rounds, timed over plain data.
//
// 1. Round 10 of 100 teams after nine random rounds without rematches (fixed seed), board points
//    drawn at random: the whole pairing, top-down pass and any backtracking (target: under 50 ms).
// 2. A dead end of 24 teams: every pair has met but for two cycles of 11 and 13 teams, so no
//    pairing exists; the backtracking releases table after table until all 24 teams are released
//    and the search over them fails (target: under one second).
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>

#include "teams/AccoppiamentoSquadre.h"
#include "TorneoSintetico.h"

using namespace talmor;

namespace {

using bench::millisecondi;

std::vector<StoriaSquadra> cento() {
    QRandomGenerator g(10);
    const int n = 100;
    std::vector<StoriaSquadra> s(n);
    for (int k = 0; k < 9; ++k) {
        ParametriIS p{.turno = k + 1, .inizio = 1};
        const EsitoIS e = accoppiaItaloSvizzeroSquadre(s, p);
        for (const Scacchiera &t : e.tavoli) {
            const QChar pb = QChar('A' + int(g.bounded(9)));
            auto &b = s[std::size_t(t.bianco - 1)], &nr = s[std::size_t(t.nero - 1)];
            b.colori += 'b', b.avversari.push_back(t.nero), b.punti += pb;
            nr.colori += 'n', nr.avversari.push_back(t.bianco), nr.punti += QChar('A' + 'I' - pb.unicode());
        }
    }
    return s;
}

std::vector<StoriaSquadra> vicoloCieco() {
    const int n = 24;
    auto libero = [](int a, int b) {  // not met: neighbours on the cycle 1..11 or on 12..24
        auto ciclo = [](int x, int y, int da, int m) {
            if (x < da || y < da || x >= da + m || y >= da + m) return false;
            const int d = (x - y + m) % m;
            return d == 1 || d == m - 1;
        };
        return ciclo(a, b, 1, 11) || ciclo(a, b, 12, 13);
    };
    std::vector<StoriaSquadra> s(n);
    for (int a = 1; a <= n; ++a) {
        for (int b = 1; b <= n; ++b)
            if (a != b && !libero(a, b)) s[std::size_t(a - 1)].avversari.push_back(b);
        s[std::size_t(a - 1)].avversari.resize(29, 0);
        s[std::size_t(a - 1)].colori = QString(29, 'b');
        s[std::size_t(a - 1)].punti = QString(29, QChar('A' + (a % 5)));
    }
    return s;
}

}  // namespace

int main() {
    const auto s = cento();
    EsitoIS e;
    const double t1 = millisecondi([&] { e = accoppiaItaloSvizzeroSquadre(s, {.turno = 10, .inizio = 37}); });
    std::printf("round 10 of 100 teams: %.2f ms, %zu tables%s\n", t1, e.tavoli.size(),
                e.errore.isEmpty() ? "" : " (no pairing)");
    const auto v = vicoloCieco();
    const double t2 = millisecondi([&] { e = accoppiaItaloSvizzeroSquadre(v, {.turno = 30, .inizio = 1}); });
    std::printf("dead end of 24 teams: %.2f ms: %s\n", t2, qPrintable(e.errore));
    return 0;
}
