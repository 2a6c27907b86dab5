// The scoresheet data of all rounds and the printed match forms of the team window.
#include <QFont>
#include <QGroupBox>
#include <QPushButton>

#include "core/FileDelTorneo.h"
#include "core/Stato.h"
#include "core/ui/Applicazione.h"
#include "platform/Stampante.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaSpunte.h"
#include "teams/ListaTurnoSquadre.h"
#include "teams/ModuliGara.h"
#include "teams/RefertiSquadre.h"
#include "teams/ui/PannelloReportSquadre.h"
#include "teams/ui/PannelloStampeSquadre.h"
#include "teams/ui/frmSquadre.h"

namespace talmor {

// Builds the controls of the forms frame before binding any command, because comando looks each
// button up by name and throws when it is not there. The frame itself is made earlier, by the
// window's constructor.
void PannelloStampeSquadre::registraComandiModuli() {
    QGroupBox *fra = frm().regione(QStringLiteral("fraStampaModuli"));
    lstStampaModuliTavolo_ = controlloTwips(new ListaSpunte(fra), "lstStampaModuliTavolo", 120, 240, 7575, 3855);
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(8.25);
    lstStampaModuliTavolo_->setFont(courier);
    controlloTwips(new QPushButton(QStringLiteral("Seleziona Tutto"), fra), "cmdSelezionaTutto", 120, 4260, 1935, 495);
    controlloTwips(new QPushButton(QStringLiteral("Deseleziona Tutto"), fra), "cmdDeselezionaTutto", 2160, 4260, 1935,
                   495);
    controlloTwips(new QPushButton(QStringLiteral("Stampa"), fra), "cmdStampaModuli", 5760, 4260, 1935, 495);
    comando(QStringLiteral("mnuStampaReferti"), [this] { mnuStampaReferti_Click(); });
    comando(QStringLiteral("mnuStampaModuliGara"), [this] { mnuStampaModuliGara_Click(); });
    comando(QStringLiteral("cmdSelezionaTutto"), [this] { cmdSelezionaTutto_Click(); });
    comando(QStringLiteral("cmdDeselezionaTutto"), [this] { cmdDeselezionaTutto_Click(); });
    comando(QStringLiteral("cmdStampaModuli"), [this] { cmdStampaModuli_Click(); });
}

void PannelloStampeSquadre::mnuStampaReferti_Click() {
    frmSquadre &f = frm();
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    f.pannello<PannelloReportSquadre>().subApriStampa(kTitoloRefertiSquadre);
    const RefertiSquadre referti = refertiSquadre(file);
    stato().NumeroTurni = std::int16_t(referti.numeroTurni);
    riempiRefertiSquadre(referti, f.msgStampe()->dati());
    f.msgStampe()->show();
}

// Ends a forms command whose round cannot be read: after the message the screen is cleared, which
// also hides the frame. It returns nothing, so the callers can leave with it in one return
// statement.
void PannelloStampeSquadre::turnoMancante() {
    app().ui().msgBox(QStringLiteral("Non è presente il turno richiesto."), Pulsanti::OK, Icona::Critica);
    frm().cmdPulisciVideo_Click();
}

void PannelloStampeSquadre::mnuStampaModuliGara_Click() {
    frmSquadre &f = frm();
    // Clearing hides every region, so it must come before the frame is shown.
    f.cmdPulisciVideo_Click();
    // Without this the lines of an earlier run would stay above the new ones, and the ticks, which
    // are passed on by position, would no longer match the tables.
    lstStampaModuliTavolo_->svuota();
    f.regione(QStringLiteral("fraStampaModuli"))->show();
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    stato().TurnoInCorso = std::int16_t(turnoInCorsoDelRecord(file));
    const std::optional<QStringList> righe = righeModuliGara(file, stato().TurnoInCorso);
    if (!righe) return turnoMancante();
    for (int k = 0; k < righe->size(); ++k) lstStampaModuliTavolo_->aggiungi(righe->at(k), k + 1);
}

void PannelloStampeSquadre::cmdSelezionaTutto_Click() { lstStampaModuliTavolo_->spuntaTutti(true); }

void PannelloStampeSquadre::cmdDeselezionaTutto_Click() { lstStampaModuliTavolo_->spuntaTutti(false); }

// Reads the round afresh from the record and hands the ticks over by list position: three lines
// with only the second ticked give false, true, false. On success the screen is cleared, hiding
// the frame; when the forms cannot be made, turnoMancante does the same after its message.
void PannelloStampeSquadre::cmdStampaModuli_Click() {
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    stato().TurnoInCorso = std::int16_t(turnoInCorsoDelRecord(file));
    std::vector<bool> spuntate;
    for (int i = 0; i < lstStampaModuliTavolo_->quanti(); ++i) spuntate.push_back(lstStampaModuliTavolo_->spuntato(i));
    Stampante &p = app().stampante();
    // The device is set at each run, so the forms go to the printer the state names at this
    // moment.
    p.setDispositivo(stato().StampanteCorrente);
    if (!stampaModuliGara(p, file, stato().TurnoInCorso, spuntate)) return turnoMancante();
    frm().cmdPulisciVideo_Click();
}

}  // namespace talmor
