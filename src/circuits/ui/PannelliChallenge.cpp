// The panes of the circuit window, one line a pane. A new pane is one line here plus its own
// files. The order is the order of making and of the clear-screen step: a pane's constructor may
// only reach the panes above it.
#include "circuits/ui/PannelloArchiviChallenge.h"
#include "circuits/ui/PannelloChallenge.h"
#include "circuits/ui/PannelloGestioneChallenge.h"
#include "circuits/ui/PannelloClassificheChallenge.h"
#include "circuits/ui/PannelloElenchiChallenge.h"
#include "circuits/ui/PannelloReportChallenge.h"
#include "circuits/ui/PannelloReportHtmlChallenge.h"
#include "circuits/ui/PannelloTorneiChallenge.h"
#include "circuits/ui/frmChallenge.h"

namespace talmor {

void creaPannelliChallenge(frmChallenge &f) {
    f.creaPannello<PannelloReportChallenge>();
    f.creaPannello<PannelloGestioneChallenge>();
    f.creaPannello<PannelloArchiviChallenge>();
    f.creaPannello<PannelloClassificheChallenge>();
    f.creaPannello<PannelloElenchiChallenge>();
    f.creaPannello<PannelloTorneiChallenge>();
    f.creaPannello<PannelloReportHtmlChallenge>();
}

}  // namespace talmor
