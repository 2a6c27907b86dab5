#pragma once
// "Previsioni ELO": for every player whose game of round TurnoInCorso has no result yet, the change
// his counted games and that game would give if he won, drew or lost it, laid over the table of
// rating changes (VariazioniElo.h) in the report grid.
#include <QString>

#include <array>

namespace talmor {

class GridData;
class Installazione;
struct Stato;

// The report's title: "Previsioni Elo al turno " and the round in the signed-number form.
QString titoloPrevisioniElo(int turnoInCorso);

// The three changes if the pending game is won, drawn or lost, in the signed-number form (" 27",
// " 12", "-3"): P and E are the points and the expected score of the counted games, e the pending
// game's expected score, K the factor. The expected score with the pending game is taken to a tenth
// as Int(10 × (E + e + 0.051)) / 10, each change rounded half up.
std::array<QString, 3> variazioniPrevisione(double punti, double attesi, double probabilita, long kappa);

// Over the table of rating changes that subCalcolaVariazioniElo left in `griglia` (row i player i):
// the "Nuovo Elo" cell copied into column 12, the headers "Nuovo", "se 1", "se ½", "se 0", and
// columns 13 to 15 of every player: empty for K 0 or a withdrawn player; "Risultato", "Già",
// "Acquisito" when his code of round TurnoInCorso is neither "." nor "x"; empty when that round's
// opponent is 0 or withdrawn; else the three changes, the pending game's expected score limited to
// 0.11 … 0.89 in modes 2 and 3. With TurnoInCorso 0 no game is pending and columns 13 to 15 stay
// empty. Nothing is written. Errors: the player file's, the table's (TabellaElo.h), 6 for a rating
// difference outside 16 bits.
void compilaPrevisioniElo(const Installazione &inst, const Stato &stato, GridData &griglia);

// The rows sorted by "Giocatore" and numbered, then, from the last row up, every row whose "Kappa"
// reads 0 removed, and "n." numbered again. False, with the grid as the removal reached it, when a
// row to remove is the only player row left: no player has a K factor.
bool ordinaPrevisioniElo(GridData &griglia);

}  // namespace talmor
