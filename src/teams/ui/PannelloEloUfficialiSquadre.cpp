/*
 * Connects the roster region's rating-list button to a handler that has the application's form
 * registry load the list window and shows it over the team window.
 */
#include "teams/ui/PannelloEloUfficialiSquadre.h"

#include "core/ui/Applicazione.h"
#include "teams/ui/frmSquadre.h"
#include "teams/ui/frmSquadreEloUfficiali.h"

namespace talmor {

PannelloEloUfficialiSquadre::PannelloEloUfficialiSquadre(frmSquadre &f) : PannelloSquadre(f) {
    comando(QStringLiteral("cmdUsaEloUfficiali"), [this] { cmdUsaEloUfficiali_Click(); });
}

void PannelloEloUfficialiSquadre::cmdUsaEloUfficiali_Click() {
    app().forms().carica<frmSquadreEloUfficiali>().mostraSopra(frm());
}

}  // namespace talmor
