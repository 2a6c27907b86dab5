#pragma once
// The round-robin table (the Berger table of an even number of players or teams) and the round file
// of a round-robin round.
//
// The table of a round is a text of N/2 boards, six characters each: White's number right-aligned in
// the first three, Black's in the last three. Rounds 1 to N - 1 are the first cycle; later cycles
// repeat it, every second cycle with each board's colours reversed. Player N stays on board 1: Black
// in round 1, then alternating.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace talmor {

class Installazione;
struct Stato;

// The table of round UltimoTurno + 1 of a round robin among NumeroGiocatori players (or teams).
// Defined for an even number of at least two and a round from 1 on; for any other number of players,
// or a negative last round, the text is empty (nothing to pair).
QString funTurnoItaliana(const std::int16_t &UltimoTurno, const std::int16_t &NumeroGiocatori);

// Writes the round file tornei\<NomeFile>.<r> of round r = TurnoInCorso + 1 from the table of that
// round: NumeroGiocatori lines, line i the i-th group of three characters of the table (the numbers
// padded on the left to three characters), so board b's White and Black are lines 2b - 1 and 2b.
// An empty table writes nothing and gives false. NomeFile is checked as a file name first (52).
bool scriviTurnoItaliana(const Installazione &inst, const Stato &stato);

// Replaces the round file of round TurnoInCorso + 1 with `righe`, one a line (CR LF): the writer
// shared by the automatic pairing's round-robin and first-round branches.
void scriviRigheTurno(const Installazione &inst, const Stato &stato, const QStringList &righe);

}  // namespace talmor
