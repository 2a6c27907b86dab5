/*
 * Holds the circuit window's menu and button strip as two constant tables, each returned by its
 * own function. The menu is a tree flattened into rows: a row names its parent by object name, and
 * an empty parent puts it on the menu bar. Object names are the link to behaviour, since a pane
 * attaches a handler to an entry by the same string, as the archives pane does with "mnuFileNew"
 * and "mnuUnisciChallenges". Renaming an entry here therefore means renaming it where its command
 * is registered.
 */
#include "circuits/ui/MenuChallenge.h"

namespace talmor {

// A parent's row stands above the rows that name it, so one pass from top to bottom meets each
// parent before its children; keep that when inserting entries. Nesting goes three levels below
// the bar: mnuStampe, mnuStampeClassifichePer, mnuClassifichePerCircolo, then
// mnuStampeClassificaCircoli. Captions do not identify an entry, as "Solo classifica" occurs under
// two parents. Rows named "-" with an empty caption are separators and share that name, so they
// cannot be looked up by it.
const std::vector<VoceMenu> &vociMenuChallenge() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and callers need no copy. Rows without a fourth string have no shortcut.
    static const std::vector<VoceMenu> voci = {
        {"", "mnuFile", "&File"},
        // Ctrl+N makes a new circuit, as "New" does everywhere; the legacy conversion takes no key.
        {"mnuFile", "mnuFileNew", "Conversione Grand&Prix Old"},
        {"mnuFile", "mnuNuovaChallenge", "Nuova Challenge", "Ctrl+N"},
        {"mnuFile", "mnuApriChallenge", "&Apri Challenge", "Ctrl+O"},
        {"mnuFile", "-", ""},
        {"mnuFile", "mnuVaiATorneo", "Vai a &Torneo"},
        {"mnuFile", "-", ""},
        {"mnuFile", "mnuEsci", "&Esci"},

        {"", "mnuElaborazioni", "Elaborazioni"},
        {"mnuElaborazioni", "mnuElaborazioniCaricatorneo", "Caricamento Torneo"},
        {"mnuElaborazioni", "mnuElaborazioniCaricamentoAnagrafiche", "Caricamento Anagrafiche"},
        {"mnuElaborazioni", "mnuUnisciChallenges", "Unione di due Challenges"},
        {"mnuElaborazioni", "mnuElaborazioniControlloTesseramenti", "Controllo tesseramenti"},
        {"mnuElaborazioni", "mnuFileTuttiTornei", "File .txt Dati Tornei"},
        {"mnuElaborazioni", "mnuFileTesseramento", "Vedi file tesseramento"},

        {"", "mnuStampe", "Stampe"},
        {"mnuStampe", "mnuStampeClassifica", "Classifica"},
        {"mnuStampe", "mnuStampeClassifichePer", "Classifiche per"},
        {"mnuStampeClassifichePer", "mnuClassifichePerCircolo", "Classifiche per Circolo"},
        {"mnuClassifichePerCircolo", "mnuStampeClassificaCircoli", "Solo classifica"},
        {"mnuClassifichePerCircolo", "mnuStampeClassificaCircoliAnalitica", "Con giocatori"},
        {"mnuStampeClassifichePer", "mnuClassifichePerScuola", "Classifiche per Scuola"},
        {"mnuClassifichePerScuola", "mnuClassificaPerScuoleNoGiocatori", "Solo classifica"},
        {"mnuClassifichePerScuola", "mnuClassificaPerScuola", "Con Giocatori"},
        {"mnuStampe", "mnuElencoPartecipanti", "Elenco partecipanti"},
        {"mnuStampe", "mnuStampeTornei", "Tornei"},
        {"mnuStampeTornei", "mnuStampaElencoTornei", "Elenco tornei omologati"},
        {"mnuStampeTornei", "mnuElencoTorneiProgrammati", "Elenco tornei programmati"},
        {"mnuStampe", "mnuStampeElencoQualificati", "Elenco qualificati"},
        {"mnuStampe", "mnuElencoQualificazioni", "Elenco qualificazioni"},
        {"mnuStampe", "mnuStampaSchedaIndividuale", "Scheda Individuale"},
        {"mnuStampe", "mnuSuddivisioniGeografiche", "Suddivisioni geografiche"},
        {"mnuSuddivisioniGeografiche", "mnuStatisticheGeograficheRegioni", "Regioni"},
        {"mnuSuddivisioniGeografiche", "mnuStatisticheGeograficheProvincie", "Provincie"},
        {"mnuSuddivisioniGeografiche", "mnuSuddivisioneRegionieProvincie", "Regioni e Provincie"},
        {"mnuStampe", "mnuDatiStatistici", "Dati Statistici"},
        {"mnuDatiStatistici", "mnuStampeDatiPartecipazione", "Numeri di Partecipazione"},
        {"mnuDatiStatistici", "mnuStampeDatiMigliori", "I migliori per fascia di età"},
        {"mnuDatiStatistici", "mnuStampeDatiMiglioriPerAnno", "I migliori per anno di nascita"},
        {"mnuDatiStatistici", "mnuStampeDatiAttivitaCircolo", "Attività di Circolo"},
        {"mnuDatiStatistici", "mnuVariazioniElo", "Prospetto variazioni ELO"},

        {"", "mnuCorrezioni", "Correzioni"},
        {"mnuCorrezioni", "mnuCorrezioniDatiIndividuali", "Correzione Dati Individuali"},
        {"mnuCorrezioni", "mnuCorrezioneDatiBase", "Correzione Dati Base"},
        {"mnuCorrezioni", "mnuCorrezioniEliminazioneRecord", "Eliminazione Record"},
        {"mnuCorrezioni", "mnuInserisciRecord", "Inserimento Record"},

        {"", "mnuUtilita", "Utilità"},
        {"mnuUtilita", "mnuReportInternet", "Report Internet testo"},
        {"mnuUtilita", "mnuReportInternetRidotto", "Report Internet Ridotto testo"},
        {"mnuUtilita", "mnuReportInternetHTML", "Report Internet HTML"},
    };
    return voci;
}

// The order of the rows is the order on the strip, so a button moves by moving its row. The first
// string is the object name and the second the Italian text that goes with it. Only cmdLibero1 and
// cmdFrecciaDx give a third string; the other rows leave that member at its default.
const std::vector<PulsanteBarra> &pulsantiBarraChallenge() {
    // Like the menu table, it is made once and shared by reference between callers.
    static const std::vector<PulsanteBarra> p = {
        {"cmdChallenge", "Vai a Gestione Challenges"},
        {"cmdPulisciVideo", "Pulisci Video"},
        {"cmdTorneo", "Vai a gestione torneo individuale"},
        {"cmdDatabase", "Vai a database giocatori"},
        {"cmdStampaDocumento", "Stampa documento a video"},
        {"cmdCreaDocumentoTxt", "Crea nuovo documento di testo"},
        {"cmdAggiungiTesto", "Aggiungi testo al documento esistente"},
        {"cmdApriClipboard", "Visualizza il documento di testo esistente"},
        {"cmdLibero1", "Stampa il file testo esistente", "cmdStampaClipboard"},
        {"cmdFestival", "Vai a gestione manifestazioni pluritorneo"},
        {"cmdSquadre", "Vai a gestione tornei a squadre"},
        {"cmdCaricaTorneo", "Gestione dati tornei"},
        {"cmdNuovoHTML", "Crea file HTML"},
        {"cmdSitoInternet", "Sito Internet"},
        {"cmdEsci", "Esci dal programma"},
        {"cmdFrecciaDx", "Aumenta", "cmdFrecciaDx1"},
    };
    return p;
}

}  // namespace talmor
