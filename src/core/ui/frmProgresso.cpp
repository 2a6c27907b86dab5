#include "core/ui/frmProgresso.h"

#include <QProgressBar>

#include "platform/ui/Geometria.h"

namespace talmor {

frmProgresso::frmProgresso(Applicazione &app) : Finestra(app, QStringLiteral("frmProgresso")) {
    setWindowTitle(QStringLiteral("Avanzamento procedura"));
    auto *corpo = new QWidget(this);
    setCentralWidget(corpo);
    resize(pixel(4800), pixel(900));
    ProgressBar1 = new QProgressBar(corpo);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    posizionaTwips(ProgressBar1, 120, 120, 4560, 360);
}

int frmProgresso::larghezzaBarra() const { return twips(ProgressBar1->width()); }

void frmProgresso::avanza(int valore, const QString &didascalia) {
    ProgressBar1->setValue(valore);
    setWindowTitle(didascalia);
    if (isVisible()) repaint();
}

}  // namespace talmor
