/*
 * Cuts listing grids down to the columns a short report prints, and picks the circuit's columns
 * out of a tournament's standings. The colonneRidotte lists feed riduciColonne, which compares
 * them with the trimmed captions exactly, so a caption changed in a format string must change here
 * too.
 */
#include "circuits/reports/ReportInternetChallenge.h"

#include <iterator>

#include "platform/Basic.h"
#include "platform/GridData.h"

namespace talmor {

using namespace basic;

const QStringList &colonneRidotteTornei() {
    static const QStringList c{"n.", "Data", ".Località", ".Pr.", ".Circolo org.", "Part.", ".Vincitore"};
    return c;
}
const QStringList &colonneRidotteMiglioriFascia() {
    static const QStringList c{"class.", "Giocatore", "Cat.", "Elo", "Eta", "Circolo", "Citta", "Pr.", "Punteggio"};
    return c;
}
const QStringList &colonneRidotteMiglioriAnno() {
    static const QStringList c{"class.", "Giocatore", "Cat.", "Elo",   "AN.",      "S",
                               "Circolo", "Citta",    "Pr.",  "Punteggio"};
    return c;
}
const QStringList &colonneRidotteClassifica() {
    static const QStringList c{"class.", "Giocatore", "Cat.",      "Elo",     "Eta",   "Circolo",
                               "Citta",  "Pr.",       "Punteggio", "Partec.", "Vitt.", "Vitt.F"};
    return c;
}

// Kept columns slide left in place. nuova never exceeds c, so a column is read before anything
// overwrites it: keeping 0, 2 and 3 moves 2 to 1 and 3 to 2.
void riduciColonne(GridData &g, const QStringList &tenute) {
    int nuova = 0;
    for (int c = 0; c < g.Cols(); ++c) {
        if (!tenute.contains(Trim(g.TextMatrix(0, c)))) continue;
        if (nuova != c) {
            for (int r = 0; r < g.Rows(); ++r) g.setTextMatrix(r, nuova, g.TextMatrix(r, c));
            g.setColWidth(nuova, g.ColWidth(c));
            g.setColAlignment(nuova, g.ColAlignment(c));
        }
        ++nuova;
    }
    // The fixed columns are lowered first so that they never outnumber the columns left.
    if (g.FixedCols() > nuova) g.setFixedCols(nuova);
    g.setCols(nuova);
}

void copiaClassificaTorneo(const GridData &s, GridData &g) {
    constexpr int n = int(std::size(kColonneClassificaTorneo));
    g.setCols(n);
    g.setRows(s.Rows());
    for (int c = 0; c < n; ++c) {
        // Target column 7 reads source column 9, and the last, 10, reads 19, so the source needs
        // at least 20 columns.
        const int sorgente = kColonneClassificaTorneo[c];
        if (c > 0) g.setColWidth(c, s.ColWidth(sorgente));
        for (int r = 0; r < s.Rows(); ++r) g.setTextMatrix(r, c, s.TextMatrix(r, sorgente));
    }
}

}  // namespace talmor
