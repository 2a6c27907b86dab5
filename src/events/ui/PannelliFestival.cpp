// The panes of the event window, one line a pane. A new pane is one line here plus its own files;
// the order is the order of making and of the clear-screen step.
#include "events/ui/PannelloCorrezioniFestival.h"
#include "events/ui/PannelloManifestazione.h"
#include "events/ui/PannelloOmologazione.h"
#include "events/ui/PannelloReportFestival.h"
#include "events/ui/frmFestival.h"

namespace talmor {

void creaPannelliFestival(frmFestival &f) {
    f.creaPannello<PannelloReportFestival>();
    f.creaPannello<PannelloManifestazione>();
    f.creaPannello<PannelloOmologazione>();
    f.creaPannello<PannelloCorrezioniFestival>();
}

}  // namespace talmor
