#pragma once
// The seven bulk changes of the rating fields of every player of a tournament ("&Correzioni" menu):
// clear the ratings and archive links, clear the FIDE data, exchange the current pair with the
// second or the national pair, copy the national pair or the FIDE rating into the current one, make
// an estimated (negative) current rating positive.
//
// Two text forms are written. Copied text is a field's characters taken as they are (a never-written
// field's NUL characters as blanks) and padded with blanks to the target's width ("1700" becomes
// "1700 " in EloCorrente). Number text is a field read leniently as a number and written without a
// leading blank ("-25", "0"; an empty field gives "0").
#include <QString>
#include <vector>

#include "platform/Record.h"

namespace talmor {

class Installazione;

enum class CorrezioneElo {
    AzzeramentoDatiElo,    // EloCorrente, KappaCorrente, CodiceIndividuale := "0"
    AzzeramentoDatiFIDE,   // EloFide, CodiceFIDE := blanks (NazioneFIDE kept)
    InversioneSecondario,  // (EloCorrente, KappaCorrente) <-> (EloSecondario, KappaSecondario)
    InversioneItalia,      // (EloCorrente, KappaCorrente) <-> (EloItalia, KappaEloItalia)
    EloItaliaInCorrente,   // EloCorrente, KappaCorrente := copied EloItalia, KappaEloItalia
    CorreggiEloNegativo,   // EloCorrente := its absolute value
    EloFIDEInCorrente,     // only where EloCorrente reads 0: EloCorrente := copied EloFide
};

// One command: its menu entry and whether it ends with the end-of-operation message "FATTO!".
struct VoceCorrezioneElo {
    const char *voce;
    CorrezioneElo correzione;
    bool messaggioFatto;
};
// The seven commands in menu order.
const std::vector<VoceCorrezioneElo> &vociCorrezioneElo();

// Applies the change to one player record; true when the record changed or is written back anyway
// (every command but EloFIDEInCorrente writes every record). An exchange whose current rating does
// not fit the 4 characters of the other rating field (an entry estimate such as "-1650") stores "0"
// there: an estimate is not a rating of that list.
bool correggiRecordElo(Record &giocatore, CorrezioneElo correzione);

// The change over records 1 to (length of tornei\<nomeFile>.plr) / 512, each read and written back to
// its number; the bytes after the last whole record are kept. A missing player file is error 53,
// a name that is no valid file stem 52.
void correggiEloGiocatori(const Installazione &inst, const QString &nomeFile, CorrezioneElo correzione);

}  // namespace talmor
