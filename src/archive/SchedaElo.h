#pragma once
// A player's rating history from the local archive: every tournament posted into the local rating
// lists in which he played (Aggiornamenti joined to TorneiAggiornati), oldest end date first, those
// without an end date before all others; and its outputs, without widgets: the fixed-width text
// document txt\SchedaElo.txt, the points of the performance chart, and the printout on the shared
// printer.
//
// The grid of the history (msgGriglia): row 0 the headings ("Data", "Luogo", "Prov", "Pos",
// "Punti", "PRA", "Iniz", "Var", "Nuovo", "Med Avv", "FSI", "Tipo"), one row a tournament; column 0
// the fixed column, with no data; column 1 the end date, column 6 the performance.
#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace talmor {

class Database;
class FileTestoScrittura;
class GridData;
class Orologio;
class Stampante;

// The text document under the installation folder.
inline const QString kSchedaEloTesto = QStringLiteral("txt\\SchedaElo.txt");

// The rating lists the sheet can narrow to, in the order of its option buttons.
enum class SelezioneElo { Tutti, Giovanile, Semilampo, Lampo, Bughouse };

// The history query of the player with code `codice`, in Jet SQL: the code written as a number with
// its sign position (" 123"); for one list, the list's id compared without regard to case.
QString querySchedaElo(int codice, SelezioneElo selezione = SelezioneElo::Tutti);

// What the query returns, as the grid shows it: the query's column names, and each row's values as
// text (dates dd/mm/yyyy, numbers in the Italian format, yes/no "Sì" / "No", Null empty).
struct StoriaElo {
    QStringList intestazioni;
    std::vector<QStringList> righe;
};
StoriaElo leggiStoriaElo(const Database &archivio, const QString &query);

// The grid: one fixed column before the fields, one fixed heading row, one row a tournament. The
// column widths are not touched, so they stay as set when the rows are read again.
void riempiGrigliaSchedaElo(GridData &griglia, const StoriaElo &storia);
// The widths the sheet sets when a player is chosen, in this order: column 0 10 twips, column 2
// 1500, columns 3 to 10 750, then columns 8 and 11 500.
void larghezzeSchedaElo(GridData &griglia);
// The width of the columns the choice leaves alone (1 and 12).
inline constexpr int kLarghezzaColonnaSchedaElo = 1000;

// The caption after a choice: "ROSSI MARIO - Scheda Elo Individuale ( 123).".
QString didascaliaSchedaElo(const QString &nome, int codice);

// The text document's lines, written into a file the caller has opened and closes: the caption,
// three empty lines, the heading row, one empty line, one line a tournament. A cell takes its
// column width / 75 characters, padded or cut; then every "," of the line becomes ".".
void scriviSchedaEloTesto(FileTestoScrittura &file, const GridData &griglia, const QString &didascalia);

// The performance chart.
struct GraficoElo {
    double scala = 0.01;       // s: hours are divided by it
    QString dataInizio;        // d1 as the grid shows it
    std::vector<QPointF> punti;  // (0, 0), then one a dated tournament: (hours from d1 / s, PRA)
};
// The time scale for D days: the least multiple of 0.01 with D / s below 180, in whole hundredths.
double scalaTempoSchedaElo(double giorni);
// Nothing when the grid has fewer than two tournaments or fewer than two of them carry a date; d1
// and dn are the first and the last dated rows, and an undated row gives no point.
std::optional<GraficoElo> graficoSchedaElo(const GridData &griglia);
// The chart's footnote.
QString notaGraficoSchedaElo(const GraficoElo &g);

// The printout's title T: "Scheda Storica Elo Giocatore: " and the chooser's text.
QString titoloStampaSchedaElo(const QString &nome);

// Prints the grid as one job on `stampante` in `font` at `dimensione` points, portrait: T at
// (600, 600) in 18 points, the heading row at y 1600 from x 600, each row dimensione × 25 lower;
// after a row below y 15000 a footer (date, time, T, page number at x 8000, in 8 points) and a new
// page with the heading row at (500, 500), the rest in 8 points; the last footer unless y is 500.
// The footer's date and time are the clock's. Printer failures go on to the caller.
void stampaGrigliaSchedaElo(Stampante &stampante, const GridData &griglia, const QString &titolo,
                            const QString &font, double dimensione, const Orologio &orologio);
// Prints the chart's picture as one job, portrait: an empty line, a frame of four lines with
// corners (480, 480) and (W − 960, H − 960), the picture at (900, 900), W − 2100 wide and
// H − 2100 × H / W high, W × H being the page in twips.
void stampaGraficoSchedaElo(Stampante &stampante, const QImage &figura, const QString &font,
                            double dimensione);

}  // namespace talmor
