// Round 9 of Swiss tournaments of 200 and 999 players paired end to end: KVTin.svz written by the
// program's KVT writer, the engine program talmor-engine run on it as KVT's start script runs it, its
// answer "turno 9.kvt" read back. Rounds 1 to 8 are paired by the Swiss core on results drawn from
// the ratings (fixed seed, draws included). Prints the time of round 9 and the boards on which a
// player breaks a colour rule (a difference beyond 2, or one colour three times running).
//
// Then whole tournaments of 9 rounds, 200, 500 and 998 players, played through the program
// (engine/SvizzeroDalProgramma.h: "Elaborazione Automatica", Ondrel's start script, the round
// store, results drawn from the ratings with forfeits, one player withdrawn midway): for round 9
// the time from the menu to the stored round, the Swiss core's time on the same history, the
// engine's peak memory and the score groups it paired; for the whole tournament the rounds equal to
// the core's pairing and the breaches of the absolute rules. Last, the three targets at 998
// players: core below 0.5 s, menu to stored round below 2 s, engine memory below 200 MB.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>

#include <sys/resource.h>

#include "core/Stato.h"
#include "engine/StoriaGiocatori.h"
#include "engine/SvizzeroDalProgramma.h"
#include "engine/SvizzeroOlandese.h"
#include "interchange/FileKVT.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::engine;

namespace {

constexpr int kTurni = 9;

bool fuoriRegola(std::vector<Colore> colori, Colore nuovo) {
    colori.push_back(nuovo);
    int differenza = 0;
    for (Colore c : colori) differenza += c == Colore::Bianco ? 1 : -1;
    const std::size_t n = colori.size();
    const bool tre = n >= 3 && colori[n - 1] == colori[n - 2] && colori[n - 2] == colori[n - 3];
    return std::abs(differenza) > 2 || tre;
}

// Plays `turni` rounds of `n` players with the core; stops early when the core gives up.
std::vector<StoriaGiocatore> gioca(int n, int turni, std::mt19937 &caso) {
    std::vector<StoriaGiocatore> storie(static_cast<std::size_t>(n));
    std::vector<double> elo(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        storie[std::size_t(i)].numero = i + 1;
        elo[std::size_t(i)] = 2600 - 1200.0 * i / n;
    }
    std::uniform_real_distribution<double> u(0, 1);
    for (int t = 1; t <= turni; ++t) {
        std::optional<std::vector<engine::Scacchiera>> s = accoppiaTurnoSvizzero(campoSvizzero(storie), t, kTurni);
        if (!s) {
            std::printf("  il nucleo non accoppia il turno %d\n", t);
            break;
        }
        for (const engine::Scacchiera &b : *s) {
            StoriaGiocatore &w = storie[std::size_t(b.bianco - 1)];
            if (b.nero == 0) {
                w.turni.push_back({0, 1, std::nullopt, false});
                continue;
            }
            StoriaGiocatore &k = storie[std::size_t(b.nero - 1)];
            const double atteso = 1 / (1 + std::pow(10, (elo[std::size_t(b.nero - 1)] - elo[std::size_t(b.bianco - 1)]) / 400));
            const double x = u(caso);
            const double pw = x < atteso - 0.15 ? 1 : x < atteso + 0.15 ? 0.5 : 0;
            w.turni.push_back({b.nero, pw, Colore::Bianco, false});
            k.turni.push_back({b.bianco, 1 - pw, Colore::Nero, false});
        }
    }
    return storie;
}

// The player records as the bridge reads them: colour, result and opponent of each round.
std::vector<Record> record(const std::vector<StoriaGiocatore> &storie) {
    std::vector<Record> g;
    for (const StoriaGiocatore &s : storie)
        g.push_back(talmor::test::giocatore(QStringLiteral("GIOCATORE %1").arg(s.numero), [&](Record &r) {
            QString colore, risultato, avversari;
            for (const TurnoStorico &t : s.turni) {
                colore += !t.colore ? u'x' : *t.colore == Colore::Bianco ? u'b' : u'n';
                risultato += t.avversario == 0 ? QStringLiteral("A")
                             : t.punti == 1    ? QStringLiteral("1")
                             : t.punti == 0    ? QStringLiteral("0")
                                               : QStringLiteral("\u00BD");
                avversari += QString::number(t.avversario).rightJustified(3, u'0');
            }
            r.set("Colore", colore);
            r.set("Risultato", risultato);
            r.set("SorteggioAvversario", avversari);
        }));
    return g;
}

void misura(int n, const QString &motore) {
    std::mt19937 caso(20261221u + unsigned(n));
    const std::vector<StoriaGiocatore> storie = gioca(n, kTurni - 1, caso);
    Stato stato;
    stato.NumeroGiocatori = std::int16_t(n);
    stato.NumeroTurni = kTurni;
    stato.TurnoInCorso = stato.TurnoAttivo = kTurni - 1;
    stato.Titolo1 = QStringLiteral("Prova");
    const std::vector<Record> giocatori = record(storie);
    QTemporaryDir cartella;

    const auto inizio = std::chrono::steady_clock::now();
    QFile ingresso(cartella.filePath(QStringLiteral("KVTin.svz")));
    if (!ingresso.open(QIODevice::WriteOnly)) return;
    ingresso.write(testoFileKVT(stato, giocatori, {}, VarianteKVT::Motore));
    ingresso.close();
    QProcess p;
    p.start(motore, {QStringLiteral("kvt"), cartella.path()});
    p.waitForFinished(60000);
    QFile risposta(cartella.filePath(QStringLiteral("turno %1.kvt").arg(kTurni)));
    const bool letta = risposta.open(QIODevice::ReadOnly);
    const QList<QByteArray> numeri = letta ? risposta.readAll().split('\n') : QList<QByteArray>{};
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio).count();
    if (!letta) {
        std::printf("%4d giocatori: nessuna risposta (%s)\n", n, p.readAllStandardError().trimmed().constData());
        return;
    }
    const std::vector<GiocatoreSvizzero> campo = campoSvizzero(storie);
    int fuori = 0;
    for (qsizetype i = 0; i + 1 < numeri.size(); i += 2) {
        const int w = numeri[i].trimmed().toInt(), b = numeri[i + 1].trimmed().toInt();
        if (w == 0 || b == 0) continue;
        if (fuoriRegola(campo[std::size_t(w - 1)].colori(), Colore::Bianco) ||
            fuoriRegola(campo[std::size_t(b - 1)].colori(), Colore::Nero))
            ++fuori;
    }
    std::printf("%4d giocatori, turno %d da capo a fondo: %8.1f ms, %d scacchiere fuori dalle regole dei colori\n", n,
                kTurni, ms, fuori);
}

struct DalMenu {
    double msMenu = 0, msNucleo = 0, megabyte = 0;
};

// The peak resident memory of the largest child process waited for so far (the engine run by its
// start script, which execs it), in MB.
double memoriaMotore() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_maxrss) / 1024.0;
}

DalMenu dalMenu(int n) {
    engine::test::SvizzeroDalProgramma torneo({.giocatori = n, .turni = kTurni, .seme = 20261227u + unsigned(n), .ritiro = true});
    DalMenu m;
    int uguali = 0;
    while (!torneo.finito()) {
        // The score groups of the round as the core sees them: every player still in, by score.
        std::map<double, int> gruppi;
        for (int i = 1; i <= n; ++i)
            if (!torneo.simulazione().ritirato(i)) ++gruppi[torneo.simulazione().giocatore(i).punti];
        const std::size_t errori = torneo.errori.size();
        const engine::test::SvizzeroDalProgramma::Turno t = torneo.turno();
        if (torneo.errori.size() == errori) ++uguali;
        if (t.turno < kTurni) continue;
        int grande = 0;
        for (const auto &[p, k] : gruppi) grande = std::max(grande, k);
        m = {t.msMenu, t.msNucleo, memoriaMotore()};
        std::printf("%4d giocatori, turno %d dal menu al turno memorizzato: %7.1f ms, nucleo %7.1f ms, memoria del "
                    "motore %6.1f MB; %2zu gruppi di punteggio, il piu' grande di %d giocatori (%.3f ms a giocatore)\n",
                    n, t.turno, t.msMenu, t.msNucleo, m.megabyte, gruppi.size(), grande, t.msNucleo / n);
    }
    std::printf("%4d giocatori: %d turni su %d senza differenze ne' violazioni\n", n, uguali, kTurni);
    for (const std::string &e : torneo.errori) std::printf("  %s\n", e.c_str());
    return m;
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString motore = QStringLiteral(TALMOR_APP_DIR "/talmor-engine");
    // The engine's memory is the largest of the children so far: the sizes grow, the KVT runs come after.
    DalMenu ultimo;
    for (int n : {200, 500, 998}) ultimo = dalMenu(n);
    for (int n : {200, 999}) misura(n, motore);
    auto obiettivo = [](const char *cosa, double valore, double limite, const char *unita) {
        std::printf("%-40s %8.1f %s (limite %.0f): %s\n", cosa, valore, unita, limite,
                    valore < limite ? "raggiunto" : "NON raggiunto");
    };
    obiettivo("nucleo, turno 9 di 998 giocatori", ultimo.msNucleo, 500, "ms");
    obiettivo("dal menu al turno memorizzato", ultimo.msMenu, 2000, "ms");
    obiettivo("memoria di picco del motore", ultimo.megabyte, 200, "MB");
    return 0;
}
