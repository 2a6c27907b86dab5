#pragma once
// The event's web site, without windows: the event index page HTML\FestivalIndex_<event>.html that
// links the index page of every member's site, and the row "Indice Festival" that links back to it
// from each member's index, put just before the index's closing line. The members' sites themselves
// are built by the individual-tournament window, before these are written.
//
// Pages are Windows-1252 text with CR LF line ends. Texts from data (the event name, the labels
// typed in the homologation data window, the page names) are escaped with testoHtml, in the
// addresses of the links too. Links are relative: every page lies in the folder html.
#include <QString>
#include <QStringList>

#include <vector>

namespace talmor {

class Installazione;

// One link of the event index: the member's index page (its file name, as the site builder names
// it) and its label.
struct LinkFestival {
    QString pagina;
    QString etichetta;
};

// The event index's file name: "FestivalIndex_<event>.html", the event name as given.
QString nomeIndiceFestival(const QString &festival);

// The index's lines without their line ends: the 14 lines of the head, the 5 lines of each link in
// order (its label trimmed), then the closing line.
QStringList righeIndiceFestival(const QString &festival, const std::vector<LinkFestival> &link);

// The four lines of the row "Indice Festival" that links a member's index to the event index.
QStringList rigaIndiceFestival(const QString &festival);

// The pairs of the event index: the k-th member (stem trimmed) with the k-th label, as far as the
// shorter list goes.
std::vector<LinkFestival> linkFestival(const QStringList &membri, const QStringList &etichette);

// The labels of the links: Denominazione of every row of tblDatiTornei of the current event's
// database, in the table's order. 3024 without a current event; a database without the table is an
// ErroreBasic of the database layer.
QStringList etichetteFestival(const Installazione &inst);

// Writes the event index and patches the index page of every linked member: each copied line by
// line into html\killfile.html with the row added, then put in place in one rename
// (sostituisciFile) and the scratch file removed. A member index that is missing is 53; the pages
// already written stay.
void scriviSitoFestival(const Installazione &inst, const QString &festival, const std::vector<LinkFestival> &link);

}  // namespace talmor
