// The club and school standings of the circuit and the club detail window: each view with its own
// table of hand-computed cases, then the window's grids, the detail window and a scenario.
#include <gtest/gtest.h>

#include <QScreen>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <map>

#include "circuits/Challenge.h"
#include "circuits/standings/ClassificheCircoli.h"
#include "circuits/ui/PannelloReportChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "circuits/ui/frmInformazioniDettaglio.h"
#include "core/Ricerche.h"
#include "core/ui/Applicazione.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/ScriptedUi.h"

using namespace talmor;
using namespace talmor::test;

namespace {

using Campi = std::vector<std::pair<const char *, QString>>;
using Righe = std::vector<QStringList>;
// Colours are compared as exact QColor values. An invalid QColor() means no colour was set, which
// the tests keep distinct from an explicit kBianco.
const QColor kGiallo(255, 255, 0), kVerde(0, 255, 0), kArancio(255, 192, 128), kBianco(255, 255, 255);

// A player of a club or school: code, score part, valid results, and further fields.
struct G {
    const char *codice;
    int punti;
    int valide = 0;
    // These fields are appended after the three that giocatori() writes for each player, so a case
    // names only what it needs, such as games played or the position.
    Campi altri = {};
};
// Turns a case's short player list into challenge records. The caller names the field that
// receives the code, "SiglaCircolo" for clubs or "CodiceScuola" for schools, so one table format
// serves both kinds of standings.
std::vector<Record> giocatori(const char *campoCodice, const std::vector<G> &g) {
    std::vector<Record> r;
    for (size_t i = 0; i < g.size(); ++i) {
        Campi c{{campoCodice, QString::fromUtf8(g[i].codice)},
                {"PunteggioGrandPrix", QString::number(g[i].punti)},
                {"NumeroRisultatiValidi", QString::number(g[i].valide)}};
        c.insert(c.end(), g[i].altri.begin(), g[i].altri.end());
        // Names and numbers follow the order of the list: the first entry is G1 with number 1.
        // Expected rows rely on this, since nome(3) means the third player listed, whatever rank
        // that player ends up with.
        r.push_back(giocatoreChallengeCon(QStringLiteral("G%1").arg(i + 1), int(i) + 1, c));
    }
    return r;
}
// Keeps only the cell texts, so that a whole table can be compared in one expectation while the
// colours are checked apart.
Righe celle(const std::vector<RigaTabella> &t) {
    Righe r;
    for (const RigaTabella &x : t) r.push_back(x.celle);
    return r;
}
// The colour of one cell of a computed row (invalid when none is set; the last one set wins).
QColor colore(const RigaTabella &r, int c) {
    QColor q;
    for (const auto &[col, colore] : r.colori)
        if (col == c) q = colore;
    return q;
}
// Group rows (column 0 a rank) green in columns 1 to 9, player rows (column 0 ".") yellow there
// when counted, else uncoloured; column 0 never coloured.
void controllaVerdiGialle(const std::vector<RigaTabella> &t, const std::vector<bool> &gialle,
                          const char *caso) {
    // Counts player rows through the whole table without restarting at each group, so the flags in
    // gialle must follow the printed order of the players and not the order in which they were
    // entered.
    size_t giocatore = 0;
    for (const RigaTabella &r : t) {
        const bool gruppo = r.celle[0] != ".";
        // at() throws if the table holds more player rows than there are flags, so a surplus row
        // fails the test instead of reading past the end. The count check after the loop catches
        // the opposite case, too few player rows.
        const QColor atteso = gruppo ? kVerde : (gialle.at(giocatore++) ? kGiallo : QColor());
        EXPECT_EQ(colore(r, 0), QColor()) << caso;
        for (int col = 1; col <= 9; ++col) EXPECT_EQ(colore(r, col), atteso) << caso << " column " << col;
    }
    EXPECT_EQ(giocatore, gialle.size()) << caso;
}
// Name cells are padded with blanks to 20 characters, and the expected rows are compared exactly,
// so the padding has to be reproduced here.
QString nome(int i) {
    return QStringLiteral("G%1").arg(i).leftJustified(20);
}

// Club lookup handed to the standings in place of the clubs table. The match is case sensitive, so
// "MI" and "mi" are two clubs, and any other code gives a name of twelve dashes. classificaCircoli
// drops groups so named, while classificaCircoliGiocatori keeps them.
QString circoloProva(const QString &sigla) {
    static const std::map<QString, QString> noti = {
        {"MI", "MILANO"}, {"mi", "milano"}, {"TO", "TORINO"}, {"BS", "BRESCIA"}};
    auto it = noti.find(sigla);
    return it == noti.end() ? QStringLiteral("------------") : it->second;
}

frmChallenge &carica(AppTest &t) {
    return t.app().forms().carica<frmChallenge>();
}
GridData &stampe(frmChallenge &f) {
    return f.pannello<PannelloReportChallenge>().msgStampe()->dati();
}
// findChild searches by object name and returns null when nothing matches. The callers dereference
// the result at once, so the name must stay equal to the one the window gives its grid.
FlexGrid *circoli(frmChallenge &f) {
    return f.findChild<FlexGrid *>("msgInformazioniCircoli");
}
// isHidden() tells whether the widget itself was hidden. isVisible() would also be false whenever
// a parent window is not on screen, which would mix up two different states.
bool visibile(frmChallenge &f, const char *n) {
    return !f.findChild<QWidget *>(n)->isHidden();
}
// Runs a menu command through its action, as a user's click would. QAction::trigger() does nothing
// on a disabled action, so the command must be enabled for the test to have any effect.
void menu(frmChallenge &f, const char *n) {
    f.azione(n)->trigger();
}
// Header texts carry blanks around them, such as "T. 1  ", so they are trimmed before comparison.
// A test that cares about the blanks reads TextMatrix directly.
QStringList intestazioni(const GridData &g) {
    QStringList l;
    for (const QString &c : g.riga(0)) l << c.trimmed();
    return l;
}
QRect twips(const FlexGrid *g) {
    return {g->sinistraTwips(), g->altoTwips(), g->larghezzaTwips(), g->altezzaTwips()};
}
// Starts at row 1 because row 0 is the header. A grid with the header alone gives an empty list.
Righe righeGriglia(const GridData &g) {
    Righe r;
    for (int i = 1; i < g.Rows(); ++i) r.push_back(g.riga(i));
    return r;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The best list.

TEST(ListaMigliori, KeepsTheKHighestAndTheEarlierOfEqualScores) {
    // Scores are entered one by one into k places. With k = 2 and 50, 70, 70, 30, the second 70
    // pushes out the 50 and the 30 finds no place, leaving 140 points and 2 + 3 = 5 results. The
    // count always travels with its score, so dropping the wrong one of two equal scores would
    // show in the second sum only.
    struct Caso {
        int k;
        std::vector<std::pair<int, int>> entrate;  // score, count in order
        int punteggi, conteggi;
    } casi[] = {
        {2, {{50, 1}, {70, 2}, {70, 3}, {30, 4}}, 140, 5},
        {2, {{80, 1}, {60, 2}, {60, 4}}, 140, 3},  // the later 60 is dropped
        {3, {{10, 1}}, 10, 1},                     // empty slots count 0
        {0, {{10, 1}, {20, 2}}, 0, 0},
        {2, {{40000, 1}, {40000, 1}, {5, 9}}, 80000, 2},  // sums beyond 16 bits
    };
    for (const Caso &c : casi) {
        ListaMigliori l(c.k);
        for (const auto &[p, n] : c.entrate) l.entra(p, n);
        EXPECT_EQ(l.sommaPunteggi(), c.punteggi) << c.k;
        EXPECT_EQ(l.sommaConteggi(), c.conteggi) << c.k;
    }
}

// ---------------------------------------------------------------------------------------------
// "Solo classifica" of the clubs, K = 2.

TEST(ClassificaCircoli, HandComputedClubs) {
    // Cells are rank, code, name, total points, points of the best K, players, results of those
    // best K, and average. The average is best points over their results, with halves rounded up:
    // 140 / 3 gives 47, 7 / 2 gives 4 and 5 / 2 gives 3. With no results among the best K it is
    // blank, even if a player outside them has some, as the 1-point player with 3 results shows.
    struct Caso {
        const char *caso;
        std::vector<G> giocatori;
        Righe attese;
    } casi[] = {
        {"50 70 70 30",
         {{"MI", 50, 1}, {"MI", 70, 2}, {"MI", 70, 3}, {"MI", 30, 4}},
         {{" 1°", "MI", "MILANO", "220", "140", "4", "5", "28"}}},
        {"80 60 60",
         {{"MI", 80, 1}, {"MI", 60, 2}, {"MI", 60, 4}},
         {{" 1°", "MI", "MILANO", "200", "140", "3", "3", "47"}}},
        {"Media 9/4, 7/2, 5/2",
         {{"MI", 4, 1}, {"MI", 3, 1}, {"TO", 3, 1}, {"TO", 2, 1}, {"BS", 5, 2}, {"BS", 4, 2}},
         {{" 1°", "BS", "BRESCIA", "9", "9", "2", "4", "2"},
          {" 2°", "MI", "MILANO", "7", "7", "2", "2", "4"},
          {" 3°", "TO", "TORINO", "5", "5", "2", "2", "3"}}},
        {"no results",
         {{"MI", 10, 0}, {"MI", 5, 0}, {"MI", 1, 3}},
         {{" 1°", "MI", "MILANO", "16", "15", "3", "0", ""}}},
        {"one player", {{"TO", 42, 3}}, {{" 1°", "TO", "TORINO", "42", "42", "1", "3", "14"}}},
        {"unknown, blank and .. dropped",
         {{"ZZ", 100, 1}, {"  ", 100, 1}, {"..", 100, 1}, {"MI", 1, 1}},
         {{" 1°", "MI", "MILANO", "1", "1", "1", "1", "1"}}},
        {"case counts",
         {{"MI", 10, 1}, {"mi", 20, 1}},
         {{" 1°", "mi", "milano", "20", "20", "1", "1", "20"},
          {" 2°", "MI", "MILANO", "10", "10", "1", "1", "10"}}},
        {"equal P.ti validi: higher G.Ut. first",
         {{"MI", 50, 1}, {"MI", 50, 1}, {"TO", 60, 3}, {"TO", 40, 3}},
         {{" 1°", "TO", "TORINO", "100", "100", "2", "6", "17"},
          {" 2°", "MI", "MILANO", "100", "100", "2", "2", "50"}}},
        {"no players", {}, {}},
    };
    for (const Caso &c : casi) {
        // K is fixed at 2 here. Clubs are ranked by the points of their best two players, and on
        // equal points by the higher number of results: 100 points with 6 results precede 100
        // points with 2, although the average is lower, 17 against 50.
        const std::vector<RigaTabella> t =
            classificaCircoli(giocatori("SiglaCircolo", c.giocatori), 2, circoloProva);
        EXPECT_EQ(celle(t), c.attese) << c.caso;
        for (const RigaTabella &r : t) {
            EXPECT_EQ(colore(r, 2), kGiallo) << c.caso;
            EXPECT_EQ(colore(r, 4), r.celle[6] == "0" ? QColor() : kGiallo) << c.caso;
            // The number of colour entries closes the check: the name is yellow on each row and
            // the best points are yellow unless the results are 0, so one or two entries leave no
            // room for a colour in another column.
            EXPECT_EQ(r.colori.size(), r.celle[6] == "0" ? 1u : 2u) << c.caso;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// "Con giocatori" of the clubs.

TEST(ClassificaCircoliGiocatori, HandComputedClubsAndPlayers) {
    const QString vuota;
    struct Caso {
        const char *caso;
        // Here the average divides the best points by k times n, whatever the players really
        // played: 100 / (3 * 5) gives 7 and 165 / (3 * 10) = 5.5 gives 6. If either is 0 the cell
        // stays blank, so there is no division by zero.
        int k, n;
        // A player's standings score is the GrandPrix score plus 2 for each game played. The first
        // case has 96 points and 2 games, hence 100 in the expected rows.
        std::vector<G> giocatori;
        // A group row holds rank, code, name, two blanks, total, best points, players, counted
        // players and average. Its player rows follow, highest score first and equal scores in
        // entry order, with position, name, score, games played and valid results. A player who is
        // not counted has the results cell blank, and a missing position prints as 0°.
        Righe attese;
        std::vector<bool> gialle;  // player rows: counted
    } casi[] = {
        {"K 3, N 5, one player",
         3,
         5,
         {{"MI", 96, 2, {{"NumeroGareDisputate", "2"}, {"PosizioneChallenge", "7   "}}}},
         {{" 1°", "MI", "MILANO", "", "", "100", "100", "1", "1", "7"},
          {".", "7°", nome(1), "", "", " 100", "", " 2", " 2", ""}},
         {true}},
        {"Media 5 and 6",
         3,
         10,
         {{"MI", 50}, {"TO", 55}, {"MI", 50}, {"TO", 55}, {"MI", 50}, {"TO", 55}},
         {{" 1°", "TO", "TORINO", "", "", "165", "165", "3", "3", "6"},
          {".", "0°", nome(2), "", "", " 55", "", " 0", " 0", ""},
          {".", "0°", nome(4), "", "", " 55", "", " 0", " 0", ""},
          {".", "0°", nome(6), "", "", " 55", "", " 0", " 0", ""},
          {" 2°", "MI", "MILANO", "", "", "150", "150", "3", "3", "5"},
          {".", "0°", nome(1), "", "", " 50", "", " 0", " 0", ""},
          {".", "0°", nome(3), "", "", " 50", "", " 0", " 0", ""},
          {".", "0°", nome(5), "", "", " 50", "", " 0", " 0", ""}},
         {true, true, true, true, true, true}},
        {"K 0",
         0,
         3,
         {{"MI", 10, 1}},
         {{" 1°", "MI", "MILANO", "", "", "10", "0", "1", "0", ""},
          {".", "0°", nome(1), "", "", " 10", "", " 0", "", ""}},
         {false}},
        {"N 0",
         2,
         0,
         {{"MI", 10, 1}},
         {{" 1°", "MI", "MILANO", "", "", "10", "10", "1", "1", ""},
          {".", "0°", nome(1), "", "", " 10", "", " 0", " 1", ""}},
         {true}},
        {"tie at the K-th place",
         2,
         3,
         {{"MI", 20, 1}, {"MI", 30, 2}, {"MI", 20, 3}},
         {{" 1°", "MI", "MILANO", "", "", "70", "50", "3", "2", "8"},
          {".", "0°", nome(2), "", "", " 30", "", " 0", " 2", ""},
          {".", "0°", nome(1), "", "", " 20", "", " 0", " 1", ""},
          {".", "0°", nome(3), "", "", " 20", "", " 0", "", ""}},
         {true, true, false}},
        {"blank and unknown codes kept",
         2,
         3,
         {{"  ", 5}, {"ZZ", 9}, {"..", 99}},
         {{" 1°", "ZZ", "------------", "", "", "9", "9", "1", "1", "2"},
          {".", "0°", nome(2), "", "", " 9", "", " 0", " 0", ""},
          {" 2°", "  ", "------------", "", "", "5", "5", "1", "1", "1"},
          {".", "0°", nome(1), "", "", " 5", "", " 0", " 0", ""}},
         {true, true}},
        {"only ..", 2, 3, {{"..", 5}, {"..", 7}}, {}, {}},
    };
    for (const Caso &c : casi) {
        // Unlike the standings without players, this view keeps blank and unknown codes, named
        // with dashes, and leaves out only the ".." group. The 99 points under ".." therefore
        // appear nowhere.
        const std::vector<RigaTabella> t =
            classificaCircoliGiocatori(giocatori("SiglaCircolo", c.giocatori), c.k, c.n, circoloProva);
        EXPECT_EQ(celle(t), c.attese) << c.caso;
        controllaVerdiGialle(t, c.gialle, c.caso);
    }
}

// ---------------------------------------------------------------------------------------------
// The club detail, K = 2, N = 3.

TEST(DettaglioCircolo, YearsTwoDigitRule) {
    // The century is put in front of the text as it stands: up to "29" it is 20, from "30" on it
    // is 19. "9 " becomes "199 " although 9 is below 30, because the blank is kept and the text is
    // not read as a number. An empty field and one of two null characters both leave a bare "19".
    const std::pair<QString, QString> casi[] = {{"94", "1994"},
                                                {"08", "2008"},
                                                {"29", "2029"},
                                                {"30", "1930"},
                                                {"9 ", "199 "},
                                                {"", "19"},
                                                {QString(2, QChar(0)), "19"}};
    for (const auto &[anno, atteso] : casi)
        EXPECT_EQ(annoNascitaDettaglio(anno), atteso) << anno.toStdString();
}

TEST(DettaglioCircolo, ColumnsRowsAndHighlight) {
    GridData g;
    g.setRows(1);
    g.setFormatString(formatoDettaglioCircolo());
    // Columns 0 to 8 hold the player's data, column 8 being an empty separator, and columns 9 to
    // 20 hold the twelve results, so result j sits in column 8 + j. The test stops here if the
    // count differs, as the reads below depend on it.
    ASSERT_EQ(g.Cols(), 21);
    EXPECT_EQ(intestazioni(g).mid(0, 10), (QStringList{"n.", ".Giocatore", ".Ct.", ".Anno", "Punti", "Disp.",
                                                       "Va.", ".Cl.", "", "T. 1"}));
    EXPECT_EQ(g.TextMatrix(0, 9), "T. 1  ");
    EXPECT_EQ(g.TextMatrix(0, 20), "T. 12  ");

    // G1 has 100 points and 5 games, so 110. G3 has 110 and 1 game, so 112, and G4 has 112 with
    // none. G3 and G4 tie and keep their entry order, and G1 comes third. G2 belongs to TO and G5
    // to "mi", and neither may enter the detail of MI.
    std::vector<Record> r =
        giocatori("SiglaCircolo", {{"MI",
                                    100,
                                    3,
                                    {{"AnnoNascita", "94"},
                                     {"Categoria", "3N"},
                                     {"NumeroGareDisputate", "5"},
                                     {"PosizioneChallenge", "4   "}}},
                                   {"TO", 900, 1},
                                   {"MI", 110, 2, {{"AnnoNascita", "08"}, {"NumeroGareDisputate", "1"}}},
                                   {"MI", 112, 1, {{"PosizioneChallenge", "    "}}},
                                   {"mi", 500, 1}});
    // The field with the results is emptied first, so that only the five written by the loop, 59
    // down to 55, can appear, in columns 9 to 13. The remaining result cells of G1 must come out
    // empty.
    r[0].set("RisultatiGara", QString());
    for (int j = 1; j <= 5; ++j)
        setRisultatoGara(r[0], j, RisultatoGara(QString::number(60 - j).leftJustified(4)));
    const std::vector<RigaTabella> t = dettaglioCircolo(r, "MI", 2, 3);
    Righe attese = {
        {" 1°", nome(3), "", "2008", " 112", "1   ", "2 ", "", ""},
        {" 2°", nome(4), "", "19", " 112", "", "1 ", "", ""},
        {" 3°", nome(1), "3N", "1994", " 110", "5   ", "3 ", " 4°", "", "59", "58", "57", "56", "55"},
    };
    // Rows are written only up to their last filled cell and padded here to the 21 columns of the
    // grid. A null QString compares equal to an empty one, so the filler matches blank cells.
    for (QStringList &a : attese)
        while (a.size() < 21) a << QString();
    EXPECT_EQ(celle(t), attese);
    // The orange covers the first K = 2 rows from column 1 to column N + 8 = 11, which is the
    // third result column. The rank in column 0 and the third player stay uncoloured.
    for (size_t i = 0; i < t.size(); ++i)
        for (int c = 0; c <= 20; ++c)
            EXPECT_EQ(colore(t[i], c), i < 2 && c >= 1 && c <= 11 ? kArancio : QColor()) << i << " " << c;
    // N + 8 beyond 20 stops at column 20; a club of fewer than K players is all highlighted.
    const std::vector<RigaTabella> tutti = dettaglioCircolo(r, "TO", 2, 15);
    ASSERT_EQ(tutti.size(), 1u);
    EXPECT_EQ(tutti[0].colori.size(), 20u);
    // "Sigla" is the heading of the code column in the club grid. Taken as a code it matches no
    // player, so the detail has no rows.
    EXPECT_TRUE(dettaglioCircolo(r, "Sigla", 2, 3).empty());
}

// ---------------------------------------------------------------------------------------------
// The schools, K = 2.

TEST(ClassificaScuole, HandComputedSchools) {
    // Looks schools up by exact text, and both "12" and "00012" lead to the same school. Since
    // "12" is found although its cell shows "12   ", the code must reach this function without
    // padding. An unknown code gives empty fields, which turn the name cell into the single blank
    // between type and denomination.
    auto scuola = [](const QString &codice) {
        DatiScuola d;
        if (codice == "12" || codice == "00012")
            d = {.Denominazione = "Galilei", .TipoScuola = "ITIS", .Citta = "PISA", .Provincia = "PI"};
        if (codice == "7")
            d = {.Denominazione = "Dante", .TipoScuola = "LS", .Citta = "ROMA", .Provincia = "RM"};
        return d;
    };
    // Codes without a positive number, such as "", "0", "abc" and "-3", form no group. Codes are
    // grouped by text and not by value, so "12" and "00012" rank as two schools. The average is
    // best points over the results of the counted players: 40 / 2 gives 20, and 14 / 3 gives 5.
    struct Caso {
        const char *caso;
        int k;
        std::vector<G> giocatori;
        Righe attese;
        std::vector<bool> gialle;
    } casi[] = {
        {"no code above 0", 2, {{"", 5}, {"0", 6}, {"abc", 7}, {"-3", 8}}, {}, {}},
        {"12 and 00012",
         2,
         {{"12", 30, 1}, {"00012", 50, 2}, {"12", 10, 1}, {"", 99, 9}},
         {{" 1°", "00012", "ITIS Galilei", "PISA", "PI", "50", "50", "1", "2", "25"},
          {".", "", nome(2), "", "", " 50", "", " 0", " 2", ""},
          {" 2°", "12   ", "ITIS Galilei", "PISA", "PI", "40", "40", "2", "2", "20"},
          {".", "", nome(1), "", "", " 30", "", " 0", " 1", ""},
          {".", "", nome(3), "", "", " 10", "", " 0", " 1", ""}},
         {true, true, true}},
        {"unknown school",
         2,
         {{"77", 10, 3, {{"NumeroGareDisputate", "2"}}}},
         {{" 1°", "77   ", " ", "", "", "14", "14", "1", "3", "5"},
          {".", "", nome(1), "", "", " 14", "", " 2", " 3", ""}},
         {true}},
        {"tie at the K-th place and scores past 16 bits",
         2,
         {{"7", 40000, 1}, {"7", 20, 1}, {"7", 40000, 3}, {"7", 40000, 5}},
         {{" 1°", "7    ", "LS Dante", "ROMA", "RM", "120020", "80000", "4", "4", "20000"},
          {".", "", nome(1), "", "", " 40000", "", " 0", " 1", ""},
          {".", "", nome(3), "", "", " 40000", "", " 0", " 3", ""},
          {".", "", nome(4), "", "", " 40000", "", " 0", "", ""},
          {".", "", nome(2), "", "", " 20", "", " 0", "", ""}},
         {true, true, false, false}},
        {"K 0",
         0,
         {{"7", 10, 3}},
         {{" 1°", "7    ", "LS Dante", "ROMA", "RM", "10", "0", "1", "0", ""},
          {".", "", nome(1), "", "", " 10", "", " 0", "", ""}},
         {false}},
    };
    for (const Caso &c : casi) {
        // In the tie case three players have 40000 points and K is 2, so the first two entered
        // count: 80000 points, 1 + 3 = 4 results, average 20000. The third has an equal score but
        // stays uncoloured with a blank results cell.
        const std::vector<RigaTabella> t =
            classificaScuole(giocatori("CodiceScuola", c.giocatori), c.k, scuola);
        EXPECT_EQ(celle(t), c.attese) << c.caso;
        controllaVerdiGialle(t, c.gialle, c.caso);

        // "Solo classifica": the school rows in the same order and figures, white with yellow
        // "Scuola" and "Prov.".
        GridData g;
        g.setRows(1);
        g.setFormatString(formatoClassificaScuole());
        scriviRighe(g, t);
        // Works on the filled grid, taking out the player rows and repainting those that stay, so
        // it has to run after scriviRighe.
        soloClassificaScuole(g);
        // The expected rows are derived from the full table by leaving out the player rows, which
        // ties the two views together: ranks and figures must not be computed anew.
        Righe scuole;
        for (const QStringList &a : c.attese)
            if (a[0] != ".") scuole.push_back(a);
        EXPECT_EQ(righeGriglia(g), scuole) << c.caso;
        for (int r = 1; r < g.Rows(); ++r)
            for (int col = 0; col <= 9; ++col)
                EXPECT_EQ(g.cellBackColor(r, col), col == 0               ? QColor()
                                                   : col == 2 || col == 4 ? kGiallo
                                                                          : kBianco)
                    << c.caso;
    }
}

// ---------------------------------------------------------------------------------------------
// The window: the club grid and its copy, the detail window, the school grids.

TEST(ClassificaCircoliFinestra, ClubGridAndItsPlainHiddenCopy) {
    AppTest t;
    aggiungiCircoloArchivio(t.installazione, "MI", "MILANO");
    aggiungiCircoloArchivio(t.installazione, "..", "SENZA CIRCOLO");
    // Four codes, each treated differently: MI is in the table, ZZ is not and is dropped in spite
    // of its 90 points, and ".." is kept because this table has a row for it. It is the name
    // lookup that decides, so ".." vanishes only where no such row exists.
    scriviChallenge(t.installazione,
                    {.nome = "c",
                     .recordGiocatori = giocatori(
                         "SiglaCircolo", {{"MI", 50, 2}, {"  ", 70, 1}, {"..", 20, 1}, {"ZZ", 90, 1}}),
                     .giocatoriCircolo = 2});
    frmChallenge &f = carica(t);
    menu(f, "mnuStampeClassificaCircoli");
    const GridData &c = circoli(f)->dati();
    // With a ".." row in the clubs table the blank code is named by it too.
    EXPECT_EQ(righeGriglia(c), (Righe{{" 1°", "  ", "SENZA CIRCOLO", "70", "70", "1", "1", "70"},
                                      {" 2°", "MI", "MILANO", "50", "50", "1", "2", "25"},
                                      {" 3°", "..", "SENZA CIRCOLO", "20", "20", "1", "1", "20"}}));
    EXPECT_EQ(intestazioni(c), (QStringList{".", "Sigla", "Circolo", "Punti tot.", "P.ti validi", "Tot.G.",
                                            "G.Ut.", "Media"}));
    EXPECT_EQ(c.cellBackColor(2, 2), kGiallo);
    EXPECT_EQ(twips(circoli(f)), QRect(0, 1000, 5800, 6000));
    const GridData &s = stampe(f);
    // Both sizes are asserted first, because the loops below use the bounds of the club grid to
    // read the copy.
    ASSERT_EQ(s.Rows(), c.Rows());
    ASSERT_EQ(s.Cols(), c.Cols());
    // Starts at row 0, so the headings are compared too. The copy must have the same texts and
    // column widths but no colour in any cell.
    for (int r = 0; r < c.Rows(); ++r) {
        EXPECT_EQ(s.riga(r), c.riga(r));
        for (int col = 0; col < c.Cols(); ++col)
            EXPECT_EQ(s.cellBackColor(r, col), QColor()) << r << " " << col;
    }
    for (int col = 0; col < c.Cols(); ++col) EXPECT_EQ(s.ColWidth(col), c.ColWidth(col));
    EXPECT_FALSE(visibile(f, "msgStampe"));
    EXPECT_TRUE(visibile(f, "msgInformazioniCircoli"));
    EXPECT_TRUE(visibile(f, "txtEtichettaStampe"));
    EXPECT_EQ(f.pannello<PannelloReportChallenge>().txtEtichettaStampe()->text(), "Classifica per circoli");
    EXPECT_EQ(twips(f.pannello<PannelloReportChallenge>().msgStampe()), QRect(0, 1000, 5700, 6000));
}

// Two ways to reach an empty table: a circuit without players, and one whose codes are all missing
// from the clubs table. Each turn builds its own AppTest, so nothing is carried over from the
// first circuit.
TEST(ClassificaCircoliFinestra, EmptyCircuitOrEveryClubDroppedGivesHeadersInBothGrids) {
    for (const std::vector<G> &g : {std::vector<G>{}, std::vector<G>{{"ZZ", 5}, {"..", 6}}}) {
        AppTest t;
        scriviChallenge(t.installazione, {.nome = "c", .recordGiocatori = giocatori("SiglaCircolo", g)});
        frmChallenge &f = carica(t);
        menu(f, "mnuStampeClassificaCircoli");
        EXPECT_EQ(circoli(f)->dati().Rows(), 1);
        EXPECT_EQ(stampe(f).Rows(), 1);
        EXPECT_EQ(stampe(f).Cols(), 8);
    }
}

TEST(ClassificaCircoliFinestra, RecordsPastTheFileEndMakeNoPhantomClub) {
    AppTest t;
    // With this row a blank code gets a name too. A record read as blank past the end of the file
    // would then count as a club instead of being dropped, which is what makes the test able to
    // notice it.
    aggiungiCircoloArchivio(t.installazione, "..", "SENZA CIRCOLO");
    scriviChallenge(t.installazione,
                    {.nome = "c", .recordGiocatori = giocatori("SiglaCircolo", {{"..", 5}})});
    frmChallenge &f = carica(t);
    // The window is told of three players while the file holds one. Only the header and the ".."
    // club may result.
    f.NumeroPartecipanti = 3;
    menu(f, "mnuStampeClassificaCircoli");
    EXPECT_EQ(circoli(f)->dati().Rows(), 2);
}

TEST(DettaglioCircoloFinestra, DoubleClickOpensRefillsAndTheNextCommandCloses) {
    AppTest t;
    aggiungiCircoloArchivio(t.installazione, "MI", "MILANO");
    aggiungiCircoloArchivio(t.installazione, "TO", "TORINO");
    scriviChallenge(t.installazione, {.nome = "c",
                                      .recordGiocatori = giocatori(
                                          "SiglaCircolo", {{"MI", 50, 1}, {"TO", 10, 1}, {"MI", 30, 1}}),
                                      .gareValide = 3,
                                      .giocatoriCircolo = 2});
    frmChallenge &f = carica(t);
    menu(f, "mnuStampeClassificaCircoli");
    GridData &c = circoli(f)->dati();
    // A double click on the header while row 2 (TORINO) is current.
    c.setRow(2);
    // The signal is emitted directly, without moving the current row, so the handler has to take
    // the club from the row set just before.
    emit circoli(f)->DblClick();
    auto *d = t.app().forms().trova<frmInformazioniDettaglio>();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->isHidden());
    EXPECT_EQ(d->windowTitle(), "TORINO");
    EXPECT_EQ(d->size(), QSize(pixel(6500), pixel(5500)));
    // At 5600, 1200 twips, unless that would carry it past the screen's right edge.
    const QRect libero = d->screen()->availableGeometry();
    // QRect::right() is the last column inside the rectangle, left + width - 1, hence the + 1 when
    // the leftmost position that still fits is worked out. The width includes the window frame,
    // because pos() refers to the frame as well.
    EXPECT_EQ(d->pos(), QPoint(std::min(pixel(5600), libero.right() - d->frameGeometry().width() + 1), pixel(1200)));
    EXPECT_TRUE(libero.contains(d->frameGeometry()));
    EXPECT_EQ(twips(d->msgInformazioniDettaglio()), QRect(1, 1, 6300, 5000));
    EXPECT_EQ(d->msgInformazioniDettaglio()->dati().Rows(), 2);
    // A second double click, on row 1: the same window refilled.
    circoli(f)->doppioClick(1, 3);
    // The same pointer proves that the open window was reused. Title and rows must then be those
    // of the new club, with nothing left over from TORINO.
    EXPECT_EQ(t.app().forms().trova<frmInformazioniDettaglio>(), d);
    EXPECT_EQ(d->windowTitle(), "MILANO");
    const GridData &g = d->msgInformazioniDettaglio()->dati();
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 1).trimmed(), "G1");
    // gareValide is 3, so the highlight ends at column 3 + 8 = 11 and column 12 is plain. Row 2 is
    // still coloured because giocatoriCircolo is 2.
    EXPECT_EQ(g.cellBackColor(2, 11), kArancio);
    EXPECT_EQ(g.cellBackColor(2, 12), QColor());
    EXPECT_FALSE(visibile(f, "msgStampe"));
    // The next command closes the window.
    menu(f, "mnuStampeClassificaCircoliAnalitica");
    EXPECT_EQ(t.app().forms().trova<frmInformazioniDettaglio>(), nullptr);
    EXPECT_FALSE(visibile(f, "msgInformazioniCircoli"));
}

// The only player has a code missing from the clubs table, so the grid has no club row and the
// double click can only fall on the header. The detail window opens all the same, titled with the
// dashes of an unknown club and with its 21 columns.
TEST(DettaglioCircoloFinestra, AClubGridOfTheHeaderAloneOpensAnEmptyWindow) {
    AppTest t;
    scriviChallenge(t.installazione,
                    {.nome = "c", .recordGiocatori = giocatori("SiglaCircolo", {{"ZZ", 5}})});
    frmChallenge &f = carica(t);
    menu(f, "mnuStampeClassificaCircoli");
    circoli(f)->doppioClick(0, 1);
    auto *d = t.app().forms().trova<frmInformazioniDettaglio>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "------------");
    EXPECT_EQ(d->msgInformazioniDettaglio()->dati().Rows(), 1);
    EXPECT_EQ(d->msgInformazioniDettaglio()->dati().Cols(), 21);
}

TEST(ClassificaScuoleFinestra, SchoolsFromTheArchiveWithAndWithoutPlayers) {
    AppTest t;
    {
        // The block ends the life of the Database object before the window is loaded, so the
        // inserted school is complete when the application reads the archive.
        Database db(t.installazione.percorso(QStringLiteral("archivi\\database.mdb")));
        db.esegui(QStringLiteral("INSERT INTO Scuole (idScuola, TipoScuola, Denominazione, Citta, Provincia) "
                                 "VALUES (?, ?, ?, ?, ?)"),
                  {12, "ITIS", "Galilei", "PISA", "PI"});
    }
    // The archive holds the school id as the number 12, while players carry the code as text. Code
    // 77 has no school and still ranks first with 50 points, and the player without a code is left
    // out.
    scriviChallenge(t.installazione,
                    {.nome = "s",
                     .recordGiocatori = giocatori("CodiceScuola", {{"12", 30, 1}, {"77", 50, 2}, {"", 9}}),
                     .giocatoriCircolo = 2});
    frmChallenge &f = carica(t);
    menu(f, "mnuClassificaPerScuola");
    const Righe conGiocatori = {{" 1°", "77   ", " ", "", "", "50", "50", "1", "2", "25"},
                                {".", "", nome(2), "", "", " 50", "", " 0", " 2", ""},
                                {" 2°", "12   ", "ITIS Galilei", "PISA", "PI", "30", "30", "1", "1", "30"},
                                {".", "", nome(1), "", "", " 30", "", " 0", " 1", ""}};
    EXPECT_EQ(righeGriglia(stampe(f)), conGiocatori);
    EXPECT_EQ(stampe(f).Cols(), 10);
    EXPECT_EQ(stampe(f).cellBackColor(1, 1), kVerde);
    EXPECT_EQ(f.pannello<PannelloReportChallenge>().txtEtichettaStampe()->text(), "Classifica per scuole");
    EXPECT_EQ(twips(f.pannello<PannelloReportChallenge>().msgStampe()), QRect(0, 1000, 12000, 6000));
    EXPECT_TRUE(visibile(f, "msgStampe"));
    menu(f, "mnuClassificaPerScuoleNoGiocatori");
    // Rows 0 and 2 of the earlier expectation are the two school rows, so the shorter view must
    // repeat them unchanged, ranks included.
    EXPECT_EQ(righeGriglia(stampe(f)), (Righe{conGiocatori[0], conGiocatori[2]}));
    EXPECT_EQ(stampe(f).cellBackColor(2, 4), kGiallo);
    EXPECT_EQ(stampe(f).cellBackColor(2, 3), kBianco);
    EXPECT_TRUE(visibile(f, "msgStampe"));
}

// Each of the four commands gets a fresh installation, because the file is removed in the course
// of the test and the answer given to the message is used up.
TEST(ClassificaCircoliFinestra, AMissingPlayerFileIsReportedAndTheWindowStaysUsable) {
    for (const char *voce : {"mnuStampeClassificaCircoli", "mnuStampeClassificaCircoliAnalitica",
                             "mnuClassificaPerScuola", "mnuClassificaPerScuoleNoGiocatori"}) {
        AppTest t;
        scriviChallenge(t.installazione, {.nome = "c", .giocatori = 2});
        frmChallenge &f = carica(t);
        // The file is removed only after the window has loaded, so it is the command itself that
        // finds it missing. Without the assertion a failed removal would surface later as a
        // puzzling missing message.
        ASSERT_TRUE(QFile::remove(t.installazione.percorso("Challenges\\c.ch2")));
        // The answer has to be queued before the command runs, since the message is raised while
        // trigger() is still executing.
        t.ui().rispondi(Risposta::OK);
        menu(f, voce);
        EXPECT_EQ(t.ui().ultimoMessaggio(), "Attenzione - Errore n.  53\nManca il file Challenges\\c.ch2\nNon si può proseguire")
            << voce;
        // Opening a file for reading and writing can create it. The command must not leave an
        // empty player file behind, or the next attempt would find a circuit without data instead
        // of reporting the error.
        EXPECT_FALSE(QFile::exists(t.installazione.percorso("Challenges\\c.ch2"))) << voce;
        EXPECT_TRUE(f.azione(voce)->isEnabled());
    }
}

// ---------------------------------------------------------------------------------------------
// The whole road: 14 players in MI, TO, BG (unknown to the clubs table) and "..", two schools,
// K = 2, N = 3, the general standings run first.

TEST(ClassificheCircoliScenario, ClubsDetailAndSchools) {
    InstallazioneTemp inst;
    aggiungiCircoloArchivio(inst, "MI", "MILANO");
    aggiungiCircoloArchivio(inst, "TO", "TORINO");
    {
        Database db(inst.percorso(QStringLiteral("archivi\\database.mdb")));
        const QString s = QStringLiteral(
            "INSERT INTO Scuole (idScuola, TipoScuola, Denominazione, Citta, Provincia) VALUES (?, ?, ?, ?, "
            "?)");
        db.esegui(s, {12, "ITIS", "Galilei", "PISA", "PI"});
        db.esegui(s, {7, "LS", "Dante", "ROMA", "RM"});
    }
    // Club, GrandPrix score, valid results, school; played 1 each, so the standings score is the
    // GrandPrix score + 2.
    struct P {
        const char *club;
        int punti, valide;
        const char *scuola;
    } p[] = {{"MI", 300, 3, "12"}, {"TO", 280, 2, "7"},  {"BG", 500, 3, ""},  {"..", 260, 1, "12"},
             {"MI", 250, 2, "7"},  {"TO", 240, 3, "12"}, {"MI", 230, 1, ""},  {"BG", 220, 2, "7"},
             {"..", 210, 3, ""},   {"TO", 200, 1, "12"}, {"MI", 190, 2, "7"}, {"TO", 180, 3, ""},
             {"MI", 170, 1, "12"}, {"..", 160, 2, "7"}};
    std::vector<Record> g;
    // The bound must equal the number of entries in p, and the players are named A to N in that
    // order. Those with i % 3 equal to 1, namely B, E, H, K and N, are born in 2009 and the others
    // in 1995. Each gets two results of half the GrandPrix score, so A has 150 and 150.
    for (int i = 0; i < 14; ++i)
        g.push_back(
            giocatoreChallengeCon(QStringLiteral("GIOCATORE %1").arg(QChar(u'A' + i)), i + 1,
                                  {{"SiglaCircolo", p[i].club},
                                   {"PunteggioGrandPrix", QString::number(p[i].punti)},
                                   {"NumeroRisultatiValidi", QString::number(p[i].valide)},
                                   {"NumeroGareDisputate", "1"},
                                   {"AnnoNascita", i % 3 == 1 ? "09" : "95"},
                                   {"CodiceScuola", p[i].scuola}},
                                  {QString::number(p[i].punti / 2), QString::number(p[i].punti / 2)}));
    scriviChallenge(inst, {.nome = "s", .recordGiocatori = g, .gareValide = 3, .giocatoriCircolo = 2});
    // The general standings run first because the records set no position: the ones expected
    // below, such as 2° for A behind C, come from that command. The club grid and its copy are
    // both dumped before the double click, and the later commands reuse msgStampe, so each has its
    // own dump.
    const EsitoScenario e =
        eseguiScenario(QStringLiteral("file-cancel\n"
                                      "click cmdChallenge\n"
                                      "click mnuStampeClassifica\n"
                                      "click mnuStampeClassificaCircoli\n"
                                      "dump msgInformazioniCircoli\n"
                                      "dump msgStampe\n"
                                      "dblcell msgInformazioniCircoli 1 2\n"
                                      "dump frmInformazioniDettaglio\n"
                                      "dump frmInformazioniDettaglio.msgInformazioniDettaglio\n"
                                      "click mnuStampeClassificaCircoliAnalitica\n"
                                      "dump msgStampe\n"
                                      "click mnuClassificaPerScuola\n"
                                      "dump msgStampe\n"
                                      "click mnuClassificaPerScuoleNoGiocatori\n"
                                      "dump msgStampe\n"),
                       inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    const QString &u = e.uscita;
    auto n = [](char lettera) {
        return QStringLiteral("GIOCATORE %1").arg(QChar(lettera)).leftJustified(20);
    };
    // Clubs: MI 300 + 250 (counts 3 + 2), TO 280 + 240 (2 + 3); BG and ".." dropped; in both grids.
    const QString club =
        " 1°\tMI\tMILANO\t1140\t550\t5\t5\t110\n"
        " 2°\tTO\tTORINO\t900\t520\t4\t5\t104\n";
    // The club rows must appear twice, once for each grid. They use the bare GrandPrix scores, so
    // MI totals 1140, while the view with players adds 2 for each of its five and shows 1150.
    EXPECT_EQ(u.count(club), 2) << u.toStdString();
    // The detail of MI: standings score GP + 2, the first two rows highlighted.
    EXPECT_TRUE(u.contains("\nMILANO\n")) << u.toStdString();
    // Each player has two results, so of the twelve result columns the last ten are empty and the
    // dump shows one tab for each.
    const QString dieciVuote(10, u'\t');
    EXPECT_TRUE(u.contains(" 1°\t" + n('A') + "\t\t1995\t 302\t1   \t3 \t 2°\t\t150\t150" + dieciVuote +
                           "\n" + " 2°\t" + n('E') + "\t\t2009\t 252\t1   \t2 \t 5°\t\t125\t125" +
                           dieciVuote + "\n" + " 3°\t" + n('G') +
                           "\t\t1995\t 232\t1   \t1 \t 7°\t\t115\t115" + dieciVuote + "\n" + " 4°\t" +
                           n('K') + "\t\t2009\t 192\t1   \t2 \t 11°\t\t95\t95" + dieciVuote + "\n"))
        << u.toStdString();
    // "Con giocatori": BG ranks first with 724, named "------------"; ".." nowhere.
    EXPECT_TRUE(
        u.contains(" 1°\tBG\t------------\t\t\t724\t724\t2\t2\t121\n"
                   ".\t1°\t" +
                   n('C') +
                   "\t\t\t 502\t\t 1\t 3\t\n"
                   ".\t8°\t" +
                   n('H') +
                   "\t\t\t 222\t\t 1\t 2\t\n"
                   " 2°\tMI\tMILANO\t\t\t1150\t554\t5\t2\t92\n"))
        << u.toStdString();
    // TO counts B with 282 and F with 242, which makes 524, and 524 / (2 * 3) gives 87. The total
    // 908 is 900 plus 2 for each of its four players.
    EXPECT_TRUE(u.contains(" 3°\tTO\tTORINO\t\t\t908\t524\t4\t2\t87\n"));
    // K belongs to MI but is not among its best two, so the last two cells, valid results and
    // average, are both blank.
    EXPECT_TRUE(u.contains(".\t11°\t" + n('K') + "\t\t\t 192\t\t 1\t\t\n"));
    // D is fourth in the general standings but belongs to "..". The school view does list D, but
    // with the position cell blank, so this text could only come from a club listing.
    EXPECT_FALSE(u.contains(".\t4°\t" + n('D')));
    // Schools: 12 (A 302 and D 262 counted), 7 (B 282 and E 252).
    const QString scuola12 = " 1°\t12   \tITIS Galilei\tPISA\tPI\t1180\t564\t5\t4\t141\n";
    // School 7 counts 282 + 252 = 534 points over 2 + 2 = 4 results. The average is 133.5 and
    // prints as 134, another case of a half rounded up.
    const QString scuola7 = " 2°\t7    \tLS Dante\tROMA\tRM\t1110\t534\t5\t4\t134\n";
    EXPECT_TRUE(u.contains(scuola12 + ".\t\t" + n('A') + "\t\t\t 302\t\t 1\t 3\t\n" + ".\t\t" + n('D') +
                           "\t\t\t 262\t\t 1\t 1\t\n" + ".\t\t" + n('F') + "\t\t\t 242\t\t 1\t\t\n"))
        << u.toStdString();
    // "Media" is the last heading, so finding the two school rows directly after it and after each
    // other shows that no player row was left between them.
    EXPECT_TRUE(u.contains("Media\n" + scuola12 + scuola7));
}
