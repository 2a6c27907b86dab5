#pragma once
// The team reports: the round list, lists, crosstables, cards, forms and the web site. Each opens
// the report surface of PannelloReportSquadre.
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
