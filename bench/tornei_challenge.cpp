// The circuit commands that recompute every circuit tournament through the hidden main window, on
// 40 coded tournaments of 120 players (7 rounds) and a circuit of 3,000 players in 50 clubs: the
// rating-change report and the summary document (each wanted under 5 s), the reduced internet text
// report (the main window loaded 40 times; under 10 s) and the full one (under 3 s, its two
// best-player questions answered at once). Each is printed with its time per tournament and the
// share of the standings engine: the same 40 recomputations (report view, individual values,
// standings) timed alone through the driver the commands use.
#include <QAction>
#include <QApplication>

#include <cstdio>
#include <functional>

#include "circuits/ui/TorneiNascosti.h"
#include "circuits/ui/frmChallenge.h"
#include "core/Puntatori.h"
#include "core/RecordTorneo.h"
#include "core/ui/Applicazione.h"
#include "platform/Ambiente.h"
#include "platform/Record.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"
#include "support/ScriptedUi.h"
#include "support/Tornei.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

namespace {
constexpr int kTornei = 40;
constexpr int kGiocatoriTorneo = 120;
constexpr int kTurni = 7;
constexpr int kGiocatoriChallenge = 3000;
constexpr int kCircoli = 50;

QString nomeTorneo(int k) { return QStringLiteral("T%1").arg(k, 2, 10, QChar(u'0')); }

// Tournament k: 120 players, one in ten not linked to the circuit, the others spread over it so
// that most circuit players meet in one to three tournaments.
void preparaTorneo(const InstallazioneTemp &inst, int k, Casuale &caso) {
    scriviTorneo(inst,
                 {.nome = nomeTorneo(k), .titolo1 = QStringLiteral("TORNEO %1").arg(k), .giocatori = kGiocatoriTorneo,
                  .turni = kTurni, .turnoInCorso = kTurni, .turnoAttivo = kTurni, .tipo = "S", .modoElo = "1 "},
                 false);
    std::vector<int> elo(kGiocatoriTorneo + 1);
    for (int i = 1; i <= kGiocatoriTorneo; ++i) elo[i] = 1300 + caso.intero(900);
    const bench::Turni t = bench::giocaTurni(kGiocatoriTorneo, kTurni, elo, caso);
    std::vector<Record> g;
    for (int i = 1; i <= kGiocatoriTorneo; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg((i * 25 + k * 71) % kGiocatoriChallenge + 1), [&](Record &rec) {
            rec.set("EloCorrente", QString::number(elo[i]));
            rec.set("KappaCorrente", "30");
            rec.set("Circolo", bench::siglaCircolo(i % kCircoli));
            rec.set("CodiceIndividuale", i % 10 ? QString::number((i * 25 + k * 71) % kGiocatoriChallenge + 1) : QString());
            bench::scriviTurni(rec, t, i, kTurni);
        }));
    scriviGiocatori(inst, nomeTorneo(k), g);
}

Record voceTorneo(int k) {
    // Dates over 1998 to 2009 and out of record order, so that the work list really sorts.
    Record r = voceTorneoChallenge(QStringLiteral("%1").arg(k + 1, 3, 10, QChar(u'0')),
                                   QStringLiteral("%1/%2/%3")
                                       .arg(1 + (k * 7) % 28, 2, 10, QChar(u'0'))
                                       .arg(1 + (k * 5) % 12, 2, 10, QChar(u'0'))
                                       .arg((98 + (k * 13) % 12) % 100, 2, 10, QChar(u'0')),
                                   QStringLiteral("MI"), nomeTorneo(k));
    r.set("Localita", QStringLiteral("LOCALITA %1").arg(k));
    r.set("NumPartecipanti", QString::number(kGiocatoriTorneo).rightJustified(4));
    return r;
}

void stampa(const char *nome, double ms, double limite, double motore) {
    std::printf("%-36s %8.0f ms (wanted < %5.0f)  %6.1f ms a tournament, engine %4.0f%%%s\n", nome, ms, limite,
                ms / kTornei, motore > 0 ? 100 * motore / ms : 0.0, ms > limite ? "  SLOW" : "");
}
}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    AppTest t;
    t.ui().fallimento = [](const QString &) {};  // unanswered boxes take their default button
    Casuale caso(63);
    bench::aggiungiCircoliSintetici(t.installazione, kCircoli);
    ChallengeProva prova{.nome = QStringLiteral("bench"), .titolo1 = QStringLiteral("GRAN PREMIO"), .gareValide = 5,
                         .database = true};
    for (int i = 1; i <= kGiocatoriChallenge; ++i)
        prova.recordGiocatori.push_back(bench::giocatoreChallengeSintetico(
            i, kCircoli,
            {{"ProvinciaResidenza", "MI"},
             {"PunteggioGrandPrix", QString::number(5000 + (i * 7919) % 4000)},
             {"NumeroGareDisputate", QString::number(1 + i % 3)},
             {"NumeroVittorie", QString::number(i % 2)}}));
    for (int k = 0; k < kTornei; ++k) {
        preparaTorneo(t.installazione, k, caso);
        prova.tornei.push_back(voceTorneo(k));
    }
    scriviTorneo(t.installazione, {.nome = "sociale", .giocatori = 0});
    scriviChallenge(t.installazione, prova);
    frmChallenge &f = t.app().forms().carica<frmChallenge>();

    const auto comando = [&](const char *nome) {
        return bench::millisecondi([&] { f.azione(QString::fromLatin1(nome))->trigger(); });
    };
    const auto report = [&](const char *nome) {
        t.ui().azzera();
        t.ui().rispondiInput(QStringLiteral("1"));
        t.ui().rispondiInput(QStringLiteral("1"));
        return comando(nome);
    };
    const double variazioni = comando("mnuVariazioniElo");
    const double riepilogo = comando("mnuFileTuttiTornei");
    const double ridotto = report("mnuReportInternetRidotto");
    const double completo = report("mnuReportInternet");

    // The engine alone: the 40 recomputations as the commands run them, the loads not counted; timed
    // after the commands, on files and caches as warm as theirs.
    double motore = 0;
    {
        TorneiNascosti servizio(t.app());
        servizio.caricaNascosta();
        for (int k = 0; k < kTornei; ++k) {
            servizio.carica(voceTorneo(k).get("idTorneo"), nomeTorneo(k), nomeTorneo(k));
            motore += bench::millisecondi([&] { servizio.ricalcola(servizio.titoloClassificaAlTurno()); });
        }
    }

    std::printf("%d tournaments of %d players, %d rounds; circuit of %d players; engine alone %.0f ms (%.1f a tournament)\n",
                kTornei, kGiocatoriTorneo, kTurni, kGiocatoriChallenge, motore, motore / kTornei);
    stampa("Prospetto variazioni ELO", variazioni, 5000, motore);
    stampa("File .txt Dati Tornei", riepilogo, 5000, motore);
    stampa("Report Internet Ridotto testo", ridotto, 10000, motore);
    stampa("Report Internet testo", completo, 3000, 0);
    const bool lento = variazioni > 5000 || riepilogo > 5000 || ridotto > 10000 || completo > 3000;
    return lento ? 1 : 0;
}
