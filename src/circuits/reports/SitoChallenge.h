#pragma once
// The circuit's own web pages in the folder html, without widgets: the results index page
// html\<lc>_indicechallenge.html (one row for each circuit tournament, newest first) and the
// circuit index page html\<lc>_index.html, which lists every page of the circuit and puts into each
// a box that leads back to it. <c> is the circuit's name without ".ch2" (FileChallenge::stemPagine),
// <lc> the same in lower case. Pages are Windows-1252, lines ended by CR LF; texts from data are
// escaped (testoHtml), file names inside HREF have "&" and '"' escaped.
#include <QList>
#include <QString>
#include <QStringList>

#include "circuits/RelazioneChallenge.h"

namespace talmor {

class Installazione;

// One entry of the working list of the HTML report, in the record order of the circuit's
// tournament list: the tournament's NomeFile trimmed (empty for a record that was passed over) and
// its sort date, day/month/two-digit year ("01/01/51" for a start date that is no date).
struct VoceRisultati {
    QString torneo;
    QString data;
};

// The results index page's name: "<lc>_indicechallenge.html".
QString nomeIndiceRisultati(const QString &circuito);
// The circuit index page's name: "<lc>_index.html".
QString nomeIndiceChallenge(const QString &circuito);
// The marker line that closes the back box of a page.
inline const QString kMarcatoreSitoChallenge = QStringLiteral("<!-- Inserito>");

// Sorts `elenco` stably, newest first (two-digit years 00-29 of this century, entries without a
// tournament after every date), then writes html\<lc>_indicechallenge.html anew: the 24 opening
// lines, 32 lines for each entry with a tournament from record 1 of tornei\<t>.dt3, and
// "</TABLE></BODY></HTML>". A missing folder html is created. Errors are ErroreBasic (a record file
// that cannot be read among them: the caller passes such tournaments over before).
void scriviIndiceRisultati(const Installazione &inst, const QString &circuito, const TitoliChallenge &titoli,
                           QList<VoceRisultati> elenco);

// The pages of the circuit: the files of html whose names begin with <c> and "_" without regard to
// case, in Installazione::dir's order, the index page left out, at most 999.
QStringList pagineChallenge(const Installazione &inst, const QString &circuito);
// The label of a page in the circuit index.
QString etichettaPaginaChallenge(const QString &circuito, const QString &pagina);

// The circuit site step: writes html\<lc>_index.html anew (a missing folder html is created), then
// gives every listed .html/.htm page the back box unless its next-to-last line is the marker. A page
// is rewritten through html\killfile.html and replaced in one step. No message; errors are
// ErroreBasic, the pages finished before stay and the scratch file is removed.
void scriviSitoChallenge(const Installazione &inst, const QString &circuito, const TitoliChallenge &titoli);

}  // namespace talmor
