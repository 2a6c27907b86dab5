/*
 * Lets the user choose which homologation tables to create from the event, creates them and then
 * opens the window for correcting them. The menu command only shows the frame with the three
 * ticks, and the work starts with its button. Existing data are deleted only after a confirmation.
 * The correction window can also be opened straight from the menu, without creating anything.
 */
#include "events/ui/PannelloOmologazione.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "events/Omologazione.h"
#include "events/ui/frmFestival.h"
#include "events/ui/frmGestidatiFestival.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"

namespace talmor {

PannelloOmologazione::PannelloOmologazione(frmFestival &f) : PannelloFestival(f) {
    fraScegliTabelleDaAggiornare_ = controlloTwips(new QGroupBox(f.corpo()), "fraScegliTabelleDaAggiornare", 120,
                                                   700, 6000, 4000);
    fraScegliTabelleDaAggiornare_->setTitle(QStringLiteral("Scegli le tabelle del Database Festival da aggiornare"));
    // Ticked when the window is made; they keep their state while it stays loaded.
    auto spunta = [&](const char *nome, const char *testo, int alto) {
        auto *c = controlloTwips(new QCheckBox(QString::fromUtf8(testo), fraScegliTabelleDaAggiornare_), nome, 240,
                                 alto, 5000, 400);
        c->setChecked(true);
        return c;
    };
    chkArbitri_ = spunta("chkArbitri", "Tabella Arbitri", 500);
    chkGiocatori_ = spunta("chkGiocatori", "Tabella giocatori", 1100);
    chkDatiTornei_ = spunta("chkDatiTornei", "Tabella dati tornei", 1700);
    cmdCreaDatabase_ = controlloTwips(new QPushButton(QStringLiteral("ConfermaCreazione"), fraScegliTabelleDaAggiornare_),
                                      "cmdCreaDatabase", 240, 2600, 3000, 500);
    fraScegliTabelleDaAggiornare_->hide();

    comando(QStringLiteral("mnuArchivioAccess"), [this] { mnuArchivioAccess_Click(); });
    comando(QStringLiteral("mnuCorreggiArchivioAccess"), [this] { mnuCorreggiArchivioAccess_Click(); });
    comando(QStringLiteral("cmdCreaDatabase"), [this] { cmdCreaDatabase_Click(); });
}

// Hiding the frame leaves the ticks alone, so the last choice is there when it opens again.
void PannelloOmologazione::pulisciVideo() { fraScegliTabelleDaAggiornare_->hide(); }

void PannelloOmologazione::mnuArchivioAccess_Click() {
    fraScegliTabelleDaAggiornare_->show();
    fraScegliTabelleDaAggiornare_->raise();
}

void PannelloOmologazione::mnuCorreggiArchivioAccess_Click() { frmGestidatiFestival::apri(app()); }

void PannelloOmologazione::cmdCreaDatabase_Click() {
    // Hidden before the work starts, so after a refusal or an error the user has to open the frame
    // from the menu again.
    fraScegliTabelleDaAggiornare_->hide();
    // The values are given by position: arbiters, players, tournament data, as in the members of
    // TabelleOmologazione.
    const TabelleOmologazione scelte{chkArbitri_->isChecked(), chkGiocatori_->isChecked(), chkDatiTornei_->isChecked()};
    try {
        // The first call passes false and may answer that the tables exist; only a Yes leads to
        // the second call, with true. Any other answer ends the command.
        if (creaTabelleOmologazione(app().installazione(), scelte, false) == EsitoOmologazione::TabelleEsistenti) {
            if (app().ui().msgBox(QStringLiteral("Le tabelle richieste sono già state create\nCancello i dati precedenti?"),
                                  Pulsanti::YesNo) != Risposta::Yes)
                return;
            creaTabelleOmologazione(app().installazione(), scelte, true);
        }
    } catch (const ErroreBasic &e) {
        // Errors of both calls arrive here, and the return keeps the correction window closed
        // after a failure.
        app().ui().msgBox(QStringLiteral("Errore n.") + basic::Str(e.numero()) + u'\n' + e.descrizione(), Pulsanti::OK);
        return;
    }
    // Reached only when the creation has gone through; the window's two grids are hidden before
    // the correction window opens.
    frm().msgInformazioniTornei()->hide();
    frm().msgScegliTorneo()->hide();
    frmGestidatiFestival::apri(app());
}

}  // namespace talmor
