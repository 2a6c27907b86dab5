#pragma once
// The frame shared by the area windows other than the main window: the row of picture buttons
// that goes to the other areas and ends the program, a body for the area's controls, and a status
// bar with one text.
#include <QString>

#include <vector>

#include "core/ui/Applicazione.h"
#include "core/ui/BarraPulsanti.h"

class QLabel;
class QStatusBar;

namespace talmor {

class FinestraArea : public Finestra {
    Q_OBJECT
public:
    FinestraArea(Applicazione &app, const QString &nome, const QString &titolo);
    // The same frame with a row of buttons of the window's own, left to right.
    FinestraArea(Applicazione &app, const QString &nome, const QString &titolo,
                 const std::vector<PulsanteBarra> &pulsanti);
    bool finestraDiArea() const override { return true; }

    QWidget *corpo() const { return corpo_; }
    QStatusBar *sbStatusBar() const { return sbStatusBar_; }
    void setTestoStatusBar(const QString &testo);
    QString testoStatusBar() const;

private:
    QWidget *corpo_ = nullptr;
    QStatusBar *sbStatusBar_ = nullptr;
    QLabel *testo_ = nullptr;
};

}  // namespace talmor
