#pragma once
// The complete search behind the Italo-Swiss procedure: pairs every active player once without a
// rematch whenever that is possible.
//
// The players are taken in score order (highest score first, then the lower pairing number); each
// top player meets, among the opponents that still leave the rest of the field pairable, the one of
// the closest score, preferring among equal scores an opponent whose due colour differs from his,
// then the pairing-number order after him. Whether the rest stays pairable is decided exactly: a
// perfect matching of the remaining players (Edmonds' blossom algorithm) is kept all along, and
// fixing a board only needs one augmenting path between the two players it leaves unmatched.
// An odd number of active players is completed by the withdrawn player with the lowest pairing
// number, who may meet anyone (also a player he has met) and is everyone's last choice.
#include <optional>
#include <utility>
#include <vector>

#include "pairing/ItaloSvizzero.h"

namespace talmor {

// Who has met whom in rounds 1 to turnoInCorso, for pairing numbers 0 to N: element a * (N + 1) + b
// is 1 when player a's record names b as an opponent (numbers outside 1..N are ignored).
std::vector<unsigned char> matriceIncontri(const std::vector<GiocatoreItaloSvizzero> &giocatori,
                                           int turnoInCorso);

// A score in half points, the unit of the score groups.
int mezziPunti(double punti);

// The boards in the order they were made, as (top player, opponent); nullopt when no pairing of
// every active player without a rematch exists (or an odd field has nobody withdrawn).
std::optional<std::vector<std::pair<int, int>>> ricercaCompleta(
    const std::vector<GiocatoreItaloSvizzero> &giocatori, int turnoInCorso);

}  // namespace talmor
