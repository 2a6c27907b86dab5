/*
 * Builds a team tournament on disk for benchmarks to load. The header is written first and then
 * patched with the board count. The rounds are then played in memory, into one string per team and
 * per player with a fixed slot for each round, and only afterwards copied into the records and
 * written out.
 */
#pragma once
// The benchmarks' synthetic team tournament "Coppa": 100 teams of 8 players, 8 boards, 11 rounds all
// paired and stored, with 800 player records carrying their boards and results.
#include <QString>

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/RecordTorneo.h"
#include "platform/FileCasuale.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "teams/RecordSquadra.h"
#include "teams/TurniSquadre.h"
#include "TorneoSintetico.h"

namespace talmor::bench {

// The pairing needs an even number of teams, or the last in the order stays unpaired, and at most
// 101, or two teams would share a sort key. Rounds must fit the 30 slots of the strings below.
inline constexpr int kSquadre = 100, kScacchiere = 8, kTurni = 11;

// Round r pairs the teams in the order of (i × (2r + 1)) mod 101, neighbours meeting; each board a
// game won, lost or drawn at random, the team's board points the sum.
inline void scriviTorneoSquadre(const test::InstallazioneTemp &inst) {
    using namespace talmor::test;
    test::scriviTorneo(inst, {.nome = "Coppa", .giocatori = kSquadre * kScacchiere, .turni = kTurni,
                              .turnoInCorso = kTurni, .tipo = "F"},
                       false);
    {
        FileCasuale t(inst.percorso("tornei\\Coppa.dt3"), 512);
        Record r = t.leggiRecord(1, layoutRecordTorneo());
        r.setCifre("NumeroGiocatoriSquadra", kScacchiere);
        t.scriviRecord(1, r);
    }
    std::vector<Record> squadre(kSquadre, Record(layoutRecordSquadra()));
    std::vector<Record> giocatori;
    for (int i = 0; i < kSquadre * kScacchiere; ++i)
        giocatori.push_back(giocatore(QStringLiteral("G%1").arg(i), [&](Record &g) {
            g.setCifre("NumeroSquadra", i / kScacchiere + 1);
        }));
    std::vector<QString> punti(kSquadre, QString(30, QChar(0))), avversari(kSquadre, QString(90, QLatin1Char('0')));
    std::vector<QString> scacchiere(giocatori.size(), QString(30, QLatin1Char('.'))),
        risultati(giocatori.size(), QString(30, QLatin1Char('.')));
    Casuale caso(11);
    const QString esiti[] = {QStringLiteral("1"), QStringLiteral("0"), QString(QChar(0xBD))};
    for (int r = 1; r <= kTurni; ++r) {
        std::vector<int> ordine(kSquadre);
        std::iota(ordine.begin(), ordine.end(), 1);
        // 101 is prime, so the keys are distinct and no two teams meet twice in these rounds. In
        // round 1 team 34 has key 102 % 101 = 1 and team 68 has key 2, so they meet.
        std::sort(ordine.begin(), ordine.end(),
                  [r](int a, int b) { return a * (2 * r + 1) % 101 < b * (2 * r + 1) % 101; });
        for (int m = 0; m + 1 < kSquadre; m += 2) {
            const int a = ordine[m], b = ordine[m + 1];
            double pa = 0;
            for (int s = 1; s <= kScacchiere; ++s) {
                const int e = caso.intero(3);
                // Zero-based player indices, matching the team numbers set above: board 1 of team
                // 34 is 33 * 8 + 0 = 264, and 264 / 8 + 1 = 34.
                const int ga = (a - 1) * kScacchiere + s - 1, gb = (b - 1) * kScacchiere + s - 1;
                scacchiere[ga][r - 1] = scacchiere[gb][r - 1] = carattereScacchiera(s);
                risultati[ga][r - 1] = esiti[e][0];
                // A draw (2) stays a draw for the opponent, while 1 - e swaps win and loss.
                risultati[gb][r - 1] = esiti[e == 2 ? 2 : 1 - e][0];
                pa += e == 0 ? 1 : e == 2 ? 0.5 : 0;
            }
            // Half points become a letter from "A": 4.5 gives "J", and the opponent's 3.5 gives
            // "H".
            punti[a - 1][r - 1] = QChar(65 + int(2 * pa));
            punti[b - 1][r - 1] = QChar(65 + int(2 * (kScacchiere - pa)));
            avversari[a - 1].replace(3 * (r - 1), 3, QString::asprintf("%03d", b));
            avversari[b - 1].replace(3 * (r - 1), 3, QString::asprintf("%03d", a));
        }
    }
    QByteArray file;
    for (int i = 0; i < kSquadre; ++i) {
        squadre[i].set("NomeSquadra", QStringLiteral("Squadra %1").arg(i + 1));
        squadre[i].set("PuntiScacchieraTurno", punti[i]);
        squadre[i].set("AvversarioSquadra", avversari[i]);
        file += squadre[i].byte();
    }
    inst.scrivi("tornei\\Coppa.sqd", file);
    for (std::size_t i = 0; i < giocatori.size(); ++i) {
        giocatori[i].set("ScacchieraTurno", scacchiere[i]);
        giocatori[i].set("Risultato", risultati[i]);
    }
    scriviGiocatori(inst, "Coppa", giocatori);
}

}  // namespace talmor::bench
