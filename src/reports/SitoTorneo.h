#pragma once
// The tournament's web site: its pages in the folder html of the installation (written by the page
// writer, PaginaHtml.h) and the index page html\<P>_index.html that lists them, each listed page
// carrying a link back to the index. P, the page prefix, is the lower-case NomeFile with its blanks
// as "_".
//
// The index's last line is "</TABLE></BODY></HTML>" and no other line equals it: the event and
// circuit areas add their rows to the index at that line.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "reports/PaginaHtml.h"

namespace talmor {

class Installazione;
struct Stato;

// The index's last line.
inline const QString kUltimaRigaIndice = QStringLiteral("</TABLE></BODY></HTML>");
// The index lists at most this many pages; the rest are neither listed nor linked.
constexpr int kMassimoPagineSito = 999;

// P: "Open 2005" gives "open_2005".
QString prefissoSito(const QString &nomeFile);
// The index's file name: "<P>_index.html".
QString nomeIndiceSito(const QString &nomeFile);

// The label of page `nomePagina` in the index: the name less its last five characters, "_" as
// blanks, the first Len(nomeFile) + 1 characters dropped, the first letter upper-case
// ("open2005_elenco_giocatori_dati_elo.html" of "open2005" gives "Elenco giocatori dati elo").
// Not escaped.
QString etichettaPaginaSito(const QString &nomeFile, const QString &nomePagina);

// A file name inside an attribute in double quotes: "&" and '"' escaped, so that the link still
// names its file.
QString nomeInLink(const QString &nome);

// The back link written into every listed page: <A HREF= "<P>_index.html"> Indice Torneo</A>,
// with "&" and '"' of P escaped so that the link names the index.
QString linkIndiceSito(const QString &nomeFile);

// The index's lines without their line ends: the 21 fixed lines (the three heading lines escaped),
// five lines for each page of `pagine` in that order (the link to the lower-case name, "&" and '"'
// escaped; the escaped label), then kUltimaRigaIndice.
QStringList righeIndiceSito(const TitoliPagina &titoli, const QString &nomeFile, const QStringList &pagine);

// The pages the index lists: the files of html whose names begin with P and "_" (without regard to
// case, any extension), in Installazione::dir's order (names without regard to case), the index
// itself left out, at most kMassimoPagineSito.
QStringList pagineSito(const Installazione &inst, const QString &nomeFile);
// The same listing for any site: the files of html whose names begin with `inizio` (without regard
// to case), `indice` (compared without regard to case) left out, at most kMassimoPagineSito.
QStringList pagineHtml(const Installazione &inst, const QString &inizio, const QString &indice);

// Whether a listed file receives the back link: its name ends in ".html" or ".htm" (without regard
// to case). Other files (pictures, documents) are listed but keep every byte.
bool paginaDaCollegare(const QString &nomePagina);

// The content of a page with the back link (`link`, as bytes) as the line before its last line,
// every other byte kept (line ends too: CR LF, CR or LF); the link line ends in CR LF. Returns the
// content unchanged when it is empty or when the line before the last already is exactly the link.
// `link` may be several lines joined by CR LF; `marcatore`, when given, is the line that marks a page
// already completed (in place of the link).
QByteArray conLinkIndice(const QByteArray &contenuto, const QByteArray &link, const QByteArray &marcatore = {});
// Rewrites the page at `pagina` as conLinkIndice gives it, through the scratch file `killFile`, and
// replaces the page only once the copy is complete (sostituisciFile); a page that already carries the
// link is not touched. The scratch file is removed, also on failure (ErroreBasic).
void collegaPaginaSito(const QString &pagina, const QString &killFile, const QByteArray &link,
                       const QByteArray &marcatore = {});

// The lines of an index page with `riga` before every line that is exactly kUltimaRigaIndice; every
// other line as it was (a page without that line comes back unchanged).
QStringList conRigaIndice(const QStringList &righe, const QStringList &riga);
// Rewrites the index page at `pagina` line by line as conRigaIndice gives it, through the scratch
// file `killFile`, and replaces the page only once the copy is complete (sostituisciFile). The
// scratch file is removed, also on failure. Errors are ErroreBasic (a missing page is one; the page
// keeps its old content).
void aggiungiRigaIndice(const QString &pagina, const QString &killFile, const QStringList &riga);

// subCreaSito on the state's tournament: writes the index (replacing it), then gives every listed
// page its back link. A page is rewritten through html\killfile.html and replaced only once the copy
// is complete (sostituisciFile). Errors are ErroreBasic (52 for a NomeFile that names no file, 76
// without the folder html, ...): the index and the pages already finished stay as written, the page
// being rewritten keeps its old content and killfile.html is removed.
void creaSitoTorneo(const Installazione &inst, const Stato &stato);

}  // namespace talmor
