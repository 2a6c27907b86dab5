#pragma once
// "Da swiss Petunia": a tournament of the Swiss Petunia pairing program, its tournament text file and
// the pairing file zwitsers.pai in the same folder, imported as a new tournament.
//
// Tournament file: four number items (players N, rounds R, current round, round of the last
// results), N player lines (name in columns 9-30, rating 36-39, category 42-43; round r: colour at
// 11r + 59, result at 11r + 60, the half point as the byte 0xAB, opponent at 11r + 62 to 11r + 64),
// then the title line. zwitsers.pai: four items, then a line a board for boards 1 to Int(N / 2),
// White in columns 12-14 and Black in 18-20.
#include <QString>

#include <optional>
#include <vector>

#include "pairing/FileTurno.h"
#include "platform/Record.h"
#include "platform/Ui.h"

namespace talmor {

class Installazione;
struct Stato;

struct TorneoPetunia {
    int giocatori = 0;
    int turni = 0;
    int turnoInCorso = 0;
    int turnoRisultati = 0;
    QString titolo;  // cut to 30
    std::vector<Record> giocatoriLetti;
    std::vector<Scacchiera> scacchiere;  // boards 1 to Int(N / 2) of zwitsers.pai
};

// The player record of a player line for rounds 1 to `turni`.
Record recordDaPetunia(const QString &riga, int turni);

// Reads the tournament file at `percorso` (a real path) and zwitsers.pai beside it (its name matched
// without regard to case): 53 when either is missing, 62 when either ends early, 9 for an opponent
// or a board's player past the players (these with the file and line, ErroreInRiga). Sets `rifiuto`
// for more than 105 boards and reads no player then.
TorneoPetunia leggiSwissPetunia(const QString &percorso, std::optional<Messaggio> &rifiuto);

// Writes the player file, record 1 of the tournament record file (built from zero bytes: Titolo1, the
// four counts as digits, NomeArchivioElo "Giov_crl"), sets the state to those values and writes the
// round file of the current round (none for round 0): its Int(N / 2) boards and nothing after.
void scriviSwissPetunia(const Installazione &inst, Stato &stato, const TorneoPetunia &t);

}  // namespace talmor
