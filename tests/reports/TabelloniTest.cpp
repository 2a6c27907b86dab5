// The wall charts and the crosstable: cells from hand-made records, and the commands of the main
// window on a tournament stored through the real record layouts.
#include <gtest/gtest.h>

#include <QFile>
#include <QTextEdit>

#include "core/Stato.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Basic.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "registration/RecordGiocatore.h"
#include "reports/Tabelloni.h"
#include "reports/ui/PannelloStampe.h"
#include "support/FinestraTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Records are built in memory by giocatori, turno and partita, with pairing number i at index i -
// 1. Some tests hand them directly to the functions that fill a GridData and check cells, headings
// and widths. Others write them to a temporary installation, open the main window, run a menu
// entry or a panel method and read the grid of the report panel. The wall chart has its players
// down the rows and rounds across; the crosstable has the players on both sides, ordered by
// standing.
const QString kGradi = QStringLiteral("°");
const QString kMezzo = QStringLiteral("½");

QString tre(int n) {
    return QString::number(n).rightJustified(3, u'0');
}

// Stores one round of one player: opponent, colour and result code.
void turno(Record &r, int t, int avversario, const QString &colore, const QString &risultato) {
    QString avversari = r.get("SorteggioAvversario"), colori = r.get("Colore"),
            risultati = r.get("Risultato");
    // Three digits a round, counted from position 1: round 3 starts at position 7. The whole field
    // is read and put back, so rounds stored earlier survive.
    basic::assegnaMid(avversari, 3 * t - 2, 3, tre(avversario));
    basic::assegnaMid(colori, t, 1, colore);
    basic::assegnaMid(risultati, t, 1, risultato);
    r.set("SorteggioAvversario", avversari);
    r.set("Colore", colori);
    r.set("Risultato", risultati);
}

// One game of round t between pairing numbers b (White) and n (Black), with both players' codes.
void partita(std::vector<Record> &g, int t, int b, int n, const QString &rb, const QString &rn) {
    // Both records are written so that the game reads the same from either side.
    turno(g[b - 1], t, n, "b", rb);
    turno(g[n - 1], t, b, "n", rn);
}

// `n` players named "GIOCATORE i", position as given (pairing order when none is).
std::vector<Record> giocatori(int n, std::vector<int> posizioni = {}) {
    std::vector<Record> g;
    for (int i = 1; i <= n; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [&](Record &r) {
            // A given list is indexed by pairing number: {2, 1} puts player 1 second. The
            // positions are test data, not worked out from results.
            r.set("PosizioneClassifica", basic::Str(posizioni.empty() ? i : posizioni[i - 1]));
            r.set("TotalePunti", QStringLiteral(" 1"));
        }));
    return g;
}

QStringList colonna(const GridData &g, int c) {
    QStringList l;
    // Starts at row 1 to leave out the headings.
    for (int r = 1; r < g.Rows(); ++r) l << g.TextMatrix(r, c);
    return l;
}

}  // namespace

TEST(Tabelloni, HeadingsBeforeAndAfterTheFirstRound) {
    GridData g;
    // Without players or rounds just the heading row remains, and no round column stands between
    // the empty heading and "Tot.".
    riempiTabellone({}, 0, "0 ", g);
    EXPECT_EQ(g.riga(0), (QStringList{"n.", "Giocatore", "ct.", "ELO", "", "Tot.", "cl.", "V.Elo"}));
    EXPECT_EQ(g.Rows(), 1);
    riempiTabellone(giocatori(2), 2, "0 ", g);
    EXPECT_EQ(g.riga(0), (QStringList{"n.", "Giocatore", "ct.", "ELO", "", " 1" + kGradi, " 2" + kGradi,
                                      "Tot.", "cl.", "V.Elo"}));
    EXPECT_EQ(g.ColAlignment(9), Allineamento::DestraCentro);
    EXPECT_EQ(g.ColAlignment(1), Allineamento::SinistraCentro);
    // Five columns come before the rounds, so with two rounds "Tot." is column 7 and the position
    // column 8.
    EXPECT_EQ(g.TextMatrix(2, 8), "2" + kGradi);
    EXPECT_EQ(g.TextMatrix(2, 4), "");
}

TEST(Tabelloni, RoundCellsJoinOpponentColourAndResult) {
    std::vector<Record> g = giocatori(1);
    // There is no player 12 in this list; the cell takes the number as stored and does not look
    // the player up.
    turno(g[0], 1, 12, "b", "1");
    turno(g[0], 2, 3, "n", "b");
    turno(g[0], 3, 0, "x", "A");
    turno(g[0], 4, 12, "b", ".");
    // "1" stays as it is, "b" becomes 0F and "A" becomes 1B, while a full stop adds nothing after
    // the colour.
    const char *attese[] = {"012b1", "003n0F", "000x1B", "012b"};
    for (int t = 1; t <= 4; ++t)
        EXPECT_EQ(cellaTurnoTabellone(g[0], t), QString::fromUtf8(attese[t - 1])) << t;
    GridData griglia;
    riempiTabellone(g, 4, "0 ", griglia);
    // The chart shows the name in mixed case though it is stored in capitals. Unset category and
    // rating fields show as zero characters, and the points are filled with blanks to four.
    EXPECT_EQ(griglia.riga(1),
              (QStringList{"1", QStringLiteral("Giocatore 1").leftJustified(25), QString(2, QChar(0)),
                           QString(5, QChar(0)), "", "012b1", "003n0F", "000x1B", "012b",
                           QStringLiteral(" 1  "), "1" + kGradi, QString(5, QChar(0))}));
}

TEST(Tabelloni, StandingsOrderSortsPositionsAsNumbers) {
    // Pairing number i holds position 13 - i, so the standings order reverses the rows.
    std::vector<int> posizioni;
    // Twelve players are needed to tell the orders apart: sorted as text, 10 would come before 2.
    for (int i = 1; i <= 12; ++i) posizioni.push_back(13 - i);
    std::vector<Record> g = giocatori(12, posizioni);
    for (int i = 0; i < 12; ++i) {
        // The player at index i gets change i and opponent 12 - i. Player 12, at index 11, stands
        // first, so row 1 must show change 11 and opponent 001.
        g[i].set("VariazioneEloTagliata", basic::Str(i));
        turno(g[i], 1, 12 - i, "b", "1");
    }
    GridData griglia;
    riempiTabellone(g, 1, "0 ", griglia);
    riordinaTabellonePerClassifica(griglia);
    // Still nine columns: the position moves from next to last to the front, and the other columns
    // keep their order.
    ASSERT_EQ(griglia.Cols(), 9);
    EXPECT_EQ(griglia.riga(0),
              (QStringList{"cl.", "sort.", "Giocatore", "ct.", "ELO", "", " 1" + kGradi, "Tot.", "V.Elo"}));
    QStringList cl, sort;
    for (int p = 1; p <= 12; ++p) {
        cl << QString::number(p) + kGradi;
        sort << QString::number(13 - p);
    }
    EXPECT_EQ(colonna(griglia, 0), cl);
    EXPECT_EQ(colonna(griglia, 1), sort);
    EXPECT_EQ(griglia.TextMatrix(1, 2), QStringLiteral("Giocatore 12").leftJustified(25));
    EXPECT_EQ(griglia.TextMatrix(1, 6), "001b1");
    EXPECT_EQ(griglia.TextMatrix(1, 8), QStringLiteral(" 11  "));
    // Left-aligned here, while the chart in pairing order aligns this column right.
    EXPECT_EQ(griglia.ColAlignment(8), Allineamento::SinistraCentro);
}

// subTabelloneSorteggio alone: the change that the mode picks, no record written, the grid left
// hidden as it was.
TEST(Tabelloni, SubTabelloneSorteggioReadsTheModeAndChangesNothing) {
    // Modes 0 and 2 show VariazioneEloTagliata, modes 1 and 3 VariazioneEloIntera. The two fields
    // get different values so that a wrong choice is seen.
    const struct {
        const char *modo, *variazione;
    } casi[] = {{"0 ", "   -3"}, {"1 ", "   12"}, {"2 ", "   -3"}, {"3 ", "   12"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.modo);
        AppTest t;
        scriviTorneo(t.installazione, {.giocatori = 2, .turni = 3, .modoElo = QString::fromUtf8(c.modo)});
        std::vector<Record> g = giocatori(2);
        for (Record &r : g) {
            r.set("VariazioneEloIntera", "   12");
            r.set("VariazioneEloTagliata", "   -3");
        }
        scriviGiocatori(t.installazione, "Prova", g);
        frmTorneo &f = avviaFinestraTorneo(t);
        QFile file(t.installazione.percorso(fileGiocatori(t.installazione, "Prova")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray prima = file.readAll();
        // Closed so that the same QFile can be opened again after the call, which then reads from
        // the first byte.
        file.close();
        f.pannello<PannelloStampe>().subTabelloneSorteggio();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), prima);
        const FlexGrid *grid = f.pannello<PannelloReport>().msgStampe();
        EXPECT_TRUE(grid->isHidden());
        EXPECT_EQ(grid->larghezzaTwips(), kLarghezzaTabellone);
        // No round has been played, so the rating change is column 7, straight after points and
        // position.
        EXPECT_EQ(grid->dati().TextMatrix(1, 7), QString::fromUtf8(c.variazione));
    }
}

TEST(Tabelloni, MenuEntriesShowBothCharts) {
    AppTest t;
    scriviTorneo(t.installazione, {.giocatori = 2, .turni = 3, .turnoInCorso = 1, .turnoAttivo = 1});
    std::vector<Record> g = giocatori(2);
    // Player 2 beats player 1, although the records are written with player 1 in first position.
    partita(g, 1, 2, 1, "1", "0");
    scriviGiocatori(t.installazione, "Prova", g);
    frmTorneo &f = avviaFinestraTorneo(t);
    PannelloReport &report = f.pannello<PannelloReport>();
    eseguiVoce(f, "mnuTabelloneSorteggio");
    EXPECT_EQ(report.txtTesto()->toPlainText(), kTitoloTabelloneSorteggio);
    EXPECT_FALSE(report.msgStampe()->isHidden());
    // With one round, column 7 is the position. 2 then 1 is the reverse of what was written, so
    // the standings have been worked out since.
    EXPECT_EQ(colonna(report.msgStampe()->dati(), 7), (QStringList{"2" + kGradi, "1" + kGradi}));
    eseguiVoce(f, "mnuTabelloneClassifica");
    EXPECT_EQ(report.txtTesto()->toPlainText(), kTitoloTabelloneClassifica);
    EXPECT_FALSE(report.msgStampe()->isHidden());
    EXPECT_EQ(colonna(report.msgStampe()->dati(), 1), (QStringList{"2", "1"}));
    // After the reordering, round 1 is column 6, and the first row belongs to player 2, White
    // against 1.
    EXPECT_EQ(report.msgStampe()->dati().TextMatrix(1, 6), "001b1");
    EXPECT_TRUE(t.ui().prompts().empty());
}

// A four-player double round robin over six rounds, positions 1 to 4 in pairing order.
std::vector<Record> doppioGirone() {
    std::vector<Record> g = giocatori(4);
    partita(g, 1, 1, 2, "1", "0");
    partita(g, 1, 3, 4, kMezzo, kMezzo);
    // In the crosstable a forfeit is marked with a small f, 1f and 0f, where the wall chart uses a
    // capital.
    partita(g, 2, 1, 3, "a", "b");
    partita(g, 2, 2, 4, "x", "x");
    partita(g, 3, 4, 1, "0", "1");
    partita(g, 4, 2, 1, "1", "0");  // 1 and 2 meet again: this game counts
    turno(g[2], 3, 0, "x", "A");    // a bye leaves no mark
    turno(g[1], 3, 40, "b", "1");   // a number that is no player's
    return g;
}

TEST(TabellaIncrociata, NothingPairedGivesTheDiagonalOnly) {
    GridData g;
    riempiTabellaIncrociata(giocatori(4), 0, "0 ", g);
    ASSERT_EQ(g.Rows(), 5);
    // Four columns before the players, one for each of the four, and three after them.
    ASSERT_EQ(g.Cols(), 11);
    // The column of position q is 3 + q, so X falls where a player would meet himself.
    for (int p = 1; p <= 4; ++p)
        for (int q = 1; q <= 4; ++q) EXPECT_EQ(g.TextMatrix(p, 3 + q), p == q ? "X" : "") << p << " " << q;
    EXPECT_EQ(titoloTabellaIncrociata(0), "Tabella incrociata al turno n. 0");
    EXPECT_EQ(titoloTabellaIncrociata(5), "Tabella incrociata al turno n. 5");
}

TEST(TabellaIncrociata, ResultCellsHeadingsAndWidths) {
    std::vector<Record> giocatori4 = doppioGirone();
    giocatori4[0].set("CognomeNome", "ROSSI MARIO");
    GridData g;
    riempiTabellaIncrociata(giocatori4, 6, "0 ", g);
    EXPECT_EQ(g.riga(0),
              (QStringList{"", "Cognome Nome", "ct.", "ELO", "1", "2", "3", "4", "Tot.", "Var.", "PRA"}));
    const int larghezze[] = {300, 2000, 350, 500, 250, 250, 250, 250, 400, 550, 500};
    for (int c = 0; c < 11; ++c) EXPECT_EQ(g.ColWidth(c), larghezze[c]) << c;
    for (int q = 1; q <= 4; ++q) EXPECT_EQ(g.ColAlignment(3 + q), Allineamento::CentroCentro);
    const QString vuota;
    // Against player 2 the cell is 0: the loss in round 4 replaces the win of round 1.
    EXPECT_EQ(g.riga(1).mid(4, 4), (QStringList{"X", "0", "1f", "1"}));
    // Players 2 and 3 do not meet, hence the empty cell. The stray opponent 40 and the bye of
    // player 3 leave nothing in these rows.
    EXPECT_EQ(g.riga(2).mid(4, 4), (QStringList{"1", "X", vuota, "x"}));
    EXPECT_EQ(g.riga(3).mid(4, 4), (QStringList{"0f", vuota, "X", kMezzo}));
    EXPECT_EQ(g.riga(4).mid(4, 4), (QStringList{"0", "x", kMezzo, "X"}));
    EXPECT_EQ(g.TextMatrix(1, 0), " 1" + kGradi);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("ROSSI MARIO").leftJustified(25));
}

TEST(TabellaIncrociata, RowsInStandingsOrderVarAndPra) {
    std::vector<Record> g = giocatori(2, {2, 1});
    partita(g, 1, 1, 2, "0", "1");
    for (Record &r : g) {
        r.set("DifferenzaFIDE", "+0.5K");
        r.set("VariazioneEloIntera", "  +7");
        r.set("PerformanceRatingIntera", "2100");
        r.set("PerformanceRatingTagliata", "2050");
    }
    // Player 1 alone gets a FIDE rating, which decides whether a row's Var. comes from
    // DifferenzaFIDE or from VariazioneEloIntera.
    g[0].set("EloFide", "2000");
    // The choice runs opposite to the wall chart's rating change: modes 0 and 2 take the Intera
    // field, modes 1 and 3 the Tagliata one.
    const struct {
        const char *modo, *pra;
    } casi[] = {{"0 ", "2100"}, {"1 ", "2050"}, {"2 ", "2100"}, {"3 ", "2050"}};
    for (const auto &c : casi) {
        GridData griglia;
        riempiTabellaIncrociata(g, 1, QString::fromUtf8(c.modo), griglia);
        // Pairing number 1 stands second.
        EXPECT_EQ(griglia.riga(2).mid(0, 6),
                  (QStringList{" 2" + kGradi, QStringLiteral("GIOCATORE 1").leftJustified(25),
                               QString(2, QChar(0)), QString(5, QChar(0)), "0", "X"}));
        // Rows and columns both follow the standings: player 2, first with position 1, has X in
        // column 4 and the win over player 1 in column 5.
        EXPECT_EQ(griglia.TextMatrix(1, 4), "X");
        EXPECT_EQ(griglia.TextMatrix(1, 5), "1");
        EXPECT_EQ(griglia.TextMatrix(2, 7), QStringLiteral("+0.5K "));  // FIDE-rated
        EXPECT_EQ(griglia.TextMatrix(1, 7), QStringLiteral("  +7 "));   // unrated
        EXPECT_EQ(griglia.TextMatrix(1, 8), QString::fromUtf8(c.pra)) << c.modo;
    }
}

TEST(TabellaIncrociata, MenuEntryComputesFirst) {
    AppTest t;
    scriviTorneo(t.installazione,
                 {.giocatori = 4, .turni = 6, .turnoInCorso = 6, .turnoAttivo = 6, .tipo = "I"});
    std::vector<Record> g = doppioGirone();
    // The scores are computed from the player file, where every opponent must be a player.
    turno(g[1], 3, 0, "b", "1");
    for (Record &r : g) r.set("EloCorrente", " 1500");
    // Players 1 and 2 are the FIDE-rated ones; the check of column 9 below relies on it.
    g[0].set("EloFide", "1800");
    g[1].set("EloFide", "1700");
    scriviGiocatori(t.installazione, "Prova", g);
    frmTorneo &f = avviaFinestraTorneo(t);
    eseguiVoce(f, "mnuTabellaIncrociata");
    PannelloReport &report = f.pannello<PannelloReport>();
    EXPECT_EQ(report.txtTesto()->toPlainText(), "Tabella incrociata al turno n. 6");
    const GridData &griglia = report.msgStampe()->dati();
    EXPECT_FALSE(report.msgStampe()->isHidden());
    // Expected values come from the file after the command, so the grid is compared with what was
    // computed and stored, not with fixed numbers.
    const std::vector<Record> dopo = leggiGiocatori(t.installazione, "Prova");
    for (int i = 0; i < 4; ++i) {
        // The stored position is also the row in the grid; the range check below keeps the lookups
        // off the heading row.
        const int p = static_cast<int>(basic::Val(dopo[i].get("PosizioneClassifica")));
        ASSERT_TRUE(p >= 1 && p <= 4);
        EXPECT_EQ(griglia.TextMatrix(p, 1), dopo[i].get("CognomeNome"));
        EXPECT_EQ(griglia.TextMatrix(p, 8), dopo[i].get("TotalePunti"));
        EXPECT_EQ(griglia.TextMatrix(p, 9),
                  i < 2 ? dopo[i].get("DifferenzaFIDE") : dopo[i].get("VariazioneEloIntera"));
    }
    // The test data leaves this field unset, so the K shows that it was computed. Without this
    // check, two unset values could have matched above.
    EXPECT_TRUE(dopo[0].get("DifferenzaFIDE").contains(u'K'));
    EXPECT_TRUE(t.ui().prompts().empty());
}
