// The Swiss core on seeded tournaments played to their end: after every round the pairing must keep
// the rules that hold whatever the bracket search chose. A failing round prints its input as a
// golden case, so that it can be replayed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

#include "engine/CasoSvizzero.h"
#include "engine/SvizzeroOlandese.h"
#include "engine/TorneoSimulato.h"

using namespace talmor::engine;
using namespace talmor::engine::test;

namespace {

// The colour a player is due next; assoluto marks a due colour that may not be refused, except
// where a topscorer of the last round is involved.
struct Desiderio {
    int colore = 0;  // +1 White, -1 Black, 0 none
    bool assoluto = false;
};

// Weighs the colours played, oldest first. A difference beyond 1 is tested before a repeated
// colour, and both make the preference absolute. White, Black, White gives d = 1 with the last two
// different, so a mild wish for Black. White three times and then Black twice also gives d = 1,
// but the repeated Black decides and White is due absolutely. With d = 0 the wish is for the
// opposite of the last colour.
Desiderio desiderio(const std::vector<Colore> &c) {
    if (c.empty()) return {};
    int d = 0;
    for (Colore k : c) d += k == Colore::Bianco ? 1 : -1;
    const int ultimo = c.back() == Colore::Bianco ? 1 : -1;
    const bool dueUguali = c.size() >= 2 && c[c.size() - 2] == c.back();
    if (d > 1 || d < -1) return {d > 0 ? -1 : 1, true};
    if (dueUguali) return {-ultimo, true};
    return {d != 0 ? (d > 0 ? -1 : 1) : -ultimo, false};
}

// The field of one round and the absolute rules between its players.
class Campo {
public:
    // Keeps pointers into the case's players, so the case must outlive this object and its player
    // list must not change meanwhile.
    explicit Campo(const CasoSvizzero &c) : c_(c) {
        for (const GiocatoreSvizzero &g : c.giocatori)
            if (g.daAccoppiare) per_[g.numero] = &g;
    }
    // Null for a number outside the field. The other methods dereference the result unchecked, so
    // they must be given only numbers of players to be paired.
    const GiocatoreSvizzero *g(int numero) const {
        auto it = per_.find(numero);
        return it == per_.end() ? nullptr : it->second;
    }
    bool ultimo() const { return c_.turno >= c_.turniTotali; }
    // More than half the points possible before this round: in round 7 of 7 the bound is 3, so 3.5
    // qualifies and 3 does not. In earlier rounds nobody does.
    bool top(int a) const { return ultimo() && g(a)->punti > (c_.turno - 1) / 2.0; }
    // One history naming the other is enough, so a meeting recorded on one side only still counts.
    bool incontrati(int a, int b) const {
        return g(a)->haGiocatoCon(b) || g(b)->haGiocatoCon(a);
    }
    // Two players with the same absolute colour cannot meet, unless at least one of them is a
    // topscorer in the last round. Mild preferences never forbid a pair.
    bool ammessi(int a, int b) const {
        if (a == b || incontrati(a, b)) return false;
        const Desiderio da = desiderio(g(a)->colori()), db = desiderio(g(b)->colori());
        return !(da.assoluto && db.assoluto && da.colore == db.colore) || top(a) || top(b);
    }
    // No bye from the pairing yet, and no win's points scored without playing.
    bool puoRiposare(int a) const {
        return std::none_of(g(a)->turni.begin(), g(a)->turni.end(), [](const TurnoSvizzero &t) {
            return t.tipo == TipoTurno::RiposoAssegnato || t.tipo == TipoTurno::RiposoIntero ||
                   t.tipo == TipoTurno::VittoriaForfait;
        });
    }
    std::size_t daAccoppiare() const { return per_.size(); }

    // Whether these players can all be paired (a bounded search: false also when it gives up).
    bool accoppiabili(std::vector<int> liberi) const {
        // The step count is shared by the whole recursion, so the limit bounds the complete search
        // and not each branch.
        long passi = 0;
        return cerca(liberi, passi);
    }

private:
    // Backtracking over the first free player: he needs some partner, so if none of the others
    // leaves a pairable rest, no pairing exists and there is no need to try starting from anyone
    // else. An odd list ends with one player alone, who finds no partner, and so fails.
    bool cerca(std::vector<int> &liberi, long &passi) const {
        if (liberi.empty()) return true;
        if (++passi > 200000) return false;
        const int a = liberi.front();
        for (std::size_t j = 1; j < liberi.size(); ++j) {
            const int b = liberi[j];
            if (!ammessi(a, b)) continue;
            std::vector<int> resto;
            for (std::size_t k = 1; k < liberi.size(); ++k)
                if (k != j) resto.push_back(liberi[k]);
            if (cerca(resto, passi)) return true;
        }
        return false;
    }

    const CasoSvizzero &c_;
    std::map<int, const GiocatoreSvizzero *> per_;
};

// Gives one message for each broken rule, and an empty list for a sound pairing. The structure of
// the boards is checked first, then the absolute rules and colours pair by pair, then the
// exchanges between boards, and last the choice of the bye.
std::vector<std::string> difetti(const CasoSvizzero &caso, const std::vector<Scacchiera> &s) {
    std::vector<std::string> d;
    const Campo campo(caso);
    std::map<int, int> volte;
    int riposo = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // White's number is counted even on the bye's board, where nero is 0, so the resting
        // player also counts as placed.
        ++volte[s[i].bianco];
        if (s[i].nero) ++volte[s[i].nero];
        if (!s[i].nero) {
            if (i + 1 != s.size()) d.push_back("the bye is not on the last board");
            riposo = s[i].bianco;
        }
    }
    for (auto [numero, k] : volte)
        if (!campo.g(numero) || k != 1)
            d.push_back("player " + std::to_string(numero) + " is not in the field once");
    if (volte.size() != campo.daAccoppiare()) d.push_back("a player of the field is on no board");
    // The checks below look players up without testing for null, so they run only once each number
    // is known to be in the field.
    if (!d.empty()) return d;
    if (riposo && !campo.puoRiposare(riposo)) d.push_back("the bye for a player who may not take it");

    std::vector<std::pair<int, int>> coppie;
    for (const Scacchiera &b : s)
        if (b.nero) coppie.emplace_back(b.bianco, b.nero);
    for (auto [w, b] : coppie) {
        const std::string t = std::to_string(w) + "-" + std::to_string(b);
        if (campo.incontrati(w, b)) d.push_back("rematch " + t);
        for (auto [v, c] : {std::pair{w, Colore::Bianco}, std::pair{b, Colore::Nero}}) {
            // The colour just given is added to the history before the test. The topscorer
            // exception is looked up for this player alone, not for his opponent.
            std::vector<Colore> dopo = campo.g(v)->colori();
            dopo.push_back(c);
            if (!coloriAmmessi(dopo) && !campo.top(v))
                d.push_back("colour rule broken by " + std::to_string(v));
        }
        const Desiderio dw = desiderio(campo.g(w)->colori()), db = desiderio(campo.g(b)->colori());
        // When the two wish for different colours, both can be satisfied, so White must be the one
        // who wants White. Equal wishes, or a player without one, are not judged here.
        if (dw.colore && db.colore && dw.colore != db.colore && dw.colore != 1)
            d.push_back("different preferences not both met on " + t);
    }
    // No exchange of partners between two boards brings one board's score difference down and
    // neither up, among the exchanges the absolute rules allow.
    auto diff = [&](int a, int b) { return std::abs(campo.g(a)->punti - campo.g(b)->punti); };
    for (std::size_t i = 0; i < coppie.size(); ++i)
        for (std::size_t j = i + 1; j < coppie.size(); ++j) {
            auto [a, b] = coppie[i];
            auto [c, e] = coppie[j];
            const double d1 = diff(a, b), d2 = diff(c, e);
            // The two ways to re-pair four players: a-c with b-e, and a-e with b-c. The original
            // pairs are the third way and need no test.
            for (auto [x, y, z, w] : {std::array{a, c, b, e}, std::array{a, e, b, c}}) {
                if (!campo.ammessi(x, y) || !campo.ammessi(z, w)) continue;
                const double n1 = diff(x, y), n2 = diff(z, w);
                // Boards 3-1 and 3-1 (in points) have differences 2 and 2; exchanged into 3-3 and
                // 1-1 they have 0 and 0, which is reported. Exchanges that leave both differences
                // equal are accepted, as scores alone do not choose between them.
                if (n1 <= d1 && n2 <= d2 && (n1 < d1 || n2 < d2))
                    d.push_back("boards " + std::to_string(a) + "-" + std::to_string(b) + " and " +
                                std::to_string(c) + "-" + std::to_string(e) +
                                " pair closer scores exchanged");
            }
        }
    // Nobody who may take the bye, the rest staying pairable, scores less than the player given it.
    if (riposo) {
        for (const GiocatoreSvizzero &q : caso.giocatori) {
            if (!q.daAccoppiare || q.numero == riposo || !campo.puoRiposare(q.numero)) continue;
            // If the resting player was not entitled to the bye, his score gives no protection:
            // any entitled player who leaves the others pairable is then reported, whatever his
            // points.
            if (campo.puoRiposare(riposo) && q.punti >= campo.g(riposo)->punti) continue;
            std::vector<int> resto;
            for (const GiocatoreSvizzero &x : caso.giocatori)
                if (x.daAccoppiare && x.numero != q.numero) resto.push_back(x.numero);
            // The rest includes the player who had the bye. A search that gives up counts as not
            // pairable, so it can hide a defect but never invent one.
            if (campo.accoppiabili(resto))
                d.push_back("player " + std::to_string(q.numero) + " could take the bye of " +
                            std::to_string(riposo));
        }
    }
    return d;
}

}  // namespace

TEST(SvizzeroOlandese, SeededTournamentsKeepTheRulesEveryRound) {
    struct Prova {
        int giocatori, turni;
        bool ritiro;
        std::vector<unsigned> semi;
    };
    // Fifteen tournaments in all, with fewer seeds for the larger fields. The 11-player field is
    // odd, so the bye rules are exercised too.
    const std::vector<Prova> prove = {
        {11, 7, false, {1, 2, 3, 4}}, {11, 7, true, {5, 6}}, {20, 7, false, {1, 2, 3}}, {20, 7, true, {4, 5}},
        {50, 9, false, {1, 2}},       {50, 9, true, {3}},    {200, 11, true, {1}},
    };
    for (const Prova &p : prove)
        for (unsigned seme : p.semi) {
            // One simulator lives through all rounds of a seed, since each round is paired on the
            // history of those before it.
            TorneoSimulato t({.giocatori = p.giocatori, .turni = p.turni, .seme = seme, .ritiro = p.ritiro});
            for (int r = 1; r <= p.turni; ++r) {
                const CasoSvizzero caso = t.prossimoTurno();
                const auto s = accoppiaTurnoSvizzero(caso.giocatori, caso.turno, caso.turniTotali);
                // Fatal, because the pairing is dereferenced below; the defects themselves are
                // reported without stopping, so one run shows them all.
                ASSERT_TRUE(s.has_value()) << scriviCaso(caso);
                for (const std::string &x : difetti(caso, *s))
                    ADD_FAILURE() << p.giocatori << " players, seed " << seme << ", round " << r << ": " << x
                                  << "\n"
                                  << scriviCaso(caso) << "pairing:\n"
                                  << testoAccoppiamento(s);
                // The pairing has to be recorded before the next prossimoTurno, even when it had
                // defects, or the tournament would not advance.
                t.registra(*s);
            }
        }
}
