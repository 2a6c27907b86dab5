#pragma once
// The event window's pane of the homologation work (the homologation tables, their data, the fees,
// validation, the final arbiter's report): for now the frame fraScegliTabelleDaAggiornare, made
// hidden, which the clear-screen step hides.
#include "events/ui/PannelloFestival.h"

class QGroupBox;

namespace talmor {

class PannelloOmologazione : public PannelloFestival {
    Q_OBJECT
public:
    explicit PannelloOmologazione(frmFestival &f);
    void pulisciVideo() override;

    QGroupBox *fraScegliTabelleDaAggiornare() const { return fraScegliTabelleDaAggiornare_; }

private:
    QGroupBox *fraScegliTabelleDaAggiornare_ = nullptr;
};

}  // namespace talmor
