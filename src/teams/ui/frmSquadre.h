#pragma once
// The window of team tournaments.
#include "core/ui/FinestraArea.h"

namespace talmor {

class frmSquadre : public FinestraArea {
    Q_OBJECT
public:
    explicit frmSquadre(Applicazione &app);
    void Form_Load() override;
    void Form_Unload() override;
};

}  // namespace talmor
