#pragma once
// The games of a synthetic team tournament, every round paired and stored: round r pairs the teams
// in the order of (i × (2r + 1)) mod `modulo`, neighbours meeting; board b of the two teams plays one
// game, won, lost or drawn at random. Player p (from 0) is board p mod `scacchiere` + 1 of team
// p / `scacchiere` + 1.
#include <QString>
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "core/RecordTorneo.h"
#include "platform/Ambiente.h"
#include "platform/FileCasuale.h"
#include "platform/Record.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "teams/TurniSquadre.h"

namespace talmor::bench {

// tornei\Coppa.dt3 of a team tournament (pairing "F") of `squadre` teams of `scacchiere` players,
// `turni` rounds all played and active, Titolo1 `titolo1`; basi\Ultimo.plr is not written.
inline void scriviTestataCoppa(const test::InstallazioneTemp &inst, int squadre, int scacchiere, int turni,
                               const QString &titolo1 = {}) {
    test::scriviTorneo(inst,
                       {.nome = "Coppa",
                        .titolo1 = titolo1,
                        .giocatori = squadre * scacchiere,
                        .turni = turni,
                        .turnoInCorso = turni,
                        .turnoAttivo = turni,
                        .tipo = "F"},
                       false);
    FileCasuale t(inst.percorso("tornei\\Coppa.dt3"), 512);
    Record r = t.leggiRecord(1, layoutRecordTorneo());
    r.setCifre("NumeroGiocatoriSquadra", scacchiere);
    t.scriviRecord(1, r);
}

struct PartiteSquadre {
    std::vector<std::vector<std::pair<int, int>>> incontri;  // per round, the team numbers White, Black
    // Per player, the fields as the match store writes them.
    std::vector<QString> scacchiere, risultati, colori, avversari;
};

inline PartiteSquadre giocaPartiteSquadre(int squadre, int scacchiere, int turni, int modulo, Casuale &caso) {
    const int n = squadre * scacchiere;
    PartiteSquadre p{{},
                     std::vector<QString>(n, QString(30, '.')),
                     std::vector<QString>(n, QString(30, '.')),
                     std::vector<QString>(n, QString(30, ' ')),
                     std::vector<QString>(n, QString(90, '0'))};
    const QChar esiti[] = {u'1', u'0', QChar(0xBD)};
    for (int r = 1; r <= turni; ++r) {
        std::vector<int> ordine(squadre);
        std::iota(ordine.begin(), ordine.end(), 1);
        std::sort(ordine.begin(), ordine.end(),
                  [r, modulo](int a, int b) { return a * (2 * r + 1) % modulo < b * (2 * r + 1) % modulo; });
        p.incontri.emplace_back();
        for (int m = 0; m + 1 < squadre; m += 2) {
            p.incontri.back().push_back({ordine[m], ordine[m + 1]});
            for (int s = 1; s <= scacchiere; ++s) {
                const int e = caso.intero(3);
                const int a = (ordine[m] - 1) * scacchiere + s - 1,
                          b = (ordine[m + 1] - 1) * scacchiere + s - 1;
                p.scacchiere[a][r - 1] = p.scacchiere[b][r - 1] = carattereScacchiera(s);
                p.risultati[a][r - 1] = esiti[e];
                p.risultati[b][r - 1] = esiti[e == 2 ? 2 : 1 - e];
                p.colori[a][r - 1] = s % 2 ? u'b' : u'n';
                p.colori[b][r - 1] = s % 2 ? u'n' : u'b';
                p.avversari[a].replace(3 * (r - 1), 3, QString::asprintf("%03d", b + 1));
                p.avversari[b].replace(3 * (r - 1), 3, QString::asprintf("%03d", a + 1));
            }
        }
    }
    return p;
}

// The player records of the games: "GIOCATORE <p + 1>" with his team, board letter, EloCorrente 1400
// + a random 0 to 999, and the fields of his games.
inline std::vector<Record> giocatoriPartite(const PartiteSquadre &p, int scacchiere, Casuale &caso) {
    std::vector<Record> giocatori;
    for (std::size_t i = 0; i < p.scacchiere.size(); ++i)
        giocatori.push_back(test::giocatore(QStringLiteral("GIOCATORE %1").arg(i + 1), [&](Record &g) {
            g.setCifre("NumeroSquadra", int(i) / scacchiere + 1);
            g.set("OrdineScacchiera", QString(QChar(65 + int(i) % scacchiere)));
            g.set("EloCorrente", QString::number(1400 + caso.intero(1000)));
            g.set("ScacchieraTurno", p.scacchiere[i]);
            g.set("Risultato", p.risultati[i]);
            g.set("Colore", p.colori[i]);
            g.set("SorteggioAvversario", p.avversari[i]);
        }));
    return giocatori;
}

}  // namespace talmor::bench
