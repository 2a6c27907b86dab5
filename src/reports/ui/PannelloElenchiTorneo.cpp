/*
 * Fills the grid of the shared report view with one of three listings, each started by a menu
 * command registered in the constructor. A handler opens the view under its title, passes the
 * grid's data to a filling function together with the installation and the current state, then
 * sizes the grid and shows it. The round robin listing recomputes the standing values first and
 * handles its own ErroreBasic; the other two handlers let such an error pass to their caller.
 */
#include "reports/ui/PannelloElenchiTorneo.h"

#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Errore.h"
#include "platform/ui/FlexGrid.h"
#include "reports/CalendarioGioco.h"
#include "reports/ElencoSorteggiato.h"
#include "reports/InteroTorneoItaliana.h"
#include "standings/ui/PannelloRisultati.h"

namespace talmor {

PannelloElenchiTorneo::PannelloElenchiTorneo(frmTorneo &f) : PannelloTorneo(f) {
    comando(QStringLiteral("mnuStampaInteroTorneoItaliana"),
            [this] { mnuStampaInteroTorneoItaliana_Click(); });
    comando(QStringLiteral("mnuElencoSorteggiato"), [this] { mnuElencoSorteggiato_Click(); });
    comando(QStringLiteral("mnuStampaCalendario"), [this] { mnuStampaCalendario_Click(); });
}

void PannelloElenchiTorneo::mnuStampaInteroTorneoItaliana_Click() {
    try {
        frm().pannello<PannelloRisultati>().subCalcolaParametriIndividuali();
        PannelloReport &report = frm().pannello<PannelloReport>();
        report.subApriFinestraStampe(kTitoloInteroTorneoItaliana);
        FlexGrid *grid = report.msgStampe();
        grid->hide();
        // Only the left edge and the width change, to 80 and 10000 twips; top and height are read
        // back from the grid and kept.
        grid->setGeometriaTwips(80, grid->altoTwips(), 10000, grid->altezzaTwips());
        riempiInteroTorneoItaliana(app().installazione(), stato(), grid->dati());
        report.subControlloAltezzaStampe();
        report.subLarghezzaColonneStampa();
        grid->show();
    } catch (const ErroreBasic &e) {
        // The partial listing goes with the reset.
        frm().segnalaErrore(e.numero());
        frm().subPulisciVideo();
    }
}

void PannelloElenchiTorneo::mnuElencoSorteggiato_Click() {
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.subApriFinestraStampe(kTitoloElencoSorteggiato);
    FlexGrid *grid = report.msgStampe();
    riempiElencoSorteggiato(app().installazione(), stato(), app().casuale(), grid->dati());
    report.subLarghezzaColonneStampa();
    grid->show();
}

void PannelloElenchiTorneo::mnuStampaCalendario_Click() {
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.subApriFinestraStampe(kTitoloCalendario);
    const std::vector<GiornoCalendario> giorni = leggiCalendario(app().installazione(), stato());
    // The view is already open with its title here, so an empty calendar leaves that title and
    // skips filling and showing the grid.
    if (giorni.empty()) return;
    FlexGrid *grid = report.msgStampe();
    grid->hide();
    riempiCalendario(giorni, grid->dati());
    report.subControlloAltezzaStampe();
    report.subLarghezzaColonneStampa();
    grid->show();
}

}  // namespace talmor
