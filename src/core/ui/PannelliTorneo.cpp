// The panes of the main window, one line a pane. A new pane is one line here plus its own files;
// the list is explicit because talmor_ui is a static library, whose self-registering objects the
// linker would drop. The order is the order of making and of the reset: a pane's constructor may
// only reach the panes above it.
#include "archive/ui/PannelloArchivio.h"
#include "archive/ui/PannelloSchedaElo.h"
#include "core/ui/PannelloDatiTorneo.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "interchange/ui/PannelloConversioni.h"
#include "pairing/ui/PannelloAccoppiamenti.h"
#include "rating/ui/PannelloArchivioElo.h"
#include "rating/ui/PannelloCartelliniElo.h"
#include "rating/ui/PannelloCorrezioniElo.h"
#include "rating/ui/PannelloElo.h"
#include "registration/ui/PannelloIscrizioni.h"
#include "registration/ui/PannelloManutenzione.h"
#include "reports/ui/PannelloModuli.h"
#include "reports/ui/PannelloStampe.h"
#include "standings/ui/PannelloClassificheGruppi.h"
#include "standings/ui/PannelloClassificheSpeciali.h"
#include "standings/ui/PannelloQualificati.h"
#include "standings/ui/PannelloRisultati.h"

namespace talmor {

void creaPannelliTorneo(frmTorneo &f) {
    f.creaPannello<PannelloReport>();
    f.creaPannello<PannelloDatiTorneo>();
    f.creaPannello<PannelloIscrizioni>();
    f.creaPannello<PannelloAccoppiamenti>();
    f.creaPannello<PannelloRisultati>();
    f.creaPannello<PannelloClassificheGruppi>();
    f.creaPannello<PannelloClassificheSpeciali>();
    f.creaPannello<PannelloQualificati>();
    f.creaPannello<PannelloElo>();
    f.creaPannello<PannelloArchivioElo>();
    f.creaPannello<PannelloCorrezioniElo>();
    f.creaPannello<PannelloStampe>();
    f.creaPannello<PannelloCartelliniElo>();
    f.creaPannello<PannelloModuli>();
    f.creaPannello<PannelloArchivio>();
    f.creaPannello<PannelloSchedaElo>();
    f.creaPannello<PannelloConversioni>();
    f.creaPannello<PannelloManutenzione>();
}

}  // namespace talmor
