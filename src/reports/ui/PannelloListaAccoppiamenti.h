#pragma once
// "&Accoppiamenti e Risultati" of the menu "&Stampe": the boards of the last paired round in the
// report view.
#include "core/ui/PannelloTorneo.h"

namespace talmor {

class PannelloListaAccoppiamenti : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloListaAccoppiamenti(frmTorneo &f);

    // Recomputes the standing values, then lists round TurnoInCorso. Without its round file the
    // message "Non è presente il turno richiesto." and a cleared window; any other failure clears the
    // window without a message.
    void mnuAccoppiamenti_Click();
};

}  // namespace talmor
