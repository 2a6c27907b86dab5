// The standings engine on tournaments of 100, 500 and 999 players after 11 rounds: the scoring run
// of every reset (points, wins, tie-breaks, entry ratings, rating changes) and the general standings,
// against a bare read and rewrite of the same player file. Results are synthetic but complete:
// every player has an opponent, a colour and a result in every round, ratings from 1400 to 2400.
#include <QCoreApplication>

#include <chrono>
#include <cstdio>

#include "core/FileDelTorneo.h"
#include "core/FileTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "platform/Ambiente.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "rating/EloIngresso.h"
#include "rating/VariazioniElo.h"
#include "standings/Classifica.h"
#include "standings/Punteggio.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

namespace {

using Cronometro = std::chrono::steady_clock;

double ms(Cronometro::time_point a, Cronometro::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// n players, 11 rounds: round r pairs player i with the player (i + r) places down in a rotation,
// the higher-rated one winning three games in four.
void preparaTorneo(const InstallazioneTemp &inst, int n, Casuale &caso) {
    const int turni = 11;
    scriviTorneo(inst, {.giocatori = n, .turni = turni, .turnoInCorso = turni, .turnoAttivo = turni, .tipo = "A",
                        .modoElo = "1 "});
    std::vector<int> elo(n + 1);
    for (int i = 1; i <= n; ++i) elo[i] = 1400 + caso.intero(1000);
    const bench::Turni t = bench::giocaTurni(n, turni, elo, caso);
    std::vector<Record> g;
    for (int i = 1; i <= n; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [&](Record &rec) {
            rec.set("EloCorrente", QString::number(elo[i]));
            rec.set("KappaCorrente", "20");
            rec.set("Colore", t.colori[i]);
            rec.set("Risultato", t.risultati[i] + QString(30 - turni, '.'));
            rec.set("SorteggioAvversario", t.avversari[i] + QString(90 - 3 * turni, '0'));
        }));
    scriviGiocatori(inst, "Prova", g);
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    Casuale caso(2026);
    std::printf("%8s %12s %12s %12s %14s %14s\n", "players", "engine ms", "standings ms", "bare I/O ms",
                "engine/bare", "standings/bare");
    for (int n : {100, 500, 999}) {
        InstallazioneTemp inst;
        preparaTorneo(inst, n, caso);
        Installazione i(inst.cartella());
        Stato s;
        s.NomeFile = "Prova";
        caricaFileDT2(i, s);
        s.TorneoCaricato = true;
        s.TipoTabellaElo = QStringLiteral("1 - Elo Intero Performance Tagliata");
        const int ripetizioni = 5;
        double motore = 1e9, classifica = 1e9, nudo = 1e9;
        for (int k = 0; k < ripetizioni; ++k) {
            GridData g;
            auto t0 = Cronometro::now();
            calcolaParametriIndividuali(i, s);
            auto ta = Cronometro::now();
            subCalcolaPerformanceDiIngresso(i, s, g);
            auto tb = Cronometro::now();
            subCalcolaVariazioniElo(i, s, g);
            auto t1 = Cronometro::now();
            if (k == 0) std::printf("   (scoring %.1f ms, entry %.1f ms, changes %.1f ms)\n", ms(t0, ta), ms(ta, tb), ms(tb, t1));
            auto righe = calcolaClassifica(i, s);
            auto tm = Cronometro::now();
            riempiGrigliaClassifica(i, s, righe, g);
            if (k == 0) std::printf("   (rank %.1f ms, grid %.1f ms)\n", ms(t1, tm), ms(tm, Cronometro::now()));
            auto t2 = Cronometro::now();
            {
                FileCasuale f(FileDelTorneo(i, QStringLiteral("Prova")).giocatori(), 512);
                for (int r = 1; r <= n; ++r) f.scriviRecord(r, f.leggiRecord(r, layoutRecordGiocatore()));
            }
            auto t3 = Cronometro::now();
            motore = std::min(motore, ms(t0, t1));
            classifica = std::min(classifica, ms(t1, t2));
            nudo = std::min(nudo, ms(t2, t3));
        }
        std::printf("%8d %12.2f %12.2f %12.2f %14.1f %14.1f\n", n, motore, classifica, nudo, motore / nudo,
                    classifica / nudo);
    }
    return 0;
}
