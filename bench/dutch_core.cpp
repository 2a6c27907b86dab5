// The Swiss core pairing the last round (9 of 9) of simulated tournaments of 200, 500 and 998
// players, by the Dutch system.
//
// Each field is a simulated tournament (fixed seeds; results drawn from the ratings, with draws and
// some forfeits, one player withdrawn midway) whose rounds 1 to 8 were paired by the core itself;
// round 9 is then paired and timed through the core alone. Prints, for each size, the time of
// round 9, of the slowest earlier round, and the process's peak memory.
//
//   bench_dutch_core [PLAYERS...]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/SvizzeroOlandese.h"
#include "engine/TorneoSimulato.h"

using namespace talmor::engine;
using namespace talmor::engine::test;

namespace {

constexpr int kTurni = 9;

double millisecondi(std::chrono::steady_clock::time_point da) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - da).count();
}

long piccoMemoriaMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char **argv) {
    std::vector<int> campi;
    for (int i = 1; i < argc; ++i) campi.push_back(std::atoi(argv[i]));
    if (campi.empty()) campi = {200, 500, 998};
    for (int giocatori : campi) {
        TorneoSimulato t({.giocatori = giocatori, .turni = kTurni, .seme = unsigned(giocatori), .ritiro = true});
        double peggiore = 0;
        for (int r = 1; r <= kTurni; ++r) {
            const CasoSvizzero c = t.prossimoTurno();
            const auto inizio = std::chrono::steady_clock::now();
            const auto s = accoppiaTurnoSvizzero(c.giocatori, c.turno, c.turniTotali);
            const double ms = millisecondi(inizio);
            if (!s) {
                std::printf("%d players: round %d has no pairing\n", giocatori, r);
                return 1;
            }
            if (r < kTurni) {
                peggiore = std::max(peggiore, ms);
                t.registra(*s);
                continue;
            }
            std::printf("%4d players, round %d of %d through the core: %8.1f ms (slowest earlier round %8.1f ms), "
                        "%zu boards, peak memory %ld MB\n",
                        giocatori, r, kTurni, ms, peggiore, s->size(), piccoMemoriaMb());
        }
    }
    return 0;
}
