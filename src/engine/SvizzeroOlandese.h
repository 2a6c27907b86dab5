#pragma once
// The Swiss core: pairs one round of a Swiss tournament by the FIDE Dutch system, from plain data:
// no files, no widgets.
#include <optional>
#include <vector>

namespace talmor::engine {

enum class Colore { Bianco, Nero };

// What one round was for a player.
enum class TipoTurno {
    Partita,           // a game played over the board
    VittoriaForfait,   // won by forfeit: not a game, the two may still meet
    SconfittaForfait,  // lost by forfeit
    RiposoAssegnato,   // the bye the pairing gave him
    RiposoIntero,      // a full-point bye he asked for
    RiposoMezzo,       // a half-point bye he asked for
    Assente,           // a zero-point bye or an absence
};

struct TurnoSvizzero {
    TipoTurno tipo = TipoTurno::Assente;
    int avversario = 0;            // for a game or a forfeit; 0 otherwise
    std::optional<Colore> colore;  // only for a game played over the board
    double punti = 0;              // what the round scored
    double virtuali = 0;           // virtual points the pairing of this round counted (accelerated rounds)
};

struct GiocatoreSvizzero {
    int numero = 0;                     // pairing number, 1..N (the draw's order)
    double punti = 0;                   // score counted for this round's pairing (virtual points included)
    std::vector<TurnoSvizzero> turni;   // rounds 1 .. turno-1, in order
    bool daAccoppiare = true;           // false: withdrawn, or a bye asked for this round (kept for the others' floats)

    // Summaries the Italo-Swiss bye reads; the Swiss core does not use them.
    int turniSenzaPartita = 0;
    bool vittoriaForfait = false;

    // Colours of the games played over the board, in round order.
    std::vector<Colore> colori() const {
        std::vector<Colore> c;
        for (const TurnoSvizzero &t : turni)
            if (t.tipo == TipoTurno::Partita && t.colore) c.push_back(*t.colore);
        return c;
    }
    // Whether he played a game over the board against `altro`.
    bool haGiocatoCon(int altro) const {
        for (const TurnoSvizzero &t : turni)
            if (t.tipo == TipoTurno::Partita && t.avversario == altro) return true;
        return false;
    }
};

struct Scacchiera {
    int bianco = 0;
    int nero = 0;  // 0: the bye (only on the last board)
};

// Pairs round `turno` of `turniTotali` for the players given with `daAccoppiare` set; the others are
// read only for their past games. `coloreIniziale` is the colour drawn before round 1 for the odd
// pairing numbers; without it, it is read from round 1 (White when nobody played that round).
// Boards ordered as the rules say, the bye last. No value when no pairing keeps the absolute rules.
std::optional<std::vector<Scacchiera>> accoppiaTurnoSvizzero(const std::vector<GiocatoreSvizzero> &giocatori,
                                                             int turno, int turniTotali,
                                                             std::optional<Colore> coloreIniziale = std::nullopt);

}  // namespace talmor::engine
