// "Calendario e dati a referto" on a 100-team, 8-board, 11-round team tournament with 800 players:
// the report reads the player file once a round, not once a match, so its time stays within a few
// bare reads of the player file per round (reading it for each of the 50 matches would be some 50
// times that). Prints the times and the ratio; exits 1 when the ratio is over its limit.
#include <QCoreApplication>
#include <cstdio>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "support/InstallazioneTemp.h"
#include "teams/RefertiSquadre.h"
#include "TorneoSintetico.h"
#include "TorneoSquadreSintetico.h"

using namespace talmor;

int main(int argc, char **argv) {
    QCoreApplication qapp(argc, argv);
    test::InstallazioneTemp inst;
    bench::scriviTorneoSquadre(inst);
    QByteArray turno;
    for (int t = 1; t <= bench::kSquadre; ++t) turno += QByteArray::number(t) + "\r\n";
    for (int r = 1; r <= bench::kTurni; ++r) inst.scrivi("tornei\\Coppa." + QString::number(r), turno);
    const FileDelTorneo file(Installazione(inst.cartella()), "Coppa");

    std::size_t righe = 0;
    const double referti = bench::millisecondi([&] {
        const RefertiSquadre r = refertiSquadre(file);
        GridData g;
        riempiRefertiSquadre(r, g);
        righe = r.righe.size();
    });
    const double lettura = bench::millisecondi([&] {
        for (int r = 1; r <= bench::kTurni; ++r) {
            FileCasuale g = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, layoutRecordGiocatore().lunghezza());
            for (int n = 1; n <= g.numeroRecord(); ++n) g.leggiRecord(n, layoutRecordGiocatore());
        }
    });
    const double rapporto = referti / std::max(lettura, 0.001);
    constexpr double kLimite = 8;
    std::printf("scoresheet, %zu rows: %.1f ms; the player file read once a round: %.1f ms; ratio %.1f (limit %.0f)\n",
                righe, referti, lettura, rapporto, kLimite);
    return rapporto < kLimite ? 0 : 1;
}
