#pragma once
// The official rating lists database archivi\EloUfficiali.mdb and its importers.
//
// Table Elofsi holds the national list, into which the rapid list's values are merged; table EloFIDE
// holds the FIDE list. The national and rapid list files are 100-byte fixed records (RecordEloFSI);
// the FIDE list is a text file of fixed columns, one player a line.
//
// Every import runs in one transaction on the database: the old rows are deleted, the whole file is
// read and its rows added, and only then the transaction is committed. Any error (a file that breaks
// off, a value a column refuses) rolls everything back and goes on to the caller, so the arbiter
// keeps the previous list whole. The rows are written through prepared statements of the shared
// connection, bound through the SQLite C API, and the files are streamed: memory does not grow with
// the size of a list.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

class QIODevice;

namespace talmor {

class Database;

// The database as the program spells its path under the installation folder.
inline const QString kEloUfficiali = QStringLiteral("archivi\\EloUfficiali.mdb");

// The length of a RecordEloFSI.
inline constexpr int kLunghezzaRecordEloFsi = 100;

// A date written day/month/year, as the system's date settings read it: one or two digits for the day
// and the month, one to four for the year, blanks allowed around each; a year of one or two digits
// is placed in 1930-2029. Nothing when the text is no valid date.
std::optional<QDate> dataGiornoMeseAnno(QStringView testo);

// One record of the national or rapid list, read into the values the imports store.
struct RecordEloFsi {
    QString CognomeNome;                     // field 1 trimmed, each "-" a blank
    QString Provincia;                       // field 2 trimmed, padded with "." and cut to two
    QString Categoria;                       // field 3 unchanged
    QString Elo;                             // field 5 unchanged (national or rapid rating)
    QString Kappa;                           // field 6 unchanged
    QString EloFide;                         // field 7 unchanged
    std::optional<QDate> DataDiNascita;      // field 9 as day, month, 19 and year
    std::optional<QDate> DataAggiornamento;  // field 11 as day, month and two-digit year
    QString IDElo;                           // field 12 trimmed
};
// The 100 bytes of a record (Windows-1252).
RecordEloFsi leggiRecordEloFsi(const QByteArray &record);

// The key the rapid import looks a player up by: the code padded with zeros to seven characters,
// keeping the last seven.
QString chiaveRapid(const QString &IDElo);

// One line of the FIDE list, read into the columns of EloFIDE.
struct RigaEloFide {
    QString ID_NUMBER;
    QString NAME;
    QString TITLE;
    QString COUNTRY;
    QString RO;
    QString GAMES;
    std::optional<QString> BIRTHDAY;  // nothing when the line gives no valid date
    QString Sex;
    bool ACTIVE = false;
};
// A line without its line end (Windows-1252).
RigaEloFide leggiRigaEloFide(const QByteArray &riga);

// "Importa Elo Italia": replaces every row of Elofsi by the records of the national list. Returns the
// rows added.
qint64 importaEloItalia(Database &db, QIODevice &lista);
// "Importa Elo Rapid": merges the rapid list into Elofsi by the player's code: the first row with the
// code gets the rapid rating and K factor, a code not found adds a row. Returns the records read.
qint64 importaEloRapid(Database &db, QIODevice &lista);
// "Importa Elo FIDE": replaces every row of EloFIDE by the lines of the FIDE list, writing the list
// without its commas to `copia` on the way and reading the lines of that comma-free text. Returns the
// rows added.
qint64 importaEloFIDE(Database &db, QIODevice &lista, QIODevice &copia);

// Reads and parses every line of a FIDE list as the import does, storing nothing: the import's own
// reading cost, which the benchmark measures the import against. Returns the lines.
qint64 leggiListaEloFIDE(QIODevice &lista);

// The same on files (real paths): 53 when the list is missing, 75 when a file cannot be opened.
qint64 importaEloItalia(Database &db, const QString &lista);
qint64 importaEloRapid(Database &db, const QString &lista);
qint64 importaEloFIDE(Database &db, const QString &lista, const QString &copia);

// Whether a chosen file holds a list at all, read before any row is deleted (real paths; 53 when the
// file is missing, 75 when it cannot be opened). A FIDE list has a line whose first ten characters,
// after its leading blanks and read as the import reads the identification number (its leading
// digits; a name may follow them at once), give a number above 0 (commas are left out as the import
// leaves them out). A national or rapid list is at least one whole 100-byte record, and
// some record holds a name.
bool contieneListaEloFIDE(const QString &lista);
bool contieneListaEloFsi(const QString &lista);

// The comma-free copy of a FIDE list: the list's path with its last three characters replaced by
// "BAK", matched to an existing file without regard to case. Nothing when that is the list file
// itself (a list named ...BAK), which the copy would overwrite.
std::optional<QString> percorsoCopiaSenzaVirgole(const QString &lista);

}  // namespace talmor
