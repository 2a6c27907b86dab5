#pragma once
// The main window's selection of qualified players ("Seleziona qualificati"): the frame
// fraQualificati with a list of every player record, ticked where Qualificato is "S", and the buttons
// that clear the ticks and store them (standings/Qualificati.h). The frame is made at its first
// opening.
#include "core/ui/PannelloTorneo.h"

class QGroupBox;

namespace talmor {

class ListaSpunte;

class PannelloQualificati : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloQualificati(frmTorneo &f);
    void pulisciVideo() override;

    // The reset, the background hidden, the list refilled from the player file, the frame shown.
    void mnuSelezioneQualificati_Click();
    // Every tick cleared; nothing written.
    void cmdDeselezionaQualificati_Click();
    // "S" or "N" into every record listed, then the reset; no message.
    void cmdMemorizzaQualificati_Click();

    ListaSpunte *lstQualificati() const { return lstQualificati_; }

private:
    void creaFrame();
    QGroupBox *fraQualificati_ = nullptr;
    ListaSpunte *lstQualificati_ = nullptr;
};

}  // namespace talmor
