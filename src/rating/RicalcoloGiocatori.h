#pragma once
// The figures of every player that the main window's reset recomputes, over one reading of the
// player file.

namespace talmor {

class Installazione;
struct Stato;

// The scoring run (calcolaParametriIndividuali), then, with a loaded tournament and players, the
// entry ratings of unrated players and the rating changes of every player (their grids not made),
// computed over the records in memory: each record is read once and written once, at the end. The
// files end as the three computations run one after the other leave them, also when one fails: the
// records that the steps before the error changed are written, then the error goes on. Errors: those
// of the three computations (53 without the player file, 62 for a record or an opponent past its end,
// the rating table's).
void ricalcolaGiocatori(const Installazione &inst, Stato &stato);

}  // namespace talmor
