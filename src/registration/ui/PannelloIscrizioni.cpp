/*
 * Owns the registration card and its status combo, and turns the filled card into a stored player.
 * subSchedaAnagraficaVuota lays the card out, column 1 then receives the values, valoriScheda
 * reads them back in row order, and subCreaRecordGiocatore passes that list with the combo's text
 * to the record functions. The two child panes work on the same card through a reference to this
 * one.
 */
#include "registration/ui/PannelloIscrizioni.h"

#include <QComboBox>
#include <QGroupBox>

#include "core/ui/frmTorneo.h"
#include "platform/Basic.h"
#include "platform/GridData.h"
#include "platform/ui/ComboSemplice.h"
#include "platform/ui/FlexGrid.h"
#include "registration/FileGiocatori.h"
#include "registration/ui/PannelloCaricamentoAnagrafiche.h"
#include "registration/ui/PannelloCorrezioni.h"

namespace talmor {

using namespace basic;

namespace {

const QString kFormatoScheda = QStringLiteral(
    "<Descrizione                        |<Dato Originale                                                    "
    "     ");

}  // namespace

PannelloIscrizioni::PannelloIscrizioni(frmTorneo &f) : PannelloTorneo(f) {
    msgAnagrafe_ = new FlexGrid(f.corpo());
    msgAnagrafe_->setObjectName(QStringLiteral("msgAnagrafe"));
    msgAnagrafe_->hide();

    // Filled and placed by registration and by the correction screen.
    cmbStatusElo_ = new QComboBox(f.corpo());
    cmbStatusElo_->setObjectName(QStringLiteral("cmbStatusElo"));
    cmbStatusElo_->hide();

    // The card and the combo are created first because both child panes receive this one, and its
    // accessors return null until then.
    correzioni_ = new PannelloCorrezioni(f, *this);
    caricamento_ = new PannelloCaricamentoAnagrafiche(f, *this);
    creaControlliIscrizione();
}

void PannelloIscrizioni::pulisciVideo() {
    cmbStatusElo_->hide();
    msgAnagrafe_->hide();
    fraIscrizioni_->hide();
    cmbDatiArchivio_->hide();
    msgDatiIndividualiTorneo_->hide();
    nascondiPerNome({"msgDati"});  // made by the first registration screen
    correzioni_->pulisciVideo();
    caricamento_->pulisciVideo();
}

void PannelloIscrizioni::subSchedaAnagraficaVuota() {
    GridData &g = msgAnagrafe_->dati();
    g.Clear();
    msgAnagrafe_->setGeometriaTwips(200, 700, 5500, 5400);
    // One row more than kRigheScheda, since row 0 is the heading and the values start at row 1.
    g.setRows(kRigheScheda + 1);
    g.setCols(2);
    g.setFormatString(kFormatoScheda);
    // Written after the format string, which carries its own caption, Descrizione, for this
    // column.
    g.setTextMatrix(0, 0, QStringLiteral("Sorteggio n. ") + Str(frm().Interessato));
    for (int riga = 1; riga <= kRigheScheda; ++riga) {
        g.setTextMatrix(riga, 0, didascaliaScheda(riga));
        g.setTextMatrix(riga, 1, QString());
    }
}

QStringList PannelloIscrizioni::valoriScheda() const {
    const GridData &g = msgAnagrafe_->dati();
    QStringList valori;
    // Card row n ends up at index n - 1.
    for (int riga = 1; riga <= kRigheScheda; ++riga) valori << g.TextMatrix(riga, 1);
    return valori;
}

void PannelloIscrizioni::subCreaRecordGiocatore() {
    aggiungiGiocatore(app().installazione(), stato(),
                      recordDaScheda(valoriScheda(), cmbStatusElo_->currentText()));
}

}  // namespace talmor
