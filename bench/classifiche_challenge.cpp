// The circuit standings on 5,000 players with 24 results each and 10 results that count: the
// general standings (fill, sort, 5,000 positions written back; wanted under 300 ms) and the two
// best-player listings, each with the standings it runs first (wanted under 400 ms), through the
// circuit window's commands with 50 clubs in the local archive. Each runs three times; the best
// time is kept and set against a bare read and rewrite of every record of the same file.
#include <QAction>
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <functional>

#include "circuits/Challenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/ui/Applicazione.h"
#include "platform/FileCasuale.h"
#include "platform/Record.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"
#include "support/ScriptedUi.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

namespace {
constexpr int kGiocatori = 5000;
constexpr int kCircoli = 50;

double misura(const std::function<void()> &passo) { return bench::migliorDiTre(passo); }
}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    AppTest t;
    bench::aggiungiCircoliSintetici(t.installazione, kCircoli);
    ChallengeProva prova{.nome = QStringLiteral("bench"), .gareValide = 10};
    for (int i = 1; i <= kGiocatori; ++i) {
        prova.recordGiocatori.push_back(bench::giocatoreChallengeSintetico(
            i, kCircoli,
            {{"PunteggioGrandPrix", QString::number(10000 + (i * 7919) % 9000)},
             {"NumeroGareDisputate", QString::number(i % 24)},
             {"NumeroVittorie", QString::number(i % 3)}}));
    }
    scriviChallenge(t.installazione, prova);
    frmChallenge &f = t.app().forms().carica<frmChallenge>();

    const QString file = FileChallenge(t.app().installazione(), QStringLiteral("bench.ch2")).percorso(FileChallenge::Tipo::Giocatori);
    const double nudo = misura([&] {
        FileCasuale g(file, kLunghezzaRecordChallenge);
        for (int n = 1; n <= g.numeroRecord(); ++n) g.scriviRecord(n, g.leggiRecord(n, layoutGiocatoreChallenge()));
    });
    const double classifica = misura([&] { f.azione(QStringLiteral("mnuStampeClassifica"))->trigger(); });
    const double perAnno = misura([&] {
        t.ui().rispondiInput(QStringLiteral("3"));
        f.azione(QStringLiteral("mnuStampeDatiMiglioriPerAnno"))->trigger();
    });
    const double perFascia = misura([&] {
        t.ui().rispondiInput(QStringLiteral("3"));
        f.azione(QStringLiteral("mnuStampeDatiMigliori"))->trigger();
    });
    std::printf("bare read and rewrite of %d records: %.1f ms\n", kGiocatori, nudo);
    std::printf("ClassificaGenerale:              %.1f ms (wanted < 300), %.1f x the bare pass\n", classifica,
                classifica / nudo);
    std::printf("best by birth year and sex:      %.1f ms (wanted < 400), %.1f x\n", perAnno, perAnno / nudo);
    std::printf("best by sex and age class:       %.1f ms (wanted < 400), %.1f x\n", perFascia, perFascia / nudo);
    return 0;
}
