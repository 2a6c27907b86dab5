#pragma once
// The main window's pane of the tournament's base data: new tournament and correction.
#include "core/ui/PannelloTorneo.h"

namespace talmor {

class PannelloDatiTorneo : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloDatiTorneo(frmTorneo &f);
};

}  // namespace talmor
