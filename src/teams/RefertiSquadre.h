#pragma once
// "Calendario e dati a referto": the data of every match report of the paired rounds of a team
// tournament. For each round from 1, until the first whose round file is missing, a round row with
// its date and starting time from the tournament calendar, then for each match a team row (numbers,
// names, provinces, match totals of the round) and one row a board with the two players who played
// it (number, name, category, rating, result). Read and computed without widgets; the pane shows it.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

#include "reports/CalendarioGioco.h"

namespace talmor {

class FileDelTorneo;
class GridData;

inline const QString kTitoloRefertiSquadre = QStringLiteral("Calendario e dati a referto");
// The grid's 11 columns: column 0 empty, White's side in 1 to 5, Black's in 6 to 10, no headings.
extern const QString kFormatoRefertiSquadre;

// One row of the calendar table tblCalendario: Data (a date, or Null) and Orario (a text such as
// "15.00", or Null), as read.
using GiornoRefertiSquadre = GiornoCalendario;

// The rows of tblCalendario of the tournament database in their stored order (row k is round k).
// A missing database or a table that cannot be read gives no rows, so the report shows its rounds
// without dates and times; nothing is created.
std::vector<GiornoRefertiSquadre> leggiCalendarioRefertiSquadre(const FileDelTorneo &file);

// The date as "dddd, d mmm yyyy" in the regional names ("sabato, 5 feb 2005"); empty for Null, for a
// value that is no date and for the zero date (30/12/1899).
QString dataRefertiSquadre(const QVariant &data);
// The short 24-hour time ("15:00") of a text of hours and minutes with "." or ":" between them (and
// seconds, which are not shown); the text as stored when it is no such time; empty for Null, a text
// of blanks and the zero time (00:00).
QString orarioRefertiSquadre(const QVariant &orario);

// The result of a player as the report shows it: "a" is "1f", "b" is "0f", any other code as stored.
QString risultatoRefertiSquadre(QChar codice);

enum class TipoRigaReferto { Turno, Squadre, Scacchiera };
struct RigaRefertiSquadre {
    TipoRigaReferto tipo = TipoRigaReferto::Scacchiera;
    QStringList celle;  // 11 cells
};

struct RefertiSquadre {
    int numeroTurni = 0;  // NumeroTurni of the tournament record
    std::vector<RigaRefertiSquadre> righe;
};

// The report from the tournament's files. Matches: the first Int(teams / 2) pairs of each round file,
// as the pairing writes them; a pair naming a team that the team file does not hold (0 among them) is
// left out. Each match has a team row and max(4, boards per match) board rows. A player appears on
// the row of the board that his ScacchieraTurno records at the round, on his team's side. The player
// file is read once a round. A round file that ends before its pairs leaves its round row without
// matches and ends the report there. Errors are ErroreBasic: 53 the tournament record or the team
// file is missing.
RefertiSquadre refertiSquadre(const FileDelTorneo &file);

// Declares the 11 columns and writes the rows under the fixed row 0 with their looks: round and team
// rows 400 twips high; a round row light red (255, 192, 192) with light yellow text (255, 255, 192)
// in columns 1 to 10 and its title (column 2) in 14 points; a team row light cyan (128, 255, 255)
// with blue text in columns 1 to 10, in 14 points but in columns 1 and 6.
void riempiRefertiSquadre(const RefertiSquadre &referti, GridData &griglia);

}  // namespace talmor
