/*
 * Estimates ratings for unrated players by repeated passes over the records. Both public overloads
 * end in passate: the one that works from files opens the player file and runs the passes inside
 * calcolaESalva, the other uses records its caller already holds. Estimates go straight into those
 * records, so later players and later passes build on them, while the grid is a report and never
 * feeds back into the figures. The interrotto flag of the result is what the title functions turn
 * into a warning line.
 */
#include "rating/EloIngresso.h"

#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/GiocatoriInMemoria.h"
#include "core/RecordGiocatore.h"
#include "core/StampaGriglia.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "rating/TabellaElo.h"

namespace talmor {

using namespace basic;

namespace {

// Called at the start of each pass, which is why the grid ends up with the rows of the last pass
// alone. The single row left is the fixed header; player rows are appended below it.
void grigliaVuota(GridData &g) {
    g.Clear();
    g.setCols(10);
    g.setRows(1);
    g.setFixedRows(1);
    g.setFormatString(kFormatoEloIngresso);
}

// The line the titles add when the passes were stopped by their bound.
QString avvisoInterrotto() {
    return QStringLiteral(
               "\r\nAttenzione: calcolo fermato dopo %1 passaggi, Elo di ingresso non stabilizzati")
        .arg(kMassimoPassateIngresso);
}

}  // namespace

QString titoloEloIngresso(bool interrotto) {
    return QStringLiteral("Calcolo Elo di ingresso") + (interrotto ? avvisoInterrotto() : QString());
}

QString titoloVariazioniElo(const QString &tipoTabellaElo, bool interrotto) {
    return QStringLiteral("Calcolo variazioni Elo.\r\n") + tipoTabellaElo +
           (interrotto ? avvisoInterrotto() : QString());
}

namespace {

// The passes over the records in memory; without records (none to read) each pass only empties the
// grid, and the table is not used.
EsitoEloIngresso passate(const TabellaElo *tabella, const Stato &stato, GiocatoriInMemoria *giocatori, GridData *g) {
    EsitoEloIngresso esito;
    esito.griglia.larghezza = 7600;
    const int n = giocatori && stato.TorneoCaricato ? std::max<int>(stato.NumeroGiocatori, 0) : 0;
    // Opponents are looked up in the same records that the loop below writes.
    auto eloDi = [&](int a) { return eloCorrente((*giocatori)(a)); };

    double somma = 999;
    while (somma >= 4) {
        // Tested before the counter rises, so exactly 100 passes can be made, and the flag is set
        // only if the hundredth still left a sum of 4 or more.
        if (esito.passate == kMassimoPassateIngresso) {
            esito.interrotto = true;
            break;
        }
        ++esito.passate;
        if (g) grigliaVuota(*g);
        somma = 0;
        for (int i = 1; i <= n; ++i) {
            Record &r = (*giocatori)(i);
            const long precedente = eloCorrente(r);
            // The sign tells the cases apart: a positive rating is left alone, a negative one is
            // an earlier estimate and is computed again.
            if (precedente > 0 || r.val("KappaCorrente") == 0) continue;
            // The row count before the append is the index of the new row: 1 when the grid holds
            // just its header.
            const int riga = g ? g->Rows() : 0;
            if (g) {
                g->setRows(riga + 1);
                g->setTextMatrix(riga, 0, CStr(i));
                g->setTextMatrix(riga, 1, CStr(i));
                g->setTextMatrix(riga, 2, r.get("CognomeNome"));
                g->setTextMatrix(riga, 3, r.get("Categoria"));
                g->setTextMatrix(riga, 4, CStr(precedente));
                g->setTextMatrix(riga, 5, r.get("KappaCorrente"));
            }

            const PartiteContate p = contaPartite(eloDi, r, i, stato.TurnoAttivo);
            if (g) g->setTextMatrix(riga, 6, CStr(p.giocate));
            // Guards the division below. The player keeps the EloCorrente he had and adds nothing
            // to the sum.
            if (p.giocate == 0) continue;
            const long media = static_cast<long>(Int(p.sommaAvversari / p.giocate + 0.5));
            // The minimum of 1 makes the stored text "-1" or lower, so an estimate can't be
            // confused with the 0 of a player who has none.
            const long performance = std::max(performanceIntera(*tabella, p, media), 1L);
            if (g) {
                g->setTextMatrix(riga, 7, CStr(p.punti));
                g->setTextMatrix(riga, 8, CStr(media));
                g->setTextMatrix(riga, 9, CStr(performance));
            }
            // The previous estimate is negative, so this adds the net change: going from -1500 to
            // a performance of 1510 adds 10, while a first estimate adds all 1510. Rises and falls
            // of different players cancel out.
            somma += performance + precedente;
            r.set("EloCorrente", QStringLiteral("-") + cifre(performance));
            giocatori->cambiato(i);
        }
    }
    // The grid's height fitted to the rows of the last pass.
    if (g) esito.griglia.altezza = altezzaGrigliaReport(*g);
    return esito;
}

}  // namespace

EsitoEloIngresso subCalcolaPerformanceDiIngresso(const TabellaElo &tabella, const Stato &stato,
                                                 GiocatoriInMemoria &giocatori, GridData *g) {
    return passate(&tabella, stato, &giocatori, g);
}

EsitoEloIngresso subCalcolaPerformanceDiIngresso(const Installazione &inst, const Stato &stato, GridData &g) {
    const int giocatori = stato.TorneoCaricato ? std::max<int>(stato.NumeroGiocatori, 0) : 0;
    std::shared_ptr<const TabellaElo> tabella;
    // Taken before the player count is tested, so with a loaded tournament a missing or malformed
    // table is an error even when there are no players.
    if (stato.TorneoCaricato) tabella = TabellaElo::di(inst);
    // The player file is opened only when there are players to read.
    if (giocatori == 0) return passate(tabella.get(), stato, nullptr, &g);
    FileCasuale file(FileDelTorneo::corrente(inst, stato).giocatori(), 512, FileCasuale::Apertura::SoloEsistente);
    GiocatoriInMemoria memoria(file);
    EsitoEloIngresso esito;
    memoria.calcolaESalva([&] { esito = passate(tabella.get(), stato, &memoria, &g); });
    file.chiudi();
    return esito;
}

}  // namespace talmor
