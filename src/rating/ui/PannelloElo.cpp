/*
 * Runs the rating computations on the report view's one grid, msgStampe, and makes reports or the
 * federation's file from it. The menu handlers open the report view with its title, let the sub...
 * methods fill and size the grid, and show it last. They depend on that order because all of them
 * work on the same grid: the rating changes are computed after the entry ratings, and the
 * transmission file is written from the FIDE report. Interessato carries the mark that no player
 * has FIDE data from the computation to the handlers.
 */
#include "rating/ui/PannelloElo.h"

#include "rating/EloFIDE.h"

#include <QLabel>
#include <QGroupBox>
#include <QRadioButton>
#include <QTextEdit>

#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Basic.h"
#include "platform/GridData.h"
#include "platform/Testo.h"
#include "platform/ui/FlexGrid.h"
#include "pairing/PrimoTurnoSvizzero.h"
#include "rating/TrasmissioneFSI.h"
#include "platform/ui/Geometria.h"
#include "rating/VariazioniElo.h"
#include "registration/Manutenzione.h"

namespace talmor {

using namespace basic;

namespace {

// Sets width and height only; the grid stays at its present left and top.
void dimensiona(FlexGrid *grid, const GeometriaGriglia &g) {
    grid->setGeometriaTwips(grid->sinistraTwips(), grid->altoTwips(), g.larghezza, g.altezza);
}

// The report view's title, as subApriFinestraStampe shows it.
void titolo(PannelloReport &report, const QString &testo) {
    QString righe = testo;
    righe.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    report.txtTesto()->setPlainText(senzaNul(righe));
}

}  // namespace

PannelloElo::PannelloElo(frmTorneo &f) : PannelloTorneo(f) {
    comando(QStringLiteral("mnuCalcoloIngresso"), [this] { mnuCalcoloIngresso_Click(); });
    comando(QStringLiteral("mnuStampaVariazioniElo"), [this] { mnuStampaVariazioniElo_Click(); });
    comando(QStringLiteral("mnuReportDatiFIDE"), [this] { mnuReportDatiFIDE_Click(); });
    comando(QStringLiteral("mnuCreaFileFSI"), [this] { mnuCreaFileFSI_Click(); });

    fraItaliaFIDE_ = new QGroupBox(f.corpo());
    fraItaliaFIDE_->setObjectName(QStringLiteral("fraItaliaFIDE"));
    posizionaTwips(fraItaliaFIDE_, 10000, 0, 1500, 700);
    // Both buttons are children of the frame, so Qt makes them exclude each other, and hiding the
    // frame hides them too.
    auto opzione = [this](const char *nome, const char *testo, int alto) {
        auto *b = new QRadioButton(QString::fromUtf8(testo), fraItaliaFIDE_);
        b->setObjectName(QString::fromUtf8(nome));
        posizionaTwips(b, 60, alto, 1380, 280);
        return b;
    };
    optEloItalia_ = opzione("optEloItalia", "Elo Italia", 60);
    optEloFIDE_ = opzione("optEloFIDE", "Elo FIDE", 360);
    optEloItalia_->setChecked(true);
    fraItaliaFIDE_->hide();
}

// The checked option is left alone, so a reset does not change the variant chosen.
void PannelloElo::pulisciVideo() {
    fraItaliaFIDE_->hide();
}

EsitoEloIngresso PannelloElo::subCalcolaPerformanceDiIngresso() {
    FlexGrid *grid = frm().pannello<PannelloReport>().msgStampe();
    grid->hide();
    // The talmor:: prefix is needed: inside the class the member of the same name hides the free
    // function.
    EsitoEloIngresso esito =
        talmor::subCalcolaPerformanceDiIngresso(app().installazione(), stato(), grid->dati());
    dimensiona(grid, esito.griglia);
    return esito;
}

void PannelloElo::subCalcolaVariazioniElo() {
    FlexGrid *grid = frm().pannello<PannelloReport>().msgStampe();
    dimensiona(grid, talmor::subCalcolaVariazioniElo(app().installazione(), stato(), grid->dati()));
}

void PannelloElo::mnuCalcoloIngresso_Click() {
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.subApriFinestraStampe(titoloEloIngresso(false));
    const EsitoEloIngresso esito = subCalcolaPerformanceDiIngresso();
    // Whether the computation was interrupted is known only now, after the view was opened with
    // the normal title, so the title is replaced.
    if (esito.interrotto) titolo(report, titoloEloIngresso(true));
    report.msgStampe()->show();
}

void PannelloElo::mnuStampaVariazioniElo_Click() {
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.subApriFinestraStampe(titoloVariazioniElo(stato().TipoTabellaElo, false));
    const EsitoEloIngresso esito = subCalcolaPerformanceDiIngresso();
    if (esito.interrotto) titolo(report, titoloVariazioniElo(stato().TipoTabellaElo, true));
    subCalcolaVariazioniElo();
    report.subControlloAltezzaStampe();
    report.subLarghezzaColonneStampa();

    GridData &g = report.msgStampe()->dati();
    // With heading rows only there is no first data row to select and nothing to sort.
    if (g.Rows() > g.FixedRows()) {
        // By name; "Sort." keeps each player's record number, "n." counts the rows from the top.
        g.setCol(3);
        // Row and RowSel limit the sort to the data rows. The numbering must follow the sort, or
        // the numbers in column 0 would move with their rows.
        g.setRow(g.FixedRows());
        g.setRowSel(g.Rows() - 1);
        g.setSort(Ordinamento::GeneraleCrescente);
        for (int r = g.FixedRows(); r < g.Rows(); ++r) g.setTextMatrix(r, 0, CStr(r));
    }
    report.msgStampe()->show();
}

void PannelloElo::subCalcoliEloFIDE() {
    FlexGrid *grid = frm().pannello<PannelloReport>().msgStampe();
    GridData &g = grid->dati();
    const int n = stato().NumeroGiocatori;
    talmor::subCalcoliEloFIDE(app().installazione(), stato(), g, frm().Interessato);
    int larghezza = 200;
    for (int c = 0; c < g.Cols(); ++c) larghezza += g.ColWidth(c);
    // Up to 25 players the height is 270 twips a row, with one row more than there are players: 10
    // players give 270 * 11 = 2970. From 26 on it is fixed at 6550.
    grid->setGeometriaTwips(grid->sinistraTwips(), grid->altoTwips(), larghezza, n >= 26 ? 6550 : 270 * (n + 1));
}

// The FIDE data report and the federation's transmission file.

void PannelloElo::mnuReportDatiFIDE_Click() {
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.subApriFinestraStampe(titoloReportDatiFIDE());
    subCalcoliEloFIDE();
    // The computation has set this mark in Interessato. The early return leaves it there because
    // mnuCreaFileFSI_Click tests it after calling this handler.
    if (frm().Interessato == kNessunGiocatoreFIDE) {
        frm().subPulisciVideo();
        return;
    }
    ordinaReportDatiFIDE(report.msgStampe()->dati());
    report.msgStampe()->show();
    report.subControlloAltezzaStampe();
}

void PannelloElo::mnuCreaFileFSI_Click() {
    const Installazione &inst = app().installazione();
    const Stato &s = stato();
    // Both questions are asked before either answer counts.
    Risposta risultati = Risposta::OK, turno = Risposta::OK;
    // Before the first round no results can be missing, so the check is skipped while TurnoInCorso
    // is 0.
    if (s.TurnoInCorso > 0 && mancanoRisultati(inst, s))
        risultati = app().ui().msgBox(domandaRisultatiMancantiFSI());
    if (s.TurnoInCorso != s.NumeroTurni) turno = app().ui().msgBox(domandaTurnoNonUltimoFSI());
    if (risultati == Risposta::Cancel || turno == Risposta::Cancel) {
        frm().subPulisciVideo();
        frm().pctSfondo()->show();
        return;
    }
    // From here on data are changed, so this must stay below the Cancel return; it also precedes
    // the report, which is then built after the names are normalised.
    subNormalizzaNomi(inst, s);
    // Called for what it leaves in msgStampe, which the next call reads. With no FIDE player it
    // has already cleared the window, and the last argument tells the writer so.
    mnuReportDatiFIDE_Click();
    scriviFileTrasmissioneFSI(inst, s, frm().pannello<PannelloReport>().msgStampe()->dati(),
                              frm().Interessato == kNessunGiocatoreFIDE);
    frm().subPulisciVideo();
}

}  // namespace talmor
