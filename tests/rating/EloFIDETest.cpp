// The FIDE figures: W-We of rated players, the tranche of unrated ones, and the no-FIDE-player mark.
#include <gtest/gtest.h>

#include "core/Stato.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "rating/EloFIDE.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

struct Partita {
    int avversario;
    QString risultato;
};

// Player 1 plays the given games against players 2.., whose FIDE ratings are given.
struct Campo {
    // An empty string leaves player 1 unrated, which sends him to the tranche columns instead of
    // W-We.
    const char *eloFide1;
    std::vector<const char *> avversari;
    std::vector<QString> risultati;
};

// The grid rows with the header at index 0, and the players read back from disk after the call, so
// a check on a field sees what was saved.
struct Esito {
    std::vector<QStringList> righe;
    std::vector<Record> giocatori;
    std::int16_t interessato;
};

Esito calcola(const Campo &c, std::int16_t interessato = 0) {
    InstallazioneTemp inst;
    const int n = 1 + int(c.avversari.size());
    std::vector<Record> g;
    QString ris, avv;
    // One character a round for the results and three digits for the opponent: k = 0 gives "002",
    // k = 1 gives "003".
    for (int k = 0; k < int(c.risultati.size()); ++k) {
        ris += c.risultati[k];
        avv += QStringLiteral("%1").arg(k + 2, 3, 10, QChar('0'));
    }
    g.push_back(giocatore("PRIMO", [&](Record &r) {
        r.set("EloFide", c.eloFide1);
        // Both fields are filled up to 30 rounds, "." for no result and "000" for no opponent; the
        // 90 is 30 times three digits.
        r.set("Risultato", ris + QString(30 - ris.size(), '.'));
        r.set("SorteggioAvversario", avv + QString(90 - avv.size(), '0'));
    }));
    for (int k = 0; k < int(c.avversari.size()); ++k)
        g.push_back(giocatore(QStringLiteral("AVVERSARIO %1").arg(k + 1), [&](Record &r) { r.set("EloFide", c.avversari[k]); }));
    scriviGiocatori(inst, "Prova", g);
    Stato s;
    s.NomeFile = "Prova";
    s.NumeroGiocatori = n;
    // As many active rounds as results given, so that no given game is left out for its round.
    s.TurnoAttivo = int(c.risultati.size());
    s.TurnoInCorso = s.TurnoAttivo;
    GridData griglia;
    // The caller's mark goes in as it is, so a test can see it overwritten both ways, 7 to 999 and
    // 999 to 0.
    Esito e{{}, {}, interessato};
    subCalcoliEloFIDE(Installazione(inst.cartella()), s, griglia, e.interessato);
    for (int r = 0; r < griglia.Rows(); ++r) e.righe.push_back(griglia.riga(r));
    e.giocatori = leggiGiocatori(inst, "Prova");
    return e;
}

const QString M(QChar(0xBD));

}  // namespace

TEST(EloFIDE, RatedPlayerWMinusWe) {
    auto e = calcola({"2000", {"1900"}, {"1"}});  // +100 gives 0.64
    QStringList r = e.righe[1];
    // One win with 0.64 expected leaves 1 - 0.64 = 0.36.
    EXPECT_EQ(r.mid(5, 6), (QStringList{"1", "0,64", "1", "0,36", "1900", "2700"}));  // 100 %: +800
    EXPECT_EQ(e.giocatori[0].get("DifferenzaFIDE"), QStringLiteral("0,36K "));
    EXPECT_EQ(e.interessato, 0);
}

TEST(EloFIDE, UnratedPlayerTranche) {
    struct Caso {
        std::vector<const char *> avversari;
        std::vector<QString> risultati;
        QStringList colonne9a14;  // Media, Perf., Part., Punti, Valore, Valida
    } casi[] = {
        // p = 50: the average
        {{"1800", "1901", "2000"}, {"1", M, "0"}, {"1900", "1900", "3", "1,5", "1900", "si"}},
        // above 50: the unrounded average plus 12.5 a half point
        {{"1800", "1800", "1800", "1803"}, {"1", "1", M, "0"}, {"1801", "1896", "4", "2,5", "1813", "si"}},
        // no points: performance 0, shown blank, the value "0"
        {{"1800", "1800", "1800"}, {"0", "0", "0"}, {"1800", "", "3", "0", "0", "no/si"}},
        // fewer than three games: no value
        {{"1800", "1800"}, {"1", "1"}, {"1800", "2600", "2", "2", "", "no"}},
    };
    // In the second case the average is 7203 / 4 = 1800.75, shown as 1801. With 2.5 of 4, one half
    // point above 50 %, the value is 1800.75 + 12.5 = 1813.25, so 1813; starting from the rounded
    // 1801 would give 1813.5.
    for (const Caso &c : casi) {
        auto e = calcola({"", c.avversari, c.risultati});
        QStringList r = e.righe[1];
        SCOPED_TRACE(c.colonne9a14.join(' ').toStdString());
        // The W-We columns stay blank for an unrated player, and his record gets no difference.
        EXPECT_EQ(r.mid(5, 4), (QStringList{"", "", "", ""}));
        EXPECT_EQ(r.mid(9, 6), c.colonne9a14);
        EXPECT_TRUE(e.giocatori[0].maiScritto("DifferenzaFIDE"));
    }
}

TEST(EloFIDE, TheNoFideMarkAndUncountedGames) {
    // A tournament without players has no FIDE-rated player either.
    {
        InstallazioneTemp inst;
        scriviGiocatori(inst, "Prova", {});
        Stato s;
        s.NomeFile = "Prova";
        GridData griglia;
        // Neither 0 nor 999, so the 999 below must have been written by the call.
        std::int16_t interessato = 7;
        subCalcoliEloFIDE(Installazione(inst.cartella()), s, griglia, interessato);
        EXPECT_EQ(interessato, 999);
    }
    auto nessuno = calcola({"", {"", ""}, {"1", "a"}}, 7);
    EXPECT_EQ(nessuno.interessato, 999);
    EXPECT_EQ(nessuno.righe[1].mid(0, 3), (QStringList{"1", "1", "PRIMO" + QString(20, ' ')}));
    for (int c = 5; c < 15; ++c) EXPECT_EQ(nessuno.righe[1][c], QString()) << c;
    // With a FIDE player the mark goes back to 0; forfeits and adjourned games do not count.
    auto dopo = calcola({"2000", {"2000", "2000"}, {"a", "x"}}, 999);
    // The mark depends on the ratings alone: it is cleared although neither game counts.
    EXPECT_EQ(dopo.interessato, 0);
    EXPECT_EQ(dopo.righe[1][5], QString());
    EXPECT_TRUE(dopo.giocatori[0].maiScritto("DifferenzaFIDE"));
}

TEST(EloFIDE, ATournamentWithoutPlayersHasNoFidePlayer) {
    InstallazioneTemp inst;
    Stato s;
    s.NomeFile = "Prova";
    GridData griglia;
    for (std::int16_t prima : {0, 5, 999}) {
        std::int16_t interessato = prima;
        subCalcoliEloFIDE(Installazione(inst.cartella()), s, griglia, interessato);
        EXPECT_EQ(interessato, 999) << prima;
        // The header only. The same grid serves all three passes, so nothing may pile up in it.
        EXPECT_EQ(griglia.Rows(), 1);
    }
}
