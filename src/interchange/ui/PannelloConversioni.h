#pragma once
// The main window's pane of the interchange with other pairing programs and their files.
#include "core/ui/PannelloTorneo.h"

namespace talmor {

class PannelloConversioni : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloConversioni(frmTorneo &f);
    void pulisciVideo() override;

    // Converts the tournament of the older program ZIRT named by NomeFile before it is loaded.
    void subConvertiDaZrtAMorvel();
};

}  // namespace talmor
