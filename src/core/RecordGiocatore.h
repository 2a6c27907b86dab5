#pragma once
// The player record: 55 fixed-width text fields in 512 bytes; record n of tornei\<NomeFile>.plr is
// the player with pairing number n.
#include "platform/Record.h"

namespace talmor {

const LayoutRecord &layoutRecordGiocatore();

}  // namespace talmor
