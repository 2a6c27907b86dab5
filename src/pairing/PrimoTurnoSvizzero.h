#pragma once
// What the automatic pairing computes without windows besides the round-robin table: the first round
// of a Swiss and of an accelerated Swiss tournament, the colour choice of such a round, the check of
// the number of players before a round robin or a first round, and the test for missing results of
// the last paired round.
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "pairing/FileTurno.h"
#include "platform/Ui.h"

namespace talmor {

class Installazione;
struct Stato;


// The question of the colour on board 1 (Yes, No and Cancel, Yes the default, no icon).
Messaggio domandaColorePrimoTurno();
// The colour choice c from the answer: Yes 1 (the smaller number on board 1 has White), No 0;
// Cancel draws it from the seconds of `adesso`: even 0, odd 1.
int coloreDaRisposta(Risposta risposta, const QDateTime &adesso);

// First Swiss round of N players (N even): board b pairs player b with player b + N/2; the smaller
// number has White when c + b is even. When `fittizio` names the dummy of an odd field (a pairing
// number from 1 to N; 0 for none), the N - 1 others in pairing-number order are the field: the
// lowest-ranked has the bye and plays the dummy, with White, on the last board; the rest pair their
// upper half with their lower half as above (19 players: 1-10 ... 9-18, then 19 and the dummy).
std::vector<Scacchiera> primoTurnoSvizzero(int giocatori, int colore, int fittizio = 0);
// First accelerated Swiss round of N players (N even), k = N div 4: the top group 1 .. 2k and the
// bottom group 2k + 1 .. N each pair their first half with their second half in order, the top
// group's boards first; the smaller number has White when c + b is even.
std::vector<Scacchiera> primoTurnoAccelerato(int giocatori, int colore);

// The dummy of an odd field among players 1 to NumeroGiocatori of the player file: the pairing
// number of the one record named as a dummy (nomeFittizio) when NumeroGiocatori is even; 0 when
// there is none, or more than one, and when the player file is missing.
int numeroFittizio(const Installazione &inst, const Stato &stato);

// Write the first round of NumeroGiocatori players into the round file of round TurnoInCorso + 1,
// White then Black, one pairing number a line in plain digits; the Swiss round with the player
// file's dummy (numeroFittizio) as the dummy of an odd field.
void scriviPrimoTurnoSvizzero(const Installazione &inst, const Stato &stato, int colore);
void scriviPrimoTurnoAccelerato(const Installazione &inst, const Stato &stato, int colore);

// The round robin and the first Swiss and accelerated rounds pair an even field of at least two
// players. For any other number, the message to show (critical icon, OK only) before nothing is
// written; for an even field of two or more, nothing.
std::optional<Messaggio> funControlloNumeroGiocatori(int giocatori);

// A result code that counts as present when the next round is paired automatically: "1", "½",
// "0", "a", "A", "b", "B".
bool risultatoPresente(QChar codice);
// Whether some record of the player file (every record the file holds) lacks a present result in
// round TurnoInCorso; always false while TurnoInCorso is 0 (no round paired yet).
bool mancanoRisultati(const Installazione &inst, const Stato &stato);
// The same test with another set of codes that count as present.
bool mancanoRisultatiTra(const Installazione &inst, const Stato &stato, const QString &presenti);
// The question then asked (OK and Cancel, title "Accoppiamento automatico.").
Messaggio domandaRisultatiMancanti();

}  // namespace talmor
