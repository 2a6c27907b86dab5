#pragma once
// An option button (Basic OptionButton) with the DblClick event. A person's double click gives the
// click of its first press (Qt's `clicked`) and then DblClick once: the second press does not click
// again. Selecting the button from code (setChecked) gives neither.
#include <QRadioButton>

namespace talmor {

class PulsanteOpzione : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
    // What a person's double click does: the click, then DblClick.
    void doppioClick();

signals:
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent *e) override;
};

}  // namespace talmor
