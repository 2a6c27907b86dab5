#pragma once
// The main window's pane of the draws and the pairing of rounds.
#include "core/ui/PannelloTorneo.h"

namespace talmor {

class PannelloAccoppiamenti : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloAccoppiamenti(frmTorneo &f);
};

}  // namespace talmor
