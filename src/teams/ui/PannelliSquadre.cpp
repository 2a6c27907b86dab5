// The panes of the team window, one line a pane. A new pane is one line here plus its own files;
// the order is the order of making: a pane's constructor may only reach the panes above it.
#include "teams/ui/PannelloClassificheSquadre.h"
#include "teams/ui/PannelloDatiSquadre.h"
#include "teams/ui/PannelloEloUfficialiSquadre.h"
#include "teams/ui/PannelloReportSquadre.h"
#include "teams/ui/PannelloRisultatiSquadre.h"
#include "teams/ui/PannelloStampeSquadre.h"
#include "teams/ui/PannelloTurniSquadre.h"
#include "teams/ui/frmSquadre.h"

namespace talmor {

void creaPannelliSquadre(frmSquadre &f) {
    f.creaPannello<PannelloDatiSquadre>();
    f.creaPannello<PannelloEloUfficialiSquadre>();
    f.creaPannello<PannelloTurniSquadre>();
    f.creaPannello<PannelloRisultatiSquadre>();
    f.creaPannello<PannelloClassificheSquadre>();
    f.creaPannello<PannelloStampeSquadre>();
    f.creaPannello<PannelloReportSquadre>();
}

}  // namespace talmor
