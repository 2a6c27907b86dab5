#pragma once
// The FIDE data report (the FIDE figures of subCalcoliEloFIDE by name, players without FIDE data
// left out) and the federation's transmission file txt\<NomeFile>.csv built from it.
//
// The report's 15 columns, in the order every reader takes them by number: 0 "n.", 1 "Sort.",
// 2 "Giocatore", 3 "ct.", 4 "Rating", 5 "Gioc.", 6 "P.A.", 7 "P.O.", 8 "diff.", 9 "Media",
// 10 "Perf.Rating", 11 "Part.Tranche", 12 "Punti Tranche", 13 "Valore", 14 "Valida".
//
// The transmission file: Windows-1252 text, CR LF after every line, fields joined by single commas
// without quoting or added blanks. Six header lines (name, place, the two dates as ddmm20yy joined
// by a comma, arbiter, the stored number of rounds, the stored number of players), then one line per
// record of the player file in record order, dummy and withdrawn players included. A field never
// written (NUL bytes) goes to the file as blanks.
#include <QString>
#include <QStringList>

#include "platform/Ui.h"

namespace talmor {

class GridData;
class Installazione;
class Record;
struct Stato;

namespace colonnaReportFIDE {
inline constexpr int Numero = 0, Sort = 1, Giocatore = 2, Rating = 4, Gioc = 5, PO = 7, Media = 9,
                     PartTranche = 11, PuntiTranche = 12, Ultima = 14;
}

// The report window's title.
QString titoloReportDatiFIDE();

// Turns the grid that subCalcoliEloFIDE filled (header row, then player i in row i) into the
// report: rows sorted by "Giocatore" with the grid's generic ascending sort (stable, so equal names
// keep pairing order), "Rating" blanked where it reads 0, "n." numbered 1, 2, ... in that order,
// and only then the rows whose columns 4 to 14 are all blank removed (the numbers keep their gaps).
// Called only when some player is FIDE-rated, so at least one row stays.
void ordinaReportDatiFIDE(GridData &griglia);

// Fields 11 to 13 of player `giocatore` ("Sort."), joined by commas: "0,0,0" for everybody when no
// player of the tournament is FIDE-rated; otherwise from the report row whose "Sort." is the player
// (never its position): "Gioc." plus "Part.Tranche", "Media" as shown or "0", and the points of
// "P.O." and "Punti Tranche" read with the regional decimal separator, written with "." and one
// decimal ("2.5", "3.0"). A player without a row gives "0,0,0.0".
QString campiFIDETrasmissione(const GridData &report, bool nessunGiocatoreFIDE, int giocatore);

// The six header lines from the tournament record.
QStringList intestazioneTrasmissioneFSI(const Record &torneo);

// The line of one player record (no line end): fields 1 to 14 each followed by a comma, then the
// five characters of each round 1 to numeroTurni; `campiFIDE` is fields 11 to 13 as
// campiFIDETrasmissione gives them.
QString rigaTrasmissioneFSI(const Record &giocatore, int numeroTurni, const QString &campiFIDE);

// Writes txt\<NomeFile>.csv from the tournament record, the player file (records counted from its
// length) and the FIDE data report. The lines go to the scratch file KillFile first, which then
// replaces the file in one rename (sostituisciFile), so a failure leaves the earlier file, or none,
// as it was. Errors: 52 for a bad NomeFile; 53 when the tournament record or the player file is
// missing (nothing is created); 76 when the folder txt is missing; the errors of FileTestoScrittura
// and sostituisciFile.
void scriviFileTrasmissioneFSI(const Installazione &inst, const Stato &stato, const GridData &report,
                               bool nessunGiocatoreFIDE);

// The two questions of an unfinished tournament (OK and Cancel, title "Creazione FILE-Elo FSI.").
Messaggio domandaRisultatiMancantiFSI();
Messaggio domandaTurnoNonUltimoFSI();

}  // namespace talmor
