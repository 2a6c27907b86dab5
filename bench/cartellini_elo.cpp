// "Prepara .txt con tutti i cartellini" on 300 players after 9 rounds: every card clears the main
// window twice, and every clearing runs the scoring engine, unless the records have settled.
// Must stay under 5 seconds.
#include <QApplication>

#include <chrono>
#include <cstdio>

#include "core/ui/frmTorneo.h"
#include "platform/Ambiente.h"
#include "support/FinestraTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/ScriptedUi.h"
#include "support/Tornei.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

// Writes the tournament and its players, opens the main window on them and times a single run of
// the command. The exit code is 1 when the limit is missed, so a script can use it as a check.
int main(int argc, char **argv) {
    // Must come before QApplication, which picks its platform when constructed. A platform already
    // set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = 300, turni = 9;
    Casuale caso(2026);
    AppTest t;
    scriviTorneo(t.installazione, {.giocatori = n, .turni = turni, .turnoInCorso = turni, .turnoAttivo = turni,
                                   .modoElo = "3 - Elo Tagliato Performance Tagliata"});
    std::vector<int> elo(n + 1);
    for (int i = 1; i <= n; ++i) elo[i] = 1400 + caso.intero(1000);
    const bench::Turni g = bench::giocaTurni(n, turni, elo, caso);
    std::vector<Record> giocatori;
    for (int i = 1; i <= n; ++i)
        giocatori.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [&](Record &rec) {
            rec.set("EloCorrente", QString::number(elo[i]));
            rec.set("KappaCorrente", "20");
            rec.set("Colore", g.colori[i]);
            // Nine results and 21 dots fill the 30 characters; nine opponents of three digits and
            // 63 zeros fill the 90.
            rec.set("Risultato", g.risultati[i] + QString(30 - turni, '.'));
            rec.set("SorteggioAvversario", g.avversari[i] + QString(90 - 3 * turni, '0'));
        }));
    scriviGiocatori(t.installazione, "Prova", giocatori);
    frmTorneo &f = avviaFinestraTorneo(t);
    // The answer is queued before the command starts, because the prompt comes up while trigger()
    // is still running.
    t.ui().rispondi(Risposta::OK);
    // A steady clock is not moved by changes to the system time.
    const auto inizio = std::chrono::steady_clock::now();
    f.azione(QStringLiteral("mnuStampaTuttiCartelliniElo"))->trigger();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    std::printf("%d players, %d rounds: all cards in %.2f s (limit 5 s)\n", n, turni, s);
    return s < 5 ? 0 : 1;
}
