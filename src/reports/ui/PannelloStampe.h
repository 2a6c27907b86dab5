#pragma once
// The main window's pane of the tournament's lists, tables, printed forms and web pages.
#include <cstdint>

#include "core/ui/PannelloTorneo.h"

namespace talmor {

class FlexGrid;

class PannelloStampe : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloStampe(frmTorneo &f);
    void pulisciVideo() override;

    // "Elenco per sorteggio": the players in pairing-number order in the report view, titled
    // "Elenco Giocatori". The draws show the new starting order through it.
    void mnuStampeElencoGiocatori_Click();
    // "Elenco ordine alfabetico": the same list sorted by name (the numbers stay each player's own).
    void mnuStampeElencoGiocatoriAlfabetico_Click();
    // "Elenco sorteggio dati Elo": the rating data of every record of the player file, titled
    // "Elenco Giocatori Dati Elo".
    void mnuElencoFIDE_Click();
    // "Dati Anagrafici": addresses and birth dates sorted by name, titled "Elenco Anagrafico Giocatori".
    void mnuElencoAnagrafico_Click();

    // The game table of player `Interessato` in msgTabellinoIndividuale, beside the report view,
    // which is opened again with the title that txtTesto holds on entry (a caller may set it
    // first). The rating shown is EloCorrente unless the option "Elo FIDE" is chosen.
    void subTabellinoIndividuale(std::int16_t Interessato);
    FlexGrid *msgTabellinoIndividuale() const { return msgTabellinoIndividuale_; }

private:
    FlexGrid *msgTabellinoIndividuale_ = nullptr;
};

}  // namespace talmor
