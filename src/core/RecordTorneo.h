#pragma once
// The tournament record: 48 fixed-width text fields in 512 bytes, the only record of
// tornei\<NomeFile>.dt3 and every entry of a circuit's list of tournaments.
#include <QString>

#include "platform/Record.h"

namespace talmor {

const LayoutRecord &layoutRecordTorneo();

// Texts of the rating-calculation modes (0 to 3). The tournament types are in core/TipiTorneo.h.
const QStringList &testiTipoTabellaElo();

}  // namespace talmor
