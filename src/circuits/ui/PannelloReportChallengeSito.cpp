// The circuit window's "Sito Internet" button: the circuit index page and the back box in every
// page of the circuit, through the widget-free writer.
#include "circuits/Challenge.h"
#include "circuits/reports/SitoChallenge.h"
#include "circuits/ui/PannelloReportChallenge.h"
#include "circuits/ui/frmChallenge.h"

namespace talmor {

void PannelloReportChallenge::cmdSitoInternet_Click() {
    scriviSitoChallenge(app().installazione(), frm().fileCorrente().stemPagine(), titoli());
}

}  // namespace talmor
