#pragma once
// Small helpers of the importers that read another program's files from a path chosen in a dialog
// (real paths, outside the installation's spelling).
#include <QByteArray>
#include <QString>

#include <string_view>

namespace talmor {

class Record;

// The folder of a chosen path, up to and with its last "\" or "/" (empty when it has none).
QString cartellaDelPercorso(const QString &percorso);
// The chosen path without the extension of its file name (from the last "." after the folder);
// the whole path when the file name has no dot.
QString percorsoSenzaEstensione(const QString &percorso);
// The real path of `nome` in the folder of `percorso`, the name matched without regard to case.
QString fileAccanto(const QString &percorso, const QString &nome);
// The whole file: 53 when it is missing or cannot be opened for reading.
QByteArray leggiFileIntero(const QString &percorso);
// The player count of a source's header: digits alone, blanks around them allowed. ErroreInRiga(13)
// at `riga` of the file `percorso` when the field holds anything else (nothing, a sign, a letter, a
// NUL), or when it reads 0 while `conGiocatori` (the file holds player lines), so that a count that
// cannot be right never makes an empty tournament of a full source.
int numeroGiocatoriSorgente(const QString &campo, bool conGiocatori, const QString &percorso, int riga);

// Writes the first characters of a field and keeps the rest of it (the zero bytes of a record built
// from zero bytes stay zero bytes after them); the text is cut to the field's width.
void setInizioCampo(Record &r, std::string_view campo, const QString &testo);

}  // namespace talmor
