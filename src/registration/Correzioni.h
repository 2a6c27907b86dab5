#pragma once
// Corrections of a stored player: what each row of the registration card shows of a player record
// on the corrections screen, how an answer typed into a row is stored back into its field, and the
// correction of one round's opponent, colour or result.
#include <QString>

#include "registration/Iscrizione.h"
#include <QStringList>

namespace talmor {

class Installazione;
class Record;


// The player named by a card heading "Sorteggio n. " followed by a number: the heading from its
// 13th character on, read as a number.
int giocatoreDaIntestazione(const QString &intestazione);

// What card row 1..25 shows of the record: the field as stored, but row 6 the club code, " (", the
// club's name without surrounding blanks and ")"; row 21 the first item of tabelle\nazionifide.txt
// whose first three characters are the FIDE country code (empty when none, or when the table is
// missing); row 22 the team number read as a number, in plain digits; row 23 the character code of
// the board letter minus 64. Any other row: empty.
QString valoreRigaScheda(const Installazione &inst, const Record &giocatore, int riga);

// Stores an answer (upper-cased by the caller) into the field of card row 1..25, cut to the field's
// width; row 23 takes the answer as a number n, rounded half to even, and stores the character of
// code n + 64. Returns false and changes nothing for a row outside 1..25, for a board number
// whose n + 64 is not a character code from 0 to 255, and for a rating (rows 13, 15 and 20) that
// registration would question (eloValido): every rating the file holds stays one the computations
// take; also for a comma in a code that goes to the federation's transmission file (rigaCodiceFSI),
// whose fields a comma would split.
bool correggiRigaScheda(Record &giocatore, int riga, const QString &risposta);
// The card rows of the ratings: 13 (EloCorrente), 15 (EloItalia) and 20 (EloFide).
bool rigaElo(int riga);
// The card rows of the codes written into the transmission file: 2 (Categoria), 17
// (CodiceIndividualeFSI) and 19 (CodiceFIDE).
bool rigaCodiceFSI(int riga);
// A code typed for the transmission file that must be refused: it holds a comma.
bool codiceFSIRifiutato(const QString &codice);

// The three corrigible data of a round, by their column in the game table.
enum class DatoPartita { Avversario = 4, Colore = 5, Risultato = 6 };

// The result codes a correction may store, a single blank included.
const QStringList &codiciRisultatoCorreggibili();

// Stores one round's datum into the record when the answer is valid, and says whether it was:
// the opponent a whole number from 0 to numeroGiocatori, stored as three digits ("007"); the
// colour exactly "b", "n" or "x"; the result one of codiciRisultatoCorreggibili() or "=", which is
// stored as "½". An empty answer is never valid. turno runs from 1 to 30.
bool correggiPartita(Record &giocatore, int turno, DatoPartita dato, const QString &risposta,
                     int numeroGiocatori);

}  // namespace talmor
