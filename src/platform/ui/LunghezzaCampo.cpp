/*
 * Caps a line edit's length and hangs on it an event filter, owned by the box itself, that cuts
 * the trailing blanks at focus-in.
 */
#include "platform/ui/LunghezzaCampo.h"

#include <QEvent>

namespace talmor {

namespace {

class TogliBlanchiFinali : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::FocusIn) {
            auto *casella = static_cast<QLineEdit *>(o);
            QString t = casella->text();
            qsizetype fine = t.size();
            while (fine > 0 && t.at(fine - 1) == u' ') --fine;
            if (fine < t.size()) casella->setText(t.left(fine));
        }
        // The event still goes on to the box, which needs it to take the focus.
        return false;
    }
};

}  // namespace

void limitaAlCampo(QLineEdit *casella, int larghezza) {
    casella->setMaxLength(larghezza);
    casella->installEventFilter(new TogliBlanchiFinali(casella));
}

}  // namespace talmor
