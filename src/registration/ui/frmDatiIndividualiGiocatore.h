#pragma once
// The new-player window "Dati Individuali Giocatore": the data of a player who is not in the local
// archive, typed by hand and checked, go into the registration card and are registered at once.
#include "core/ui/Applicazione.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace talmor {

class frmDatiIndividualiGiocatore : public Finestra {
    Q_OBJECT
public:
    explicit frmDatiIndividualiGiocatore(Applicazione &app);
    // Fills the club list from the archive's clubs.
    void Form_Load() override;

    // Takes the club of the picked entry into "Sigla Circolo" and "Nome Circolo".
    void lstElencoCircoli_Click();
    // Checks the data, writes the card, registers the player and closes the window.
    void cmdAccettaDati_Click();
    // Closes the window; nothing is written.
    void cmdRinuncia_Click();

    QLineEdit *txtCognomeNome, *txtFasciaEta, *txtSesso, *txtCircolo, *txtNomeCircolo, *txtIndirizzo, *txtCAP,
        *txtCitta, *txtProvincia, *txtTelefono, *txtDataNascita, *txtNumeroTesseraFSI, *txtEloItalia,
        *txtKappa, *txtEloFIDE, *txtCodiceElo;
    QComboBox *cmbCategoria;
    QListWidget *lstElencoCircoli;
    QPushButton *cmdAccettaDati, *cmdRinuncia;

private:
    void chiudi();
};

}  // namespace talmor
