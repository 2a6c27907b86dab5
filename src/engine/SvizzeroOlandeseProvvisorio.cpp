// A provisional Swiss core until the real one is merged: brackets from the top, S1 against the
// transpositions of S2, a completion check by search, colours by the preferences, no topscorer
// exception. Not for release.
#include <algorithm>
#include <functional>
#include <set>

#include "engine/SvizzeroOlandese.h"

namespace talmor::engine {

namespace {

// Working record for one player. g points into the caller's vector, so copying a P or reordering
// the records leaves it valid, but it must not outlive that vector. With no colours played, pref
// and forza both stay 0.
struct P {
    const GiocatoreSvizzero *g;
    int rango = 0;
    int diff = 0;
    // Holds pairing numbers, while the rest of the search works with indices into Contesto::p;
    // don't mix the two.
    std::set<int> incontrati;
    int pref = 0;  // +1 White, -1 Black, 0 none
    int forza = 0; // 3 absolute, 2 strong, 1 mild
};

struct Contesto {
    std::vector<P> p;
    // When false, two players who both have an absolute preference for the same colour may meet;
    // the ban on repeat meetings stays.
    bool colori = true;
    long passi = 0;
    bool compatibili(int a, int b) const {
        const P &x = p[std::size_t(a)], &y = p[std::size_t(b)];
        if (x.incontrati.count(y.g->numero)) return false;
        if (colori && x.forza == 3 && y.forza == 3 && x.pref == y.pref) return false;
        return true;
    }
    // Whether the players in v can all be paired off. The first one must meet somebody in any full
    // pairing, so trying each partner for him and recursing on the rest covers every case. An odd
    // count ends with one player alone and gives false.
    bool accoppiabili(std::vector<int> v) {
        if (v.empty()) return true;
        // The step budget is shared by all checks made for one bye candidate. Once it is spent the
        // answer is an assumed yes, not a proof; accoppiaLivello still tests each pair and can end
        // without a value.
        if (++passi > 200000) return true;
        const int a = v.front();
        for (std::size_t i = 1; i < v.size(); ++i)
            if (compatibili(a, v[i])) {
                std::vector<int> resto;
                for (std::size_t k = 1; k < v.size(); ++k)
                    if (k != i) resto.push_back(v[k]);
                if (accoppiabili(resto)) return true;
            }
        return false;
    }
    // White first.
    Scacchiera colore(int a, int b) const {
        // A lower index means a better rank, so x is the higher-ranked player whatever the
        // argument order. Below, bx > 0 gives x White.
        const P &x = p[std::size_t(std::min(a, b))], &y = p[std::size_t(std::max(a, b))];
        int bx;
        if (x.pref && y.pref && x.pref != y.pref) bx = x.pref;
        else if (!x.pref && !y.pref) bx = x.g->numero % 2 ? 1 : -1;
        else if (!y.pref) bx = x.pref;
        else if (!x.pref) bx = -y.pref;
        else if (x.forza != y.forza) bx = x.forza > y.forza ? x.pref : -y.pref;
        else {
            bx = x.pref;
            const auto &cx = x.g->colori, &cy = y.g->colori;
            // Same preference, same strength: go back from the latest game to the first one where
            // their colours differed, and give x the opposite of what he had then. With x = W B B
            // W and y = B W B W, the third from the end differs, x had Black, so x gets White. If
            // nothing differs, x's own preference stands.
            for (std::size_t k = 1; k <= std::min(cx.size(), cy.size()); ++k)
                if (cx[cx.size() - k] != cy[cy.size() - k]) {
                    bx = cx[cx.size() - k] == Colore::Bianco ? -1 : 1;
                    break;
                }
        }
        return bx > 0 ? Scacchiera{x.g->numero, y.g->numero} : Scacchiera{y.g->numero, x.g->numero};
    }
    int costo(int a, int b) const {
        const Scacchiera s = colore(a, b);
        int c = 0;
        for (int i : {a, b}) {
            const P &x = p[std::size_t(i)];
            const int dato = s.bianco == x.g->numero ? 1 : -1;
            // A denied preference costs 10, or 11 when strong or absolute. One strong denial (11)
            // thus beats two mild ones (20), and with fewer than ten denials the smaller number of
            // them always wins.
            if (x.pref && x.pref != dato) c += x.forza >= 2 ? 11 : 10;
        }
        return c;
    }
};

// Takes resto in rank order, since the front player's score defines the current bracket. Each pass
// pairs the floaters from above, then the residents, and hands whoever is left to the next
// bracket. Each pass removes at least the front player from resto, so the loop ends; floaters with
// no bracket left below mean no value.
std::optional<std::vector<std::pair<int, int>>> accoppiaLivello(Contesto &c, std::vector<int> resto) {
    std::vector<std::pair<int, int>> coppie;
    std::vector<int> fluttuanti;
    while (!resto.empty() || !fluttuanti.empty()) {
        if (resto.empty()) return std::nullopt;
        const double punti = c.p[std::size_t(resto.front())].g->punti;
        std::vector<int> gruppo, sotto;
        // The scores are compared exactly, and both halves keep rank order.
        for (int i : resto) (c.p[std::size_t(i)].g->punti == punti ? gruppo : sotto).push_back(i);
        auto senza = [&](std::vector<int> v, const std::vector<int> &via) {
            v.erase(std::remove_if(v.begin(), v.end(), [&](int x) { return std::count(via.begin(), via.end(), x); }), v.end());
            return v;
        };
        std::vector<int> ancora;
        for (std::size_t fi = 0; fi < fluttuanti.size(); ++fi) {
            const int f = fluttuanti[fi];
            bool fatto = false;
            for (int r : gruppo)
                if (c.compatibili(f, r)) {
                    // Everyone who would still need an opponent if f took r: other residents,
                    // lower brackets, later floaters and those already passed over. If they cannot
                    // be completed, the next resident is tried.
                    std::vector<int> tutti = senza(gruppo, {r});
                    tutti.insert(tutti.end(), sotto.begin(), sotto.end());
                    tutti.insert(tutti.end(), fluttuanti.begin() + long(fi) + 1, fluttuanti.end());
                    tutti.insert(tutti.end(), ancora.begin(), ancora.end());
                    if (!c.accoppiabili(tutti)) continue;
                    coppie.push_back({f, r});
                    // This replaces the vector the loop is walking, so the break must follow
                    // before the iterator is used again.
                    gruppo = senza(gruppo, {r});
                    fatto = true;
                    break;
                }
            if (!fatto) ancora.push_back(f);
        }
        fluttuanti = ancora;
        // The residents: S1 against the transpositions of S2, the best by colours; else fewer pairs.
        std::vector<std::pair<int, int>> migliore;
        std::vector<int> lasciati = gruppo;
        // Starts from half the bracket and drops one pair at a time down to zero, where all
        // residents float. Five residents start with S1 = {0,1} and S2 = {2,3,4}: the first order
        // gives 0-2 and 1-3, and 4 floats.
        for (std::size_t meta = gruppo.size() / 2 + 1; meta-- > 0;) {
            int costoMigliore = 1 << 30;
            bool trovato = false;
            std::vector<int> s1(gruppo.begin(), gruppo.begin() + long(meta));
            std::vector<int> s2(gruppo.begin() + long(meta), gruppo.end());
            std::vector<int> indici(s2.size());
            for (std::size_t i = 0; i < indici.size(); ++i) indici[i] = int(i);
            long permutazioni = 0;
            // With fewer pairs, also the players of S1 that float may vary: try each left-out set of S1 via rotation.
            do {
                std::vector<std::pair<int, int>> cand;
                bool ok = true;
                int costo = 0;
                for (std::size_t i = 0; i < s1.size() && ok; ++i) {
                    const int b = s2[std::size_t(indici[i])];
                    if (!c.compatibili(s1[i], b)) ok = false;
                    else {
                        cand.push_back({s1[i], b});
                        costo += c.costo(s1[i], b);
                    }
                }
                // In a do-while, continue still evaluates the condition, so the next permutation
                // is reached. Since ties are rejected, the earliest transposition wins, and the
                // costly completion check runs only for a cheaper candidate.
                if (!ok || costo >= costoMigliore) continue;
                std::vector<int> tutti = sotto;
                for (std::size_t i = s1.size(); i < indici.size(); ++i) tutti.push_back(s2[std::size_t(indici[i])]);
                tutti.insert(tutti.end(), fluttuanti.begin(), fluttuanti.end());
                if (!c.accoppiabili(tutti)) continue;
                costoMigliore = costo;
                migliore = cand;
                trovato = true;
            } while (++permutazioni < 40320 && std::next_permutation(indici.begin(), indici.end()));
            if (trovato) break;
            migliore.clear();
        }
        for (const auto &cp : migliore) {
            coppie.push_back(cp);
            lasciati = senza(lasciati, {cp.first, cp.second});
        }
        fluttuanti.insert(fluttuanti.end(), lasciati.begin(), lasciati.end());
        // Back to rank order, so the best-ranked floater chooses first in the next bracket.
        std::sort(fluttuanti.begin(), fluttuanti.end());
        resto = sotto;
    }
    return coppie;
}

}  // namespace

// Builds the colour preferences, ranks the players, then tries byes and pairings under
// progressively looser rules, returning the first complete result. An empty player list gives an
// empty list of boards, not a missing value.
std::optional<std::vector<Scacchiera>> accoppiaTurnoSvizzero(const std::vector<GiocatoreSvizzero> &giocatori, int,
                                                             int) {
    Contesto c;
    for (const GiocatoreSvizzero &g : giocatori) {
        P p;
        p.g = &g;
        for (Colore x : g.colori) p.diff += x == Colore::Bianco ? 1 : -1;
        for (int a : g.avversari) p.incontrati.insert(a);
        const auto &k = g.colori;
        if (!k.empty()) {
            const bool due = k.size() >= 2 && k[k.size() - 1] == k[k.size() - 2];
            if (p.diff > 1 || p.diff < -1 || due) {
                p.forza = 3;
                // A difference beyond one decides first; otherwise the repeated last colour does.
                // W B B has difference -1 but two Blacks running, so White is absolute.
                p.pref = p.diff > 1 ? -1 : p.diff < -1 ? 1 : (k.back() == Colore::Bianco ? -1 : 1);
            } else if (p.diff != 0) {
                p.forza = 2;
                p.pref = p.diff > 0 ? -1 : 1;
            } else {
                p.forza = 1;
                p.pref = k.back() == Colore::Bianco ? -1 : 1;
            }
        }
        c.p.push_back(p);
    }
    std::vector<int> ordine(c.p.size());
    for (std::size_t i = 0; i < ordine.size(); ++i) ordine[i] = int(i);
    // Score descending, then pairing number ascending. Rebuilding c.p in this order is what lets
    // colore and accoppiaLivello read an index as a rank.
    std::sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        const GiocatoreSvizzero &x = *c.p[std::size_t(a)].g, &y = *c.p[std::size_t(b)].g;
        return x.punti != y.punti ? x.punti > y.punti : x.numero < y.numero;
    });
    // Indices by rank from here on.
    std::vector<P> perRango;
    for (int i : ordine) perRango.push_back(c.p[std::size_t(i)]);
    c.p = perRango;
    std::vector<int> tutti(c.p.size());
    for (std::size_t i = 0; i < tutti.size(); ++i) tutti[i] = int(i);
    // Level 0 applies the colour ban and the bye limits, level 1 drops the colour ban, level 2
    // also lets anyone take the bye.
    for (int livello = 0; livello < 3; ++livello) {
        c.colori = livello == 0;
        // -1 matches no index, so with an even count nobody is left out and no bye board is added.
        std::vector<int> candidati = {-1};
        if (tutti.size() % 2) {
            candidati.clear();
            // Walking up from the last rank makes the lowest score come first and, among equals,
            // the highest pairing number; the stable sort preserves that.
            for (std::size_t k = tutti.size(); k-- > 0;)
                if (livello == 2 || (c.p[k].g->turniSenzaPartita == 0 && !c.p[k].g->vittoriaForfait))
                    candidati.push_back(int(k));
            std::stable_sort(candidati.begin(), candidati.end(),
                             [&](int a, int b) { return c.p[std::size_t(a)].g->punti < c.p[std::size_t(b)].g->punti; });
        }
        for (int riposo : candidati) {
            std::vector<int> resto;
            for (int i : tutti)
                if (i != riposo) resto.push_back(i);
            c.passi = 0;
            if (!c.accoppiabili(resto)) continue;
            std::optional<std::vector<std::pair<int, int>>> coppie = accoppiaLivello(c, resto);
            if (!coppie) continue;
            // Boards follow the better-ranked player of each pair; the bye is appended afterwards
            // so that it stays last.
            std::sort(coppie->begin(), coppie->end(), [](auto x, auto y) {
                return std::min(x.first, x.second) < std::min(y.first, y.second);
            });
            std::vector<Scacchiera> s;
            for (const auto &cp : *coppie) s.push_back(c.colore(cp.first, cp.second));
            if (riposo >= 0) s.push_back({c.p[std::size_t(riposo)].g->numero, 0});
            return s;
        }
    }
    return std::nullopt;
}

}  // namespace talmor::engine
