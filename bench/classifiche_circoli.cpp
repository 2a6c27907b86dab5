// The club and school standings on 5,000 players in 300 clubs and 150 schools, each wanted under
// 500 ms: "Solo classifica" of the clubs (with its copy), "Con giocatori", the detail of the first
// club, and the school standings with and without their players, through the circuit window's
// commands with every club and school in the local archive. Each runs three times; the best time
// is kept.
#include <QAction>
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <functional>

#include "circuits/ui/frmChallenge.h"
#include "core/ui/Applicazione.h"
#include "platform/Db.h"
#include "platform/Record.h"
#include "platform/ui/FlexGrid.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

namespace {
constexpr int kGiocatori = 5000;
// Players are dealt out in turn, so 5,000 over 300 clubs gives 16 or 17 each, and over 150 schools
// 33 or 34.
constexpr int kCircoli = 300;
constexpr int kScuole = 150;

double misura(const std::function<void()> &passo) { return bench::migliorDiTre(passo); }
}  // namespace

// Fills the archive with clubs and schools, writes the circuit, then drives the window's commands.
// The limits are only printed: the exit code stays 0 even when one is exceeded.
int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    AppTest t;
    bench::aggiungiCircoliSintetici(t.installazione, kCircoli);
    {
        // The block closes this connection before the window's commands run. School codes run from
        // 1 to 150, the same range the players get below.
        Database db(t.installazione.percorso(QStringLiteral("archivi\\database.mdb")));
        for (int s = 1; s <= kScuole; ++s)
            db.esegui(QStringLiteral("INSERT INTO Scuole (idScuola, TipoScuola, Denominazione, Citta, "
                                     "Provincia) VALUES (?, ?, ?, ?, ?)"),
                      {s, "ITIS", QStringLiteral("SCUOLA %1").arg(s), "PISA", "PI"});
    }
    ChallengeProva prova{.nome = QStringLiteral("bench"), .gareValide = 10, .giocatoriCircolo = 4};
    // Scores look shuffled but are the same on each run: player 1 gets 17919, player 2 gets 16838.
    // Since 7919 shares no factor with 9000, the 5,000 scores are all different, so the sort meets
    // no ties on them. The stored position is just the player's number and does not follow the
    // score.
    for (int i = 1; i <= kGiocatori; ++i) {
        prova.recordGiocatori.push_back(
            giocatoreChallengeCon(QStringLiteral("GIOCATORE %1").arg(i), i,
                                  {{"SiglaCircolo", bench::siglaCircolo(i % kCircoli)},
                                   {"CodiceScuola", QString::number(1 + i % kScuole)},
                                   {"AnnoNascita", QString::number(90 + i % 20)},
                                   {"PosizioneChallenge", QString::number(i)},
                                   {"PunteggioGrandPrix", QString::number(10000 + (i * 7919) % 9000)},
                                   {"NumeroRisultatiValidi", QString::number(i % 10)},
                                   {"NumeroGareDisputate", QString::number(i % 24)},
                                   {"NumeroVittorie", QString::number(i % 3)}},
                                  bench::performanceSintetiche(i)));
    }
    scriviChallenge(t.installazione, prova);
    frmChallenge &f = t.app().forms().carica<frmChallenge>();
    // Takes the object name of a menu action, triggers it three times and returns the best time in
    // milliseconds. The action is looked up again in each run, inside the measurement.
    auto comando = [&](const char *nome) {
        return misura([&] { f.azione(QString::fromUtf8(nome))->trigger(); });
    };
    const double solo = comando("mnuStampeClassificaCircoli");
    auto *circoli = f.findChild<FlexGrid *>(QStringLiteral("msgInformazioniCircoli"));
    // Has to follow the club standings: the double click on row 1 needs the grid already filled
    // with clubs. Moving it above that command would leave it no club to open.
    const double dettaglio = misura([&] { circoli->doppioClick(1, 1); });
    const double conGiocatori = comando("mnuStampeClassificaCircoliAnalitica");
    const double scuole = comando("mnuClassificaPerScuola");
    const double soloScuole = comando("mnuClassificaPerScuoleNoGiocatori");
    std::printf("clubs, standings only:      %.1f ms (wanted < 500)\n", solo);
    std::printf("club detail:                %.1f ms (wanted < 500)\n", dettaglio);
    std::printf("clubs with players:         %.1f ms (wanted < 500)\n", conGiocatori);
    std::printf("schools with players:       %.1f ms (wanted < 500)\n", scuole);
    std::printf("schools, standings only:    %.1f ms (wanted < 500)\n", soloScuole);
    return 0;
}
