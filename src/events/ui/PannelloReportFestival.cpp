/*
 * Shows reports in the event window and turns the grid on screen into a printout, a text document
 * or a web page. A report opens the surface with subApriFinestraStampe and then fills the grid.
 * The output commands later read that grid and the title box, so what the user sees, sorting
 * included, is what goes out. The event's name comes afresh from the installation through evento,
 * except in the viewer command, which takes it from the window's title box. Commands run through
 * the window's esegui, which receives whatever they throw.
 */
#include "events/ui/PannelloReportFestival.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextEdit>
#include <optional>

#include "core/Ricerche.h"
#include "events/Festival.h"
#include "events/ReportFestival.h"
#include "events/ui/frmFestival.h"
#include "core/ui/UscitaStampa.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"

namespace talmor {

using namespace basic;

namespace {
// The buttons that wait for a report to open the surface.
const char *const kUscite[] = {"cmdStampaDocumento", "cmdCreaDocumentoTxt", "cmdAggiungiTesto"};

// A name without a button is passed over silently, unlike frmFestival::comando, which throws for
// it.
void abilita(frmFestival &f, const char *nome, bool si) {
    if (auto *b = f.findChild<QAbstractButton *>(QString::fromUtf8(nome))) b->setEnabled(si);
}

// Makes the folder `relativo` of the installation when it is missing.
void cartellaPresente(const Installazione &inst, const QString &relativo) {
    const QString cartella = inst.percorso(relativo);
    if (!QFileInfo(cartella).isDir()) MkDir(cartella);
}
}  // namespace

PannelloReportFestival::PannelloReportFestival(frmFestival &f) : PannelloFestival(f) {
    txtEtichettaStampe_ = controlloTwips(new QLineEdit(f.corpo()), "txtEtichettaStampe", 120, 120, 3615, 495);
    txtEtichettaStampe_->hide();
    msgStampe_ = controlloTwips(new FlexGrid(f.corpo()), "msgStampe", 120, 700, 11500, 5500);
    msgStampe_->hide();
    txtTestoDaStampare_ = controlloTwips(new QTextEdit(f.corpo()), "txtTestoDaStampare", 120, 700, 11500, 5500);
    txtTestoDaStampare_->hide();

    comando(QStringLiteral("cmdStampaDocumento"), [this] { cmdStampaDocumento_Click(); });
    comando(QStringLiteral("cmdCreaDocumentoTxt"), [this] { cmdCreaDocumentoTxt_Click(); });
    comando(QStringLiteral("cmdAggiungiTesto"), [this] { cmdAggiungiTesto_Click(); });
    comando(QStringLiteral("cmdApriClipboard"), [this] { cmdApriClipboard_Click(); });
    comando(QStringLiteral("cmdNuovoHTML"), [this] { cmdNuovoHTML_Click(); });
    // Connecting a button through comando also enables it, so the disabling has to follow the
    // connections above.
    for (const char *n : kUscite) abilita(f, n, false);
    abilita(f, "cmdNuovoHTML", false);
    connect(msgStampe_, &FlexGrid::Click, this, [this] { frm().esegui([this] { msgStampe_Click(); }); });
}

void PannelloReportFestival::pulisciVideo() {
    msgStampe_->hide();
    txtEtichettaStampe_->hide();
    txtTestoDaStampare_->hide();
}

void PannelloReportFestival::subApriFinestraStampe(const QString &testo) {
    frmFestival &f = frm();
    // Clears first, because the clearing also hides this pane's own grid and title and disables
    // cmdNuovoHTML. Done later, it would undo the lines below.
    f.subPulisciVideo();
    for (const char *n : kUscite) abilita(f, n, true);
    msgStampe_->show();
    msgStampe_->raise();
    txtEtichettaStampe_->setText(testo);
    txtEtichettaStampe_->show();
}

void PannelloReportFestival::msgStampe_Click() {
    ordinaReportFestival(msgStampe_->dati(), msgStampe_->dati().Col());
}

QString PannelloReportFestival::evento() const {
    // The pointer is read at each call, so an output follows the event that is current now, not
    // the one that was current when the report was opened.
    std::optional<QString> nome = festivalCorrente(app().installazione());
    if (!nome) throw erroreSenzaFestival(app().installazione());
    return *nome;
}

void PannelloReportFestival::subPreparaFileASCII(FileTestoScrittura &file) {
    msgStampe_->hide();
    // The destructor of this local shows the grid again on the way out, so a throw from the
    // writing cannot leave it hidden.
    struct Mostra {
        FlexGrid *griglia;
        ~Mostra() { griglia->show(); }
    } mostra{msgStampe_};
    scriviDocumentoFestival(file, msgStampe_->dati(), frm().txtTitoloFestival()->text(), txtEtichettaStampe_->text());
}

void PannelloReportFestival::scriviDocumento(bool accoda) {
    const Installazione &inst = app().installazione();
    // The path is worked out before the folder and the file are touched: without a current event,
    // evento throws here and nothing is created.
    const QString percorso = inst.percorso(scrittoDocumentoFestival(evento()));
    cartellaPresente(inst, QStringLiteral("txt"));
    FileTestoScrittura file(percorso, accoda ? FileTestoScrittura::Modo::Accoda : FileTestoScrittura::Modo::Nuovo);
    if (accoda) {
        file.scriviRiga();
        file.scriviRiga();
    }
    subPreparaFileASCII(file);
    // Closed explicitly before the message, so "FATTO!" appears after the closing has gone
    // through.
    file.chiudi();
    subMessaggioFatto(app().ui());
}

void PannelloReportFestival::cmdCreaDocumentoTxt_Click() { scriviDocumento(false); }

void PannelloReportFestival::cmdAggiungiTesto_Click() { scriviDocumento(true); }

void PannelloReportFestival::cmdApriClipboard_Click() {
    // The title box names the document to view: an edited title views another file. Whether the
    // document exists is the viewer's business.
    const QString nome = Trim(frm().txtTitoloFestival()->text());
    const QString percorso = app().installazione().percorso(scrittoDocumentoFestival(nome));
    if (!app().processi().apriDocumento(percorso)) throw ErroreBasic::suFile(errn::FileNotFound, percorso, percorso);
}

void PannelloReportFestival::cmdStampaDocumento_Click() {
    SceltaFont preimpostato;
    preimpostato.nome = QStringLiteral("Arial");
    std::optional<SceltaFont> scelto = app().ui().font(preimpostato);
    // A cancelled font dialog ends the command before the printer is prepared.
    if (!scelto) return;
    if (!preparaUscitaStampa(app(), evento())) return;
    eseguiStampa(app(), [&] {
        stampaReportFestival(app().stampante(), msgStampe_->dati(), txtEtichettaStampe_->text(), evento(),
                             scelto->nome, scelto->dimensione, app().orologio());
    });
}

void PannelloReportFestival::cmdNuovoHTML_Click() {
    const Installazione &inst = app().installazione();
    // Read outside the try, so a missing event is reported; inside it, the catch would swallow
    // that error too.
    const QString nome = evento();
    const QString titolo = txtEtichettaStampe_->text();
    cartellaPresente(inst, QStringLiteral("html"));
    try {
        FileTestoScrittura file(inst.percorso(QStringLiteral("html\\") + nomePaginaFestival(nome, titolo)));
        for (const QString &riga : righePaginaFestival(nome, titolo, msgStampe_->dati())) file.scriviRiga(riga);
        file.chiudi();
    } catch (const ErroreBasic &) {
        // A page that cannot be written ends the command quietly.
    }
    msgStampe_->show();
}

}  // namespace talmor
