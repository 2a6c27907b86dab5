// A provisional Swiss core until the real one is merged: score order, each player against the next
// one he has not met, the bye to the last. Not for release.
#include <algorithm>

#include "engine/SvizzeroOlandese.h"

namespace talmor::engine {

std::optional<std::vector<Scacchiera>> accoppiaTurnoSvizzero(const std::vector<GiocatoreSvizzero> &giocatori, int,
                                                             int) {
    std::vector<const GiocatoreSvizzero *> o;
    for (const GiocatoreSvizzero &g : giocatori) o.push_back(&g);
    std::sort(o.begin(), o.end(), [](auto *a, auto *b) { return a->punti != b->punti ? a->punti > b->punti : a->numero < b->numero; });
    std::vector<Scacchiera> s;
    int riposo = 0;
    if (o.size() % 2) {
        riposo = o.back()->numero;
        o.pop_back();
    }
    while (!o.empty()) {
        const GiocatoreSvizzero *a = o.front();
        o.erase(o.begin());
        auto b = std::find_if(o.begin(), o.end(), [&](auto *x) {
            return std::find(a->avversari.begin(), a->avversari.end(), x->numero) == a->avversari.end();
        });
        if (b == o.end()) return std::nullopt;
        s.push_back({a->numero, (*b)->numero});
        o.erase(b);
    }
    if (riposo) s.push_back({riposo, 0});
    return s;
}

}  // namespace talmor::engine
