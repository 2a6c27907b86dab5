#pragma once
// The check of a tournament's data when it is opened: the player records and the round files of the
// stored rounds, read once and never written, so that a damaged byte is named to the arbiter instead
// of reaching points, tie-breaks, ratings and pairings in silence.
#include <QString>

#include <optional>

namespace talmor {

class Installazione;
struct Stato;

// The first fault found, as the message to show, or nothing when the data are sound. The player
// file is read whole (its records counted from its length); rounds 1 to TurnoInCorso are checked:
// - of players 1 to NumeroGiocatori, a result that is no result code, no placeholder (".", a
//   blank, a never-written byte) and not the half point of other programs' files (0xAB): "Attenzione: dati non validi nel file dei giocatori: giocatore 3,
//   turno 1, risultato 'Z'"; an opponent that is not three digits nor blank, or a number past
//   NumeroGiocatori, or the player himself: "... giocatore 3, turno 1, avversario '999'"; a colour that
//   is no letter, no "*" and no placeholder: "... giocatore 3, turno 1, colore '9'";
// - counts: NumeroGiocatori past the file's records ("... numero giocatori 9, record 4"), or a record
//   past NumeroGiocatori that stands in a stored round, a player every list and pairing would leave
//   out ("... giocatore 6, turno 1, oltre il numero giocatori 5");
// - a round file that exists but that the round's readers would refuse (a number past the field, a
//   player on two boards, a line that is no number): "Attenzione: dati non validi nel file del
//   turno: " and the readers' own text ("Turno n. 2: riga 3 non valida (14): nessun giocatore ha
//   questo numero"). A missing round file, or one shorter than the boards, is not a fault here.
// A last record cut short counts as a record (it is read blank-padded). A team tournament and a
// missing player file give nothing: the first is counted apart, the load reports the second. Raises only what reading a file raises.
std::optional<QString> datiNonValidi(const Installazione &inst, const Stato &stato);

}  // namespace talmor
