#pragma once
// The member tournaments of the current event as the event's reports read them: for each member in
// member order, its stem as the member list holds it, record 1 of its tournament file and the
// records of its player file (record 1 to the file's length divided by 512) but the forfeit dummies
// (giocatoreFittizio), which are no participants. Files are opened only to be read, through the
// tournament's door, and closed before the next member.
#include <QString>

#include <vector>

#include "platform/Record.h"

namespace talmor {

class Installazione;

// The dummy that a draw or the late entries add to make a field even (nomeFittizio of its name,
// never-written bytes ignored): no participant of the event, so left out of its counts, lists and
// fees; its games stay in the files as stored.
bool giocatoreFittizio(const Record &giocatore);

struct MembroLetto {
    QString nomeFile;  // as the member list holds it
    Record torneo;
    std::vector<Record> giocatori;  // without the forfeit dummies
};

// 3024 without a current event; 52 for a stem that cannot name a tournament, 53 for a missing file.
// Without `giocatori` the player files are not read (nor needed).
std::vector<MembroLetto> leggiMembriFestival(const Installazione &inst, bool giocatori = true);

}  // namespace talmor
