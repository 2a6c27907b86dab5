#pragma once
// "Calendario di gioco": the date and starting time of every round, as the table tblCalendario of the
// tournament database holds them; read, turned into cells and put in the grid without widgets.
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <optional>
#include <vector>

namespace talmor {

class GridData;
class Installazione;
class FileDelTorneo;
struct Stato;

inline const QString kTitoloCalendario = QStringLiteral("Calendario della manifestazione.");
inline const QString kFormatoCalendario =
    QStringLiteral("|<Turno         |<Data                              |<Orario di inizio");

// One row of tblCalendario: Data (a date, or Null) and Orario (a text, or Null), as read.
struct GiornoCalendario {
    QVariant data;
    QVariant orario;
};

// The rows of tblCalendario of tornei\<NomeFile>.mdb in their stored order. A missing database is
// error 3024 (and no file is created), a database without the table 3078; a bad NomeFile 52.
std::vector<GiornoCalendario> leggiCalendario(const Installazione &inst, const Stato &stato);
// The same of the database of `file`.
std::vector<GiornoCalendario> leggiCalendario(const FileDelTorneo &file);

// The date as "dddd, d mmm yyyy" in the regional settings ("sabato, 5 mar 2005"); empty for Null.
// A time alone stands on the date's day zero, 30/12/1899.
QString testoDataCalendario(const QVariant &data);
// The time a stored text gives when it is hours and minutes (seconds too) with "." or ":" between
// them ("15.00", "9:30", "9.30.15"), blanks around allowed; nothing for any other text or a time out
// of range ("25.00").
std::optional<QTime> orarioDelTesto(const QString &testo);
// "ore " and the time in the short time format ("ore 15:00") when the text is hours and minutes
// (seconds too) with "." or ":" between them ("15.00", "9:30"); "ore " and the text as stored
// otherwise; empty for Null or a text of blanks.
QString testoOrarioCalendario(const QVariant &orario);
// The cells of row k (columns 1 to 3): "Turno n. " and k in the signed-number form ("Turno n.  1"),
// the date, the time.
QStringList celleCalendario(int turno, const GiornoCalendario &giorno);

// Declares the four columns by kFormatoCalendario (column 0 stays empty) and writes row k from the
// k-th day (the view shows no grid at all for an empty calendar).
void riempiCalendario(const std::vector<GiornoCalendario> &giorni, GridData &griglia);

}  // namespace talmor
