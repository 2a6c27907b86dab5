// The random draw of 100 teams with 999 players, and the archive list of the team data screen on
// an archive of 50,000 players (read, sorted and put into the list). Prints the times.
#include <QApplication>
#include <chrono>
#include <cstdio>

#include "platform/Ambiente.h"
#include "platform/Db.h"
#include "platform/FileCasuale.h"
#include "platform/ui/ComboSemplice.h"
#include "core/FileDelTorneo.h"
#include "platform/Percorsi.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "teams/Rose.h"
#include "teams/Squadre.h"

using namespace talmor;
using namespace talmor::test;

// Times two separate operations in one temporary installation. The first part writes a tournament,
// its team file and its players, then runs the draw on them with a seeded generator; the second
// fills the archive and times the reading of the list into a combo box. Setup stays outside the
// clock, and the limits are printed without affecting the exit code.
int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    using orologio = std::chrono::steady_clock;
    InstallazioneTemp inst;
    scriviTorneo(inst, {.nome = "Coppa", .giocatori = 999, .tipo = "F"});
    {
        // The block closes the team file before the draw opens the tournament.
        FileCasuale f(inst.percorso("tornei\\Coppa.sqd"), 512);
        for (int i = 1; i <= 100; ++i) {
            DatiSquadra d;
            d.NomeSquadra = QStringLiteral("Squadra %1").arg(i);
            f.scriviRecord(i, recordNuovaSquadra(d));
        }
    }
    std::vector<Record> g;
    // Teams are dealt in rotation: player 0 goes to team 1 and player 99 to team 100. With 999
    // players, team 100 has 9 and the others 10.
    for (int i = 0; i < 999; ++i)
        g.push_back(giocatore(QStringLiteral("G%1").arg(i), [&](Record &r) { r.setCifre("NumeroSquadra", i % 100 + 1); }));
    scriviGiocatori(inst, "Coppa", g);
    Casuale c(7);
    auto t0 = orologio::now();
    sorteggioSquadre(FileDelTorneo(Installazione(inst.cartella()), "Coppa"), c);
    auto t1 = orologio::now();
    std::printf("draw, 100 teams and 999 players: %.1f ms (limit 100)\n",
                std::chrono::duration<double, std::milli>(t1 - t0).count());

    {
        Database db(inst.percorso("archivi\\database.mdb"));
        db.esegui("BEGIN");
        // 7919 shares no factor with 50,000, so each number comes up once, out of order: 07919,
        // 15838 and so on. The zero padding makes text order equal numeric order.
        for (int i = 1; i <= 50000; ++i)
            db.esegui("INSERT INTO Anagrafe (idCodice, CognomeNome) VALUES (?, ?)",
                      {i, QStringLiteral("GIOCATORE %1").arg((i * 7919) % 50000, 5, 10, QLatin1Char('0'))});
        db.esegui("COMMIT");
    }
    ComboSemplice lista;
    t0 = orologio::now();
    for (const VoceArchivio &v : elencoArchivio(Installazione(inst.cartella()))) lista.addItem(v.nome, v.codice);
    t1 = orologio::now();
    std::printf("archive list, 50,000 players: %.1f ms (limit 1000)\n",
                std::chrono::duration<double, std::milli>(t1 - t0).count());
    return 0;
}
