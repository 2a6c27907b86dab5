// The history of the input files turned into the Swiss core's data: scores, floats, byes.
#include <gtest/gtest.h>

#include "engine/StoriaGiocatori.h"

using namespace talmor::engine;

TEST(StoriaGiocatori, ScoresFloatsAndRoundsWithoutAGame) {
    const auto B = Colore::Bianco, N = Colore::Nero;
    // Accelerated: 1 and 2 start with a virtual point. Round 1: 1-3 won by 1, 2-4 drawn, 5 the bye.
    // Round 2: 3-2 (2 above 3 by 1.5), 5 beats 1 by forfeit, 4 absent. 4 is withdrawn afterwards.
    std::vector<StoriaGiocatore> storie = {
        {1, 1, false, {{3, 1, B, false}, {5, 0, std::nullopt, false}}},
        {2, 1, false, {{4, 0.5, B, false}, {3, 0, N, false}}},
        {3, 0, false, {{1, 0, N, false}, {2, 1, B, false}}},
        {4, 0, true, {{2, 0.5, N, false}, {0, 0, std::nullopt, false}}},
        {5, 0, false, {{0, 1, std::nullopt, false}, {1, 1, std::nullopt, true}}},
    };
    const std::vector<GiocatoreSvizzero> g = giocatoriSvizzeri(storie);
    ASSERT_EQ(g.size(), 4u);  // the withdrawn left out
    struct Atteso {
        int numero;
        double punti;
        std::vector<int> fluttuazioni;
        int senzaPartita;
        bool forfait;
        std::size_t colori;
    } attesi[] = {
        {1, 2, {1, 1}, 0, false, 1},   // above 3 by the virtual point; a forfeit counts as floated down
        {2, 1.5, {1, 1}, 0, false, 2}, // above 4 by the virtual point, then 1.5 against 3's 0
        {3, 1, {-1, -1}, 0, false, 2},
        {5, 2, {1, 1}, 1, true, 0},    // the bye, then the forfeit win
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const Atteso &a = attesi[i];
        EXPECT_EQ(g[i].numero, a.numero);
        EXPECT_EQ(g[i].punti, a.punti) << a.numero;
        EXPECT_EQ(g[i].fluttuazioni, a.fluttuazioni) << a.numero;
        EXPECT_EQ(g[i].turniSenzaPartita, a.senzaPartita) << a.numero;
        EXPECT_EQ(g[i].vittoriaForfait, a.forfait) << a.numero;
        EXPECT_EQ(g[i].colori.size(), a.colori) << a.numero;
    }
    EXPECT_EQ(g[0].avversari, (std::vector<int>{3, 5}));
}
