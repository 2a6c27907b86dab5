#pragma once
// The corrections screen of the main window: one stored player at a time on the registration card,
// corrected in place row by row, the club from the archive's list of clubs, the rating status from
// the status combo, the withdrawal mark from its check box, and single games from the player's game
// table. Every handler reads the record, changes it, writes it back and closes the file at once.
#include <cstdint>

#include "core/ui/PannelloTorneo.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QTextEdit;

namespace talmor {

class FlexGrid;
class PannelloIscrizioni;

class PannelloCorrezioni : public PannelloTorneo {
    Q_OBJECT
public:
    PannelloCorrezioni(frmTorneo &f, PannelloIscrizioni &iscrizioni);
    void pulisciVideo() override;

    // Correzioni > "Dati &Individuali": opens the screen on the alphabetically first name of the
    // player file. A player file without records leaves the cleared window.
    void subCorrezioneDatiIndividuali();
    // Shows player `Interessato` on the card, the withdrawal box, the status combo and the game
    // table. It does not set frmTorneo.Interessato: callers set it to the same number first.
    void subVideataCorrezioni(std::int16_t Interessato);
    // Fills the club grid from the archive's table Circoli and shows it.
    void subCaricaSceltaCircoli();

    // Handlers, run as the arbiter's own actions.
    void cmbSelezione_Click();
    void cmdAumenta_Click();
    void cmdDiminuisci_Click();
    void msgAnagrafe_DblClick();
    void msgSceltaCircoli_DblClick();
    void chkRitirato_Click();
    void cmbStatusElo_Click();
    void msgTabellinoIndividuale_DblClick();

    QComboBox *cmbSelezione() const { return cmbSelezione_; }
    QGroupBox *fraRitirato() const { return fraRitirato_; }
    QCheckBox *chkRitirato() const { return chkRitirato_; }
    FlexGrid *msgSceltaCircoli() const { return msgSceltaCircoli_; }
    QTextEdit *txtSpiegazioni() const { return txtSpiegazioni_; }

private:
    void riempiSelezione();
    void mostraRitirato(bool ritirato);
    void dopoCambioGiocatore();
    void nascondiStriscia();
    // The player named by the card heading, copied into frmTorneo.Interessato; 0 when the
    // heading names no record of the player file.
    int giocatoreScheda();

    PannelloIscrizioni &iscrizioni_;
    QComboBox *cmbSelezione_ = nullptr;
    QGroupBox *fraRitirato_ = nullptr;
    QCheckBox *chkRitirato_ = nullptr;
    FlexGrid *msgSceltaCircoli_ = nullptr;
    QTextEdit *txtSpiegazioni_ = nullptr;
    bool tabellinoCollegato_ = false;
};

}  // namespace talmor
