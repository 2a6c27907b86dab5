#pragma once
// The player record: 55 fixed-width text fields in 512 bytes; record n of tornei\<NomeFile>.plr is
// the player with pairing number n.
#include "platform/Record.h"

namespace talmor {

const LayoutRecord &layoutRecordGiocatore();

// A player's name as lists, tables and pages show it: each word with a capital initial and the
// rest in lower case, where a word begins at the start and after a blank, an apostrophe or a
// hyphen ("D'ANGELO NICOLÒ" gives "D'Angelo Nicolò", "ROSSI-BIANCHI" gives "Rossi-Bianchi");
// blanks, trailing ones included, are kept.
QString nomeCapitalizzato(const QString &cognomeNome);

// The dummy player that a draw ("ZZ - FORFAIT") or the late entrants ("ZZ FORFAIT") add to an odd
// field, told by its name (blanks and never-written bytes around it ignored). It is no participant:
// its games stay as stored, but it is left out of counts, lists and intakes.
bool giocatoreFittizio(const Record &giocatore);

}  // namespace talmor
