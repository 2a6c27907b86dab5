// The work across an event of 10 members of 500 players after 11 rounds: the event-wide
// recalculation through the hidden individual window (wanted under 1 s) and one header correction
// written into every member (under 100 ms). The recalculation is printed beside ten bare runs of the
// engine (scoring and standings, one a member) and their ratio.
#include <QAction>
#include <QApplication>
#include <QListWidget>

#include <chrono>
#include <cstdio>

#include "core/FileTorneo.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "events/CorrezioniFestival.h"
#include "events/Festival.h"
#include "events/ui/frmFestival.h"
#include "platform/Ambiente.h"
#include "platform/Percorsi.h"
#include "rating/RicalcoloGiocatori.h"
#include "standings/Classifica.h"
#include "support/InstallazioneTemp.h"
#include "support/ScriptedUi.h"
#include "support/Tornei.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

namespace {
// Ten members of 500 players make 5,000 records in all, and both the bare runs and the window
// command work on these same files.
constexpr int kMembri = 10;
constexpr int kGiocatori = 500;
constexpr int kTurni = 11;

using bench::Cronometro;
using bench::ms;

// Writes one member tournament: the header first, with all rounds already played, then the player
// records under the same stem. `caso` is taken by reference, so each member continues the random
// sequence where the last one stopped, and changing the order of the draws changes every later
// member.
void membro(AppTest &t, const QString &stem, Casuale &caso) {
    scriviTorneo(t.installazione,
                 {.nome = stem, .titolo1 = stem, .giocatori = kGiocatori, .turni = kTurni, .turnoInCorso = kTurni,
                  .turnoAttivo = kTurni, .tipo = "A", .modoElo = "1 "},
                 false);
    // Slot 0 stays unused, so `elo[i]` belongs to player number i.
    std::vector<int> elo(kGiocatori + 1);
    for (int i = 1; i <= kGiocatori; ++i) elo[i] = 1400 + caso.intero(1000);
    const bench::Turni turni = bench::giocaTurni(kGiocatori, kTurni, elo, caso);
    std::vector<Record> g;
    for (int i = 1; i <= kGiocatori; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [&](Record &rec) {
            // The stored rating is the one the simulated games were given, so results and ratings
            // in the file agree.
            rec.set("EloCorrente", QString::number(elo[i]));
            rec.set("KappaCorrente", "20");
            bench::scriviTurni(rec, turni, i, kTurni);
        }));
    scriviGiocatori(t.installazione, stem, g);
}
}  // namespace

int main(int argc, char **argv) {
    // The platform is read when QApplication is constructed, so this must come before it; a value
    // set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qa(argc, argv);
    AppTest t;
    Casuale caso(2026);
    creaFestival(t.app().installazione(), QStringLiteral("Bench"));
    for (int m = 1; m <= kMembri; ++m) {
        const QString stem = QStringLiteral("m%1").arg(m);
        membro(t, stem, caso);
        aggiungiMembro(t.app().installazione(), stem);
    }
    const Installazione &inst = t.app().installazione();

    // Sums the scoring and standings time of the members. Each turn starts from a fresh Stato, and
    // loading the header stays outside the clock.
    double nudo = 0;
    for (int m = 1; m <= kMembri; ++m) {
        Stato s;
        s.NomeFile = QStringLiteral("m%1").arg(m);
        caricaFileDT2(inst, s);
        s.TorneoCaricato = true;
        const auto t0 = Cronometro::now();
        ricalcolaGiocatori(inst, s);
        (void)calcolaClassifica(inst, s);
        nudo += ms(t0, Cronometro::now());
    }

    // The window is loaded before the clock starts, so only the command is timed.
    frmFestival &f = t.app().forms().carica<frmFestival>();
    auto t0 = Cronometro::now();
    f.azione(QStringLiteral("mnuAggiornamentoAutomatico"))->trigger();
    const double ricalcolo = ms(t0, Cronometro::now());

    // The reply is registered before both the trigger and the click, so it is in place whichever
    // of them asks for input.
    t.ui().rispondiInput(QStringLiteral("ARBITRO BENCH"));
    f.azione(QStringLiteral("mnuCorrezioniPlurime"))->trigger();
    QListWidget *voci = f.findChild<QListWidget *>(QStringLiteral("lstElencoDati"));
    // `first()` needs at least one match, so the text must equal the list entry exactly.
    QListWidgetItem *arbitro = voci->findItems(QStringLiteral("Arbitro Torneo"), Qt::MatchExactly).first();
    t0 = Cronometro::now();
    // Emitting the signal runs directly connected slots before returning, so the clock stops after
    // their work. Opening the list and finding the entry are not counted.
    emit voci->itemClicked(arbitro);
    const double correzione = ms(t0, Cronometro::now());

    std::printf("recalculation of %d members x %d players: %.1f ms (wanted under 1000)\n", kMembri, kGiocatori,
                ricalcolo);
    // A ratio of 1 means the window adds nothing to the engine: 600 ms against 400 ms bare prints
    // 1.50.
    std::printf("ten bare engine runs: %.1f ms; ratio %.2f\n", nudo, ricalcolo / nudo);
    std::printf("header correction of %d members: %.1f ms (wanted under 100)\n", kMembri, correzione);
    return 0;
}
