#include "teams/ui/FinestraPrincipaleSquadre.h"

#include "core/CopiaDiRitorno.h"
#include "core/FileDelTorneo.h"
#include "core/Puntatori.h"
#include "core/ui/Applicazione.h"
#include "core/ui/frmTorneo.h"

namespace talmor {

frmTorneo &finestraPrincipaleSulTorneo(Applicazione &a, const FileDelTorneo &file, bool ricarica) {
    Forms &forms = a.forms();
    frmTorneo *t = forms.trova<frmTorneo>();
    if (t && !ricarica) return *t;
    const Installazione &inst = a.installazione();
    // Only the pointer file goes back: what the load puts into the state is what the caller uses.
    Stato statoNonRipristinato;
    CopiaDiRitorno puntatore(statoNonRipristinato, {inst.percorso(puntatori::kUltimoTorneo)});
    scriviPuntatore(inst, puntatori::kUltimoTorneo, file.nome());
    if (!t) return forms.carica<frmTorneo>();
    t->subCaricaFileDT2();
    return *t;
}

}  // namespace talmor
