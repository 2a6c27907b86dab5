// The closing page's commands of the homologation data window: the validation of the event data and
// the final arbiter's report.
#include <QPushButton>

#include "core/Ricerche.h"
#include "events/Festival.h"
#include "events/RapportoArbitrale.h"
#include "events/ValidazioneFestival.h"
#include "events/ui/PannelloReportFestival.h"
#include "events/ui/frmFestival.h"
#include "events/ui/frmGestidatiFestival.h"
#include "platform/GridData.h"
#include "platform/ui/Clessidra.h"
#include "platform/ui/FlexGrid.h"

namespace talmor {

// Connects the closing page's two buttons to their handlers and carries out their work: one fills
// the event window's report grid with the rows of the validation, the other prints the arbiter's
// report on the application's printer and ends with a message. The buttons are found by object
// name, so they must exist before the connection is made; a name that isn't found is passed over.
// Both handlers read the current event again into nomefestival, which becomes empty when there is
// none.
void frmGestidatiFestival::collegaComandiChiusura() {
    const std::pair<const char *, void (frmGestidatiFestival::*)()> comandi[] = {
        {"cmdValidaTorneo", &frmGestidatiFestival::cmdValidaTorneo_Click},
        {"cmdStampaRapporto", &frmGestidatiFestival::cmdStampaRapporto_Click}};
    for (const auto &[nome, gestore] : comandi)
        if (auto *b = findChild<QPushButton *>(QLatin1String(nome)))
            connect(b, &QPushButton::clicked, this, [this, g = gestore] { esegui([this, g] { (this->*g)(); }); });
}

void frmGestidatiFestival::cmdValidaTorneo_Click() {
    const Installazione &inst = app().installazione();
    nomefestival = festivalCorrente(inst).value_or(QString());
    const std::vector<QStringList> righe = validaFestival(inst);
    PannelloReportFestival &report = app().forms().carica<frmFestival>().pannello<PannelloReportFestival>();
    report.subApriFinestraStampe(titoloValidazione());
    FlexGrid *griglia = report.msgStampe();
    {
        // The inner block ends this object's life once the grid is filled, before the grid is
        // shown and takes the focus.
        Clessidra clessidra;
        griglia->setGeometriaTwips(20, 800, 12000, 6000);
        riempiValidazione(griglia->dati(), righe);
    }
    griglia->show();
    griglia->setFocus();
}

void frmGestidatiFestival::cmdStampaRapporto_Click() {
    const Installazione &inst = app().installazione();
    nomefestival = festivalCorrente(inst).value_or(QString());
    Stampante &p = app().stampante();
    p.setDispositivo(app().stato.StampanteCorrente);
    stampaRapportoArbitrale(p, inst, app().orologio());
    subMessaggioFatto(app().ui());
}

}  // namespace talmor
