#pragma once
// The standings engine after 11 rounds against a bare read and rewrite of the same player file: the
// scoring run of every reset (points, wins, tie-breaks, entry ratings, rating changes) and the
// general standings. Results are synthetic but complete: every player has an opponent, a colour and
// a result in every round, ratings from 1400 to 2400. Five repetitions, the best time of each kept.
#include <algorithm>
#include <vector>

#include "TorneoSintetico.h"
#include "core/FileDelTorneo.h"
#include "core/FileTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "platform/Ambiente.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "rating/EloIngresso.h"
#include "rating/RicalcoloGiocatori.h"
#include "rating/VariazioniElo.h"
#include "standings/Classifica.h"
#include "standings/Punteggio.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

namespace talmor::bench {

// n players, 11 rounds: round r pairs player i with the player (i + r) places down in a rotation,
// the higher-rated one winning three games in four.
inline void preparaTorneoMotore(const test::InstallazioneTemp &inst, int n, Casuale &caso) {
    const int turni = 11;
    test::scriviTorneo(inst, {.giocatori = n,
                              .turni = turni,
                              .turnoInCorso = turni,
                              .turnoAttivo = turni,
                              .tipo = "A",
                              .modoElo = "1 "});
    std::vector<int> elo(n + 1);
    for (int i = 1; i <= n; ++i) elo[i] = 1400 + caso.intero(1000);
    const Turni t = giocaTurni(n, turni, elo, caso);
    std::vector<Record> g;
    for (int i = 1; i <= n; ++i)
        g.push_back(test::giocatore(QStringLiteral("GIOCATORE %1").arg(i), [&](Record &rec) {
            rec.set("EloCorrente", QString::number(elo[i]));
            rec.set("KappaCorrente", "20");
            rec.set("Colore", t.colori[i]);
            rec.set("Risultato", t.risultati[i] + QString(30 - turni, '.'));
            rec.set("SorteggioAvversario", t.avversari[i] + QString(90 - 3 * turni, '0'));
        }));
    test::scriviGiocatori(inst, "Prova", g);
}

// Milliseconds of one size. The first repetition also times the three computations as their own
// menu commands run them (`punteggio`, `ingresso`, `variazioni`) and the engine's ranking and grid.
struct TempiMotore {
    int giocatori = 0;
    double punteggio = 0, ingresso = 0, variazioni = 0, ordine = 0, griglia = 0;
    double motore = 1e9, classifica = 1e9, nudo = 1e9;  // best of the repetitions
};

// The sizes are measured in turn with one `caso`, so that each tournament is the one of the
// sequence 100, 500, 999 from the seed.
inline TempiMotore misuraMotore(int n, Casuale &caso) {
    TempiMotore m;
    m.giocatori = n;
    test::InstallazioneTemp inst;
    preparaTorneoMotore(inst, n, caso);
    Installazione i(inst.cartella());
    Stato s;
    s.NomeFile = "Prova";
    caricaFileDT2(i, s);
    s.TorneoCaricato = true;
    s.TipoTabellaElo = QStringLiteral("1 - Elo Intero Performance Tagliata");
    const int ripetizioni = 5;
    for (int k = 0; k < ripetizioni; ++k) {
        GridData g;
        if (k == 0) {
            // The three computations as their own menu commands run them, each with its grid.
            auto ta = Cronometro::now();
            calcolaParametriIndividuali(i, s);
            auto tb = Cronometro::now();
            subCalcolaPerformanceDiIngresso(i, s, g);
            auto tc = Cronometro::now();
            subCalcolaVariazioniElo(i, s, g);
            m.punteggio = ms(ta, tb);
            m.ingresso = ms(tb, tc);
            m.variazioni = ms(tc, Cronometro::now());
        }
        // The engine as every reset runs it: one reading of the player file.
        auto t0 = Cronometro::now();
        ricalcolaGiocatori(i, s);
        auto t1 = Cronometro::now();
        auto righe = calcolaClassifica(i, s);
        auto tm = Cronometro::now();
        riempiGrigliaClassifica(i, s, righe, g);
        if (k == 0) {
            m.ordine = ms(t1, tm);
            m.griglia = ms(tm, Cronometro::now());
        }
        auto t2 = Cronometro::now();
        {
            FileCasuale f(FileDelTorneo(i, QStringLiteral("Prova")).giocatori(), 512);
            for (int r = 1; r <= n; ++r) f.scriviRecord(r, f.leggiRecord(r, layoutRecordGiocatore()));
        }
        auto t3 = Cronometro::now();
        m.motore = std::min(m.motore, ms(t0, t1));
        m.classifica = std::min(m.classifica, ms(t1, t2));
        m.nudo = std::min(m.nudo, ms(t2, t3));
    }
    return m;
}

}  // namespace talmor::bench
