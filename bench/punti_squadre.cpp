// The points and tie-breaks of every team of a 100-team, 8-board, 11-round team tournament with 800
// players, as the standings ask them: board points, match points, the points on each board and the
// six tie-breaks, from one read of the files. The values are checked against the operations that
// read their files on every call. Prints the times.
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <numeric>

#include "core/FileDelTorneo.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "platform/Ambiente.h"
#include "platform/FileCasuale.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "teams/PuntiSquadre.h"
#include "teams/RecordSquadra.h"
#include "teams/TurniSquadre.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;
using bench::Cronometro;

namespace {

constexpr int kSquadre = 100, kScacchiere = 8, kTurni = 11;

// Round r pairs the teams in the order of (i × (2r + 1)) mod 101, neighbours meeting; each board a
// game won, lost or drawn at random, the team's board points the sum.
void scriviTorneo(const InstallazioneTemp &inst) {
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
        std::sort(ordine.begin(), ordine.end(),
                  [r](int a, int b) { return a * (2 * r + 1) % 101 < b * (2 * r + 1) % 101; });
        for (int m = 0; m + 1 < kSquadre; m += 2) {
            const int a = ordine[m], b = ordine[m + 1];
            double pa = 0;
            for (int s = 1; s <= kScacchiere; ++s) {
                const int e = caso.intero(3);
                const int ga = (a - 1) * kScacchiere + s - 1, gb = (b - 1) * kScacchiere + s - 1;
                scacchiere[ga][r - 1] = scacchiere[gb][r - 1] = carattereScacchiera(s);
                risultati[ga][r - 1] = esiti[e][0];
                risultati[gb][r - 1] = esiti[e == 2 ? 2 : 1 - e][0];
                pa += e == 0 ? 1 : e == 2 ? 0.5 : 0;
            }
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

struct Valori {
    double v[8];
    std::optional<double> scacchiere[kScacchiere];
    bool operator==(const Valori &) const = default;
};

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication qapp(argc, argv);
    InstallazioneTemp inst;
    scriviTorneo(inst);
    const FileDelTorneo file(Installazione(inst.cartella()), "Coppa");
    Stato stato;
    stato.NomeFile = "Coppa";
    stato.TurnoInCorso = kTurni;
    stato.NumeroTurni = kTurni;

    std::vector<Valori> veloci(kSquadre + 1);
    const auto t0 = Cronometro::now();
    {
        const PuntiSquadre p(file, stato);
        for (int s = 1; s <= kSquadre; ++s) {
            Valori &v = veloci[s];
            const Spareggi i = p.spareggiIndividuali(s, kScacchiere), q = p.spareggiSquadra(s, kScacchiere);
            v = {{p.puntiIndividuali(s), p.puntiSquadra(s), i.buholz, q.buholz, i.scarto, q.scarto, i.sonneborg,
                  q.sonneborg}};
            for (int b = 1; b <= kScacchiere; ++b) v.scacchiere[b - 1] = p.puntiScacchiera(b, s);
        }
    }
    const auto t1 = Cronometro::now();
    std::printf("points and tie-breaks, 100 teams, 8 boards, 11 rounds, 800 players: %.1f ms (limit 100)\n",
                bench::ms(t0, t1));

    int diversi = 0;
    const auto t2 = Cronometro::now();
    for (int s = 1; s <= kSquadre; ++s) {
        Valori v{{funPuntiIndividuali(file, stato, s), funPuntiSquadra(file, stato, s),
                  funBuholzPuntiIndividuali(file, stato, s), funBuholzPuntiSquadra(file, stato, s),
                  funScartoPuntiIndividuali(file, stato, s), funScartoPuntiSquadra(file, stato, s),
                  funSonneborgPuntiIndividuali(file, stato, s, kScacchiere),
                  funSonneborgPuntiSquadra(file, stato, s, kScacchiere)}};
        for (int b = 1; b <= kScacchiere; ++b) v.scacchiere[b - 1] = funCalcolaPuntiScacchiera(file, stato, b, s);
        if (!(v == veloci[s])) ++diversi;
    }
    const auto t3 = Cronometro::now();
    std::printf("the same, reading the files on every call: %.1f ms; teams whose values differ: %d\n",
                bench::ms(t2, t3), diversi);
    return diversi == 0 ? 0 : 1;
}
