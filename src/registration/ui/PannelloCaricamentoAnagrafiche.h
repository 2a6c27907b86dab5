#pragma once
// The loading of player data from the local archive on the main window: the two commands of
// "Caricamento Anagrafiche", the arbiter's pass over the players the automatic link left out (the
// card of the player shown, the archive list beside it with the nearest name proposed, the buttons
// " &Inserisci" and "Continua"), and the final load.
#include <QString>

#include <cstdint>
#include <optional>

#include "core/ui/PannelloTorneo.h"
#include "platform/Db.h"

class QLabel;
class QPushButton;

namespace talmor {

class FlexGrid;
class PannelloIscrizioni;

class PannelloCaricamentoAnagrafiche : public PannelloTorneo {
    Q_OBJECT
public:
    PannelloCaricamentoAnagrafiche(frmTorneo &f, PannelloIscrizioni &iscrizioni);
    void pulisciVideo() override;

    // "Caricamento Anagrafiche Complete": a run that also loads the ratings of the tournament's list.
    void mnuCaricamentoAnagraficheComplete_Click();
    // "Anagrafiche senza dati Elo": a run that keeps every player's EloCorrente and KappaCorrente.
    void mnuSoloAnagrafe_Click();
    // "Continua": the player shown is skipped and the next unlinked one proposed.
    void cmdCaricamentoAnagraficheContinua_Click();
    // " &Inserisci": the player shown linked to the chosen archive code; the next one proposed.
    void cmdCaricamentoAnagraficheCarica_Click();
    // A click on a row of the archive list makes that archive player the chosen one.
    void msgSelezioneCaricamento_Click();

    // Shows player Interessato's stored data on the card.
    void subAnagraficaEsistenteInserimenti(const std::int16_t &Interessato);

    FlexGrid *msgSelezioneCaricamento() const { return msgSelezioneCaricamento_; }
    QPushButton *cmdCaricamentoAnagraficheCarica() const { return cmdCarica_; }
    QPushButton *cmdCaricamentoAnagraficheContinua() const { return cmdContinua_; }
    QLabel *lblEtichettaGenerica() const { return lblEtichettaGenerica_; }

private:
    void avviaCaricamento();
    void proponiSuccessivo();
    void caricamentoFinale();
    void coloraRiga(int riga, const QColor &colore);
    void scegliRiga(int riga);
    void ripulisciRighe();

    PannelloIscrizioni &iscrizioni_;
    FlexGrid *msgSelezioneCaricamento_ = nullptr;
    QPushButton *cmdCarica_ = nullptr;
    QPushButton *cmdContinua_ = nullptr;
    QLabel *lblEtichettaGenerica_ = nullptr;
    int rigaProposta_ = -1;
    int rigaCliccata_ = -1;
    // The loaded list's names never decrease in character codes (upper-case names, as the archive
    // keeps them), so the nearest name is found by halving.
    bool elencoOrdinato_ = false;
    // From the start of a pass to its final load or the window's next reset: the steps of the pass,
    // each its own command, share the connections of the databases they read (the archive opened
    // once, not at every "Continua"), each checked against its file before it is taken again.
    std::optional<ConnessioniDelComando> connessioniDellaPassata_;
};

}  // namespace talmor
