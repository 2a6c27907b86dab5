#include "standings/ui/PannelloRisultati.h"

#include "core/ui/frmTorneo.h"
#include "standings/Punteggio.h"

namespace talmor {

PannelloRisultati::PannelloRisultati(frmTorneo &f) : PannelloTorneo(f) {}

void PannelloRisultati::subCalcolaParametriIndividuali() {
    calcolaParametriIndividuali(app().installazione(), stato());
}

QString PannelloRisultati::funDecodificaRisultati(const QString &codice) const {
    return talmor::funDecodificaRisultati(codice);
}

}  // namespace talmor
