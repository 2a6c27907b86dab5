/*
 * Carries the circuit window's archive commands: importing a tournament record from another
 * circuit's list, loading archive data into the players, merging two circuits and converting an
 * old one. The constructor ties each command name to its handler, and the handlers ask for names,
 * check them and confirm overwriting before the functions that write files are called. Import
 * takes two steps: the button lists the chosen file in a grid, and a double-click on a row appends
 * that record to the current circuit. Between the two steps the file's path is kept in the number
 * box of PannelloGestioneChallenge. Merging and conversion end by changing the window's
 * NomeChallenge.
 */
#include "circuits/ui/PannelloArchiviChallenge.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>

#include "circuits/AnagraficheChallenge.h"
#include "circuits/Challenge.h"
#include "circuits/ConversioneChallenge.h"
#include "circuits/TorneiChallenge.h"
#include "circuits/UnioneChallenge.h"
#include "circuits/ui/PannelloGestioneChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/Puntatori.h"
#include "core/RecordTorneo.h"
#include "core/Ricerche.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/Clessidra.h"

namespace talmor {

namespace {
const QString kFiltroChallenge = QStringLiteral("File Challenge .dt2 (*.dt2) |*.dt2|");
const QString kSostituisco = QStringLiteral("Nome file già presente in archivio\nSostituisco?");
}  // namespace

PannelloArchiviChallenge::PannelloArchiviChallenge(frmChallenge &f) : PannelloChallenge(f) {
    msgImportaDatiTorneo_ = f.corpo()->findChild<FlexGrid *>(QStringLiteral("msgImportaDatiTorneo"));
    // The grid belongs to the window and is only looked up here. Failing at construction keeps the
    // handlers below from ever using a null pointer.
    if (!msgImportaDatiTorneo_) throw std::logic_error("PannelloArchiviChallenge: frmChallenge lacks msgImportaDatiTorneo");
    comando(QStringLiteral("cmdImportaDatiTorneo"), [this] { cmdImportaDatiTorneo_Click(); });
    comando(QStringLiteral("mnuElaborazioniCaricamentoAnagrafiche"),
            [this] { mnuElaborazioniCaricamentoAnagrafiche_Click(); });
    comando(QStringLiteral("mnuUnisciChallenges"), [this] { mnuUnisciChallenges_Click(); });
    comando(QStringLiteral("mnuFileNew"), [this] { mnuFileNew_Click(); });
    // The double-click has no command name to register, so it is connected directly and passed
    // through the window's esegui.
    connect(msgImportaDatiTorneo_, &FlexGrid::DblClick, this,
            [this] { frm().esegui([this] { msgImportaDatiTorneo_DblClick(); }); });
}

// Only the grid is hidden; its rows and the path of the listed file are left as they are.
void PannelloArchiviChallenge::pulisciVideo() { msgImportaDatiTorneo_->hide(); }

// ---------------------------------------------------------------------------------------------
// Import of a tournament record.

void PannelloArchiviChallenge::cmdImportaDatiTorneo_Click() {
    frmChallenge &f = frm();
    PannelloGestioneChallenge &gestione = f.pannello<PannelloGestioneChallenge>();
    // Clearing comes first because it also hides this pane's grid, which is shown again once
    // filled.
    f.PulisciVideo();
    QLineEdit *numero = gestione.txtNumeroTorneo();
    // The box serves as storage for the path, so it is hidden on its own and stays hidden when its
    // frame is shown further down.
    numero->hide();
    const Installazione &inst = app().installazione();
    RichiestaFile r;
    r.cartellaIniziale = inst.percorso(kCartellaChallenges);
    r.titolo = QStringLiteral("Scelta Database tornei da cui importare");
    r.nomeFile = f.NomeChallenge;
    r.filtro = QStringLiteral("File database tornei .pt2 (*.pt2) |*.pt2|");
    r.indiceFiltro = 1;
    // No answer is turned into the proposed name, so cancelling and accepting the proposal
    // unchanged both end at the next test.
    const QString scelto = app().ui().fileSalva(r).value_or(f.NomeChallenge);
    if (scelto == f.NomeChallenge || scelto.isEmpty()) return;
    // A name with no file behind it: nothing is created.
    if (!QFileInfo(scelto).isFile()) throw ErroreBasic::suFile(errn::FileNotFound, scelto, scelto);

    auto *cornice = numero->parentWidget();
    posizionaTwips(cornice, 10, 6000, 11000, 1300);
    cornice->show();
    FlexGrid *grid = msgImportaDatiTorneo_;
    grid->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    GridData &g = grid->dati();
    g.setRows(1);
    g.setCols(9);
    grid->setGeometriaTwips(10, 1000, 10000, 5000);
    g.setFormatString(kFormatoElencoTornei);
    std::vector<Record> tornei;
    {
        FileCasuale pt2(scelto, kLunghezzaRecordChallenge, FileCasuale::Apertura::SoloEsistente);
        for (int i = 1; i <= pt2.numeroRecord(); ++i) tornei.push_back(pt2.leggiRecord(i, layoutRecordTorneo()));
    }
    // Row n of the grid has to be record n of the file, because the double-click reads the record
    // back by its row number. The columns start at 1, leaving column 0 unused here.
    for (const RigaElencoTornei &riga :
         righeElencoTornei(tornei, [&inst](QString &codice) { return funNomeCircolo(inst, codice); })) {
        g.setRows(g.Rows() + 1);
        for (int c = 0; c < riga.colonne.size(); ++c) g.setTextMatrix(g.Rows() - 1, c + 1, riga.colonne[c]);
    }
    grid->show();
    // The double-click opens the file named here, so the path is stored only after the grid shows
    // that file's rows.
    numero->setText(scelto);
}

void PannelloArchiviChallenge::msgImportaDatiTorneo_DblClick() {
    frmChallenge &f = frm();
    PannelloGestioneChallenge &gestione = f.pannello<PannelloGestioneChallenge>();
    const GridData &g = msgImportaDatiTorneo_->dati();
    const int riga = g.Row();
    // Row 0 is the heading, so a double-click there, or with no valid row, does nothing.
    if (riga < 1 || riga >= g.Rows()) return;
    // The record comes from the file the grid shows.
    const QString sorgente = gestione.txtNumeroTorneo()->text();
    // The file object lives only inside the lambda, so the source is closed before the append,
    // which matters when it is the current circuit's own list.
    const Record torneo = [&] {
        FileCasuale pt2(sorgente, kLunghezzaRecordChallenge, FileCasuale::Apertura::SoloEsistente);
        return pt2.leggiRecord(riga, layoutRecordTorneo());
    }();
    const FileChallenge fc = f.fileCorrente();
    // The list is read again at each double-click, so a tournament added a moment ago is already
    // seen as a duplicate.
    if (codiceEsistente(torneo.get("idTorneo"), leggiTorneiChallenge(fc))) {
        app().ui().msgBox(QStringLiteral("Attenzione - Codice già presente"), Pulsanti::OK, Icona::Critica,
                          QStringLiteral("Caricamento tornei"));
        f.PulisciVideo();
        return;
    }
    accodaTorneoChallenge(fc, torneo);
    // The loading command runs after the append, so it starts with the new record already in the
    // file.
    gestione.mnuElaborazioniCaricatorneo_Click();
}

// ---------------------------------------------------------------------------------------------
// Loading the archive's data.

void PannelloArchiviChallenge::mnuElaborazioniCaricamentoAnagrafiche_Click() {
    frmChallenge &f = frm();
    const FileChallenge fc = f.fileCorrente();
    Clessidra clessidra;
    const std::vector<Record> giocatori = leggiRecordChallenge(fc, FileChallenge::Tipo::Giocatori, layoutGiocatoreChallenge());
    if (giocatori.empty()) return;
    // The archive is open only for the calculation and is released before the message boxes and
    // the writing. If the calculation throws, scriviAnagrafiche is not reached.
    const EsitoAnagrafiche esito = [&] {
        const Database archivio = apriArchivioLocale(app().installazione());
        return calcolaAnagrafiche(giocatori, archivio, f.ArchivioElo);
    }();
    // One box appears for each entry not found, and the results are still written afterwards.
    for (size_t i = 0; i < esito.nonTrovati.size(); ++i)
        app().ui().msgBox(QStringLiteral("Attenzione anomalia: codice non trovato"), Pulsanti::OK);
    scriviAnagrafiche(fc, esito);
    subMessaggioFatto(app().ui());
}

// ---------------------------------------------------------------------------------------------
// Merging two circuits.

void PannelloArchiviChallenge::mnuUnisciChallenges_Click() {
    frmChallenge &f = frm();
    Applicazione &a = app();
    const Installazione &inst = a.installazione();
    // Cancelling and an empty answer both give no value, so leaving any of the three questions
    // ends the command before anything is merged.
    auto chiedi = [&](const QString &titolo, const QString &nome) -> std::optional<QString> {
        RichiestaFile r;
        r.cartellaIniziale = inst.percorso(QStringLiteral("challenges"));
        r.titolo = titolo;
        r.nomeFile = nome;
        r.filtro = kFiltroChallenge;
        r.indiceFiltro = 1;
        const std::optional<QString> s = a.ui().fileSalva(r);
        if (!s || s->isEmpty()) return std::nullopt;
        return challengeDaRisposta(*s);
    };
    const auto primo = chiedi(QStringLiteral("Scelta prima Challenge per unione"), f.NomeChallenge);
    if (!primo) return;
    const auto secondo = chiedi(QStringLiteral("Scelta seconda Challenge per unione"), f.NomeChallenge);
    if (!secondo) return;
    const auto nuova = chiedi(QStringLiteral("Scelta nome Challenge dopo unione"), QStringLiteral("FileUnione"));
    if (!nuova) return;
    const QString nome = nomeChallengeDaPercorso(*nuova);
    if (!FileChallenge::nomeChallengeValido(nome)) {
        a.ui().msgBox(QStringLiteral("Nome File Challenge irregolare\nNon si può proseguire"), Pulsanti::OK,
                      Icona::Critica);
        return;
    }
    // An empty text means the merge may go ahead; otherwise the text is the reason shown to the
    // user.
    if (const QString r = rifiutoUnione(*primo, *secondo, *nuova); !r.isEmpty()) {
        a.ui().msgBox(r, Pulsanti::OK, Icona::Critica);
        return;
    }
    // The question is asked only when the merge would overwrite, and any answer but Yes stops it.
    if (unioneSovrascrive(*nuova) &&
        a.ui().msgBox(kSostituisco, Pulsanti::YesNo, Icona::Critica, QString(), 2) != Risposta::Yes)
        return;
    unisciChallenges(*primo, *secondo, *nuova);
    subMessaggioFatto(a.ui());
    // The merged circuit becomes the current one, and its name is stored as the last used, before
    // the window's command runs. The status bar is set last so that the command cannot replace its
    // text.
    f.NomeChallenge = nome;
    scriviPuntatore(inst, kUltimaChallenge, nome);
    f.mnuNuovaChallenge_Click();
    f.setTestoStatusBar(nome);
}

// ---------------------------------------------------------------------------------------------
// Conversion of an old circuit.

void PannelloArchiviChallenge::mnuFileNew_Click() {
    frmChallenge &f = frm();
    Applicazione &a = app();
    const Installazione &inst = a.installazione();
    RichiestaFile r;
    const QString zrt = inst.percorso(QStringLiteral("zrt"));
    // When there is no zrt folder the dialog opens in the installation folder.
    r.cartellaIniziale = QFileInfo(zrt).isDir() ? zrt : inst.cartella();
    r.titolo = QStringLiteral("Scelta File Challenge-GrandPrix");
    r.filtro = QStringLiteral("Tutti i file  (*.*) |*.*|File Challenge Old (Gpx_arc*.*) |Gpx_arc*.*|");
    // Filters count from 1, so this selects the Gpx_arc one and leaves "all files" as the
    // alternative.
    r.indiceFiltro = 2;
    const std::optional<QString> archivio = a.ui().fileApri(r);
    if (!archivio || archivio->isEmpty()) return;
    RichiestaFile s;
    s.cartellaIniziale = inst.percorso(QStringLiteral("challenges"));
    s.titolo = QStringLiteral("Scelta Nome di salvataggio");
    s.filtro = QStringLiteral("File Challenge .CH2 (*.Ch2) |*.ch2|");
    s.indiceFiltro = 1;
    const std::optional<QString> salva = a.ui().fileSalva(s);
    if (!salva || salva->isEmpty()) return;
    const QString nome = nomeChallengeConvertita(*salva);
    if (!FileChallenge::nomeChallengeValido(nome)) {
        a.ui().msgBox(QStringLiteral("Nome File Challenge irregolare\nNon si può proseguire"), Pulsanti::OK,
                      Icona::Critica);
        return;
    }
    // Only the players file is tested to decide whether the circuit already exists.
    if (QFileInfo(FileChallenge(inst, nome).percorso(FileChallenge::Tipo::Giocatori)).isFile() &&
        a.ui().msgBox(kSostituisco, Pulsanti::YesNo, Icona::Critica, QString(), 2) != Risposta::Yes)
        return;
    // The conversion finishes before the window changes, so if it throws, the current circuit's
    // name and base data stay as they were.
    const DatiBaseChallenge dati = convertiChallengeVecchia(inst, *archivio, nome);
    f.NomeChallenge = nome;
    // Assigning through the base class replaces only the window's base data and leaves its other
    // members alone.
    static_cast<DatiBaseChallenge &>(f) = dati;
}

}  // namespace talmor
