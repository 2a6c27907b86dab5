// The individual standings of a team tournament of 100 teams of 8 players, 8 boards, 11 rounds (800
// players): the whole command of the team window against the standings engine alone as it runs on
// the hidden main window (the two rankings, the report view, the scoring run). What the command adds
// beyond the engine (pointer, files read, the grid rearranged, filled and sized) is the difference;
// the limit is 100 ms. Also the player crosstable, which runs the standings first. Best of five.
#include <QAction>
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <numeric>

#include "PartiteSquadreSintetiche.h"
#include "TorneoSintetico.h"
#include "core/RecordTorneo.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Ambiente.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/ui/FlexGrid.h"
#include "standings/ui/PannelloRisultati.h"
#include "support/InstallazioneTemp.h"
#include "support/ScriptedUi.h"
#include "support/Tornei.h"
#include "teams/RecordSquadra.h"
#include "teams/TurniSquadre.h"
#include "teams/ui/frmSquadre.h"

using namespace talmor;
using namespace talmor::test;
using bench::Cronometro;
using bench::ms;

namespace {

constexpr int kSquadre = 100, kScacchiere = 8, kTurni = 11, kRipetizioni = 5;

// The games of bench::giocaPartiteSquadre, modulo 101.
void scriviCoppa(const InstallazioneTemp &inst) {
    bench::scriviTestataCoppa(inst, kSquadre, kScacchiere, kTurni);
    Casuale caso(47);
    const bench::PartiteSquadre partite = bench::giocaPartiteSquadre(kSquadre, kScacchiere, kTurni, 101, caso);
    const std::vector<Record> giocatori = bench::giocatoriPartite(partite, kScacchiere, caso);
    scriviGiocatori(inst, "Coppa", giocatori);
    QByteArray squadre;
    for (int i = 1; i <= kSquadre; ++i) {
        Record s(layoutRecordSquadra());
        s.set("NomeSquadra", QStringLiteral("Squadra %1").arg(i));
        squadre += s.byte();
    }
    inst.scrivi("tornei\\Coppa.sqd", squadre);
    inst.scrivi("basi\\UltimoSquadre.plr", "Coppa\r\n");
}

template <class F>
double migliore(F &&passo) {
    double m = 1e9;
    for (int k = 0; k < kRipetizioni; ++k) {
        const auto a = Cronometro::now();
        passo();
        m = std::min(m, ms(a, Cronometro::now()));
    }
    return m;
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qa(argc, argv);
    AppTest t;
    scriviCoppa(t.installazione);
    frmSquadre &f = t.app().forms().carica<frmSquadre>();
    f.azione("mnuClassificheIndividuali")->trigger();  // loads the main window once, as a first run does
    const double comando = migliore([&] { f.azione("mnuClassificheIndividuali")->trigger(); });
    const double motore = migliore([&] {
        frmTorneo &m = *t.app().forms().trova<frmTorneo>();
        m.subCaricaFileDT2();
        PannelloRisultati &r = m.pannello<PannelloRisultati>();
        r.subCalcoloClassifica();
        m.pannello<PannelloReport>().subApriFinestraStampe(
            QStringLiteral("Classifica al ") + basic::Str(t.app().stato.TurnoInCorso) + " turno.");
        r.subCalcolaParametriIndividuali();
        r.subCalcoloClassifica();
    });
    const double tabellone = migliore([&] { f.azione("mnuTabelloneGiocatori")->trigger(); });
    std::printf(
        "individual standings, 100 teams x 8 players, 11 rounds: command %.1f ms, engine %.1f ms, "
        "beyond the engine %.1f ms (limit 100)\n",
        comando, motore, comando - motore);
    std::printf("player crosstable (standings included): %.1f ms; rows %d, columns %d\n", tabellone,
                f.msgStampe()->dati().Rows(), f.msgStampe()->dati().Cols());
    if (!t.ui().prompts().empty()) {
        std::printf("unexpected message: %s\n", qPrintable(t.ui().prompts().back().testo));
        return 1;
    }
    return 0;
}
