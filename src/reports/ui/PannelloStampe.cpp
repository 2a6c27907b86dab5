#include "reports/ui/PannelloStampe.h"

#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/ui/FlexGrid.h"
#include "reports/ElenchiGiocatori.h"
#include "reports/ui/PannelloListaAccoppiamenti.h"

namespace talmor {

PannelloStampe::PannelloStampe(frmTorneo &f) : PannelloTorneo(f) {
    comando(QStringLiteral("mnuStampeElencoGiocatori"), [this] { mnuStampeElencoGiocatori_Click(); });
    new PannelloListaAccoppiamenti(f);
}

void PannelloStampe::mnuStampeElencoGiocatori_Click() {
    PannelloReport &report = frm().report();
    report.subApriFinestraStampe(kTitoloElencoGiocatori);
    FlexGrid *grid = report.msgStampe();
    // This list takes a wider grid than the view's.
    grid->setGeometriaTwips(grid->sinistraTwips(), grid->altoTwips(), 11900, grid->altezzaTwips());
    riempiElencoPerSorteggio(app().installazione(), stato(), grid->dati());
    report.subControlloAltezzaStampe();
    report.subLarghezzaColonneStampa();
    grid->show();
}

}  // namespace talmor
