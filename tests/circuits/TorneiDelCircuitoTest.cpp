// The circuit's tournaments as the recomputing commands take them, on records in memory: the work
// list in time order, the progress caption, the rating-change table, and the reduced report's
// columns and tournament standings.
#include <gtest/gtest.h>

#include "circuits/reports/ReportInternetChallenge.h"
#include "circuits/standings/TorneiDelCircuito.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "platform/GridData.h"
#include "support/Challenges.h"

using namespace talmor;

namespace {

// A record of the circuit's list of tournaments.
const auto torneo = test::voceTorneoChallenge;

// Category, town, province and club are the same for all players, so the cases differ only in
// code, name and change. Fields have a fixed width: "+1" reads back as "+1   ", which is why the
// expected rows contain trailing blanks.
Record giocatore(const QString &codice, const QString &nome, const QString &variazione) {
    Record g(layoutRecordGiocatore());
    g.set("CodiceIndividuale", codice);
    g.set("CognomeNome", nome);
    g.set("Categoria", "3N");
    g.set("Citta", "TORINO");
    g.set("SiglaProvincia", "TO");
    g.set("Circolo", "AA");
    g.set("VariazioneEloIntera", variazione);
    return g;
}

// The table receives its club lookup as a function, so no clubs file is needed. AA becomes ALFA,
// and other codes give the dashes.
VariazioniElo tabella() {
    return VariazioniElo([](const QString &c) { return c == "AA" ? QStringLiteral("ALFA") : QStringLiteral("------------"); });
}

}  // namespace

// The sort key joins year, month, day, province and code. With two-digit years 99 would sort after
// 04 and 05; as 1999 it comes first.
TEST(ElencoTorneiCircuito, TimeOrderWithFourDigitYearsThenProvinceAndCode) {
    // 002 and 001 share the date 05/03/04, so the province decides: BG goes before MI although it
    // is listed later.
    const std::vector<Record> tornei{torneo("002", "05/03/04", "MI", "b"), torneo("001", "05/03/04", "BG", " a "),
                                     torneo("003", "12/11/99", "TO", "c"), torneo("   ", "", "", ""),
                                     torneo("004", "20/01/05", "RM", "C:\\TORNEI\\OPEN05")};
    const std::vector<VoceTorneoCircuito> e = elencoTorneiCircuito(tornei);
    ASSERT_EQ(e.size(), 5u);
    // The blank row's date does not read: it sorts first and is passed over.
    EXPECT_TRUE(e[0].programmato());
    // Collected from index 1, since entry 0 is the scheduled row.
    QStringList codici, nomi;
    for (std::size_t i = 1; i < e.size(); ++i) {
        codici << e[i].codice;
        nomi << e[i].nomeFile;
    }
    EXPECT_EQ(codici, (QStringList{"003", "001", "002", "004"}));
    // The usable name is trimmed and loses its folder, so " a " becomes "a" and C:\TORNEI\OPEN05
    // becomes "OPEN05". The stored text is kept separately.
    EXPECT_EQ(nomi, (QStringList{"c", "a", "b", "OPEN05"}));
    EXPECT_EQ(e[4].nomeMemorizzato, "C:\\TORNEI\\OPEN05");
    EXPECT_EQ(e[1].chiave, "19991112TO003");

    GridData g;
    scriviElencoTornei(g, e);
    EXPECT_EQ(g.Cols(), 4);
    EXPECT_EQ(g.Rows(), 6);
    // Row 0 is the header, so row 3 shows entry 2: 05/03/04, BG and 001 give 20040305BG001.
    EXPECT_EQ(g.riga(3), (QStringList{"", "20040305BG001", "001", "a"}));
}

// Both keys are 20200101RM001, so only a stable sort keeps x before y.
TEST(ElencoTorneiCircuito, EqualKeysKeepRecordOrder) {
    const std::vector<Record> tornei{torneo("001", "01/01/20", "RM", "x"), torneo("001", "01/01/20", "RM", "y")};
    const std::vector<VoceTorneoCircuito> e = elencoTorneiCircuito(tornei);
    EXPECT_EQ(e[0].nomeFile, "x");
    EXPECT_EQ(e[1].nomeFile, "y");
}

// Fractions are cut: 1 of 3 is 33%, and on a scale of 4000 it is 1333. The last step reaches the
// full 4000.
TEST(ElencoTorneiCircuito, ProgressAndPassedOverWarning) {
    EXPECT_EQ(didascaliaAvanzamento(1, 2), "Avanzamento procedura =  50%");
    EXPECT_EQ(didascaliaAvanzamento(1, 3), "Avanzamento procedura =  33%");
    EXPECT_EQ(valoreAvanzamento(1, 3, 4000), 1333);
    EXPECT_EQ(valoreAvanzamento(3, 3, 4000), 4000);
    EXPECT_EQ(messaggioTorneiSaltati({"001 a", "002 ../x"}), "Attenzione! Tornei non elaborati:\n001 a\n002 ../x");
}

// Columns 0 to 8 hold the player's data, count and total, 9 to 32 hold the 24 changes, and two
// more follow. The format string carries the | and < marks, while the header cells read back
// without them.
TEST(VariazioniElo, HeaderOfThirtyFiveColumnsWithTwentyFourChangeSegments) {
    GridData g;
    tabella().scrivi(g);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.Cols(), 35);
    EXPECT_EQ(g.TextMatrix(0, 2), ".Giocatore                          ");
    EXPECT_EQ(g.TextMatrix(0, 9), "  1°  ");
    EXPECT_EQ(g.TextMatrix(0, 32), "  24°  ");
    EXPECT_TRUE(formatoVariazioniElo().contains("|<Totale|<  1°  |<  2°  |"));
}

// Column 7 counts the changes and column 8 sums them: +15, -7 and +2 give 3 and 10. The text "0
// (1°" counts as a change but adds 0, so with 0 and -12 the total is -12.
TEST(VariazioniElo, ChangesInTimeOrderCountedAndSummed) {
    struct Caso {
        const char *nome;
        // The outer vector lists the tournaments in time order, the inner one the players of each.
        std::vector<std::vector<Record>> tornei;
        QStringList righe;  // per player row: columns 0..3 | 7 | 8 | 9.. (the changes held)
    } casi[] = {
        {"three tournaments",
         {{giocatore("1234", "ROSSI", "+15  ")}, {giocatore("1234", "ROSSI", "-7   ")}, {giocatore("1234", "ROSSI", "+2   ")}},
         {"1|1234  |ROSSI|3|10|+15  ,-7   ,+2   "}},
        {"zero, first-placed and a loss",
         {{giocatore("5", "BIANCHI", " 0   ")}, {giocatore("5", "BIANCHI", "0 (1°")}, {giocatore("5", "BIANCHI", "-12  ")}},
         {"1|5     |BIANCHI|3|-12| 0   ,0 (1°,-12  "}},
        {"codes 001234 and 1234 are one player",
         {{giocatore("001234", "VERDI", "+1   ")}, {giocatore("1234  ", "VERDI BIS", "+1   ")}},
         {"1|001234|VERDI|2|2|+1   ,+1   "}},
        {"blank and zero codes have no row", {{giocatore("", "A", "+1"), giocatore("0", "B", "+1")}}, {}},
        {"sorted by name, equal names in order of first appearance",
         {{giocatore("3", "ZETA", "+1"), giocatore("2", "ALFA", "+2"), giocatore("1", "ALFA", "+3")}},
         {"1|2     |ALFA|1|2|+2   ", "2|1     |ALFA|1|3|+3   ", "3|3     |ZETA|1|1|+1   "}},
    };
    for (const Caso &c : casi) {
        // A new table for each case, because aggiungiTorneo accumulates.
        VariazioniElo t = tabella();
        for (const auto &giocatori : c.tornei) t.aggiungiTorneo(giocatori);
        GridData g;
        t.scrivi(g);
        QStringList righe;
        for (int r = 1; r < g.Rows(); ++r) {
            QStringList v;
            // Changes fill the columns from 9 without gaps, so the first empty cell ends the
            // player's list; 32 is the last column for them.
            for (int col = 9; col <= 32 && !g.TextMatrix(r, col).isEmpty(); ++col) v << g.TextMatrix(r, col);
            // The name is trimmed to keep the expected text short, but the code stays padded: a
            // player met as 001234 and then as 1234 must show the first form.
            righe << QStringList{g.TextMatrix(r, 0), g.TextMatrix(r, 1), g.TextMatrix(r, 2).trimmed(), g.TextMatrix(r, 7),
                                 g.TextMatrix(r, 8), v.join(u',')}
                         .join(u'|');
        }
        EXPECT_EQ(righe, c.righe) << c.nome;
    }
}

// Twenty-five tournaments of +1 each: the last finds no free column and must be left out of both
// the count and the total, so each is 24.
TEST(VariazioniElo, FirstTournamentGivesTheDataAndAtMostTwentyFourChanges) {
    VariazioniElo t = tabella();
    for (int i = 1; i <= 25; ++i) {
        Record g = giocatore("7", i == 1 ? "PRIMO" : "DOPO", "+1");
        // From the second tournament on the club would read as dashes, so finding ALFA in the row
        // proves that the first one supplied the data.
        if (i > 1) g.set("Circolo", "ZZ");
        t.aggiungiTorneo({g});
    }
    GridData g;
    t.scrivi(g);
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.riga(1).mid(1, 6), (QStringList{"7     ", "PRIMO                    ", "3N", "TORINO       ", "TO", "ALFA"}));
    EXPECT_EQ(g.TextMatrix(1, 7), "24");
    EXPECT_EQ(g.TextMatrix(1, 8), "24");
    // The 24th change takes the last slot, and the column after it must stay empty.
    EXPECT_EQ(g.TextMatrix(1, 32), "+1   ");
    EXPECT_EQ(g.TextMatrix(1, 33), "");
}

// Columns are picked by their header text, padding included. Of the six here, positions 0, 1 and 4
// remain.
TEST(ReportInternetRidotto, KeptColumnsInListingOrderWithTheirWidths) {
    GridData g;
    g.setRows(2);
    g.setCols(6);
    const QStringList intestazioni{"class.", "Giocatore                          ", "AN.", "Valide", "Cat.", "  1  "};
    for (int c = 0; c < 6; ++c) {
        g.setTextMatrix(0, c, intestazioni[c]);
        g.setTextMatrix(1, c, QString::number(c));
        // Each column gets its own width, so a width found afterwards tells which column it came
        // from: 500 belongs to column 4.
        g.setColWidth(c, 100 * (c + 1));
    }
    riduciColonne(g, colonneRidotteMiglioriFascia());
    ASSERT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.riga(0), (QStringList{"class.", "Giocatore                          ", "Cat."}));
    EXPECT_EQ(g.riga(1), (QStringList{"0", "1", "4"}));
    EXPECT_EQ(g.ColWidth(1), 200);
    EXPECT_EQ(g.ColWidth(2), 500);
    EXPECT_EQ(colonneRidotteTornei().size(), 7);
    EXPECT_EQ(colonneRidotteMiglioriAnno().size(), 10);
    EXPECT_EQ(colonneRidotteClassifica().size(), 12);
}

// Eleven of the twenty source columns are copied: 0, 2 to 7, 9 to 11 and 19. The h and v labels
// carry the source index, so a wrong pick shows in the text.
TEST(ReportInternetRidotto, TournamentStandingsElevenColumnsColumnZeroKeepsItsWidth) {
    GridData s;
    s.setRows(2);
    s.setCols(20);
    for (int c = 0; c < 20; ++c) {
        s.setTextMatrix(0, c, QStringLiteral("h%1").arg(c));
        s.setTextMatrix(1, c, QStringLiteral("v%1").arg(c));
        s.setColWidth(c, 10 * (c + 1));
    }
    GridData g;
    g.setCols(3);
    // Set before the copy, which must replace the other widths but leave this one.
    g.setColWidth(0, 777);
    copiaClassificaTorneo(s, g);
    EXPECT_EQ(g.Cols(), 11);
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.riga(0), (QStringList{"h0", "h2", "h3", "h4", "h5", "h6", "h7", "h9", "h10", "h11", "h19"}));
    EXPECT_EQ(g.riga(1).last(), "v19");
    EXPECT_EQ(g.ColWidth(0), 777);
    // Target column 1 comes from source column 2, hence 10 * 3; the last comes from source column
    // 19, hence 10 * 20.
    EXPECT_EQ(g.ColWidth(1), 30);
    EXPECT_EQ(g.ColWidth(10), 200);
}
