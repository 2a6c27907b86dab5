#pragma once
// The team reports: the round list, lists, crosstables, cards, forms and the web site. Each opens
// the report surface of PannelloReportSquadre.
#include "teams/ui/PannelloSquadre.h"

namespace talmor {

class ListaSpunte;

class PannelloStampeSquadre : public PannelloSquadre {
    Q_OBJECT
public:
    explicit PannelloStampeSquadre(frmSquadre &f);

    // "Turno In Corso": the matches of the round of the record's TurnoInCorso (stored into the state
    // first) with the teams' points and the results. Also run by the Italo-Swiss round once paired.
    void mnuStampaTurno_Click();

    // Scoresheet data and match forms (PannelloStampeSquadreModuli.cpp).
    // "Dati Referti Gare": the report "Calendario e dati a referto" of every paired round; the
    // record's NumeroTurni into the state. Also run by the web site, by its name.
    void mnuStampaReferti_Click();
    // "Stampa moduli gara": the frame fraStampaModuli with one line a match of the round of the
    // record's TurnoInCorso (into the state), nothing ticked.
    void mnuStampaModuliGara_Click();
    void cmdSelezionaTutto_Click();
    void cmdDeselezionaTutto_Click();
    // "Stampa": the forms of the ticked tables on StampanteCorrente, no dialog; then the clear screen.
    void cmdStampaModuli_Click();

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
    void registraComandiModuli();
    // The round of the record's TurnoInCorso into the state; the message of a round without its file.
    void turnoMancante();
    ListaSpunte *lstStampaModuliTavolo_ = nullptr;
    void registraComandiElenchi();
};

}  // namespace talmor
