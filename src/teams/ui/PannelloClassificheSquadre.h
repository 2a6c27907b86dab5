#pragma once
// Team points, tie-breaks, team standings and the individual and board standings.
#include "teams/ui/PannelloSquadre.h"

namespace talmor {

class PannelloClassificheSquadre : public PannelloSquadre {
    Q_OBJECT
public:
    explicit PannelloClassificheSquadre(frmSquadre &f) : PannelloSquadre(f) {}
};

}  // namespace talmor
