/*
 * Lays out the window once, in the constructor: a picture on the left and a label on its right,
 * placed in twips on a central widget.
 */
#include "pairing/ui/frmSvizzero.h"

#include <QLabel>

#include "platform/ui/Geometria.h"

namespace talmor {

frmSvizzero::frmSvizzero(Applicazione &app) : Finestra(app, QStringLiteral("frmSvizzero")) {
    setWindowTitle(QStringLiteral("Accoppiamenti con sistema svizzero"));
    // CustomizeWindowHint lets the title-bar buttons be chosen one by one; the mask then clears
    // maximise and minimise.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) &
                   ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    auto *corpo = new QWidget(this);
    setCentralWidget(corpo);
    resize(pixel(4800), pixel(2400));
    Picture1 = new QLabel(corpo);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    posizionaTwips(Picture1, 120, 120, 1200, 1200);
    Label1 = new QLabel(corpo);
    Label1->setObjectName(QStringLiteral("Label1"));
    posizionaTwips(Label1, 1440, 120, 3240, 1200);
}

}  // namespace talmor
