#pragma once
// The main window's pane of the individual rating cards ("Cartellini ELO individuali": one card
// chosen in cmbSelezioneCartellini, or every card into the text document) and of the printed
// rating tables for the national federation and for FIDE. The option pair "Elo Italia" / "Elo FIDE"
// that picks the card's variant belongs to PannelloElo; this pane rebuilds the card on their clicks.
#include <cstdint>

#include "core/ui/PannelloTorneo.h"
#include "rating/TabelleElo.h"

class QComboBox;

namespace talmor {

class PannelloCartelliniElo : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloCartelliniElo(frmTorneo &f);
    void pulisciVideo() override;

    // "Cartellino a scelta": the chooser filled with every player (pairing order) and the card of
    // player 1. Without players the window is cleared and nothing is shown.
    void mnuCartelliniElo_Click();
    // "Prepara .txt con tutti i cartellini": the general standings, txt\<NomeFile>.txt made empty,
    // then for each player his card and, appended, two empty lines and the card's block; the
    // chooser hidden, the window cleared, "FATTO!".
    void mnuStampaTuttiCartelliniElo_Click();
    // A chooser entry: that player (index + 1) becomes Interessato and his card is shown.
    void cmbSelezioneCartellini_Click(int indice);
    // "Elo Italia" or "Elo FIDE" clicked: the card of the number the chooser's text begins with, in
    // the variant now selected; a text that does not begin with a number 1 to NumeroGiocatori
    // leaves the card as shown.
    void optEloItaliaFIDE_Click();

    // The card of player GiocatoreValutato (1 to NumeroGiocatori) in the report view, in the variant
    // of the option buttons (CartellinoElo.h); the chooser and the option frame shown.
    void subCartellinoElo(std::int16_t GiocatoreValutato);

    // "Tabelle Elo per FSI" / "Tabelle Elo per FIDE": the tables on the shared printer (TabelleElo.h).
    void mnuTabelleEloFSI_Click() { stampaTabelle(TabellaEloStampata::FSI); }
    void mnuTabelleEloFIDE_Click() { stampaTabelle(TabellaEloStampata::FIDE); }

    QComboBox *cmbSelezioneCartellini() const { return cmbSelezioneCartellini_; }

private:
    void stampaTabelle(TabellaEloStampata tabella);
    QComboBox *cmbSelezioneCartellini_ = nullptr;
};

}  // namespace talmor
