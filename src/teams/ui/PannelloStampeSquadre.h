#pragma once
// The team report grid and its outputs, the lists, crosstables, cards, forms and the web site.
#include "teams/ui/PannelloSquadre.h"

namespace talmor {

class PannelloStampeSquadre : public PannelloSquadre {
    Q_OBJECT
public:
    explicit PannelloStampeSquadre(frmSquadre &f) : PannelloSquadre(f) {}
};

}  // namespace talmor
