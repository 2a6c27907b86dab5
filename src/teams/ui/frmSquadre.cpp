#include "teams/ui/frmSquadre.h"

#include "core/FileTorneo.h"
#include "core/Puntatori.h"
#include "platform/Basic.h"

namespace talmor {

using namespace basic;

frmSquadre::frmSquadre(Applicazione &app)
    : FinestraArea(app, QStringLiteral("frmSquadre"), QStringLiteral("Gestione tornei a squadre")) {}

void frmSquadre::Form_Load() {
    Stato &s = app().stato;
    // The current team tournament: its name from the pointer file, its record into the state.
    if (auto nome = leggiPuntatore(app().installazione(), puntatori::kUltimoSquadre)) s.NomeFile = *nome;
    s.TorneoCaricato = caricaFileDT2(app().installazione(), s);
    setTestoStatusBar(testoStatusBarTorneo(s));
    s.AreaSquadreAttiva = -1;
}

void frmSquadre::Form_Unload() { app().stato.AreaSquadreAttiva = 0; }

}  // namespace talmor
