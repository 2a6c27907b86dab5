#pragma once
// Perfect matchings of players under a table of allowed games, by Edmonds' blossom algorithm: used
// wherever a pairing must know whether the players still free can all be paired.
//
// Players are numbered 1 to n; `consentito` is the (n + 1) x (n + 1) table whose element
// a * (n + 1) + b is not 0 when a and b may meet (it must outlive the object). A copy of an object
// is an independent matching over the same table, so a caller can try boards on a copy.
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace talmor {

// A perfect matching of the players still to pair, kept by Edmonds' augmenting paths over the
// complete graph of allowed games (adjacency is a test, not a list: the graph is nearly complete).
class Abbinamento {
public:
    Abbinamento(int n, const std::vector<unsigned char> &consentito, std::vector<int> vertici)
        : n_(n),
          consentito_(consentito),
          vertici_(std::move(vertici)),
          compagno_(std::size_t(n + 1), 0),
          padre_(std::size_t(n + 1), 0),
          base_(std::size_t(n + 1), 0),
          usato_(std::size_t(n + 1), 0),
          fiore_(std::size_t(n + 1), 0),
          visto_(std::size_t(n + 1), 0),
          presente_(std::size_t(n + 1), 0) {
        for (int v : vertici_) presente_[std::size_t(v)] = 1;
    }

    int compagno(int v) const { return compagno_[std::size_t(v)]; }

    // Greedy start in the given order, then one augmenting path for each player left over; false when
    // some player cannot be matched, that is when no perfect matching exists.
    bool completa() {
        for (std::size_t i = 0; i < vertici_.size(); ++i) {
            const int u = vertici_[i];
            if (compagno(u)) continue;
            for (std::size_t j = i + 1; j < vertici_.size(); ++j) {
                const int v = vertici_[j];
                if (!compagno(v) && ammesso(u, v)) {
                    unisci(u, v);
                    break;
                }
            }
        }
        for (int u : vertici_) {
            if (compagno(u)) continue;
            const int fine = cercaCammino(u);
            if (!fine) return false;
            aumenta(fine);
        }
        return true;
    }

    // Takes a and b out as a board when the others still have a perfect matching; false (and nothing
    // changed) otherwise.
    bool fissa(int a, int b) {
        if (compagno(a) == b) {
            togli(a);
            togli(b);
            return true;
        }
        const int a2 = compagno(a), b2 = compagno(b);
        togli(a);
        togli(b);
        compagno_[std::size_t(a2)] = compagno_[std::size_t(b2)] = 0;
        // a2 and b2 are now the only unmatched players: any augmenting path joins them.
        if (const int fine = cercaCammino(a2)) {
            aumenta(fine);
            return true;
        }
        presente_[std::size_t(a)] = presente_[std::size_t(b)] = 1;
        unisci(a, a2);
        unisci(b, b2);
        return false;
    }

    bool ammesso(int a, int b) const {
        return a != b && consentito_[std::size_t(a) * std::size_t(n_ + 1) + std::size_t(b)];
    }

private:
    void unisci(int a, int b) {
        compagno_[std::size_t(a)] = b;
        compagno_[std::size_t(b)] = a;
    }
    void togli(int v) {
        presente_[std::size_t(v)] = 0;
        compagno_[std::size_t(v)] = 0;
    }

    int antenatoComune(int a, int b) {
        for (int v : vertici_) visto_[std::size_t(v)] = 0;
        for (;;) {
            a = base_[std::size_t(a)];
            visto_[std::size_t(a)] = 1;
            if (!compagno(a)) break;
            a = padre_[std::size_t(compagno(a))];
        }
        for (;;) {
            b = base_[std::size_t(b)];
            if (visto_[std::size_t(b)]) return b;
            b = padre_[std::size_t(compagno(b))];
        }
    }

    void segnaCammino(int v, int b, int figlio) {
        while (base_[std::size_t(v)] != b) {
            fiore_[std::size_t(base_[std::size_t(v)])] =
                fiore_[std::size_t(base_[std::size_t(compagno(v))])] = 1;
            padre_[std::size_t(v)] = figlio;
            figlio = compagno(v);
            v = padre_[std::size_t(compagno(v))];
        }
    }

    // An unmatched player that the outer player v can meet, as the last step of an augmenting path;
    // 0 when none. Taken as soon as v joins the search: the graph is dense and the unmatched players
    // few, so most paths end here before any odd cycle needs contracting.
    int esposto(int v) {
        for (int e : esposti_)
            if (!padre_[std::size_t(e)] && ammesso(v, e)) {
                padre_[std::size_t(e)] = v;
                return e;
            }
        return 0;
    }

    // Breadth-first search of an augmenting path from the unmatched player radice, contracting
    // odd cycles; returns the unmatched player it reaches, 0 when there is none.
    int cercaCammino(int radice) {
        esposti_.clear();
        for (int v : vertici_) {
            usato_[std::size_t(v)] = 0;
            padre_[std::size_t(v)] = 0;
            base_[std::size_t(v)] = v;
            if (presente_[std::size_t(v)] && !compagno(v) && v != radice) esposti_.push_back(v);
        }
        usato_[std::size_t(radice)] = 1;
        std::deque<int> coda{radice};
        while (!coda.empty()) {
            const int v = coda.front();
            coda.pop_front();
            if (const int e = esposto(v)) return e;
            for (int to : vertici_) {
                if (!presente_[std::size_t(to)] || !ammesso(v, to)) continue;
                if (base_[std::size_t(v)] == base_[std::size_t(to)] || compagno(v) == to) continue;
                if (to == radice || (compagno(to) && padre_[std::size_t(compagno(to))])) {
                    const int cb = antenatoComune(v, to);
                    for (int u : vertici_) fiore_[std::size_t(u)] = 0;
                    segnaCammino(v, cb, to);
                    segnaCammino(to, cb, v);
                    for (int u : vertici_) {
                        if (!presente_[std::size_t(u)] || !fiore_[std::size_t(base_[std::size_t(u)])])
                            continue;
                        base_[std::size_t(u)] = cb;
                        if (!usato_[std::size_t(u)]) {
                            usato_[std::size_t(u)] = 1;
                            coda.push_back(u);
                        }
                    }
                } else if (!padre_[std::size_t(to)]) {
                    padre_[std::size_t(to)] = v;
                    if (!compagno(to)) return to;
                    const int m = compagno(to);
                    usato_[std::size_t(m)] = 1;
                    if (const int e = esposto(m)) return e;
                    coda.push_back(m);
                }
            }
        }
        return 0;
    }

    void aumenta(int v) {
        while (v) {
            const int pv = padre_[std::size_t(v)];
            const int ppv = compagno(pv);
            unisci(v, pv);
            v = ppv;
        }
    }

    int n_;
    const std::vector<unsigned char> &consentito_;
    std::vector<int> vertici_, esposti_;
    std::vector<int> compagno_, padre_, base_;
    std::vector<unsigned char> usato_, fiore_, visto_, presente_;
};

}  // namespace talmor
