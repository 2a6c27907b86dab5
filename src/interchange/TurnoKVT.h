#pragma once
// The next Swiss round paired by the external engine KVT. The engine lives in the installation's
// folder kvt: it is started through kvt\kvt.bat, reads KVT\KVTin.svz (a FileKVT in the engine's
// variant, blocks for rounds 1 to TurnoAttivo) and answers with kvt\turno <r>.kvt, a round file of
// round r = TurnoInCorso + 1, which becomes tornei\<NomeFile>.<r> for the round store.
#include <QString>

#include <optional>

#include "platform/Ui.h"

namespace talmor {

class Installazione;
struct Stato;

// The engine's files as the program spells them.
QString scrittoIngressoKVT();           // "KVT\KVTin.svz"
QString scrittoBatchKVT();              // "kvt\kvt.bat"
QString scrittoRispostaKVT(int turno);  // "kvt\turno 10.kvt"

// The refusal before anything is shown or written: the results of the last paired round not begun
// (TurnoAttivo below TurnoInCorso), where the engine would not see that round's games at all.
std::optional<Messaggio> rifiutoTurnoKVT(const Stato &stato);
// The message when the engine wrote no answer.
Messaggio messaggioNessunaRispostaKVT();

// Before the engine starts: deletes an answer of the same round left by an earlier run, then writes
// KVT\KVTin.svz from players 1 to NumeroGiocatori (53 when the player file is missing, 76 when the
// folder kvt is missing).
void preparaIngressoKVT(const Installazione &inst, const Stato &stato);

// Whether the engine's answer for round TurnoInCorso + 1 exists.
bool rispostaKVTPresente(const Installazione &inst, const Stato &stato);

// After the engine: copies its answer onto tornei\<NomeFile>.<r>, completes it with lines "0" to
// 2 x Int(N / 2) numbers (so that no number appended after it is read as a player of a board), and
// appends the record number of every withdrawn player, the records counted from the player file's
// length. 53 when the answer or the player file is missing.
void completaTurnoKVT(const Installazione &inst, const Stato &stato);

}  // namespace talmor
