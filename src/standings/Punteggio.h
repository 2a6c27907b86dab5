#pragma once
// Result codes and the scoring of the player records: points and wins of every player, recomputed
// from the result codes of the rounds played so far.
#include <QString>

namespace talmor {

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
// NumeroVittorie of the record.
void calcolaPuntiNumeroVittorie(Record &giocatore, int turnoInCorso);

// The scoring run over the player file of the current tournament: points and wins of every player
// from 1 to NumeroGiocatori. Shortens TipoAccoppiamento to its first character. Does nothing per
// player while the current tournament could not be loaded.
void calcolaParametriIndividuali(const Installazione &inst, Stato &stato);

}  // namespace talmor
