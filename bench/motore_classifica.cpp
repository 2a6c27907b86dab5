// The standings engine on tournaments of 100, 500 and 999 players after 11 rounds: the scoring run
// of every reset (points, wins, tie-breaks, entry ratings, rating changes) and the general standings,
// against a bare read and rewrite of the same player file (measured in MisuraMotore.h).
#include <QCoreApplication>

#include <cstdio>

#include "MisuraMotore.h"

using namespace talmor;

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    Casuale caso(2026);
    std::printf("%8s %12s %12s %12s %14s %14s\n", "players", "engine ms", "standings ms", "bare I/O ms",
                "engine/bare", "standings/bare");
    for (int n : {100, 500, 999}) {
        const bench::TempiMotore m = bench::misuraMotore(n, caso);
        std::printf("   (alone: scoring %.1f ms, entry %.1f ms, changes %.1f ms)\n", m.punteggio, m.ingresso,
                    m.variazioni);
        std::printf("   (rank %.1f ms, grid %.1f ms)\n", m.ordine, m.griglia);
        std::printf("%8d %12.2f %12.2f %12.2f %14.1f %14.1f\n", n, m.motore, m.classifica, m.nudo,
                    m.motore / m.nudo, m.classifica / m.nudo);
    }
    return 0;
}
