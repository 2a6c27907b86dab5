#pragma once
// The circuit window's report grid on paper, in the circuit's text document and as a web page, and
// its sort by a column, without widgets. Row 0 of the grid holds the headings; a grid of that row
// alone is an empty report. Column widths are the grid's, in twips.
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace talmor {

class GridData;
class Installazione;
class Stampante;

// The circuit's three title lines as the circuit window holds them.
struct TitoliChallenge {
    QString testo1, testo2, testo3;
};

// The message of every output of an empty report (critical, title kTitoloStampaVuota).
inline const QString kMessaggioStampaVuota = QStringLiteral("ATTENZIONE: Non è stata scelta una stampa!");
inline const QString kTitoloStampaVuota = QStringLiteral("Stampa Files di testo");
// True when the grid holds headings only (or less).
bool grigliaVuota(const GridData &griglia);

// Prints the grid, one job for each copy (at least one): landscape, "MS Serif" 8, the label and the
// titles at the top of the first page, one row every 200 twips from y 1200, the columns at x 600
// onward by their widths; a row that would pass y 10000 goes to the next page after the footer
// line; the last page ends with the footer at y 10000. `oggi` is the date of the headings and
// footers. Printer failures go on to the caller.
void stampaGrigliaChallenge(Stampante &stampante, const GridData &griglia, const TitoliChallenge &titoli,
                            const QString &etichetta, const QDate &oggi, int copie);

// Row r as a line of the text document: each cell trimmed, cut or blank-padded to
// Int(width / 75) characters (a narrower column gives nothing), joined; every "," then ".".
QString rigaDocumentoChallenge(const GridData &griglia, int r);
// The lines of a new text document (the titles, the label, the date, every row, an empty line).
QStringList righeNuovoDocumentoChallenge(const GridData &griglia, const TitoliChallenge &titoli,
                                         const QString &etichetta, const QDate &oggi);
// The lines appended to the document: the label block (only for a non-empty label), the heading
// row, an empty line, the data rows, an empty line.
QStringList righeAggiuntaDocumentoChallenge(const GridData &griglia, const QString &etichetta, const QDate &oggi);
// Writes the lines into the text document at `percorso`, new or appended (created when missing);
// a missing folder is made first.
void scriviDocumentoChallenge(const QString &percorso, const QStringList &righe, bool accoda);

// The lines of the web page of the grid; the titles, the label and every cell are escaped.
QStringList righePaginaChallenge(const TitoliChallenge &titoli, const QString &etichetta, const GridData &griglia);
// The page's file name: html\<lower-case stem>_<lower-case label>.html with blanks as "_".
QString nomePaginaChallenge(const QString &stemPagine, const QString &etichetta);
// Writes html\<nome> of the installation (Windows-1252, CR LF); a missing folder html is made and
// the page written again. Returns the real path.
QString scriviPaginaChallenge(const Installazione &inst, const QString &nome, const QStringList &righe);

// A cell that reads as a date: day/month/year ("03/04/1999", "3/4/99") or the medium form
// ("12-mag-24"); two-digit years 00-29 are of this century.
std::optional<QDate> leggiDataGriglia(const QString &testo);
// Sorts the data rows by column `colonna`, stably: a date column (row 1 reads as a date) by date,
// cells that are empty or no date counting as the oldest, each date then in the medium form;
// other columns in generic order. Ascending when the heading starts with ".", else descending.
// Column 0 becomes 1, 2, 3 ... from the top.
void ordinaGrigliaChallenge(GridData &griglia, int colonna);

}  // namespace talmor
