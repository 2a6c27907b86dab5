#pragma once
// The internet text reports of a circuit, without their widgets: the columns that the reduced
// report keeps of four listings, and the final standings of a tournament copied out of the main
// window's standings grid.
#include <QString>
#include <QStringList>

namespace talmor {

class GridData;

// The columns kept by the reduced report, by header text without its padding blanks: sections 1
// (approved tournaments), 3 and 4 (best players by age class and by birth year) and 5 (general
// standings).
const QStringList &colonneRidotteTornei();
const QStringList &colonneRidotteMiglioriFascia();
const QStringList &colonneRidotteMiglioriAnno();
const QStringList &colonneRidotteClassifica();

// Keeps only the columns whose trimmed header (row 0) is in `tenute`, in the grid's own order, with
// their texts, widths and alignments; the others are dropped.
void riduciColonne(GridData &griglia, const QStringList &tenute);

// The columns of the main window's standings that the circuit reads: position, name, category,
// rating, sex, birth year, age class, province, club, points, performance rating.
inline constexpr int kColonneClassificaTorneo[] = {0, 2, 3, 4, 5, 6, 7, 9, 10, 11, 19};
inline const QString kTitoloClassificaFinale = QStringLiteral("Classifica finale");
// The tournament's standings into the circuit's grid: 11 columns and the source's rows, header row
// included, from the columns above; columns 1 to 10 take their source's widths, column 0 keeps the
// width it had.
void copiaClassificaTorneo(const GridData &classifica, GridData &griglia);

}  // namespace talmor
