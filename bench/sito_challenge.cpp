// The circuit's HTML report on a circuit of 3,000 players with 40 coded tournaments of 120 players
// after 7 rounds and every one of the 17 listing pages: the whole run wanted under 20 s. Each step is
// timed on its own, in the command's order (tournament sites, results index, listing pages, site
// index), then the whole command once more.
#include <QAction>
#include <QApplication>

#include <cstdio>

#include "circuits/ui/PannelloReportChallenge.h"
#include "circuits/ui/PannelloReportHtmlChallenge.h"
#include "circuits/ui/TorneiNascosti.h"
#include "circuits/ui/frmChallenge.h"
#include "core/RecordTorneo.h"
#include "core/ui/Applicazione.h"
#include "platform/Ambiente.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"
#include "support/ScriptedUi.h"
#include "support/Tornei.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

namespace {
// Writes a whole synthetic circuit to a temporary installation, then drives the circuit window's
// HTML report over it. The tournaments come first, each with its own file of players, and the
// circuit record lists them by file name; the window is loaded only when everything is on disk.
// The four steps are then called directly on the panels under a temporary operating mode, the list
// returned by the first feeding the second. Finally the menu action runs the lot again. Times are
// printed, and none of them changes the exit code.
constexpr int kGiocatoriCircuito = 3000;
constexpr int kTornei = 40;
constexpr int kGiocatoriTorneo = 120;
constexpr int kTurni = 7;
constexpr int kCircoli = 50;

// Tournament k: players drawn from the circuit by their codes, rounds played.
void torneo(AppTest &t, int k, Casuale &caso) {
    const QString stem = QStringLiteral("torneo%1").arg(k);
    scriviTorneo(t.installazione,
                 {.nome = stem, .titolo1 = stem, .giocatori = kGiocatoriTorneo, .turni = kTurni, .turnoInCorso = kTurni,
                  .turnoAttivo = kTurni, .tipo = "S", .modoElo = "0 "},
                 false);
    // Slot 0 stays unused, so that players keep their 1-based numbers as indexes.
    std::vector<int> elo(kGiocatoriTorneo + 1);
    for (int i = 1; i <= kGiocatoriTorneo; ++i) elo[i] = 1200 + caso.intero(1000);
    const bench::Turni turni = bench::giocaTurni(kGiocatoriTorneo, kTurni, elo, caso);
    std::vector<Record> g;
    // Tournament k takes 120 consecutive circuit numbers starting at k * 71 + 2: tournament 1 has
    // players 73 to 192, tournament 2 has 144 to 263, so neighbours share 49 players. The name and
    // CodiceIndividuale must use the same expression, or the name would belong to one circuit
    // player and the code to another.
    for (int i = 1; i <= kGiocatoriTorneo; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg((k * 71 + i) % kGiocatoriCircuito + 1), [&](Record &rec) {
            rec.set("EloCorrente", QString::number(elo[i]));
            rec.set("CodiceIndividuale", QString::number((k * 71 + i) % kGiocatoriCircuito + 1));
            bench::scriviTurni(rec, turni, i, kTurni);
        }));
    scriviGiocatori(t.installazione, stem, g);
}
}  // namespace

int main(int argc, char **argv) {
    // Decided by DISPLAY alone: with no display the offscreen plugin replaces even a
    // QT_QPA_PLATFORM set by the caller.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    AppTest t;
    // A single seeded generator passes through all the tournaments, so the draws of one depend on
    // how many the earlier ones made. Changing kTurni or kGiocatoriTorneo therefore changes the
    // later data too.
    Casuale caso(2026);
    bench::aggiungiCircoliSintetici(t.installazione, kCircoli);
    ChallengeProva prova{.nome = QStringLiteral("bench"), .titolo1 = QStringLiteral("GRAN PREMIO"),
                         .gareValide = 10, .database = true};
    // 7919 shares no factor with 9000, so the 3,000 scores are all different and look shuffled:
    // player 1 has 17919, player 2 has 16838. Odd players live in RM, even ones in TN.
    for (int i = 1; i <= kGiocatoriCircuito; ++i)
        prova.recordGiocatori.push_back(bench::giocatoreChallengeSintetico(
            i, kCircoli,
            {{"ProvinciaResidenza", i % 2 ? "RM" : "TN"},
             {"PunteggioGrandPrix", QString::number(10000 + (i * 7919) % 9000)},
             {"NumeroGareDisputate", QString::number(i % 24)}}));
    for (int k = 1; k <= kTornei; ++k) {
        torneo(t, k, caso);
        // The identifier is padded to three digits and the day stays within 1 to 28: k = 27 gives
        // 28/03/25 and k = 28 gives 01/03/25. The last argument has to equal the stem built in
        // torneo(), since it names the tournament's files.
        prova.tornei.push_back(voceTorneoChallenge(QStringLiteral("%1").arg(k, 3, 10, QChar('0')),
                                                   QStringLiteral("%1/03/25").arg(k % 28 + 1, 2, 10, QChar('0')),
                                                   QStringLiteral("RM"), QStringLiteral("torneo%1").arg(k)));
    }
    scriviChallenge(t.installazione, prova);
    frmChallenge &f = t.app().forms().carica<frmChallenge>();
    PannelloReportHtmlChallenge &html = f.pannello<PannelloReportHtmlChallenge>();

    QList<VoceRisultati> elenco;
    double siti = 0, indice = 0, pagine = 0, sito = 0;
    {
        // The steps below are called directly and not through the menu, so the mode is set here by
        // hand; the previous one is put back before the whole command is timed.
        const QString prima = t.app().stato.ModoOperativo;
        t.app().stato.ModoOperativo = QStringLiteral("Report");
        TorneiNascosti servizio(t.app());
        servizio.tieniCaricata();
        // The list filled here is the input of indiceRisultati, so the two steps cannot be
        // swapped.
        siti = bench::millisecondi([&] { elenco = html.sitiTornei(servizio); });
        indice = bench::millisecondi([&] { html.indiceRisultati(elenco); });
        pagine = bench::millisecondi([&] { html.pagineElenchi(); });
        sito = bench::millisecondi([&] { f.pannello<PannelloReportChallenge>().cmdSitoInternet_Click(); });
        t.app().stato.ModoOperativo = prima;
    }
    // trigger() runs the command before it returns, so the OK for its message has to be queued
    // beforehand.
    t.ui().rispondi(Risposta::OK);
    const double intero = bench::millisecondi([&] { f.azione(QStringLiteral("mnuReportInternetHTML"))->trigger(); });

    std::printf("tournament sites (%d x %d players):  %.1f ms\n", kTornei, kGiocatoriTorneo, siti);
    std::printf("results index:                       %.1f ms\n", indice);
    std::printf("17 listing pages (%d players):     %.1f ms\n", kGiocatoriCircuito, pagine);
    std::printf("site index:                          %.1f ms\n", sito);
    std::printf("whole command:                       %.1f ms (wanted under 20000)\n", intero);
    std::printf("last message: %s\n", t.ui().ultimoMessaggio().toUtf8().constData());
    return 0;
}
