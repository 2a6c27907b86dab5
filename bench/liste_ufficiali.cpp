// The official lists at full size: a synthetic FIDE list of 2,000,000 lines imported (twice: into the
// empty table, then over the rows of the first import), against just reading and parsing the same
// file; a rapid list of 30,000 records merged into a national list of 30,000; the viewer opened on
// the full FIDE list and a search by the first letters of a name. Build Release to measure.
//
//   build/bin/bench_liste_ufficiali [lines]
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <cstdio>

#include "archive/ListeUfficiali.h"
#include "archive/SorgentePaginata.h"
#include "archive/ui/ControlloDati.h"
#include "archive/ui/frmEloUfficiali.h"
#include "platform/Db.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;

namespace {

double cpu() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long piccoMB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

QByteArray sillabe(QRandomGenerator &g, int quante) {
    static const char consonanti[] = "BCDFGHKLMNPRSTVZ";
    static const char vocali[] = "AEIOU";
    QByteArray s;
    for (int i = 0; i < quante; ++i) {
        s += consonanti[g.bounded(int(sizeof consonanti) - 1)];
        s += vocali[g.bounded(int(sizeof vocali) - 1)];
    }
    return s;
}

QByteArray campo(const QByteArray &t, int larghezza) {
    return t.leftJustified(larghezza, ' ', true);
}

// One line of the FIDE layout: the columns hold after the comma of the name is taken out.
QByteArray rigaFide(QRandomGenerator &g) {
    static const int base[] = {100000, 1000000, 10000000};
    const int cifre = g.bounded(10) == 0 ? 0 : g.bounded(10) == 0 ? 2 : 1;
    const QByteArray id = QByteArray::number(base[cifre] + g.bounded(base[cifre] * 9));
    const QByteArray cognome = sillabe(g, 2 + g.bounded(4));
    const QByteArray nome = sillabe(g, 2 + g.bounded(3));
    static const char *titoli[] = {"  ", "  ", "  ", "  ", "GM", "IM", "FM", "CM", "WG"};
    static const char *federazioni[] = {"ITA", "FRA", "GER", "ESP", "RUS", "IND", "USA", "ENG"};
    QByteArray r = id + ' ' + campo(cognome + "  " + nome, 30) + titoli[g.bounded(9)] +
                   federazioni[g.bounded(8)] + QByteArray::number(1000 + g.bounded(1800)) +
                   campo(QByteArray::number(g.bounded(60)), 3) + QByteArray::number(10 + g.bounded(18)) +
                   '0' + QByteArray::number(1 + g.bounded(9)) + QByteArray::number(40 + g.bounded(60)) +
                   "   " + (g.bounded(2) ? "i" : "w");
    r.insert(id.size() + 1 + cognome.size(), ',');
    return r;
}

QByteArray recordEloFsi(QRandomGenerator &g, int codice) {
    QByteArray r = campo(sillabe(g, 3) + ' ' + sillabe(g, 2), 25) + "MI " + "1N" + "  " +
                   QByteArray::number(1400 + g.bounded(800)) + "20" +
                   QByteArray::number(1000 + g.bounded(1200)) + "   " + "150385" + " " + "010105" +
                   campo(QByteArray::number(codice), 20);
    return campo(r, 100);
}

void scrivi(const QString &percorso, qint64 righe, const std::function<QByteArray(qint64)> &riga) {
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(percorso));
    QByteArray blocco;
    for (qint64 i = 0; i < righe; ++i) {
        blocco += riga(i);
        if (blocco.size() > (1 << 20)) {
            f.write(blocco);
            blocco.clear();
        }
    }
    f.write(blocco);
}

double secondi(const QElapsedTimer &t) {
    return double(t.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const qint64 righe = argc > 1 ? QByteArray(argv[1]).toLongLong() : 2000000;

    test::AppTest t;
    const QString archivio = t.installazione.percorso(kEloUfficiali);
    const QString lista = t.installazione.percorso("ondrel\\Elofi3.txt");
    QRandomGenerator g(20260101);
    scrivi(lista, righe, [&](qint64) { return rigaFide(g) + "\r\n"; });
    std::printf("FIDE list: %lld lines, %.1f MB\n", righe, double(QFile(lista).size()) / 1e6);

    QElapsedTimer tempo;
    {
        QFile f(lista);
        f.open(QIODevice::ReadOnly);
        tempo.start();
        leggiListaEloFIDE(f);
    }
    const double lettura = secondi(tempo);
    std::printf("read and parse only:           %6.2f s  %9.0f lines/s\n", lettura, double(righe) / lettura);

    Database db(archivio);
    const auto copia = percorsoCopiaSenzaVirgole(lista);
    for (const char *caso : {"import into the empty table", "import over the previous list"}) {
        const double c = cpu();
        tempo.start();
        importaEloFIDE(db, lista, *copia);
        const double s = secondi(tempo);
        std::printf("%-31s%6.2f s  %9.0f rows/s  %4.1f x reading  (cpu %.2f s)\n",
                    (QByteArray(caso) + ':').constData(), s, double(righe) / s, s / lettura, cpu() - c);
    }
    std::printf("peak memory so far: %ld MB\n", piccoMB());

    // The same rows through the sqlite3 command-line tool: its .import of a CSV file into an empty
    // copy of the database, side by side with the import above.
    {
        const QString csv = t.installazione.percorso("ondrel\\righe.csv");
        test::InstallazioneTemp vuota;
        const QString vuotoDb = vuota.percorso(kEloUfficiali);
        const auto sqlite3 = [](const QStringList &argomenti, const QString &uscita) {
            QProcess p;
            if (!uscita.isEmpty()) p.setStandardOutputFile(uscita);
            p.start(QStringLiteral("sqlite3"), argomenti);
            return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        };
        if (!sqlite3({"-csv", archivio,
                      "SELECT ID_NUMBER, NAME, TITLE, COUNTRY, RO, GAMES, BIRTHDAY, Sex, ACTIVE FROM EloFIDE"},
                     csv)) {
            std::printf("sqlite3 .import: the sqlite3 tool is not there (Debian package sqlite3)\n");
        } else {
            // Into the program's own table (STRICT, widths checked, the index kept row by row), and
            // into a plain table of the same columns without index or checks.
            tempo.start();
            const bool ok = sqlite3({vuotoDb, ".mode csv", ".import " + csv + " EloFIDE"}, {});
            const double s = secondi(tempo);
            // The plain table's import and the program's import over the previous list, taken in
            // turn twice, the best of each kept: a busy moment of the machine weighs on both alike.
            const QString semplice = vuota.percorso("archivi\\semplice.db");
            bool ok2 = true;
            double s2 = 1e9, noi = 1e9;
            for (int k = 0; k < 2; ++k) {
                QFile::remove(semplice);
                sqlite3({semplice, "CREATE TABLE EloFIDE (ID_NUMBER TEXT, NAME TEXT, TITLE TEXT, COUNTRY TEXT, "
                                   "RO TEXT, GAMES TEXT, BIRTHDAY TEXT, Sex TEXT, ACTIVE INT)"},
                        {});
                tempo.start();
                ok2 = sqlite3({semplice, ".mode csv", ".import " + csv + " EloFIDE"}, {}) && ok2;
                s2 = std::min(s2, secondi(tempo));
                tempo.start();
                importaEloFIDE(db, lista, *copia);
                noi = std::min(noi, secondi(tempo));
            }
            std::printf("sqlite3 .import, same table:   %6.2f s%s;  import / .import = %.2f\n", s,
                        ok ? "" : " (failed)", noi / s);
            std::printf("sqlite3 .import, plain table:  %6.2f s%s;  import / .import = %.2f\n", s2,
                        ok2 ? "" : " (failed)", noi / s2);
        }
    }

    // Rapid list merged into the national list: nine in ten codes found, one in ten added.
    const int nazionali = 30000;
    const QString eloFsi = t.installazione.percorso("ondrel\\Elofsi.elo");
    const QString eloRapid = t.installazione.percorso("ondrel\\rapid.elo");
    scrivi(eloFsi, nazionali, [&](qint64 i) { return recordEloFsi(g, 100000 + int(i)); });
    scrivi(eloRapid, nazionali,
           [&](qint64 i) { return recordEloFsi(g, i % 10 ? 100000 + int(i) : 900000 + int(i)); });
    importaEloItalia(db, eloFsi);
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
