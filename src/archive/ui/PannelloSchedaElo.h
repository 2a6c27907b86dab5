#pragma once
// The main window's pane of "Scheda Elo Storica": it opens the rating history sheet.
#include "core/ui/PannelloTorneo.h"

namespace talmor {

class PannelloSchedaElo : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloSchedaElo(frmTorneo &f);
};

}  // namespace talmor
