#pragma once
// "Da Formato FSI": a tournament in the federation's tournament format (the comma-separated text of
// the federation transmission file) imported as a new tournament.
//
// Items end at a comma or a line end, blanks before them skipped, read across lines: seven header
// items (name, place, first and last day as ddmmyyyy, arbiter, rounds, players), then fifteen items a
// player; the fifteenth is the rounds, five characters a round: a flag ("1" played at the board, "0"
// not), the opponent in three digits ("000" for none) and the result (1 win, 2 loss, 3 draw).
#include <QString>

#include <vector>

#include "platform/Record.h"

namespace talmor {

class Installazione;
struct Stato;

struct TorneoFSI {
    Record torneo;                  // record 1 of the tournament record file, built from zero bytes
    int turni = 0;                  // header item 6
    int giocatori = 0;              // header item 7
    int turnoInCorso = 0;           // the last round in which some player has a game (also TurnoAttivo)
    std::vector<Record> giocatoriLetti;
    TorneoFSI();
};

// The stored result code of a round block (5 characters): "1" with an opponent "1", without "a";
// "2" with an opponent "0", without "b"; "3" with an opponent "½", without "." (a round not played:
// the transmission file writes "00003" for it); any other character itself. A block whose flag is
// "0" (not played at the board) with an opponent gives "a" for "1" and "b" for "2".
QChar risultatoDaFSI(const QString &blocco);

// A birth date as the import stores it: blanks removed, padded on the left with "1" to six
// characters; a month outside 1 to 12 becomes "01", then a day outside its month (February 28 days)
// "01".
QString dataNascitaDaFSI(const QString &data);

// A date of eight digits ddmmyyyy as "dd/mm/yy".
QString dataDaFSI(const QString &data);

// Reads the whole file at `percorso` (a real path): 53 when missing, 13 when header item 6 is not a
// number or item 7 not digits (or 0 while player lines follow), 62 when it holds fewer player items
// than announced; all three with the file and line (ErroreInRiga). The current round is the last
// round in which some player's result is not "." (0 when none is).
TorneoFSI leggiFormatoFSI(const QString &percorso);

// Writes record 1 of the tournament record file whole and the player file, then sets the state to
// the record's values (NumeroGiocatori, NumeroTurni, TurnoInCorso, TurnoAttivo, Titolo1,
// NomeArchivioElo "giov_crl", TipoAccoppiamento "S"); no FileDt2, no round file.
void scriviFormatoFSI(const Installazione &inst, Stato &stato, const TorneoFSI &t);

}  // namespace talmor
