#pragma once
// The event window's pane of the work across every member at once: the header corrections of the
// "Correzioni" menu (the item list lstElencoDati, which PannelloManifestazione makes hidden), the
// event-wide recalculation through the individual-tournament window used hidden, and the event's
// web site (cmdSitoInternet). The file work is in events/CorrezioniFestival.h and
// events/SitoFestival.h.
#include "events/ui/PannelloFestival.h"

namespace talmor {

class PannelloCorrezioniFestival : public PannelloFestival {
    Q_OBJECT
public:
    explicit PannelloCorrezioniFestival(frmFestival &f);

    // "Correzioni plurime": the seventeen items in lstElencoDati, 210 twips an item, at the right over
    // the member grid.
    void mnuCorrezioniPlurime_Click();
    // An item clicked: the value asked for in an input box and written into every member; "Dato non
    // valido" for a value the item refuses, nothing written on an empty answer; then the reload.
    void lstElencoDati_Click(const QString &voce);
    // "Aggiornamento dati automatico": every member that can be read made current and recomputed in
    // turn; the members skipped are named in one message afterwards.
    void mnuAggiornamentoAutomatico_Click();
    // "Crea sito Internet Festival": every member's site, then the event index and the link back to it
    // in every linked member's index; "FATTO!".
    void cmdSitoInternet_Click();
};

}  // namespace talmor
