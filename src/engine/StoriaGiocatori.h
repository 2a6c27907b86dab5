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
    bool vittoriaForfait = false;   // a game not played, won
    std::optional<TipoTurno> tipo;  // what the round was, when the file tells; otherwise read from the above
    double virtuali = 0;            // virtual points the pairing of this round counted
};

struct StoriaGiocatore {
    int numero = 0;             // pairing number
    double puntiVirtuali = 0;   // points counted for this round's pairing only (an accelerated round)
    bool ritirato = false;      // left out of the pairing; his games still count for the others
    std::vector<TurnoStorico> turni;
};

// What a round was when the file does not say: a game with a colour; a forfeit with an opponent and
// no colour; without an opponent, a bye given by the pairing for a win's points, a half-point bye
// for half, an absence for nothing.
TipoTurno tipoTurno(const TurnoStorico &t);

// Every player in pairing-number order, the withdrawn included but not to be paired. Scores are the
// rounds' points plus the virtual ones.
std::vector<GiocatoreSvizzero> campoSvizzero(const std::vector<StoriaGiocatore> &storie);

// The players to pair only, the withdrawn left out.
std::vector<GiocatoreSvizzero> giocatoriSvizzeri(const std::vector<StoriaGiocatore> &storie);

}  // namespace talmor::engine
