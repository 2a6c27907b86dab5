#pragma once
// The file work of the rounds paired through the Ondrel engine (subElaboraConOndrel and
// subSvizzeroAcceleratoOndrel of the interchange pane, which asks the questions and starts the
// engine): the festival set that hands the tournament to the engine, as group B of the set named
// "ondrel" in the engine's folder ondrel\, and the engine's answer, which becomes the next round file.
//
// The engine's answer is ondrel\ondrel.b, the group file ondrel.B as the engine rewrites it: its
// first four items (a group file's header) are skipped, the next NumeroGiocatori items are the new
// round's pairing numbers, White then Black, board by board.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "interchange/Ondrel.h"

namespace talmor {

class Installazione;
struct Stato;

// The engine's folder and the files of its set, as the program spells them.
inline constexpr const char *kAvvioOndrel = "ondrel\\callondrel.bat";
inline constexpr const char *kCartellaOndrel = "ondrel";
inline constexpr const char *kRispostaOndrel = "ondrel\\ondrel.b";

// The first record's Denominazione of the tournament record file, as stored (53 when the file is
// missing).
QString denominazioneTorneo(const Installazione &inst, const Stato &stato);

// The codes that the bridges count as a result present in round TurnoInCorso: the bye codes "A"
// and "B" count as missing there.
QString risultatiPresentiOndrel();

// Group B of the set, from the tournament: the header with the first ten characters of Titolo1
// and `suffisso` ("-SV" or empty), NumeroTurni, TurnoInCorso; the pairs block from the round file
// of round TurnoInCorso read as 2 x B numbers (a file that ends early gives 0 for the missing
// ones; a missing file is error 53); the players 1 to NumeroGiocatori of the player file (53 when
// it is missing) with EloCorrente and KappaCorrente read as 16-bit integers.
GruppoOndrel gruppoTorneoOndrel(const Installazione &inst, const Stato &stato, const QString &suffisso);

// Writes the bridges' set, each file new, in this order: ondrel\SIGLA.5, ondrel\ondrel.Cfg (group
// B titled `denominazione` without blanks around it, NumeroTurni on every line, + 1 for the
// accelerated Swiss bridge), ondrel\ondrel.B (with the virtual round for the accelerated bridge)
// and ondrel\ondrel.BEL. Everything is read before the first file is written. Returns the bytes of
// ondrel.B as written, so that the caller can tell whether the engine rewrote it.
QByteArray scriviInsiemeOndrel(const Installazione &inst, const Stato &stato, const QString &denominazione,
                               const QString &suffisso, bool accelerato);

// The bytes of the engine's answer file now; empty when it is missing.
QByteArray leggiRispostaGrezzaOndrel(const Installazione &inst);

// The answer's items after the first four: exactly `giocatori` of them, without the blanks around
// them; nullopt when the answer holds fewer. A missing answer file is error 53.
std::optional<QStringList> leggiRispostaOndrel(const Installazione &inst, int giocatori);

// Writes the round file of round `turno` of the tournament `nomeFile`, one item a line.
void scriviTurnoDaOndrel(const Installazione &inst, const QString &nomeFile, int turno,
                         const QStringList &voci);

}  // namespace talmor
