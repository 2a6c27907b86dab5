#include "archive/ui/PannelloSchedaElo.h"

#include "archive/ui/frmSchedaElo.h"
#include "core/ui/Applicazione.h"

namespace talmor {

PannelloSchedaElo::PannelloSchedaElo(frmTorneo &f) : PannelloTorneo(f) {
    // The sheet is loaded when it is not, then shown beside the main window.
    comando(QStringLiteral("mnuSchedaEloStorica"), [this] {
        frmSchedaElo &s = app().forms().carica<frmSchedaElo>();
        s.show();
        s.raise();
    });
}

}  // namespace talmor
