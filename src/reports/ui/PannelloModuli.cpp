/*
 * Lets the user tick boards or players in a checklist and prints the forms for the ticked rows on
 * the shared printer. Each of the two menu commands builds its frame on first use, refills the
 * list and shows the frame; the buttons then read the ticks back, print and reset the window.
 * Frames and lists are kept between openings, so each opening must empty its list before adding
 * rows. The result slips pass the ticks on by row position, the player forms by the number stored
 * with each row.
 */
#include "reports/ui/PannelloModuli.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/Stato.h"
#include "core/ui/frmTorneo.h"
#include "platform/Errore.h"
#include "platform/Stampante.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaSpunte.h"
#include "reports/ModuliStampa.h"

namespace talmor {

namespace {

// These two texts are also the state of the board button: cmdDeseleziona_Click compares the shown
// label with kSeleziona to choose its action, so label and comparison must use the same constants.
const QString kSeleziona = QStringLiteral("Seleziona");
const QString kDeseleziona = QStringLiteral("Deseleziona");

}  // namespace

PannelloModuli::PannelloModuli(frmTorneo &f) : PannelloTorneo(f) {
    comando(QStringLiteral("mnuStampaReferti"), [this] { mnuStampaReferti_Click(); });
    comando(QStringLiteral("mnuQuestionario"), [this] { mnuQuestionario_Click(); });
}

void PannelloModuli::pulisciVideo() {
    // The window can be reset before either command was used, when the frames are still null,
    // hence the tests.
    if (fraCartelliniTavolo_) fraCartelliniTavolo_->hide();
    if (fraQuestionario_) fraQuestionario_->hide();
}

void PannelloModuli::creaCartelliniTavolo() {
    QWidget *corpo = frm().corpo();
    // The parent widget owns the frame, and the frame owns its list and buttons, so the members
    // are plain pointers that nothing here deletes.
    fraCartelliniTavolo_ = controlloTwips(new QGroupBox(QStringLiteral("Stampa moduli da tavolo."), corpo),
                                          "fraCartelliniTavolo", 4320, 840, 4575, 6015);
    lstModuliTavolo_ =
        controlloTwips(new ListaSpunte(fraCartelliniTavolo_), "lstModuliTavolo", 360, 720, 3975, 3435);
    // Builds one button of the row and returns it, so that the caller can keep the one whose label
    // changes later. The handler is a pointer to member, captured by value because the click comes
    // long after this function has returned, and it runs through frm().esegui rather than
    // directly.
    auto pulsante = [this](const QString &testo, const char *nome, int sinistra,
                           void (PannelloModuli::*gestore)()) {
        QPushButton *b =
            controlloTwips(new QPushButton(testo, fraCartelliniTavolo_), nome, sinistra, 5280, 1095, 495);
        connect(b, &QPushButton::clicked, this,
                [this, gestore] { frm().esegui([this, gestore] { (this->*gestore)(); }); });
        return b;
    };
    pulsante(QStringLiteral("Stampa"), "cmdStampaModuli", 600, &PannelloModuli::cmdStampaModuli_Click);
    cmdDeseleziona_ = pulsante(kDeseleziona, "cmdDeseleziona", 1680, &PannelloModuli::cmdDeseleziona_Click);
    pulsante(QStringLiteral("Rinuncia"), "cmdEsciModuliTavolo", 2760,
             &PannelloModuli::cmdEsciModuliTavolo_Click);
    fraCartelliniTavolo_->hide();
}

void PannelloModuli::creaQuestionario() {
    QWidget *corpo = frm().corpo();
    fraQuestionario_ = controlloTwips(new QGroupBox(QStringLiteral("Scegli i giocatori da stampare."), corpo),
                                      "fraQuestionario", 3000, 960, 6135, 6015);
    lstQuestionario_ =
        controlloTwips(new ListaSpunte(fraQuestionario_), "lstQuestionario", 360, 240, 5415, 3435);
    auto pulsante = [this](const QString &testo, const char *nome, int sinistra, int larghezza,
                           void (PannelloModuli::*gestore)()) {
        QPushButton *b =
            controlloTwips(new QPushButton(testo, fraQuestionario_), nome, sinistra, 4440, larghezza, 495);
        connect(b, &QPushButton::clicked, this,
                [this, gestore] { frm().esegui([this, gestore] { (this->*gestore)(); }); });
    };
    pulsante(QStringLiteral("Questionario"), "cmdQuestionarioStampa", 360, 1215,
             &PannelloModuli::cmdQuestionarioStampa_Click);
    pulsante(QStringLiteral("Scheda"), "cmdStampaScheda", 1560, 1335, &PannelloModuli::cmdStampaScheda_Click);
    pulsante(kDeseleziona, "cmdQuestionarioDeseleziona", 2880, 1455,
             &PannelloModuli::cmdQuestionarioDeseleziona_Click);
    pulsante(QStringLiteral("Rinuncia"), "cmdQuestionarioFine", 4320, 1455,
             &PannelloModuli::cmdQuestionarioFine_Click);
    fraQuestionario_->hide();
}

void PannelloModuli::mnuStampaReferti_Click() {
    frmTorneo &f = frm();
    // The frame must exist before the list is used below, since lstModuliTavolo_ is null until
    // creaCartelliniTavolo has run.
    if (!fraCartelliniTavolo_) creaCartelliniTavolo();
    f.subPulisciVideo();
    f.pctSfondo()->hide();
    lstModuliTavolo_->svuota();
    QStringList voci;
    try {
        // Only the reading is inside the try: the rows are added after it succeeded, so a failure
        // leaves the list empty and the frame unshown.
        voci = vociRefertiTavolo(app().installazione(), stato());
    } catch (const ErroreBasic &) {
        // No round paired, or its file unreadable: the standard message over a cleared window.
        f.subPulisciVideo();
        throw;
    }
    for (int k = 0; k < voci.size(); ++k) {
        // The row index counts from 0 and the stored number from 1: the first row, k = 0, carries
        // 1.
        lstModuliTavolo_->aggiungi(voci[k], k + 1);
        lstModuliTavolo_->setSpuntato(k, true);
    }
    fraCartelliniTavolo_->show();
}

void PannelloModuli::cmdStampaModuli_Click() {
    // One flag a row, in list order and with unticked rows included, so that position i still
    // means row i of the list. With three boards and the second unticked the flags are true,
    // false, true.
    std::vector<bool> spuntate;
    for (int i = 0; i < lstModuliTavolo_->quanti(); ++i) spuntate.push_back(lstModuliTavolo_->spuntato(i));
    Stampante &p = app().stampante();
    try {
        // Choosing the device is inside the try as well, so a printer that cannot be selected ends
        // as quietly as a failed printout, and the reset below still runs.
        p.setDispositivo(stato().StampanteCorrente);
        stampaRefertiTavolo(p, app().installazione(), stato(), spuntate);
    } catch (const ErroreBasic &) {
        // A failure ends the printout where it is, without a message.
    }
    frm().subPulisciVideo();
}

void PannelloModuli::cmdDeseleziona_Click() {
    // The label names what the click will do. With "Deseleziona" shown, seleziona is false: the
    // label turns to "Seleziona" and all ticks go; the next click reverses both.
    const bool seleziona = cmdDeseleziona_->text() == kSeleziona;
    cmdDeseleziona_->setText(seleziona ? kDeseleziona : kSeleziona);
    lstModuliTavolo_->spuntaTutti(seleziona);
}

void PannelloModuli::cmdEsciModuliTavolo_Click() {
    frm().subPulisciVideo();
}

void PannelloModuli::mnuQuestionario_Click() {
    frmTorneo &f = frm();
    if (!fraQuestionario_) creaQuestionario();
    lstQuestionario_->svuota();
    // The number stored with each row is what giocatoriSpuntati returns later, so printing does
    // not depend on the row's position or text.
    for (const VoceQuestionario &v : vociQuestionario(app().installazione(), stato()))
        lstQuestionario_->aggiungi(v.testo, v.numero);
    lstQuestionario_->spuntaTutti(true);
    // The list is scrolled back to its first row, which exists only if some player was added.
    if (lstQuestionario_->quanti() > 0) lstQuestionario_->setPrimoVisibile(0);
    posizionaTwips(fraQuestionario_, 3000, 960, 6135, 6015);
    fraQuestionario_->show();
    f.pctSfondo()->hide();
}

std::vector<int> PannelloModuli::giocatoriSpuntati() const {
    std::vector<int> numeri;
    // Unticked rows are left out, not marked: rows storing 1, 2 and 3 with the second unticked
    // give 1 and 3. No tick at all gives an empty vector, which is still passed to the printing
    // function.
    for (int i = 0; i < lstQuestionario_->quanti(); ++i)
        if (lstQuestionario_->spuntato(i)) numeri.push_back(lstQuestionario_->dato(i));
    return numeri;
}

void PannelloModuli::cmdQuestionarioStampa_Click() {
    Stampante &p = app().stampante();
    // No error is caught here, unlike in cmdStampaModuli_Click: an exception from the printer or
    // the files leaves the method before its reset.
    p.setDispositivo(stato().StampanteCorrente);
    stampaQuestionari(p, app().installazione(), stato(), giocatoriSpuntati());
    frm().subPulisciVideo();
}

void PannelloModuli::cmdStampaScheda_Click() {
    Stampante &p = app().stampante();
    p.setDispositivo(stato().StampanteCorrente);
    stampaSchedeGiocatori(p, app().installazione(), stato(), giocatoriSpuntati());
    frm().subPulisciVideo();
}

void PannelloModuli::cmdQuestionarioDeseleziona_Click() {
    // This button has no second state: its label stays the same and a repeated click changes
    // nothing.
    lstQuestionario_->spuntaTutti(false);
}

void PannelloModuli::cmdQuestionarioFine_Click() {
    frm().subPulisciVideo();
}

}  // namespace talmor
