// The individual and board standings of the team tournament and the player crosstable: the commands
// of PannelloClassificheSquadre that the main window's standings engine computes.
#include "core/FileDelTorneo.h"
#include "core/ui/Applicazione.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Basic.h"
#include "platform/ui/Clessidra.h"
#include "platform/ui/FlexGrid.h"
#include "standings/ui/PannelloRisultati.h"
#include "teams/ClassificheIndividualiSquadre.h"
#include "teams/Squadre.h"
#include "teams/ui/FinestraPrincipaleSquadre.h"
#include "teams/ui/PannelloClassificheSquadre.h"
#include "teams/ui/PannelloReportSquadre.h"
#include "teams/ui/frmSquadre.h"

namespace talmor {

using namespace basic;

namespace {

// The rows from row 1 of the team window's grid, the marked rows' boards cell in "Courier".
void scriviRighe(GridData &g, const RigheSquadre &r, int colonnaCourier) {
    for (int i = 0; i < int(r.righe.size()); ++i) {
        const QStringList &riga = r.righe[std::size_t(i)];
        for (int c = 0; c < riga.size() && c < g.Cols(); ++c) g.setTextMatrix(i + 1, c, riga[c]);
        if (r.courier[std::size_t(i)]) {
            g.setRow(i + 1);
            g.setCol(colonnaCourier);
            g.setCellFontName(QStringLiteral("Courier"));
        }
    }
}

// The main window's standings of the team tournament: the main window loaded hidden on it (or its
// record read again when loaded), then the engine as the standings command runs it. Its grid read
// into rows.
RigheSquadre calcolaConFinestraPrincipale(Applicazione &a, const FileDelTorneo &file) {
    frmTorneo *t = &finestraPrincipaleSulTorneo(a, file, true);
    PannelloRisultati &risultati = t->pannello<PannelloRisultati>();
    PannelloReport &report = t->pannello<PannelloReport>();
    risultati.subCalcoloClassifica();
    report.subApriFinestraStampe(QStringLiteral("Classifica al ") + Str(a.stato.TurnoInCorso) +
                                 QStringLiteral(" turno."));
    risultati.subCalcolaParametriIndividuali();
    risultati.subCalcoloClassifica();
    return classificaIndividuale(report.msgStampe()->dati(), leggiGiocatoriSquadre(file), leggiSquadre(file));
}

// "Classifiche individuali" in the report, or with `rosa` "Classifica con scacchiera": the roster
// board under "Scacc." in place of the boards per round.
void mostraClassificaIndividuale(frmSquadre &f, Applicazione &a, bool rosa) {
    Clessidra clessidra;
    PannelloReportSquadre &report = f.pannello<PannelloReportSquadre>();
    report.subApriStampa(QStringLiteral("Classifiche individuali"));
    const FileDelTorneo file = FileDelTorneo::corrente(a.installazione(), a.stato);
    RigheSquadre righe = calcolaConFinestraPrincipale(a, file);
    if (rosa) colonnaScacchieraRosa(righe.righe, leggiGiocatoriSquadre(file));
    GridData &g = f.msgStampe()->dati();
    g.setCols(17);
    g.setFormatString(kFormatoClassificaIndividuale);
    if (rosa) g.setTextMatrix(0, kColonnaScacchiere, kIntestazioneScacchieraRosa);
    g.setRows(int(righe.righe.size()) + 1);
    scriviRighe(g, righe, kColonnaScacchiere);
    report.subLarghezzaColonneStampa();
    f.msgStampe()->show();
}

}  // namespace

void PannelloClassificheSquadre::registraComandiIndividuali() {
    comando(QStringLiteral("mnuClassificheIndividuali"), [this] { mnuClassificheIndividuali_Click(); });
    comando(QStringLiteral("mnuClassificaScacchiera"), [this] { mnuClassificaScacchiera_Click(); });
    comando(QStringLiteral("mnuTabelloneGiocatori"), [this] { mnuTabelloneGiocatori_Click(); });
}

void PannelloClassificheSquadre::mnuClassificheIndividuali_Click() {
    mostraClassificaIndividuale(frm(), app(), false);
}

void PannelloClassificheSquadre::mnuClassificaScacchiera_Click() {
    mostraClassificaIndividuale(frm(), app(), true);
}

void PannelloClassificheSquadre::mnuTabelloneGiocatori_Click() {
    mnuClassificheIndividuali_Click();
    frmSquadre &f = frm();
    const Stato &s = stato();
    f.pannello<PannelloReportSquadre>().subApriStampa(QStringLiteral("Tabella risultati Giocatori"));
    const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), s);
    const int turni = s.TurnoInCorso;
    const RigheSquadre righe =
        tabelloneGiocatori(leggiGiocatoriSquadre(file), leggiSquadre(file), s.NumeroGiocatori, turni);
    GridData &g = f.msgStampe()->dati();
    g.setCols(turni + 9);
    g.setFormatString(formatoTabelloneGiocatori(turni));
    g.setRows(int(righe.righe.size()) + 1);
    scriviRighe(g, righe, turni + 8);
    // The widths are the format string's: this report is not sized to its cells.
    f.msgStampe()->show();
}

}  // namespace talmor
