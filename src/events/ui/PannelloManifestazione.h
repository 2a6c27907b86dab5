#pragma once
// The event window's pane of the event-wide work on the members (corrections, recalculation,
// territorial standings, participant lists, receipts, the web site): for now the receipt frame
// fraRicevute and the list lstElencoDati, made hidden, which the clear-screen step hides.
#include "events/ui/PannelloFestival.h"

class QGroupBox;
class QListWidget;

namespace talmor {

class PannelloManifestazione : public PannelloFestival {
    Q_OBJECT
public:
    explicit PannelloManifestazione(frmFestival &f);
    void pulisciVideo() override;

    QGroupBox *fraRicevute() const { return fraRicevute_; }
    QListWidget *lstElencoDati() const { return lstElencoDati_; }

private:
    QGroupBox *fraRicevute_ = nullptr;
    QListWidget *lstElencoDati_ = nullptr;
};

}  // namespace talmor
