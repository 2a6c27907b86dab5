// The event reports on an event of 10 member tournaments of 500 players each: the province and the
// region standings and the participant list (each wanted under 500 ms), each against a bare read of
// the ten player files. The region report asks the region of a player's province for every
// row-and-player pair; the lookups kept for the command answer all but the first of each code. Each
// runs three times; the best time is kept.
#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <functional>

#include "core/RecordTorneo.h"
#include "events/ClassificaTerritoriale.h"
#include "events/ElenchiFestival.h"
#include "events/Festival.h"
#include "events/MembriLetti.h"
#include "core/RicercheComando.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

namespace {
constexpr int kMembri = 10;
constexpr int kGiocatori = 500;

double misura(const std::function<void()> &passo) { return bench::migliorDiTre(passo); }
}  // namespace

int main(int argc, char **argv) {
    QCoreApplication a(argc, argv);
    InstallazioneTemp inst;
    const Installazione i(inst.cartella());
    inst.scrivi(QStringLiteral("basi\\Ultimo.fst"), "Bench\r\n");
    FileCopy(i.percorso(QStringLiteral("archivi\\tariffafsi.mdb")), i.percorso(QStringLiteral("Festival\\Bench.mdb")));
    const char *province[] = {"MI", "RM", "TO", "NA", "BO", "FI", "GE", "VE", "BA", "PA", "  ", "XX", "BG", "CT"};
    for (int m = 0; m < kMembri; ++m) {
        const QString stem = QStringLiteral("open_%1").arg(m);
        Record r(layoutRecordTorneo());
        r.set("NomeFile", stem);
        r.set("Denominazione", QStringLiteral("OPEN %1").arg(m));
        inst.scrivi(QStringLiteral("tornei\\") + stem + QStringLiteral(".dt3"), r.byte());
        std::vector<Record> giocatori;
        for (int g = 0; g < kGiocatori; ++g)
            giocatori.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg((g * 7919 + m) % 100000), [&](Record &x) {
                x.set("SiglaProvincia", QString::fromUtf8(province[(g * 31 + m) % std::size(province)]));
                x.set("PosizioneClassifica", QString::number(g + 1));
                x.set("Circolo", QStringLiteral("%1").arg(g % 40, 2, 10, QLatin1Char('0')));
            }));
        scriviGiocatori(inst, stem, giocatori);
        aggiungiMembro(i, stem);
    }
    const double lettura = misura([&] { leggiMembriFestival(i); });
    std::printf("%-22s %8.1f ms\n", "lettura dei giocatori", lettura);
    struct Passo {
        const char *nome;
        std::function<void()> f;
    } passi[] = {
        {"per provincia",
         [&] {
             GridData g;
             riempiClassificaTerritoriale(g, leggiClassificaTerritoriale(i, Territorio::Provincia));
         }},
        {"per regione",
         [&] {
             GridData g;
             riempiClassificaTerritoriale(g, leggiClassificaTerritoriale(i, Territorio::Regione));
         }},
        {"elenco partecipanti",
         [&] {
             GridData g;
             RicercheComando r(i);
             riempiElencoPartecipanti(g, leggiMembriFestival(i), r);
         }},
    };
    int lenti = 0;
    for (const Passo &p : passi) {
        const double ms = misura(p.f);
        std::printf("%-22s %8.1f ms (limite 500, %.1f volte la lettura)%s\n", p.nome, ms, ms / lettura,
                    ms > 500 ? "  LENTO" : "");
        lenti += ms > 500;
    }
    return lenti ? 1 : 0;
}
