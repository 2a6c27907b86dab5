// The round is paired bracket by bracket from the top score down, by maximum-weight matchings over
// the players still free: an edge joins two players who may meet, and its weight is a row of bit
// fields, the first rule in the highest bits, so that the best matching is the best by the rules in
// their order (completion and bye first, then the pairs of the bracket, the scores of those floating
// down, the next bracket, colours, floats). Lower fields then pick, among equally good matchings,
// the one that the order of candidates reaches first: one matching chooses the players moved down
// that are paired and their partners, one the exchange of the remainder, one (or a few) the
// transposition. A matching is solved over the bracket and the next scoregroup alone whenever the
// players below can still all be paired; and the first transposition is looked for directly, kept
// when the rest can be paired as well as the best matching does.
#include "engine/SvizzeroOlandese.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "pairing/Abbinamento.h"
#include "pairing/AbbinamentoPesato.h"

namespace talmor::engine {

namespace {

enum class Forza { Nessuna, Lieve, Forte, Assoluta };

Colore altro(Colore c) {
    return c == Colore::Bianco ? Colore::Nero : Colore::Bianco;
}

// Scores as integers (thousandths), so that equal scores compare equal.
long long millesimi(double x) {
    return std::llround(x * 1000);
}

struct Giocatore {
    int numero = 0;
    long long punti = 0;
    std::vector<Colore> colori;  // games played over the board
    int differenza = 0;          // White minus Black
    Forza forza = Forza::Nessuna;
    Colore vuole = Colore::Bianco;
    bool capolista = false;      // a topscorer (last round only)
    bool puoRiposare = true;     // may take the bye the pairing gives
    int giocate = 0;             // games played over the board
    int fluttuazione1 = 0;       // the round before: +1 floated down, -1 floated up
    int fluttuazione2 = 0;       // two rounds before
    std::vector<int> avversari;  // numbers met over the board
};

void preferenza(Giocatore &g) {
    const std::vector<Colore> &c = g.colori;
    g.differenza = 0;
    for (Colore k : c) g.differenza += k == Colore::Bianco ? 1 : -1;
    if (c.empty()) {
        g.forza = Forza::Nessuna;
        return;
    }
    const Colore ultimo = c.back();
    if (g.differenza > 1 || g.differenza < -1) {
        g.forza = Forza::Assoluta;
        g.vuole = g.differenza > 0 ? Colore::Nero : Colore::Bianco;
    } else if (c.size() >= 2 && c[c.size() - 2] == ultimo) {
        g.forza = Forza::Assoluta;
        g.vuole = altro(ultimo);
    } else if (g.differenza != 0) {
        g.forza = Forza::Forte;
        g.vuole = g.differenza > 0 ? Colore::Nero : Colore::Bianco;
    } else {
        g.forza = Forza::Lieve;
        g.vuole = altro(ultimo);
    }
}

// The colour of `a` (ranked above `b`) by the colour rules.
Colore coloreDi(const Giocatore &a, const Giocatore &b, Colore iniziale) {
    const bool na = a.forza == Forza::Nessuna, nb = b.forza == Forza::Nessuna;
    if (na && nb) return a.numero % 2 == 1 ? iniziale : altro(iniziale);
    if (na) return altro(b.vuole);
    if (nb || a.vuole != b.vuole) return a.vuole;
    if (a.forza != b.forza) return a.forza > b.forza ? a.vuole : altro(b.vuole);
    if (a.forza == Forza::Assoluta && std::abs(a.differenza) != std::abs(b.differenza))
        return std::abs(a.differenza) > std::abs(b.differenza) ? a.vuole : altro(b.vuole);
    for (std::size_t i = 1; i <= a.colori.size() && i <= b.colori.size(); ++i) {
        const Colore ca = a.colori[a.colori.size() - i], cb = b.colori[b.colori.size() - i];
        if (ca != cb) return cb;
    }
    return a.vuole;
}

// Whether a player given `c` ends with a colour difference beyond 2 / with one colour three times running.
bool oltreDue(const Giocatore &g, Colore c) {
    const int d = g.differenza + (c == Colore::Bianco ? 1 : -1);
    return d > 2 || d < -2;
}
bool treDiFila(const Giocatore &g, Colore c) {
    const std::size_t n = g.colori.size();
    return n >= 2 && g.colori[n - 1] == c && g.colori[n - 2] == c;
}

// Steps of the search for the first transposition before the bracket is solved in full.
constexpr long kPassi = 100000;

int bit(unsigned long long x) {
    int b = 1;
    while (x >> b) ++b;
    return b;
}

// The bit fields of one weight, the first added the most significant.
class Schema {
public:
    int campo(int larghezza) {
        larghezze_.push_back(larghezza);
        return int(larghezze_.size()) - 1;
    }
    int totale() const {
        int t = 0;
        for (int l : larghezze_) t += l;
        return t;
    }
    void chiudi() {
        offset_.assign(larghezze_.size(), 0);
        int t = totale();
        for (std::size_t i = 0; i < larghezze_.size(); ++i) {
            t -= larghezze_[i];
            offset_[i] = t;
        }
    }
    // The field's lowest bit; -1 for a field of width 0, which takes nothing.
    int offset(int campo) const { return larghezze_[std::size_t(campo)] ? offset_[std::size_t(campo)] : -1; }

private:
    std::vector<int> larghezze_, offset_;
};

// A weight being built: words least significant first.
struct Accumulo {
    std::vector<std::uint64_t> *p;
    std::size_t base;
    int parole;
    void aggiungi(int offset, std::uint64_t valore) {
        if (!valore || offset < 0) return;
        std::size_t i = std::size_t(offset / 64);
        const int s = offset % 64;
        unsigned __int128 v = (unsigned __int128)valore << s;
        while (v && i < std::size_t(parole)) {
            unsigned __int128 somma = (unsigned __int128)(*p)[base + i] + (std::uint64_t)v;
            (*p)[base + i] = std::uint64_t(somma);
            v = (v >> 64) + (somma >> 64);
            ++i;
        }
    }
    void togliBit(int offset) {
        if (offset < 0) return;
        std::size_t i = std::size_t(offset / 64);
        std::uint64_t v = std::uint64_t(1) << (offset % 64);
        while (v && i < std::size_t(parole)) {
            const std::uint64_t x = (*p)[base + i];
            (*p)[base + i] = x - v;
            v = x < v ? 1 : 0;
            ++i;
        }
    }
};

template <int W>
std::vector<int> risolviCon(int n, std::vector<std::uint64_t> &parole) {
    using Peso = PesoLungo<W>;
    static_assert(sizeof(Peso) == sizeof(std::uint64_t) * W);
    // The solver reads twice each weight: doubled in place.
    for (std::size_t i = 0; i < parole.size(); i += std::size_t(W))
        for (std::size_t k = std::size_t(W); k-- > 0;)
            parole[i + k] = parole[i + k] << 1 | (k ? parole[i + k - 1] >> 63 : 0);
    return AbbinamentoPesato<W>(n, reinterpret_cast<const Peso *>(parole.data())).risolvi();
}

int paroleFor(int bits) {
    for (int w : {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64})
        if (64 * w - 3 >= bits) return w;
    return 64;
}

// Solves the matching with `parole` words a weight; partner of each vertex (1..n), 0 when unmatched.
std::vector<int> risolvi(int n, int w, std::vector<std::uint64_t> &parole) {
    switch (w) {
    case 1: return risolviCon<1>(n, parole);
    case 2: return risolviCon<2>(n, parole);
    case 3: return risolviCon<3>(n, parole);
    case 4: return risolviCon<4>(n, parole);
    case 6: return risolviCon<6>(n, parole);
    case 8: return risolviCon<8>(n, parole);
    case 12: return risolviCon<12>(n, parole);
    case 16: return risolviCon<16>(n, parole);
    case 24: return risolviCon<24>(n, parole);
    case 32: return risolviCon<32>(n, parole);
    case 48: return risolviCon<48>(n, parole);
    default: return risolviCon<64>(n, parole);
    }
}

// One maximum-weight matching over the vertices `v` (global indices, in rank order): the weight of
// an edge is built by `contributi(a, b, acc, schema)` with a ranked above b.
std::vector<int> abbina(const std::vector<int> &v, Schema &schema,
                        const std::function<bool(int, int)> &ammesso,
                        const std::function<void(int, int, Accumulo &)> &contributi, int nGlobale) {
    schema.chiudi();
    const int n = int(v.size());
    const int w = paroleFor(schema.totale());
    std::vector<std::uint64_t> parole(std::size_t(n + 1) * std::size_t(n + 1) * std::size_t(w), 0);  // doubled by the solver
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const int a = v[std::size_t(i - 1)], b = v[std::size_t(j - 1)];
            if (!ammesso(a, b)) continue;
            Accumulo acc{&parole, (std::size_t(i) * std::size_t(n + 1) + std::size_t(j)) * std::size_t(w), w};
            contributi(a, b, acc);
            for (int k = 0; k < w; ++k)
                parole[(std::size_t(j) * std::size_t(n + 1) + std::size_t(i)) * std::size_t(w) + std::size_t(k)] =
                    parole[acc.base + std::size_t(k)];
        }
    const std::vector<int> locale = risolvi(n, w, parole);
    std::vector<int> compagno(std::size_t(nGlobale + 1), 0);
    for (int i = 1; i <= n; ++i)
        if (locale[std::size_t(i)]) compagno[std::size_t(v[std::size_t(i - 1)])] = v[std::size_t(locale[std::size_t(i)] - 1)];
    return compagno;
}

class Turno {
public:
    Turno(const std::vector<GiocatoreSvizzero> &campo, int turno, int turniTotali, std::optional<Colore> iniziale)
        : turno_(turno) {
        std::map<int, const GiocatoreSvizzero *> perNumero;
        for (const GiocatoreSvizzero &g : campo) perNumero[g.numero] = &g;
        // The pairing score of a player before round k (1-based).
        auto puntiPrima = [](const GiocatoreSvizzero &g, std::size_t k) {
            double s = 0;
            for (std::size_t j = 0; j + 1 < k && j < g.turni.size(); ++j) s += g.turni[j].punti;
            if (k - 1 < g.turni.size()) s += g.turni[k - 1].virtuali;
            return millesimi(s);
        };
        auto fluttuazione = [&](const GiocatoreSvizzero &g, int k) {
            if (k < 1 || std::size_t(k) > g.turni.size()) return 0;
            const TurnoSvizzero &t = g.turni[std::size_t(k - 1)];
            if (t.tipo != TipoTurno::Partita) return t.punti > 0 ? 1 : 0;
            auto o = perNumero.find(t.avversario);
            if (o == perNumero.end()) return 0;
            const long long mio = puntiPrima(g, std::size_t(k)), suo = puntiPrima(*o->second, std::size_t(k));
            return mio > suo ? 1 : mio < suo ? -1 : 0;
        };
        const bool ultimo = turno >= turniTotali;
        for (const GiocatoreSvizzero &s : campo) {
            if (!s.daAccoppiare) continue;
            Giocatore g;
            g.numero = s.numero;
            g.punti = millesimi(s.punti);
            for (const TurnoSvizzero &t : s.turni) {
                if (t.tipo == TipoTurno::Partita) {
                    ++g.giocate;
                    g.avversari.push_back(t.avversario);
                    if (t.colore) g.colori.push_back(*t.colore);
                } else if (t.tipo == TipoTurno::RiposoAssegnato || t.punti >= 1) {
                    g.puoRiposare = false;
                }
            }
            preferenza(g);
            g.capolista = ultimo && 2 * g.punti > millesimi(turno - 1);
            g.fluttuazione1 = fluttuazione(s, turno - 1);
            g.fluttuazione2 = fluttuazione(s, turno - 2);
            g_.push_back(std::move(g));
        }
        std::sort(g_.begin(), g_.end(), [](const Giocatore &a, const Giocatore &b) {
            return a.punti != b.punti ? a.punti > b.punti : a.numero < b.numero;
        });
        g_.insert(g_.begin(), Giocatore{});
        n_ = int(g_.size()) - 1;
        iniziale_ = iniziale ? *iniziale : inizialeDaPrimoTurno(campo);
        consentito_.assign(std::size_t(n_ + 1) * std::size_t(n_ + 1), 0);
        std::map<int, int> vertice;
        for (int v = 1; v <= n_; ++v) vertice[g_[std::size_t(v)].numero] = v;
        for (int a = 1; a <= n_; ++a)
            for (int b = a + 1; b <= n_; ++b) {
                const Giocatore &x = g_[std::size_t(a)], &y = g_[std::size_t(b)];
                bool ok = std::find(x.avversari.begin(), x.avversari.end(), y.numero) == x.avversari.end() &&
                          std::find(y.avversari.begin(), y.avversari.end(), x.numero) == y.avversari.end();
                if (ok && x.forza == Forza::Assoluta && y.forza == Forza::Assoluta && x.vuole == y.vuole &&
                    !x.capolista && !y.capolista)
                    ok = false;
                consentito_[cella(a, b)] = consentito_[cella(b, a)] = ok;
            }
        gruppo_.assign(std::size_t(n_ + 1), 0);
        for (int v = 1; v <= n_; ++v) {
            if (punteggi_.empty() || punteggi_.back() != g_[std::size_t(v)].punti) punteggi_.push_back(g_[std::size_t(v)].punti);
            gruppo_[std::size_t(v)] = int(punteggi_.size()) - 1;
        }
    }

    std::optional<std::vector<Scacchiera>> accoppia();

private:
    std::size_t cella(int a, int b) const { return std::size_t(a) * std::size_t(n_ + 1) + std::size_t(b); }
    bool ammesso(int a, int b) const { return consentito_[cella(a, b)] != 0; }
    const Giocatore &g(int v) const { return g_[std::size_t(v)]; }

    static Colore inizialeDaPrimoTurno(const std::vector<GiocatoreSvizzero> &campo) {
        for (const GiocatoreSvizzero &s : campo) {
            if (s.turni.empty()) continue;
            const TurnoSvizzero &t = s.turni.front();
            if (t.tipo != TipoTurno::Partita || !t.colore) continue;
            const int alto = std::min(s.numero, t.avversario);
            const bool mio = alto == s.numero;
            const Colore coloreAlto = mio ? *t.colore : altro(*t.colore);
            return alto % 2 == 1 ? coloreAlto : altro(coloreAlto);
        }
        return Colore::Bianco;
    }

    bool riposoCandidato(int v) const { return dispari_ && g(v).puoRiposare && g(v).punti <= puntiRiposo_; }

    bool punteggioRiposo();
    bool completabile(const std::vector<int> &liberi, const std::vector<int> &m,
                      const std::function<bool(int, int)> &pesato) const;
    void coppieDelGruppo(std::size_t gruppo);

    int turno_;
    int n_ = 0;
    Colore iniziale_ = Colore::Bianco;
    std::vector<Giocatore> g_;
    std::vector<unsigned char> consentito_;
    std::vector<long long> punteggi_;  // distinct scores, highest first
    std::vector<int> gruppo_;          // scoregroup of each vertex
    bool dispari_ = false;
    long long puntiRiposo_ = 0;
    std::vector<int> compagno_;        // the pairs fixed so far
    std::vector<char> libero_;
    std::vector<int> fluttuanti_;      // players moved down into the bracket being paired
};

// With an odd field, the lowest score at which a player who may take the bye can be left over while
// all the others are paired (the bye's score); false when nobody can.
bool Turno::punteggioRiposo() {
    std::vector<int> tutti;
    for (int v = 1; v <= n_; ++v) tutti.push_back(v);
    const std::vector<int> nessuno(std::size_t(n_ + 1), 0);
    for (auto p = punteggi_.rbegin(); p != punteggi_.rend(); ++p) {
        puntiRiposo_ = *p;
        if (completabile(tutti, nessuno, [](int, int) { return false; })) return true;
    }
    return false;
}

// Whether the players of `liberi` left unmatched by `m` can all be paired (all but one who may take
// the bye, in an odd field) by edges that `pesato` does not mark.
bool Turno::completabile(const std::vector<int> &liberi, const std::vector<int> &m,
                         const std::function<bool(int, int)> &pesato) const {
    std::vector<int> resto;
    for (int v : liberi)
        if (!m[std::size_t(v)]) resto.push_back(v);
    const int fittizio = n_ + 1;
    const bool conFittizio = resto.size() % 2 == 1;
    if (conFittizio && !dispari_) return false;
    std::vector<unsigned char> tavola(std::size_t(n_ + 2) * std::size_t(n_ + 2), 0);
    auto c = [&](int a, int b) { return std::size_t(a) * std::size_t(n_ + 2) + std::size_t(b); };
    for (std::size_t i = 0; i < resto.size(); ++i) {
        const int a = resto[i];
        for (std::size_t j = i + 1; j < resto.size(); ++j) {
            const int b = resto[j];
            if (ammesso(a, b) && !pesato(a, b)) tavola[c(a, b)] = tavola[c(b, a)] = 1;
        }
        if (conFittizio && riposoCandidato(a)) tavola[c(a, fittizio)] = tavola[c(fittizio, a)] = 1;
    }
    if (conFittizio) resto.push_back(fittizio);
    talmor::Abbinamento abbinamento(n_ + 1, tavola, resto);
    return abbinamento.completa();
}

void Turno::coppieDelGruppo(std::size_t gruppo) {
    // The bracket: the players moved down, then the scoregroup's residents; the next scoregroup below.
    std::vector<int> residenti, prossimi, liberi;
    for (int v = 1; v <= n_; ++v) {
        if (!libero_[std::size_t(v)]) continue;
        liberi.push_back(v);
        if (gruppo_[std::size_t(v)] == int(gruppo)) residenti.push_back(v);
        else if (gruppo_[std::size_t(v)] == int(gruppo) + 1) prossimi.push_back(v);
    }
    const std::vector<int> mdp = fluttuanti_;
    std::vector<int> ruolo(std::size_t(n_ + 1), 0);  // 1 MDP, 2 resident, 3 next scoregroup
    std::vector<int> bsn(std::size_t(n_ + 1), 0);    // place among the residents, from 1
    std::vector<int> indiceMdp(std::size_t(n_ + 1), -1);
    for (std::size_t i = 0; i < mdp.size(); ++i) {
        ruolo[std::size_t(mdp[i])] = 1;
        indiceMdp[std::size_t(mdp[i])] = int(i);
    }
    for (std::size_t i = 0; i < residenti.size(); ++i) {
        ruolo[std::size_t(residenti[i])] = 2;
        bsn[std::size_t(residenti[i])] = int(i) + 1;
    }
    for (int v : prossimi) ruolo[std::size_t(v)] = 3;
    const int R = int(residenti.size());
    const int M0 = int(mdp.size());

    // Scores of the bracket (for the floaters) and of the bracket with the next scoregroup.
    std::vector<long long> pb, pbn, pm;
    for (int v : mdp) pb.push_back(g(v).punti);
    pb.push_back(punteggi_[gruppo]);
    std::sort(pb.begin(), pb.end(), std::greater<>());
    pb.erase(std::unique(pb.begin(), pb.end()), pb.end());
    pbn = pb;
    if (gruppo + 1 < punteggi_.size()) pbn.push_back(punteggi_[gruppo + 1]);
    for (int v : mdp) pm.push_back(g(v).punti);
    std::sort(pm.begin(), pm.end(), std::greater<>());
    pm.erase(std::unique(pm.begin(), pm.end()), pm.end());
    auto indice = [](const std::vector<long long> &lista, long long p) {
        return int(std::find(lista.begin(), lista.end(), p) - lista.begin());
    };

    const int N = int(liberi.size());
    const unsigned maxCoppie = unsigned(N / 2 + 1);
    const int cw = bit(maxCoppie);
    int maxGiocate = 0;
    for (int v : liberi) maxGiocate = std::max(maxGiocate, g(v).giocate);
    const bool conC9 = dispari_ && gruppo + 1 == punteggi_.size();

    // Quality fields, shared by the two solutions.
    struct Qualita {
        int completa, c6, c7, c8, c8p, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20, c21;
    };
    // A field that every pair of the bracket sets alike counts only the pairs, already counted
    // above: it is left out (width 0) when the players cannot make it differ.
    auto tra = [&](const std::vector<int> &chi, auto condizione) {
        return std::any_of(chi.begin(), chi.end(), [&](int v) { return condizione(g(v)); });
    };
    const bool conMdp = M0 > 0;
    const bool vCapolista = tra(mdp, [](const Giocatore &x) { return x.capolista; }) ||
                            tra(residenti, [](const Giocatore &x) { return x.capolista; });
    const bool vGiu1 = tra(residenti, [](const Giocatore &x) { return x.fluttuazione1 == 1; });
    const bool vGiu2 = tra(residenti, [](const Giocatore &x) { return x.fluttuazione2 == 1; });
    const bool vSu1 = conMdp && tra(residenti, [](const Giocatore &x) { return x.fluttuazione1 == -1; });
    const bool vSu2 = conMdp && tra(residenti, [](const Giocatore &x) { return x.fluttuazione2 == -1; });
    const bool vMdp1 = tra(mdp, [](const Giocatore &x) { return x.fluttuazione1 == 1; });
    const bool vMdp2 = tra(mdp, [](const Giocatore &x) { return x.fluttuazione2 == 1; });
    auto qualita = [&](Schema &s) {
        Qualita q{};
        q.completa = s.campo(bit(3ull * maxCoppie));
        q.c6 = s.campo(cw);
        q.c7 = s.campo(0);
        for (std::size_t i = 0; i < pb.size(); ++i) s.campo(conMdp ? cw : 0);
        q.c8 = s.campo(cw);
        q.c8p = s.campo(0);
        for (std::size_t i = 0; i < pbn.size(); ++i) s.campo(cw);
        q.c9 = s.campo(conC9 ? bit(2ull * maxCoppie * unsigned(maxGiocate + 1)) : 0);
        q.c10 = s.campo(vCapolista ? cw : 0);
        q.c11 = s.campo(vCapolista ? cw : 0);
        q.c12 = s.campo(cw);
        q.c13 = s.campo(cw);
        q.c14 = s.campo(vGiu1 ? cw + 1 : 0);
        q.c15 = s.campo(vSu1 ? cw : 0);
        q.c16 = s.campo(vGiu2 ? cw + 1 : 0);
        q.c17 = s.campo(vSu2 ? cw : 0);
        q.c18 = s.campo(0);
        for (std::size_t i = 0; i < pm.size(); ++i) s.campo(vMdp1 ? cw : 0);
        q.c19 = s.campo(0);
        for (std::size_t i = 0; i < pm.size(); ++i) s.campo(vSu1 ? cw : 0);
        q.c20 = s.campo(0);
        for (std::size_t i = 0; i < pm.size(); ++i) s.campo(vMdp2 ? cw : 0);
        q.c21 = s.campo(0);
        for (std::size_t i = 0; i < pm.size(); ++i) s.campo(vSu2 ? cw : 0);
        return q;
    };
    // Whether a-b (a ranked above b) is a pair of the bracket: b a resident, a in the bracket.
    std::vector<char> limbo(std::size_t(n_ + 1), 0);
    auto corrente = [&](int a, int b) {
        return ruolo[std::size_t(b)] == 2 && (ruolo[std::size_t(a)] == 2 || (ruolo[std::size_t(a)] == 1 && !limbo[std::size_t(a)]));
    };
    auto prossima = [&](int a, int b) { return ruolo[std::size_t(b)] == 3 && ruolo[std::size_t(a)] != 0; };
    auto contributiQualita = [&](const Schema &s, const Qualita &q, int a, int b, Accumulo &acc, bool completa) {
        if (completa) acc.aggiungi(s.offset(q.completa), 1 + !riposoCandidato(a) + !riposoCandidato(b));
        if (conC9)
            for (int x : {a, b})
                if (g(x).punti == puntiRiposo_) acc.aggiungi(s.offset(q.c9), std::uint64_t(maxGiocate - g(x).giocate));
        if (prossima(a, b)) {
            acc.aggiungi(s.offset(q.c8), 1);
            acc.aggiungi(s.offset(q.c8p + 1 + indice(pbn, g(a).punti)), 1);
        }
        if (!corrente(a, b)) return;
        const Giocatore &x = g(a), &y = g(b);
        acc.aggiungi(s.offset(q.c6), 1);
        acc.aggiungi(s.offset(q.c7 + 1 + indice(pb, x.punti)), 1);
        const Colore cx = coloreDi(x, y, iniziale_), cy = altro(cx);
        if (x.capolista || y.capolista) {
            const bool cedeX = x.forza != Forza::Nessuna && cx != x.vuole;
            const bool cedeY = y.forza != Forza::Nessuna && cy != y.vuole;
            const bool f10 = (cedeX && oltreDue(x, cx)) || (cedeY && oltreDue(y, cy));
            const bool f11 = (cedeX && treDiFila(x, cx)) || (cedeY && treDiFila(y, cy));
            if (!f10) acc.aggiungi(s.offset(q.c10), 1);
            if (!f11) acc.aggiungi(s.offset(q.c11), 1);
        } else {
            acc.aggiungi(s.offset(q.c10), 1);
            acc.aggiungi(s.offset(q.c11), 1);
        }
        const bool stesso = x.forza != Forza::Nessuna && y.forza != Forza::Nessuna && x.vuole == y.vuole;
        if (!stesso) acc.aggiungi(s.offset(q.c12), 1);
        const bool forte = stesso && ((x.forza == Forza::Forte && y.forza >= Forza::Forte) ||
                                      (y.forza == Forza::Forte && x.forza >= Forza::Forte));
        if (!forte) acc.aggiungi(s.offset(q.c13), 1);
        const bool mdpCoppia = ruolo[std::size_t(a)] == 1;
        for (int z : {a, b}) {
            if (ruolo[std::size_t(z)] != 2) continue;
            if (g(z).fluttuazione1 == 1) acc.aggiungi(s.offset(q.c14), 1);
            if (g(z).fluttuazione2 == 1) acc.aggiungi(s.offset(q.c16), 1);
        }
        const bool su1 = mdpCoppia && y.fluttuazione1 == -1, su2 = mdpCoppia && y.fluttuazione2 == -1;
        if (!su1) acc.aggiungi(s.offset(q.c15), 1);
        if (!su2) acc.aggiungi(s.offset(q.c17), 1);
        const int im = mdpCoppia ? indice(pm, x.punti) : -1;
        if (mdpCoppia && x.fluttuazione1 == 1) acc.aggiungi(s.offset(q.c18 + 1 + im), 1);
        if (mdpCoppia && x.fluttuazione2 == 1) acc.aggiungi(s.offset(q.c20 + 1 + im), 1);
        for (int i = 0; i < int(pm.size()); ++i) {
            if (!(su1 && i == im)) acc.aggiungi(s.offset(q.c19 + 1 + i), 1);
            if (!(su2 && i == im)) acc.aggiungi(s.offset(q.c21 + 1 + i), 1);
        }
    };
    // One solution over the players still free. First over the bracket and the next scoregroup
    // alone (the only places where the weights differ from the completion's), kept when the players
    // it leaves can all be paired by the edges that carry no other weight; otherwise over everybody.
    bool completa = false;  // whether the last solution pairs everybody it should
    auto soluzione = [&](Schema &s, const Qualita &q, const std::function<void(int, int, Accumulo &)> &extra) {
        std::vector<int> tutti, parte;
        for (int v = 1; v <= n_; ++v)
            if (libero_[std::size_t(v)]) {
                tutti.push_back(v);
                if (ruolo[std::size_t(v)]) parte.push_back(v);
            }
        auto pesato = [&](int a, int b) { return corrente(a, b) || prossima(a, b); };
        if (parte.size() < tutti.size() && !conC9) {
            const std::vector<int> m = abbina(
                parte, s, [&](int a, int b) { return ammesso(a, b) && pesato(a, b); },
                [&](int a, int b, Accumulo &acc) {
                    contributiQualita(s, q, a, b, acc, false);
                    extra(a, b, acc);
                },
                n_);
            if (completabile(tutti, m, pesato)) {
                completa = true;
                return m;
            }
        }
        std::vector<int> m = abbina(
            tutti, s, [&](int a, int b) { return ammesso(a, b); },
            [&](int a, int b, Accumulo &acc) {
                contributiQualita(s, q, a, b, acc, true);
                extra(a, b, acc);
            },
            n_);
        int soli = 0;
        bool riposoValido = true;
        for (int v : tutti)
            if (!m[std::size_t(v)]) {
                ++soli;
                riposoValido = riposoValido && riposoCandidato(v);
            }
        completa = soli == 0 || (soli == 1 && dispari_ && riposoValido);
        return m;
    };
    auto fissa = [&](int x, int y) {
        compagno_[std::size_t(x)] = y;
        compagno_[std::size_t(y)] = x;
        libero_[std::size_t(x)] = libero_[std::size_t(y)] = 0;
    };

    // First solution: which players moved down are paired, and with whom; and how many pairs the
    // remainder makes.
    int coppieResto = 0;
    std::vector<int> mA;
    {
        Schema s;
        const Qualita q = qualita(s);
        const int insieme = s.campo(std::max(M0, 0));
        std::vector<int> partner;
        for (int i = 0; i < M0; ++i) partner.push_back(s.campo(bit(unsigned(R + 1))));
        const std::vector<int> m = soluzione(s, q, [&](int a, int b, Accumulo &acc) {
            if (corrente(a, b) && ruolo[std::size_t(a)] == 1) {
                const int i = indiceMdp[std::size_t(a)];
                acc.aggiungi(s.offset(insieme) + (M0 - 1 - i), 1);
                acc.aggiungi(s.offset(partner[std::size_t(i)]), std::uint64_t(R + 1 - bsn[std::size_t(b)]));
            }
        });
        mA = m;
        for (int x : mdp) {
            const int y = m[std::size_t(x)];
            if (y && ruolo[std::size_t(y)] == 2) fissa(x, y);
            else limbo[std::size_t(x)] = 1;
        }
        for (int v : residenti)
            if (libero_[std::size_t(v)] && m[std::size_t(v)] && ruolo[std::size_t(m[std::size_t(v)])] == 2 &&
                v < m[std::size_t(v)])
                ++coppieResto;
    }

    // The remainder: residents not paired with a player moved down, with fresh numbers.
    std::vector<int> resto;
    for (int v : residenti)
        if (libero_[std::size_t(v)]) resto.push_back(v);
    std::vector<int> bsnR(std::size_t(n_ + 1), 0);
    for (std::size_t i = 0; i < resto.size(); ++i) bsnR[std::size_t(resto[i])] = int(i) + 1;
    const int RR = int(resto.size());
    // The quality of some pairs (the completion left out), and of the best solution so far.
    Schema sv;
    const Qualita qv = qualita(sv);
    sv.chiudi();
    const int wv = paroleFor(sv.totale()) + 1;
    auto valore = [&](const std::vector<std::pair<int, int>> &coppie) {
        std::vector<std::uint64_t> somma(std::size_t(wv), 0);
        Accumulo acc{&somma, 0, wv};
        for (auto [a, b] : coppie) contributiQualita(sv, qv, a, b, acc, false);
        return somma;
    };
    // The count a field of such a quality holds.
    auto conteggio = [&](const std::vector<std::uint64_t> &v, int campo) {
        const int o = sv.offset(campo);
        if (o < 0) return 0;
        std::uint64_t x = v[std::size_t(o / 64)] >> (o % 64);
        if (o % 64 + cw > 64 && std::size_t(o / 64 + 1) < v.size()) x |= v[std::size_t(o / 64 + 1)] << (64 - o % 64);
        return int(x & ((std::uint64_t(1) << cw) - 1));
    };
    auto coppieLibere = [&](const std::vector<int> &m) {
        std::vector<std::pair<int, int>> c;
        for (int v = 1; v <= n_; ++v) {
            const int y = m[std::size_t(v)];
            if (y > v && libero_[std::size_t(v)] && libero_[std::size_t(y)] && ruolo[std::size_t(v)] && ruolo[std::size_t(y)])
                c.emplace_back(v, y);
        }
        return c;
    };
    // How a pair of the remainder fails the colour criteria: 0 not at all, 1 both want one colour,
    // 2 and one of them strongly.
    auto difetto = [&](int a, int b) {
        const Giocatore &x = g(std::min(a, b)), &y = g(std::max(a, b));
        if (x.forza == Forza::Nessuna || y.forza == Forza::Nessuna || x.vuole != y.vuole) return 0;
        return (x.forza == Forza::Forte && y.forza >= Forza::Forte) || (y.forza == Forza::Forte && x.forza >= Forza::Forte) ? 2 : 1;
    };
    // The first transposition whose pairs meet every colour criterion (each S1 player the
    // highest-ranked S2 player still free that he may meet so), taken when it is as good as the best
    // solution: then every best candidate is made of such pairs, and this is the first of them.
    auto primaTrasposizione = [&](const std::vector<int> &s1, const std::vector<int> &s2,
                                  const std::vector<std::uint64_t> &migliore) {
        // Depth-first in the order of the transpositions, within a budget of steps, allowing as many
        // colour failures as the best solution has.
        const int coppie = int(s1.size());
        int liberi12 = coppie - conteggio(migliore, qv.c12), liberi13 = coppie - conteggio(migliore, qv.c13);
        std::vector<char> usato(std::size_t(n_ + 1), 0);
        std::vector<std::pair<int, int>> t;
        long passi = 0;
        // Colour classes (0 wants White, 1 wants Black, 2 no preference) of the S1 players from i
        // on and of the S2 players still free: a bound on the failures still to come.
        auto classe = [&](int v) { return g(v).forza == Forza::Nessuna ? 2 : g(v).vuole == Colore::Bianco ? 0 : 1; };
        std::vector<std::array<int, 3>> coda(s1.size() + 1, {0, 0, 0});
        for (std::size_t i = s1.size(); i-- > 0;) {
            coda[i] = coda[i + 1];
            ++coda[i][std::size_t(classe(s1[i]))];
        }
        std::array<int, 3> libere2{0, 0, 0};
        for (int y : s2) ++libere2[std::size_t(classe(y))];
        auto almeno = [&](std::size_t i) {
            const std::array<int, 3> &a = coda[i];
            const int x = std::min(a[0], libere2[1]), y = std::min(a[1], libere2[0]);
            const int z = std::min(a[0] - x + a[1] - y, libere2[2]);
            return a[0] + a[1] - x - y - z;
        };
        // The same for the strong failures: classes White strong, White absolute, Black strong,
        // Black absolute, others; a strong player fails with a strong or absolute one wanting his
        // colour, an absolute one with a strong one.
        auto classeForte = [&](int v) {
            const Giocatore &x = g(v);
            if (x.forza != Forza::Forte && x.forza != Forza::Assoluta) return 4;
            return (x.vuole == Colore::Bianco ? 0 : 2) + (x.forza == Forza::Assoluta ? 1 : 0);
        };
        std::vector<std::array<int, 5>> codaForte(s1.size() + 1, {0, 0, 0, 0, 0});
        for (std::size_t i = s1.size(); i-- > 0;) {
            codaForte[i] = codaForte[i + 1];
            ++codaForte[i][std::size_t(classeForte(s1[i]))];
        }
        std::array<int, 5> libereForti{0, 0, 0, 0, 0};
        for (int y : s2) ++libereForti[std::size_t(classeForte(y))];
        int libereTutte = int(s2.size());
        auto almenoForti = [&](std::size_t i) {
            const std::array<int, 5> &a = codaForte[i];
            int d = 0;
            for (std::size_t c : {std::size_t(0), std::size_t(2)}) {
                d = std::max(d, a[c] - (libereTutte - libereForti[c] - libereForti[c + 1]));
                d = std::max(d, a[c] + a[c + 1] - (libereTutte - libereForti[c]));
            }
            return d;
        };
        // A complete candidate is kept when the others can be paired as well as the best solution does.
        int provati = 0;
        auto buono = [&]() {
            ++provati;
            for (auto [a, b] : t) libero_[std::size_t(a)] = libero_[std::size_t(b)] = 0;
            Schema s;
            const Qualita q = qualita(s);
            const std::vector<int> m = soluzione(s, q, [](int, int, Accumulo &) {});
            std::vector<std::pair<int, int>> tutte = coppieLibere(m);
            for (auto [a, b] : t) libero_[std::size_t(a)] = libero_[std::size_t(b)] = 1;
            tutte.insert(tutte.end(), t.begin(), t.end());
            return completa && valore(tutte) == migliore;
        };
        std::function<bool(std::size_t)> cerca = [&](std::size_t i) {
            if (i == s1.size()) {
                if (buono()) return true;
                if (provati >= 6) passi = kPassi + 1;
                return false;
            }
            if (almeno(i) > liberi12 || almenoForti(i) > liberi13) return false;
            const int x = s1[i];
            for (int y : s2) {
                if (usato[std::size_t(y)] || !ammesso(x, y)) continue;
                const int d = difetto(x, y);
                if ((d >= 1 && liberi12 == 0) || (d == 2 && liberi13 == 0)) continue;
                if (++passi > kPassi) return false;
                usato[std::size_t(y)] = 1;
                --libere2[std::size_t(classe(y))];
                --libereForti[std::size_t(classeForte(y))];
                --libereTutte;
                liberi12 -= d >= 1;
                liberi13 -= d == 2;
                t.emplace_back(std::min(x, y), std::max(x, y));
                if (cerca(i + 1)) return true;
                t.pop_back();
                usato[std::size_t(y)] = 0;
                ++libere2[std::size_t(classe(y))];
                ++libereForti[std::size_t(classeForte(y))];
                ++libereTutte;
                liberi12 += d >= 1;
                liberi13 += d == 2;
                if (passi > kPassi) return false;
            }
            return false;
        };
        if (!cerca(0)) return false;
        for (auto [a, b] : t) fissa(a, b);
        return true;
    };

    if (coppieResto > 0 && !primaTrasposizione(std::vector<int>(resto.begin(), resto.begin() + coppieResto),
                                               std::vector<int>(resto.begin() + coppieResto, resto.end()),
                                               valore(coppieLibere(mA)))) {
        const int P = coppieResto;
        const std::vector<std::uint64_t> migliore = valore(coppieLibere(mA));
        // The exchange: which remainder players end in S1 (in each pair the higher-ranked one).
        std::vector<char> inS1(std::size_t(n_ + 1), 0);
        {
            Schema s;
            const Qualita q = qualita(s);
            const int scambi = s.campo(cw);
            const int somma = s.campo(bit(unsigned(maxCoppie) * unsigned(RR + 1)));
            const int fuori = s.campo(P + cw + 1);
            const int dentro = s.campo(RR - P + 1);
            const std::vector<int> m = soluzione(s, q, [&](int a, int b, Accumulo &acc) {
                if (!corrente(a, b) || ruolo[std::size_t(a)] != 2) return;
                const int x = bsnR[std::size_t(a)], y = bsnR[std::size_t(b)];  // x < y
                const bool s1x = x <= P, s1y = y <= P;
                if (s1x || s1y) acc.aggiungi(s.offset(scambi), 1);
                acc.aggiungi(s.offset(somma), std::uint64_t(RR + 1 - x));
                if (s1x) {
                    acc.aggiungi(s.offset(fuori) + P, 1);
                    acc.togliBit(s.offset(fuori) + (x - 1));
                }
                if (!s1x && !s1y) acc.aggiungi(s.offset(dentro) + (RR - x), 1);
            });
            for (int v : resto) {
                const int y = m[std::size_t(v)];
                if (y && ruolo[std::size_t(y)] == 2 && v < y) inS1[std::size_t(v)] = 1;
            }
        }
        // The transposition: each S1 player in turn gets the highest-ranked S2 player possible.
        std::vector<int> s2;
        for (int v : resto)
            if (!inS1[std::size_t(v)]) s2.push_back(v);
        std::vector<int> bsn2(std::size_t(n_ + 1), 0), indiceS1(std::size_t(n_ + 1), -1);
        for (std::size_t i = 0; i < s2.size(); ++i) bsn2[std::size_t(s2[i])] = int(i) + 1;
        int k = 0;
        for (int v : resto)
            if (inS1[std::size_t(v)]) indiceS1[std::size_t(v)] = k++;
        const int S2 = int(s2.size());
        std::vector<int> s1;
        for (int v : resto)
            if (inS1[std::size_t(v)]) s1.push_back(v);
        if (!primaTrasposizione(s1, s2, migliore)) {
            // A few S1 players at a time, as many as the weight holds, their partners fixed before
            // the next ones are chosen.
            const int larghezza = bit(unsigned(S2 + 1));
            std::size_t da = 0;
            while (da < s1.size()) {
                Schema s;
                const Qualita q = qualita(s);
                const int inS1Paired = s.campo(cw);
                const int quanti = std::max(1, std::min(int(s1.size() - da), (16 * 64 - 3 - s.totale()) / larghezza));
                std::vector<int> trasp(s1.size(), -1);
                for (int i = 0; i < quanti; ++i) trasp[da + std::size_t(i)] = s.campo(larghezza);
                auto campoDi = [&](int v) { return trasp[std::size_t(indiceS1[std::size_t(v)])]; };
                const std::vector<int> m = soluzione(s, q, [&](int a, int b, Accumulo &acc) {
                    if (!corrente(a, b)) return;
                    const bool a1 = inS1[std::size_t(a)], b1 = inS1[std::size_t(b)];
                    const bool a2 = bsn2[std::size_t(a)] > 0, b2 = bsn2[std::size_t(b)] > 0;
                    if (a1 && b2) {
                        acc.aggiungi(s.offset(inS1Paired), 1);
                        if (campoDi(a) >= 0) acc.aggiungi(s.offset(campoDi(a)), std::uint64_t(S2 + 1 - bsn2[std::size_t(b)]));
                    } else if (a2 && b1) {
                        acc.aggiungi(s.offset(inS1Paired), 1);
                        if (campoDi(b) >= 0) acc.aggiungi(s.offset(campoDi(b)), std::uint64_t(S2 + 1 - bsn2[std::size_t(a)]));
                    }
                });
                for (int i = 0; i < quanti; ++i) {
                    const int x = s1[da + std::size_t(i)], y = m[std::size_t(x)];
                    if (y && libero_[std::size_t(x)] && ruolo[std::size_t(y)] == 2) fissa(x, y);
                }
                da += std::size_t(quanti);
            }
        }
    }
    // Who is left floats down, in rank order.
    fluttuanti_.clear();
    for (int v : mdp)
        if (libero_[std::size_t(v)]) fluttuanti_.push_back(v);
    for (int v : residenti)
        if (libero_[std::size_t(v)]) fluttuanti_.push_back(v);
    std::sort(fluttuanti_.begin(), fluttuanti_.end());
}

std::optional<std::vector<Scacchiera>> Turno::accoppia() {
    std::vector<Scacchiera> tavole;
    if (n_ == 0) return tavole;
    dispari_ = n_ % 2 == 1;
    if (dispari_) {
        if (!punteggioRiposo()) return std::nullopt;
    } else {
        // The field must have a complete pairing at all.
        std::vector<int> tutti;
        for (int v = 1; v <= n_; ++v) tutti.push_back(v);
        if (!completabile(tutti, std::vector<int>(std::size_t(n_ + 1), 0), [](int, int) { return false; }))
            return std::nullopt;
    }
    compagno_.assign(std::size_t(n_ + 1), 0);
    libero_.assign(std::size_t(n_ + 1), 1);
    libero_[0] = 0;
    fluttuanti_.clear();
    for (std::size_t k = 0; k < punteggi_.size(); ++k) coppieDelGruppo(k);
    int riposo = 0;
    for (int v = 1; v <= n_; ++v)
        if (libero_[std::size_t(v)]) {
            if (riposo || !dispari_) return std::nullopt;
            riposo = v;
        }
    if (dispari_ && !riposo) return std::nullopt;
    // Boards: the higher player's score, then the lower one's, then the higher player's rank.
    std::vector<std::pair<int, int>> coppie;
    for (int v = 1; v <= n_; ++v)
        if (compagno_[std::size_t(v)] > v) coppie.emplace_back(v, compagno_[std::size_t(v)]);
    std::sort(coppie.begin(), coppie.end(), [&](const auto &x, const auto &y) {
        if (g(x.first).punti != g(y.first).punti) return g(x.first).punti > g(y.first).punti;
        if (g(x.second).punti != g(y.second).punti) return g(x.second).punti > g(y.second).punti;
        return x.first < y.first;
    });
    for (auto [a, b] : coppie) {
        const Colore ca = coloreDi(g(a), g(b), iniziale_);
        tavole.push_back(ca == Colore::Bianco ? Scacchiera{g(a).numero, g(b).numero} : Scacchiera{g(b).numero, g(a).numero});
    }
    if (riposo) tavole.push_back({g(riposo).numero, 0});
    return tavole;
}

}  // namespace

std::optional<std::vector<Scacchiera>> accoppiaTurnoSvizzero(const std::vector<GiocatoreSvizzero> &giocatori,
                                                             int turno, int turniTotali,
                                                             std::optional<Colore> coloreIniziale) {
    return Turno(giocatori, turno, turniTotali, coloreIniziale).accoppia();
}

}  // namespace talmor::engine
