#pragma once
// Team points, tie-breaks, team standings and the individual and board standings.
#include "teams/ui/PannelloSquadre.h"

namespace talmor {

class PannelloClassificheSquadre : public PannelloSquadre {
    Q_OBJECT
public:
    explicit PannelloClassificheSquadre(frmSquadre &f) : PannelloSquadre(f) { registraComandiIndividuali(); }

    // The individual standings of the team tournament. The main window, loaded hidden on the team
    // tournament (basi\Ultimo.plr names it meanwhile; its bytes come back when the command ends, by
    // any route, and a pointer that was missing is removed again), runs the standings engine; its
    // grid comes into the report rearranged, with each player's team and boards per round. The main
    // window stays loaded, hidden; a later run loads the team tournament's record into the state
    // again first.
    void mnuClassificheIndividuali_Click();
    // The same with the roster board of each player in place of the boards per round.
    void mnuClassificaScacchiera_Click();
    // The player crosstable: the individual standings first, then one row a player record with the
    // rounds 1 .. TurnoInCorso, points, rank, team and boards.
    void mnuTabelloneGiocatori_Click();

private:
    void registraComandiIndividuali();
};

}  // namespace talmor
