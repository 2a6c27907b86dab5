/*
 * Lists the pairings of the current round in the shared report view, on one menu command. The
 * handler recomputes the standing values, opens the view, fills the hidden grid and shows it only
 * after the filling succeeded. A refused filling ends in a message box and a reset of the window,
 * while an ErroreBasic from any step ends in the reset alone.
 */
#include "reports/ui/PannelloListaAccoppiamenti.h"

#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Errore.h"
#include "platform/ui/FlexGrid.h"
#include "reports/ListaAccoppiamenti.h"
#include "standings/ui/PannelloRisultati.h"

namespace talmor {

PannelloListaAccoppiamenti::PannelloListaAccoppiamenti(frmTorneo &f) : PannelloTorneo(f) {
    comando(QStringLiteral("mnuAccoppiamenti"), [this] { mnuAccoppiamenti_Click(); });
}

void PannelloListaAccoppiamenti::mnuAccoppiamenti_Click() {
    try {
        frm().pannello<PannelloRisultati>().subCalcolaParametriIndividuali();
        PannelloReport &report = frm().pannello<PannelloReport>();
        report.subApriFinestraStampe(titoloAccoppiamenti(stato().TurnoInCorso));
        FlexGrid *grid = report.msgStampe();
        grid->hide();
        grid->setGeometriaTwips(80, grid->altoTwips(), 10000, grid->altezzaTwips());
        // Tells the two refusals apart: riempiAccoppiamenti returning false with this text still
        // empty means that the round is absent, with text that a line was refused.
        QString rifiuto;
        if (!riempiAccoppiamenti(app().installazione(), stato(), grid->dati(), &rifiuto)) {
            // A round file with a line that the round store refuses is named with the store's message.
            if (!rifiuto.isEmpty())
                app().ui().msgBox(rifiuto, Pulsanti::OK, Icona::Critica, QStringLiteral("Segnalazione di errore."));
            else
                app().ui().msgBox(QStringLiteral("Non è presente il turno richiesto."), Pulsanti::OK,
                                  Icona::Critica, QStringLiteral("Inserimento Risultati"));
            frm().subPulisciVideo();
            return;
        }
        report.subControlloAltezzaStampe();
        grid->show();
    } catch (const ErroreBasic &) {
        // The partial list goes with the reset.
        frm().subPulisciVideo();
    }
}

}  // namespace talmor
