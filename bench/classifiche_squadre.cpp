// The team standings (computed, ranks stored and the grid filled), the team crosstable and one step
// of the team card on a 100-team, 8-board, 11-round team tournament with 800 players. Prints the
// times against their limits; exits 1 when one is over.
#include <QCoreApplication>
#include <cstdio>

#include "core/FileDelTorneo.h"
#include "core/Stato.h"
#include "platform/GridData.h"
#include "support/InstallazioneTemp.h"
#include "teams/ClassificheSquadre.h"
#include "TorneoSintetico.h"
#include "TorneoSquadreSintetico.h"

using namespace talmor;

namespace {

// The grid as the report surface fills it.
void riempi(const GrigliaSquadre &g) {
    GridData d;
    d.setCols(g.colonne);
    d.setFormatString(g.formato);
    d.setRows(int(g.righe.size()) + 1);
    for (int r = 0; r < int(g.righe.size()); ++r)
        for (int c = 0; c < g.righe[std::size_t(r)].size(); ++c) d.setTextMatrix(r + 1, c, g.righe[std::size_t(r)][c]);
}

bool riporta(const char *cosa, double ms, double limite) {
    std::printf("%s: %.1f ms (limit %.0f)\n", cosa, ms, limite);
    return ms < limite;
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication qapp(argc, argv);
    test::InstallazioneTemp inst;
    bench::scriviTorneoSquadre(inst);
    const FileDelTorneo file(Installazione(inst.cartella()), "Coppa");
    Stato stato;
    stato.NomeFile = "Coppa";

    bool entro = true;
    entro &= riporta("team standings, 100 teams, 8 boards, 11 rounds, 800 players", bench::millisecondi([&] {
                         const ClassificaSquadre c = classificaSquadre(file, stato);
                         memorizzaClassificaSquadre(file, c.squadre);
                         riempi(c.griglia);
                     }),
                     300);
    entro &= riporta("team crosstable", bench::millisecondi([&] { riempi(tabelloneSquadre(file, stato)); }), 100);
    int squadra = 1;
    double peggiore = 0;
    for (int passo = 0; passo < 10; ++passo) {
        squadra = squadraSuccessiva(squadra, numeroSquadreDelFile(file), true);
        peggiore = std::max(peggiore, bench::millisecondi([&] { riempi(cartellinoSquadra(file, stato, squadra).griglia); }));
    }
    entro &= riporta("team card step, the slowest of 10", peggiore, 50);
    return entro ? 0 : 1;
}
