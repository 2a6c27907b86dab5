/*
 * Runs two menu commands that work on the table of rating changes in the report grid. The forecast
 * recomputes that table and extends it in place; the archive update produces it as a report, marks
 * the tournament as posted and then posts from the grid. The grid and the computations belong to
 * the report and rating panes, which both commands fetch from the main window.
 */
#include "rating/ui/PannelloArchivioElo.h"

#include "core/Ricerche.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/ui/Clessidra.h"
#include "platform/ui/FlexGrid.h"
#include "rating/ArchivioEloLocale.h"
#include "rating/PrevisioniElo.h"
#include "rating/ui/PannelloElo.h"

namespace talmor {

PannelloArchivioElo::PannelloArchivioElo(frmTorneo &f) : PannelloTorneo(f) {
    comando(QStringLiteral("mnuPrevisioniElo"), [this] { mnuPrevisioniElo_Click(); });
    comando(QStringLiteral("mnuAggiornamentoEloArchivio"), [this] { mnuAggiornamentoEloArchivio_Click(); });
}

void PannelloArchivioElo::mnuPrevisioniElo_Click() {
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.subApriFinestraStampe(titoloPrevisioniElo(stato().TurnoInCorso));
    PannelloElo &elo = frm().pannello<PannelloElo>();
    elo.subCalcolaPerformanceDiIngresso();
    elo.subCalcolaVariazioniElo();
    GridData &g = report.msgStampe()->dati();
    // The forecasts extend the table of rating changes, so both computations come first; the sort
    // then tells whether there is a row to show.
    compilaPrevisioniElo(app().installazione(), stato(), g);
    if (!ordinaPrevisioniElo(g)) {
        app().ui().msgBox(QStringLiteral("Nessun giocatore con Elo"), Pulsanti::OK, Icona::Nessuna,
                          QStringLiteral("Attenzione"));
        return;
    }
    report.msgStampe()->show();
    report.subControlloAltezzaStampe();
}

void PannelloArchivioElo::mnuAggiornamentoEloArchivio_Click() {
    Ui &ui = app().ui();
    const Installazione &inst = app().installazione();
    if (ui.msgBox(QStringLiteral("Aggiornamento dell'archivio Elo"), Pulsanti::OKCancel) == Risposta::Cancel) return;
    Database archivio = apriArchivioLocale(inst);
    const std::vector<GiocatoreNonCollegato> nonCollegati = giocatoriNonCollegati(inst, stato(), archivio);
    if (!nonCollegati.empty() &&
        ui.msgBox(domandaNonCollegati(nonCollegati), Pulsanti::OKCancel) == Risposta::Cancel)
        return;

    // The posting below takes its figures from the grid this report fills, so the report must run
    // first.
    frm().pannello<PannelloElo>().mnuStampaVariazioniElo_Click();
    // The mark is set before the posting and refused when already there. Its earlier value is
    // handed on so that a failed posting can put it back.
    const std::optional<QString> marcaPrecedente = marcaTorneoAggiornato(inst, stato());
    if (!marcaPrecedente) {
        ui.msgBox(QStringLiteral("Attenzione: il torneo risulta già aggiornato"));
        return;
    }
    {
        // The block ends the busy pointer before the closing message appears.
        Clessidra clessidra;
        registraTorneoInArchivio(inst, stato(), frm().pannello<PannelloReport>().msgStampe()->dati(), archivio,
                                 app().orologio(), *marcaPrecedente);
    }
    subMessaggioFatto(ui);
}

}  // namespace talmor
