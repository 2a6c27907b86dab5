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

    int giocatori() const { return o_.giocatori; }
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

    // The core's input for the next round: every player, the withdrawn one not to be paired.
    CasoSvizzero prossimoTurno() {
        if (o_.ritiro && !ritirato_ && turno_ + 1 == o_.turni / 2 + 1) ritirato_ = o_.giocatori / 2;
        CasoSvizzero c{.turno = turno_ + 1, .turniTotali = o_.turni, .giocatori = g_};
        for (GiocatoreSvizzero &g : c.giocatori) g.daAccoppiare = g.numero != ritirato_;
        return c;
    }

    // Plays the boards of the round just paired by `prossimoTurno`'s input.
    void registra(const std::vector<Scacchiera> &scacchiere) {
        ++turno_;
        std::vector<bool> giocato(g_.size(), false);
        std::uniform_real_distribution<double> u(0, 1);
        for (const Scacchiera &s : scacchiere) {
            GiocatoreSvizzero &b = g_[std::size_t(s.bianco - 1)];
            giocato[std::size_t(s.bianco - 1)] = true;
            if (!s.nero) {
                b.punti += 1;
                b.turni.push_back({.tipo = TipoTurno::RiposoAssegnato, .punti = 1});
                storia_[std::size_t(s.bianco - 1)].push_back({0, '-', 'U'});
                continue;
            }
            GiocatoreSvizzero &n = g_[std::size_t(s.nero - 1)];
            giocato[std::size_t(s.nero - 1)] = true;
            const double atteso = 1 / (1 + std::pow(10.0, (elo(s.nero) - elo(s.bianco)) / 400.0));
            TurnoGiocato &tb =
                storia_[std::size_t(s.bianco - 1)].emplace_back(TurnoGiocato{s.nero, 'w', '0'});
            TurnoGiocato &tn =
                storia_[std::size_t(s.nero - 1)].emplace_back(TurnoGiocato{s.bianco, 'b', '0'});
            if (o_.forfait && u(caso_) < 1.0 / 30) {
                const bool vinceBianco = u(caso_) < atteso;
                (vinceBianco ? b : n).punti += 1;
                b.turni.push_back({.tipo = vinceBianco ? TipoTurno::VittoriaForfait : TipoTurno::SconfittaForfait,
                                   .avversario = s.nero,
                                   .punti = vinceBianco ? 1.0 : 0.0});
                n.turni.push_back({.tipo = vinceBianco ? TipoTurno::SconfittaForfait : TipoTurno::VittoriaForfait,
                                   .avversario = s.bianco,
                                   .punti = vinceBianco ? 0.0 : 1.0});
                tb.colore = tn.colore = '-';
                (vinceBianco ? tb : tn).risultato = '+';
                (vinceBianco ? tn : tb).risultato = '-';
                continue;
            }
            const double x = u(caso_), patta = 0.3;
            double pb = 0;
            if (x < atteso - patta / 2) {
                pb = 1;
                tb.risultato = '1';
            } else if (x < atteso + patta / 2) {
                pb = 0.5;
                tb.risultato = tn.risultato = '=';
            } else {
                tn.risultato = '1';
            }
            b.punti += pb;
            n.punti += 1 - pb;
            b.turni.push_back({.tipo = TipoTurno::Partita, .avversario = s.nero, .colore = Colore::Bianco, .punti = pb});
            n.turni.push_back(
                {.tipo = TipoTurno::Partita, .avversario = s.bianco, .colore = Colore::Nero, .punti = 1 - pb});
        }
        for (std::size_t i = 0; i < g_.size(); ++i)
            if (!giocato[i]) {
                g_[i].turni.push_back({.tipo = TipoTurno::Assente});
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
