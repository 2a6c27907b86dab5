/*
 * Shows the player lists in the shared report view and a single player's game table in a grid of
 * its own. The list handlers follow one path: open the view with a title, fill the grid's data
 * from the player records, then fit height and column widths and show it. The constructor creates
 * the extra grid and a hidden text box, registers the commands, and creates two further panes on
 * the same window. Other handlers reuse the list methods as building blocks, so a change to what
 * these leave in the grid reaches them too.
 */
#include "reports/ui/PannelloStampe.h"

#include <QRadioButton>
#include <QAbstractButton>
#include <QFontDatabase>
#include <QTextEdit>

#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Testo.h"
#include "platform/ui/FlexGrid.h"
#include "reports/ElenchiGiocatori.h"
#include "rating/ui/PannelloElo.h"
#include "reports/TabellinoIndividuale.h"
#include "reports/ui/PannelloElenchiTorneo.h"
#include "reports/ui/PannelloListaAccoppiamenti.h"

namespace talmor {

namespace {

// The lists of pairing order take a wider grid than the view's.
void allargaGriglia(FlexGrid *grid) {
    // Left, top and height are read back and kept; only the width becomes 11900 twips.
    grid->setGeometriaTwips(grid->sinistraTwips(), grid->altoTwips(), 11900, grid->altezzaTwips());
}

}  // namespace

PannelloStampe::PannelloStampe(frmTorneo &f) : PannelloTorneo(f) {
    msgTabellinoIndividuale_ = new FlexGrid(f.corpo());
    msgTabellinoIndividuale_->setObjectName(QStringLiteral("msgTabellinoIndividuale"));
    msgTabellinoIndividuale_->hide();
    // A multi-line box in a fixed-pitch font, never shown.
    txtTestoDaStampare_ = new QTextEdit(f.corpo());
    txtTestoDaStampare_->setObjectName(QStringLiteral("txtTestoDaStampare"));
    txtTestoDaStampare_->setLineWrapMode(QTextEdit::NoWrap);
    txtTestoDaStampare_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtTestoDaStampare_->hide();

    comando(QStringLiteral("mnuStampeElencoGiocatori"), [this] { mnuStampeElencoGiocatori_Click(); });
    comando(QStringLiteral("mnuStampeElencoGiocatoriAlfabetico"),
            [this] { mnuStampeElencoGiocatoriAlfabetico_Click(); });
    comando(QStringLiteral("mnuElencoFIDE"), [this] { mnuElencoFIDE_Click(); });
    comando(QStringLiteral("mnuElencoAnagrafico"), [this] { mnuElencoAnagrafico_Click(); });
    collegaTabelloniSito();
    // These panes register their own commands in their constructors, which is why no pointer to
    // them is kept here.
    new PannelloListaAccoppiamenti(f);
    new PannelloElenchiTorneo(f);
}

void PannelloStampe::pulisciVideo() {
    // Both widgets are made in the constructor, so no null test is needed.
    msgTabellinoIndividuale_->hide();
    txtTestoDaStampare_->hide();
}

void PannelloStampe::mnuStampeElencoGiocatori_Click() {
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.subApriFinestraStampe(kTitoloElencoGiocatori);
    FlexGrid *grid = report.msgStampe();
    allargaGriglia(grid);
    riempiElencoPerSorteggio(app().installazione(), stato(), grid->dati());
    report.subControlloAltezzaStampe();
    report.subLarghezzaColonneStampa();
    grid->show();
}

void PannelloStampe::mnuStampeElencoGiocatoriAlfabetico_Click() {
    // Builds and shows the complete pairing list first, then sorts the finished rows by column 1.
    // Each row moves as a whole, so a player keeps his own number.
    mnuStampeElencoGiocatori_Click();
    PannelloReport &report = frm().pannello<PannelloReport>();
    ordinaRighePerColonna(report.msgStampe()->dati(), 1);
    report.subLarghezzaColonneStampa();
}

void PannelloStampe::mnuElencoFIDE_Click() {
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.subApriFinestraStampe(kTitoloElencoDatiElo);
    FlexGrid *grid = report.msgStampe();
    allargaGriglia(grid);
    riempiElencoDatiElo(app().installazione(), stato(), grid->dati());
    report.subControlloAltezzaStampe();
    report.subLarghezzaColonneStampa();
    grid->show();
}

void PannelloStampe::mnuElencoAnagrafico_Click() {
    PannelloReport &report = frm().pannello<PannelloReport>();
    report.subApriFinestraStampe(kTitoloElencoAnagrafico);
    FlexGrid *grid = report.msgStampe();
    riempiElencoAnagrafico(app().installazione(), stato(), grid->dati());
    report.subControlloAltezzaStampe();
    report.subLarghezzaColonneStampa();
    // Here the rows are sorted by column 0 while still being prepared, before the grid is shown.
    ordinaRighePerColonna(grid->dati(), 0);
    grid->show();
}

void PannelloStampe::subTabellinoIndividuale(std::int16_t Interessato) {
    PannelloReport &report = frm().pannello<PannelloReport>();
    // The title is copied out of txtTesto before the view is opened with it, so the text set by a
    // caller survives whatever the opening does to that box.
    report.subApriFinestraStampe(report.txtTesto()->toPlainText());
    FlexGrid *grid = msgTabellinoIndividuale_;
    grid->setGeometriaTwips(5700, 700, 4800, 4500);
    const QString elo = riempiTabellinoIndividuale(app().installazione(), stato(), Interessato,
                                                   frm().pannello<PannelloElo>().optEloItalia()->isChecked(),
                                                   grid->dati());
    // The filling function returns the rating as text beside filling the grid; a result of 1650 is
    // stored as "Elo iniziale 1650". The box stays hidden and only holds the line.
    txtTestoDaStampare_->setPlainText(QStringLiteral("Elo iniziale ") + senzaNul(elo));
    grid->show();
}

}  // namespace talmor
