#pragma once
// Loading player data from a generated archive into a generated tournament, through the main window:
// the automatic pass alone with every name found; then a run in which no name matches exactly (every
// player is shown), timed from the menu command (automatic pass, loading and sorting the archive
// list, the first proposal) through the "Continua" that propose the others, and the final load.
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRandomGenerator>
#include <algorithm>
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

namespace talmor::bench {

inline QString sillabeNome(QRandomGenerator &g, int quante) {
    static const char consonanti[] = "BCDFGLMNPRSTVZ";
    static const char vocali[] = "AEIOU";
    QString s;
    for (int i = 0; i < quante; ++i) {
        s += QLatin1Char(consonanti[g.bounded(int(sizeof consonanti) - 1)]);
        s += QLatin1Char(vocali[g.bounded(int(sizeof vocali) - 1)]);
    }
    return s;
}

inline double ms(const QElapsedTimer &t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// The processor time of this thread so far, in milliseconds: on a busy machine it moves less than
// the clock on the wall.
inline double msProcessore() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Milliseconds, but where said otherwise.
struct TempiArchivio {
    int collegati = 0;       // players the automatic pass linked
    double automatico = 0;   // the automatic pass, names found
    double caricamento = 0;  // its final load
    bool avviato = false;    // the program started on the tournament; nothing below without it
    int lista = 0;           // rows of the archive list shown
    double avvio = 0;        // menu command to the first proposal
    int proposte = 0;        // proposals by "Continua"
    double continua = 0;     // their time
    double processore = 0;   // processor time of the semi-automatic pass
    double ultimo = 0;       // the last "Continua" and the final load
    double inTutto() const { return avvio + continua; }  // the semi-automatic pass in all
};

// `archivio` archive players, a tournament of `giocatori`; `dipingi`: the window is brought up to
// date and painted after each step, as after a real click.
inline TempiArchivio misuraArchivio(int archivio, int giocatori, bool dipingi) {
    TempiArchivio m;
    test::AppTest t;
    QRandomGenerator g(20261221);
    QStringList nomi;
    {
        Database db(t.installazione.percorso(QStringLiteral("archivi\\database.mdb")));
        Transazione tr(db);
        for (int i = 1; i <= archivio; ++i) {
            const QString nome =
                sillabeNome(g, 2 + g.bounded(3)) + QStringLiteral(" ") + sillabeNome(g, 2 + g.bounded(2));
            nomi << nome;
            db.esegui(
                QStringLiteral("INSERT INTO Anagrafe (idCodice, CognomeNome, Sesso, Citta, SiglaProvincia, "
                               "DataDiNascita, Categoria, idCircolo, EloItalia, KappaEloItalia) "
                               "VALUES (?, ?, 'M', 'Verona', 'VR', ?, 'NC', 'VR', 1440, 30)"),
                {i, nome, QDate(1950, 1, 1).addDays(g.bounded(20000))});
            db.esegui(
                QStringLiteral("INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente, KappaCorrente) "
                               "VALUES (?, 'LOC', ?, 20)"),
                {i, 1000 + g.bounded(1400)});
        }
        tr.conferma();
    }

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
        m.collegati = collegamentoAutomatico(i, s);
        m.automatico = ms(tempo);
        tempo.start();
        caricamentoFinale(i, s);
        m.caricamento = ms(tempo);
    }

    // A run through the window in which the arbiter is shown every player.
    torneo(false);
    m.avviato = avviaProgramma(t.app());
    if (!m.avviato) return m;
    frmTorneo &f = *t.app().forms().trova<frmTorneo>();
    PannelloCaricamentoAnagrafiche &p = f.pannello<PannelloIscrizioni>().caricamento();
    QElapsedTimer tempo, parziale;
    const double processoreAllAvvio = msProcessore();
    tempo.start();
    f.azione(QStringLiteral("mnuCaricamentoAnagraficheComplete"))->trigger();
    if (dipingi) QCoreApplication::processEvents();
    m.avvio = ms(tempo);
    m.lista = p.msgSelezioneCaricamento()->dati().Rows() - 1;
    parziale.start();
    int mostrati = 1;
    while (f.Interessato != 0 && f.Interessato < giocatori) {
        p.cmdCaricamentoAnagraficheContinua()->click();
        if (dipingi) QCoreApplication::processEvents();
        ++mostrati;
    }
    m.continua = ms(parziale);
    m.processore = msProcessore() - processoreAllAvvio;
    m.proposte = mostrati - 1;
    parziale.start();
    p.cmdCaricamentoAnagraficheContinua()->click();
    m.ultimo = ms(parziale);
    return m;
}

}  // namespace talmor::bench
