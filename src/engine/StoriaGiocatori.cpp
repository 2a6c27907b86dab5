#include "engine/StoriaGiocatori.h"

#include <map>

namespace talmor::engine {

std::vector<GiocatoreSvizzero> giocatoriSvizzeri(const std::vector<StoriaGiocatore> &storie) {
    // Everybody's score before each round, withdrawn players included: their opponents' floats need it.
    std::map<int, std::vector<double>> puntiPrima;
    for (const StoriaGiocatore &s : storie) {
        std::vector<double> &p = puntiPrima[s.numero];
        double somma = s.puntiVirtuali;
        for (const TurnoStorico &t : s.turni) {
            p.push_back(somma);
            somma += t.punti;
        }
        p.push_back(somma);
    }
    std::vector<GiocatoreSvizzero> giocatori;
    for (const StoriaGiocatore &s : storie) {
        if (s.ritirato) continue;
        GiocatoreSvizzero g;
        g.numero = s.numero;
        g.punti = puntiPrima[s.numero].back();
        for (std::size_t r = 0; r < s.turni.size(); ++r) {
            const TurnoStorico &t = s.turni[r];
            if (t.avversario == 0) ++g.turniSenzaPartita;
            else g.avversari.push_back(t.avversario);
            if (t.colore) g.colori.push_back(*t.colore);
            if (t.vittoriaForfait) g.vittoriaForfait = true;
            int fluttuazione = 0;
            if (!t.colore) {
                fluttuazione = 1;
            } else if (auto o = puntiPrima.find(t.avversario); o != puntiPrima.end() && r < o->second.size()) {
                const double mio = puntiPrima[s.numero][r];
                const double suo = o->second[r];
                fluttuazione = mio > suo ? 1 : mio < suo ? -1 : 0;
            }
            g.fluttuazioni.push_back(fluttuazione);
        }
        giocatori.push_back(std::move(g));
    }
    return giocatori;
}

}  // namespace talmor::engine
