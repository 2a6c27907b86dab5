#pragma once
// The circuit window's listings (subsystem 15): the approved and the scheduled tournaments, the
// participants, the qualifications, the individual card with its picker cmbScheda, and the junior
// list viewed and compared with the participants. The listings are in circuits/reports/; this pane
// reads the files, places the grids and shows them.
#include <QString>

#include "circuits/ui/PannelloChallenge.h"

namespace talmor {

class ComboSemplice;
class FlexGrid;

class PannelloElenchiChallenge : public PannelloChallenge {
    Q_OBJECT
public:
    explicit PannelloElenchiChallenge(frmChallenge &f);

    void mnuStampaElencoTornei_Click();
    void mnuElencoTorneiProgrammati_Click();
    void mnuElencoPartecipanti_Click();
    void mnuElencoQualificazioni_Click();
    // The picker filled and shown; a choice builds the card in msgNeutro, copied into msgStampe.
    void mnuStampaSchedaIndividuale_Click();
    void cmbScheda_Click();
    // "Vedi file tesseramento" / "Controllo tesseramenti".
    void mnuFileTesseramento_Click();
    void mnuElaborazioniControlloTesseramenti_Click();

private:
    void elencoTornei(bool programmati);
    // The junior list through frmOutput into msgCorrezioniAnagrafiche (its error reported once).
    void copiaJuniores();

    ComboSemplice *cmbScheda_ = nullptr;
    FlexGrid *msgNeutro_ = nullptr;
    FlexGrid *msgCorrezioniAnagrafiche_ = nullptr;
};

}  // namespace talmor
