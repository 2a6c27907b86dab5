#pragma once
// The FIDE list import at full size: a synthetic FIDE list written, read and parsed alone, imported
// twice (into the empty table, then over the rows of the first import), the peak memory taken; then
// the same rows through the sqlite3 command-line tool: its .import of a CSV file into the program's
// own table, and into a plain table of the same columns, taken in turn with the program's import
// twice, the best of each kept.
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <algorithm>
#include <functional>

#include "archive/ListeUfficiali.h"
#include "platform/Db.h"
#include "support/InstallazioneTemp.h"

namespace talmor::bench {

// Processor time of the process so far, in seconds.
inline double cpu() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The peak resident memory of the process so far.
inline long piccoMB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

inline QByteArray sillabe(QRandomGenerator &g, int quante) {
    static const char consonanti[] = "BCDFGHKLMNPRSTVZ";
    static const char vocali[] = "AEIOU";
    QByteArray s;
    for (int i = 0; i < quante; ++i) {
        s += consonanti[g.bounded(int(sizeof consonanti) - 1)];
        s += vocali[g.bounded(int(sizeof vocali) - 1)];
    }
    return s;
}

inline QByteArray campo(const QByteArray &t, int larghezza) {
    return t.leftJustified(larghezza, ' ', true);
}

// One line of the FIDE layout: the columns hold after the comma of the name is taken out.
inline QByteArray rigaFide(QRandomGenerator &g) {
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

inline void scrivi(const QString &percorso, qint64 righe, const std::function<QByteArray(qint64)> &riga) {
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

inline double secondi(const QElapsedTimer &t) {
    return double(t.nsecsElapsed()) / 1e9;
}

// Seconds, but where said otherwise.
struct TempiImportFide {
    double mb = 0;                  // size of the list file
    double lettura = 0;             // read and parse only
    double importa[2] = {0, 0};     // into the empty table, over the previous list
    double processore[2] = {0, 0};  // their processor time
    long piccoMB = 0;               // peak memory after the two imports
    bool sqlite3 = false;           // the sqlite3 tool ran
    double stessa = 0;              // its .import into the program's own table
    bool stessaOk = false;
    double semplice = 1e9;  // best of two: its .import into a plain table
    bool sempliceOk = true;
    double noi = 1e9;  // best of two: the import over the previous list, in turn with it
};

// The list of `righe` lines goes to ondrel\Elofi3.txt of `t`, drawn from `g`; `db` is the official
// lists' database of `t` (kEloUfficiali), left holding the list.
inline TempiImportFide misuraImportFide(test::AppTest &t, Database &db, QRandomGenerator &g, qint64 righe) {
    TempiImportFide m;
    const QString archivio = t.installazione.percorso(kEloUfficiali);
    const QString lista = t.installazione.percorso("ondrel\\Elofi3.txt");
    scrivi(lista, righe, [&](qint64) { return rigaFide(g) + "\r\n"; });
    m.mb = double(QFile(lista).size()) / 1e6;

    QElapsedTimer tempo;
    {
        QFile f(lista);
        f.open(QIODevice::ReadOnly);
        tempo.start();
        leggiListaEloFIDE(f);
    }
    m.lettura = secondi(tempo);

    const auto copia = percorsoCopiaSenzaVirgole(lista);
    for (int k = 0; k < 2; ++k) {
        const double c = cpu();
        tempo.start();
        importaEloFIDE(db, lista, *copia);
        m.importa[k] = secondi(tempo);
        m.processore[k] = cpu() - c;
    }
    m.piccoMB = piccoMB();

    const QString csv = t.installazione.percorso("ondrel\\righe.csv");
    test::InstallazioneTemp vuota;
    const QString vuotoDb = vuota.percorso(kEloUfficiali);
    const auto sqlite3 = [](const QStringList &argomenti, const QString &uscita) {
        QProcess p;
        if (!uscita.isEmpty()) p.setStandardOutputFile(uscita);
        p.start(QStringLiteral("sqlite3"), argomenti);
        return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    m.sqlite3 =
        sqlite3({"-csv", archivio,
                 "SELECT ID_NUMBER, NAME, TITLE, COUNTRY, RO, GAMES, BIRTHDAY, Sex, ACTIVE FROM EloFIDE"},
                csv);
    if (!m.sqlite3) return m;
    // Into the program's own table (STRICT, widths checked, the index kept row by row), and into a
    // plain table of the same columns without index or checks.
    tempo.start();
    m.stessaOk = sqlite3({vuotoDb, ".mode csv", ".import " + csv + " EloFIDE"}, {});
    m.stessa = secondi(tempo);
    // The plain table's import and the program's import over the previous list, taken in turn twice,
    // the best of each kept: a busy moment of the machine weighs on both alike.
    const QString semplice = vuota.percorso("archivi\\semplice.db");
    for (int k = 0; k < 2; ++k) {
        QFile::remove(semplice);
        sqlite3({semplice,
                 "CREATE TABLE EloFIDE (ID_NUMBER TEXT, NAME TEXT, TITLE TEXT, COUNTRY TEXT, "
                 "RO TEXT, GAMES TEXT, BIRTHDAY TEXT, Sex TEXT, ACTIVE INT)"},
                {});
        tempo.start();
        m.sempliceOk = sqlite3({semplice, ".mode csv", ".import " + csv + " EloFIDE"}, {}) && m.sempliceOk;
        m.semplice = std::min(m.semplice, secondi(tempo));
        tempo.start();
        importaEloFIDE(db, lista, *copia);
        m.noi = std::min(m.noi, secondi(tempo));
    }
    return m;
}

}  // namespace talmor::bench
