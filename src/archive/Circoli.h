#pragma once
// The clubs of the local archive (table Circoli): the code of a new club and the record sources of
// the club editor's search.
#include <QString>
#include <QVariantList>
#include <optional>

namespace talmor {

class Database;

// The first of the codes AA, AB, ..., AZ, BA, ..., ZZ that no club of the whole table carries
// (codes compared without regard to case, as the table's key compares them); nothing when all 676
// are taken.
std::optional<QString> codiceLiberoCircolo(const Database &archivio);

// The club search: by code, province or region, the typed text a bound value followed by the
// wildcard "*" (so "%" and "_" stand for themselves); everything for Tutti.
enum class RicercaCircoli { Tutti, Codice, Provincia, Regione };
struct SorgenteCircoli {
    QString sql;
    QVariantList parametri;
};
SorgenteCircoli sorgenteCircoli(RicercaCircoli ricerca, const QString &testo);
// The characters the search text accepts: 1, 2, 2 and 20.
int lunghezzaRicercaCircoli(RicercaCircoli ricerca);

}  // namespace talmor
