#pragma once
// The text of one round of the Swiss core, as the golden cases beside the tests hold it and as a
// failing round of the seeded tournaments prints it, so that it can be replayed as a case:
//
//   turno 2 di 5
//   1 punti=1 turni=5w1
//   5 punti=1 turni=1b0,0-U
//   7 punti=0 turni=0-Z fuori=1
//
// one player a line (pairing number first). `turni` lists the rounds, comma-separated, each as the
// tournament report file writes it: the opponent (0: none), the colour (w, b, - when no game was
// played) and the result: 1 = 0 over the board, + - a forfeit won or lost, U the bye the pairing
// gave, F H Z a full-point, half-point or zero-point bye asked for (or an absence). `punti` is the
// score for the pairing; `fuori=1` keeps the player out of this round. A header word "iniziale B" or
// "iniziale N" after the round gives the colour drawn for round 1. Keys with empty or zero values
// are left out; "#" starts a comment line. The pairing reads one board a line, White "-" Black, the
// bye as "n-0", or "nessuno" when there is no pairing.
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
    std::optional<Colore> coloreIniziale;
};

inline std::string numeroTesto(double x) {
    std::ostringstream o;
    o << x;
    return o.str();
}

// The result letter of a round and back.
inline char letteraRisultato(const TurnoSvizzero &t) {
    switch (t.tipo) {
    case TipoTurno::Partita: return t.punti >= 1 ? '1' : t.punti > 0 ? '=' : '0';
    case TipoTurno::VittoriaForfait: return '+';
    case TipoTurno::SconfittaForfait: return '-';
    case TipoTurno::RiposoAssegnato: return 'U';
    case TipoTurno::RiposoIntero: return 'F';
    case TipoTurno::RiposoMezzo: return 'H';
    case TipoTurno::Assente: return 'Z';
    }
    return 'Z';
}

inline TurnoSvizzero turnoDaTesto(int avversario, char colore, char risultato) {
    TurnoSvizzero t;
    t.avversario = avversario;
    switch (risultato) {
    case '1': case '=': case '0':
        t.tipo = TipoTurno::Partita;
        t.punti = risultato == '1' ? 1 : risultato == '=' ? 0.5 : 0;
        if (colore == 'w') t.colore = Colore::Bianco;
        else if (colore == 'b') t.colore = Colore::Nero;
        else throw std::runtime_error(std::string("colour w or b expected for a game: ") + colore);
        break;
    case '+': t.tipo = TipoTurno::VittoriaForfait; t.punti = 1; break;
    case '-': t.tipo = TipoTurno::SconfittaForfait; break;
    case 'U': t.tipo = TipoTurno::RiposoAssegnato; t.punti = 1; t.avversario = 0; break;
    case 'F': t.tipo = TipoTurno::RiposoIntero; t.punti = 1; t.avversario = 0; break;
    case 'H': t.tipo = TipoTurno::RiposoMezzo; t.punti = 0.5; t.avversario = 0; break;
    case 'Z': t.tipo = TipoTurno::Assente; t.avversario = 0; break;
    default: throw std::runtime_error(std::string("unknown result: ") + risultato);
    }
    return t;
}

inline std::string scriviCaso(const CasoSvizzero &c) {
    std::string t = "turno " + std::to_string(c.turno) + " di " + std::to_string(c.turniTotali);
    if (c.coloreIniziale) t += *c.coloreIniziale == Colore::Bianco ? " iniziale B" : " iniziale N";
    t += "\n";
    for (const GiocatoreSvizzero &g : c.giocatori) {
        t += std::to_string(g.numero) + " punti=" + numeroTesto(g.punti);
        for (std::size_t r = 0; r < g.turni.size(); ++r) {
            const TurnoSvizzero &x = g.turni[r];
            t += r ? "," : " turni=";
            t += std::to_string(x.avversario);
            t += !x.colore ? '-' : *x.colore == Colore::Bianco ? 'w' : 'b';
            t += letteraRisultato(x);
        }
        if (!g.daAccoppiare) t += " fuori=1";
        t += "\n";
    }
    return t;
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
            std::string parola, di, iniziale, colore;
            r >> parola >> c.turno >> di >> c.turniTotali;
            if (parola != "turno" || di != "di") throw std::runtime_error("header expected: " + riga);
            if (r >> iniziale >> colore) {
                if (iniziale != "iniziale" || (colore != "B" && colore != "N"))
                    throw std::runtime_error("initial colour B or N expected: " + riga);
                c.coloreIniziale = colore == "B" ? Colore::Bianco : Colore::Nero;
            }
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
            } else if (chiave == "turni") {
                std::istringstream v(valore);
                std::string x;
                while (std::getline(v, x, ',')) {
                    if (x.size() < 3) throw std::runtime_error("round expected: " + x);
                    g.turni.push_back(turnoDaTesto(std::stoi(x.substr(0, x.size() - 2)), x[x.size() - 2], x.back()));
                }
            } else if (chiave == "fuori") {
                g.daAccoppiare = valore != "1";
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
