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

// A stored result code as every team report shows it: the forfeits "a" as "1f" and "b" as "0f",
// any other code as a cell shows it.
inline QString testoRisultatoSquadre(const QString &codice) {
    if (codice == QLatin1String("a")) return QStringLiteral("1f");
    if (codice == QLatin1String("b")) return QStringLiteral("0f");
    return testoCellaSquadre(codice);
}

}  // namespace talmor
