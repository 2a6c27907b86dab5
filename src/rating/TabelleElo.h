#pragma once
// The printed rating tables that go with a rated tournament: "Tabelle Elo per FSI" for the
// national federation and "Tabelle Elo per FIDE". A page holds the tournament's header and three
// blocks of five player cards, fifteen players a page in pairing-number order; a card shows the
// player, one row a round (round, opponent's number, opponent's rating, result) and summary lines.
// Nothing is computed: the records are printed as the last standings and rating runs left them.
//
// Geometry in twips, with p the page, i the block (1 to 3), l the card in the block (1 to 5), r the
// round: the player of the card k = 15 (p - 1) + 5 (i - 1) + l, the card's left edge
// L = 500 + 1900 (l - 1), the line under its last round B = 4800 i - 2100 + 250 NumeroTurni. Block i
// spans y 4800 i - 3100 to 4800 i + 1400 and x 500 to 10000; the result of a round stands at
// 2200 + 1860 (l - 1), 40 twips further left on each card. Rounds beyond 11 run past the block's
// bottom over the next block, as the positions give.
#include <QString>

namespace talmor {

class Installazione;
class Stampante;
struct Stato;

enum class TabellaEloStampata { FSI, FIDE };

// Prints the table of the open tournament on `stampante` (which the caller has pointed at the
// shared printer), upright, lines 6 printer pixels wide. Reads the tournament record anew for every
// page and the player file (both must exist: error 53), writes nothing. A record past the end of
// the player file reads as empty fields, printed as blanks, as does every field never written. The
// first card past NumeroGiocatori ends the document; 0 players print no page. Printer errors are
// the printer's (482).
void stampaTabelleElo(Stampante &stampante, const Installazione &inst, const Stato &stato,
                      TabellaEloStampata tabella);

}  // namespace talmor
