#pragma once
// The main window's pane of the rating computations and the federation reports.
#include "core/ui/PannelloTorneo.h"

namespace talmor {

class PannelloElo : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloElo(frmTorneo &f);
};

}  // namespace talmor
