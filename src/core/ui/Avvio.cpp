/*
 * Brings a copy of the program from registered window names to its first visible window.
 * Registration stores factories and builds nothing; the single-instance result then decides
 * between a message with a false return and loading frmTorneo.
 */
#include "core/ui/Avvio.h"

#include "archive/ui/frmNuovoZudadedu.h"
#include "circuits/ui/frmChallenge.h"
#include "core/ui/frmTorneo.h"
#include "events/ui/frmFestival.h"
#include "teams/ui/frmSquadre.h"
#include "core/ui/Applicazione.h"

namespace talmor {

void registraFinestre(Applicazione &app) {
    Forms &f = app.forms();
    f.registra<frmTorneo>(QStringLiteral("frmTorneo"));
    f.registra<frmSquadre>(QStringLiteral("frmSquadre"));
    f.registra<frmFestival>(QStringLiteral("frmFestival"));
    f.registra<frmChallenge>(QStringLiteral("frmChallenge"));
    f.registra<frmNuovoZudadedu>(QStringLiteral("frmNuovoZudadedu"));
}

bool avviaProgramma(Applicazione &app) {
    // Must come before the load by name below, which needs the factory for frmTorneo.
    registraFinestre(app);
    switch (app.acquisisciIstanzaUnica()) {
        case Applicazione::IstanzaUnica::Acquisita:
            break;
        case Applicazione::IstanzaUnica::GiaInEsecuzione:
            app.ui().msgBox(QStringLiteral("L'applicazione è già in esecuzione"));
            return false;
        case Applicazione::IstanzaUnica::CartellaSolaLettura:
            app.ui().msgBox(QStringLiteral("La cartella dell'applicazione è di sola lettura.\nNon si può proseguire"));
            return false;
    }
    // Reached only with the lock held, so a refused copy never builds a window.
    Finestra *w = app.forms().carica(QStringLiteral("frmTorneo"));
    w->showMaximized();
    return true;
}

}  // namespace talmor
