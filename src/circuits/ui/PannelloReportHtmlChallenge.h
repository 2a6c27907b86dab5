#pragma once
// "Report Internet HTML": the whole circuit published in the folder html in one run, without
// questions: each coded tournament's site built by the hidden main window (TorneiNascosti, which
// stays loaded on the last tournament) with the row leading to the circuit's home page, the results
// index page, one page for each row of ElencoPagineHTML, and the circuit index with the back box in
// every page (cmdSitoInternet). The mode string is "Report" while it runs, so the best-player
// listings keep one player a group without asking; it is put back afterwards, also after an error.
#include <QList>

#include "circuits/reports/SitoChallenge.h"
#include "circuits/ui/PannelloChallenge.h"

namespace talmor {

class TorneiNascosti;

class PannelloReportHtmlChallenge : public PannelloChallenge {
    Q_OBJECT
public:
    explicit PannelloReportHtmlChallenge(frmChallenge &f);

    void mnuReportInternetHTML_Click();

    // The steps, in the command's order (the benchmark times them one by one).
    // Each coded tournament of the list: the old index page deleted, the site rebuilt, the home row
    // added; one entry a record of the list (a tournament passed over or scheduled: no name).
    QList<VoceRisultati> sitiTornei(TorneiNascosti &servizio);
    // html\<lc>_indicechallenge.html from the working list.
    void indiceRisultati(const QList<VoceRisultati> &elenco);
    // One listing page for each row of ElencoPagineHTML that names one, in the table's order.
    void pagineElenchi();
};

}  // namespace talmor
