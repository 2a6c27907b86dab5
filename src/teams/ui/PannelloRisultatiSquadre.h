#pragma once
// Match results entry (region fraInserimentoRisultati) and the storing of a match.
#include "teams/ui/PannelloSquadre.h"

namespace talmor {

class PannelloRisultatiSquadre : public PannelloSquadre {
    Q_OBJECT
public:
    explicit PannelloRisultatiSquadre(frmSquadre &f) : PannelloSquadre(f) {}
};

}  // namespace talmor
