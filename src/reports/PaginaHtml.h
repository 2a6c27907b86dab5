#pragma once
// The web page of a report: the report's grid as an HTML table under the three heading lines of its
// tournament (or team tournament, event, circuit) and the report's title. Every area writes its pages
// through these functions, into the folder html of the installation folder.
//
// The page is text in Windows-1252, lines ended by CR LF. Its layout is fixed line by line; the texts
// that come from data (heading lines, title, cells) are escaped ("&", "<", ">", '"'), so a name such
// as "<b>&" shows as typed and cannot add markup or script to a page. Pictures are named relative to
// the page (grafiche\sfondo.jpg, shipped with the installation).
#include <QString>
#include <QStringList>

namespace talmor {

class FileTestoScrittura;
class GridData;
class Installazione;

// The three heading lines of the page, as the state holds them (blanks around them are dropped).
struct TitoliPagina {
    QString titolo1, titolo2, titolo3;
};

// A text from data made safe inside a page: "&" "&amp;", "<" "&lt;", ">" "&gt;", '"' "&quot;".
QString testoHtml(const QString &testo);

// The page's file name: the lower-case `prefisso` (NomeFile), "_", the lower-case title without the
// blanks around it, ".html"; every blank becomes "_" (so "Classifica al turno 3" of Open2005 gives
// "open2005_classifica_al_turno_3.html", and a title ending in "." gives "..html"). "/", "\", ":" and
// control characters (line breaks of a two-line title among them) also become "_", so the page always
// lands inside the folder html.
QString nomePaginaHtml(const QString &prefisso, const QString &titolo);
// The same name with `prefisso` in its own letter case (the event window's pages keep the event's).
QString nomePaginaHtmlPrefissoIntatto(const QString &prefisso, const QString &titolo);

// The five opening lines of every page of the site (the document type, the head, the body on the
// background picture grafiche\sfondo.jpg).
QStringList aperturaPaginaHtml();

// The page's lines, without their line ends: the heading band of the three lines trimmed, the band of
// `titolo` (as given, blanks kept), then every cell of the grid, rows from 0 (the heading row, in bold
// italics) to the last, every column of each row.
QStringList righePaginaHtml(const TitoliPagina &titoli, const QString &titolo, const GridData &griglia);

// Writes the lines of righePaginaHtml into `file`, open for writing.
void subPreparaFileHTML(FileTestoScrittura &file, const TitoliPagina &titoli, const QString &titolo,
                        const GridData &griglia);

// Writes the page html\<nomePagina>, replacing one of that name. When the folder html is missing it
// is created and the page written again. Returns the page's real path. Other failures are ErroreBasic;
// what was already written of the page stays on disk.
QString scriviPaginaHtml(const Installazione &inst, const QString &nomePagina, const TitoliPagina &titoli,
                         const QString &titolo, const GridData &griglia);

}  // namespace talmor
