// The commands of the pane that export the tournament into databases: its new players into the
// local archive, and its players, standings and results into the tournament database.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/Ricerche.h"
#include "core/ui/Applicazione.h"
#include "core/ui/frmTorneo.h"
#include "interchange/EsportaArchivio.h"
#include "interchange/EsportaDatabaseTorneo.h"
#include "interchange/ui/PannelloConversioni.h"
#include "platform/ui/Clessidra.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaSpunte.h"

namespace talmor {

void PannelloConversioni::collegaEsportazioni() {
    comando(QStringLiteral("mnuUtilitaExportNuovi"), [this] { mnuUtilitaExportNuovi_Click(); });
    comando(QStringLiteral("mnuCreaDatabaseAccess"), [this] { mnuCreaDatabaseAccess_Click(); });
}

// Runs once, on the first listing; later listings reuse the frame, which stays hidden until the
// list is filled. Until then lstExportArchivio_ is null, so cmdExportArchivio_Click needs a
// listing before it.
void PannelloConversioni::creaExportArchivio() {
    fraExportArchivio_ = new QGroupBox(QStringLiteral("Export nuovi giocatori ad archivio."), frm().corpo());
    fraExportArchivio_->setObjectName(QStringLiteral("fraExportArchivio"));
    posizionaTwips(fraExportArchivio_, 3000, 960, 6135, 6015);
    lstExportArchivio_ = new ListaSpunte(fraExportArchivio_);
    lstExportArchivio_->setObjectName(QStringLiteral("lstExportArchivio"));
    posizionaTwips(lstExportArchivio_, 360, 240, 5415, 4035);
    auto pulsante = [this](const QString &testo, const char *nome, int sinistra,
                           void (PannelloConversioni::*gestore)()) {
        auto *b = new QPushButton(testo, fraExportArchivio_);
        b->setObjectName(QString::fromUtf8(nome));
        posizionaTwips(b, sinistra, 4920, 1455, 495);
        // The member pointer is captured by value because the click comes long after this helper
        // has returned. The handler runs through the main window's esegui, not directly from the
        // signal.
        connect(b, &QPushButton::clicked, this,
                [this, gestore] { frm().esegui([this, gestore] { (this->*gestore)(); }); });
    };
    pulsante(QStringLiteral("Esporta"), "cmdExportArchivio", 1200,
             &PannelloConversioni::cmdExportArchivio_Click);
    pulsante(QStringLiteral("Rinuncia"), "cmdFineExport", 3480, &PannelloConversioni::cmdFineExport_Click);
    fraExportArchivio_->hide();
}

void PannelloConversioni::mnuUtilitaExportNuovi_Click() {
    frmTorneo &f = frm();
    if (!fraExportArchivio_) creaExportArchivio();
    // The window is cleared before the list is filled, and the frame is shown last: pulisciVideo
    // hides this same frame.
    f.subPulisciVideo();
    f.pctSfondo()->hide();
    lstExportArchivio_->svuota();
    // Each entry carries its dato beside the text; cmdExportArchivio_Click reads that back to know
    // which players were chosen.
    for (const VoceEsportaArchivio &v : vociEsportaArchivio(app().installazione(), stato()))
        lstExportArchivio_->aggiungi(v.testo, v.dato);
    lstExportArchivio_->spuntaTutti(true);
    fraExportArchivio_->show();
}

void PannelloConversioni::cmdExportArchivio_Click() {
    std::vector<int> spuntate;
    // The values collected are the entries' data, not their places in the list: with data 4, 9 and
    // 12 and the second unticked, the result is 4 and 12. With nothing ticked the export is still
    // called, with an empty list.
    for (int k = 0; k < lstExportArchivio_->quanti(); ++k)
        if (lstExportArchivio_->spuntato(k)) spuntate.push_back(lstExportArchivio_->dato(k));
    {
        // The inner block ends the hourglass's life before the window is cleared, and also when
        // the export throws.
        Clessidra clessidra;
        esportaNuoviGiocatori(app().installazione(), stato(), spuntate, app().orologio().adesso());
    }
    frm().subPulisciVideo();
}

void PannelloConversioni::cmdFineExport_Click() {
    frm().subPulisciVideo();
}

void PannelloConversioni::mnuCreaDatabaseAccess_Click() {
    esportaDatabaseTorneo(app().installazione(), stato(), app().orologio().adesso().date());
    // Reached only when the export returns normally; an error thrown by it skips the message.
    subMessaggioFatto(app().ui());
}

}  // namespace talmor
