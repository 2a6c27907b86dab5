/*
 * Clears the circuit window between commands and sends the listing on screen to the printer, the
 * text document or a web page. A listing first calls subApriFinestraStampe and then fills the grid
 * and its label. The outputs read both back, mostly together with the window's three title lines,
 * so they need not know which listing they are writing. What the user sees is therefore what is
 * written, including an order changed by a click on a column.
 */
#include "circuits/ui/PannelloReportChallenge.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLineEdit>

#include "circuits/Challenge.h"
#include "circuits/RelazioneChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "circuits/ui/frmInformazioniDettaglio.h"
#include "core/Ricerche.h"
#include "core/ui/UscitaStampa.h"
#include "platform/Ambiente.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"

namespace talmor {

using namespace basic;

namespace {
// What the clear-screen step hides and disables.
constexpr const char *kNascosti[] = {
    "cmbScheda",          "cmdEliminaRecord",       "fraCorrezioni",         "fraOpzioniClassifica",
    "fraSelezionaTornei", "fraSesso",               "lblCercaNomi",          "msgCorrezioniAnagraficheTorneo",
    "msgImportaDatiTorneo", "msgInformazioniCircoli", "msgInformazioniTornei", "msgCorrezioniAnagrafiche",
    "msgNeutro",          "msgStampe",              "lstSorted",             "txtNumero",
    "txtEtichettaStampe",
};
// The card screen enables the arrow again, and subApriFinestraStampe the other three.
constexpr const char *kDisabilitati[] = {"cmdStampaDocumento", "cmdFrecciaDx", "cmdCreaDocumentoTxt",
                                         "cmdAggiungiTesto"};
// Cut back to the heading row. For msgStampe that is the state in which controllaStampa refuses to
// print.
constexpr const char *kUnaRiga[] = {"msgInformazioniTornei", "msgNeutro", "msgStampe"};
}  // namespace

// Creates the label and the grid hidden, as children of the window's body; a listing shows them
// once it is filled.
PannelloReportChallenge::PannelloReportChallenge(frmChallenge &f) : PannelloChallenge(f) {
    txtEtichettaStampe_ = controlloTwips(new QLineEdit(f.corpo()), "txtEtichettaStampe", 0, 480, 4000, 300);
    txtEtichettaStampe_->hide();
    msgStampe_ = new FlexGrid(f.corpo());
    // pulisciVideo finds the grid by this name. Without it the grid would be neither hidden nor
    // emptied.
    msgStampe_->setObjectName(QStringLiteral("msgStampe"));
    msgStampe_->setGeometriaTwips(20, 800, 12000, 6000);
    msgStampe_->hide();
    connect(msgStampe_, &FlexGrid::Click, this, [this] { frm().esegui([this] { msgStampe_MouseUp(); }); });

    comando(QStringLiteral("cmdPulisciVideo"), [this] { frm().PulisciVideo(); });
    comando(QStringLiteral("cmdStampaDocumento"), [this] { subStampaDocumento(); });
    comando(QStringLiteral("cmdCreaDocumentoTxt"), [this] {
        // Checked here although the writer checks again: the writer returns nothing, so without
        // this test the closing message would appear even when no document was written.
        if (!controllaStampa()) return;
        subCreaDocumentoTesto();
        subMessaggioFatto(app().ui());
    });
    comando(QStringLiteral("cmdAggiungiTesto"), [this] {
        if (!controllaStampa()) return;
        subAggiungiTestoDocumento();
        subMessaggioFatto(app().ui());
    });
    comando(QStringLiteral("cmdApriClipboard"), [this] { cmdApriClipboard_Click(); });
    comando(QStringLiteral("cmdNuovoHTML"), [this] { cmdNuovoHTML_Click(); });
    comando(QStringLiteral("cmdSitoInternet"), [this] { cmdSitoInternet_Click(); });
}

// Works by name over controls of several panes. A name that is not found is skipped, so the step
// also works while some controls do not exist.
void PannelloReportChallenge::pulisciVideo() {
    frmChallenge &f = frm();
    for (const char *n : kNascosti)
        if (auto *w = f.corpo()->findChild<QWidget *>(QString::fromUtf8(n))) w->hide();
    for (const char *n : kDisabilitati)
        if (auto *b = f.findChild<QAbstractButton *>(QString::fromUtf8(n))) b->setEnabled(false);
    for (const char *n : kUnaRiga)
        if (auto *g = f.corpo()->findChild<FlexGrid *>(QString::fromUtf8(n))) g->dati().setRows(1);
    if (auto *g = f.corpo()->findChild<FlexGrid *>(QStringLiteral("msgInformazioniTornei"))) {
        // Fixed sections cannot be dragged by the user or fitted to their contents; their sizes
        // change only through code.
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
    app().forms().scarica(QStringLiteral("frmInformazioniDettaglio"));
}

// Must come before the grid is filled, because the clear-screen step hides it and cuts it to one
// row. The hourglass is still set on return.
void PannelloReportChallenge::subApriFinestraStampe() {
    frm().PulisciVideo();
    for (const char *n : {"cmdCreaDocumentoTxt", "cmdAggiungiTesto", "cmdStampaDocumento"})
        if (auto *b = frm().findChild<QAbstractButton *>(QString::fromUtf8(n))) b->setEnabled(true);
    frm().setCursor(Qt::WaitCursor);
}

TitoliChallenge PannelloReportChallenge::titoli() const {
    const frmChallenge &f = frm();
    return {f.Testo1, f.Testo2, f.Testo3};
}

bool PannelloReportChallenge::controllaStampa() {
    if (!grigliaVuota(msgStampe_->dati())) return true;
    app().ui().msgBox(kMessaggioStampaVuota, Pulsanti::OK, Icona::Critica, kTitoloStampaVuota);
    return false;
}

void PannelloReportChallenge::subStampaDocumento() {
    if (!controllaStampa()) return;
    // The dialog at each printout, opened on the output kept; the copies are this printout's. The PDF
    // file proposed is named by the circuit's stem, as its text document.
    const QString &nome = frm().NomeChallenge;
    // A circuit name that is not valid gives an empty stem instead of a FileChallenge built on it,
    // and the printout goes on.
    const QString stem =
        FileChallenge::nomeChallengeValido(nome) ? FileChallenge(app().installazione(), nome).stemPagine() : QString();
    const std::optional<SceltaStampante> scelta = scegliUscitaStampa(app(), stem, 1);
    // Without a choice from the dialog nothing is printed.
    if (!scelta) return;
    eseguiStampa(app(), [&] {
        stampaGrigliaChallenge(app().stampante(), msgStampe_->dati(), titoli(), txtEtichettaStampe_->text(),
                               app().orologio().adesso().date(), scelta->copie);
    });
}

namespace {
// Hides the grid while the document is written and shows it again, also when the write fails.
struct GrigliaNascosta {
    FlexGrid *griglia;
    explicit GrigliaNascosta(FlexGrid *g) : griglia(g) { g->hide(); }
    // Runs during the unwinding of an exception too. It shows the grid whatever its state was
    // before, so a grid already hidden comes out visible.
    ~GrigliaNascosta() { griglia->show(); }
};
}  // namespace

void PannelloReportChallenge::subCreaDocumentoTesto() {
    if (!controllaStampa()) return;
    GrigliaNascosta nascosta(msgStampe_);
    const FileChallenge file = frm().fileCorrente();
    // The last argument chooses between a new document (false) and an addition to the existing one
    // (true).
    scriviDocumentoChallenge(file.percorso(FileChallenge::Tipo::DocumentoTesto),
                             righeNuovoDocumentoChallenge(msgStampe_->dati(), titoli(), txtEtichettaStampe_->text(),
                                                          app().orologio().adesso().date()),
                             false);
}

void PannelloReportChallenge::subAggiungiTestoDocumento() {
    if (!controllaStampa()) return;
    GrigliaNascosta nascosta(msgStampe_);
    const FileChallenge file = frm().fileCorrente();
    // The titles are not passed here, unlike for a new document: an added listing brings only its
    // label, the date and the grid.
    scriviDocumentoChallenge(file.percorso(FileChallenge::Tipo::DocumentoTesto),
                             righeAggiuntaDocumentoChallenge(msgStampe_->dati(), txtEtichettaStampe_->text(),
                                                             app().orologio().adesso().date()),
                             true);
}

// Produces the same lines as cmdNuovoHTML_Click, but leaves the choice of file to the caller.
void PannelloReportChallenge::subPreparaFileHTML(FileTestoScrittura &file) {
    for (const QString &r : righePaginaChallenge(titoli(), txtEtichettaStampe_->text(), msgStampe_->dati()))
        file.scriviRiga(r);
    msgStampe_->show();
}

// Does not call controllaStampa, so a listing with headings alone still gets its page and no
// message box interrupts a series of pages. The page name comes from the circuit's stem and the
// label, so two listings with the same label write the same page.
void PannelloReportChallenge::cmdNuovoHTML_Click() {
    // Outside the try: an error in finding the current circuit reaches the caller, while a BASIC
    // error from building or writing the page does not.
    const FileChallenge file = frm().fileCorrente();
    try {
        scriviPaginaChallenge(app().installazione(),
                              nomePaginaChallenge(file.stemPagine(), txtEtichettaStampe_->text()),
                              righePaginaChallenge(titoli(), txtEtichettaStampe_->text(), msgStampe_->dati()));
    } catch (const ErroreBasic &) {
        // Other failures of the page end the command quietly.
    }
    msgStampe_->show();
}

void PannelloReportChallenge::cmdApriClipboard_Click() {
    const FileChallenge file = frm().fileCorrente();
    const QString documento = file.percorso(FileChallenge::Tipo::DocumentoTesto);
    // A document that the desktop does not open is raised as the BASIC error "file not found",
    // with the document's path.
    if (!app().processi().apriDocumento(documento)) throw ErroreBasic::suFile(errn::FileNotFound, documento, documento);
}

// Sorts the rows in the grid itself, so a printout or page made afterwards follows the new order.
// The grid is hidden while its rows move.
void PannelloReportChallenge::msgStampe_MouseUp() {
    msgStampe_->hide();
    ordinaGrigliaChallenge(msgStampe_->dati(), msgStampe_->dati().Col());
    msgStampe_->show();
}

}  // namespace talmor
