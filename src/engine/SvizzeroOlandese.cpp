// The round is paired bracket by bracket from the top score down, every step kept only when the
// players still free can all be paired under the same rules (a perfect matching, kept all along and
// updated by one augmenting path a board), so a round is paired whenever it can be. The absolute
// rules are tried as they stand, then without the colour rule, then without the bye rule.
#include "engine/SvizzeroOlandese.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

#include "pairing/Abbinamento.h"

namespace talmor::engine {

namespace {

// The history as the bracket search reads it.
struct Vecchio {
    int numero = 0;
    double punti = 0;
    std::vector<Colore> colori;
    std::vector<int> avversari;
    int turniSenzaPartita = 0;
    bool vittoriaForfait = false;
    std::vector<int> fluttuazioni;
};

// How much a player wants his colour: absolute (difference beyond ±1, or the same colour in the
// last two games), strong (difference ±1), mild (difference 0: the other colour of the last game).
enum class Forza { Nessuna, Lieve, Forte, Assoluta };

struct Preferenza {
    Forza forza = Forza::Nessuna;
    Colore colore = Colore::Bianco;
};

Colore altro(Colore c) {
    return c == Colore::Bianco ? Colore::Nero : Colore::Bianco;
}

Preferenza preferenza(const std::vector<Colore> &colori) {
    if (colori.empty()) return {};
    int differenza = 0;
    for (Colore c : colori) differenza += c == Colore::Bianco ? 1 : -1;
    const Colore ultimo = colori.back();
    if (differenza > 1 || differenza < -1)
        return {Forza::Assoluta, differenza > 0 ? Colore::Nero : Colore::Bianco};
    if (colori.size() >= 2 && colori[colori.size() - 2] == ultimo) return {Forza::Assoluta, altro(ultimo)};
    if (differenza != 0) return {Forza::Forte, differenza > 0 ? Colore::Nero : Colore::Bianco};
    return {Forza::Lieve, altro(ultimo)};
}

// A candidate pairing of a bracket is judged by these counts, fewer first, in this order: pairs
// where both players want the same colour, those where the one who loses it wanted it strongly,
// players floated down again right after a round in which they floated down.
using Costo = std::tuple<int, int, int>;

// Budgets of one bracket's search (opponents tried, over the transpositions and exchanges together,
// and completion checks): the best candidate found within them stands, so a large bracket with no
// perfect candidate is still paired quickly.
constexpr long kPassiPerRicerca = 300000;
constexpr int kControlliPerRicerca = 24;
constexpr int kScambiProvati = 48;

// The players of the round in rank order, numbered from 1 (the highest-ranked) as the matching wants.
class Turno {
public:
    Turno(const std::vector<Vecchio> &giocatori, int turno, int turniTotali)
        : n_(int(giocatori.size())) {
        std::vector<const Vecchio *> ordine;
        for (const Vecchio &g : giocatori) ordine.push_back(&g);
        std::stable_sort(ordine.begin(), ordine.end(),
                         [](const Vecchio *a, const Vecchio *b) {
                             if (a->punti != b->punti) return a->punti > b->punti;
                             return a->numero < b->numero;
                         });
        g_.push_back(nullptr);
        g_.insert(g_.end(), ordine.begin(), ordine.end());
        const bool ultimoTurno = turno >= turniTotali;
        pref_.resize(std::size_t(n_ + 1));
        top_.assign(std::size_t(n_ + 1), 0);
        for (int v = 1; v <= n_; ++v) {
            pref_[std::size_t(v)] = preferenza(g(v).colori);
            top_[std::size_t(v)] = ultimoTurno && g(v).punti > (turno - 1) / 2.0;
        }
        // Who has met whom, read from both sides (a number that is not in the field is ignored).
        incontrati_.assign(std::size_t(n_ + 1) * std::size_t(n_ + 1), 0);
        std::vector<std::pair<int, int>> perNumero;
        for (int v = 1; v <= n_; ++v) perNumero.emplace_back(g(v).numero, v);
        std::sort(perNumero.begin(), perNumero.end());
        auto vertice = [&](int numero) {
            auto it = std::lower_bound(perNumero.begin(), perNumero.end(), std::make_pair(numero, 0));
            return it != perNumero.end() && it->first == numero ? it->second : 0;
        };
        for (int v = 1; v <= n_; ++v)
            for (int numero : g(v).avversari)
                if (const int w = vertice(numero); w && w != v)
                    incontrati_[cella(v, w)] = incontrati_[cella(w, v)] = 1;
    }

    // The round paired under the absolute rules, the colour rule left out when `conColori` is false
    // and the bye rule when `conRiposo` is false; no value when no such pairing exists.
    std::optional<std::vector<Scacchiera>> accoppia(bool conColori, bool conRiposo);

private:
    const Vecchio &g(int v) const { return *g_[std::size_t(v)]; }
    const Preferenza &pref(int v) const { return pref_[std::size_t(v)]; }
    std::size_t cella(int a, int b) const { return std::size_t(a) * std::size_t(n_ + 1) + std::size_t(b); }
    bool ammesso(int a, int b) const { return consentito_[cella(a, b)] != 0; }
    int ultimaFluttuazione(int v) const { return g(v).fluttuazioni.empty() ? 0 : g(v).fluttuazioni.back(); }
    bool puoRiposare(int v) const { return g(v).turniSenzaPartita == 0 && !g(v).vittoriaForfait; }

    // 0: no colour conflict; 1: both want the same colour; 2: and the one who loses it wanted it strongly.
    int conflitto(int a, int b) const {
        const Preferenza &pa = pref(a), &pb = pref(b);
        if (pa.forza == Forza::Nessuna || pb.forza == Forza::Nessuna || pa.colore != pb.colore) return 0;
        return std::min(pa.forza, pb.forza) >= Forza::Forte ? 2 : 1;
    }

    Scacchiera colori(int a, int b) const;

    struct Esito {
        std::vector<std::pair<int, int>> coppie;
        std::vector<int> fluttuanti;
    };
    Esito omogeneo(const std::vector<int> &gruppo);

    int n_;
    std::vector<const Vecchio *> g_;
    std::vector<Preferenza> pref_;
    std::vector<unsigned char> top_;
    std::vector<unsigned char> incontrati_;
    std::vector<unsigned char> consentito_;
    std::optional<Abbinamento> stato_;  // a perfect matching of the players still free
};

// The search of one bracket's pairs in the Dutch order: S1[i] against S2 taken in order (the
// transpositions of S2 come out of the depth-first order), a candidate replacing the best only when
// its cost is lower and the players left over can still all be paired.
class Ricerca {
public:
    Ricerca(const std::vector<unsigned char> &consentito, int n, const Abbinamento &stato, Costo ottimo,
            std::function<int(int, int)> conflitto, std::function<bool(int)> ripete)
        : consentito_(consentito),
          n_(n),
          stato_(stato),
          ottimo_(ottimo),
          conflitto_(std::move(conflitto)),
          ripete_(std::move(ripete)) {}

    void cerca(const std::vector<int> &s1, const std::vector<int> &s2) {
        if (finito()) return;
        s1_ = s1;
        s2_ = s2;
        usato_.assign(s2.size(), 0);
        scelta_.assign(s1.size(), 0);
        passo(0, 0, 0);
    }

    // The best possible candidate is found, or the budget is used up.
    bool finito() const { return fermo_ || esaurito_; }
    bool trovato() const { return migliore_.has_value(); }
    const std::vector<std::pair<int, int>> &coppie() const { return coppie_; }
    const std::vector<int> &fluttuanti() const { return fluttuanti_; }
    const Abbinamento &abbinamento() const { return *abbinamento_; }

private:
    bool ammesso(int a, int b) const {
        return consentito_[std::size_t(a) * std::size_t(n_ + 1) + std::size_t(b)] != 0;
    }

    void passo(std::size_t i, int colore, int forte) {
        if (i == s1_.size()) {
            foglia(colore, forte);
            return;
        }
        for (std::size_t j = 0; j < s2_.size() && !finito(); ++j) {
            if (++passi_ > kPassiPerRicerca) esaurito_ = true;
            if (usato_[j] || !ammesso(s1_[i], s2_[j])) continue;
            const int k = conflitto_(s1_[i], s2_[j]);
            const int c = colore + (k >= 1), f = forte + (k == 2);
            if (migliore_ && !(Costo{c, f, 0} < *migliore_)) continue;
            usato_[j] = 1;
            scelta_[i] = j;
            passo(i + 1, c, f);
            usato_[j] = 0;
        }
    }

    void foglia(int colore, int forte) {
        int ripetuti = 0;
        for (std::size_t j = 0; j < s2_.size(); ++j)
            if (!usato_[j] && ripete_(s2_[j])) ++ripetuti;
        const Costo costo{colore, forte, ripetuti};
        if (migliore_ && !(costo < *migliore_)) return;
        if (controlli_ >= kControlliPerRicerca) {
            esaurito_ = true;
            return;
        }
        ++controlli_;
        Abbinamento prova(stato_);
        for (std::size_t i = 0; i < s1_.size(); ++i)
            if (!prova.fissa(s1_[i], s2_[scelta_[i]])) return;
        migliore_ = costo;
        abbinamento_.emplace(prova);
        coppie_.clear();
        for (std::size_t i = 0; i < s1_.size(); ++i) coppie_.emplace_back(s1_[i], s2_[scelta_[i]]);
        fluttuanti_.clear();
        for (std::size_t j = 0; j < s2_.size(); ++j)
            if (!usato_[j]) fluttuanti_.push_back(s2_[j]);
        if (costo <= ottimo_) fermo_ = true;
    }

    const std::vector<unsigned char> &consentito_;
    int n_;
    const Abbinamento &stato_;
    Costo ottimo_;
    std::function<int(int, int)> conflitto_;
    std::function<bool(int)> ripete_;
    std::vector<int> s1_, s2_;
    std::vector<unsigned char> usato_;
    std::vector<std::size_t> scelta_;
    long passi_ = 0;
    int controlli_ = 0;
    bool fermo_ = false;
    bool esaurito_ = false;
    std::optional<Costo> migliore_;
    std::optional<Abbinamento> abbinamento_;
    std::vector<std::pair<int, int>> coppie_;
    std::vector<int> fluttuanti_;
};

// A bracket of players of one score (those floated down into it already paired or passed on):
// as many pairs as leave the rest pairable, S1 the upper half and S2 the lower, S1[i] against S2[i]
// first, then transpositions of S2, then single exchanges between S1 and S2 in the Dutch order.
Turno::Esito Turno::omogeneo(const std::vector<int> &gruppo) {
    const int n = int(gruppo.size());
    int bianchi = 0, neri = 0;
    for (int v : gruppo)
        if (pref(v).forza != Forza::Nessuna) ++(pref(v).colore == Colore::Bianco ? bianchi : neri);
    for (int p = n / 2; p >= 1; --p) {
        const int liberi = n - 2 * p;
        const Costo ottimo{std::max(0, std::max(bianchi, neri) - p - liberi), 0, 0};
        Ricerca ricerca(
            consentito_, n_, *stato_, ottimo, [this](int a, int b) { return conflitto(a, b); },
            [this](int v) { return ultimaFluttuazione(v) > 0; });
        const std::vector<int> s1(gruppo.begin(), gruppo.begin() + p), s2(gruppo.begin() + p, gruppo.end());
        ricerca.cerca(s1, s2);
        if (!ricerca.finito()) {
            std::vector<std::pair<int, int>> scambi;  // positions in the bracket: i in S1, j in S2
            for (int i = 0; i < p; ++i)
                for (int j = p; j < n; ++j) scambi.emplace_back(i, j);
            std::stable_sort(scambi.begin(), scambi.end(), [](auto x, auto y) {
                if (x.second - x.first != y.second - y.first) return x.second - x.first < y.second - y.first;
                return x.first > y.first;
            });
            if (int(scambi.size()) > kScambiProvati) scambi.resize(kScambiProvati);
            for (auto [i, j] : scambi) {
                if (ricerca.finito()) break;
                std::vector<int> a = s1, b = s2;
                std::swap(a[std::size_t(i)], b[std::size_t(j - p)]);
                std::sort(a.begin(), a.end());
                std::sort(b.begin(), b.end());
                ricerca.cerca(a, b);
            }
        }
        if (ricerca.trovato()) {
            stato_.emplace(ricerca.abbinamento());
            return {ricerca.coppie(), ricerca.fluttuanti()};
        }
    }
    return {{}, gruppo};
}

std::optional<std::vector<Scacchiera>> Turno::accoppia(bool conColori, bool conRiposo) {
    consentito_.assign(incontrati_.size(), 0);
    for (int a = 1; a <= n_; ++a)
        for (int b = 1; b <= n_; ++b) {
            if (a == b || incontrati_[cella(a, b)]) continue;
            const bool stessoColoreObbligato = pref(a).forza == Forza::Assoluta &&
                                               pref(b).forza == Forza::Assoluta &&
                                               pref(a).colore == pref(b).colore;
            const bool esenti = top_[std::size_t(a)] || top_[std::size_t(b)];
            if (conColori && stessoColoreObbligato && !esenti) continue;
            consentito_[cella(a, b)] = 1;
        }

    // The bye: the lowest-ranked player who may take it and leaves the others pairable.
    std::vector<int> tutti;
    for (int v = 1; v <= n_; ++v) tutti.push_back(v);
    int riposo = 0;
    if (n_ % 2 == 1) {
        for (int v = n_; v >= 1 && !riposo; --v) {
            if (conRiposo && !puoRiposare(v)) continue;
            std::vector<int> altri = tutti;
            altri.erase(altri.begin() + (v - 1));
            Abbinamento prova(n_, consentito_, altri);
            if (prova.completa()) {
                riposo = v;
                stato_.emplace(prova);
            }
        }
        if (!riposo) return std::nullopt;
    } else {
        Abbinamento prova(n_, consentito_, tutti);
        if (!prova.completa()) return std::nullopt;
        stato_.emplace(prova);
    }

    // Score brackets from the top: the players floated down into a bracket are paired first, each with
    // the highest-ranked resident he may meet who leaves the rest pairable; then the residents left.
    std::vector<std::pair<int, int>> coppie;
    std::vector<int> discesi;
    int pos = 1;
    for (;;) {
        std::vector<int> residenti;
        while (pos <= n_ && pos == riposo) ++pos;
        if (pos <= n_) {
            const double punti = g(pos).punti;
            for (; pos <= n_ && (pos == riposo || g(pos).punti == punti); ++pos)
                if (pos != riposo) residenti.push_back(pos);
        }
        if (residenti.empty()) {
            if (discesi.empty()) break;
            // Players floated below the lowest score: they pair among themselves.
            Esito esito = omogeneo(discesi);
            coppie.insert(coppie.end(), esito.coppie.begin(), esito.coppie.end());
            for (int v : esito.fluttuanti) {
                const int w = stato_->compagno(v);
                if (v < w) coppie.emplace_back(v, w);
            }
            break;
        }
        std::vector<int> restanti;
        std::vector<unsigned char> preso(std::size_t(n_ + 1), 0);
        for (int m : discesi) {
            bool fatto = false;
            for (int r : residenti) {
                if (preso[std::size_t(r)] || !ammesso(m, r)) continue;
                if (stato_->fissa(m, r)) {
                    coppie.emplace_back(m, r);
                    preso[std::size_t(r)] = 1;
                    fatto = true;
                    break;
                }
            }
            if (!fatto) restanti.push_back(m);
        }
        std::vector<int> gruppo;
        for (int r : residenti)
            if (!preso[std::size_t(r)]) gruppo.push_back(r);
        Esito esito = omogeneo(gruppo);
        coppie.insert(coppie.end(), esito.coppie.begin(), esito.coppie.end());
        discesi = restanti;
        discesi.insert(discesi.end(), esito.fluttuanti.begin(), esito.fluttuanti.end());
        std::sort(discesi.begin(), discesi.end());
    }

    // Boards by the higher score of the two players, then by the higher-ranked player; the bye last.
    for (auto &c : coppie)
        if (c.first > c.second) std::swap(c.first, c.second);
    std::stable_sort(coppie.begin(), coppie.end(), [this](auto x, auto y) {
        const double px = std::max(g(x.first).punti, g(x.second).punti);
        const double py = std::max(g(y.first).punti, g(y.second).punti);
        if (px != py) return px > py;
        return x.first < y.first;
    });
    std::vector<Scacchiera> scacchiere;
    for (auto [a, b] : coppie) scacchiere.push_back(colori(a, b));
    if (riposo) scacchiere.push_back({g(riposo).numero, 0});
    return scacchiere;
}

// The colours of a board whose higher-ranked player is a: both preferences when they differ; else
// the stronger one; at equal strength the colours alternate from the latest game in which the two
// had different colours, then a has his preference; with no preference at all a has White when his
// pairing number is odd. In the last round a topscorer gives way to a player who must have a colour.
Scacchiera Turno::colori(int a, int b) const {
    const Preferenza &pa = pref(a), &pb = pref(b);
    auto bianco = [&](int v) {
        const int w = v == a ? b : a;
        return Scacchiera{g(v).numero, g(w).numero};
    };
    auto daA = [&](Colore c) { return c == Colore::Bianco ? bianco(a) : bianco(b); };
    if (pa.forza == Forza::Nessuna && pb.forza == Forza::Nessuna)
        return daA(g(a).numero % 2 ? Colore::Bianco : Colore::Nero);
    if (pa.forza == Forza::Nessuna) return daA(altro(pb.colore));
    if (pb.forza == Forza::Nessuna || pa.colore != pb.colore) return daA(pa.colore);
    if (pa.forza == Forza::Assoluta && pb.forza == Forza::Assoluta &&
        top_[std::size_t(a)] != top_[std::size_t(b)])
        return daA(top_[std::size_t(a)] ? altro(pb.colore) : pa.colore);
    if (pa.forza != pb.forza) return daA(pa.forza > pb.forza ? pa.colore : altro(pb.colore));
    const std::vector<Colore> &ca = g(a).colori, &cb = g(b).colori;
    for (std::size_t k = 1; k <= std::min(ca.size(), cb.size()); ++k) {
        const Colore x = ca[ca.size() - k], y = cb[cb.size() - k];
        if (x != y) return daA(altro(x));
    }
    return daA(pa.colore);
}

}  // namespace

std::optional<std::vector<Scacchiera>> accoppiaTurnoSvizzero(const std::vector<GiocatoreSvizzero> &campo,
                                                             int turno, int turniTotali, std::optional<Colore>) {
    std::vector<Vecchio> giocatori;
    for (const GiocatoreSvizzero &g : campo) {
        if (!g.daAccoppiare) continue;
        Vecchio v{.numero = g.numero, .punti = g.punti, .colori = g.colori()};
        for (const TurnoSvizzero &t : g.turni) {
            if (t.tipo == TipoTurno::Partita) v.avversari.push_back(t.avversario);
            else if (!t.avversario) ++v.turniSenzaPartita;
            if (t.tipo == TipoTurno::VittoriaForfait) v.vittoriaForfait = true;
            v.fluttuazioni.push_back(t.tipo == TipoTurno::Partita ? 0 : 1);
        }
        giocatori.push_back(std::move(v));
    }
    Turno t(giocatori, turno, turniTotali);
    // The absolute rules as they stand; failing that without the colour rule; then without the bye rule.
    if (auto s = t.accoppia(true, true)) return s;
    if (auto s = t.accoppia(false, true)) return s;
    if (giocatori.size() % 2 == 1) return t.accoppia(false, false);
    return std::nullopt;
}

}  // namespace talmor::engine
