#pragma once
// The main window's report view: the title box txtTesto and the report grid msgStampe, and their
// outputs (printer, text document).
#include "core/ui/PannelloTorneo.h"

class QTextEdit;

namespace talmor {

class FlexGrid;

class PannelloReport : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloReport(frmTorneo &f);

    FlexGrid *msgStampe() const { return msgStampe_; }
    QTextEdit *txtTesto() const { return txtTesto_; }

private:
    FlexGrid *msgStampe_ = nullptr;
    QTextEdit *txtTesto_ = nullptr;
};

}  // namespace talmor
