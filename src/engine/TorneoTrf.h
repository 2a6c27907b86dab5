#pragma once
// A Swiss tournament read from a FIDE tournament report file (TRF): the 001 player lines with their
// rounds and the XXR total of rounds; turned into the Swiss core's input for one round, and the
// pairing that the file shows for a round.
#include <optional>
#include <string>
#include <vector>

#include "engine/SvizzeroOlandese.h"

namespace talmor::engine {

struct TurnoTrf {
    int avversario = 0;  // 0: none
    char colore = '-';   // 'w', 'b', '-'
    char risultato = ' ';
};

struct GiocatoreTrf {
    int numero = 0;
    std::vector<TurnoTrf> turni;
};

struct TorneoTrf {
    int turniTotali = 0;  // XXR; without it, the rounds the file holds
    std::vector<GiocatoreTrf> giocatori;
};

// The file's text read; no value (and `errore` set) when it has no player line or a line is malformed.
std::optional<TorneoTrf> leggiTrf(const std::string &testo, std::string &errore);

// The core's input for round `turno`: rounds 1 .. turno-1 of every player, their points counted
// again from them; a player whose entry for round `turno` is a bye he asked for (H, F, Z) is not paired.
std::vector<GiocatoreSvizzero> campoTrf(const TorneoTrf &t, int turno);

// The colour of pairing number 1 in round 1: the colour drawn for the odd numbers.
std::optional<Colore> coloreInizialeTrf(const TorneoTrf &t);

// The pairing the file shows for round `turno`: White and Black of each game, then the bye (Black 0),
// boards in the order of the White player's number.
std::vector<Scacchiera> turnoTrf(const TorneoTrf &t, int turno);

}  // namespace talmor::engine
