/*
 * Recomputes the players' figures in three steps over one set of records in memory: scoring, entry
 * ratings, rating changes. The order matters, because each step works on the records as the one
 * before left them.
 */
#include "rating/RicalcoloGiocatori.h"

#include "core/FileDelTorneo.h"
#include "core/GiocatoriInMemoria.h"
#include "core/Stato.h"
#include "platform/FileCasuale.h"
#include "rating/EloIngresso.h"
#include "rating/TabellaElo.h"
#include "rating/VariazioniElo.h"
#include "standings/Punteggio.h"

namespace talmor {

void ricalcolaGiocatori(const Installazione &inst, Stato &stato) {
    if (!stato.TorneoCaricato || stato.NumeroGiocatori <= 0) {
        calcolaParametriIndividuali(inst, stato);
        return;
    }
    FileCasuale file(FileDelTorneo::corrente(inst, stato).giocatori(), 512, FileCasuale::Apertura::SoloEsistente);
    GiocatoriInMemoria giocatori(file);
    giocatori.calcolaESalva([&] {
        calcolaParametriIndividuali(giocatori, stato);
        // Fetched after the scoring, so a table error still leaves the scoring results to be
        // saved.
        const std::shared_ptr<const TabellaElo> tabella = TabellaElo::di(inst);
        subCalcolaPerformanceDiIngresso(*tabella, stato, giocatori, nullptr);
        subCalcolaVariazioniElo(*tabella, stato, giocatori, nullptr);
    });
    file.chiudi();
}

}  // namespace talmor
