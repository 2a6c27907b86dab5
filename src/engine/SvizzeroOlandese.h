#pragma once
// The Swiss core: pairs one round of a Swiss tournament by the main rules of the FIDE Dutch system,
// from plain data: no files, no widgets.
#include <optional>
#include <vector>

namespace talmor::engine {

enum class Colore { Bianco, Nero };

struct GiocatoreSvizzero {
    int numero = 0;                  // pairing number, 1..N (the draw's order)
    double punti = 0;                // score counted for the pairing (an accelerated round's virtual points included)
    std::vector<Colore> colori;      // colours of the games played over the board, in round order
    std::vector<int> avversari;      // opponents met (forfeits included: they count as having met)
    int turniSenzaPartita = 0;       // rounds without a game (byes, absences)
    bool vittoriaForfait = false;    // a forfeit win that the file shows
    std::vector<int> fluttuazioni;   // per round played so far: +1 floated down, -1 floated up, 0 neither
};

struct Scacchiera {
    int bianco = 0;
    int nero = 0;  // 0: the bye (only on the last board)
};

// Pairs round `turno` of `turniTotali` for the players given (the withdrawn already left out).
// Boards ordered as the rules say, the bye last. No value when no pairing without a rematch exists.
std::optional<std::vector<Scacchiera>> accoppiaTurnoSvizzero(const std::vector<GiocatoreSvizzero> &giocatori,
                                                             int turno, int turniTotali);

}  // namespace talmor::engine
