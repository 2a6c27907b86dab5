#pragma once
// The team report grid and its outputs, the lists, crosstables, cards, forms and the web site.
#include "teams/ui/PannelloSquadre.h"

namespace talmor {

class PannelloStampeSquadre : public PannelloSquadre {
    Q_OBJECT
public:
    explicit PannelloStampeSquadre(frmSquadre &f);

    // "Turno In Corso": the matches of the round of the record's TurnoInCorso (stored into the state
    // first) with the teams' points and the results. Also run by the Italo-Swiss round once paired.
    void mnuStampaTurno_Click();
};

}  // namespace talmor
