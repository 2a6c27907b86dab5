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

// The progress window of one long command: loaded and shown at the start with the bar's maximum at
// its width and the value at 0, unloaded however the command ends. Painting is what costs, so only
// a change of the bar or of the caption is painted.
class ProgressoComando {
public:
    explicit ProgressoComando(Applicazione &app);
    ~ProgressoComando();
    ProgressoComando(const ProgressoComando &) = delete;
    ProgressoComando &operator=(const ProgressoComando &) = delete;

    // The bar's width in twips, its maximum.
    int larghezza() const { return larghezza_; }
    void avanza(int valore, const QString &didascalia);

private:
    Applicazione &app_;
    frmProgresso &w_;
    int larghezza_ = 0;
};

}  // namespace talmor
