#pragma once
// The rounds of the benchmarks' synthetic tournaments: round r pairs player i with the player
// (i + r) places down in a rotation, the higher-rated one winning three games in four; a player left
// over gets the bye. Every player has an opponent, a colour and a result in every round.
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "platform/Ambiente.h"
#include "platform/Record.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"

namespace talmor::bench {

using Cronometro = std::chrono::steady_clock;

// Milliseconds from a to b.
inline double ms(Cronometro::time_point a, Cronometro::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// One run of `passo`, in milliseconds.
template <class F>
double millisecondi(F &&passo) {
    const auto t0 = Cronometro::now();
    passo();
    return ms(t0, Cronometro::now());
}

// The best of three runs of `passo`, in milliseconds.
template <class F>
double migliorDiTre(F &&passo) {
    double meglio = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto t0 = Cronometro::now();
        passo();
        meglio = std::min(meglio, ms(t0, Cronometro::now()));
    }
    return meglio;
}

// The two-character code of synthetic club i (0 to 675): "AA", "BA", ... "ZA", "AB", ...
inline QString siglaCircolo(int i) { return QString(QChar(u'A' + i % 26)) + QChar(u'A' + i / 26); }

// The 24 tournament performances of synthetic circuit player i, from 2000 down by 50, shifted by i % 40.
inline QStringList performanceSintetiche(int i) {
    QStringList performance;
    for (int k = 0; k < 24; ++k) performance << QString::number(2000 - 50 * k - i % 40);
    return performance;
}

// Clubs 0 to n - 1 in the local archive: siglaCircolo(c) named "CIRCOLO c".
inline void aggiungiCircoliSintetici(const test::InstallazioneTemp &inst, int n) {
    for (int c = 0; c < n; ++c) test::aggiungiCircoloArchivio(inst, siglaCircolo(c), QStringLiteral("CIRCOLO %1").arg(c));
}

// Synthetic circuit player i: "GIOCATORE i" with code i, AnnoNascita 90 + i % 20, Sesso "F" for every
// third and "M" otherwise, the age classes P G C A in turn, club siglaCircolo(i % circoli), the
// performances of performanceSintetiche(i), and the fields `altri` as given.
inline Record giocatoreChallengeSintetico(int i, int circoli, std::vector<std::pair<const char *, QString>> altri) {
    std::vector<std::pair<const char *, QString>> campi{{"AnnoNascita", QString::number(90 + i % 20)},
                                                        {"Sesso", i % 3 ? "M" : "F"},
                                                        {"FasciaEta", QString(QChar("PGCA"[i % 4]))},
                                                        {"SiglaCircolo", siglaCircolo(i % circoli)}};
    campi.insert(campi.end(), altri.begin(), altri.end());
    return test::giocatoreChallengeCon(QStringLiteral("GIOCATORE %1").arg(i), i, campi, performanceSintetiche(i));
}

struct Turni {
    std::vector<QString> colori, risultati, avversari;  // 1-based, one character (three) a round
};

inline Turni giocaTurni(int n, int turni, const std::vector<int> &elo, Casuale &caso) {
    Turni t{std::vector<QString>(n + 1), std::vector<QString>(n + 1), std::vector<QString>(n + 1)};
    for (int r = 1; r <= turni; ++r) {
        std::vector<bool> usato(n + 1, false);
        for (int i = 1; i <= n; ++i) {
            if (usato[i]) continue;
            int j = i;
            for (int k = 1; k < n && (j == i || usato[j]); ++k) j = (i + r + k - 2) % n + 1;
            if (j == i || usato[j]) {
                t.colori[i] += 'x', t.risultati[i] += 'A', t.avversari[i] += "000";
                usato[i] = true;
                continue;
            }
            usato[i] = usato[j] = true;
            const bool vinceI = (elo[i] > elo[j]) == (caso.intero(4) != 0);
            t.colori[i] += 'b', t.colori[j] += 'n';
            t.risultati[i] += vinceI ? '1' : '0', t.risultati[j] += vinceI ? '0' : '1';
            t.avversari[i] += QStringLiteral("%1").arg(j, 3, 10, QChar('0'));
            t.avversari[j] += QStringLiteral("%1").arg(i, 3, 10, QChar('0'));
        }
    }
    return t;
}

// Player i's colours, results and opponents of the rounds into his record, the rounds not played
// filled with "." and "000".
inline void scriviTurni(Record &rec, const Turni &t, int i, int turni) {
    rec.set("Colore", t.colori[i]);
    rec.set("Risultato", t.risultati[i] + QString(30 - turni, '.'));
    rec.set("SorteggioAvversario", t.avversari[i] + QString(90 - 3 * turni, '0'));
}

}  // namespace talmor::bench
