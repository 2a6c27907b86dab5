#pragma once
// Pairing of team rounds: automatic (round robin, Italo-Swiss) and manual.
#include "teams/ui/PannelloSquadre.h"

namespace talmor {

class PannelloTurniSquadre : public PannelloSquadre {
    Q_OBJECT
public:
    explicit PannelloTurniSquadre(frmSquadre &f) : PannelloSquadre(f) {}
};

}  // namespace talmor
