#pragma once
// Team points, tie-breaks, team standings and the individual and board standings.
#include "teams/ui/PannelloSquadre.h"

namespace talmor {

class PannelloClassificheSquadre : public PannelloSquadre {
    Q_OBJECT
public:
    explicit PannelloClassificheSquadre(frmSquadre &f) : PannelloSquadre(f) {
        collegaClassificheSquadre();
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

private:
    void collegaClassificheSquadre();
    void passoCartellino(bool avanti);
};

}  // namespace talmor
