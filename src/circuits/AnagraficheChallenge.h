#pragma once
// "Caricamento Anagrafiche" without its widgets: the circuit players' registry data and rating
// refreshed from the local archive (archivi\database.mdb), and the archive rows of the players
// found copied into the circuit database's table Anagrafe.
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Record.h"

namespace talmor {

class Database;
class FileChallenge;

// What the archive holds of one player: his Anagrafe row (in column order) and his rating in the
// circuit's list, when he has one.
struct AnagrafeArchivio {
    QVariantList riga;
    QStringList colonne;
    std::optional<QString> elo;
};

// The archive values into the record, each cut or blank-padded to its field: name, town, category,
// the last two characters of the birth date in the short date form, age class, sex, province, club,
// school (Null as empty text); EloGiovanile from `elo` when there is one, else kept. Every other
// field is kept.
void aggiornaGiocatoreDaArchivio(Record &giocatore, const AnagrafeArchivio &a);

// The archive's data of the code: nothing when Anagrafe has no row with that IdCodice. The rating
// is that of the ArchivioElo row whose idArchivio equals `archivioElo` without regard to case.
std::optional<AnagrafeArchivio> cercaInArchivio(const Database &archivio, std::int32_t codice,
                                                const QString &archivioElo);

struct EsitoAnagrafiche {
    std::vector<Record> giocatori;      // every record, the found ones brought up to date
    std::vector<int> nonTrovati;        // record numbers (from 1) whose code the archive lacks
    std::vector<QVariantList> righe;    // the archive rows to copy, one a found code, first occurrence
};
// Steps 1 to 3 on records in memory.
EsitoAnagrafiche calcolaAnagrafiche(const std::vector<Record> &giocatori, const Database &archivio,
                                    const QString &archivioElo);
// Step 5: the circuit's Anagrafe emptied and refilled with the rows, column j of a row into column j
// of the table, in one transaction (a failure leaves it as it was); then the player file rewritten.
void scriviAnagrafiche(const FileChallenge &fc, const EsitoAnagrafiche &esito);

}  // namespace talmor
