#pragma once
// The text crosstable that the pairing program Tango prints, turned into a ZIRT family under the
// fixed base zrt\KillFile of the installation, which the ZIRT import then makes a tournament.
//
// The crosstable is read as items (Input #: an item ends at a comma or at the end of a line, its
// leading blanks dropped): items 1 to 4 are passed over, the first 40 characters of item 5 are the
// title, items are passed over up to and including the first that begins with "---", and every
// later item is a player line. Since the reader dropped a line's leading blanks, its columns are
// restored first: one blank in front for each of 1000, 100 and 10 that the number before its first
// blank is below. Then columns 6-9 hold the starting number (a line without one above 0 is passed
// over; a later line overwrites an earlier one), 11-31 the name, 32-33 the category, and 42 + 8r to
// 46 + 8r the cell of round r: the opponent in three columns, the colour letter ("B", "N", else no
// game) and the result character.
#include <QString>

#include "interchange/FileZIRT.h"

namespace talmor {

class Installazione;

// What the arbiter typed: the number of players N, the rounds played R, and R as typed (the head
// lines 1, 5 and 6 hold it unchanged).
struct RichiestaTango {
    int giocatori = 0;
    int turni = 0;
    QString turniDigitati;
};

// Restores the columns of a player line whose leading blanks the reader dropped.
QString rigaTangoRipristinata(const QString &voce);

// Reads the crosstable at `percorso` (a real path) into a family: N strings of 200 "." with the
// name padded to 50, the category at 51 and, for rounds 1 to R, colour ("b", "n", "*") at 100 + r,
// result at 160 + r ("a" for "1" and "b" otherwise in a cell without colour) and opponent at 130 + r;
// a starting number above N is not carried; an odd N grows by a filler of 254 "."; B = N / 2 pairs
// of 0; title 1 from the crosstable, titles 2 and 3 thirty "."; line 2 empty; archive "semilamp",
// mode line "........"; every rating triple 0. Errors: 62 when the crosstable ends before its "---"
// item, 9 for a starting number above 210, 5 for an opponent above 210.
TorneoZIRT leggiCrosstableTango(const QString &percorso, const RichiestaTango &richiesta);

// Writes zrt\KillFile.ELO, zrt\KillFile.PRA and zrt\KillFile.tor (76 when zrt\ is missing) and
// returns the real path of KillFile.tor.
QString scriviFamigliaTango(const Installazione &inst, const TorneoZIRT &t);

}  // namespace talmor
