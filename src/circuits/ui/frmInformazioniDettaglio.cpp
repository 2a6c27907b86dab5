#include "circuits/ui/frmInformazioniDettaglio.h"

#include "platform/ui/FlexGrid.h"

namespace talmor {

frmInformazioniDettaglio::frmInformazioniDettaglio(Applicazione &app)
    : Finestra(app, QStringLiteral("frmInformazioniDettaglio")) {
    setWindowTitle(QStringLiteral("Informazioni di dettaglio"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    // The grid is placed in twips by the window's filler, so it lies on a plain body.
    auto *corpo = new QWidget(this);
    setCentralWidget(corpo);
    msgInformazioniDettaglio_ = new FlexGrid(corpo);
    msgInformazioniDettaglio_->setObjectName(QStringLiteral("msgInformazioniDettaglio"));
}

}  // namespace talmor
