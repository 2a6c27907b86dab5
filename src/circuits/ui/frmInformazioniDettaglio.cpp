#include "circuits/ui/frmInformazioniDettaglio.h"

#include "platform/ui/FlexGrid.h"

namespace talmor {

frmInformazioniDettaglio::frmInformazioniDettaglio(Applicazione &app)
    : Finestra(app, QStringLiteral("frmInformazioniDettaglio")) {
    setWindowTitle(QStringLiteral("Informazioni di dettaglio"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    msgInformazioniDettaglio_ = new FlexGrid(this);
    msgInformazioniDettaglio_->setObjectName(QStringLiteral("msgInformazioniDettaglio"));
    setCentralWidget(msgInformazioniDettaglio_);
}

}  // namespace talmor
