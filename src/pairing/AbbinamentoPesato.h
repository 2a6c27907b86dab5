/*
 * Finds the matching of largest total weight by keeping a label on each vertex and blossom and
 * working on edges whose slack is zero. The solver prepares the labels, then repeats a search that
 * grows alternating trees from unmatched vertices, shrinks odd cycles into blossoms and augments
 * when two trees meet. When no tight edge is left, the labels shift by the largest step that keeps
 * them valid. Searches share the labels, matches and blossoms, so these carry over from one to the
 * next, while tree marks are reset. The long integers keep every comparison exact.
 */
#pragma once
// Maximum-weight matching on a general graph (Edmonds' blossoms with the primal-dual method of
// Gabow, O(n^3)), with exact integer weights of W 64-bit words: a weight made of bit fields, the
// most important in the highest bits, makes the largest total weight the best matching by a list of
// criteria compared in order.
//
// Vertices are numbered 1 to n; twice the weight of the edge a-b is read from a table of
// (n + 1) x (n + 1) weights, W words each (the least significant first); zero means no edge. The weights must
// leave the top three bits of the highest word free.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace talmor {

// An unsigned number, zero by default, with p[0] as the lowest word: for W = 2, {5, 1} means 2^64
// + 5. A carry out of the top word is lost, which is why the spare high bits are needed.
template <int W>
struct PesoLungo {
    std::array<std::uint64_t, W> p{};

    bool zero() const {
        for (std::uint64_t x : p)
            if (x) return false;
        return true;
    }
    friend bool operator<(const PesoLungo &a, const PesoLungo &b) {
        // The highest word decides first, so a more important criterion outweighs whatever lies in
        // the words below it.
        for (int i = W - 1; i >= 0; --i)
            if (a.p[std::size_t(i)] != b.p[std::size_t(i)]) return a.p[std::size_t(i)] < b.p[std::size_t(i)];
        return false;
    }
    friend bool operator==(const PesoLungo &a, const PesoLungo &b) { return a.p == b.p; }
    friend bool operator<=(const PesoLungo &a, const PesoLungo &b) { return !(b < a); }
    PesoLungo &operator+=(const PesoLungo &b) {
        unsigned __int128 riporto = 0;
        for (std::size_t i = 0; i < std::size_t(W); ++i) {
            riporto += (unsigned __int128)p[i] + b.p[i];
            p[i] = std::uint64_t(riporto);
            riporto >>= 64;
        }
        return *this;
    }
    PesoLungo &operator-=(const PesoLungo &b) {
        std::uint64_t prestito = 0;
        for (std::size_t i = 0; i < std::size_t(W); ++i) {
            const std::uint64_t x = p[i], y = b.p[i];
            const std::uint64_t d = x - y - prestito;
            // A borrow is also needed when the words are equal and one was already pending. For W
            // = 2, {0, 1} minus {1, 0} gives {2^64 - 1, 0}.
            prestito = (x < y || (x == y && prestito)) ? 1 : 0;
            p[i] = d;
        }
        return *this;
    }
    friend PesoLungo operator+(PesoLungo a, const PesoLungo &b) { return a += b; }
    friend PesoLungo operator-(PesoLungo a, const PesoLungo &b) { return a -= b; }
    PesoLungo doppio() const { return *this + *this; }
    PesoLungo meta() const {
        PesoLungo r;
        // The lowest bit of the next word drops into bit 63 of this one: {0, 1} halves to {2^63,
        // 0}.
        for (std::size_t i = 0; i < std::size_t(W); ++i)
            r.p[i] = (p[i] >> 1) | (i + 1 < std::size_t(W) ? p[i + 1] << 63 : 0);
        return r;
    }
    // a + b - c in one pass (the result must not be negative).
    static PesoLungo sommaMeno(const PesoLungo &a, const PesoLungo &b, const PesoLungo &c) {
        PesoLungo r;
        // The carry is signed because a word may go below zero before a higher word makes up for
        // it; for instance 0 + 0 - 1 stores 2^64 - 1 and carries -1.
        __int128 riporto = 0;
        for (std::size_t i = 0; i < std::size_t(W); ++i) {
            riporto += (__int128)a.p[i] + (__int128)b.p[i] - (__int128)c.p[i];
            r.p[i] = std::uint64_t(riporto);
            riporto >>= 64;
        }
        return r;
    }
    // Whether a + b == c.
    static bool sommaUguale(const PesoLungo &a, const PesoLungo &b, const PesoLungo &c) {
        unsigned __int128 riporto = 0;
        for (std::size_t i = 0; i < std::size_t(W); ++i) {
            riporto += (unsigned __int128)a.p[i] + b.p[i];
            // Most unequal sums stop at the lowest word. The carry out of the top word is not
            // tested, so the sum must fit in W words.
            if (std::uint64_t(riporto) != c.p[i]) return false;
            riporto >>= 64;
        }
        return true;
    }
    // The starting bound for a minimum. The two top bits are clear, so that even its double fits.
    static PesoLungo massimo() {
        PesoLungo r;
        r.p.fill(~std::uint64_t(0));
        r.p[std::size_t(W - 1)] >>= 2;
        return r;
    }
};

// The matching: mate(v) is v's partner, 0 when v stays unmatched.
template <int W>
class AbbinamentoPesato {
public:
    using Peso = PesoLungo<W>;

    // `pesi` holds twice each edge's weight.
    AbbinamentoPesato(int n, const Peso *pesi) : n_(n), pesi_(pesi) {}

    std::vector<int> risolvi() {
        // Index 0 means none, 1 to n are vertices and the numbers above are blossoms. With n = 100
        // the edge table has 201 x 201 entries.
        const int m = 2 * n_ + 1;
        g_.assign(std::size_t(m) * std::size_t(m), Lato{});
        for (int u = 1; u <= n_; ++u)
            for (int v = 1; v <= n_; ++v)
                if (u != v && !w(u, v).zero()) g_[c(u, v)] = Lato{u, v};
        lab_.assign(std::size_t(m), Peso{});
        match_.assign(std::size_t(m), 0);
        slack_.assign(std::size_t(m), 0);
        st_.assign(std::size_t(m), 0);
        pa_.assign(std::size_t(m), 0);
        S_.assign(std::size_t(m), -1);
        vis_.assign(std::size_t(m), 0);
        flower_.assign(std::size_t(m), {});
        flowerFrom_.assign(std::size_t(m) * std::size_t(n_ + 1), 0);
        nx_ = n_;
        for (int u = 0; u <= n_; ++u) st_[std::size_t(u)] = u;
        Peso wmax;
        for (int u = 1; u <= n_; ++u)
            for (int v = 1; v <= n_; ++v) {
                // A single vertex counts as containing itself, which lets aggiungiFiore treat
                // vertices and inner blossoms alike.
                flowerFrom_[ff(u, v)] = u == v ? u : 0;
                if (u != v && wmax < w(u, v)) wmax = w(u, v);
            }
        // Half the largest table entry is the smallest common label that leaves no edge with
        // negative slack: for a largest entry of 10, both ends get 5 and that edge is tight at
        // once.
        wmax = wmax.meta();
        for (int u = 1; u <= n_; ++u) lab_[std::size_t(u)] = wmax;
        // A true result means one more pair, so the loop ends after at most n / 2 successes and
        // one failure.
        while (cerca()) {
        }
        std::vector<int> compagno(std::size_t(n_ + 1), 0);
        for (int u = 1; u <= n_; ++u) compagno[std::size_t(u)] = match_[std::size_t(u)];
        return compagno;
    }

private:
    // The real end vertices of an edge, even when it is filed under a blossom: u lies in the row's
    // node and v in the column's. u = 0 marks a missing edge.
    struct Lato {
        int u = 0, v = 0;
    };

    std::size_t c(int a, int b) const { return std::size_t(a) * std::size_t(2 * n_ + 1) + std::size_t(b); }
    std::size_t ff(int b, int x) const { return std::size_t(b) * std::size_t(n_ + 1) + std::size_t(x); }
    const Peso &w(int u, int v) const { return pesi_[std::size_t(u) * std::size_t(n_ + 1) + std::size_t(v)]; }
    Lato &g(int a, int b) { return g_[c(a, b)]; }
    bool esiste(int a, int b) const { return g_[c(a, b)].u != 0; }
    // The slack of an edge, never negative while the labels are valid. No doubling is needed,
    // because the table already holds twice the weight.
    Peso delta(const Lato &e) const {
        return Peso::sommaMeno(lab_[std::size_t(e.u)], lab_[std::size_t(e.v)], w(e.u, e.v));
    }
    bool stretto(const Lato &e) const {
        return Peso::sommaUguale(lab_[std::size_t(e.u)], lab_[std::size_t(e.v)], w(e.u, e.v));
    }
    // slack_[x] is the outer vertex with the least slack towards x, or 0. The caller must have
    // checked that the edge exists.
    void aggiornaSlack(int u, int x) {
        if (!slack_[std::size_t(x)] || delta(g(u, x)) < delta(g(slack_[std::size_t(x)], x))) slack_[std::size_t(x)] = u;
    }
    void impostaSlack(int x) {
        slack_[std::size_t(x)] = 0;
        for (int u = 1; u <= n_; ++u)
            if (esiste(u, x) && st_[std::size_t(u)] != x && S_[std::size_t(st_[std::size_t(u)])] == 0) aggiornaSlack(u, x);
    }
    // Edges are scanned from real vertices, so a blossom is queued as the vertices inside it, at
    // any depth.
    void accoda(int x) {
        if (x <= n_) coda_.push_back(x);
        else
            for (int y : flower_[std::size_t(x)]) accoda(y);
    }
    void impostaSt(int x, int b) {
        st_[std::size_t(x)] = b;
        if (x > n_)
            for (int y : flower_[std::size_t(x)]) impostaSt(y, b);
    }
    int posizione(int b, int xr) {
        std::vector<int> &f = flower_[std::size_t(b)];
        const int pr = int(std::find(f.begin(), f.end(), xr) - f.begin());
        // The path from the base to xr must have an even number of steps. At an odd position the
        // cycle is turned round, leaving the base in place: position 1 of 5 becomes 4.
        if (pr % 2 == 1) {
            std::reverse(f.begin() + 1, f.end());
            return int(f.size()) - pr;
        }
        return pr;
    }
    void impostaMatch(int u, int v) {
        match_[std::size_t(u)] = g(u, v).v;
        if (u > n_) {
            const Lato e = g(u, v);
            const int xr = flowerFrom_[ff(u, e.u)], pr = posizione(u, xr);
            std::vector<int> &f = flower_[std::size_t(u)];
            // Members before xr are paired among themselves, 0 with 1, 2 with 3, and xr takes the
            // outside partner. The rotation then puts xr first, because the base must be the
            // member matched outside.
            for (int i = 0; i < pr; ++i) impostaMatch(f[std::size_t(i)], f[std::size_t(i ^ 1)]);
            impostaMatch(xr, v);
            std::rotate(f.begin(), f.begin() + pr, f.end());
        }
    }
    void aumenta(int u, int v) {
        for (;;) {
            // The old partner must be read before impostaMatch overwrites it. If there was none, u
            // is the root of its tree and the path is complete.
            const int xnv = st_[std::size_t(match_[std::size_t(u)])];
            impostaMatch(u, v);
            if (!xnv) return;
            impostaMatch(xnv, st_[std::size_t(pa_[std::size_t(xnv)])]);
            u = st_[std::size_t(pa_[std::size_t(xnv)])];
            v = xnv;
        }
    }
    int antenato(int u, int v) {
        // The two climbs take turns through the swap, and the first node met twice is the common
        // ancestor. A fresh tempo_ makes the old marks stale without clearing vis_; 0 means
        // different trees.
        for (++tempo_; u || v; std::swap(u, v)) {
            if (u == 0) continue;
            if (vis_[std::size_t(u)] == tempo_) return u;
            vis_[std::size_t(u)] = tempo_;
            u = st_[std::size_t(match_[std::size_t(u)])];
            if (u) u = st_[std::size_t(pa_[std::size_t(u)])];
        }
        return 0;
    }
    void aggiungiFiore(int u, int lca, int v) {
        // Slots of expanded blossoms have st_ 0 and are used again before nx_ grows.
        int b = n_ + 1;
        while (b <= nx_ && st_[std::size_t(b)]) ++b;
        if (b > nx_) ++nx_;
        lab_[std::size_t(b)] = Peso{};
        S_[std::size_t(b)] = 0;
        match_[std::size_t(b)] = match_[std::size_t(lca)];
        std::vector<int> &f = flower_[std::size_t(b)];
        f.clear();
        f.push_back(lca);
        for (int x = u, y; x != lca; x = st_[std::size_t(pa_[std::size_t(y)])]) {
            f.push_back(x);
            f.push_back(y = st_[std::size_t(match_[std::size_t(x)])]);
            // y was an inner node and becomes outer inside the blossom, so its edges have to be
            // scanned now.
            accoda(y);
        }
        // The first walk went from u up to the ancestor; reversed, the list runs from the ancestor
        // down to u and then on from v, in cycle order.
        std::reverse(f.begin() + 1, f.end());
        for (int x = v, y; x != lca; x = st_[std::size_t(pa_[std::size_t(y)])]) {
            f.push_back(x);
            f.push_back(y = st_[std::size_t(match_[std::size_t(x)])]);
            accoda(y);
        }
        impostaSt(b, b);
        for (int x = 1; x <= nx_; ++x) g(b, x) = g(x, b) = Lato{};
        for (int x = 1; x <= n_; ++x) flowerFrom_[ff(b, x)] = 0;
        for (int xs : f) {
            for (int x = 1; x <= nx_; ++x)
                if (esiste(xs, x) && (!esiste(b, x) || delta(g(xs, x)) < delta(g(b, x)))) {
                    g(b, x) = g(xs, x);
                    g(x, b) = g(x, xs);
                }
            for (int x = 1; x <= n_; ++x)
                if (flowerFrom_[ff(xs, x)]) flowerFrom_[ff(b, x)] = xs;
        }
        impostaSlack(b);
    }
    void espandiFiore(int b) {
        std::vector<int> &f = flower_[std::size_t(b)];
        for (int x : f) impostaSt(x, x);
        const int xr = flowerFrom_[ff(b, g(b, pa_[std::size_t(b)]).u)], pr = posizione(b, xr);
        // From the base to the entry member xr, nodes alternate inner and outer, so the tree still
        // passes through. The rest of the cycle leaves the tree and gets new slack values.
        for (int i = 0; i < pr; i += 2) {
            const int xs = f[std::size_t(i)], xns = f[std::size_t(i + 1)];
            pa_[std::size_t(xs)] = g(xns, xs).u;
            S_[std::size_t(xs)] = 1;
            S_[std::size_t(xns)] = 0;
            slack_[std::size_t(xs)] = 0;
            impostaSlack(xns);
            accoda(xns);
        }
        S_[std::size_t(xr)] = 1;
        pa_[std::size_t(xr)] = pa_[std::size_t(b)];
        for (std::size_t i = std::size_t(pr) + 1; i < f.size(); ++i) {
            S_[std::size_t(f[i])] = -1;
            impostaSlack(f[i]);
        }
        // Frees the slot, after the children have become top-level nodes again.
        st_[std::size_t(b)] = 0;
    }
    bool latoTrovato(const Lato &e) {
        const int u = st_[std::size_t(e.u)], v = st_[std::size_t(e.v)];
        // A free node is matched, since unmatched ones start as roots, so the tree grows by two: v
        // as inner and its partner as outer. An edge to an inner node changes nothing.
        if (S_[std::size_t(v)] == -1) {
            pa_[std::size_t(v)] = e.u;
            S_[std::size_t(v)] = 1;
            const int nu = st_[std::size_t(match_[std::size_t(v)])];
            slack_[std::size_t(v)] = slack_[std::size_t(nu)] = 0;
            S_[std::size_t(nu)] = 0;
            accoda(nu);
        } else if (S_[std::size_t(v)] == 0) {
            const int lca = antenato(u, v);
            if (!lca) {
                // Each call flips the path from its own end up to its own root, so both are
                // needed.
                aumenta(u, v);
                aumenta(v, u);
                return true;
            }
            aggiungiFiore(u, lca, v);
        }
        return false;
    }
    bool cerca() {
        for (int x = 1; x <= nx_; ++x) {
            S_[std::size_t(x)] = -1;
            slack_[std::size_t(x)] = 0;
        }
        coda_.clear();
        for (int x = 1; x <= nx_; ++x)
            if (st_[std::size_t(x)] == x && !match_[std::size_t(x)]) {
                pa_[std::size_t(x)] = 0;
                S_[std::size_t(x)] = 0;
                accoda(x);
            }
        if (coda_.empty()) return false;
        for (;;) {
            for (std::size_t qi = 0; qi < coda_.size(); ++qi) {
                const int u = coda_[qi];
                if (S_[std::size_t(st_[std::size_t(u)])] == 1) continue;
                for (int v = 1; v <= n_; ++v)
                    if (esiste(u, v) && st_[std::size_t(u)] != st_[std::size_t(v)]) {
                        if (stretto(g(u, v))) {
                            if (latoTrovato(g(u, v))) return true;
                        } else {
                            aggiornaSlack(u, st_[std::size_t(v)]);
                        }
                    }
            }
            coda_.clear();
            // The step is the least of three limits: half an inner blossom's label, the slack to a
            // free node, and half the slack between two outer nodes, because both ends fall. With
            // slacks 6 and 8 in the last two cases, d is 4.
            Peso d = Peso::massimo();
            for (int b = n_ + 1; b <= nx_; ++b)
                if (st_[std::size_t(b)] == b && S_[std::size_t(b)] == 1) d = std::min(d, lab_[std::size_t(b)].meta());
            for (int x = 1; x <= nx_; ++x)
                if (st_[std::size_t(x)] == x && slack_[std::size_t(x)]) {
                    if (S_[std::size_t(x)] == -1) d = std::min(d, delta(g(slack_[std::size_t(x)], x)));
                    else if (S_[std::size_t(x)] == 0) d = std::min(d, delta(g(slack_[std::size_t(x)], x)).meta());
                }
            for (int u = 1; u <= n_; ++u) {
                const int s = S_[std::size_t(st_[std::size_t(u)])];
                if (s == 0) {
                    // An outer label would reach zero or less, so no further pair can raise the
                    // total and vertices may stay unmatched. It also ends the search when nothing
                    // else limited d. Labels already lowered in this pass are not used again.
                    if (lab_[std::size_t(u)] <= d) return false;
                    lab_[std::size_t(u)] -= d;
                } else if (s == 1) {
                    lab_[std::size_t(u)] += d;
                }
            }
            for (int b = n_ + 1; b <= nx_; ++b)
                if (st_[std::size_t(b)] == b) {
                    // Blossom labels move by twice the step, opposite to their vertices, so the
                    // slack of edges inside a blossom stays the same.
                    if (S_[std::size_t(b)] == 0) lab_[std::size_t(b)] += d.doppio();
                    else if (S_[std::size_t(b)] == 1) lab_[std::size_t(b)] -= d.doppio();
                }
            for (int x = 1; x <= nx_; ++x)
                if (st_[std::size_t(x)] == x && slack_[std::size_t(x)] && st_[std::size_t(slack_[std::size_t(x)])] != x &&
                    stretto(g(slack_[std::size_t(x)], x)))
                    if (latoTrovato(g(slack_[std::size_t(x)], x))) return true;
            for (int b = n_ + 1; b <= nx_; ++b)
                if (st_[std::size_t(b)] == b && S_[std::size_t(b)] == 1 && lab_[std::size_t(b)].zero()) espandiFiore(b);
        }
    }

    int n_;
    const Peso *pesi_;
    int nx_ = 0;
    int tempo_ = 0;
    std::vector<Lato> g_;
    std::vector<Peso> lab_;
    std::vector<int> match_, slack_, st_, pa_, S_, vis_, flowerFrom_, coda_;
    std::vector<std::vector<int>> flower_;
};

}  // namespace talmor
