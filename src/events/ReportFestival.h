#pragma once
// The outputs of the event window's report surface, without widgets: the event's text document
// txt\<event>.txt, the printout on the shared printer and the web page html\<event>_<title>.html,
// each from the report grid, its title and the event's name.
#include <QString>
#include <QStringList>

namespace talmor {

class FileTestoScrittura;
class GridData;
class Installazione;
class Orologio;
class Stampante;

// The sort of a click on column `colonna` of the report grid: ascending when that column's header
// text begins with ".", otherwise descending, with the grid's generic comparison; the rows under the
// header only, stably.
void ordinaReportFestival(GridData &griglia, int colonna);

// One block of the text document: `intestazione` (the title box's text), two empty lines, the report
// title, an empty line, the header row, an empty line, then every data row (rigaDocumentoTesto).
QStringList righeDocumentoFestival(const GridData &griglia, const QString &intestazione,
                                   const QString &titolo);
// Writes the block into `file`, open for writing.
void scriviDocumentoFestival(FileTestoScrittura &file, const GridData &griglia, const QString &intestazione,
                             const QString &titolo);
// The text document of the event, as spelt ("txt\Estate.txt"); error 52 for a name that is not a
// valid file stem.
QString scrittoDocumentoFestival(const QString &nome);

// Prints the grid on `stampante` as one job in landscape, in `font` at `dimensione` points: a frame
// on each page, the heading (`titolo`, four blanks, `evento`) at 18 points and again at the chosen
// size, the rows (the header row with a line end of its own), a page break after any row that ends
// below 9700 twips (footer, new page, frame, header row again at 500, 500), and the last footer,
// unless the page just begun is still at y 500. The footer carries the date and time of `orologio`
// and "Pagina " with the page number. Printer failures go on to the caller.
void stampaReportFestival(Stampante &stampante, const GridData &griglia, const QString &titolo,
                          const QString &evento, const QString &font, double dimensione, const Orologio &orologio);

// The web page's file name: the event's name in its own case, "_", the title trimmed and in lower
// case, blanks as "_" (Estate 2025 + "Elenco partecipanti" = "Estate_2025_elenco_partecipanti.html").
QString nomePaginaFestival(const QString &evento, const QString &titolo);
// The page's lines: the head of the tournament pages, a heading band whose third cell is the event's
// name (trimmed), the band of `titolo` (untrimmed), and a table of every cell of the grid, a blank
// data cell as "-". Every text from data is escaped (testoHtml).
QStringList righePaginaFestival(const QString &evento, const QString &titolo, const GridData &griglia);

}  // namespace talmor
