// The rating cards and the national table driven as an arbiter would: standings, the card of
// player 1, player 3 in the FIDE variant, every card into the text document, the table in a PDF.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/RecordTorneo.h"
#include "platform/Record.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/TestoPdf.h"
#include "support/Tornei.h"
#include "rating/TorneoElo.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Six players, three rounds played, mode 3; FIDE ratings for four of them.
void torneoSei(const InstallazioneTemp &inst) {
    scriviTorneo(inst, {.titolo1 = "Coppa Primavera", .giocatori = 6, .turni = 3, .turnoInCorso = 3,
                        .turnoAttivo = 3, .modoElo = "3 - Elo Tagliato Performance Tagliata"});
    campiTorneo(inst, {{"Denominazione", "COPPA PRIMAVERA"},
                       {"DataInizio", "01/03/24"},
                       {"DataFine", "03/03/24"},
                       {"Localita", "MILANO"},
                       {"Provincia", "MI"},
                       {"Arbitro", "NERI PAOLO"},
                       {"QualificaArbitro", "AN"}});
    auto fide = [](const char *elo) { return [elo](Record &r) { r.set("EloFide", elo); }; };
    scriviGiocatori(inst, "Prova",
                    {giocatoreElo("ROSSI MARIO", "2200", "20", {{2, "1"}, {3, "\u00BD"}, {4, "1"}}, fide("2250")),
                     giocatoreElo("BIANCHI ANNA", "1700", "20", {{1, "0"}, {5, "1"}, {6, "1"}}, fide("1750")),
                     giocatoreElo("VERDI LUCA", "1950", "20", {{6, "1"}, {1, "\u00BD"}, {5, "b"}}, fide("2000")),
                     giocatoreElo("NERI PAOLA", "1800", "30", {{5, "\u00BD"}, {6, "0"}, {1, "0"}}, fide("1850")),
                     giocatoreElo("GIALLI PIERO", "1600", "30", {{4, "\u00BD"}, {2, "0"}, {3, "a"}}),
                     giocatoreElo("BRUNO CARLA", "1500", "30", {{3, "0"}, {4, "1"}, {2, "0"}})});
}

}  // namespace

TEST(CartelliniScenario, CardsDocumentAndNationalTable) {
    InstallazioneTemp inst;
    torneoSei(inst);
    const EsitoScenario e = eseguiScenario(QStringLiteral("click mnuClassifica\n"
                                                          "click mnuCartelliniElo\n"
                                                          "dump msgStampe\n"
                                                          "choose cmbSelezioneCartellini \" 3 VERDI LUCA               \"\n"
                                                          "choose optEloFIDE\n"
                                                          "dump msgStampe\n"
                                                          "answer OK\n"
                                                          "click mnuStampaTuttiCartelliniElo\n"
                                                          "printer 1\n"
                                                          "click mnuSceltaStampante\n"
                                                          "click mnuTabelleEloFSI\n"),
                                           inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // Hand-checked: player 1, mode 3, 2200 against 1700, 1950 and 1800: differences 350 (cut), 250
    // and 350 (cut), expected 0.89, 0.81, 0.89, Att 2.6, V -2 made 0 for the winner; player 3's FIDE
    // card counts only the draw against 2250. The document then holds the six cards in the FIDE
    // variant, still selected.
    EXPECT_EQ(e.uscita.toUtf8(), golden("cartellini_scenario.expected"));
    EXPECT_EQ(inst.leggi("txt\\Prova.txt"), golden("cartellini.txt"));

    const std::optional<QString> letto = testoPdf(inst.percorso(QStringLiteral("txt\\Stampa.pdf")));
    ASSERT_TRUE(letto) << "pdftotext is not installed or did not finish";
    const QString testo = spaziSingoli(*letto);
    for (const char *atteso : {"Nome del Torneo: COPPA PRIMAVERA", "Inizio il: 01-mar-24", "Fine il: 03-mar-24",
                               "Luogo: MILANO", "Arbitro principale: AN NERI PAOLO", "Report Elo-FSI. Pagina"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
    for (const char *nome : {"ROSSI MARIO", "BIANCHI ANNA", "VERDI LUCA", "NERI PAOLA", "GIALLI PIERO", "BRUNO CARLA"})
        EXPECT_TRUE(testo.contains(QString::fromLatin1(nome))) << nome;
    EXPECT_EQ(testo.count(u'\f'), 1);  // one page
}
