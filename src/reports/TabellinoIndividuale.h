#pragma once
// A player's game table: one row a round with the opponent's name, category, rating and pairing
// number, the player's colour and the display text of his result. The corrections screen edits
// columns 4 to 6 and the rating card copies the cells, so the layout is fixed: 7 columns (the first
// 4 fixed), a header row and row r for round r, NumeroTurni + 1 rows in all.
#include <QString>

namespace talmor {

class GridData;
class Installazione;
struct Stato;

inline const QString kFormatoTabellinoIndividuale =
    QStringLiteral("<tu. |< Avversario                   |<Cat.    |<Elo    |<Sort.   |<col.  |<ris.");

// Fills the grid with the game table of player `interessato` for rounds 1 to NumeroTurni, also those
// not paired yet: column 0 the round, 4 the three opponent characters as stored, 5 the colour
// character as stored, 6 the result's display text (the half point of other programs' files, the
// byte 0xAB, as "½"); when the opponent's number is above 0, columns 1 to 3 his name, category and
// EloCorrente (`eloItalia`) or EloFide. Reads the player file, writes nothing. Returns the player's
// own EloCorrente as stored.
QString riempiTabellinoIndividuale(const Installazione &inst, const Stato &stato, int interessato,
                                bool eloItalia, GridData &griglia);

}  // namespace talmor
