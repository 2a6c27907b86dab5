#pragma once
// The main window's pane of registration and the player records: the registration card
// msgAnagrafe (SchedaAnagrafica), through which every source of a new player's data hands its
// values over, the rating-status combo cmbStatusElo, and the record constructor that turns the
// confirmed card into the next player of the file.
#include <QStringList>

#include "core/ui/PannelloTorneo.h"
#include "platform/ui/ComboSemplice.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace talmor {

class FlexGrid;
class PannelloCaricamentoAnagrafiche;
class PannelloCorrezioni;

class PannelloIscrizioni : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloIscrizioni(frmTorneo &f);
    void pulisciVideo() override;

    FlexGrid *msgAnagrafe() const { return msgAnagrafe_; }
    QComboBox *cmbStatusElo() const { return cmbStatusElo_; }

    // Lays out the empty card: cleared, placed, 26 rows by 2 columns with its format string, the
    // heading "Sorteggio n. " and frmTorneo.Interessato, the 25 captions, every value empty. It does
    // not show the card.
    void subSchedaAnagraficaVuota();

    // The values of card rows 1 to 25 (column 1), in order.
    QStringList valoriScheda() const;

    // The record constructor: the card and the text of cmbStatusElo become player
    // NumeroGiocatori + 1 of the player file; NumeroGiocatori rises by one and the tournament record
    // is saved. Run by the registration's confirmation after its checks.
    void subCreaRecordGiocatore();

    // The corrections screen of stored players, which works on this pane's card and status combo.
    PannelloCorrezioni &correzioni() const { return *correzioni_; }
    // The loading of player data from the local archive, which shows players on this pane's card.
    PannelloCaricamentoAnagrafiche &caricamento() const { return *caricamento_; }
    // --- Registration (Iscrizioni.cpp) ---
    // Opens the registration screen (menu "&Iscrizioni"; also the late-entrant command).
    void mnuIscrizioni_Click();
    // Registers the card as a new player after its checks (confirm button, new-player window).
    void subConfermaIscrizione();
    // Opens the new-player window with the focus in its name box.
    void cmdIscrizioneIndividuale_Click();
    // Loads the archive player of the chosen entry of cmbDatiArchivio into the card.
    void cmbDatiArchivio_Click();
    // A double click on the registered list deletes that player after a question.
    void msgDatiIndividualiTorneo_DblClick();

    FlexGrid *msgDatiIndividualiTorneo() const { return msgDatiIndividualiTorneo_; }
    ComboSemplice *cmbDatiArchivio() const { return cmbDatiArchivio_; }
    QGroupBox *fraIscrizioni() const { return fraIscrizioni_; }
    QPushButton *cmdConfermaIscrizione() const { return cmdConfermaIscrizione_; }
    QPushButton *cmdIscrizioneIndividuale() const { return cmdIscrizioneIndividuale_; }
    // --- end of registration ---

private:
    PannelloCorrezioni *correzioni_ = nullptr;
    PannelloCaricamentoAnagrafiche *caricamento_ = nullptr;
    FlexGrid *msgAnagrafe_ = nullptr;
    QComboBox *cmbStatusElo_ = nullptr;

    // Registration.
    void creaControlliIscrizione();
    void ordinaIscritti();
    void aggiungiIscritto(const QStringList &celle);
    FlexGrid *msgDati();
    FlexGrid *msgDatiIndividualiTorneo_ = nullptr;
    ComboSemplice *cmbDatiArchivio_ = nullptr;
    QGroupBox *fraIscrizioni_ = nullptr;
    QPushButton *cmdConfermaIscrizione_ = nullptr;
    QPushButton *cmdIscrizioneIndividuale_ = nullptr;
};

}  // namespace talmor
