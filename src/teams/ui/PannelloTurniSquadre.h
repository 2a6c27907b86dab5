#pragma once
// Pairing of team rounds: automatic (round robin, first round, Italo-Swiss) and manual.
#include "teams/ui/PannelloSquadre.h"

namespace talmor {

class PannelloTurniSquadre : public PannelloSquadre {
    Q_OBJECT
public:
    explicit PannelloTurniSquadre(frmSquadre &f);

    // "Elaborazione automatica turno": the next round by the tournament type, written at once.
    void mnuElaborazioneAutomaticaTurno_Click();
    // "Elaborazione Manuale Turno": the two teams of every table typed, written when confirmed.
    void mnuElaborazioneManualeTurno_Click();
};

}  // namespace talmor
