#pragma once
// The text of one round of the Swiss core, as the golden cases beside the tests hold it and as a
// failing round of the seeded tournaments prints it, so that it can be replayed as a case:
//
//   turno 2 di 5
//   1 punti=1 colori=B avversari=5 fluttuazioni=0
//   5 punti=0 colori=N avversari=1 fluttuazioni=0 senzaPartita=0 forfait=1
//
// one player a line (pairing number first; colours B and N in round order; lists comma-separated,
// keys left out for empty lists and zero values; "#" starts a comment line). The pairing reads one
// board a line, White "-" Black, the bye as "n-0", or "nessuno" when there is no pairing.
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/SvizzeroOlandese.h"

namespace talmor::engine::test {

struct CasoSvizzero {
    int turno = 1;
    int turniTotali = 1;
    std::vector<GiocatoreSvizzero> giocatori;
};

inline std::string numeroTesto(double x) {
    std::ostringstream o;
    o << x;
    return o.str();
}

inline std::string scriviCaso(const CasoSvizzero &c) {
    std::string t = "turno " + std::to_string(c.turno) + " di " + std::to_string(c.turniTotali) + "\n";
    auto lista = [](const std::vector<int> &v) {
        std::string s;
        for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
        return s;
    };
    for (const GiocatoreSvizzero &g : c.giocatori) {
        t += std::to_string(g.numero) + " punti=" + numeroTesto(g.punti);
        if (!g.colori.empty()) {
            t += " colori=";
            for (Colore k : g.colori) t += k == Colore::Bianco ? 'B' : 'N';
        }
        if (!g.avversari.empty()) t += " avversari=" + lista(g.avversari);
        if (!g.fluttuazioni.empty()) t += " fluttuazioni=" + lista(g.fluttuazioni);
        if (g.turniSenzaPartita) t += " senzaPartita=" + std::to_string(g.turniSenzaPartita);
        if (g.vittoriaForfait) t += " forfait=1";
        t += "\n";
    }
    return t;
}

inline std::vector<int> leggiLista(const std::string &s) {
    std::vector<int> v;
    std::istringstream in(s);
    std::string x;
    while (std::getline(in, x, ',')) v.push_back(std::stoi(x));
    return v;
}

inline CasoSvizzero leggiCaso(const std::string &testo) {
    CasoSvizzero c;
    std::istringstream in(testo);
    std::string riga;
    bool intestazione = false;
    while (std::getline(in, riga)) {
        if (riga.empty() || riga[0] == '#') continue;
        std::istringstream r(riga);
        if (!intestazione) {
            std::string parola, di;
            r >> parola >> c.turno >> di >> c.turniTotali;
            if (parola != "turno" || di != "di") throw std::runtime_error("header expected: " + riga);
            intestazione = true;
            continue;
        }
        GiocatoreSvizzero g;
        r >> g.numero;
        std::string campo;
        while (r >> campo) {
            const auto uguale = campo.find('=');
            if (uguale == std::string::npos) throw std::runtime_error("key=value expected: " + campo);
            const std::string chiave = campo.substr(0, uguale), valore = campo.substr(uguale + 1);
            if (chiave == "punti") {
                g.punti = std::stod(valore);
            } else if (chiave == "colori") {
                for (char k : valore) {
                    if (k != 'B' && k != 'N') throw std::runtime_error("colour B or N expected: " + valore);
                    g.colori.push_back(k == 'B' ? Colore::Bianco : Colore::Nero);
                }
            } else if (chiave == "avversari") {
                g.avversari = leggiLista(valore);
            } else if (chiave == "fluttuazioni") {
                g.fluttuazioni = leggiLista(valore);
            } else if (chiave == "senzaPartita") {
                g.turniSenzaPartita = std::stoi(valore);
            } else if (chiave == "forfait") {
                g.vittoriaForfait = valore == "1";
            } else {
                throw std::runtime_error("unknown key: " + chiave);
            }
        }
        c.giocatori.push_back(g);
    }
    return c;
}

inline std::string testoAccoppiamento(const std::optional<std::vector<Scacchiera>> &s) {
    if (!s) return "nessuno\n";
    std::string t;
    for (const Scacchiera &b : *s) t += std::to_string(b.bianco) + "-" + std::to_string(b.nero) + "\n";
    return t;
}

}  // namespace talmor::engine::test
