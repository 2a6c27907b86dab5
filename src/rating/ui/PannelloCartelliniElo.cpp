/*
 * Shows one player's rating card at a time, exports the cards of the whole tournament as text and
 * starts the printed tables. The menu command, the selection box and the national/FIDE buttons
 * lead to subCartellinoElo, which reads the player, uses the individual game table of another pane
 * as hidden input and fills the report grid. The export repeats that call for each player and
 * appends the card to the text document, so it works through the same on-screen controls.
 */
#include "rating/ui/PannelloCartelliniElo.h"

#include <QComboBox>
#include <QLabel>
#include <QGroupBox>
#include <QRadioButton>
#include <QTextEdit>

#include <cmath>

#include "core/FileDelTorneo.h"
#include "core/Ricerche.h"
#include "core/ui/Applicazione.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Basic.h"
#include "platform/FileTesto.h"
#include "platform/Stampante.h"
#include "platform/Testo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "rating/CartellinoElo.h"
#include "rating/TabellaElo.h"
#include "rating/ui/PannelloElo.h"
#include "reports/ui/PannelloStampe.h"
#include "standings/ui/PannelloRisultati.h"

namespace talmor {

using namespace basic;

PannelloCartelliniElo::PannelloCartelliniElo(frmTorneo &f) : PannelloTorneo(f) {
    comando(QStringLiteral("mnuCartelliniElo"), [this] { mnuCartelliniElo_Click(); });
    comando(QStringLiteral("mnuStampaTuttiCartelliniElo"), [this] { mnuStampaTuttiCartelliniElo_Click(); });
    comando(QStringLiteral("mnuTabelleEloFSI"), [this] { mnuTabelleEloFSI_Click(); });
    comando(QStringLiteral("mnuTabelleEloFIDE"), [this] { mnuTabelleEloFIDE_Click(); });

    cmbSelezioneCartellini_ = new QComboBox(f.corpo());
    cmbSelezioneCartellini_->setObjectName(QStringLiteral("cmbSelezioneCartellini"));
    cmbSelezioneCartellini_->setEditable(true);
    // Typed text does not join the list; optEloItaliaFIDE_Click reads the player's number from the
    // start of the edit field.
    cmbSelezioneCartellini_->setInsertPolicy(QComboBox::NoInsert);
    posizionaTwips(cmbSelezioneCartellini_, 4200, 100, 5500, 315);
    cmbSelezioneCartellini_->hide();
    // activated fires on a user's choice, not on setCurrentIndex, which is why
    // mnuCartelliniElo_Click draws the first card itself.
    connect(cmbSelezioneCartellini_, &QComboBox::activated, this,
            [this](int i) { frm().esegui([this, i] { cmbSelezioneCartellini_Click(i); }); });

    const PannelloElo &elo = f.pannello<PannelloElo>();
    // clicked reports a user's action once, whereas toggled would fire for both buttons when the
    // choice moves from one to the other.
    for (QRadioButton *b : {elo.optEloItalia(), elo.optEloFIDE()})
        connect(b, &QRadioButton::clicked, this, [this] { frm().esegui([this] { optEloItaliaFIDE_Click(); }); });
}

void PannelloCartelliniElo::pulisciVideo() {
    cmbSelezioneCartellini_->hide();
}

void PannelloCartelliniElo::mnuCartelliniElo_Click() {
    const QStringList voci = vociSceltaCartellini(app().installazione(), stato());
    cmbSelezioneCartellini_->clear();
    if (voci.isEmpty()) {
        frm().subPulisciVideo();
        return;
    }
    cmbSelezioneCartellini_->addItems(voci);
    cmbSelezioneCartellini_->setCurrentIndex(0);
    cmbSelezioneCartellini_->setEditText(voci.first());
    subCartellinoElo(1);
}

void PannelloCartelliniElo::cmbSelezioneCartellini_Click(int indice) {
    if (indice < 0) return;
    // List positions start at 0 and pairing numbers at 1, so the entries must stay in pairing
    // order: index 4 is player 5.
    frm().Interessato = intero16(indice + 1);
    subCartellinoElo(frm().Interessato);
}

void PannelloCartelliniElo::optEloItaliaFIDE_Click() {
    const double n = Val(cmbSelezioneCartellini_->currentText());
    // Text without a leading number reads as 0 and is ignored, as are 2.5 and numbers past the
    // last player. The test must come before the cast, which needs a value that fits 16 bits.
    if (n < 1 || n > stato().NumeroGiocatori || n != std::floor(n)) return;
    subCartellinoElo(static_cast<std::int16_t>(n));
}

void PannelloCartelliniElo::subCartellinoElo(std::int16_t GiocatoreValutato) {
    frmTorneo &f = frm();
    const Installazione &inst = app().installazione();
    PannelloReport &report = f.pannello<PannelloReport>();
    PannelloStampe &stampe = f.pannello<PannelloStampe>();
    const PannelloElo &elo = f.pannello<PannelloElo>();
    const bool nazionale = elo.optEloItalia()->isChecked();

    const GiocatoreCartellino g = leggiGiocatoreCartellino(inst, stato(), GiocatoreValutato, nazionale);
    report.txtTesto()->setPlainText(senzaNul(titoloCartellinoElo(nazionale, g)));
    f.subPulisciVideo();
    f.pctSfondo()->hide();

    // The game table, reopening the report view under the title just set, stays hidden.
    stampe.subTabellinoIndividuale(GiocatoreValutato);
    FlexGrid *tabellino = stampe.msgTabellinoIndividuale();
    tabellino->hide();
    tabellino->dati().setCols(10);

    FlexGrid *grid = report.msgStampe();
    const int turni = tabellino->dati().Rows() - 1;
    // The height grows with the rounds, the header row not counted: 9 rounds give 9 * 350 + 1500 =
    // 4650 twips.
    grid->setGeometriaTwips(2000, grid->altoTwips(), 7000, turni * 350 + 1500);
    riempiCartellinoElo(*TabellaElo::di(inst), stato(), nazionale, g, tabellino->dati(), grid->dati());

    grid->show();
    cmbSelezioneCartellini_->show();
    elo.fraItaliaFIDE()->show();
}

void PannelloCartelliniElo::mnuStampaTuttiCartelliniElo_Click() {
    frmTorneo &f = frm();
    PannelloRisultati &risultati = f.pannello<PannelloRisultati>();
    PannelloReport &report = f.pannello<PannelloReport>();
    risultati.subCalcoloClassifica();

    const QString documento = FileDelTorneo::corrente(app().installazione(), stato()).documentoTesto();
    // Opening in new mode and closing at once leaves an empty document, to which the loop appends
    // card by card.
    FileTestoScrittura(documento, FileTestoScrittura::Modo::Nuovo).chiudi();
    {
        // Between two cards only the scoring runs of the resets write the records.
        PannelloRisultati::SerieDiCalcoli serie(risultati);
        for (int n = 1; n <= stato().NumeroGiocatori; ++n) {
            subCartellinoElo(static_cast<std::int16_t>(n));
            // The card is built first, because subPreparaFileASCII takes it from the report pane.
            // Closing the document after each card keeps the earlier ones in it if a later one
            // fails.
            FileTestoScrittura file(documento, FileTestoScrittura::Modo::Accoda);
            file.scriviRiga();
            file.scriviRiga();
            report.subPreparaFileASCII(file);
            file.chiudi();
        }
    }
    // subCartellinoElo shows the selection box on each pass, so it is hidden again here.
    cmbSelezioneCartellini_->hide();
    f.subPulisciVideo();
    subMessaggioFatto(app().ui());
}

void PannelloCartelliniElo::stampaTabelle(TabellaEloStampata tabella) {
    Stampante &p = app().stampante();
    // stampaTabelleElo leaves the choice of printer to its caller, so the current one is set
    // first.
    p.setDispositivo(stato().StampanteCorrente);
    stampaTabelleElo(p, app().installazione(), stato(), tabella);
}

}  // namespace talmor
