// talmor-dutch FILE.trf ROUND: pairs ROUND of the tournament in the report file (TRF) from its
// rounds 1 .. ROUND-1 with the Swiss core, and prints the number of boards (the bye counted), then
// "white black" a board, the bye as "number 0". Exit 1 with a message when the file cannot be read
// or no pairing exists. A test-support tool, not installed.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/TorneoTrf.h"

using namespace talmor::engine;

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: talmor-dutch FILE.trf TURNO\n");
        return 2;
    }
    int turno = 0;
    try {
        turno = std::stoi(argv[2]);
    } catch (...) {
    }
    if (turno < 1) {
        std::fprintf(stderr, "talmor-dutch: turno non valido: %s\n", argv[2]);
        return 2;
    }
    std::ifstream f(argv[1], std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "talmor-dutch: %s: lettura impossibile\n", argv[1]);
        return 1;
    }
    std::ostringstream testo;
    testo << f.rdbuf();
    std::string errore;
    const std::optional<TorneoTrf> t = leggiTrf(testo.str(), errore);
    if (!t) {
        std::fprintf(stderr, "talmor-dutch: %s: %s\n", argv[1], errore.c_str());
        return 1;
    }
    const auto s = accoppiaTurnoSvizzero(campoTrf(*t, turno), turno, std::max(t->turniTotali, turno),
                                         coloreInizialeTrf(*t));
    if (!s) {
        std::fprintf(stderr, "talmor-dutch: nessun accoppiamento possibile per il turno %d\n", turno);
        return 1;
    }
    std::printf("%zu\n", s->size());
    for (const Scacchiera &b : *s) std::printf("%d %d\n", b.bianco, b.nero);
    return 0;
}
