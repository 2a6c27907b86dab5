#pragma once
// The circuit window's pane of the circuit-wide file work: the import of a tournament record from
// another circuit's list ("Importa dati torneo", grid msgImportaDatiTorneo), "Caricamento
// Anagrafiche", "Unione di due Challenges" and "Conversione Grand&Prix Old". The rules are
// widget-free: circuits/AnagraficheChallenge.h, circuits/UnioneChallenge.h and
// circuits/ConversioneChallenge.h.
#include "circuits/ui/PannelloChallenge.h"

namespace talmor {

class FlexGrid;

class PannelloArchiviChallenge : public PannelloChallenge {
    Q_OBJECT
public:
    explicit PannelloArchiviChallenge(frmChallenge &f);
    void pulisciVideo() override;

    FlexGrid *msgImportaDatiTorneo() const { return msgImportaDatiTorneo_; }

    // "Importa dati torneo": the other circuit's list in the import grid.
    void cmdImportaDatiTorneo_Click();
    // A double click on the import grid: that tournament copied into the current list.
    void msgImportaDatiTorneo_DblClick();
    void mnuElaborazioniCaricamentoAnagrafiche_Click();
    void mnuUnisciChallenges_Click();
    void mnuFileNew_Click();

private:
    FlexGrid *msgImportaDatiTorneo_ = nullptr;
};

}  // namespace talmor
