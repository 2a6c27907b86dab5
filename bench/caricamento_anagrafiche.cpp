// Loading player data from an archive of 50,000 players into a 500-player tournament, through the
// main window: the automatic pass alone; then a run in which no name matches exactly (every player
// is shown), timed from the menu command (automatic pass, loading and sorting the archive list,
// the first proposal) through the 499 "Continua" that propose the others, and the final load
// (measured in MisuraArchivio.h). Build Release to measure.
//
//   build/bin/bench_caricamento_anagrafiche [archive players] [tournament players] [dipingi]
#include <QApplication>

#include <algorithm>
#include <cstdio>

#include "MisuraArchivio.h"

using namespace talmor;

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int archivio = argc > 1 ? QByteArray(argv[1]).toInt() : 50000;
    const int giocatori = argc > 2 ? QByteArray(argv[2]).toInt() : 500;
    // "dipingi" as the third argument: the window is brought up to date and painted after each step.
    const bool dipingi = argc > 3 && QByteArray(argv[3]) == "dipingi";

    const bench::TempiArchivio m = bench::misuraArchivio(archivio, giocatori, dipingi);
    std::printf("archive: %d players; tournament: %d players\n", archivio, giocatori);
    std::printf("automatic pass, names found:   %8.1f ms  (%d linked)\n", m.automatico, m.collegati);
    std::printf("final load:                    %8.1f ms\n", m.caricamento);
    if (!m.avviato) return 1;
    std::printf("start: automatic pass, list of %d loaded and sorted, first proposal: %8.1f ms\n", m.lista,
                m.avvio);
    std::printf("%d proposals by \"Continua\":    %8.1f ms  (%.2f ms each)\n", m.proposte, m.continua,
                m.continua / std::max(m.proposte, 1));
    std::printf("semi-automatic pass in all:    %8.1f ms  (processor time %.1f ms)\n", m.inTutto(),
                m.processore);
    std::printf("last \"Continua\" and final load: %8.1f ms\n", m.ultimo);
    return 0;
}
