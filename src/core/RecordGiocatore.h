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

}  // namespace talmor
