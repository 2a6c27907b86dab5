/*
 * Keeps a progress bar moving while a long command holds the event loop. ProgressoComando owns the
 * window for the command's lifetime and filters out calls that change nothing; frmProgresso stores
 * what is left and repaints synchronously.
 */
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
    // 120 + 4560 leaves the same 120 twips free on the right of the 4800 wide window.
    posizionaTwips(ProgressBar1, 120, 120, 4560, 360);
}

int frmProgresso::larghezzaBarra() const { return twips(ProgressBar1->width()); }

void frmProgresso::avanza(int valore, const QString &didascalia) {
    ProgressBar1->setValue(valore);
    setWindowTitle(didascalia);
    if (isVisible()) repaint();
}

ProgressoComando::ProgressoComando(Applicazione &app) : app_(app), w_(app.forms().carica<frmProgresso>()) {
    larghezza_ = w_.larghezzaBarra();
    // Callers therefore pass twips, not percentages: half done is larghezza() / 2.
    w_.ProgressBar1->setMaximum(larghezza_);
    w_.ProgressBar1->setValue(0);
    w_.show();
    w_.repaint();
}

ProgressoComando::~ProgressoComando() { app_.forms().scarica(&w_); }

void ProgressoComando::avanza(int valore, const QString &didascalia) {
    if (valore == w_.ProgressBar1->value() && didascalia == w_.windowTitle()) return;
    w_.avanza(valore, didascalia);
}

}  // namespace talmor
