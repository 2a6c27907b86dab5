#pragma once
// The final arbiter's report of an event, printed in one go from Festival\<event>.mdb: the title,
// the event block, ten numbered parts (tournaments, arbiters, fees, notes, cards to issue,
// substitute documents, promotions, absences, national rating changes, final standings) and the
// declaration that the main arbiter signs, in Times New Roman, portrait.
//
// Every page ends with the footer subStampaPiePagina(title), the only page break besides the
// page-end test (a line ending below 14500 twips gives the footer; before each line of the title
// page's parts, after each listed row of the player lists). Values of a listed row print as Basic
// prints them (valoreStampato); one that cannot be read leaves its place empty. Row selections,
// gathered values and a table without rows where a row is read are errors: the report stops.
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/JetSql.h"

namespace talmor {

class Database;
class Installazione;
class Orologio;
class Stampante;

// A value as the report prints it: text as stored, numbers in the regional form with a leading
// blank when not negative (" 4,5"), dates in the short date form, yes/no as "Vero" / "Falso",
// Null as nothing.
QString valoreStampato(const QVariant &valore, TipoCampo tipo);

// The notes broken into printed lines: a typed line break ends a line; within a typed line the
// break is armed at positions 100, 200, ... (counted from the line's start) and the first blank at
// or after an armed position ends the line, the blank dropped; the rest is the last line, also
// when empty.
QStringList righeNote(const QString &note);

// The new rating of a promotion: "1500" when the category reached (characters 9-10) is "3N",
// else "1600".
QString nuovoEloPromozione(const QString &promozione);

// Prints the whole report of the event database `db` on `stampante` and ends the document. The
// footer carries the date of `orologio`, the declaration its date. Any error abandons the print job
// (annullaDocumento) and goes on to the caller.
void stampaRapportoArbitrale(Stampante &stampante, const Database &db, const Orologio &orologio);

// The same on the current event (Basi\Ultimo.fst); 3024 without one.
void stampaRapportoArbitrale(Stampante &stampante, const Installazione &inst, const Orologio &orologio);

}  // namespace talmor
