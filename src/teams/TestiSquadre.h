#pragma once
// Texts of the team reports' cells.
#include <QString>

namespace talmor {

// A field's text as a report cell shows it: every never-written byte (code 0) a blank, so that no
// grid, text line, page or printout holds one.
inline QString testoCellaSquadre(QString testo) {
    testo.replace(QChar(0), QLatin1Char(' '));
    return testo;
}

}  // namespace talmor
