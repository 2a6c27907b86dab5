/*
 * Pairs the field greedily from the top score down, while a perfect matching of the players still
 * free guards each choice. Past opponents become a table of allowed pairs, scores become integer
 * levels, and the colour history gives each player a due colour. The allowed pairs and the score
 * order go to the matching, which first tells whether a full pairing exists at all. Each turn then
 * sorts the possible opponents of the top free player and keeps the first one the matching
 * accepts.
 */
#include "pairing/RicercaCompleta.h"

#include "pairing/Abbinamento.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <tuple>

namespace talmor {

std::vector<unsigned char> matriceIncontri(const std::vector<GiocatoreItaloSvizzero> &giocatori,
                                           int turnoInCorso) {
    const int n = int(giocatori.size());
    std::vector<unsigned char> m(std::size_t(n + 1) * std::size_t(n + 1), 0);
    for (int a = 1; a <= n; ++a) {
        const std::vector<int> &avv = giocatori[std::size_t(a - 1)].avversari;
        // Entry r of avversari belongs to round r + 1; a list shorter than turnoInCorso simply
        // ends early.
        for (int r = 0; r < turnoInCorso && r < int(avv.size()); ++r)
            if (avv[std::size_t(r)] >= 1 && avv[std::size_t(r)] <= n)
                m[std::size_t(a) * std::size_t(n + 1) + std::size_t(avv[std::size_t(r)])] = 1;
    }
    return m;
}

int mezziPunti(double punti) {
    // Doubling and rounding gives integers that compare exactly: 2.5 points become 5.
    return int(std::lround(2 * punti));
}

namespace {

// The colour a player is due: 'b' with fewer Whites than Blacks, 'n' with more, else the opposite of
// his latest game; 0 for no preference.
char coloreDovuto(const QString &colori, int turnoInCorso) {
    // Characters other than 'b' and 'n' change neither the counts nor the latest colour. For "bnb"
    // there are two Whites and one Black, so the result is 'n'; for "bn" the counts are equal and
    // the last game was Black, so it is 'b'.
    int bianchi = 0, neri = 0;
    char ultimo = 0;
    for (int r = 0; r < turnoInCorso && r < colori.size(); ++r) {
        if (colori[r] == u'b') {
            ++bianchi;
            ultimo = 'b';
        } else if (colori[r] == u'n') {
            ++neri;
            ultimo = 'n';
        }
    }
    if (bianchi != neri) return bianchi < neri ? 'b' : 'n';
    if (ultimo == 'b') return 'n';
    if (ultimo == 'n') return 'b';
    return 0;
}

}  // namespace

std::optional<std::vector<std::pair<int, int>>> ricercaCompleta(
    const std::vector<GiocatoreItaloSvizzero> &giocatori, int turnoInCorso) {
    const int n = int(giocatori.size());
    const std::vector<unsigned char> incontri = matriceIncontri(giocatori, turnoInCorso);
    auto dato = [&](int v) -> const GiocatoreItaloSvizzero & { return giocatori[std::size_t(v - 1)]; };

    std::vector<int> vertici;
    int ritiratoMinimo = 0;
    for (int v = 1; v <= n; ++v) {
        if (!dato(v).ritirato)
            vertici.push_back(v);
        else if (!ritiratoMinimo)
            ritiratoMinimo = v;
    }
    if (vertici.size() % 2 == 1) {
        // Without a withdrawn player to fill the gap, an odd number of vertices has no perfect
        // matching.
        if (!ritiratoMinimo) return std::nullopt;
        vertici.push_back(ritiratoMinimo);
    }

    // The score of the search: half points, the withdrawn player below everyone.
    std::vector<int> livello(std::size_t(n + 1), 0);
    std::vector<char> dovuto(std::size_t(n + 1), 0);
    for (int v : vertici) {
        // When the active field is even, ritiratoMinimo is not among vertici, so INT_MIN is given
        // only to a withdrawn player who was really added.
        livello[std::size_t(v)] = v == ritiratoMinimo ? INT_MIN : mezziPunti(dato(v).punti);
        dovuto[std::size_t(v)] = coloreDovuto(dato(v).colori, turnoInCorso);
    }
    std::vector<unsigned char> consentito(std::size_t(n + 1) * std::size_t(n + 1), 0);
    for (int a : vertici)
        for (int b : vertici) {
            const std::size_t ab = std::size_t(a) * std::size_t(n + 1) + std::size_t(b);
            const std::size_t ba = std::size_t(b) * std::size_t(n + 1) + std::size_t(a);
            // Both directions are tested, so a meeting noted in just one of the two records still
            // rules the pair out. It also keeps the table symmetric.
            consentito[ab] =
                a != b && (a == ritiratoMinimo || b == ritiratoMinimo || (!incontri[ab] && !incontri[ba]));
        }

    // Score order: the top player first.
    std::stable_sort(vertici.begin(), vertici.end(),
                     [&](int a, int b) { return livello[std::size_t(a)] > livello[std::size_t(b)]; });
    // The stable sort has already kept equal scores in ascending pairing number, because vertici
    // was filled in that order.
    Abbinamento abbinamento(n, consentito, vertici);
    if (!abbinamento.completa()) return std::nullopt;

    std::vector<std::pair<int, int>> coppie;
    std::vector<int> liberi = vertici;
    std::vector<int> candidati;
    while (!liberi.empty()) {
        // Erasing the paired players keeps the order of liberi, so its front is still the
        // highest-ranked free player.
        const int p = liberi.front();
        candidati.assign(liberi.begin() + 1, liberi.end());
        std::erase_if(candidati, [&](int o) { return !abbinamento.ammesso(p, o); });
        auto chiave = [&](int o) {
            const bool conflitto = dovuto[std::size_t(p)] && dovuto[std::size_t(p)] == dovuto[std::size_t(o)];
            const int giro = o > p ? o - p : o - p + n;  // the pairing-number order after p
            // The level is widened before the minus sign because negating INT_MIN overflows an
            // int. The tuple compares level first, then colour conflict, then giro: with n = 10
            // and p = 5, opponent 7 has giro 2 and opponent 3 has giro 8, so 7 comes first when
            // the rest is equal.
            return std::tuple(-(long long)livello[std::size_t(o)], conflitto, giro);
        };
        std::sort(candidati.begin(), candidati.end(), [&](int a, int b) { return chiave(a) < chiave(b); });
        int scelto = 0;
        for (int o : candidati)
            if (abbinamento.fissa(p, o)) {
                scelto = o;
                break;
            }
        // The kept matching always leaves p's own partner as a possible choice.
        if (!scelto) return std::nullopt;
        coppie.emplace_back(p, scelto);
        std::erase_if(liberi, [&](int v) { return v == p || v == scelto; });
    }
    return coppie;
}

}  // namespace talmor
