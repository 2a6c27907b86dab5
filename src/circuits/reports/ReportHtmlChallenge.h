#pragma once
// The circuit's HTML report, the parts without widgets: the row "Home page Challenge" that each
// circuit tournament's index page gains, the sort date of a tournament in the working list of the
// results index, and the rows of ElencoPagineHTML (the listings to publish, one page a row).
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace talmor {

class FileChallenge;
class GridData;
class Installazione;

// The four lines of the row that leads from a tournament's index page to the circuit index page
// "<lc>_index.html" (`circuito` is the circuit's name without ".ch2"); "&" and '"' of the file name
// are escaped so that the link still names the file.
QStringList rigaCasaChallenge(const QString &circuito);

// Adds the row to html\<P>_index.html of tournament `nomeFile` (SitoTorneo.h names it): the page
// copied line by line into html\killfile with the row added, put in place in one step
// (sostituisciFile) and the scratch file removed, also after an error. A missing page is left
// missing. Errors are ErroreBasic (the page keeps its old content).
void aggiungiRigaCasaChallenge(const Installazione &inst, const QString &circuito, const QString &nomeFile);

// The sort date of a tournament of the circuit list: its DataInizio field trimmed when it reads as a
// date (leggiData), else "01/01/51".
QString dataOrdinamentoChallenge(const QString &dataInizio);

// The value of IdStampa of a row of ElencoPagineHTML when it names a listing, 1 to 17; nothing for
// an empty (Null) value or any other number.
std::optional<int> idStampaPagina(const QVariant &idStampa);

// The IdStampa values of every row of ElencoPagineHTML of the circuit database, in the table's
// order. 3024 without the database; a database without the table is an ErroreBasic of the database
// layer.
QList<QVariant> righeElencoPagineHtml(const FileChallenge &fc);

// The general standings in name order: the data rows sorted by column 1 with the grid's generic
// ascending comparison, each row keeping its position in column 0.
void ordinaClassificaPerNome(GridData &griglia);

}  // namespace talmor
