#pragma once
// The main window's pane of the maintenance of the player file: name normalisation and compaction.
#include "core/ui/PannelloTorneo.h"

class QPushButton;

namespace talmor {

class FlexGrid;

class PannelloManutenzione : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloManutenzione(frmTorneo &f);
    void pulisciVideo() override;

    // Normalises every player's name.
    void subNormalizzaNomi();
    // Keeps records 1 to NumeroGiocatori of the player file.
    void subCompattamentoFiles();

    // "Normalizzazione nomi": the names normalised, then "FATTO!".
    void mnuNormalizzazioneNomi_Click();
    // "Compattamento Files": no question; a message only when compattamentoRifiutato refuses it.
    void mnuCompattamentoFiles_Click();

    // "Inserimento ritardatari": only while round 1 is the round in progress; the late-entrant window
    // shown with the number of players so far, then the registration screen.
    void mnuInserimentoRitardatari_Click();

    // "Forzamento Dati Anagrafici": the forcing grid over the registration card.
    void mnuForzamentoDatiAnagrafici_Click();
    // A click on a row of the forcing grid: the value to force, asked with an input box.
    void msgForzamentiAnagrafici_Click();
    // "Conferma forzamento": the values written into every player's record.
    void cmdForzaDatiAnagrafici_Click();
    // "Provincia", "Regione", "Circolo": every player's grouping key.
    void forzaGruppo(int tipo);

    FlexGrid *msgForzamentiAnagrafici() const { return msgForzamentiAnagrafici_; }
    QPushButton *cmdForzaDatiAnagrafici() const { return cmdForzaDatiAnagrafici_; }

private:
    FlexGrid *msgForzamentiAnagrafici_ = nullptr;
    QPushButton *cmdForzaDatiAnagrafici_ = nullptr;
};

}  // namespace talmor
