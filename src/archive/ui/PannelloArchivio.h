#pragma once
// The main window's pane of the commands that open the archives and the official lists.
#include "core/ui/PannelloTorneo.h"

namespace talmor {

class PannelloArchivio : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloArchivio(frmTorneo &f);
};

}  // namespace talmor
