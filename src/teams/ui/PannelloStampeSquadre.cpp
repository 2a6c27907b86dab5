/*
 * Fills the report grid with the matches of the current round. The constructor binds the round
 * list's own entry and has the other two groups of commands register themselves. The handler reads
 * the round from the tournament files, opens the report surface, then sizes, fills and shows the
 * grid.
 */
#include "teams/ui/PannelloStampeSquadre.h"

#include <optional>

#include "core/FileDelTorneo.h"
#include "core/ui/Applicazione.h"
#include "platform/Errore.h"
#include "platform/ui/FlexGrid.h"
#include "teams/ListaTurnoSquadre.h"
#include "teams/ui/PannelloReportSquadre.h"
#include "teams/ui/frmSquadre.h"

namespace talmor {

PannelloStampeSquadre::PannelloStampeSquadre(frmSquadre &f) : PannelloSquadre(f) {
    comando(QStringLiteral("mnuStampaTurno"), [this] { mnuStampaTurno_Click(); });
    registraComandiModuli();
    registraComandiElenchi();
}

void PannelloStampeSquadre::mnuStampaTurno_Click() {
    frmSquadre &f = frm();
    Stato &s = stato();
    std::optional<ListaTurnoSquadre> lista;
    try {
        const FileDelTorneo file = FileDelTorneo::corrente(app().installazione(), s);
        // The record's round replaces whatever the state held, and stays there even when no list
        // is then found.
        s.TurnoInCorso = std::int16_t(turnoInCorsoDelRecord(file));
        f.pannello<PannelloReportSquadre>().subApriStampa(titoloTurnoSquadre(s.TurnoInCorso));
        GridData &g = f.msgStampe()->dati();
        g.setCols(15);
        g.setFormatString(kFormatoTurnoSquadre);
        lista = listaTurnoSquadre(file, s);
        if (!lista) {
            app().ui().msgBox(QStringLiteral("Non è presente il turno richiesto."), Pulsanti::OK, Icona::Critica);
            return;
        }
    } catch (const ErroreBasic &) {
        // Any other failure leaves the grid hidden, without a message.
        return;
    }
    FlexGrid *griglia = f.msgStampe();
    griglia->setGeometriaTwips(griglia->sinistraTwips(), griglia->altoTwips(), griglia->larghezzaTwips(),
                               lista->altezza);
    GridData &g = griglia->dati();
    // One row more than the list keeps row 0 for the headings: 6 list rows give 7 grid rows, list
    // row 0 landing in grid row 1.
    g.setRows(int(lista->righe.size()) + 1);
    for (int r = 0; r < int(lista->righe.size()); ++r)
        for (int c = 0; c < lista->righe[r].size(); ++c) g.setTextMatrix(r + 1, c, lista->righe[r][c]);
    f.pannello<PannelloReportSquadre>().subLarghezzaColonneStampa();
    griglia->show();
}

}  // namespace talmor
