#pragma once
// The main window's pane of the rating computations and the federation reports.
#include "core/ui/PannelloTorneo.h"
#include "rating/EloIngresso.h"

class QGroupBox;
class QRadioButton;

namespace talmor {

class PannelloElo : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloElo(frmTorneo &f);
    void pulisciVideo() override;

    // The entry ratings on the report grid msgStampe: hides it, computes them (EloIngresso.h), and
    // leaves it 7600 twips wide and as high as its rows; it does not show it.
    EsitoEloIngresso subCalcolaPerformanceDiIngresso();
    // The rating changes on the report grid (VariazioniElo.h), sized as the table asks; not shown.
    void subCalcolaVariazioniElo();

    // "Elo di &Ingresso": the entry ratings in the report view.
    void mnuCalcoloIngresso_Click();
    // The FIDE figures into the report grid, DifferenzaFIDE written, the no-FIDE-player mark set.
    void subCalcoliEloFIDE();
    // "Variazioni &Elo": the table of rating changes in the report view, by name, numbered from 1.
    void mnuStampaVariazioniElo_Click();

    // "Report dati Elo FIDE": the FIDE figures by name in the report view, players without FIDE
    // data left out (TrasmissioneFSI.h). With no FIDE-rated player the window is cleared, nothing
    // is shown and Interessato stays 999 for the caller.
    void mnuReportDatiFIDE_Click();
    // "Creazione file trasmissione dati FSI": the two questions of an unfinished tournament (Cancel
    // on either changes nothing), then the names normalised, the FIDE data report, the file
    // txt\<NomeFile>.csv and the window cleared, without a closing message.
    void mnuCreaFileFSI_Click();
    // The option pair "Elo Italia" / "Elo FIDE" in the frame fraItaliaFIDE (hidden by the reset):
    // which rating the player's game table and rating card show; "Elo Italia" when the window opens.
    QGroupBox *fraItaliaFIDE() const { return fraItaliaFIDE_; }
    QRadioButton *optEloItalia() const { return optEloItalia_; }
    QRadioButton *optEloFIDE() const { return optEloFIDE_; }

private:
    QGroupBox *fraItaliaFIDE_ = nullptr;
    QRadioButton *optEloItalia_ = nullptr;
    QRadioButton *optEloFIDE_ = nullptr;
};

}  // namespace talmor
