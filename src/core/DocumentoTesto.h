#pragma once
// The tournament's text document txt\<NomeFile>.txt: report blocks of fixed-width text, one written
// for each new document or append, from the report view's title and grid and the tournament's three
// titles. Lines end in CR LF, characters are Windows-1252.
//
// A block: the three titles (as held, trailing blanks included), two empty lines, the report's title
// (one line for each of its lines), an empty line, the header row, an empty line, one line a data
// row. A row line is its cells left to right, each exactly ColWidth / 75 characters (blank-padded or
// cut; a column under 75 twips is left out), every "," then turned into ".".
#include <QString>

#include <functional>

#include "core/StampaGriglia.h"

namespace talmor {

class FileTestoScrittura;
class GridData;

// Row r of the grid as a line of the document.
QString rigaDocumentoTesto(const GridData &griglia, int r);

// Opens the document at `percorso` (a real path) anew, replacing it, or with `accoda` for appending
// after two empty lines (a missing document is then created), lets `scrivi` write into it and closes
// it. Failures are ErroreBasic, the document then left as far as it was written.
void scriviNelDocumentoTesto(const QString &percorso, bool accoda,
                             const std::function<void(FileTestoScrittura &)> &scrivi);

// Writes one block into `file`, which the caller has opened and closes afterwards.
void scriviBloccoTesto(FileTestoScrittura &file, const GridData &griglia, const TitoliStampa &titoli,
                       const QString &titolo);

}  // namespace talmor
