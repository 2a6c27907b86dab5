#pragma once
// What manual pairing and the correction of the last paired round compute without windows: their
// own test of missing results, the check of a typed pairing number, the reading of the pairs of a
// round already written, and their questions.
#include <QString>
#include <optional>
#include <set>
#include <vector>

#include "pairing/FileTurno.h"
#include "platform/Ui.h"

namespace talmor {

class Installazione;
struct Stato;

// A result that counts as present before a round is paired by hand: "1", "½", "0", "a", "b". The bye
// codes "A" and "B" count as missing here, as do ".", "x", blanks and never-written bytes.
bool risultatoPresenteManuale(QChar codice);
// Whether some record of the player file (every record the file holds) lacks such a result in
// round TurnoInCorso; false while TurnoInCorso is 0.
bool mancanoRisultatiManuale(const Installazione &inst, const Stato &stato);

// A typed pairing number, when it can go on a board: a whole number (blanks around it allowed) that
// is 0 (no player) or the number of a player of the tournament (1 to `giocatori`) not already in
// `usati`. Nothing for any other answer, which is then asked again.
std::optional<int> numeroAccettato(const QString &risposta, int giocatori, const std::set<int> &usati);

// The closing questions (Yes and No, question icon, Yes the default).
Messaggio domandaFineAccoppiamentoManuale();
Messaggio domandaFineCorrezioneManuale();

}  // namespace talmor
