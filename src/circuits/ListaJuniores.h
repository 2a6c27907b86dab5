#pragma once
// The federation's junior list, fsi\junio.dbf, a dBase III table, read into a grid of text cells:
// the heading row (an empty fixed cell and the field names), then one row a record in file order,
// column 0 empty. The reader is widget-free; the window frmOutput shows nothing and only holds the
// grid for the listings that copy it.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "platform/Percorsi.h"

namespace talmor {

class GridData;

// Not a dBase III table (the engine's "unrecognised database format").
constexpr int kErroreFormatoDbf = 3343;

struct TabellaDbf {
    QStringList campi;                // field names, in descriptor order
    std::vector<QStringList> record;  // cells of each record that is not deleted, in file order
};

// A dBase III table from its bytes: version byte 0x03 or 0x83, the record count, header and record
// lengths, the 32-byte field descriptors up to the 0x0D terminator, the records in file order up to
// the header's count (a short file ends them), those marked "*" left out, text in Windows-1252.
// Cells: character fields without trailing blanks, numbers trimmed, dates (yyyymmdd) in the short
// date form or empty, logicals "Vero" / "Falso" ("?" and anything else empty), memo fields empty.
// Error 3343 when the bytes are no such table.
TabellaDbf leggiDbf(const QByteArray &byte);

// The list named by the mode string, fsi\<modoOperativo> of the installation, as grid rows.
struct ListaJuniores {
    std::vector<QStringList> righe;  // row 0 the heading; every row starts with the empty column 0
    int errore = 0;                  // 53 for a missing table or a mode string naming none, 3343
};
ListaJuniores leggiListaJuniores(const Installazione &inst, const QString &modoOperativo);

// The rows into the grid: one fixed row and one fixed column (a grid of the heading row alone when
// there are no records).
void riempiGrigliaJuniores(GridData &g, const ListaJuniores &lista);

}  // namespace talmor
