#include "core/ui/Avvio.h"

#include "core/ui/frmTorneo.h"
#include "platform/ui/Applicazione.h"

namespace talmor {

void registraFinestre(Applicazione &app) { app.forms().registra<frmTorneo>(QStringLiteral("frmTorneo")); }

bool avviaProgramma(Applicazione &app) {
    registraFinestre(app);
    if (!app.acquisisciIstanzaUnica()) {
        app.ui().msgBox(QStringLiteral("L'applicazione è già in esecuzione"));
        return false;
    }
    Finestra *w = app.forms().carica(QStringLiteral("frmTorneo"));
    w->showMaximized();
    return true;
}

}  // namespace talmor
