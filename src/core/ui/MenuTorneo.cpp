/*
 * Holds the main window's menu as plain data and answers, by entry name, whether a command is on
 * the list of those that need no tournament. The table has the form that creaMenuDaTabella reads:
 * that function turns the rows into menus, separators and actions, and gives each action its row's
 * name as object name. The same names are the keys of comandoSenzaTorneo, so the two functions
 * share no state but must agree on spelling. Renaming an entry in the table means renaming it in
 * that list as well.
 */
#include "core/ui/MenuTorneo.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <map>

namespace talmor {

// Each row gives the parent's name, the entry's own name and its text. A parent's row must stand
// before the rows that name it, because creaMenuDaTabella makes the submenu when it reaches the
// parent and then fetches it with menu.at, which throws std::out_of_range for a name not yet met.
// Among entries of one parent, row order is display order. An empty parent puts the entry on the
// menu bar: mnuAbout has no children, so it becomes a command directly on the bar, while mnuFile,
// named by later rows, becomes a menu.
const std::vector<VoceMenu> &vociMenuTorneo() {
    // Built once, on the first call. No column marks a submenu: a row is one as soon as another
    // row names it as parent. For example, mnuSorteggioPerElo lies inside mnuPrincipaleSorteggi,
    // itself inside mnuElaborazioni, and opens a menu because two rows name it; without those two
    // rows it would turn into a disabled command. A row named "-" is a separator and needs a
    // parent, since it is added to the parent's menu. An ampersand in a text makes the next letter
    // the keyboard mnemonic, so "E&sci" answers to S. Texts are read as UTF-8, which the accent in
    // "Utilità" depends on.
    static const std::vector<VoceMenu> voci = {
        {"", "mnuAbout", "&About"},

        {"", "mnuFile", "&File"},
        {"mnuFile", "mnuScegliFileTorneo", "Scegli  &Torneo"},
        {"mnuFile", "mnuFestival", "Gestione Tornei a gare multiple"},
        {"mnuFile", "-", ""},
        {"mnuFile", "Precedente(1)", ""},
        {"mnuFile", "Precedente(2)", ""},
        {"mnuFile", "Precedente(3)", ""},
        {"mnuFile", "Precedente(4)", ""},
        {"mnuFile", "-", ""},
        {"mnuFile", "mnuEsci", "E&sci"},

        {"", "mnuNuovoTorneo", "&Nuovo"},
        {"mnuNuovoTorneo", "mnuDatiNuovoTorneo", "&Dati Torneo"},
        {"mnuNuovoTorneo", "mnuIscrizioni", "&Iscrizioni"},
        {"mnuNuovoTorneo", "mnuGestioneClassificheSpeciali", "Gestione classifiche speciali"},
        {"mnuGestioneClassificheSpeciali", "mnuNuovoGruppoClassifica", "Nuova configurazione classifiche speciali"},
        {"mnuGestioneClassificheSpeciali", "mnuConfigurazioniEsistenti", "Vedi e scegli configurazioni esistenti"},

        {"", "mnuElaborazioni", "&Elaborazioni"},
        {"mnuElaborazioni", "mnuInserimentoRisultati", "Inserimento &Risultati"},
        {"mnuElaborazioni", "mnuPrincipaleSorteggi", "&Sorteggi"},
        {"mnuPrincipaleSorteggi", "mnuSorteggioCasuale", "Sorteggio &Casuale"},
        {"mnuPrincipaleSorteggi", "mnuSorteggioPerElo", "Sorteggio &Elo Decrescente"},
        {"mnuSorteggioPerElo", "mnuSorteggioDecrescente1", "Decrescente solo Elo principale"},
        {"mnuSorteggioPerElo", "mnuSorteggioEloDecrescente2", "Decrescente Elo principale e secondario"},
        {"mnuElaborazioni", "mnuPrincipaleTurno", "Elaborazione &Turno"},
        {"mnuPrincipaleTurno", "mnuElaborazioneTurnoAutomatica", "Elaborazione &Automatica"},
        {"mnuPrincipaleTurno", "mnuTurnoManuale", "Elaborazione &Manuale"},
        {"mnuPrincipaleTurno", "mnuCorrezioneTurnoEsistente", "&Correzione Turno Esistente"},
        {"mnuElaborazioni", "mnuElaborazioniCaricamentoAnagrafiche", "Caricamento &Anagrafiche"},
        {"mnuElaborazioniCaricamentoAnagrafiche", "mnuCaricamentoAnagraficheComplete", "Caricamento Anagrafiche Complete"},
        {"mnuElaborazioniCaricamentoAnagrafiche", "mnuSoloAnagrafe", "Anagrafiche senza dati Elo"},
        {"mnuElaborazioni", "mnuInteroTorneoItaliana", "Intero torneo Italiana"},
        {"mnuElaborazioni", "mnuAccoppiamentoSvizzeroOndrel", "Elabora turno Svizzero con Ondrel"},
        {"mnuElaborazioni", "mnuElaboraISOndrel", "Elabora turno IS con Ondrel"},
        {"mnuElaborazioni", "mnuSvizzeroAcceleratoOndrel", "Elabora turno Svizzero Accelerato Ondrel"},
        {"mnuElaborazioni", "mnuSvizzeroIperAcceleratoOndrel", "Elabora turno Svizzero Iper-Accelerato Ondrel"},
        {"mnuElaborazioni", "mnuAccoppiamentoSvizzeroKVT", "Elabora turno Svizzero con KVT"},
        {"mnuElaborazioni", "mnuElaboraTurnoZIRT", "Elabora turno IS con ZIRT"},  // disabled for good

        {"", "mnuStampe", "&Stampe"},
        {"mnuStampe", "mnuElencoGiocatori", "Elenchi Giocatori"},
        {"mnuElencoGiocatori", "mnuStampeElencoGiocatori", "Elenco per sorteggio"},
        {"mnuElencoGiocatori", "mnuStampeElencoGiocatoriAlfabetico", "Elenco ordine alfabetico"},
        {"mnuElencoGiocatori", "mnuElencoFIDE", "Elenco sorteggio dati Elo"},
        {"mnuElencoGiocatori", "mnuElencoAnagrafico", "Dati Anagrafici"},
        {"mnuElencoGiocatori", "mnuElencoSorteggiato", "Elenco sorteggiato per premi"},
        {"mnuStampe", "mnuAccoppiamenti", "&Accoppiamenti e Risultati"},
        {"mnuStampe", "mnuStampaInteroTorneoItaliana", "Accoppiamenti e risultati intero torneo italiana"},
        {"mnuStampe", "mnuTabelloneSorteggio", "&Tabellone per Sorteggio"},
        {"mnuStampe", "mnuTabelloneClassifica", "Ta&bellone per Classifica"},
        {"mnuStampe", "mnuTabellaIncrociata", "Tabella incrociata"},
        {"mnuStampe", "mnuClassifica", "C&lassifica"},
        {"mnuStampe", "mnuClassificaConRegioni", "Classifica con regioni e nazioni"},
        {"mnuStampe", "mnuClassificaConScuole", "Classifica con scuole"},
        {"mnuStampe", "mnuClassifichePerRaggruppamento", "Classifiche per raggruppamento"},
        {"mnuClassifichePerRaggruppamento", "mnuClassificaFasciaEtaSesso", "Per fascia di eta e sesso"},
        {"mnuClassifichePerRaggruppamento", "mnuClassificaFasciaEta", "Per fascia di eta"},
        {"mnuClassifichePerRaggruppamento", "mnuClassificaPerSesso", "Per sesso"},
        {"mnuClassifichePerRaggruppamento", "mnuClassificaCircolo", "Per circolo"},
        {"mnuClassifichePerRaggruppamento", "mnuClassificaScuole", "Per Scuola"},
        {"mnuClassifichePerRaggruppamento", "mnuClassificaPerCategoria", "Per Categoria"},
        {"mnuStampe", "mnuClassificheFraRaggruppamenti", "Classifiche fra raggruppamenti"},
        {"mnuClassificheFraRaggruppamenti", "mnuClassificheFraRaggruppamentiScuole", "Fra Scuole"},
        {"mnuClassificheFraRaggruppamentiScuole", "mnuClassificheFraRaggruppamentiScuoleConGiocatori", "Scuole con giocatori"},
        {"mnuClassificheFraRaggruppamentiScuole", "mnuClassificheFraRaggruppamentiScuoleSoloScuole", "Solo Scuole"},
        {"mnuClassificheFraRaggruppamenti", "mnuClassificaFraCircoli", "Fra Circoli"},
        {"mnuClassificheFraRaggruppamenti", "mnuClassificaRaggruppamentoImpostato", "Per raggruppamento impostato"},
        {"mnuClassificheFraRaggruppamenti", "mnuRaggruppamentoLimitato", "Per raggruppamento impostato limitato"},
        {"mnuStampe", "mnuCalcoloIngresso", "Elo di &Ingresso"},
        {"mnuStampe", "mnuStampaVariazioniElo", "Variazioni &Elo"},
        {"mnuStampe", "mnuPrevisioniElo", "Previsioni ELO"},
        {"mnuStampe", "mnuPrincipaleCartelliniElo", "Cartellini ELO individuali"},
        {"mnuPrincipaleCartelliniElo", "mnuCartelliniElo", "Cartellino a scelta"},
        {"mnuPrincipaleCartelliniElo", "mnuStampaTuttiCartelliniElo", "Prepara .txt con tutti i cartellini"},
        {"mnuStampe", "mnuReportDatiFIDE", "Report dati Elo FIDE"},
        {"mnuStampe", "mnuTabelleEloFSI", "Tabelle Elo per FSI"},
        {"mnuStampe", "mnuTabelleEloFIDE", "Tabelle Elo per FIDE"},
        {"mnuStampe", "mnuStampaReferti", "Stampa referti da tavolo"},
        {"mnuStampe", "mnuQuestionario", "Questionario dati anagrafici"},
        {"mnuStampe", "mnuStampaCalendario", "Calendario di gioco"},
        {"mnuStampe", "mnuSchedaEloStorica", "Scheda Elo Storica"},

        {"", "mnuCorrezioni", "&Correzioni"},
        {"mnuCorrezioni", "mnuCorrezioneDatiTorneo", "Dati &Torneo"},
        {"mnuCorrezioni", "mnuCorrezioneDatiIndividuali", "Dati &Individuali"},
        {"mnuCorrezioni", "mnuForzamentoDatiAnagrafici", "Forzamento Dati Anagrafici"},
        {"mnuCorrezioni", "mnuForzamenti", "Forzamenti in gruppo classifica"},
        {"mnuForzamenti", "mnuForzamentoProvincia", "Provincia"},
        {"mnuForzamenti", "mnuForzamentoRegione", "Regione"},
        {"mnuForzamenti", "mnuForzamentoCircolo", "Circolo"},
        {"mnuCorrezioni", "mnuNormalizzazioneNomi", "Normalizzazione nomi"},
        {"mnuCorrezioni", "mnuAzzeramentoDatiElo", "Azzeramento Dati Elo"},
        {"mnuCorrezioni", "mnuAzzeramentoDatiFIDE", "Azzeramento Dati Elo FIDE"},
        {"mnuCorrezioni", "mnuEloCorrenteEloSecondario", "Inversione Elo Corrente Elo Secondario"},
        {"mnuCorrezioni", "mnuEloCorrenteEloItalia", "Inversione Elo Corrente Elo Italia"},
        {"mnuCorrezioni", "mnuEloItaliaEloCorrente", "Carica in Elo Corrente dati Elo Italia presenti"},
        {"mnuCorrezioni", "mnuCorreggiEloNegativo", "Correggi Elo Negativo"},
        {"mnuCorrezioni", "mnuEloFIDEEloCorrente", "Elo FIDE in Elo Corrente"},
        {"mnuCorrezioni", "mnuSelezioneQualificati", "Seleziona qualificati"},

        {"", "mnuConversioni", "Con&versioni"},
        {"mnuConversioni", "mnuConversioniDaOndrelFE", "Da &Ondrel Festival"},
        {"mnuConversioni", "mnuConversioniAondrelFE", "A O&ndrel Festival"},
        {"mnuConversioni", "mnuConversioniDaOndrelOp", "Da Ondrel Op"},
        {"mnuConversioni", "mnuConvertiFormatoFSI", "Da Formato FSI"},
        {"mnuConversioni", "mnuConversioniDaZIRT", "Da &ZIRT"},
        {"mnuConversioni", "mnuConversioniAZIRT", "A Z&IRT"},
        {"mnuConversioni", "mnuConversioniDaKVT", "Da KVT"},
        {"mnuConversioni", "mnuConversioniAKVT", "A KVT"},
        {"mnuConversioni", "mnuConvertiDaTango", "Da Tango"},
        {"mnuConversioni", "mnuSwissPetunia", "Da swiss Petunia"},
        {"mnuConversioni", "mnuUsaOndrel", "Usa Ondrel"},
        {"mnuConversioni", "mnuUsaZirt", "Usa Zirt"},

        {"", "mnuUtilita", "Utilità"},
        {"mnuUtilita", "mnuSceltaStampante", "Scelta stampante"},
        {"mnuUtilita", "mnuInserimentoRitardatari", "Inserimento ritardatari"},
        {"mnuUtilita", "mnuRecuperoFilesDt2", "Converti file dt3 da file dt2"},
        {"mnuUtilita", "mnuCompattamentoFiles", "Compattamento Files"},
        {"mnuUtilita", "mnuAggiornamentoEloArchivio", "Aggiornamento archivio Elo"},
        {"mnuUtilita", "mnuUtilitaExportNuovi", "Export verso archivio giocatori nuovi"},
        {"mnuUtilita", "mnuCreaFileFSI", "Creazione file trasmissione dati FSI"},
        {"mnuUtilita", "mnuCreaDatabaseAccess", "Crea database Access Torneo"},
        {"mnuUtilita", "mnuVediEloUfficiali", "Vedi Elo-Italia - FIDE"},
        {"mnuUtilita", "mnuCreaSito", "Crea Sito Internet"},
    };
    // The caller gets a reference to the one shared table, valid until the program ends, so it can
    // be kept or walked repeatedly without a copy. It is const: changes at run time, such as
    // giving a text to the four Precedente entries, which start out empty, or enabling a command,
    // are made on the QAction objects and not here.
    return voci;
}

// True when the name is one of the twelve listed, compared exactly and with case. The answer
// concerns a single entry and is not passed between parent and child: mnuNuovoGruppoClassifica
// gives true, but the submenu that holds it, mnuGestioneClassificheSpeciali, gives false. Similar
// names can differ too: mnuConversioniDaKVT is listed and mnuConversioniAKVT is not.
bool comandoSenzaTorneo(const QString &nome) {
    // The local archive's history sheet and the special-standings configurations belong to no
    // tournament either.
    static const char *const liberi[] = {"mnuDatiNuovoTorneo",       "mnuSceltaStampante",  "mnuVediEloUfficiali",
                                         "mnuConversioniDaKVT",      "mnuRecuperoFilesDt2", "mnuUsaOndrel",
                                         "mnuSchedaEloStorica",      "mnuNuovoGruppoClassifica",
                                         "mnuConfigurazioniEsistenti",
                                         "mnuConversioniDaZIRT",     "mnuConvertiDaTango",  "mnuUsaZirt"};
    // A linear scan is enough for so short a list, and its order does not matter. QLatin1String
    // wraps the literal without building a QString for each comparison; it suits these names
    // because they are plain ASCII. A misspelt name in the list would raise no error: it would
    // simply never match, and its command would get false.
    for (const char *l : liberi)
        if (nome == QLatin1String(l)) return true;
    // False means no more than "not listed". Names such as mnuEsci, mnuAbout and
    // mnuScegliFileTorneo end here as well, and so do an empty or unknown name. A command newly
    // added to the table therefore gets false until its name is put in the list above.
    return false;
}

}  // namespace talmor
