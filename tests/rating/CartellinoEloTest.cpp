// The individual rating card: its figures on plain data, the card in the report view with its
// chooser and options, the game table's hidden box, and the text document of every card.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTextEdit>

#include "core/FileDelTorneo.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Basic.h"
#include "platform/FileTesto.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/ui/FlexGrid.h"
#include "rating/CartellinoElo.h"
#include "rating/TabellaElo.h"
#include "rating/ui/PannelloCartelliniElo.h"
#include "rating/ui/PannelloElo.h"
#include "registration/ui/PannelloCorrezioni.h"
#include "registration/ui/PannelloIscrizioni.h"
#include "reports/ui/PannelloStampe.h"
#include "standings/ui/PannelloRisultati.h"
#include "support/FinestraTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "rating/TorneoElo.h"

using namespace talmor;
using namespace talmor::test;

namespace {

const QString kMezzo = QStringLiteral("\u00BD");

// The table is read from the folder of the temporary installation. The caller has to hold the
// pointer for as long as it uses the table, or use it within one expression.
std::shared_ptr<const TabellaElo> tabella(const InstallazioneTemp &inst) {
    return TabellaElo::di(Installazione(inst.cartella()));
}

// Pads with blanks up to 25 characters, so "ROSSI MARIO" gets 14 of them. leftJustified does not
// cut, so a longer name would come back longer than 25.
QString nome25(const char *n) {
    return QString::fromLatin1(n).leftJustified(25);
}

}  // namespace

// Each case is one card's games: the opponents' rating cells and the result texts.
TEST(CartellinoElo, FiguresOfTheCard) {
    InstallazioneTemp inst;
    const auto t = tabella(inst);
    // A game enters the figures only if it has a played result and a rated opponent. An empty
    // text, "1F", and an opponent cell of "0" or blanks all leave the sums at 0 and the rating as
    // it was.
    struct Caso {
        const char *nome;
        const char *modo;
        const char *elo, *kappa, *posizione;
        std::vector<PartitaCartellino> partite;
        std::vector<int> differenze;  // of the rated games, in order
        double punti;
        int partiteValutate;
        // The expected score is rounded to one decimal before it is taken from the points. With
        // own rating -1450, the differences 0 and -100 give 0.50 + 0.36 = 0.86, read as 0.9, and
        // 1.5 - 0.9 = 0.6.
        double att, scarto;
        // K times scarto, added to the rating without its sign: 20 × 0.6 = 12 and 1450 + 12 =
        // 1462. In first position a loss becomes 0, so -10 leaves 2000 as it is; a gain is not
        // affected by the position.
        long variazione, nuovoElo;
    };
    // The pairs of cases around one limit belong together: 500 is cut in modes 2 and 3 but kept in
    // 0 and 1, and the same lost game costs 10 points in second place and nothing in first. The
    // position "ab" is treated as not first, so it loses the 10 points too.
    const std::vector<Caso> casi = {
        {"no result yet", "0 ", "2000", "20", "  1", {{"1900", ""}, {"2100", ""}}, {}, 0, 0, 0, 0, 0, 2000},
        {"forfeit v rated, draw v unrated", "0 ", "2000", "20", "  2", {{"1900", "1F"}, {"0", kMezzo}, {"   ", "1"}},
         {}, 0, 0, 0, 0, 0, 2000},
        {"mode 3 cuts 500 to 350", "3 - Elo Tagliato Performance Tagliata", "2200", "20", "  2", {{"1700", "1"}},
         {350}, 1, 1, 0.9, 0.1, 2, 2202},
        {"mode 2 cuts -500 to -350", "2 ", "1700", "20", "  2", {{"2200", "0"}}, {-350}, 0, 1, 0.1, -0.1, -2, 1698},
        {"mode 0 keeps 500", "0 ", "2200", "20", "  2", {{"1700", "1"}}, {500}, 1, 1, 1, 0, 0, 2200},
        {"mode 1 keeps 500", "1 ", "2200", "20", "  2", {{"1700", "1"}}, {500}, 1, 1, 1, 0, 0, 2200},
        // 0.50 × 3 + 0.55 = 2.05 and 0.50 × 3 + 0.56 = 2.06.
        {"2.05 reads 2", "0 ", "2000", "0", "  2", {{"2000", "1"}, {"2000", "1"}, {"2000", "0"}, {"1967", "0"}},
         {0, 0, 0, 33}, 2, 4, 2, 0, 0, 2000},
        {"2.06 reads 2.1", "0 ", "2000", "0", "  2", {{"2000", "1"}, {"2000", "1"}, {"2000", "0"}, {"1960", "0"}},
         {0, 0, 0, 40}, 2, 4, 2.1, -0.1, 0, 2000},
        {"1 against 1.3", "0 ", "2000", "10", "  2", {{"1890", "1"}, {"1890", "0"}}, {110, 110}, 1, 2, 1.3, -0.3, -3,
         1997},
        {"K 20, 3 against 2.4", "0 ", "2000", "20", "  2", {{"1930", "1"}, {"1930", "1"}, {"1930", "1"}, {"1930", "0"}},
         {70, 70, 70, 70}, 3, 4, 2.4, 0.6, 12, 2012},
        {"the winner keeps his rating", "0 ", "2000", "20", "  1", {{"2000", "0"}}, {0}, 0, 1, 0.5, -0.5, 0, 2000},
        {"second place loses", "0 ", "2000", "20", "  2", {{"2000", "0"}}, {0}, 0, 1, 0.5, -0.5, -10, 1990},
        {"a position that is no number", "0 ", "2000", "20", "ab", {{"2000", "0"}}, {0}, 0, 1, 0.5, -0.5, -10, 1990},
        {"an estimate counts by its value", "0 ", "-1450", "20", "  2", {{"1450", "1"}, {"-1550", kMezzo}},
         {0, -100}, 1.5, 2, 0.9, 0.6, 12, 1462},
        {"own rating 0", "0 ", "0", "20", "  2", {{"1500", "1"}}, {-1500}, 1, 1, 0, 1, 20, 20},
        {"FIDE: no K", "0 ", "2000", "", "  2", {{"1900", "1"}}, {100}, 1, 1, 0.6, 0.4, 0, 2000},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Number and name are the same in all the cases, since the figures depend on rating, K and
        // position.
        GiocatoreCartellino g{5, nome25("ROSSI MARIO"), QString::fromLatin1(c.elo), QString::fromLatin1(c.kappa),
                              QString::fromLatin1(c.posizione)};
        const CalcoloCartellino r = calcolaCartellino(*t, QString::fromLatin1(c.modo), g, c.partite);
        // Games that are not rated keep their line too, so the lines match the games one to one
        // and the loop below has to filter by valutata.
        ASSERT_EQ(r.righe.size(), c.partite.size());
        std::vector<int> differenze;
        for (const auto &riga : r.righe)
            if (riga.valutata) differenze.push_back(riga.differenza);
        EXPECT_EQ(differenze, c.differenze);
        // Points are sums of halves, which a double holds exactly, so plain equality is enough.
        // Att and scarto are tenths and need the tolerant comparison.
        EXPECT_EQ(r.punti, c.punti);
        EXPECT_EQ(r.partite, c.partiteValutate);
        EXPECT_DOUBLE_EQ(r.att, c.att);
        EXPECT_DOUBLE_EQ(r.scarto, c.scarto);
        EXPECT_EQ(r.variazione, c.variazione);
        EXPECT_EQ(r.nuovoElo, c.nuovoElo);
    }
}

TEST(CartellinoElo, AGamesChangeIsTakenToTwoDecimalsHalfUp) {
    InstallazioneTemp inst;
    // Second place matters here: in first place a negative total would be made 0, though this test
    // looks at the single lines only.
    GiocatoreCartellino g{1, nome25("ROSSI MARIO"), "2000", "15", "  2"};
    // 0.76 expected: 15 × 0.24 = 3.6; drawn against an equal: 0; lost at 0.64: 15 × -0.64 = -9.6.
    const CalcoloCartellino r =
        calcolaCartellino(*tabella(inst), "0 ", g, {{"1800", "1"}, {"2000", kMezzo}, {"1900", "0"}});
    // Stops the test here if a line is missing, because the checks below index the lines directly.
    ASSERT_EQ(r.righe.size(), 3u);
    EXPECT_DOUBLE_EQ(r.righe[0].attesa, 0.76);
    EXPECT_DOUBLE_EQ(r.righe[0].variazione, 3.6);
    EXPECT_DOUBLE_EQ(r.righe[1].variazione, 0);
    EXPECT_DOUBLE_EQ(r.righe[2].variazione, -9.6);
}

TEST(CartellinoElo, TitleAndChooserEntryKeepTheirBlanks) {
    // The number is written with a blank in front of it, as basic::Str does for positive numbers.
    // Together with the blank after "sort." this makes the two blanks in "sort.  3".
    GiocatoreCartellino g{3, nome25("VERDI LUCA"), "1800", "20", "  3"};
    EXPECT_EQ(titoloCartellinoElo(true, g), "Cartellino individuale Elo  Italia - sort.  3 " + nome25("VERDI LUCA"));
    EXPECT_EQ(titoloCartellinoElo(false, g), "Cartellino individuale Elo  FIDE - sort.  3 " + nome25("VERDI LUCA"));
    // The entry starts with the number, blank included, and the chooser's text is later read back
    // to find the player, so the order of number and name matters.
    EXPECT_EQ(voceSceltaCartellino(12, nome25("VERDI LUCA")), " 12 " + nome25("VERDI LUCA"));
}

namespace {

// Three players, two rounds, mode 0: ROSSI (2000, K 20, 3rd) beat BIANCHI (1800) and drew with VERDI
// (1900) by the half point of other programs' files; BIANCHI had a bye won in round 2.
void torneoTre(const InstallazioneTemp &inst) {
    scriviTorneo(inst, {.giocatori = 3, .turni = 2, .turnoInCorso = 2, .turnoAttivo = 2});
    // Everyone gets the same FIDE rating, so in the FIDE variant each difference is 0 and the
    // expected score 0.5, which cannot be mistaken for the national figures.
    auto pos = [](const char *p) { return [p](Record &r) { r.set("PosizioneClassifica", p); r.set("EloFide", "2050"); }; };
    // Each pair is the opponent's number and the result, one pair a round. A game stands in both
    // players' lists and has to agree: 1 beat 2 in round 1, so 2 has {1, "0"} there.
    scriviGiocatori(inst, "Prova",
                    {giocatoreElo("ROSSI MARIO", "2000", "20", {{2, "1"}, {3, "\u00AB"}}, pos("  3")),
                     giocatoreElo("BIANCHI LUCA", "1800", "20", {{1, "0"}, {0, "A"}}, pos("  2")),
                     giocatoreElo("VERDI ANNA", "1900", "30", {{0, "A"}, {1, "\u00AB"}}, pos("  1"))});
}

}  // namespace

TEST(CartellinoElo, TheChosenCardInTheReportView) {
    AppTest t;
    // The files are written before the window opens on them.
    torneoTre(t.installazione);
    frmTorneo &f = avviaFinestraTorneo(t);
    eseguiVoce(f, "mnuCartelliniElo");
    PannelloCartelliniElo &c = f.pannello<PannelloCartelliniElo>();
    PannelloReport &report = f.pannello<PannelloReport>();
    QComboBox *scelta = c.cmbSelezioneCartellini();
    ASSERT_EQ(scelta->count(), 3);
    EXPECT_EQ(scelta->itemText(0), " 1 " + nome25("ROSSI MARIO"));
    EXPECT_EQ(scelta->itemText(2), " 3 " + nome25("VERDI ANNA"));
    EXPECT_EQ(scelta->currentText(), " 1 " + nome25("ROSSI MARIO"));
    EXPECT_FALSE(scelta->isHidden());
    EXPECT_FALSE(f.pannello<PannelloElo>().fraItaliaFIDE()->isHidden());
    EXPECT_EQ(report.txtTesto()->toPlainText(), "Cartellino individuale Elo  Italia - sort.  1 " + nome25("ROSSI MARIO"));

    FlexGrid *grid = report.msgStampe();
    // A reference to the grid's own data, not a copy: the checks after each later click read the
    // card drawn last through this same name.
    const GridData &g = grid->dati();
    EXPECT_FALSE(grid->isHidden());
    EXPECT_TRUE(f.pannello<PannelloStampe>().msgTabellinoIndividuale()->isHidden());
    EXPECT_EQ(grid->sinistraTwips(), 2000);
    EXPECT_EQ(grid->larghezzaTwips(), 7000);
    EXPECT_EQ(grid->altezzaTwips(), 2 * 350 + 1500);
    // One heading, the two rounds and seven closing rows, from the empty one to the dashes. The
    // row numbers used below (5, 7, 8) hold for two rounds only.
    ASSERT_EQ(g.Rows(), 10);
    ASSERT_EQ(g.Cols(), 10);
    const QString trattini = "--------------------------";
    // BIANCHI: 200 points give 0.76, and 20 × 0.24 = 4.8. VERDI: 100 points give 0.64, and 20 ×
    // -0.14 = -2.8. The total is 1.5 - 1.4 = 0.1, times 20 is 2, hence 2002. The "Cat." and "col."
    // cells hold NUL characters, not blanks, and a QString comparison tells them apart.
    const std::vector<QStringList> attese = {
        {"tu. ", " Avversario                     ", "Cat.    ", "Elo    ", "Sort.   ", "col.  ", "ris. ", "diff.  ",
         "P.A.   ", "Variaz.   "},
        {"1", nome25("BIANCHI LUCA"), QString(2, QChar(0)), "1800 ", "002", QString(QChar(0)), "1", "200", "0,76", "4,8"},
        {"2", nome25("VERDI ANNA"), QString(2, QChar(0)), "1900 ", "003", QString(QChar(0)), kMezzo, "100", "0,64",
         "-2,8"},
        {"", "", "", "", "", "", "", "", "", ""},
        {"", "Riepilogo", "", "", "", "", "", "", "", ""},
        {"1", nome25("ROSSI MARIO"), "Elo in.", "2000 ", "K= 20", "", "Class.", " 3\u00B0/ 3", "", ""},
        {"", "Totale Punti Validi", "1,5", "su", "2", "", "Att.", "1,4", "diff.", "0,1"},
        {"", "Variazione Totale", "", "", "", "", "", "", "", "2"},
        {"", "Nuovo Elo", "", "", "", "", "", "", "", "2002"},
        {"", trattini, trattini, trattini, trattini, trattini, trattini, trattini, trattini, trattini},
    };
    for (int r = 0; r < 10; ++r) EXPECT_EQ(g.riga(r), attese[std::size_t(r)]) << r;
    // The colour is read from the current cell, so the row and column have to be moved first,
    // which needs the data without const.
    GridData &d = grid->dati();
    d.setRow(5);
    for (int col = 0; col < 10; ++col) {
        d.setCol(col);
        // Row 5 is the player's own line. Its first column has no colour of its own, which reads
        // as an invalid QColor.
        EXPECT_EQ(d.CellBackColor(), col == 0 ? QColor() : QColor(192, 255, 192)) << col;
    }
    // The game table's hidden box.
    QTextEdit *box = f.pannello<PannelloStampe>().txtTestoDaStampare();
    EXPECT_EQ(box->toPlainText(), "Elo iniziale 2000 ");
    EXPECT_TRUE(box->isHidden());

    // Another entry: that player becomes the window's current one.
    scelta->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand. The index counts from 0: entry 2 is player 3.
    emit scelta->activated(2);
    EXPECT_EQ(f.Interessato, 3);
    EXPECT_EQ(g.TextMatrix(5, 1), nome25("VERDI ANNA"));
    // Position and number of players: VERDI is first of three by her "  1" in the player file.
    EXPECT_EQ(g.TextMatrix(5, 7), " 1\u00B0/ 3");
    EXPECT_EQ(box->toPlainText(), "Elo iniziale 1900 ");

    // The FIDE variant of the same player: "K= ", FIDE ratings, "0" changes, no change lines.
    f.pannello<PannelloElo>().optEloFIDE()->click();
    EXPECT_EQ(report.txtTesto()->toPlainText(), "Cartellino individuale Elo  FIDE - sort.  3 " + nome25("VERDI ANNA"));
    // Her game is in row 2 because the bye of round 1 takes row 1. Both ratings are 2050, so the
    // difference is 0 and the expected score 0.5; without a K the change is 0.
    EXPECT_EQ(g.riga(2), (QStringList{"2", nome25("ROSSI MARIO"), QString(2, QChar(0)), "2050", "001",
                                      QString(QChar(0)), kMezzo, "0", "0,5", "0"}));
    EXPECT_EQ(g.TextMatrix(5, 3), "2050");
    EXPECT_EQ(g.TextMatrix(5, 4), "K= ");
    // The two rows stay in the grid but are emptied. Otherwise the change and the new rating of
    // the national card drawn before would still be read under the FIDE title.
    EXPECT_EQ(g.riga(7), QStringList(10, QString()));
    EXPECT_EQ(g.riga(8), QStringList(10, QString()));

    // A chooser text that is no player's number changes the variant only.
    scelta->setEditText("99 NESSUNO");
    f.pannello<PannelloElo>().optEloItalia()->click();
    EXPECT_TRUE(f.pannello<PannelloElo>().optEloItalia()->isChecked());
    // The option is switched, but the card is not drawn again: the K cell still has no number, as
    // in the FIDE card before.
    EXPECT_EQ(g.TextMatrix(5, 4), "K= ");
    EXPECT_TRUE(t.ui().prompts().empty());
}

TEST(CartellinoElo, ATournamentWithoutPlayersShowsNoCard) {
    AppTest t;
    scriviTorneo(t.installazione, {.giocatori = 0, .turni = 3});
    scriviGiocatori(t.installazione, "Prova", {});
    frmTorneo &f = avviaFinestraTorneo(t);
    eseguiVoce(f, "mnuCartelliniElo");
    // With nobody to show, the command leaves the grid, the chooser and the variant options
    // hidden, and does so without a message.
    EXPECT_TRUE(f.pannello<PannelloReport>().msgStampe()->isHidden());
    EXPECT_TRUE(f.pannello<PannelloCartelliniElo>().cmbSelezioneCartellini()->isHidden());
    EXPECT_TRUE(f.pannello<PannelloElo>().fraItaliaFIDE()->isHidden());
    EXPECT_TRUE(t.ui().prompts().empty());
}

TEST(CartellinoElo, TheCorrectionsScreensGameTableFillsTheHiddenBoxToo) {
    AppTest t;
    torneoTre(t.installazione);
    frmTorneo &f = avviaFinestraTorneo(t);
    // The cards command is not run here: drawing the game table of player 2 is enough to fill the
    // box with his 1800.
    f.pannello<PannelloIscrizioni>().correzioni().subVideataCorrezioni(2);
    QTextEdit *box = f.pannello<PannelloStampe>().txtTestoDaStampare();
    EXPECT_EQ(box->toPlainText(), "Elo iniziale 1800 ");
    EXPECT_TRUE(box->isHidden());
}

namespace {

QByteArray contenuto(const InstallazioneTemp &inst, const char *file) {
    QFile f(inst.percorso(QString::fromLatin1(file)));
    // A file that cannot be opened reads as empty, so two missing files compare equal. A test that
    // compares two results needs a separate check that one is not empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray documento(const InstallazioneTemp &inst) {
    return contenuto(inst, "txt\\Prova.txt");
}

}  // namespace

TEST(CartellinoElo, EveryCardIntoTheTextDocument) {
    AppTest t;
    torneoTre(t.installazione);
    {
        // The inner block destroys this writer before the command opens the same path. Its line
        // must be gone afterwards, which shows that the command starts the document anew.
        FileTestoScrittura prima(t.installazione.percorso("txt\\Prova.txt"));
        prima.scriviRiga("un documento precedente");
    }
    frmTorneo &f = avviaFinestraTorneo(t);
    // The answer has to be queued before the command, because the end message comes up while
    // eseguiVoce is still running.
    t.ui().rispondi(Risposta::OK);
    eseguiVoce(f, "mnuStampaTuttiCartelliniElo");
    // One message for the whole run, not one for each card.
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_EQ(t.ui().prompts()[0].testo, "FATTO!");
    EXPECT_EQ(t.ui().prompts()[0].titolo, "Fine operazione");
    EXPECT_TRUE(f.pannello<PannelloCartelliniElo>().cmbSelezioneCartellini()->isHidden());
    EXPECT_TRUE(f.pannello<PannelloReport>().msgStampe()->isHidden());

    // Latin-1 turns each byte into one character, so the half point and degree signs cannot upset
    // the decoding.
    const QString testo = QString::fromLatin1(documento(t.installazione));
    EXPECT_FALSE(testo.contains("un documento precedente"));
    // Three blocks, each after two empty lines: the first at the very start.
    const QStringList blocchi = testo.split("\r\n\r\n\r\n", Qt::KeepEmptyParts);
    EXPECT_TRUE(testo.startsWith("\r\n\r\n"));
    int titoli = 0;
    for (int n = 1; n <= 3; ++n) {
        const QString titolo = QStringLiteral("Cartellino individuale Elo  Italia - sort. ") + basic::Str(n);
        EXPECT_EQ(testo.count(titolo), 1) << n;
        titoli += testo.count(titolo);
    }
    EXPECT_EQ(titoli, 3);
    // indexOf gives -1 for a missing text, which would also be less; the counts above have already
    // made sure that each title is there once.
    EXPECT_LT(testo.indexOf("sort.  1"), testo.indexOf("sort.  2"));
    EXPECT_LT(testo.indexOf("sort.  2"), testo.indexOf("sort.  3"));
    EXPECT_EQ(testo.count("Riepilogo"), 3) << testo.toStdString();
}

namespace {

// Two unrated players who met, among rated ones: their estimates fall from one run to the next (a
// negative summed change ends a run's passes) before they settle.
void torneoNonClassificati(const InstallazioneTemp &inst) {
    scriviTorneo(inst, {.giocatori = 4, .turni = 3, .turnoInCorso = 3, .turnoAttivo = 3});
    // The estimates of players 1 and 2 depend on each other through their game in round 2, while
    // the fixed 2000 and 1500 of their other opponents hold them in place.
    scriviGiocatori(inst, "Prova",
                    {giocatoreElo("NUOVO UNO", "0", "30", {{3, "1"}, {2, "0"}, {0, "."}}),
                     giocatoreElo("NUOVO DUE", "0", "30", {{4, "0"}, {1, "1"}, {4, "0"}}),
                     giocatoreElo("ROSSI MARIO", "2000", "20", {{1, "0"}, {0, "."}, {0, "."}}),
                     giocatoreElo("BIANCHI LUCA", "1500", "20", {{2, "1"}, {0, "."}, {2, "1"}})});
}

}  // namespace

// The runs skipped once the records settle leave the cards as the runs done in full do.
TEST(CartellinoElo, SkippedRunsLeaveTheCardsOfTheFullRuns) {
    // Two installations with the same files: one goes through the steps by hand, the other through
    // the menu command, and the two documents must be equal byte for byte.
    AppTest pieno, serie;
    torneoNonClassificati(pieno.installazione);
    torneoNonClassificati(serie.installazione);

    // In full: every reset of every card runs the engine.
    frmTorneo &a = avviaFinestraTorneo(pieno);
    // Taken after the window has opened, so that the comparison below shows what the explicit run
    // changes and not what the start does.
    const QByteArray dopoAvvio = contenuto(pieno.installazione, "tornei\\Prova.plr");
    a.pannello<PannelloRisultati>().subCalcolaParametriIndividuali();
    // If the ratings had already settled, skipping a run could make no difference and the final
    // comparison would prove nothing.
    ASSERT_NE(contenuto(pieno.installazione, "tornei\\Prova.plr"), dopoAvvio)
        << "the fixture's entry ratings should still move";
    a.pannello<PannelloRisultati>().subCalcoloClassifica();
    const QString doc = pieno.installazione.percorso("txt\\Prova.txt");
    // Opened in the default mode and closed at once, this leaves an empty document for the loop to
    // append to.
    FileTestoScrittura(doc).chiudi();
    for (int n = 1; n <= 4; ++n) {
        a.pannello<PannelloCartelliniElo>().subCartellinoElo(static_cast<std::int16_t>(n));
        FileTestoScrittura file(doc, FileTestoScrittura::Modo::Accoda);
        // Two empty lines go before each card, the first included, as in the command's document.
        file.scriviRiga();
        file.scriviRiga();
        a.pannello<PannelloReport>().subPreparaFileASCII(file);
        // Closed before the next round of the loop opens the same path again.
        file.chiudi();
    }

    // The command, with the same number of runs before it.
    frmTorneo &b = avviaFinestraTorneo(serie);
    // Matches the one extra run done by hand above. Without it the two sides would start their
    // cards from different estimates.
    b.pannello<PannelloRisultati>().subCalcolaParametriIndividuali();
    serie.ui().rispondi(Risposta::OK);
    eseguiVoce(b, "mnuStampaTuttiCartelliniElo");
    EXPECT_EQ(documento(serie.installazione), documento(pieno.installazione));
    // Rules out that both documents are equal only because both are missing or empty.
    EXPECT_FALSE(documento(serie.installazione).isEmpty());
}
