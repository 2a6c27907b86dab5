#pragma once
// The main window's pane of the tournament's lists, tables, printed forms and web pages.
#include "core/ui/PannelloTorneo.h"

namespace talmor {

class PannelloStampe : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloStampe(frmTorneo &f);
};

}  // namespace talmor
