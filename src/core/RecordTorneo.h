#pragma once
// The tournament record: 48 fixed-width text fields in 512 bytes, the only record of
// tornei\<NomeFile>.dt3 and every entry of a circuit's list of tournaments.
#include <QString>

#include "platform/Record.h"

namespace talmor {

const LayoutRecord &layoutRecordTorneo();

// Texts of the tournament types (by letter) and of the rating-calculation modes (0 to 3).
struct TipoTorneo {
    QChar lettera;
    QString testo;
};
const std::vector<TipoTorneo> &tipiAccoppiamento();
// The text of a tournament type letter as the base-data window lists it; empty when unknown.
QString testoTipoAccoppiamento(QChar lettera);
const QStringList &testiTipoTabellaElo();

}  // namespace talmor
