// The official lists at full size: a synthetic FIDE list of 2,000,000 lines imported (twice: into the
// empty table, then over the rows of the first import), against just reading and parsing the same
// file; a rapid list of 30,000 records merged into a national list of 30,000; the viewer opened on
// the full FIDE list and a search by the first letters of a name. The FIDE part is measured in
// MisuraImportFide.h. Build Release to measure.
//
//   build/bin/bench_liste_ufficiali [lines]
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <cstdio>

#include "archive/ListeUfficiali.h"
#include "archive/SorgentePaginata.h"
#include "archive/ui/ControlloDati.h"
#include "archive/ui/frmEloUfficiali.h"
#include "platform/Db.h"
#include "support/InstallazioneTemp.h"
#include "MisuraImportFide.h"

using namespace talmor;
using namespace talmor::bench;

namespace {

QByteArray recordEloFsi(QRandomGenerator &g, int codice) {
    QByteArray r = campo(sillabe(g, 3) + ' ' + sillabe(g, 2), 25) + "MI " + "1N" + "  " +
                   QByteArray::number(1400 + g.bounded(800)) + "20" +
                   QByteArray::number(1000 + g.bounded(1200)) + "   " + "150385" + " " + "010105" +
                   campo(QByteArray::number(codice), 20);
    return campo(r, 100);
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const qint64 righe = argc > 1 ? QByteArray(argv[1]).toLongLong() : 2000000;

    test::AppTest t;
    QRandomGenerator g(20260101);
    Database db(t.installazione.percorso(kEloUfficiali));
    const TempiImportFide m = misuraImportFide(t, db, g, righe);
    std::printf("FIDE list: %lld lines, %.1f MB\n", righe, m.mb);
    std::printf("read and parse only:           %6.2f s  %9.0f lines/s\n", m.lettura,
                double(righe) / m.lettura);
    const char *casi[] = {"import into the empty table", "import over the previous list"};
    for (int k = 0; k < 2; ++k)
        std::printf("%-31s%6.2f s  %9.0f rows/s  %4.1f x reading  (cpu %.2f s)\n",
                    (QByteArray(casi[k]) + ':').constData(), m.importa[k], double(righe) / m.importa[k],
                    m.importa[k] / m.lettura, m.processore[k]);
    std::printf("peak memory so far: %ld MB\n", m.piccoMB);
    if (!m.sqlite3) {
        std::printf("sqlite3 .import: the sqlite3 tool is not there (Debian package sqlite3)\n");
    } else {
        std::printf("sqlite3 .import, same table:   %6.2f s%s;  import / .import = %.2f\n", m.stessa,
                    m.stessaOk ? "" : " (failed)", m.noi / m.stessa);
        std::printf("sqlite3 .import, plain table:  %6.2f s%s;  import / .import = %.2f\n", m.semplice,
                    m.sempliceOk ? "" : " (failed)", m.noi / m.semplice);
    }

    // Rapid list merged into the national list: nine in ten codes found, one in ten added.
    const int nazionali = 30000;
    const QString eloFsi = t.installazione.percorso("ondrel\\Elofsi.elo");
    const QString eloRapid = t.installazione.percorso("ondrel\\rapid.elo");
    scrivi(eloFsi, nazionali, [&](qint64 i) { return recordEloFsi(g, 100000 + int(i)); });
    scrivi(eloRapid, nazionali,
           [&](qint64 i) { return recordEloFsi(g, i % 10 ? 100000 + int(i) : 900000 + int(i)); });
    importaEloItalia(db, eloFsi);
    QElapsedTimer tempo;
    tempo.start();
    importaEloRapid(db, eloRapid);
    std::printf("rapid list of %d merged into %d: %.3f s\n", nazionali, nazionali, secondi(tempo));

    // The viewer on the full lists, then a search by name prefix.
    tempo.start();
    auto &viewer = t.app().forms().carica<frmEloUfficiali>();
    const double apertura = secondi(tempo);
    const QString primo = viewer.Data2()->sorgente().campo("NAME").toString();
    tempo.start();
    viewer.txtSelezione()->setText(QStringLiteral("KOR"));
    const double ricerca = secondi(tempo);
    std::printf("viewer opened on %lld FIDE rows: %.1f ms (first: %s)\n", righe, apertura * 1e3,
                qPrintable(primo));
    std::printf("search \"KOR\":                 %.1f ms (first: %s)\n", ricerca * 1e3,
                qPrintable(viewer.Data2()->sorgente().campo("NAME").toString()));
    std::printf("peak memory: %ld MB\n", piccoMB());
    return 0;
}
