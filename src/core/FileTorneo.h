#pragma once
// Moving the tournament state between memory and the tournament record file tornei\<NomeFile>.dt3.
#include "core/Stato.h"

namespace talmor {

class Installazione;

// Loads the tournament named by NomeFile (blanks around it removed) into the state. False, with the
// state untouched, when the record cannot be read or its player count is not an integer; also when
// NomeFile is not a valid file name.
bool caricaFileDT2(const Installazione &inst, Stato &stato);

// Writes the state into the record: NomeFile, the titles, the counts and rounds, the type, the rating
// list and the rating mode; every other byte of the file stays as it was.
void salvaDatiDt2(const Installazione &inst, const Stato &stato);

// The status bar of a tournament window: the three trimmed titles (without the characters of code 0
// of a title never written), the current round of the rounds
// (both in the signed-number form) and the file name, with their separators.
QString testoStatusBarTorneo(const Stato &stato);

}  // namespace talmor
