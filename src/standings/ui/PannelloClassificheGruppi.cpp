/*
 * Menu commands that show standings by group and between groups in the report window. The handlers
 * lead to classificaPerGruppo_Click or fraGruppi, and both start with apriConClassifica, which
 * opens the window, recomputes the scores, ranks the players and hands back the hidden grid. The
 * caller fills the grid, sizes it and shows it. Filling has to come after the ranking, because the
 * views read the positions it writes.
 */
#include "standings/ui/PannelloClassificheGruppi.h"

#include "core/Stato.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Basic.h"
#include "platform/ui/FlexGrid.h"
#include "standings/Classifica.h"
#include "standings/ui/PannelloRisultati.h"

namespace talmor {

using namespace basic;

namespace {

QString titoloAlTurno(const QString &testo, int turno) {
    return testo + Str(turno) + QStringLiteral(" turno.");
}

void impostaAltezzaPerRighe(FlexGrid *g) {
    // Takes the height from the rows present now and keeps the position and width, so it belongs
    // after the grid is filled and its width set.
    g->setGeometriaTwips(g->sinistraTwips(), g->altoTwips(), g->larghezzaTwips(),
                         altezzaPerRighe(g->dati().Rows()));
}

}  // namespace

PannelloClassificheGruppi::PannelloClassificheGruppi(frmTorneo &f) : PannelloTorneo(f) {
    for (const VistaPerGruppo &v : vistePerGruppo())
        comando(QString::fromUtf8(v.voce), [this, &v] { classificaPerGruppo_Click(v); });
    comando(QStringLiteral("mnuClassificheFraRaggruppamentiScuoleConGiocatori"),
            [this] { mnuClassificheFraRaggruppamentiScuoleConGiocatori_Click(); });
    comando(QStringLiteral("mnuClassificheFraRaggruppamentiScuoleSoloScuole"),
            [this] { mnuClassificheFraRaggruppamentiScuoleSoloScuole_Click(); });
    comando(QStringLiteral("mnuClassificaFraCircoli"), [this] { mnuClassificaFraCircoli_Click(); });
    comando(QStringLiteral("mnuClassificaRaggruppamentoImpostato"),
            [this] { mnuClassificaRaggruppamentoImpostato_Click(); });
    comando(QStringLiteral("mnuRaggruppamentoLimitato"), [this] { mnuRaggruppamentoLimitato_Click(); });
}

FlexGrid *PannelloClassificheGruppi::apriConClassifica(const QString &titolo) {
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.subApriFinestraStampe(titoloAlTurno(titolo, stato().TurnoInCorso));
    // Comes before the ranking, so that the ranking finds points and tie-breaks that match the
    // results stored so far.
    frm().pannello<PannelloRisultati>().subCalcolaParametriIndividuali();
    // The ranking writes the positions the views read; the general grid it would fill is replaced.
    calcolaClassifica(app().installazione(), stato());
    FlexGrid *g = report.msgStampe();
    // Hidden while it is filled and resized; each caller has to end with show(), or the report
    // stays without its grid.
    g->hide();
    return g;
}

void PannelloClassificheGruppi::classificaPerGruppo_Click(const VistaPerGruppo &vista) {
    FlexGrid *g = apriConClassifica(vista.titolo);
    classificaPerGruppo(app().installazione(), stato(), vista, g->dati());
    // The width is set first because impostaAltezzaPerRighe reads it back from the grid and passes
    // it on unchanged.
    g->setGeometriaTwips(g->sinistraTwips(), g->altoTwips(), 12000, g->altezzaTwips());
    impostaAltezzaPerRighe(g);
    // Runs once the cells are filled, and only for the views that ask for it; the others keep the
    // column widths they have.
    if (vista.larghezzeAdattate) frm().pannello<PannelloReport>().subLarghezzaColonneStampa();
    g->show();
}

void PannelloClassificheGruppi::fraGruppi(TipoFraGruppi tipo, const QString &titolo, bool soloScuole) {
    FlexGrid *g = apriConClassifica(titolo);
    classificaFraGruppi(app().installazione(), stato(), tipo, g->dati());
    g->setGeometriaTwips(g->sinistraTwips(), g->altoTwips(), 12000, g->altezzaTwips());
    // The full standing is built first and then reduced, so the rows for schools alone come from
    // the same calculation as those with players. It has to stay ahead of the height step at the
    // end, which would otherwise size the grid for rows no longer there.
    if (soloScuole) riduciASoloScuole(g->dati());
    g->show();
    // Clubs and schools take the report window's height; the configured groups one by rows.
    if (tipo == TipoFraGruppi::Circoli || tipo == TipoFraGruppi::Scuole)
        frm().pannello<PannelloReport>().subControlloAltezzaStampe();
    else
        impostaAltezzaPerRighe(g);
}

void PannelloClassificheGruppi::mnuClassificheFraRaggruppamentiScuoleConGiocatori_Click() {
    fraGruppi(TipoFraGruppi::Scuole, QStringLiteral("Classifica fra scuole al "));
}

void PannelloClassificheGruppi::mnuClassificheFraRaggruppamentiScuoleSoloScuole_Click() {
    // Same title and same calculation as the command with players; only the last argument differs.
    fraGruppi(TipoFraGruppi::Scuole, QStringLiteral("Classifica fra scuole al "), true);
}

void PannelloClassificheGruppi::mnuClassificaFraCircoli_Click() {
    fraGruppi(TipoFraGruppi::Circoli, QStringLiteral("Classifica fra circoli al "));
}

void PannelloClassificheGruppi::mnuClassificaRaggruppamentoImpostato_Click() {
    fraGruppi(TipoFraGruppi::Raggruppamento, QStringLiteral("Classifica per raggruppamento al "));
}

void PannelloClassificheGruppi::mnuRaggruppamentoLimitato_Click() {
    // Neither clubs nor schools, so fraGruppi sets the height of this one from its row count.
    fraGruppi(TipoFraGruppi::RaggruppamentoLimitato,
              QStringLiteral("Classifica per raggruppamento limitato al "));
}

}  // namespace talmor
