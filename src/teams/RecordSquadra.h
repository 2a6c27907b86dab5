#pragma once
// The team record: 16 fixed-width text fields in 512 bytes; record n of tornei\<NomeFile>.sqd is
// team n. The per-round fields hold 30 rounds; a field never written holds zero bytes.
#include "platform/Record.h"

namespace talmor {

const LayoutRecord &layoutRecordSquadra();

}  // namespace talmor
