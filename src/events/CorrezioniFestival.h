#pragma once
// The work of the event window's "Correzioni" menu on the member tournaments, without windows:
// one header field typed once and written into record 1 of every member's tournament file, and the
// check that a member can be recomputed before the event-wide recalculation makes it current.
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "platform/Errore.h"

namespace talmor {

class Installazione;

// How a typed value is checked and changed before it is stored.
enum class ControlloCorrezione { Nessuno, Data, Provincia, Numero };

// One item of the list lstElencoDati: its text, the field of the tournament record it writes, and
// for a number the range it takes.
struct VoceCorrezione {
    QString testo;
    const char *campo;
    ControlloCorrezione controllo;
    int minimo = 0, massimo = 0;
};

// The seventeen items, in the order of the list.
const std::vector<VoceCorrezione> &vociCorrezioniPlurime();
// The item of that text; none for a text the list does not hold.
const VoceCorrezione *voceCorrezione(const QString &testo);

// The value to store for the typed answer, or none when the check refuses it: a date must read as
// a day/month/year date and is given back as "dd/mm/yy" ("12/05/2005" and "12/5/05" give
// "12/05/05"); a province has at most 2 characters and is upper-cased; a number (the rounds 1 to
// 30, the rating table 0 to 3) must be a whole number in its range, blanks around it allowed, and is
// given back in digits; any other answer is kept as typed. The record cuts the value to the field's
// width when it is written. (The window takes the proposed answer, the item's own text, as Cancel.)
std::optional<QString> valoreCorrezione(const VoceCorrezione &voce, const QString &risposta);

// Writes `valore` into the item's field of record 1 of every member of the current event, in member
// order: each record read, the one field set (blank-padded, cut to its width), written back, every
// other byte kept. A member whose stem names no tournament file, or whose tournament file does not
// exist, is skipped and nothing is created for it. Returns the stems written. 3024 without a current
// event; disk errors are ErroreBasic.
QStringList scriviCorrezionePlurima(const Installazione &inst, const VoceCorrezione &voce, const QString &valore);

// What keeps the member `stem` (trimmed) from being made current, as the error that names its file
// (ErroreBasic::suFile, the real path): its record file missing (53) or holding no whole record (62),
// or, with `giocatori`, its player file missing (53). A stem that is no valid tournament stem is 52.
// None when the files are there. Opens and makes nothing.
std::optional<ErroreBasic> fileMancanteMembro(const Installazione &inst, const QString &stem, bool giocatori = true);
// The first member of `membri`, in that order, that cannot be made current; none when every one can.
std::optional<ErroreBasic> primoMembroMancante(const Installazione &inst, const QStringList &membri);

// Whether the member `stem` (trimmed) can be made current and recomputed: no fileMancanteMembro.
bool membroRicalcolabile(const Installazione &inst, const QString &stem);

}  // namespace talmor
