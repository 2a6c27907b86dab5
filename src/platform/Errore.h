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
}  // namespace errn

class ErroreBasic : public std::runtime_error {
public:
    ErroreBasic(int numero, const QString &descrizione = {});
    int numero() const { return numero_; }
    QString descrizione() const { return descrizione_; }

private:
    int numero_;
    QString descrizione_;
};

// "Attenzione - Errore n. " + the number in the signed-number form + line break +
// "Non si può proseguire": the text of the standard report of an unexpected error.
QString testoErroreStandard(int numero);

}  // namespace talmor
