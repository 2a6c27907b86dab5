// Round 9 of Swiss tournaments of 200 and 999 players paired end to end: KVTin.svz written by the
// program's KVT writer, the engine program talmor-engine run on it as KVT's start script runs it, its
// answer "turno 9.kvt" read back. Rounds 1 to 8 are paired by the Swiss core on results drawn from
// the ratings (fixed seed, draws included). Prints the time of round 9 and the boards on which a
// player breaks a colour rule (a difference beyond 2, or one colour three times running).
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

#include "core/Stato.h"
#include "engine/StoriaGiocatori.h"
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
        g.push_back(test::giocatore(QStringLiteral("GIOCATORE %1").arg(s.numero), [&](Record &r) {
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

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QString motore = QStringLiteral(TALMOR_APP_DIR "/talmor-engine");
    for (int n : {200, 999}) misura(n, motore);
    return 0;
}
