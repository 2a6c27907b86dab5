/*
 * Registers one menu command for each entry of the correction table and runs the chosen correction
 * on the open tournament's player file.
 */
#include "rating/ui/PannelloCorrezioniElo.h"

#include "core/Ricerche.h"
#include "core/Stato.h"
#include "core/ui/Applicazione.h"

namespace talmor {

PannelloCorrezioniElo::PannelloCorrezioniElo(frmTorneo &f) : PannelloTorneo(f) {
    // The handlers keep references to the entries, so the table must outlive this pane.
    for (const VoceCorrezioneElo &v : vociCorrezioneElo())
        comando(QString::fromUtf8(v.voce), [this, &v] { correzioneElo_Click(v); });
}

void PannelloCorrezioniElo::correzioneElo_Click(const VoceCorrezioneElo &voce) {
    correggiEloGiocatori(app().installazione(), stato().NomeFile, voce.correzione);
    if (voce.messaggioFatto) subMessaggioFatto(app().ui());
}

}  // namespace talmor
