#pragma once
// The player-archive window.
#include "core/ui/FinestraArea.h"

namespace talmor {

class frmNuovoZudadedu : public FinestraArea {
    Q_OBJECT
public:
    explicit frmNuovoZudadedu(Applicazione &app);

    // "Import archivi Elo da ...": shows the import window of the official lists.
    void mnuImportArchiviElo_Click();
};

}  // namespace talmor
