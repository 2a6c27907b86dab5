#pragma once
// The team reports: the round list, lists, crosstables, cards, forms and the web site. Each opens
// the report surface of PannelloReportSquadre.
#include "teams/ui/PannelloSquadre.h"

namespace talmor {

class PannelloStampeSquadre : public PannelloSquadre {
    Q_OBJECT
public:
    explicit PannelloStampeSquadre(frmSquadre &f);

    // "Turno In Corso": the matches of the round of the record's TurnoInCorso (stored into the state
    // first) with the teams' points and the results. Also run by the Italo-Swiss round once paired.
    void mnuStampaTurno_Click();

    // The listings and the web site (PannelloStampeSquadreElenchi.cpp). "Elenco Giocatori",
    // "Elenchi Squadre" (the player list rebuilt team by team), "Responsabili e sede gioco" and
    // "Calendario manifestazione" (tblCalendario; title only when it is empty or unreadable).
    void mnuElencoGiocatori_Click();
    void mnuElenchiSquadre_Click();
    void mnuStampaResponsabiliSede_Click();
    void mnuStampaCalendario_Click();
    // "Crea Home page torneo": eight reports run through their menu entries, each saved as a page,
    // then the index of the main window's site procedure and the clear screen. No message.
    void cmdSitoInternet_Click();
    void subFaiSitoTorneoSquadre();

private:
    void registraComandiElenchi();
};

}  // namespace talmor
