#pragma once
// The main window's pane of the tournament's lists, tables, printed forms and web pages.
#include "core/ui/PannelloTorneo.h"

namespace talmor {

class PannelloStampe : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloStampe(frmTorneo &f);

    // "Elenco per sorteggio": the players in pairing-number order in the report view, titled
    // "Elenco Giocatori". The draws show the new starting order through it.
    void mnuStampeElencoGiocatori_Click();
};

}  // namespace talmor
