#include "platform/ui/PulsanteOpzione.h"

#include <QMouseEvent>

namespace talmor {

void PulsanteOpzione::doppioClick() {
    click();
    emit DblClick();
}

void PulsanteOpzione::mouseDoubleClickEvent(QMouseEvent *e) {
    // The base class would take the second press as a new press, and its release as a new click.
    if (e->button() != Qt::LeftButton) {
        QRadioButton::mouseDoubleClickEvent(e);
        return;
    }
    e->accept();
    emit DblClick();
}

}  // namespace talmor
