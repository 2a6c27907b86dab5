#pragma once
// The engine in Ondrel's role: the group file of a festival set read for the next round, and the same
// file rewritten with the new round's pairs block as the answer.
//
// A group file: the header (a quoted title, the number of rounds, the current round, the number of
// players N), the pairs block of the current round (one number a line), then one quoted line a
// player: name (25), a blank, province (2), category (2), and a 5-character group a round from column
// 31 (opponent in three digits, colour letter, result digit). A title ending in "-SV" asks for a
// Swiss round, any other for an Italo-Swiss one. A group whose opponent is the player himself is the
// accelerated Swiss bridge's virtual round: its points count for the pairing and nothing else (each
// real round is then counted as paired with them). Colour
// "R" (or any letter but "B" and "N") is a game not played: with an opponent a forfeit, the two
// having met, with "000" a round without a game. Results "2", "1", "0", "x" score 1, 1/2, 0, 1/2;
// "." and any other character 0.
#include <QByteArray>
#include <QString>

#include <vector>

#include "engine/StoriaGiocatori.h"
#include "pairing/ItaloSvizzero.h"

namespace talmor::engine {

struct GruppoDaAccoppiare {
    bool svizzero = false;     // the title ends in "-SV"
    bool accelerato = false;   // some player line carries the virtual round
    int turni = 0;             // real rounds of the tournament (the virtual one not counted)
    int turniGiocati = 0;      // real rounds in the player lines
    int giocatori = 0;         // N
    std::vector<int> numeriCoppie;  // the old pairs block's numbers, in order
    std::vector<StoriaGiocatore> storie;  // players 1 to N, nobody withdrawn
    std::vector<QString> nomi;            // each player line's columns 1-25, in the same order
    QByteArray intestazione;   // the header line with its line end, as found
    QByteArray resto;          // every byte from the first player line on, as found
};

// Reads a group file; ErroreMotore when the header is incomplete, N is not positive or a player line
// is missing.
GruppoDaAccoppiare leggiGruppoDaAccoppiare(const QByteArray &testo);

// The Italo-Swiss rows of the group's players (opponents, colours "b", "n" or "x", points; nobody
// withdrawn), for pairing round turniGiocati + 1.
std::vector<talmor::GiocatoreItaloSvizzero> righeItaloSvizzere(const GruppoDaAccoppiare &gruppo);

// The Italo-Swiss round: an odd field first gives the bye as the Swiss rules say (the lowest-ranked
// player of the lowest score who may take it and whose removal leaves the rest pairable), and that
// player sits out; accoppiaItaloSvizzero pairs the rest from the scan start, the (N - 1)-th number
// of the old pairs block. The bye board comes last. ErroreMotore when no pairing exists.
std::vector<Scacchiera> turnoItaloSvizzero(const GruppoDaAccoppiare &gruppo);

// The answer: the header as found, the new pairs block (each number " n " on its line, CR LF; boards
// " 0 " and " 0 " after the last one up to half the players rounded up, so that the block always holds
// the N numbers the bridge reads), then every line after the old pairs block unchanged.
QByteArray testoRispostaOndrel(const GruppoDaAccoppiare &gruppo, const std::vector<Scacchiera> &scacchiere);

}  // namespace talmor::engine
