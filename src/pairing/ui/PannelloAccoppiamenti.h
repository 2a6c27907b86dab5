#pragma once
// The main window's pane of pairing: the store step that every source of a pairing ends in, the
// automatic pairing by tournament type, the Italo-Swiss pairing and the whole round robin.
#include "core/ui/PannelloTorneo.h"

namespace talmor {

class PannelloAccoppiamenti : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloAccoppiamenti(frmTorneo &f);

    // Shows round TurnoInCorso + 1 from its round file and, once the arbiter confirms, stores it into
    // the player records, advances TurnoInCorso and reloads the main window. True when the round was
    // stored; false when the arbiter answered No or the round file was refused.
    bool subVediTurnoDopoAccoppiamento();
    // Pairs the next round of an Italo-Swiss tournament and runs the store step.
    bool subAccoppiamentoItaloSvizzero();

    // "Elaborazione Automatica": the next round by tournament type.
    void mnuElaborazioneTurnoAutomatica_Click();
    // "Intero torneo Italiana": the automatic pairing run NumeroTurni times.
    void mnuInteroTorneoItaliana_Click();
};

}  // namespace talmor
