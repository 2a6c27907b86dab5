#include "events/ui/PannelloOmologazione.h"

#include <QGroupBox>

#include "events/ui/frmFestival.h"
#include "platform/ui/Geometria.h"

namespace talmor {

PannelloOmologazione::PannelloOmologazione(frmFestival &f) : PannelloFestival(f) {
    fraScegliTabelleDaAggiornare_ = controlloTwips(new QGroupBox(f.corpo()), "fraScegliTabelleDaAggiornare", 120,
                                                   700, 6000, 4000);
    fraScegliTabelleDaAggiornare_->hide();
}

void PannelloOmologazione::pulisciVideo() { fraScegliTabelleDaAggiornare_->hide(); }

}  // namespace talmor
