#pragma once
// The progress window "Avanzamento procedura": one progress bar. The long commands set the bar's
// maximum to the bar's own width in twips and its value as they go, and write their percentage
// into the caption.
#include "core/ui/Applicazione.h"

class QProgressBar;

namespace talmor {

class frmProgresso : public Finestra {
    Q_OBJECT
public:
    explicit frmProgresso(Applicazione &app);

    // The bar's width in twips.
    int larghezzaBarra() const;
    // Sets the value and the caption, and paints the window at once (the command keeps the event
    // loop busy while it runs).
    void avanza(int valore, const QString &didascalia);

    QProgressBar *ProgressBar1;
};

}  // namespace talmor
