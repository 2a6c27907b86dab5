// The history of the input files turned into the Swiss core's data: kinds of round, scores, byes.
#include <gtest/gtest.h>

#include "engine/StoriaGiocatori.h"

using namespace talmor::engine;

TEST(StoriaGiocatori, RoundsKindsScoresAndTheWithdrawn) {
    const auto B = Colore::Bianco, N = Colore::Nero;
    // Accelerated: 1 and 2 have a virtual point this round. Round 1: 1-3 won by 1, 2-4 drawn, 5 the
    // bye. Round 2: 3-2, 5 beats 1 by forfeit, 4 absent. 4 is withdrawn afterwards.
    std::vector<StoriaGiocatore> storie = {
        {1, 1, false, {{3, 1, B}, {5, 0}}},
        {2, 1, false, {{4, 0.5, B}, {3, 0, N}}},
        {3, 0, false, {{1, 0, N}, {2, 1, B}}},
        {4, 0, true, {{2, 0.5, N}, {0, 0}}},
        {5, 0, false, {{0, 1}, {1, 1, std::nullopt, true}}},
    };
    const std::vector<GiocatoreSvizzero> g = campoSvizzero(storie);
    ASSERT_EQ(g.size(), 5u);
    using T = TipoTurno;
    struct Atteso {
        double punti;
        std::vector<TipoTurno> tipi;
        bool daAccoppiare;
    } attesi[] = {
        {2, {T::Partita, T::SconfittaForfait}, true},
        {1.5, {T::Partita, T::Partita}, true},
        {1, {T::Partita, T::Partita}, true},
        {0.5, {T::Partita, T::Assente}, false},
        {2, {T::RiposoAssegnato, T::VittoriaForfait}, true},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(g[i].numero, int(i + 1));
        EXPECT_EQ(g[i].punti, attesi[i].punti);
        EXPECT_EQ(g[i].daAccoppiare, attesi[i].daAccoppiare);
        ASSERT_EQ(g[i].turni.size(), 2u);
        for (std::size_t r = 0; r < 2; ++r) EXPECT_EQ(g[i].turni[r].tipo, attesi[i].tipi[r]);
    }
    EXPECT_EQ(g[0].turni[1].avversario, 5);  // a forfeit keeps the opponent, not a colour
    EXPECT_FALSE(g[0].turni[1].colore);
    EXPECT_EQ(g[1].colori(), (std::vector<Colore>{B, N}));
    EXPECT_TRUE(g[0].haGiocatoCon(3));
    EXPECT_FALSE(g[0].haGiocatoCon(5));
    const std::vector<GiocatoreSvizzero> daAccoppiare = giocatoriSvizzeri(storie);
    ASSERT_EQ(daAccoppiare.size(), 4u);
    EXPECT_EQ(daAccoppiare[3].numero, 5);
    EXPECT_EQ(daAccoppiare[3].turniSenzaPartita, 1);
    EXPECT_TRUE(daAccoppiare[3].vittoriaForfait);
}

TEST(StoriaGiocatori, TheKindTheFileGivesStands) {
    EXPECT_EQ(tipoTurno({.avversario = 0, .punti = 1, .tipo = TipoTurno::RiposoIntero}), TipoTurno::RiposoIntero);
    EXPECT_EQ(tipoTurno({.avversario = 0, .punti = 0.5}), TipoTurno::RiposoMezzo);
    EXPECT_EQ(tipoTurno({.avversario = 7, .punti = 0}), TipoTurno::SconfittaForfait);
}
