// The wall charts, the crosstable and the tournament site of the reports pane.
#include <QTextEdit>

#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/ui/FlexGrid.h"
#include "rating/ui/PannelloElo.h"
#include "reports/SitoTorneo.h"
#include "reports/Tabelloni.h"
#include "reports/ui/PannelloStampe.h"
#include "standings/ui/PannelloRisultati.h"

namespace talmor {

// Produces the wall charts, the crosstable and the pages of the tournament site, all through the
// one grid of the shared report view. The chart in standings order is the pairing-order chart
// rearranged, and the site is made by running three listing commands and exporting each before the
// next one replaces it. The chart and crosstable commands compute the standings before they fill
// the grid, because the filling functions only receive the installation and the state. The site's
// index comes last, after the pages it refers to.
void PannelloStampe::collegaTabelloniSito() {
    comando(QStringLiteral("mnuTabelloneSorteggio"), [this] { mnuTabelloneSorteggio_Click(); });
    comando(QStringLiteral("mnuTabelloneClassifica"), [this] { mnuTabelloneClassifica_Click(); });
    comando(QStringLiteral("mnuTabellaIncrociata"), [this] { mnuTabellaIncrociata_Click(); });
    comando(QStringLiteral("cmdSitoInternet"), [this] { cmdSitoInternet_Click(); });
    comando(QStringLiteral("mnuCreaSito"), [this] { mnuCreaSito_Click(); });
}

void PannelloStampe::mnuTabelloneSorteggio_Click() {
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.subApriFinestraStampe(kTitoloTabelloneSorteggio);
    // The standings are brought up to date here because subTabelloneSorteggio computes nothing
    // itself; a caller that uses it directly has to do this first.
    frm().pannello<PannelloRisultati>().subCalcoloClassifica();
    subTabelloneSorteggio();
    report.msgStampe()->show();
}

void PannelloStampe::subTabelloneSorteggio() {
    PannelloReport &report = frm().pannello<PannelloReport>();
    FlexGrid *grid = report.msgStampe();
    // Old cells are removed first, since this method can run without subApriFinestraStampe having
    // been called before it.
    grid->dati().Clear();
    grid->setGeometriaTwips(grid->sinistraTwips(), grid->altoTwips(), kLarghezzaTabellone,
                            grid->altezzaTwips());
    riempiTabelloneSorteggio(app().installazione(), stato(), grid->dati());
    report.subControlloAltezzaStampe();
    report.subLarghezzaColonneStampa();
}

void PannelloStampe::mnuTabelloneClassifica_Click() {
    // Leaves the computed and filled chart in the grid, shown under the pairing title. The title
    // is then replaced and the rows rearranged while the grid is hidden.
    mnuTabelloneSorteggio_Click();
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.txtTesto()->setPlainText(kTitoloTabelloneClassifica);
    FlexGrid *grid = report.msgStampe();
    grid->hide();
    riordinaTabellonePerClassifica(grid->dati());
    report.subLarghezzaColonneStampa();
    grid->show();
}

void PannelloStampe::mnuTabellaIncrociata_Click() {
    frm().pannello<PannelloElo>().subCalcoliEloFIDE();
    PannelloRisultati &risultati = frm().pannello<PannelloRisultati>();
    // The individual values come before the standings, because calcolaClassifica sorts by the
    // totals stored in the player records.
    risultati.subCalcolaParametriIndividuali();
    risultati.subCalcoloClassifica();
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.subApriFinestraStampe(titoloTabellaIncrociata(stato().TurnoInCorso));
    FlexGrid *grid = report.msgStampe();
    grid->hide();
    riempiTabellaIncrociata(app().installazione(), stato(), grid->dati());
    report.subControlloAltezzaStampe();
    grid->show();
}

void PannelloStampe::cmdSitoInternet_Click() {
    subFaiSitoTorneo();
}

void PannelloStampe::subFaiSitoTorneo() {
    PannelloReport &report = frm().pannello<PannelloReport>();
    mnuElencoFIDE_Click();
    // The export works on what the report view holds at that moment, so it has to follow each
    // listing directly; moving the three exports together would lose the first two pages.
    report.cmdNuovoHTML_Click();
    frm().pannello<PannelloRisultati>().mnuClassifica_Click();
    report.cmdNuovoHTML_Click();
    mnuTabelloneSorteggio_Click();
    report.cmdNuovoHTML_Click();
    subCreaSito();
    frm().subPulisciVideo();
}

void PannelloStampe::mnuCreaSito_Click() {
    subCreaSito();
}

void PannelloStampe::subCreaSito() {
    creaSitoTorneo(app().installazione(), stato());
}

}  // namespace talmor
