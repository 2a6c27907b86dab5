#pragma once
// The detail window of the club standings: one grid, filled by its caller.
#include "core/ui/Applicazione.h"

namespace talmor {

class FlexGrid;

class frmInformazioniDettaglio : public Finestra {
    Q_OBJECT
public:
    explicit frmInformazioniDettaglio(Applicazione &app);
    FlexGrid *msgInformazioniDettaglio() const { return msgInformazioniDettaglio_; }

private:
    FlexGrid *msgInformazioniDettaglio_ = nullptr;
};

}  // namespace talmor
