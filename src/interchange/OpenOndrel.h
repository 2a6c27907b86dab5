#pragma once
// "Da Ondrel Op": an Ondrel open set, the head file <name>.dat and the record file <name>.gio of
// 110-byte player records, imported as a new tournament.
//
// Head file: four items, the title, the current round, the number of rounds, the number of players.
// A .gio record: name at offset 0 (15 bytes), category at 28 (2), the opponents as the first byte of
// each 2-byte entry from 30, one character of colour a round from 60 ("B" White, "N" Black), the
// results as the first byte of each 2-byte entry from 75 (2 win, 1 draw, 0 loss), 15 rounds at most.
#include <QString>

#include <optional>
#include <vector>

#include "platform/Record.h"
#include "platform/Ui.h"

namespace talmor {

class Installazione;
struct Stato;

inline constexpr int kMassimoTurniOndrelOpen = 15;

struct TorneoOndrelOpen {
    QString titolo;
    int turnoInCorso = 0;
    int turni = 0;
    std::vector<Record> giocatori;  // built from zero bytes, rounds 1 to `turni`
};

// The stored result code of a .gio result byte: 2 "1", 1 "½", 0 "0", any other value the first digit
// of its decimal form.
QChar risultatoOndrelOpen(unsigned char byte);

// The player record of one .gio record (110 bytes) for rounds 1 to `turni`: the name padded to 25 and
// kept as it is, the category, and for each round the colour ("B" "b", "N" "n", others kept), the
// opponent in three digits and the result; everything else zero bytes.
Record recordDaOndrelOpen(const QByteArray &gio, int turni);

// Reads the set of the chosen path: the path without its extension, then ".dat" and ".gio" (names
// matched without regard to case). 53 when either file is missing, 62 when the head file has fewer
// than four items or the .gio file fewer records than players. Sets `rifiuto` for more than 15 rounds
// and reads no player then.
TorneoOndrelOpen leggiOndrelOpen(const QString &percorso, std::optional<Messaggio> &rifiuto);

// Writes the tournament NomeFile: the state (the titles, the counts, TurnoAttivo = TurnoInCorso; type,
// list and mode kept), the player file, FileDt2, and record 1 of the tournament record file.
void scriviOndrelOpen(const Installazione &inst, Stato &stato, const TorneoOndrelOpen &t);

}  // namespace talmor
