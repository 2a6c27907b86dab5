#pragma once
// Team members from the official rating lists (button cmdUsaEloUfficiali of the roster region).
#include "teams/ui/PannelloSquadre.h"

namespace talmor {

class PannelloEloUfficialiSquadre : public PannelloSquadre {
    Q_OBJECT
public:
    explicit PannelloEloUfficialiSquadre(frmSquadre &f);

    // "Caricamento da archivi": the window frmSquadreEloUfficiali shown, modeless, above the team
    // window.
    void cmdUsaEloUfficiali_Click();
};

}  // namespace talmor
