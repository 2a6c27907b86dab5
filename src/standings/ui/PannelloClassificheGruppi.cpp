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

void PannelloClassificheGruppi::classificaPerGruppo_Click(const VistaPerGruppo &vista) {
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.subApriFinestraStampe(titoloAlTurno(vista.titolo, stato().TurnoInCorso));
    frm().pannello<PannelloRisultati>().subCalcolaParametriIndividuali();
    // The ranking writes the positions the view reads; the general grid it would fill is replaced.
    calcolaClassifica(app().installazione(), stato());
    FlexGrid *g = report.msgStampe();
    g->hide();
    classificaPerGruppo(app().installazione(), stato(), vista, g->dati());
    g->setGeometriaTwips(g->sinistraTwips(), g->altoTwips(), 12000, g->altezzaTwips());
    impostaAltezzaPerRighe(g);
    if (vista.larghezzeAdattate) report.subLarghezzaColonneStampa();
    g->show();
}

void PannelloClassificheGruppi::fraGruppi(TipoFraGruppi tipo, const QString &titolo) {
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.subApriFinestraStampe(titoloAlTurno(titolo, stato().TurnoInCorso));
    frm().pannello<PannelloRisultati>().subCalcolaParametriIndividuali();
    calcolaClassifica(app().installazione(), stato());
    FlexGrid *g = report.msgStampe();
    g->hide();
    classificaFraGruppi(app().installazione(), stato(), tipo, g->dati());
    g->setGeometriaTwips(g->sinistraTwips(), g->altoTwips(), 12000, g->altezzaTwips());
}

void PannelloClassificheGruppi::mnuClassificheFraRaggruppamentiScuoleConGiocatori_Click() {
    fraGruppi(TipoFraGruppi::Scuole, QStringLiteral("Classifica fra scuole al "));
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.msgStampe()->show();
    report.subControlloAltezzaStampe();
}

void PannelloClassificheGruppi::mnuClassificheFraRaggruppamentiScuoleSoloScuole_Click() {
    mnuClassificheFraRaggruppamentiScuoleConGiocatori_Click();
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.msgStampe()->hide();
    riduciASoloScuole(report.msgStampe()->dati());
    report.msgStampe()->show();
    report.subControlloAltezzaStampe();
}

void PannelloClassificheGruppi::mnuClassificaFraCircoli_Click() {
    fraGruppi(TipoFraGruppi::Circoli, QStringLiteral("Classifica fra circoli al "));
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.msgStampe()->show();
    report.subControlloAltezzaStampe();
}

void PannelloClassificheGruppi::mnuClassificaRaggruppamentoImpostato_Click() {
    fraGruppi(TipoFraGruppi::Raggruppamento, QStringLiteral("Classifica per raggruppamento al "));
    FlexGrid *g = frm().pannello<PannelloReport>().msgStampe();
    g->show();
    impostaAltezzaPerRighe(g);
}

void PannelloClassificheGruppi::mnuRaggruppamentoLimitato_Click() {
    fraGruppi(TipoFraGruppi::RaggruppamentoLimitato,
              QStringLiteral("Classifica per raggruppamento limitato al "));
    FlexGrid *g = frm().pannello<PannelloReport>().msgStampe();
    g->show();
    impostaAltezzaPerRighe(g);
}

}  // namespace talmor
