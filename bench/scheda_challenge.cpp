// The circuit player card on 5,000 players with 24 results each: opening the card screen (list
// filled, first player shown; wanted under 1 s), MostraDati of one player with its four lookups
// (wanted under 50 ms) and one keystroke in the name search (wanted under 50 ms). Each runs three
// times; the best time is kept.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

#include <cstdio>

#include "circuits/Challenge.h"
#include "circuits/ui/PannelloGestioneChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/ui/Applicazione.h"
#include "platform/Record.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

namespace {
constexpr int kGiocatori = 5000;
}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    AppTest t;
    aggiungiCircoloArchivio(t.installazione, "AA", "CIRCOLO AA");
    ChallengeProva prova{.nome = QStringLiteral("bench"), .gareValide = 10};
    for (int i = 1; i <= kGiocatori; ++i) {
        prova.recordGiocatori.push_back(giocatoreChallengeCon(
            QStringLiteral("GIOCATORE %1").arg((i * 7919) % kGiocatori), i,
            {{"ProvinciaResidenza", "MI"}, {"SiglaCircolo", "AA"}, {"PunteggioGrandPrix", "19000"},
             {"NumeroRisultatiValidi", "10"}, {"CodiceScuola", "12"}},
            bench::performanceSintetiche(i)));
    }
    scriviChallenge(t.installazione, prova);
    frmChallenge &f = t.app().forms().carica<frmChallenge>();
    PannelloGestioneChallenge &p = f.pannello<PannelloGestioneChallenge>();
    QAction *apri = f.azione(QStringLiteral("mnuCorrezioniDatiIndividuali"));
    auto *cerca = f.findChild<QLineEdit *>(QStringLiteral("txtCercaNomi"));

    const double apertura = bench::migliorDiTre([&] { apri->trigger(); });
    const double mostra = bench::migliorDiTre([&] { p.MostraDati(kGiocatori / 2); });
    int k = 0;
    const double tasto = bench::migliorDiTre([&] { cerca->setText(QStringLiteral("GIOCATORE 4%1").arg(++k)); });
    std::printf("card screen opened: %.1f ms for %d names (wanted < 1000)\n", apertura,
                int(f.findChild<QListWidget *>(QStringLiteral("lstSorted"))->count()));
    std::printf("MostraDati: %.1f ms (wanted < 50)\n", mostra);
    std::printf("search keystroke: %.1f ms (wanted < 50)\n", tasto);
    return 0;
}
