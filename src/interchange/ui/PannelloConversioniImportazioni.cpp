// The interchange pane's Ondrel festival export and the importers of the Ondrel festival and open
// sets, the federation's tournament file and Swiss Petunia's files.
#include "core/FileDelTorneo.h"
#include "core/Puntatori.h"
#include "core/Ricerche.h"
#include "core/ui/Applicazione.h"
#include "core/ui/frmTorneo.h"
#include "interchange/FestivalOndrel.h"
#include "interchange/FormatoFSI.h"
#include "interchange/ImportaTorneo.h"
#include "interchange/OpenOndrel.h"
#include "interchange/SwissPetunia.h"
#include "interchange/ui/PannelloConversioni.h"
#include "platform/Basic.h"
#include "standings/ui/PannelloRisultati.h"

namespace talmor {

namespace {

// Filters are pairs of description and pattern separated by "|". The order matters: sceltaSorgente
// asks for number 2, counted from 1, so here the dialog starts on the *.Cfg pair and not on all
// files.
const QString kFiltroAFestival =
    QStringLiteral("Tutti i file  (*.*) |*.*|File Ondrel Fe (*.Cfg) |*.Cfg|File Torneo Morvel (*.dt2)|*.dt2|");
const QString kFiltroDaFestival = QStringLiteral(
    "Tutti i file  (*.*) |*.*|File Torneo Ondrel Fe (*.A) |*.A|File Torneo Ondrel Fe (*.B) |*.B|File Torneo Ondrel "
    "Fe (*.C) |*.C|File Torneo Ondrel Fe (*.D) |*.D|File Torneo Ondrel Fe (*.E) |*.E|File Torneo Ondrel Fe (*.Cfg) "
    "|*.cfg|File Torneo Morvel (*.dt2)|*.dt2|");
const QString kFiltroOpen = QStringLiteral("Tutti i file  (*.*) |*.*|File Torneo Ondrel Op (*.Gio) |*.Gio|");
const QString kFiltroFSI = QStringLiteral("Tutti i file  (*.*) |*.*|File Torneo FSI (*.elo) |*.Elo|");
const QString kFiltroPetunia = QStringLiteral("Tutti i file  (*.*) |*.*|File Torneo Swiss Petunia (*.dat)|");

// Shared by the four importers and by the festival export, which fills in a proposed file name
// afterwards. The folder comes from cartellaInstallazioneOppureRadice, so the caller gives only
// its name within the installation.
RichiestaFile sceltaSorgente(const Installazione &inst, const char *cartella, const QString &filtro,
                             const QString &titolo) {
    return RichiestaFile{cartellaInstallazioneOppureRadice(inst, QString::fromLatin1(cartella)), filtro, 2, titolo,
                         QString()};
}

}  // namespace

void PannelloConversioni::collegaImportazioni() {
    comando(QStringLiteral("mnuConversioniAondrelFE"), [this] { mnuConversioniAondrelFE_Click(); });
    comando(QStringLiteral("mnuConversioniDaOndrelFE"), [this] { mnuConversioniDaOndrelFE_Click(); }, Finestra::ErroriComando::ConFile);
    comando(QStringLiteral("mnuConversioniDaOndrelOp"), [this] { mnuConversioniDaOndrelOp_Click(); }, Finestra::ErroriComando::ConFile);
    comando(QStringLiteral("mnuConvertiFormatoFSI"), [this] { mnuConvertiFormatoFSI_Click(); }, Finestra::ErroriComando::ConFile);
    comando(QStringLiteral("mnuSwissPetunia"), [this] { mnuSwissPetunia_Click(); }, Finestra::ErroriComando::ConFile);
}

// False stands for every outcome other than Importato. Callers must then return at once, because
// the pointer to the last tournament has not been moved and the steps that follow an import would
// work on a tournament that was not imported.
bool PannelloConversioni::importaCon(const PassiImportazione &passi) {
    Applicazione &a = app();
    if (importaTorneo(a.ui(), a.installazione(), stato(), passi) != EsitoImportazione::Importato) return false;
    torneoImportato();
    return true;
}

// Takes the name from stato().NomeFile, so it may run only once importaTorneo has made the state
// that of the new tournament.
void PannelloConversioni::torneoImportato() {
    scriviPuntatore(app().installazione(), puntatori::kUltimoTorneo, stato().NomeFile);
    frm().aggiornaComandiDelTorneo();
    frm().mostraStatusBar();
}

void PannelloConversioni::mnuConversioniAondrelFE_Click() {
    Applicazione &a = app();
    const Installazione &inst = a.installazione();
    // The refusal is checked before the dialog, so the arbiter is not asked for a name that could
    // not be used.
    if (std::optional<Messaggio> rifiuto = rifiutoEsportazioneFestival(stato())) {
        a.ui().msgBox(*rifiuto);
        return;
    }
    RichiestaFile r = sceltaSorgente(inst, "ondrel", kFiltroAFestival, QStringLiteral("Scelta Nome di salvataggio"));
    // The proposed name is the first 8 characters after trimming: "TorneoEstivo" becomes
    // "TorneoEs". Trimming comes first so that leading blanks do not use up any of the eight.
    r.nomeFile = basic::Left(basic::Trim(stato().NomeFile), 8);
    std::optional<QString> scelto = a.ui().fileSalva(r);
    // A cancelled dialog and an empty name both end the command with nothing written.
    if (!scelto || scelto->isEmpty()) return;
    esportaFestivalOndrel(inst, stato(), *scelto);
    a.ui().msgBox(QStringLiteral("FATTO!"), Pulsanti::OK, Icona::Esclamazione,
                  QStringLiteral("Creazione File utilizzabile da programma Ondrel"));
}

void PannelloConversioni::mnuConversioniDaOndrelFE_Click() {
    const Installazione &inst = app().installazione();
    frm().subPulisciVideo();
    // Carries the data between the two steps: the reading step fills it and the writing step
    // stores it. Both hold it by reference, so it has to be declared before passi and live until
    // importaCon returns. The other importers follow the same pattern.
    FestivalLetto letto;
    PassiImportazione passi{
        Sorgente::OndrelFestival, sceltaSorgente(inst, "ondrel", kFiltroDaFestival, QStringLiteral("Scelta torneo Ondrel")),
        [&letto](const QString &percorso) { return leggiFestivalOndrel(percorso, letto); },
        [&inst, &letto](const FileDelTorneo &, Stato &s, bool anagrafica) {
            scriviFestivalOndrel(inst, s, letto, anagrafica);
        }};
    if (!importaCon(passi)) return;
    // The individual values are recomputed from the tournament just written, so this must come
    // after importaCon has succeeded and before the arbiter is told that the work is done.
    frm().pannello<PannelloRisultati>().subCalcolaParametriIndividuali();
    subMessaggioFatto(app().ui());
}

void PannelloConversioni::mnuConversioniDaOndrelOp_Click() {
    const Installazione &inst = app().installazione();
    frm().subPulisciVideo();
    TorneoOndrelOpen letto;
    PassiImportazione passi{
        Sorgente::OndrelOpen, sceltaSorgente(inst, "ondrel", kFiltroOpen, QStringLiteral("Scelta torneo Ondrel")),
        [&letto](const QString &percorso) {
            std::optional<Messaggio> rifiuto;
            letto = leggiOndrelOpen(percorso, rifiuto);
            return rifiuto;
        },
        [&inst, &letto](const FileDelTorneo &, Stato &s, bool) { scriviOndrelOpen(inst, s, letto); }};
    if (!importaCon(passi)) return;
    subMessaggioFatto(app().ui());
}

void PannelloConversioni::mnuConvertiFormatoFSI_Click() {
    const Installazione &inst = app().installazione();
    frm().subPulisciVideo();
    TorneoFSI letto;
    PassiImportazione passi{
        Sorgente::FormatoFSI, sceltaSorgente(inst, "txt", kFiltroFSI, QStringLiteral("Scelta torneo in formato FSI")),
        [&letto](const QString &percorso) -> std::optional<Messaggio> {
            letto = leggiFormatoFSI(percorso);
            return std::nullopt;
        },
        [&inst, &letto](const FileDelTorneo &, Stato &s, bool) { scriviFormatoFSI(inst, s, letto); }};
    if (!importaCon(passi)) return;
    // Ends by clearing the window again, with no closing message and no recomputation, unlike the
    // Swiss Petunia import below.
    frm().subPulisciVideo();
}

void PannelloConversioni::mnuSwissPetunia_Click() {
    const Installazione &inst = app().installazione();
    frm().subPulisciVideo();
    TorneoPetunia letto;
    PassiImportazione passi{
        Sorgente::SwissPetunia, sceltaSorgente(inst, "swiss", kFiltroPetunia, QStringLiteral("Scelta torneo Swiss Petunia")),
        [&letto](const QString &percorso) {
            std::optional<Messaggio> rifiuto;
            letto = leggiSwissPetunia(percorso, rifiuto);
            return rifiuto;
        },
        [&inst, &letto](const FileDelTorneo &, Stato &s, bool) { scriviSwissPetunia(inst, s, letto); }};
    if (!importaCon(passi)) return;
    // Runs only after a completed import, since a refused or cancelled one has returned above.
    frm().pannello<PannelloRisultati>().subCalcolaParametriIndividuali();
    subMessaggioFatto(app().ui());
}

}  // namespace talmor
