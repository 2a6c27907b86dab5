#pragma once
// "Conversione Grand&Prix Old" without its widgets: a circuit of the older format (the player
// archive Gpx_arc.<ext> of 128-byte records and its base data Gpx_dat.<ext> beside it) becomes a
// circuit of the current format.
#include <QByteArray>
#include <QString>

#include <vector>

#include "circuits/Challenge.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"

namespace talmor {

// RecordGiocatoreChallengeVecchio: 20 fields in 128 bytes.
const LayoutRecord &layoutGiocatoreChallengeVecchio();
constexpr int kLunghezzaRecordChallengeVecchio = 128;

// One old record into a new one: each field into its new field character for character; the 13
// performances as entries of the four characters and "...000...", ordered by performance, highest
// first, stably, empty ones last; blanks after them to the field's end; every other field zero bytes.
Record convertiGiocatoreVecchio(const Record &vecchio);
// The whole records of an old archive's bytes (a partial last record is left out), converted.
std::vector<Record> convertiArchivioVecchio(const QByteArray &archivio);

// The old base data beside the archive: its last seven characters ("arc" and the extension)
// become "dat" and the same extension.
QString percorsoDatiVecchi(const QString &archivio);
// The save dialog's answer as NomeChallenge: ".ch2" appended unless it ends exactly so, then the
// part after the last separator.
QString nomeChallengeConvertita(const QString &risposta);
// The ten old values as base data; the tenth 1 gives "Tabella Tagliata", any other "Tabella Intera".
// Error 62 when fewer than ten.
DatiBaseChallenge datiBaseVecchi(const QStringList &voci);

// The conversion: the old base data read first (53 when missing, 62 when short: then nothing is
// written); then the pointer, the new base data and the new player file, which replaces any
// earlier one whole. Error 52 when nomeChallenge is not a valid circuit name. Returns the base
// data, NumeroPartecipanti the old value.
DatiBaseChallenge convertiChallengeVecchia(const Installazione &inst, const QString &archivio,
                                           const QString &nomeChallenge);

}  // namespace talmor
