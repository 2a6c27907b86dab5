// Loading player data from an archive of 50,000 players into a 500-player tournament, through the
// main window: the automatic pass alone; then a run in which no name matches exactly (every player
// is shown), timed from the menu command (automatic pass, loading and sorting the archive list,
// the first proposal) through the 499 "Continua" that propose the others, and the final load.
// Build Release to measure.
//
//   build/bin/bench_caricamento_anagrafiche [archive players] [tournament players] [dipingi]
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRandomGenerator>
#include <cstdio>
#include <ctime>

#include "core/Stato.h"
#include "core/ui/Avvio.h"
#include "core/ui/frmTorneo.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/ui/FlexGrid.h"
#include "registration/CaricamentoAnagrafiche.h"
#include "registration/ui/PannelloCaricamentoAnagrafiche.h"
#include "registration/ui/PannelloIscrizioni.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;

namespace {

QString sillabe(QRandomGenerator &g, int quante) {
    static const char consonanti[] = "BCDFGLMNPRSTVZ";
    static const char vocali[] = "AEIOU";
    QString s;
    for (int i = 0; i < quante; ++i) {
        s += QLatin1Char(consonanti[g.bounded(int(sizeof consonanti) - 1)]);
        s += QLatin1Char(vocali[g.bounded(int(sizeof vocali) - 1)]);
    }
    return s;
}

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// The processor time of this thread so far, in milliseconds: on a busy machine it moves less than
// the clock on the wall.
double msProcessore() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int archivio = argc > 1 ? QByteArray(argv[1]).toInt() : 50000;
    const int giocatori = argc > 2 ? QByteArray(argv[2]).toInt() : 500;
    // "dipingi" as the third argument: the window is brought up to date and painted after each step.
    const bool dipingi = argc > 3 && QByteArray(argv[3]) == "dipingi";

    test::AppTest t;
    QRandomGenerator g(20261221);
    QStringList nomi;
    {
        Database db(t.installazione.percorso(QStringLiteral("archivi\\database.mdb")));
        Transazione tr(db);
        for (int i = 1; i <= archivio; ++i) {
            const QString nome = sillabe(g, 2 + g.bounded(3)) + QStringLiteral(" ") + sillabe(g, 2 + g.bounded(2));
            nomi << nome;
            db.esegui(QStringLiteral("INSERT INTO Anagrafe (idCodice, CognomeNome, Sesso, Citta, SiglaProvincia, "
                                     "DataDiNascita, Categoria, idCircolo, EloItalia, KappaEloItalia) "
                                     "VALUES (?, ?, 'M', 'Verona', 'VR', ?, 'NC', 'VR', 1440, 30)"),
                      {i, nome, QDate(1950, 1, 1).addDays(g.bounded(20000))});
            db.esegui(QStringLiteral("INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente, KappaCorrente) "
                                     "VALUES (?, 'LOC', ?, 20)"),
                      {i, 1000 + g.bounded(1400)});
        }
        tr.conferma();
    }
    std::printf("archive: %d players; tournament: %d players\n", archivio, giocatori);

    const auto torneo = [&](bool esatti) {
        std::vector<Record> r;
        for (int i = 0; i < giocatori; ++i) {
            const QString nome = nomi[g.bounded(nomi.size())];
            // Lower case: no exact namesake, every player is shown to the arbiter.
            r.push_back(test::giocatore(esatti ? nome : nome.toLower()));
        }
        test::scriviTorneo(t.installazione, {.nome = "Prova", .giocatori = giocatori, .archivioElo = "LOC"});
        test::scriviGiocatori(t.installazione, "Prova", r);
    };

    // The automatic pass by itself, every name found.
    torneo(true);
    {
        Stato s;
        s.NomeFile = QStringLiteral("Prova");
        s.NumeroGiocatori = giocatori;
        const Installazione i(t.installazione.cartella());
        QElapsedTimer tempo;
        tempo.start();
        const int collegati = collegamentoAutomatico(i, s);
        std::printf("automatic pass, names found:   %8.1f ms  (%d linked)\n", ms(tempo), collegati);
        tempo.start();
        caricamentoFinale(i, s);
        std::printf("final load:                    %8.1f ms\n", ms(tempo));
    }

    // A run through the window in which the arbiter is shown every player.
    torneo(false);
    if (!avviaProgramma(t.app())) return 1;
    frmTorneo &f = *t.app().forms().trova<frmTorneo>();
    PannelloCaricamentoAnagrafiche &p = f.pannello<PannelloIscrizioni>().caricamento();
    QElapsedTimer tempo, parziale;
    const double processoreAllAvvio = msProcessore();
    tempo.start();
    f.azione(QStringLiteral("mnuCaricamentoAnagraficheComplete"))->trigger();
    if (dipingi) QCoreApplication::processEvents();  // the window painted, as after a real click
    const double avvio = ms(tempo);
    std::printf("start: automatic pass, list of %d loaded and sorted, first proposal: %8.1f ms\n",
                p.msgSelezioneCaricamento()->dati().Rows() - 1, avvio);
    parziale.start();
    int mostrati = 1;
    while (f.Interessato != 0 && f.Interessato < giocatori) {
        p.cmdCaricamentoAnagraficheContinua()->click();
        if (dipingi) QCoreApplication::processEvents();
        ++mostrati;
    }
    const double proposte = ms(parziale);
    const double processore = msProcessore() - processoreAllAvvio;
    std::printf("%d proposals by \"Continua\":    %8.1f ms  (%.2f ms each)\n", mostrati - 1, proposte,
                proposte / std::max(mostrati - 1, 1));
    std::printf("semi-automatic pass in all:    %8.1f ms  (processor time %.1f ms)\n", avvio + proposte, processore);
    parziale.start();
    p.cmdCaricamentoAnagraficheContinua()->click();
    std::printf("last \"Continua\" and final load: %8.1f ms\n", ms(parziale));
    return 0;
}
