#pragma once
// Team points, tie-breaks, team standings and the individual and board standings.
#include "teams/ui/PannelloSquadre.h"

namespace talmor {

class PannelloClassificheSquadre : public PannelloSquadre {
    Q_OBJECT
public:
    explicit PannelloClassificheSquadre(frmSquadre &f) : PannelloSquadre(f) {
        collegaClassificheSquadre();
        registraComandiIndividuali();
    }

    // Team standings, team crosstable and team card (PannelloClassificheSquadre.cpp).
    // "Classifica squadre": the standings of the record's current round, each team's rank written
    // into its record. Also run by the web site.
    void mnuClassificaSquadre_Click();
    // "Tabellone Squadre": the team crosstable over every round of the tournament.
    void mnuTabelloneSquadre_Click();
    // "Cartellino squadre": txtNumero set to "1" and the card of the team it holds.
    void mnuCartellinoSquadre_Click();
    // The card of one team, then the frame with the two arrows (not shown without teams).
    void subCartelliniSquadre(int SquadraInteressata);
    // The arrows "Diminuisci" and "Aumenta": the previous or next team's card, wrapping at both ends.
    void cmdDecrementaCartellinoSquadre_Click();
    void cmdIncrementaCartellinoSquadre_Click();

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
    void collegaClassificheSquadre();
    void passoCartellino(bool avanti);
    void registraComandiIndividuali();
};

}  // namespace talmor
