// The homologation tables of an event of 10 members x 500 players: the build (wanted under 1 s), a
// recount of the fees (under 200 ms) and the opening of the homologation data window (under 1 s).
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <vector>

#include "core/RecordTorneo.h"
#include "events/DirittiFSI.h"
#include "events/Festival.h"
#include "events/Omologazione.h"
#include "events/ui/frmGestidatiFestival.h"
#include "platform/Record.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

namespace {
constexpr int kMembri = 10;
constexpr int kGiocatori = 500;

using bench::millisecondi;
}  // namespace

int main(int argc, char **argv) {
    // The platform must be chosen before QApplication is constructed, since Qt reads the variable
    // there. A value already in the environment wins, so the window can still be watched on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qa(argc, argv);
    AppTest t;
    creaFestival(t.app().installazione(), QStringLiteral("Bench"));
    for (int m = 1; m <= kMembri; ++m) {
        const QString stem = QStringLiteral("m%1").arg(m);
        Record r(layoutRecordTorneo());
        r.set("Denominazione", QStringLiteral("TORNEO %1").arg(m));
        r.set("DataInizio", QStringLiteral("10/05/24"));
        r.set("DataFine", QStringLiteral("12/05/24"));
        r.set("TipoAccoppiamento", QStringLiteral("S"));
        // The tournament file and, below, its player file are written under the same stem before
        // the member joins the event, so both are on disk by then.
        t.installazione.scrivi(QStringLiteral("tornei\\") + stem + QStringLiteral(".dt3"), r.byte());
        std::vector<Record> g;
        for (int i = 1; i <= kGiocatori; ++i)
            g.push_back(giocatore(QStringLiteral("GIOCATORE %1 %2").arg(m).arg(i), [&](Record &p) {
                // Two digits with a leading zero, cycling through 40 codes: player 7 gets "07",
                // player 40 gets "00", player 41 "01".
                p.set("Circolo", QStringLiteral("%1").arg(i % 40, 2, 10, QLatin1Char('0')));
                p.set("DataNascita", QStringLiteral("150385"));
            }));
        scriviGiocatori(t.installazione, stem, g);
        aggiungiMembro(t.app().installazione(), stem);
    }
    // 10 x 500 = 5,000: the players generated, not a count read back from the tables. All three
    // rates below divide by it.
    const int righe = kMembri * kGiocatori;
    // The order matters: the recount and the window are timed on the event as this build leaves
    // it.
    const double costruzione =
        millisecondi([&] { creaTabelleOmologazione(t.app().installazione(), {}, false); });
    const double conteggio = millisecondi([&] { subCalcolaDirittiFSI(t.app().installazione()); });
    const double finestra = millisecondi([&] { frmGestidatiFestival::apri(t.app()); });
    // Rows per millisecond times 1000: a build of 500 ms prints 10000 rows/s.
    std::printf("build: %.0f ms, %.0f rows/s (wanted < 1000 ms)\n", costruzione, righe / costruzione * 1000);
    std::printf("recount: %.0f ms, %.0f rows/s (wanted < 200 ms)\n", conteggio, righe / conteggio * 1000);
    std::printf("window open: %.0f ms, %.0f rows/s (wanted < 1000 ms)\n", finestra, righe / finestra * 1000);
    // The limits are only printed; a slow run still exits with 0.
    return 0;
}
