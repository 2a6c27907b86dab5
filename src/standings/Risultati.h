#pragma once
// Storing one result code into a player's record.
#include <QString>

#include <optional>

namespace talmor {

class Installazione;
struct Stato;

// The points of a code: 1 for "1", "a", "A"; 0.5 for "x" and "½"; 0 for "0", "b", "B"; nothing for any
// other text (a blank, ".", "X", two characters).
std::optional<double> funCalcolaPuntiDaRisultato(const QString &codice);

// Stores the first character of `codice` as the result of round `turno` of player `interessato`.
// Player 0, or a number beyond the last record, stores nothing and changes nothing. Otherwise
// TurnoAttivo := TurnoInCorso and the tournament record is saved, then the player record rewritten.
void subAggiornaRisultato(const Installazione &inst, Stato &stato, int interessato, int turno, const QString &codice);

}  // namespace talmor
