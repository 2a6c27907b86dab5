#include "events/ui/PannelloManifestazione.h"

#include <QGroupBox>
#include <QListWidget>

#include "events/ui/frmFestival.h"
#include "platform/ui/Geometria.h"

namespace talmor {

PannelloManifestazione::PannelloManifestazione(frmFestival &f) : PannelloFestival(f) {
    fraRicevute_ = controlloTwips(new QGroupBox(QStringLiteral("Gestione Ricevute"), f.corpo()), "fraRicevute", 120,
                                  700, 6000, 4000);
    fraRicevute_->hide();
    lstElencoDati_ = controlloTwips(new QListWidget(f.corpo()), "lstElencoDati", 120, 700, 4000, 3000);
    lstElencoDati_->hide();
}

void PannelloManifestazione::pulisciVideo() {
    fraRicevute_->hide();
    lstElencoDati_->hide();
}

}  // namespace talmor
