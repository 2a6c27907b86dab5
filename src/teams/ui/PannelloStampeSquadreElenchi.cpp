// The team window's listings (players, teams with their rosters, venues and managers, the calendar)
// and the team tournament's web site: commands of PannelloStampeSquadre.
#include <QAction>
#include <QLineEdit>
#include <vector>

#include "core/FileDelTorneo.h"
#include "core/ui/Applicazione.h"
#include "core/ui/frmTorneo.h"
#include "platform/Errore.h"
#include "platform/ui/FlexGrid.h"
#include "reports/CalendarioGioco.h"
#include "reports/ui/PannelloStampe.h"
#include "teams/ClassificheIndividualiSquadre.h"
#include "teams/ElenchiSquadre.h"
#include "teams/Squadre.h"
#include "teams/ui/FinestraPrincipaleSquadre.h"
#include "teams/ui/PannelloReportSquadre.h"
#include "teams/ui/PannelloStampeSquadre.h"
#include "teams/ui/frmSquadre.h"

namespace talmor {

namespace {

// The team records, none when the team file is missing.
std::vector<Record> squadreSePresenti(const FileDelTorneo &file) {
    return numeroSquadre(file) > 0 ? leggiSquadre(file) : std::vector<Record>{};
}

// The site's reports in their order, by the menu entries that run them.
const char *const kPassiSito[] = {
    "mnuElenchiSquadre", "mnuStampaCalendario",   "mnuTabelloneSquadre",     "mnuClassificaSquadre",
    "mnuStampaReferti",  "mnuTabelloneGiocatori", "mnuClassificaScacchiera", "mnuStampaResponsabiliSede"};

}  // namespace

void PannelloStampeSquadre::registraComandiElenchi() {
    comando(QStringLiteral("mnuElencoGiocatori"), [this] { mnuElencoGiocatori_Click(); });
    comando(QStringLiteral("mnuElenchiSquadre"), [this] { mnuElenchiSquadre_Click(); });
    comando(QStringLiteral("mnuStampaResponsabiliSede"), [this] { mnuStampaResponsabiliSede_Click(); });
    comando(QStringLiteral("mnuStampaCalendario"), [this] { mnuStampaCalendario_Click(); });
    comando(QStringLiteral("cmdSitoInternet"), [this] { cmdSitoInternet_Click(); });
}

void PannelloStampeSquadre::mnuElencoGiocatori_Click() {
    frmSquadre &f = frm();
    PannelloReportSquadre &report = f.pannello<PannelloReportSquadre>();
    report.subApriStampa(kTitoloElencoGiocatoriSquadre);
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), stato());
    riempiElencoGiocatori(f.msgStampe()->dati(), leggiGiocatoriSquadre(file), squadreSePresenti(file));
    report.subLarghezzaColonneStampa();
    f.msgStampe()->show();
}

void PannelloStampeSquadre::mnuElenchiSquadre_Click() {
    mnuElencoGiocatori_Click();
    frmSquadre &f = frm();
    f.txtEtichettaStampe()->setText(kTitoloElencoSquadre);
    FlexGrid *griglia = f.msgStampe();
    griglia->hide();
    elencoSquadre(griglia->dati(),
                  squadreSePresenti(FileDelTorneo::corrente(app().installazione(), stato())));
    f.pannello<PannelloReportSquadre>().subLarghezzaColonneStampa();
    griglia->show();
}

void PannelloStampeSquadre::mnuStampaResponsabiliSede_Click() {
    frmSquadre &f = frm();
    PannelloReportSquadre &report = f.pannello<PannelloReportSquadre>();
    report.subApriStampa(kTitoloResponsabiliSede);
    riempiResponsabiliSede(f.msgStampe()->dati(),
                           leggiSquadre(FileDelTorneo::corrente(app().installazione(), stato())));
    report.subLarghezzaColonneStampa();
    f.msgStampe()->show();
}

void PannelloStampeSquadre::mnuStampaCalendario_Click() {
    frmSquadre &f = frm();
    f.pannello<PannelloReportSquadre>().subApriStampa(kTitoloCalendario);
    std::vector<GiornoCalendario> giorni;
    try {
        giorni = leggiCalendario(app().installazione(), stato());
    } catch (const ErroreBasic &) {
        // No database or no readable calendar: the title alone, as for an empty calendar.
        return;
    }
    if (giorni.empty()) return;
    // The widths are the format string's: the calendar is not sized.
    riempiCalendario(giorni, f.msgStampe()->dati());
    f.msgStampe()->show();
}

void PannelloStampeSquadre::cmdSitoInternet_Click() {
    subFaiSitoTorneoSquadre();
}

void PannelloStampeSquadre::subFaiSitoTorneoSquadre() {
    frmSquadre &f = frm();
    PannelloReportSquadre &report = f.pannello<PannelloReportSquadre>();
    // Each report runs as its menu entry runs it, with its own messages and error handling, so a
    // step that fails leaves the others to run. An entry without its command is passed over.
    for (const char *nome : kPassiSito) {
        QAction *voce = f.azione(QString::fromUtf8(nome));
        if (!voce || !voce->isEnabled()) continue;
        voce->trigger();
        report.cmdNuovoHTML_Click();
    }
    finestraPrincipaleSulTorneo(app(), FileDelTorneo::corrente(app().installazione(), stato()), false)
        .pannello<PannelloStampe>()
        .subCreaSito();
    f.cmdPulisciVideo_Click();
}

}  // namespace talmor
