#include "interchange/ui/PannelloConversioni.h"

#include "core/ui/Applicazione.h"

namespace talmor {

PannelloConversioni::PannelloConversioni(frmTorneo &f) : PannelloTorneo(f) {
    collegaOndrel();
    collegaComandiKVT();
    collegaEsportazioni();
    collegaImportazioni();
}

void PannelloConversioni::pulisciVideo() {
    nascondiPerNome({"fraExportArchivio"});  // made on the first listing
}

void PannelloConversioni::subConvertiDaZrtAMorvel() {
    // The conversion of ZIRT files is not part of this version: say so plainly; the load that
    // follows then finds the tournament only if its record file already exists.
    app().ui().msgBox(QStringLiteral("Conversione da ZIRT non disponibile in questa versione"));
}

}  // namespace talmor
