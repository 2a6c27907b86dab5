#pragma once
// The late-entrant window "Inserimento Giocatori Ritardatari": it stays open while the late players
// are registered and ends the procedure with "Svizzero", "Italo Svizzero" or "Rinuncia".
#include "core/ui/Applicazione.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace talmor {

class frmInserimentoRitardatari : public Finestra {
    Q_OBJECT
public:
    explicit frmInserimentoRitardatari(Applicazione &app);
    // Clears ModoOperativo, however the window closes.
    void Form_Unload() override;

    // The late players added to the first round, the field renumbered by rating; the round stored
    // again. When it is not stored, the files and the state are put back as they were before.
    void cmdInserimentoSvizzero_Click();
    // The same without renumbering.
    void cmdInserimentoItaloSvizzero_Click();
    // The late registrations dropped.
    void cmdRinuncia_Click();

    QLabel *lblAvviso;
    QLineEdit *txtNumeroGiocatoriPrima;
    QPushButton *cmdInserimentoSvizzero, *cmdInserimentoItaloSvizzero, *cmdRinuncia;

private:
    int numeroPrima() const;
    void concludi(bool svizzero);
};

}  // namespace talmor
