#pragma once
// Result codes and the scoring of the player records: points and wins of every player, recomputed
// from the result codes of the rounds played so far.
#include <QString>

#include <optional>
#include <vector>

namespace talmor {

class GiocatoriInMemoria;
class Installazione;
struct Stato;
class Record;

// The points of one result code: "1", "a", "A" one point; "½" and "x" half a point; others none.
double puntiRisultato(QChar codice);
// A win: "1", "a" or "A".
bool vittoria(QChar codice);
// The display text of a result code: "1", "0", "½", "1F", "0F", "1B", "0B", "½S"; others empty.
QString funDecodificaRisultati(const QString &codice);

// A standing value in the records' number form: a blank, then the number with "." as decimal point,
// no digit before the point below 1 (" .5"), no fraction when whole (" 7"); the blank is left out
// when the text would not fit the field's width.
QString formaNumeroClassifica(double valore, int larghezza);

// Points and wins of player n over rounds 1 to TurnoInCorso, written into TotalePunti and
// NumeroVittorie of the record. With the player's number (0: not known), a round against himself
// counts as no game.
void calcolaPuntiNumeroVittorie(Record &giocatore, int turnoInCorso, int numero = 0);

// The opponent of round k (1-based): the three digits of SorteggioAvversario read as a number, 0 for
// none (also blanks or NUL bytes).
int avversario(const Record &giocatore, int turno);
// The opponent of round k for the computations of player `numero`: as avversario, but 0 when the
// record names the player himself (a damaged file). Such a round counts as no game in every
// computation: no points, no tie-break, no rating change, no game counted.
int avversarioDi(const Record &giocatore, int turno, int numero);
// Round k of player `numero` names the player himself as his opponent.
bool controSeStesso(const Record &giocatore, int turno, int numero);

// Tie-break values of one player over rounds 1 to turnoInCorso, from the points (TotalePunti) of the
// opponents, given as punti[n] for player n (index 0 unused). With the player's number (0: not
// known), a round against himself counts as a round without an opponent.
// Buchholz: the sum of the opponents' points over the rounds with an opponent; nothing when no round
// has one.
std::optional<double> funCalcolaBuholz(const Record &giocatore, int turnoInCorso,
                                       const std::vector<double> &punti, int numero = 0);
// The lowest opponent score: from 30000 down; a round without an opponent makes it 0.
double funCalcolaScartoBuholz(const Record &giocatore, int turnoInCorso, const std::vector<double> &punti,
                              int numero = 0);
// Sonneborn-Berger: the opponent's points for "1" or "a", half of them for "½" or "x"; nothing when no
// round has an opponent.
std::optional<double> funCalcolaSonneborg(const Record &giocatore, int turnoInCorso,
                                          const std::vector<double> &punti, int numero = 0);

// The scoring run over the player file of the current tournament: points and wins of every player
// from 1 to NumeroGiocatori, then the tie-break values by tournament type (Buchholz and the lowest
// opponent score for "S", "A", "E", "F"; Sonneborn-Berger for "I"; 0 for the others). Shortens
// TipoAccoppiamento to its first character. Does nothing per player while the current tournament
// could not be loaded. Each record is read once and written once. Errors: the player file's (53 when
// it is missing, 62 when it holds fewer than NumeroGiocatori records; nothing is written then).
void calcolaParametriIndividuali(const Installazione &inst, Stato &stato);
// The same over records in memory: records 1 to NumeroGiocatori are changed and marked changed.
void calcolaParametriIndividuali(GiocatoriInMemoria &giocatori, Stato &stato);

}  // namespace talmor
