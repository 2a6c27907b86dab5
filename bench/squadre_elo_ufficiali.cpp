// The search of the team window of the official lists: with 2,000,000 FIDE rows and 100,000
// national rows, each keystroke of three or more characters filters both lists. Prints the time of
// each search, from typing to both views showing their first row (limit 50 ms). Build Release to
// measure.
//
//   build/bin/bench_squadre_elo_ufficiali [fide rows] [national rows]
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>

#include "archive/ListeUfficiali.h"
#include "archive/ui/ControlloDati.h"
#include "platform/Db.h"
#include "platform/DbConnessione.h"
#include "platform/FileCasuale.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "teams/Squadre.h"
#include "teams/ui/frmSquadre.h"
#include "teams/ui/frmSquadreEloUfficiali.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Measures how quickly the search box of the official lists window reacts on very large tables.
// Random but repeatable names, made here of two words of two to four consonant-vowel syllables,
// fill both lists through riempi(), which reuses one prepared statement. main() then opens the
// window by the same menu action and button a user would press, types a series of texts and keeps
// the slowest time. Texts of fewer than three characters are timed and printed but left out of
// that maximum.
QString nome(QRandomGenerator &g) {
    static const char consonanti[] = "BCDFGLMNPRSTVZ";
    static const char vocali[] = "AEIOU";
    QString s;
    for (int parola = 0; parola < 2; ++parola) {
        if (parola) s += u' ';
        for (int i = 0, n = 2 + g.bounded(3); i < n; ++i) {
            s += QLatin1Char(consonanti[g.bounded(int(sizeof consonanti) - 1)]);
            s += QLatin1Char(vocali[g.bounded(int(sizeof vocali) - 1)]);
        }
    }
    return s;
}

// Calls riga once for each row, in order, and binds the values it returns to the placeholders of
// sql, so the list must follow the column order of the statement. The single transaction saves a
// commit for each of up to millions of rows.
void riempi(Database &db, const QString &sql, qint64 righe, const std::function<QVariantList(qint64)> &riga) {
    db.esegui("BEGIN");
    Istruzione q(db.connessione(), sql);
    for (qint64 i = 0; i < righe; ++i) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // reset comes before the binding on each turn.
        sqlite3_reset(q.s());
        q.lega(riga(i));
        q.passo();
    }
    // Ends the last execution, so that no statement is still in progress at the COMMIT.
    sqlite3_reset(q.s());
    db.esegui("COMMIT");
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    // Text that is not a number converts to 0, which leaves that list empty.
    const qint64 fide = argc > 1 ? QByteArray(argv[1]).toLongLong() : 2000000;
    const qint64 nazionali = argc > 2 ? QByteArray(argv[2]).toLongLong() : 100000;

    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Coppa", .tipo = "F"});
    {
        FileCasuale f(t.installazione.percorso("tornei\\Coppa.sqd"), 512);
        f.scriviRecord(1, recordNuovaSquadra({.NomeSquadra = "Scacchi Roma"}));
    }
    t.installazione.scrivi("basi\\UltimoSquadre.plr", "Coppa\r\n");
    // The fixed seed gives the same names at each run with the same row counts. Both lists draw
    // from this generator, the FIDE one first, so a different number of FIDE rows also changes the
    // national names.
    QRandomGenerator g(20260101);
    {
        Database db(t.installazione.percorso(kEloUfficiali));
        riempi(db, "INSERT INTO EloFIDE (ID_NUMBER, NAME, TITLE, COUNTRY, RO, BIRTHDAY) VALUES (?, ?, ?, ?, ?, ?)",
               fide, [&](qint64 i) -> QVariantList {
                   // Identifiers run upwards from 100000 and are therefore unique; ratings fall
                   // between 1000 and 2799. Values in braces are evaluated left to right, so the
                   // name is drawn before the rating.
                   return {QString::number(100000 + i), nome(g), "  ", "ITA", QString::number(1000 + g.bounded(1800)),
                           "01/01/1980"};
               });
        riempi(db, "INSERT INTO Elofsi (CognomeNome, Categoria, Provincia, EloItalia, KappaItalia, IDElo) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
               nazionali, [&](qint64 i) -> QVariantList {
                   return {nome(g), "1N", "MI", 1400 + g.bounded(800), 20, QString::number(i)};
               });
    }
    std::printf("lists: %lld FIDE rows, %lld national rows\n", fide, nazionali);

    frmSquadre &f = t.app().forms().carica<frmSquadre>();
    f.azione("mnuInserimentoGiocatori")->trigger();
    QElapsedTimer tempo;
    tempo.start();
    f.findChild<QPushButton *>("cmdUsaEloUfficiali")->click();
    std::printf("window opened: %.1f ms\n", double(tempo.nsecsElapsed()) / 1e6);
    // The window exists only after the click above, and the pointer is used at once, so this
    // lookup cannot move before it.
    frmSquadreEloUfficiali &w = *t.app().forms().trova<frmSquadreEloUfficiali>();
    auto *selezione = w.findChild<QLineEdit *>("txtSelezione");

    double peggiore = 0;
    // Most texts grow a letter at a time, as in typing. XYZ matches no generated name, because X
    // and Y are not among the letters used. D'A carries an SQL quote and R_S a LIKE wildcard:
    // taken as a pattern, R_S would also match RAS.
    for (const char *testo : {"BA", "BAR", "BARO", "BAROT", "ZUZ", "ZUZU", "PE", "PEL", "PELA", "XYZ", "D'A", "R_S"}) {
        tempo.start();
        // setText emits textChanged before it returns, so the time covers whatever the connected
        // slots do directly.
        selezione->setText(QString::fromUtf8(testo));
        const double ms = double(tempo.nsecsElapsed()) / 1e6;
        if (QString::fromUtf8(testo).size() >= 3) peggiore = std::max(peggiore, ms);
        std::printf("search %-7s %7.2f ms  (first: %s / %s)\n", (QByteArray("\"") + testo + "\"").constData(), ms,
                    qPrintable(w.Data1()->sorgente().campo("CognomeNome").toString()),
                    qPrintable(w.Data2()->sorgente().campo("NAME").toString()));
    }
    std::printf("slowest search of three or more characters: %.2f ms (limit 50)\n", peggiore);
    return 0;
}
