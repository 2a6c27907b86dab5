#pragma once
// Errors of the Basic runtime: an unexpected failure carries a Basic error number, so that a
// command can react to the numbers it knows and report the others in the standard form.
#include <QString>

#include <stdexcept>

namespace talmor {

// Basic error numbers used across the program.
namespace errn {
constexpr int InvalidProcedureCall = 5;  // Basic: an argument out of range (Mid from 0, Chr(300), ...)
constexpr int Overflow = 6;              // a value outside its type's range (16-bit counters)
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int InternalError = 51;  // a fault of the program itself (std::logic_error), not of the data or the disk
constexpr int BadFileName = 52;
constexpr int FileNotFound = 53;
constexpr int BadFileMode = 54;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIO = 57;
constexpr int FileAlreadyExists = 58;
constexpr int BadRecordLength = 59;  // Put of more bytes than the record length
constexpr int InputPastEnd = 62;
constexpr int BadRecordNumber = 63;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int InvalidUseOfNull = 94;
constexpr int InvalidPropertyValue = 380;       // a property set to a value it cannot take
constexpr int GridSubscriptOutOfRange = 381;    // grid: row or column outside the grid
constexpr int PrinterError = 482;               // the printer cannot start or take the job
constexpr int CannotRemoveLastNonFixedRow = 30015;  // grid: RemoveItem of the only data row
constexpr int FieldTooSmall = 3163;     // database: value longer than the column allows
constexpr int NoCurrentRecord = 3021;   // database: no current row
constexpr int ItemNotFound = 3265;      // database: no column by that name
constexpr int SyntaxError = 3075;       // database: SQL the engine cannot read
constexpr int CannotOpenDatabase = 3049;
constexpr int TableExists = 3010;
constexpr int DatabaseError = 3146;     // any other failure of the database engine
constexpr int InvalidArgument = 3001;        // database: a position or argument out of range
constexpr int UpdateWithoutEdit = 3020;      // database: Update or CancelUpdate without AddNew or Edit
constexpr int DuplicateKey = 3022;           // database: duplicate value in a unique index or key
constexpr int DatabaseNotFound = 3024;       // database: could not find the database file
constexpr int ReadOnly = 3027;               // database: the recordset or database cannot be updated
constexpr int NoTransaction = 3034;          // database: commit or rollback without a transaction
constexpr int TooFewParameters = 3061;       // database: unknown name, or parameters not all given
constexpr int SelectNotAction = 3065;        // database: a SELECT given as an action query
constexpr int InputTableNotFound = 3078;     // database: no table by that name in a query
constexpr int TextAfterStatement = 3142;     // database: characters after the end of the statement
constexpr int FieldNotUpdatable = 3164;      // database: a counter or computed field cannot be set
constexpr int RecordDeleted = 3167;          // database: the current row was deleted
constexpr int DatabaseExists = 3204;         // database: creating a file that already exists
constexpr int Locked = 3218;                 // database: locked by another writer
constexpr int NullNotAllowed = 3314;         // database: Null in a required column
constexpr int ValidationRule = 3317;         // database: a value refused by a column's rule
constexpr int UnrecognizedFormat = 3343;     // database: the file is not a database
constexpr int IndexExists = 3375;            // database: the table already has an index by that name
constexpr int TableNotFound = 3376;          // database: dropping a table that does not exist
constexpr int TypeConversion = 3421;         // database: a value that the field's kind cannot hold
constexpr int TypeMismatchCriteria = 3464;   // database: a value of the wrong kind in a query
}  // namespace errn

// Errors of the program itself (a field name that its record layout does not have, a pane command
// naming no control, a closed file used) are std::logic_error, never ErroreBasic: a command handler
// reports them as errn::InternalError with the detail on the error output, so that they are not
// taken for a disk or data error.
//
// An error about a file, a folder or a database carries what it is about: the absolute path, and
// for a database the table when the error concerns one. The standard report names it (below).
class ErroreBasic : public std::runtime_error {
public:
    enum class Oggetto { Nessuno, File, Database };

    ErroreBasic(int numero, const QString &descrizione = {});
    // An error about the file (or the folder of the file) at `percorso`; `riga` (from 1) the line
    // of a text file the error is in, 0 when none.
    static ErroreBasic suFile(int numero, const QString &descrizione, const QString &percorso, int riga = 0);
    // An error about the database at `percorso`, and its table `tabella` when not empty.
    static ErroreBasic suDatabase(int numero, const QString &descrizione, const QString &percorso,
                                  const QString &tabella = {});

    int numero() const { return numero_; }
    QString descrizione() const { return descrizione_; }
    Oggetto oggetto() const { return oggetto_; }
    const QString &percorso() const { return percorso_; }
    const QString &tabella() const { return tabella_; }
    int riga() const { return riga_; }

private:
    int numero_;
    QString descrizione_;
    Oggetto oggetto_ = Oggetto::Nessuno;
    QString percorso_;
    QString tabella_;
    int riga_ = 0;
};

// The errors of file operations: the number and a description naming the file; the error carries
// the file's path (ErroreBasic::suFile).
namespace erroriFile {
[[noreturn]] void errore(int numero, const char *testo, const QString &percorso);
// Error 76 when the folder of `percorso` does not exist.
void richiediCartella(const QString &percorso);
}  // namespace erroriFile

// "Attenzione - Errore n. " + the number in the signed-number form + line break +
// "Non si può proseguire": the text of the standard report of an unexpected error.
QString testoErroreStandard(int numero);

// The same report for an error that names its file or database: the number's line, then a line
// saying what is wrong with the path relative to `cartellaInstallazione` in the program's spelling
// ("Challenges\GP.ch2"; a path outside the installation folder as it is), then
// "Non si può proseguire":
//   53  "Manca il file " + path                 76  "Manca la cartella " + the file's folder
//   62  "Il file " + path + " è incompleto"     3024 "Manca il database " + path
//   3343 "Il file " + path + " non è un database"
//   3078 (with a table) "Manca la tabella " + table + " nel database " + path
//   6 with a line: "Numero fuori dai limiti nel file " + path + ", riga " + line
//   any other number: "File " + path (+ ", riga " + line), or "Database " + path (+ ", tabella " +
//   table).
// An error that names nothing gives testoErroreStandard(numero).
QString testoErroreStandard(const ErroreBasic &e, const QString &cartellaInstallazione);
// The middle line alone; empty for an error that names nothing.
QString rigaOggettoErrore(const ErroreBasic &e, const QString &cartellaInstallazione);
// A path under the installation folder as the program spells it: relative, "\" between components.
QString percorsoRelativo(const QString &percorso, const QString &cartellaInstallazione);

}  // namespace talmor
