// The Swiss core pairing round 9 (of 11) of 200 and of 999 players.
//
// Each field is a simulated tournament (fixed seeds; results drawn from the ratings, with draws and
// some forfeits) whose eight earlier rounds were paired by the core itself; then round 9 is paired
// and timed through the core alone. Prints, for each size, the time and the number of boards where a
// player breaks a colour rule (difference beyond ±2 or one colour three times running).
//
//   bench_svizzero_olandese [--trf FOLDER]
//
// With --trf, each field and its round-9 pairing are written as FOLDER/svizzero-<players>.trf in the
// FIDE tournament report layout (TRF): rounds 1 to 8 with their results, round 9 with opponent and
// colour and a blank result, and "XXR 11", for the comparison with an independent Dutch engine.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/SvizzeroOlandese.h"
#include "engine/TorneoSimulato.h"

using namespace talmor::engine;
using namespace talmor::engine::test;

namespace {

constexpr int kTurno = 9;
constexpr int kTurniTotali = 11;  // round 9 is not the last: no topscorer may break a colour rule

std::string destra(const std::string &s, std::size_t w) {
    return s.size() >= w ? s : std::string(w - s.size(), ' ') + s;
}

std::string sinistra(const std::string &s, std::size_t w) {
    return s.size() >= w ? s : s + std::string(w - s.size(), ' ');
}

std::string punti(double p) {
    char b[16];
    std::snprintf(b, sizeof b, "%.1f", p);
    return b;
}

// One 001 line a player: number, name, rating, points after round 8, rank (by the pairing), then a
// block "oooo c r" a round.
void scriviTrf(const std::string &percorso, const TorneoSimulato &t, const std::vector<Scacchiera> &turno9) {
    std::ofstream f(percorso, std::ios::binary);
    const int n = t.giocatori();
    f << "012 Svizzero simulato\r\n";
    f << "XXR " << kTurniTotali << "\r\n";
    std::vector<TurnoGiocato> ultimo(std::size_t(n + 1));
    for (const Scacchiera &s : turno9) {
        if (s.nero == 0) {
            ultimo[std::size_t(s.bianco)] = {0, '-', 'U'};
            continue;
        }
        ultimo[std::size_t(s.bianco)] = {s.nero, 'w', ' '};
        ultimo[std::size_t(s.nero)] = {s.bianco, 'b', ' '};
    }
    for (int v = 1; v <= t.giocatori(); ++v) {
        const GiocatoreSvizzero &g = t.giocatore(v);
        std::string riga = "001 " + destra(std::to_string(v), 4) + "      " +
                           sinistra("Giocatore " + std::to_string(v), 33) + " " +
                           destra(std::to_string(t.elo(v)), 4) + "     " + std::string(11, ' ') + " " +
                           std::string(10, ' ') + " " + destra(punti(g.punti), 4) + " " +
                           destra(std::to_string(v), 4);
        std::vector<TurnoGiocato> turni = t.storia(v);
        turni.push_back(t.ritirato(v) ? TurnoGiocato{} : ultimo[std::size_t(v)]);
        for (const TurnoGiocato &x : turni)
            riga += "  " + (x.avversario ? destra(std::to_string(x.avversario), 4) : "0000") + " " +
                    x.colore + " " + x.risultato;
        f << riga << "\r\n";
    }
}

}  // namespace

int main(int argc, char **argv) {
    std::string cartella;
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--trf") && i + 1 < argc) cartella = argv[++i];
    for (int giocatori : {200, 999}) {
        TorneoSimulato t(
            {.giocatori = giocatori, .turni = kTurniTotali, .seme = unsigned(giocatori), .ritiro = true});
        for (int r = 1; r < kTurno; ++r) {
            const CasoSvizzero c = t.prossimoTurno();
            const auto s = accoppiaTurnoSvizzero(c.giocatori, c.turno, c.turniTotali);
            if (!s) {
                std::printf("%d players: round %d has no pairing\n", giocatori, r);
                return 1;
            }
            t.registra(*s);
        }
        const CasoSvizzero c = t.prossimoTurno();
        const auto inizio = std::chrono::steady_clock::now();
        const auto s = accoppiaTurnoSvizzero(c.giocatori, c.turno, c.turniTotali);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio).count();
        if (!s) {
            std::printf("%d players: round %d has no pairing\n", giocatori, kTurno);
            return 1;
        }
        int rotte = 0;
        for (const Scacchiera &b : *s) {
            if (!b.nero) continue;
            std::vector<Colore> cb = t.giocatore(b.bianco).colori(), cn = t.giocatore(b.nero).colori();
            cb.push_back(Colore::Bianco);
            cn.push_back(Colore::Nero);
            if (!coloriAmmessi(cb) || !coloriAmmessi(cn)) ++rotte;
        }
        std::printf(
            "%4d players, round %d through the core: %8.1f ms, %zu boards, %d breaking a colour rule\n",
            int(c.giocatori.size()), kTurno, ms, s->size(), rotte);
        if (!cartella.empty()) scriviTrf(cartella + "/svizzero-" + std::to_string(giocatori) + ".trf", t, *s);
    }
    return 0;
}
