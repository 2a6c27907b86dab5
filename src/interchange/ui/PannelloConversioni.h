#pragma once
// The main window's pane of the interchange with other pairing programs and their files.
#include "core/ui/PannelloTorneo.h"

namespace talmor {

class PannelloConversioni : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloConversioni(frmTorneo &f);
    void pulisciVideo() override;

    // Converts the tournament of the older program ZIRT named by NomeFile before it is loaded.
    void subConvertiDaZrtAMorvel();

    // KVT and the header copy (PannelloConversioniKVT.cpp).
    // "A KVT": the current tournament written as a KVT tournament file chosen in a save dialog.
    void mnuConversioniAKVT_Click();
    // "Da KVT": a KVT tournament file imported as a new tournament, then the base-data window.
    void mnuConversioniDaKVT_Click();
    // "Elabora turno Svizzero con KVT": the next round paired by the KVT engine, then the round store.
    void mnuAccoppiamentoSvizzeroKVT_Click();
    // "Converti file dt3 da file dt2": the tournament record rebuilt from its header copy.
    void mnuRecuperoFilesDt2_Click();
    // How long the KVT bridge waits for the engine after the arbiter's OK, in milliseconds.
    int attesaMotoreKVT;

private:
    void collegaComandiKVT();
};

}  // namespace talmor
