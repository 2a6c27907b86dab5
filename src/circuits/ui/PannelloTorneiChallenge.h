#pragma once
// The circuit commands that recompute the circuit's tournaments through the hidden main window
// (TorneiNascosti): the rating-change report, the summary document of every tournament, and the
// full and reduced internet text reports, which gather eight listings of the other panes (the
// reduced one followed by every tournament's final standings).
#include <QString>

#include "circuits/ui/PannelloChallenge.h"

namespace talmor {

class FlexGrid;

class PannelloTorneiChallenge : public PannelloChallenge {
    Q_OBJECT
public:
    explicit PannelloTorneiChallenge(frmChallenge &f);

    // "Prospetto variazioni ELO": every player's rating changes in time order in msgStampe.
    void mnuVariazioniElo_Click();
    // "File .txt Dati Tornei": txt\Riepilogo<circuit>.txt with each tournament's standings and
    // wall chart; the window's screen is left as it was; "FATTO!" at the end.
    void mnuFileTuttiTornei_Click();
    // "Report Internet testo" / "Report Internet Ridotto testo": txt\Report_<circuit>.txt and
    // txt\Report_Ridotto_<circuit>.txt. The circuit's own text document serves as working file
    // and is put back byte for byte afterwards (absent when it was absent), also after an error.
    void mnuReportInternet_Click();
    void mnuReportInternetRidotto_Click();

private:
    void reportInternet(bool ridotto);
    void classificheTornei();
    FlexGrid *msgNeutro() const;
};

}  // namespace talmor
