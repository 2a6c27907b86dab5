#pragma once
// The general circuit standings without widgets: the standings score of a circuit player, the cells
// of the standings grid, the positions written back into the player file, and the views of the grid
// narrowed to one age class or one sex.
//
// The grid is the circuit window's report grid: row 0 the headings, then one row per player.
// Columns 0 position, 1 name, 2 category, 3 rating, 4 birth year, 5 age class, 6 sex, 7 club name,
// 8 town, 9 province, 10 score, 11 to 10 + N the performances that count, then played, valid, wins
// and class wins.
#include <QString>

#include <functional>
#include <map>

namespace talmor {

class FileCasuale;
class GridData;
class Record;

// A lookup that asks its source once per key within one command (the club name for a club code,
// the region for a province code): each call of the source opens the archive.
class RicercaRicordata {
public:
    explicit RicercaRicordata(std::function<QString(const QString &)> sorgente) : sorgente_(std::move(sorgente)) {}
    QString operator()(const QString &chiave);

private:
    std::function<QString(const QString &)> sorgente_;
    std::map<QString, QString> ricordate_;
};

// PunteggioClassifica: PunteggioGrandPrix + 2 x NumeroGareDisputate + 4 x NumeroVittorie +
// 4 x NumeroVittorieFascia, each field read leniently; the counters' part is a 16-bit integer
// (error 6 beyond it). NumeroRisultatiValidi does not count.
double PunteggioClassifica(const Record &giocatore);

// The column-format string of the standings with N performance columns (N + 15 columns).
QString formatoClassificaGenerale(int gareValide);
constexpr int kColonnaFascia = 5;
constexpr int kColonnaSesso = 6;
constexpr int kColonnaPunteggio = 10;

// The N + 15 cells of one player's row: column 0 empty, the fields as stored (never-written bytes
// dropped), the score and the performances as plain digits, a performance that reads 0 (or an entry
// past the 24th) empty.
QStringList celleClassificaGenerale(const Record &giocatore, int gareValide, const QString &nomeCircolo);

// Fills the grid with the general standings of the open player file and writes each player's
// position into PosizioneChallenge: the grid cut to its headings and declared by the format
// string; one row per record in record order, column 0 the record number; columns 1 and 10 light
// yellow; the rows sorted by score, highest first, stably (equal scores keep record order); then,
// row by row, the record read, its position written ("7" and three blanks, nothing else of the
// record changed) and column 0 " r°". `nomeCircolo` gives the club name of a club code.
void riempiClassificaGenerale(GridData &griglia, FileCasuale &giocatori, int gareValide,
                              const std::function<QString(const QString &)> &nomeCircolo);

// Narrows the view to the rows whose cell in `colonna` is exactly `lettera`, in their order, and
// numbers column 0 " 1°", " 2°"... . When the grid has rows but none carries the letter, nothing
// changes and the result is false: the caller rebuilds the full standings. A grid without rows
// stays as it is (true).
bool restringiVista(GridData &griglia, int colonna, const QString &lettera);

}  // namespace talmor
