#pragma once
// The main window's pane of registration and the player records.
#include "core/ui/PannelloTorneo.h"

namespace talmor {

class PannelloIscrizioni : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloIscrizioni(frmTorneo &f);
};

}  // namespace talmor
