/*
 * Holds the event window's menu and buttons as constant data, without any behaviour. The panes
 * attach their handlers to these entries by name through comando, so a name here and the name in
 * the pane must be changed together. The order of the entries is the order on the screen.
 */
#include "events/ui/MenuFestival.h"

namespace talmor {

const std::vector<VoceMenu> &vociMenuFestival() {
    // Each entry gives its parent's name, its own name and its caption. A parent stands above its
    // children, and nesting can go deeper than one level: mnuClassificaPerRegione lies under
    // mnuClassificaPer, itself under mnuTitoloStampe.
    static const std::vector<VoceMenu> v = {
        {"", "mnuTitoloFile", "File"},
        {"mnuTitoloFile", "mnuApriFestival", "Apri competizione a gare plurime"},
        {"mnuTitoloFile", "mnuAggiungiTorneo", "Aggiungi Torneo"},
        {"mnuTitoloFile", "mnuEliminaTorneo", "Elimina torneo"},
        {"", "mnuTitoloNuovo", "Nuovo"},
        {"mnuTitoloNuovo", "mnuNuovoFestival", "Nuova competizione a gare plurime"},
        {"", "mnuTitoloCorrezioni", "Correzioni"},
        {"mnuTitoloCorrezioni", "mnuAggiornamentoAutomatico", "Aggiornamento dati automatico"},
        {"mnuTitoloCorrezioni", "mnuCorrezioniPlurime", "Correzioni plurime"},
        {"", "mnuTitoloStampe", "Stampe e rapporti"},
        {"mnuTitoloStampe", "mnuElencoPartecipanti", "Elenco Alfabetico Partecipanti"},
        {"mnuTitoloStampe", "mnuRiepilogoNumeri", "Riepilogo Numeri torneo"},
        {"mnuTitoloStampe", "mnuRicevuteIscrizioni", "Ricevute quota iscrizione"},
        {"mnuTitoloStampe", "mnuClassificaPer", "Classifica per"},
        {"mnuClassificaPer", "mnuClassificaPerRegione", "Per Regione"},
        {"mnuClassificaPer", "mnuClassificaPerProvincia", "Per Provincia"},
        {"", "mnuTitoloArchivioAccess", "Archivio Access"},
        {"mnuTitoloArchivioAccess", "mnuArchivioAccess", "Crea"},
        {"mnuTitoloArchivioAccess", "mnuCorreggiArchivioAccess", "Correggi ed omologa festival"},
    };
    // The table is built at the first call and lives until the program ends, so the reference
    // stays valid for callers that keep it.
    return v;
}

const std::vector<PulsanteBarra> &pulsantiBarraFestival() {
    // Some names are also looked up outside comando: PannelloManifestazione finds cmdNuovoHTML by
    // name to enable it, and after a renaming here that step would be skipped without an error.
    static const std::vector<PulsanteBarra> p = {
        {"cmdFrecciaSx1", "Diminuisci"},
        {"cmdChallenge", "Vai a Gestione Challenges"},
        {"cmdPulisciVideo", "Pulisci Video"},
        {"cmdTorneo", "Vai a gestione torneo individuale"},
        {"cmdDatabase", "Vai a database giocatori"},
        {"cmdStampaDocumento", "Stampa documento a video"},
        {"cmdCreaDocumentoTxt", "Crea nuovo documento di testo"},
        {"cmdAggiungiTesto", "Aggiungi testo al documento esistente"},
        {"cmdApriClipboard", "Visualizza il documento di testo esistente"},
        {"cmdStampaClipboard", "Stampa il file testo esistente"},
        {"cmdLibero1", ""},  // a free place: no command, no tool tip
        {"cmdSquadre", "Vai a gestione tornei a squadre"},
        {"cmdNuovoHTML", "Crea nuovo file HTML"},
        {"cmdSitoInternet", "Crea sito Internet Festival"},
        {"cmdEsci", "Esci dal programma"},
        {"cmdFrecciaDx1", "Aumenta"},
    };
    return p;
}

}  // namespace talmor
