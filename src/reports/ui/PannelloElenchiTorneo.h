#pragma once
// Three reports of the menu "&Stampe" in the report view: every round of a finished round robin,
// the prize draw list and the playing calendar.
#include "core/ui/PannelloTorneo.h"

namespace talmor {

class PannelloElenchiTorneo : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloElenchiTorneo(frmTorneo &f);

    // "Accoppiamenti e risultati intero torneo italiana": recomputes the standing values, then lists
    // rounds 1 to NumeroTurni, titled "Accoppiamenti e Risultati Torneo". A missing or short round
    // file (or player file) gives the standard error message, then clears the window.
    void mnuStampaInteroTorneoItaliana_Click();
    // "Elenco sorteggiato per premi": every record of the player file in a new drawn order from the
    // program's generator, titled "Elenco Sorteggiato Giocatori"; the grid keeps its height.
    void mnuElencoSorteggiato_Click();
    // "Calendario di gioco": the rounds' dates and times from tblCalendario, titled "Calendario della
    // manifestazione."; no grid for an empty table. A missing database or table gives the standard
    // error message and leaves the title shown.
    void mnuStampaCalendario_Click();
};

}  // namespace talmor
