#include "archive/ui/frmNuovoZudadedu.h"

namespace talmor {

frmNuovoZudadedu::frmNuovoZudadedu(Applicazione &app)
    : FinestraArea(app, QStringLiteral("frmNuovoZudadedu"), QStringLiteral("Gestione archivi Elo locali")) {}

}  // namespace talmor
