#pragma once
// The main window's pane of the maintenance of the player file: name normalisation and compaction.
#include "core/ui/PannelloTorneo.h"

namespace talmor {

class PannelloManutenzione : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloManutenzione(frmTorneo &f);

    // Normalises every player's name.
    void subNormalizzaNomi();
    // Keeps records 1 to NumeroGiocatori of the player file.
    void subCompattamentoFiles();

    // "Normalizzazione nomi": the names normalised, then "FATTO!".
    void mnuNormalizzazioneNomi_Click();
    // "Compattamento Files": no question, no message.
    void mnuCompattamentoFiles_Click();
};

}  // namespace talmor
