#pragma once
// A Swiss tournament played round by round by the Swiss core on seeded results: the players'
// ratings, the results drawn from them (draws, some forfeits), byes, and optionally one player
// withdrawn midway. Used by the property tests and by the benchmark.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/CasoSvizzero.h"
#include "engine/SvizzeroOlandese.h"

namespace talmor::engine::test {

// What a player did in one round, as a tournament report file (TRF) writes it.
struct TurnoGiocato {
    int avversario = 0;    // 0: no game
    char colore = '-';     // 'w', 'b', '-'
    char risultato = 'Z';  // '1' '=' '0' over the board, '+' '-' forfeits, 'U' the bye, 'Z' absent
};

// The colour history meets the colour rule: difference within ±2, never one colour three times running.
inline bool coloriAmmessi(const std::vector<Colore> &colori) {
    int differenza = 0, fila = 0;
    for (std::size_t i = 0; i < colori.size(); ++i) {
        differenza += colori[i] == Colore::Bianco ? 1 : -1;
        fila = i > 0 && colori[i] == colori[i - 1] ? fila + 1 : 1;
        if (differenza > 2 || differenza < -2 || fila >= 3) return false;
    }
    return true;
}

class TorneoSimulato {
public:
    struct Opzioni {
        int giocatori = 0;
        int turni = 0;
        unsigned seme = 1;
        bool forfait = true;  // about one game in thirty is a forfeit
        bool ritiro = false;  // player giocatori / 2 withdraws before the round after the middle one
    };

    explicit TorneoSimulato(Opzioni o) : o_(o), caso_(o.seme) {
        std::uniform_int_distribution<int> elo(1400, 2500);
        for (int i = 0; i < o.giocatori; ++i) elo_.push_back(elo(caso_));
        std::sort(elo_.begin(), elo_.end(), std::greater<>());
        for (int v = 1; v <= o.giocatori; ++v) g_.push_back({.numero = v});
        storia_.resize(std::size_t(o.giocatori));
    }

    int turniGiocati() const { return turno_; }
    int turni() const { return o_.turni; }
    int elo(int numero) const { return elo_[std::size_t(numero - 1)]; }
    const GiocatoreSvizzero &giocatore(int numero) const { return g_[std::size_t(numero - 1)]; }
    const std::vector<TurnoGiocato> &storia(int numero) const { return storia_[std::size_t(numero - 1)]; }
    bool ritirato(int numero) const { return numero == ritirato_; }
    int riposi(int numero) const {
        return int(std::count_if(storia(numero).begin(), storia(numero).end(),
                                 [](const TurnoGiocato &t) { return t.risultato == 'U'; }));
    }

    // The core's input for the next round: every player still in.
    CasoSvizzero prossimoTurno() {
        if (o_.ritiro && !ritirato_ && turno_ + 1 == o_.turni / 2 + 1) ritirato_ = o_.giocatori / 2;
        CasoSvizzero c{.turno = turno_ + 1, .turniTotali = o_.turni};
        for (const GiocatoreSvizzero &g : g_)
            if (g.numero != ritirato_) c.giocatori.push_back(g);
        return c;
    }

    // Plays the boards of the round just paired by `prossimoTurno`'s input.
    void registra(const std::vector<Scacchiera> &scacchiere) {
        ++turno_;
        std::vector<double> prima;
        for (const GiocatoreSvizzero &g : g_) prima.push_back(g.punti);
        std::vector<bool> giocato(g_.size(), false);
        std::uniform_real_distribution<double> u(0, 1);
        for (const Scacchiera &s : scacchiere) {
            GiocatoreSvizzero &b = g_[std::size_t(s.bianco - 1)];
            giocato[std::size_t(s.bianco - 1)] = true;
            if (!s.nero) {
                b.punti += 1;
                b.turniSenzaPartita += 1;
                b.fluttuazioni.push_back(1);
                storia_[std::size_t(s.bianco - 1)].push_back({0, '-', 'U'});
                continue;
            }
            GiocatoreSvizzero &n = g_[std::size_t(s.nero - 1)];
            giocato[std::size_t(s.nero - 1)] = true;
            b.avversari.push_back(s.nero);
            n.avversari.push_back(s.bianco);
            const double pb = prima[std::size_t(s.bianco - 1)], pn = prima[std::size_t(s.nero - 1)];
            b.fluttuazioni.push_back(pb > pn ? 1 : pb < pn ? -1 : 0);
            n.fluttuazioni.push_back(pn > pb ? 1 : pn < pb ? -1 : 0);
            const double atteso = 1 / (1 + std::pow(10.0, (elo(s.nero) - elo(s.bianco)) / 400.0));
            TurnoGiocato &tb = storia_[std::size_t(s.bianco - 1)].emplace_back(TurnoGiocato{s.nero, 'w', '0'});
            TurnoGiocato &tn = storia_[std::size_t(s.nero - 1)].emplace_back(TurnoGiocato{s.bianco, 'b', '0'});
            if (o_.forfait && u(caso_) < 1.0 / 30) {
                const bool vinceBianco = u(caso_) < atteso;
                GiocatoreSvizzero &vincitore = vinceBianco ? b : n;
                vincitore.punti += 1;
                vincitore.vittoriaForfait = true;
                tb.colore = tn.colore = '-';
                (vinceBianco ? tb : tn).risultato = '+';
                (vinceBianco ? tn : tb).risultato = '-';
                continue;
            }
            b.colori.push_back(Colore::Bianco);
            n.colori.push_back(Colore::Nero);
            const double x = u(caso_), patta = 0.3;
            if (x < atteso - patta / 2) {
                b.punti += 1;
                tb.risultato = '1';
            } else if (x < atteso + patta / 2) {
                b.punti += 0.5;
                n.punti += 0.5;
                tb.risultato = tn.risultato = '=';
            } else {
                n.punti += 1;
                tn.risultato = '1';
            }
        }
        for (std::size_t i = 0; i < g_.size(); ++i)
            if (!giocato[i]) {
                g_[i].fluttuazioni.push_back(0);
                g_[i].turniSenzaPartita += g_[i].numero == ritirato_ ? 0 : 1;
                storia_[i].push_back({});
            }
    }

private:
    Opzioni o_;
    std::mt19937 caso_;
    std::vector<int> elo_;
    std::vector<GiocatoreSvizzero> g_;
    std::vector<std::vector<TurnoGiocato>> storia_;
    int turno_ = 0;
    int ritirato_ = 0;
};

}  // namespace talmor::engine::test
