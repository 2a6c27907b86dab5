// Posting a tournament of 999 archive players after 11 rounds into the local archive: the player
// rows (rating row, registry stamp, history row) and the games (one row per side), in one
// transaction, after the rating-change table that the posting reads.
#include <QCoreApplication>

#include <chrono>
#include <cstdio>

#include "core/FileTorneo.h"
#include "core/Ricerche.h"
#include "core/Stato.h"
#include "platform/Ambiente.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "rating/ArchivioEloLocale.h"
#include "rating/EloIngresso.h"
#include "rating/VariazioniElo.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

namespace {

using bench::Cronometro;
using bench::ms;

}  // namespace

// Everything up to t0 is preparation: the tournament files, the player records and the matching
// archive rows. The clock then covers two intervals: entry performance with rating changes, then
// the posting.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // The fixed seed gives the same ratings and games on each run, so timings can be compared.
    Casuale caso(2026);
    const int n = 999, turni = 11;
    InstallazioneTemp inst;
    scriviTorneo(inst, {.giocatori = n, .turni = turni, .turnoInCorso = turni, .turnoAttivo = turni,
                        .archivioElo = "Vescora"});
    // Slot 0 stays empty so that player numbers, which start at 1, index the vector directly.
    std::vector<int> elo(n + 1);
    for (int i = 1; i <= n; ++i) elo[i] = 1400 + caso.intero(1000);
    const bench::Turni t = bench::giocaTurni(n, turni, elo, caso);
    std::vector<Record> g;
    for (int i = 1; i <= n; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [&](Record &rec) {
            rec.set("EloCorrente", QString::number(elo[i]));
            rec.set("KappaCorrente", "20");
            // This code ties the player to the archive. Player 1 gets 1001, and the archive rows
            // below must use the same 1000 + k.
            rec.set("CodiceIndividuale", QString::number(1000 + i));
            rec.set("Colore", t.colori[i]);
            // Fields have a fixed width: 11 results are followed by 19 dots to make 30 characters.
            // Opponents take three digits per round, so 33 digits are followed by 57 zeros to make
            // 90.
            rec.set("Risultato", t.risultati[i] + QString(30 - turni, '.'));
            rec.set("SorteggioAvversario", t.avversari[i] + QString(90 - 3 * turni, '0'));
        }));
    scriviGiocatori(inst, "Prova", g);

    Installazione i(inst.cartella());
    Stato s;
    // The name must be in the state before the load, which gets no other indication of the
    // tournament.
    s.NomeFile = "Prova";
    caricaFileDT2(i, s);
    s.TorneoCaricato = true;
    {
        // The block closes this connection before the timing starts. One transaction covers all
        // 1,998 inserts.
        Database db = apriArchivioLocale(i);
        Transazione tr(db);
        for (int k = 1; k <= n; ++k) {
            db.esegui(QStringLiteral("INSERT INTO Anagrafe (idCodice) VALUES (?)"), {1000 + k});
            // Rating and K repeat the values in the player's tournament record.
            db.esegui(QStringLiteral("INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente, KappaCorrente, "
                                     "NumeroPartiteMedia, MediaEloAvversari) VALUES (?, 'Vescora', ?, 20, 10, 1800)"),
                      {1000 + k, elo[k]});
        }
        tr.conferma();
    }

    GridData griglia;
    const auto t0 = Cronometro::now();
    // The order matters: both steps work on the same state and grid, and the posting then reads
    // that grid.
    subCalcolaPerformanceDiIngresso(i, s, griglia);
    subCalcolaVariazioniElo(i, s, griglia);
    const auto t1 = Cronometro::now();
    // Opening the archive falls after t1, so it counts as posting time.
    Database db = apriArchivioLocale(i);
    OrologioSistema orologio;
    registraTorneoInArchivio(i, s, griglia, db, orologio, QStringLiteral("N"));
    const auto t2 = Cronometro::now();
    // The rows are counted after t2 and do not weigh on the posting time.
    std::printf("%d players, %d rounds: rating changes %.1f ms, posting %.1f ms (%d history rows, %d game rows)\n", n,
                turni, ms(t0, t1), ms(t1, t2), db.apriRecordset(QStringLiteral("Aggiornamenti")).RecordCount(),
                db.apriRecordset(QStringLiteral("RisultatiIndividuali")).RecordCount());
    return 0;
}
