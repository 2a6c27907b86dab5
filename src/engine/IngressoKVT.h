#pragma once
// The engine in KVT's role: it reads KVTin.svz as the KVT bridge writes it and answers with the round
// file "turno <r>.kvt".
//
// KVTin.svz: line 1 holds N in columns 61-63, the number of rounds in 64-65, TurnoInCorso in 66-67 and
// TurnoAttivo in 68-69; line 2 is blank; then a line a player, "R" in column 63 for a withdrawn
// player, and from column 64 a 6-column block a round (rounds 1 to TurnoAttivo): result (2), opponent
// (3 digits, "000" a round without a game), colour (1, "B" or "N", anything else none). Results: "1 ",
// 0xAB and a blank, "x " (a half point), "1F" (a win, forfeit with an opponent), anything else 0.
// Forfeits written by the bridge read as ordinary games: the file makes them so.
#include <QByteArray>
#include <QString>

#include <vector>

#include "engine/StoriaGiocatori.h"

namespace talmor::engine {

struct IngressoKVT {
    int turni = 0;        // NumeroTurni
    int turnoInCorso = 0; // the round to pair is the next one
    int turnoAttivo = 0;  // blocks per player line
    std::vector<StoriaGiocatore> giocatori;  // every player line, the withdrawn marked
    std::vector<QString> nomi;               // each line's columns 1-22, in the same order
};

// The file's content; ErroreMotore when the header is shorter than 69 columns or a player line is
// missing. A block cut short by the line's end reads as a round without a game.
IngressoKVT leggiIngressoKVT(const QByteArray &testo);

// The answer's name for round `turno`: "turno 5.kvt".
QString nomeRispostaKVT(int turno);

// The answer's bytes: one pairing number a line, CR LF, White then Black board by board, the bye
// board last as the player and 0.
QByteArray testoRispostaKVT(const std::vector<Scacchiera> &scacchiere);

}  // namespace talmor::engine
