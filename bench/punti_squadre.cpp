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
#include "TorneoSquadreSintetico.h"

using namespace talmor;
using namespace talmor::test;
using bench::Cronometro;
using bench::kScacchiere;
using bench::kSquadre;
using bench::kTurni;

namespace {

struct Valori {
    double v[8];
    std::optional<double> scacchiere[kScacchiere];
    bool operator==(const Valori &) const = default;
};

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication qapp(argc, argv);
    InstallazioneTemp inst;
    bench::scriviTorneoSquadre(inst);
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
