// Entry ratings of unrated players (subCalcolaPerformanceDiIngresso): the passes, their stop, the
// bound on their number, the grid of the last pass and the bytes written.
#include <gtest/gtest.h>

#include "core/StampaGriglia.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "rating/EloIngresso.h"
#include "rating/TorneoElo.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

struct Esito {
    EsitoEloIngresso esito;
    std::vector<Record> prima, dopo;
};

Esito calcola(const InstallazioneTemp &temp, const std::vector<Record> &giocatori, GridData &g) {
    scriviGiocatori(temp, QStringLiteral("Ingresso"), giocatori);
    Esito e;
    e.prima = giocatori;
    e.esito = subCalcolaPerformanceDiIngresso(Installazione(temp.cartella()),
                                              statoTorneo("Ingresso", int(giocatori.size()), 2), g);
    e.dopo = leggiGiocatori(temp, QStringLiteral("Ingresso"));
    return e;
}

// The record as it was with EloCorrente set to `elo`.
Record conElo(Record r, const char *elo) {
    r.set("EloCorrente", QString::fromUtf8(elo));
    return r;
}

}  // namespace

TEST(EloIngresso, OnlyUnratedPlayersWithRatedOpponentsSettleInTwoPasses) {
    InstallazioneTemp temp;
    GridData g;
    const Esito e = calcola(
        temp,
        {
            giocatoreElo("GIALLI UGO", nullptr, "30", {{3, "1"}, {4, "½"}}),
            giocatoreElo("ROSSI RE", "0", "20", {{5, "0"}}, [](Record &r) { r.set("Categoria", "NC"); }),
            giocatoreElo("RATED A", "1500", "30", {{1, "0"}}),
            giocatoreElo("RATED B", "1700", "30", {{1, "½"}}),
            giocatoreElo("RATED C", "700", "20", {{2, "1"}}),
            giocatoreElo("SENZA KAPPA", "0", "0", {{3, "1"}}),
            giocatoreElo("VECCHIO", "-1400", "20", {{3, "a"}}),
        },
        g);
    // Pass 1: S = 1793 + 1; pass 2 computes the same values, S = 0.
    EXPECT_EQ(e.esito.passate, 2);
    EXPECT_FALSE(e.esito.interrotto);
    EXPECT_EQ(e.esito.griglia.larghezza, 7600);
    EXPECT_EQ(e.esito.griglia.altezza, altezzaGrigliaReport(g));

    // 1600 average, 75 %: +193. All lost against 700: 700 - 736, raised to 1.
    EXPECT_EQ(e.dopo[0].getByte("EloCorrente"), QByteArray("-1793"));
    EXPECT_EQ(e.dopo[1].getByte("EloCorrente"), QByteArray("-1   "));
    EXPECT_EQ(e.dopo[0].byte(), conElo(e.prima[0], "-1793").byte());
    EXPECT_EQ(e.dopo[1].byte(), conElo(e.prima[1], "-1").byte());
    for (int i = 2; i < 7; ++i) EXPECT_EQ(e.dopo[i].byte(), e.prima[i].byte()) << i;

    // The grid of the last pass: the estimated players with K, the previous estimate in "ELO".
    ASSERT_EQ(g.Rows(), 4);
    ASSERT_EQ(g.Cols(), 10);
    EXPECT_EQ(g.TextMatrix(0, 9), QStringLiteral("T.Perf.Rating    "));
    const QString nul2(2, QChar(0));
    EXPECT_EQ(g.riga(1), (QStringList{"1", "1", QStringLiteral("GIALLI UGO").leftJustified(25), nul2, "-1793",
                                      "30", "2", "1,5", "1600", "1793"}));
    EXPECT_EQ(g.riga(2), (QStringList{"2", "2", QStringLiteral("ROSSI RE").leftJustified(25), "NC", "-1",
                                      "20", "1", "0", "700", "1"}));
    EXPECT_EQ(g.riga(3), (QStringList{"7", "7", QStringLiteral("VECCHIO").leftJustified(25), nul2, "-1400",
                                      "20", "0", "", "", ""}));
}

TEST(EloIngresso, MutualGameCountsForTheLaterPlayerFirstAndAFallingSumStops) {
    InstallazioneTemp temp;
    GridData g;
    const Esito e = calcola(temp,
                            {
                                giocatoreElo("PRIMO", "0", "30", {{3, "1"}, {2, "½"}}),
                                giocatoreElo("SECONDO", "0", "30", {{3, "0"}, {1, "½"}}),
                                giocatoreElo("CLASSIFICATO", "1600", "30", {{1, "0"}, {2, "1"}}),
                            },
                            g);
    // Pass 1: PRIMO 1600 + 800 = 2400 (SECONDO still 0); SECONDO meets 1600 and 2400, 25 %: 1807.
    // Pass 2: PRIMO 1704 + 193 = 1897; SECONDO 1749 - 193 = 1556; S = -503 - 251 < 4.
    EXPECT_EQ(e.esito.passate, 2);
    EXPECT_EQ(e.dopo[0].byte(), conElo(e.prima[0], "-1897").byte());
    EXPECT_EQ(e.dopo[1].byte(), conElo(e.prima[1], "-1556").byte());
    EXPECT_EQ(e.dopo[2].byte(), e.prima[2].byte());
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.riga(1).mid(4), (QStringList{"-2400", "30", "2", "1,5", "1704", "1897"}));
    EXPECT_EQ(g.riga(2).mid(4), (QStringList{"-1807", "30", "2", "0,5", "1749", "1556"}));
}

TEST(EloIngresso, PassesStopAtTheirBoundKeepingTheLastEstimates) {
    InstallazioneTemp temp;
    GridData g;
    // The winner's estimate is the loser's plus 800, the loser's the winner's minus 736: both grow by
    // 64 at every pass from the second on, and the summed change never falls below 128.
    const Esito e = calcola(temp,
                            {
                                giocatoreElo("VINCITORE", "-1500", "30", {{2, "1"}}),
                                giocatoreElo("PERDENTE", "0", "30", {{1, "0"}}),
                            },
                            g);
    EXPECT_EQ(e.esito.passate, kMassimoPassateIngresso);
    EXPECT_TRUE(e.esito.interrotto);
    // After pass n: 1500 + 64 (n - 1) and 764 + 64 (n - 1).
    EXPECT_EQ(e.dopo[0].byte(), conElo(e.prima[0], "-7836").byte());
    EXPECT_EQ(e.dopo[1].byte(), conElo(e.prima[1], "-7100").byte());
    EXPECT_EQ(g.riga(1).mid(4), (QStringList{"-7772", "30", "1", "1", "7036", "7836"}));
    EXPECT_EQ(g.riga(2).mid(4), (QStringList{"-7036", "30", "1", "0", "7836", "7100"}));
    EXPECT_EQ(
        titoloEloIngresso(true),
        QStringLiteral("Calcolo Elo di ingresso\r\n"
                       "Attenzione: calcolo fermato dopo 100 passaggi, Elo di ingresso non stabilizzati"));
    EXPECT_EQ(titoloEloIngresso(false), QStringLiteral("Calcolo Elo di ingresso"));
}
