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

    // The wall charts, the crosstable and the tournament site (PannelloStampeTabelloni.cpp); the
    // team, event and circuit areas run subTabelloneSorteggio, subFaiSitoTorneo and subCreaSito too.
    // "&Tabellone per Sorteggio": the report view "Tabellone per sorteggio" after the standings.
    void mnuTabelloneSorteggio_Click();
    // The pairing-order chart of the stored values into the report grid, 10000 twips wide, sized
    // (height, then widths); computes nothing and leaves the grid's visibility as it was.
    void subTabelloneSorteggio();
    // "Ta&bellone per Classifica": the same chart in standings order, "Tabellone per classifica".
    void mnuTabelloneClassifica_Click();
    // "Tabella incrociata": FIDE figures, standing values and standings, then the crosstable.
    void mnuTabellaIncrociata_Click();
    // "Crea Home page torneo": the three pages of the site, the index, and the window cleared.
    void cmdSitoInternet_Click();
    void subFaiSitoTorneo();
    // "Crea Sito Internet": the index of the pages in html and the back link in each (SitoTorneo.h).
    void mnuCreaSito_Click();
    void subCreaSito();

private:
    void collegaTabelloniSito();
    FlexGrid *msgTabellinoIndividuale_ = nullptr;
};

}  // namespace talmor
