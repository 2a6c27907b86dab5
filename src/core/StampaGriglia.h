#pragma once
// The report view on paper and its sizing, without widgets: the printout of the report grid (frame,
// heading with the three titles and the report's title, one line a row with the columns in the grid's
// proportions, page breaks with the header row repeated, footers), the grid's height from its rows
// and each column's width from its widest text.
#include <QString>

namespace talmor {

class GridData;
class Orologio;
class Stampante;

// The three titles of the tournament as the tournament state holds them (trailing blanks included).
struct TitoliStampa {
    QString titolo1, titolo2, titolo3;
};

// One row of the grid at the printer's current y, without a line end: cell after cell from x, each
// where the previous one began plus its column's width times `dimensione` / 8.
void stampaRigaGriglia(Stampante &stampante, const GridData &griglia, int r, double x, double dimensione);

// The footers of the printout. The full footer is the date and time of the clock, the title on one
// line and the three titles, with "Pagina n" at x 12000.
enum class PiedeReport {
    Breve,     // a page that breaks: the title and the three titles in 8 points, "Pagina n" at x 10000;
               // the last page: the full footer in 8 points
    Completo,  // every page the full footer: in the chosen size on a page that breaks, in 8 points
               // on the last
};

// Prints the grid on `stampante`, one complete job for each of `copie` (at least one): font `font` at
// `dimensione` points, landscape. `titolo` is the title box's text (it may hold line breaks); the
// footers carry the date and time of `orologio`. Printer failures go on to the caller.
void stampaGrigliaReport(Stampante &stampante, const GridData &griglia, const TitoliStampa &titoli,
                         const QString &titolo, const QString &font, double dimensione,
                         const Orologio &orologio, int copie, PiedeReport piede = PiedeReport::Breve);

// The report grid's height in twips: 100 plus the heights of all its rows, at most 5620.
int altezzaGrigliaReport(const GridData &griglia);
// Sets each column's width to the widest of its cells (header row included), each trimmed of blanks
// and followed by three blanks, measured in the grid's font; leaves the current cell on the last row
// and column.
void larghezzeColonneReport(GridData &griglia);

}  // namespace talmor
