#pragma once
// The FIDE figures of every player of the tournament: for a FIDE-rated player the games against
// FIDE-rated opponents, the expected and the scored points, W-We (also stored in DifferenzaFIDE), the
// opponents' average and the performance; for a player without a FIDE rating the same games as a
// tranche, with the value it would give as a first rating and whether it qualifies.
#include <cstdint>

namespace talmor {

class GridData;
class Installazione;
struct Stato;

inline constexpr std::int16_t kNessunGiocatoreFIDE = 999;

// Fills the 15-column grid (one row per player in pairing order) and rewrites DifferenzaFIDE of
// every FIDE-rated player with a counted game. `interessato` is the main window's Interessato: it
// becomes 999 when no player has a FIDE rating (a tournament without players included), and 999
// becomes 0 when some player has one.
void subCalcoliEloFIDE(const Installazione &inst, const Stato &stato, GridData &griglia, std::int16_t &interessato);

}  // namespace talmor
