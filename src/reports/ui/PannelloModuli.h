#pragma once
// The main window's pane of the forms printed straight on the shared printer: the result slips of
// the boards of the last paired round (frame fraCartelliniTavolo) and the personal-data
// questionnaires and player sheets of chosen players (frame fraQuestionario). The frames are made
// when their command first opens them; the window's reset hides them.
#include <QString>

#include "core/ui/PannelloTorneo.h"

class QGroupBox;
class QPushButton;

namespace talmor {

class ListaSpunte;

class PannelloModuli : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloModuli(frmTorneo &f);
    void pulisciVideo() override;

    // "Stampa referti da tavolo": clears the window, hides the background and lists the boards of
    // round TurnoInCorso, every one checked. Without the round file the standard error message
    // and a cleared window.
    void mnuStampaReferti_Click();
    // "Stampa": the slips of the checked boards, then the window is cleared. A printer or file
    // failure ends the printout quietly.
    void cmdStampaModuli_Click();
    // "Deseleziona" / "Seleziona": unchecks every board and turns to "Seleziona", or checks every
    // board and turns back to "Deseleziona".
    void cmdDeseleziona_Click();
    // "Rinuncia": the window's reset.
    void cmdEsciModuliTavolo_Click();

    // "Questionario dati anagrafici": lists every record of the player file, checked, and shows
    // the frame over the window as it is, without clearing it.
    void mnuQuestionario_Click();
    // "Questionario": one landscape page a checked player, one document; then the window is cleared.
    void cmdQuestionarioStampa_Click();
    // "Scheda": one document a checked player; then the window is cleared.
    void cmdStampaScheda_Click();
    // "Deseleziona": unchecks every player.
    void cmdQuestionarioDeseleziona_Click();
    // "Rinuncia": the window's reset.
    void cmdQuestionarioFine_Click();

    // The frames and their lists, nullptr until their command first opens them.
    QGroupBox *fraCartelliniTavolo() const { return fraCartelliniTavolo_; }
    ListaSpunte *lstModuliTavolo() const { return lstModuliTavolo_; }
    QGroupBox *fraQuestionario() const { return fraQuestionario_; }
    ListaSpunte *lstQuestionario() const { return lstQuestionario_; }

private:
    void creaCartelliniTavolo();
    void creaQuestionario();
    // The record numbers of the checked players, in list order.
    std::vector<int> giocatoriSpuntati() const;

    QGroupBox *fraCartelliniTavolo_ = nullptr;
    ListaSpunte *lstModuliTavolo_ = nullptr;
    QPushButton *cmdDeseleziona_ = nullptr;
    QGroupBox *fraQuestionario_ = nullptr;
    ListaSpunte *lstQuestionario_ = nullptr;
};

}  // namespace talmor
