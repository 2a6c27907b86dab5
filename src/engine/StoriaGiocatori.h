#pragma once
// The players' history as the engine's input files show it, turned into the Swiss core's plain data.
#include <optional>
#include <vector>

#include "engine/SvizzeroOlandese.h"

namespace talmor::engine {

// One round of a player as his file shows it.
struct TurnoStorico {
    int avversario = 0;             // 0: a round without a game (a bye, an absence)
    double punti = 0;               // what the round scored
    std::optional<Colore> colore;   // only for a game played over the board
    bool vittoriaForfait = false;   // a game not played, won (the opponent counts as met)
};

struct StoriaGiocatore {
    int numero = 0;             // pairing number
    double puntiVirtuali = 0;   // points counted for the pairing only (an accelerated round)
    bool ritirato = false;      // left out of the pairing; his games still count for the others
    std::vector<TurnoStorico> turni;
};

// The players to pair, the withdrawn left out, in pairing-number order. Scores are the rounds'
// points plus the virtual ones. A round's float compares the player's score before that round with
// his opponent's: above it +1 (floated down), below it -1 (floated up); a round not played over the
// board (a bye, an absence, a forfeit) counts as floated down.
std::vector<GiocatoreSvizzero> giocatoriSvizzeri(const std::vector<StoriaGiocatore> &storie);

}  // namespace talmor::engine
