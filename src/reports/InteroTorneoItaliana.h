#pragma once
// "Accoppiamenti e risultati intero torneo italiana": every round of a round robin, one after the
// other, with the boards and their results as the pairing list shows them, built without widgets
// from the round files and the player file.
#include <QString>

namespace talmor {

class GridData;
class Installazione;
struct Stato;

inline const QString kTitoloInteroTorneoItaliana = QStringLiteral("Accoppiamenti e Risultati Torneo");

// "Turno n. " and the round in the signed-number form ("Turno n.  3"): the heading of each round in
// the column of White's name, and the round's cell of the playing calendar.
QString testoTurnoNumero(int turno);

// Declares the grid as the pairing list does (dichiaraGrigliaAccoppiamenti) and fills, below its
// heading row, for each round r from 1 to NumeroTurni: the round's heading row, an empty row,
// NumeroGiocatori / 2 (rounded down) board rows in the order of round file r (scriviScacchiereTurno,
// codes at position r), then two empty rows unless r is the last round. The points are the stored
// TotalePunti, the same in every round. In an odd field the player left on no board is not listed.
// A missing round file or player file is error 53, a round file that ends too soon 62; the grid then
// holds what was filled so far. Reads the files; creates and writes none.
void riempiInteroTorneoItaliana(const Installazione &inst, const Stato &stato, GridData &griglia);

}  // namespace talmor
