// "Previsioni ELO": the three forecasts of a pending game, which players get them, the sorting and
// removal of the rows without a K factor, and the command run from the main window's menu.
#include <gtest/gtest.h>

#include <QTextEdit>

#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Ambiente.h"
#include "platform/Basic.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "rating/PrevisioniElo.h"
#include "rating/TabellaElo.h"
#include "rating/TorneoElo.h"
#include "support/FinestraTorneo.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// A table of rating changes as subCalcolaVariazioniElo leaves it: row i player i, "P.O." and
// "P.A." as given, "Nuovo Elo" 1500 + i.
void tabellaVariazioni(GridData &g, int giocatori, const QString &po = {}, const QString &pa = {}) {
    g.setCols(16);
    g.setRows(giocatori + 1);
    g.setFixedRows(1);
    for (int i = 1; i <= giocatori; ++i) {
        // Every player gets the same two values; only "Nuovo Elo" differs from row to row, which
        // shows up a row taken for another.
        g.setTextMatrix(i, 8, po);
        g.setTextMatrix(i, 9, pa);
        g.setTextMatrix(i, 15, QString::number(1500 + i));
    }
}

// The three forecasts take columns 13 to 15. "Nuovo Elo", which the table of changes has in 15, is
// found in 12 after compilaPrevisioniElo.
QStringList previsioni(const GridData &g, int riga) { return g.riga(riga).mid(13, 3); }

// The expected cells come from the program's own table and formula. The tests that use this check
// what goes into them: the difference, K, the points and the limits. The arithmetic itself is
// checked on fixed figures in TheThreeChangesRoundTheExpectedScoreToATenth.
QStringList attese(const Installazione &inst, int differenza, long kappa, double punti = 0, double attesi = 0,
                   bool tagliato = false) {
    double e = funProbabilitaAttesa(inst, static_cast<std::int16_t>(differenza));
    if (tagliato) e = std::clamp(e, 0.11, 0.89);
    const auto v = variazioniPrevisione(punti, attesi, e, kappa);
    return {v[0], v[1], v[2]};
}

// One message spread over the three forecast cells, for a game that already has its result.
const QStringList kGiaAcquisito{"Risultato", "Già", "Acquisito"};
const QStringList kVuote{"", "", ""};

}  // namespace

TEST(PrevisioniElo, TheThreeChangesRoundTheExpectedScoreToATenth) {
    const struct {
        double punti, attesi, probabilita;
        long kappa;
        std::array<QString, 3> celle;
    } casi[] = {
        {2, 1.43, 0.64, 30, {" 27", " 12", "-3"}},  // E' 2.1
        {2, 1.52, 0.64, 10, {" 8", " 3", "-2"}},    // E' 2.2
        {2, 1.5, 0.64, 10, {" 9", " 4", "-1"}},     // E' 2.1
        {0, 0, 0.5, 20, {" 10", " 0", "-10"}},      // no counted game yet
    };
    // First case: 1.43 + 0.64 = 2.07 is rounded to 2.1, then (3 - 2.1), (2.5 - 2.1) and (2 - 2.1)
    // times 30 give 27, 12 and -3. Without the rounding a win would give 27.9. A number that is
    // not negative has a blank in place of the sign.
    for (const auto &c : casi)
        EXPECT_EQ(variazioniPrevisione(c.punti, c.attesi, c.probabilita, c.kappa), c.celle) << c.attesi;
}

TEST(PrevisioniElo, TitleHasTheRoundInTheSignedForm) {
    // The first blank belongs to the text, the second is the empty place of the sign.
    EXPECT_EQ(titoloPrevisioniElo(5), QStringLiteral("Previsioni Elo al turno  5"));
}

TEST(PrevisioniElo, WhoGetsAForecastInTheCurrentRound) {
    AppTest t;
    const InstallazioneTemp &inst = t.installazione;
    const Installazione &ins = t.app().installazione();
    scriviTorneo(inst, {.giocatori = 8, .turni = 3, .turnoInCorso = 2, .turnoAttivo = 2});
    auto ritirato = [](Record &r) { r.set("Ritirato", "R"); };
    // The round 1 games only fill the first place, so that the second pair of each player is the
    // round in progress. The points and the expected score used below come from the grid, not from
    // these games.
    scriviGiocatori(inst, "Prova",
                    {giocatoreElo("UNO", "1500", "10", {{8, "1"}, {2, "."}}),
                     giocatoreElo("DUE", "-1400", "20", {{8, "1"}, {1, "x"}}),
                     giocatoreElo("TRE", "1500", "20", {{8, "1"}, {4, "1"}}),
                     giocatoreElo("QUATTRO", "1500", "20", {{8, "1"}, {3, "0"}}),
                     giocatoreElo("CINQUE", "1500", "0", {{8, "1"}, {6, "."}}),
                     giocatoreElo("SEI", "1500", "20", {{8, "1"}, {5, "."}}, ritirato),
                     giocatoreElo("SETTE", "1700", "20", {{8, "1"}, {0, "."}}),
                     giocatoreElo("OTTO", "0", "20", {{1, "0"}, {7, "."}})});
    std::vector<Record> g = leggiGiocatori(inst, "Prova");
    Stato s = statoTorneo("Prova", 8, 2);
    GridData griglia;
    // "0,5" has a decimal comma, as in the table of changes, and must be read as 0.5.
    tabellaVariazioni(griglia, 8, "1", "0,5");
    compilaPrevisioniElo(ins, s, griglia);

    EXPECT_EQ(griglia.riga(0).mid(12), (QStringList{"Nuovo", "se 1", "se ½", "se 0"}));
    // Moved here from column 15 to make room for the forecasts.
    EXPECT_EQ(griglia.TextMatrix(3, 12), QStringLiteral("1503"));
    // UNO's 1500 against DUE's -1400, taken as 1400: +100.
    EXPECT_EQ(previsioni(griglia, 1), attese(ins, 100, 10, 1, 0.5));   // pending, "."
    EXPECT_EQ(previsioni(griglia, 2), attese(ins, -100, 20, 1, 0.5));  // adjourned "x", by absolute rating
    // A win and a loss read the same: the forecast gives way to the message whatever the result
    // was.
    EXPECT_EQ(previsioni(griglia, 3), kGiaAcquisito);
    EXPECT_EQ(previsioni(griglia, 4), kGiaAcquisito);
    EXPECT_EQ(previsioni(griglia, 5), kVuote);  // K 0
    EXPECT_EQ(previsioni(griglia, 6), kVuote);  // withdrawn himself
    EXPECT_EQ(previsioni(griglia, 7), kVuote);  // "000"
    // OTTO plays SETTE (1700): no own rating, no zeroing: d = -1700.
    EXPECT_EQ(previsioni(griglia, 8), attese(ins, -1700, 20, 1, 0.5));

    // Every code of a played game reads as a result; only "." and "x" are pending.
    for (const char *codice : {"1", "½", "0", "a", "b", "A", "B"}) {
        // Only UNO's record changes. DUE still has "x" for the same game, so it is the player's
        // own code that decides.
        g[0] = giocatoreElo("UNO", "1500", "10", {{8, "1"}, {2, codice}});
        scriviGiocatori(inst, "Prova", g);
        // A fresh grid each time, because the call rearranges the columns of the one it gets.
        GridData gr;
    tabellaVariazioni(gr, 8);
        compilaPrevisioniElo(ins, s, gr);
        EXPECT_EQ(previsioni(gr, 1), kGiaAcquisito) << codice;
    }
    // An opponent who withdrew gives none.
    g[0] = giocatoreElo("UNO", "1500", "10", {{8, "1"}, {6, "."}});
    // UNO has a K factor and a pending game, so only the withdrawal of SEI can leave his cells
    // empty.
    scriviGiocatori(inst, "Prova", g);
    GridData gr;
    tabellaVariazioni(gr, 8);
    compilaPrevisioniElo(ins, s, gr);
    EXPECT_EQ(previsioni(gr, 1), kVuote);
}

TEST(PrevisioniElo, ModesTwoAndThreeLimitThePendingGamesExpectedScore) {
    AppTest t;
    const InstallazioneTemp &inst = t.installazione;
    const Installazione &ins = t.app().installazione();
    scriviTorneo(inst, {.giocatori = 2, .turni = 1, .turnoInCorso = 1, .turnoAttivo = 0});
    scriviGiocatori(inst, "Prova",
                    {giocatoreElo("FORTE", "2400", "20", {{2, "."}}), giocatoreElo("DEBOLE", "1400", "20", {{1, "."}})});
    // The limits must have something to cut: with a table value within them, modes 2 and 3 could
    // not be told from 0 and 1.
    ASSERT_GT(funProbabilitaAttesa(ins, 1000), 0.89);
    for (const char *modo : {"0 ", "1 ", "2 ", "3 "}) {
        // The mode is the first of the two characters, and digits compare in order.
        const bool tagliato = modo[0] >= '2';
        GridData g;
    tabellaVariazioni(g, 2);
        compilaPrevisioniElo(ins, statoTorneo("Prova", 2, 1, QString::fromLatin1(modo)), g);
        // With the limit, FORTE's 0.89 is rounded to 0.9, which at K 20 gives 2, -8 and -18.
        EXPECT_EQ(previsioni(g, 1), attese(ins, 1000, 20, 0, 0, tagliato)) << modo;
        // DEBOLE is raised to 0.11, rounded to 0.1: 18, 8 and -2.
        EXPECT_EQ(previsioni(g, 2), attese(ins, -1000, 20, 0, 0, tagliato)) << modo;
    }
}

TEST(PrevisioniElo, BeforeAnyRoundNoGameIsPending) {
    AppTest t;
    scriviTorneo(t.installazione, {.giocatori = 2, .turni = 3});
    scriviGiocatori(t.installazione, "Prova",
                    {giocatoreElo("UNO", "1500", "20", {}), giocatoreElo("DUE", "1500", "20", {})});
    GridData g;
    tabellaVariazioni(g, 2);
    compilaPrevisioniElo(t.app().installazione(), statoTorneo("Prova", 2, 0), g);
    // Both have K 20, so the empty cells are not due to the K factor.
    EXPECT_EQ(previsioni(g, 1), kVuote);
    EXPECT_EQ(previsioni(g, 2), kVuote);
}

TEST(PrevisioniElo, RowsByNameWithoutTheKZeroRows) {
    GridData g;
    tabellaVariazioni(g, 4);
    const char *nomi[] = {"Zeta", "Alfa", "Media", "Beta"};
    const char *kappa[] = {"20", "0", "10", "0"};
    for (int i = 1; i <= 4; ++i) {
        g.setTextMatrix(i, 3, QString::fromLatin1(nomi[i - 1]));
        g.setTextMatrix(i, 6, QString::fromLatin1(kappa[i - 1]));
    }
    // By name the rows are Alfa, Beta, Media, Zeta. Alfa and Beta have K 0 and go, and "n." is
    // counted on the rows that stay, with no gaps.
    ASSERT_TRUE(ordinaPrevisioniElo(g));
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.riga(1).mid(0, 4), (QStringList{"1", "", "", "Media"}));
    EXPECT_EQ(g.riga(2).mid(0, 4), (QStringList{"2", "", "", "Zeta"}));

    // With no K factor anywhere the removal stops at the last player row.
    GridData nessuno;
    tabellaVariazioni(nessuno, 2);
    for (int i = 1; i <= 2; ++i) nessuno.setTextMatrix(i, 6, QStringLiteral("0"));
    // False is how the caller learns that nobody has a K factor; the rows left in the grid do not
    // tell it.
    EXPECT_FALSE(ordinaPrevisioniElo(nessuno));
}

TEST(PrevisioniElo, FromTheMenu) {
    AppTest t;
    scriviTorneo(t.installazione, {.giocatori = 3, .turni = 2, .turnoInCorso = 2, .turnoAttivo = 1});
    // Round 1 is counted and round 2 is pending. ALFA has no opponent in round 2 and K 0, and MEDI
    // did not play in round 1.
    scriviGiocatori(t.installazione, "Prova",
                    {giocatoreElo("ZETA", "1600", "20", {{2, "1"}, {3, "."}}),
                     giocatoreElo("ALFA", "1500", "0", {{1, "0"}, {0, "."}}),
                     giocatoreElo("MEDI", "1500", "30", {{0, "."}, {1, "."}})});
    frmTorneo &f = avviaFinestraTorneo(t);
    eseguiVoce(f, "mnuPrevisioniElo");

    EXPECT_TRUE(t.ui().prompts().empty());
    PannelloReport &report = f.pannello<PannelloReport>();
    EXPECT_EQ(report.txtTesto()->toPlainText(), QStringLiteral("Previsioni Elo al turno  2"));
    const GridData &g = report.msgStampe()->dati();
    EXPECT_FALSE(report.msgStampe()->isHidden());
    ASSERT_EQ(g.Rows(), 3);  // ALFA (K 0) removed
    EXPECT_EQ(g.riga(1)[3].trimmed(), QStringLiteral("Medi"));
    EXPECT_EQ(g.riga(1)[0], QStringLiteral("1"));
    // ZETA: P 1 after his counted win; MEDI: no counted game, P 0 and E 0.
    EXPECT_EQ(g.riga(1).mid(13), attese(t.app().installazione(), -100, 30));
    EXPECT_EQ(g.riga(2)[8], QStringLiteral("1"));
    EXPECT_EQ(g.riga(2)[12], QStringLiteral("1608"));  // his "Nuovo Elo" after the win
    // The expected score is taken from the row itself. Val reads only a point as decimal sign, so
    // the comma is replaced first. With 0.64 it becomes 1.28, rounded to 1.3: 14, 4 and -6.
    EXPECT_EQ(g.riga(2).mid(13), attese(t.app().installazione(), 100, 20, 1, basic::Val(QString(g.riga(2)[9]).replace(',', '.'))));
}

TEST(PrevisioniElo, NobodyWithAKFactor) {
    AppTest t;
    scriviTorneo(t.installazione, {.giocatori = 2, .turni = 1, .turnoInCorso = 1});
    scriviGiocatori(t.installazione, "Prova",
                    {giocatoreElo("UNO", "1500", "0", {{2, "."}}), giocatoreElo("DUE", "1500", "0", {{1, "."}})});
    frmTorneo &f = avviaFinestraTorneo(t);
    // The answer is queued before the command, which shows its message while it runs.
    t.ui().rispondi(Risposta::OK);
    eseguiVoce(f, "mnuPrevisioniElo");
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_EQ(t.ui().prompts()[0].testo, QStringLiteral("Nessun giocatore con Elo"));
    EXPECT_EQ(t.ui().prompts()[0].titolo, QStringLiteral("Attenzione"));
    // The message takes the place of the report, so no empty grid appears.
    EXPECT_TRUE(f.pannello<PannelloReport>().msgStampe()->isHidden());
}
