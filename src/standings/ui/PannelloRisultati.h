#pragma once
// The main window's pane of results, scoring and standings.
#include <QString>

#include "core/ui/PannelloTorneo.h"

namespace talmor {

class PannelloRisultati : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloRisultati(frmTorneo &f);

    // Recomputes the standing values of every player of the current tournament (every reset runs it).
    void subCalcolaParametriIndividuali();
    // The display text of a result code.
    QString funDecodificaRisultati(const QString &codice) const;
};

}  // namespace talmor
