/*
 * Shows the players in a tick list and writes the ticks back to the player file. The frame is
 * built at the first opening and then reused; each opening refills the list from disk, so ticks
 * that were not stored are lost. Storing relies on position alone.
 */
#include "standings/ui/PannelloQualificati.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/Stato.h"
#include "core/ui/Applicazione.h"
#include "core/ui/frmTorneo.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaSpunte.h"
#include "standings/Qualificati.h"

namespace talmor {

PannelloQualificati::PannelloQualificati(frmTorneo &f) : PannelloTorneo(f) {
    comando(QStringLiteral("mnuSelezioneQualificati"), [this] { mnuSelezioneQualificati_Click(); });
}

void PannelloQualificati::pulisciVideo() {
    // A reset may come before the first opening, when the frame does not exist yet.
    if (fraQualificati_) fraQualificati_->hide();
}

void PannelloQualificati::creaFrame() {
    fraQualificati_ = controlloTwips(new QGroupBox(QStringLiteral("Selezione qualificati"), frm().corpo()),
                                     "fraQualificati", 3480, 1200, 4575, 6015);
    lstQualificati_ =
        controlloTwips(new ListaSpunte(fraQualificati_), "lstQualificati", 360, 720, 3975, 3435);
    auto pulsante = [this](const QString &testo, const char *nome, int sinistra,
                           void (PannelloQualificati::*gestore)()) {
        QPushButton *b =
            controlloTwips(new QPushButton(testo, fraQualificati_), nome, sinistra, 5160, 1095, 495);
        connect(b, &QPushButton::clicked, this,
                [this, gestore] { frm().esegui([this, gestore] { (this->*gestore)(); }); });
    };
    pulsante(QStringLiteral("Deseleziona"), "cmdDeselezionaQualificati", 1320,
             &PannelloQualificati::cmdDeselezionaQualificati_Click);
    pulsante(QStringLiteral("Memorizza"), "cmdMemorizzaQualificati", 2400,
             &PannelloQualificati::cmdMemorizzaQualificati_Click);
    fraQualificati_->hide();
}

void PannelloQualificati::mnuSelezioneQualificati_Click() {
    if (!fraQualificati_) creaFrame();
    frm().subPulisciVideo();
    frm().pctSfondo()->hide();
    lstQualificati_->svuota();
    const std::vector<VoceQualificato> voci = leggiQualificati(app().installazione(), stato().NomeFile);
    for (size_t k = 0; k < voci.size(); ++k) {
        // The list position counts from 0 and the number given with the name from 1: the first
        // record is position 0 with number 1.
        lstQualificati_->aggiungi(voci[k].nome, int(k) + 1);
        lstQualificati_->setSpuntato(int(k), voci[k].qualificato);
    }
    fraQualificati_->show();
}

void PannelloQualificati::cmdDeselezionaQualificati_Click() {
    lstQualificati_->spuntaTutti(false);
}

void PannelloQualificati::cmdMemorizzaQualificati_Click() {
    // No names or numbers travel with the ticks, so the list must keep the order in which
    // leggiQualificati gave the records; entry 0 belongs to the first one.
    std::vector<bool> spunte;
    for (int k = 0; k < lstQualificati_->quanti(); ++k) spunte.push_back(lstQualificati_->spuntato(k));
    memorizzaQualificati(app().installazione(), stato().NomeFile, spunte);
    frm().subPulisciVideo();
}

}  // namespace talmor
