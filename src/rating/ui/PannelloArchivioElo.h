#pragma once
// The main window's pane of the two commands built on the table of rating changes: the rating
// forecast of the pending games and the posting of the tournament into the local archive.
#include "core/ui/PannelloTorneo.h"

namespace talmor {

class PannelloArchivioElo : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloArchivioElo(frmTorneo &f);
    void pulisciVideo() override {}

    // "Previsioni ELO": the table of rating changes with the new rating and the three forecasts of
    // each pending game of round TurnoInCorso (PrevisioniElo.h), by name, the players without a K
    // factor left out; "Nessun giocatore con Elo" and the grid hidden when none has one.
    void mnuPrevisioniElo_Click();
    // "Aggiornamento archivio Elo": the question, the unlinked players' question, the report
    // "Variazioni &Elo" (its grid stays shown), the mark, the posting in one transaction of the
    // archive (ArchivioEloLocale.h) under the busy pointer, "FATTO!". Cancel at either question
    // writes nothing; an already posted tournament is refused with a message; an error leaves the
    // archive and the mark as they were and is reported as unexpected.
    void mnuAggiornamentoEloArchivio_Click();
};

}  // namespace talmor
