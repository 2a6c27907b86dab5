/*
 * Connects the pane's commands group by group when it is built, and hides the export frame when
 * the window is cleared.
 */
#include "interchange/ui/PannelloConversioni.h"

#include "core/ui/Applicazione.h"

namespace talmor {

PannelloConversioni::PannelloConversioni(frmTorneo &f) : PannelloTorneo(f) {
    collegaOndrel();
    collegaComandiKVT();
    collegaEsportazioni();
    collegaImportazioni();
    collegaZIRT();
}

void PannelloConversioni::pulisciVideo() {
    nascondiPerNome({"fraExportArchivio"});  // made on the first listing
}

}  // namespace talmor
