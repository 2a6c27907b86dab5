// Whole Swiss tournaments played through the program with seeded results: every stored round is the
// Swiss core's pairing of that history and keeps the absolute rules (the 998-player one is the
// benchmark bench_motore_da_capo_a_fondo).
#include <gtest/gtest.h>

#include "engine/SvizzeroDalProgramma.h"

using namespace talmor::engine::test;

TEST(SvizzeroDalProgramma, WholeTournamentsGiveTheCoresPairingAtEveryRound) {
    struct Caso {
        int giocatori, turni;
        unsigned seme;
        bool ritiro;
    } casi[] = {{20, 7, 71, false}, {20, 7, 72, true}, {200, 9, 73, true}};
    for (const Caso &c : casi) {
        SvizzeroDalProgramma torneo({.giocatori = c.giocatori, .turni = c.turni, .seme = c.seme, .ritiro = c.ritiro});
        while (!torneo.finito() && torneo.errori.empty()) torneo.turno();
        EXPECT_EQ(torneo.simulazione().turniGiocati(), c.turni) << c.giocatori << " players";
        for (const std::string &e : torneo.errori) ADD_FAILURE() << c.giocatori << " players, seed " << c.seme << ": " << e;
    }
}
