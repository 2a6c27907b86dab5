/*
 * Tests the data behind the grid without any view: its shape, texts, per-cell formatting, column
 * widths, selection and sorting. A current cell, set by setRow and setCol, is what the capitalised
 * Cell properties and Text act on, while the lower-case getters and TextMatrix take a row and a
 * column. The same current cell and its selection give setSort its key columns and its range of
 * rows, so the order of those calls matters. Rows and columns count from 0, with the fixed ones
 * first.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

#include "support/Errori.h"
#include "platform/Errore.h"
#include "platform/GridData.h"

using namespace talmor;

namespace {

// Fills the data rows of a grid from tab-separated lines, below one header row.
void riempi(GridData &g, int colonne, const QStringList &righe) {
    // The columns come first because AddItem drops the fields that do not fit in them. Going down
    // to one row then removes the empty data row a new grid has, so the first line added becomes
    // row 1.
    g.setCols(colonne);
    g.setRows(1);
    for (const QString &r : righe) g.AddItem(r);
}

// Starts below the fixed rows, so the header never appears in the expected lists.
QStringList colonna(const GridData &g, int c) {
    QStringList l;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) l << g.TextMatrix(r, c);
    return l;
}

}  // namespace

TEST(GridData, StartsWithTheOriginalGridsDefaults) {
    GridData g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.TopRow(), 1);
    EXPECT_EQ(g.ColWidth(0), kLarghezzaColonnaPredefinita);
    EXPECT_EQ(g.RowHeight(1), kAltezzaRigaPredefinita);
    EXPECT_EQ(g.ColAlignment(1), Allineamento::Generale);
    EXPECT_FALSE(g.CellBackColor().isValid());
}

TEST(GridData, TextWidthSeamIsAFixedPerCharacterTable) {
    // The expected widths are thousandths of the font size × size in points × 20 twips / 1000,
    // rounded to the nearest twip: 3447 at 10 points is 689.4, which gives 689, while 522.6 gives
    // 523. A size of 0 gives width 0.
    struct Caso {
        QString testo;
        double dimensione;
        int twips;
    } casi[] = {
        {"", 8.25, 0},         {"n.", 8.25, 138},  // (556 + 278) × 8.25 × 20 / 1000 = 137.61
        {"Sonn.", 10, 523},                        // 2613 thousandths at 10 points = 522.6
        {"Sonn.   ", 10, 689},                     // three blanks more: 3447 thousandths
        {"è", 10, 111},                            // an accented letter is as wide as its base letter
        {"W", 20, 378},        {"x", 0, 0},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(larghezzaTestoTwips(c.testo, "MS Sans Serif", c.dimensione), c.twips)
            << c.testo.toStdString();
        EXPECT_EQ(larghezzaTestoTwips(c.testo, "Arial", c.dimensione), c.twips)
            << "the font's name does not matter";
    }
}

TEST(GridData, FormatStringDeclaresAlignedColumnsWithHeaderWidths) {
    GridData g;
    g.setRows(5);
    // Each part between bars is one column, and its leading sign sets the alignment without
    // becoming part of the header. Three parts make three columns; without a ";" part the 5 rows
    // stay.
    g.setFormatString("<n.|<Giocatore|>Punti");
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.riga(0), QStringList({"n.", "Giocatore", "Punti"}));
    EXPECT_EQ(g.ColAlignment(0), Allineamento::SinistraCentro);
    EXPECT_EQ(g.ColAlignment(1), Allineamento::SinistraCentro);
    EXPECT_EQ(g.ColAlignment(2), Allineamento::DestraCentro);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(g.ColWidth(c),
                  larghezzaTestoTwips(g.TextMatrix(0, c), "MS Sans Serif", 8.25) + kMargineColonnaTwips);
    EXPECT_EQ(g.ColWidth(0), 138 + kMargineColonnaTwips);
    EXPECT_EQ(g.FormatString(), "<n.|<Giocatore|>Punti");

    // Blanks count in the width and stay in the header; "^" centres; no sign leaves the general rule.
    g.setFontSize(10);
    // The width is worked out with the font size in force at this call, so the size has to be set
    // before the format string.
    g.setFormatString("^Sonn.   |x");
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.riga(0), QStringList({"Sonn.   ", "x"}));
    EXPECT_EQ(g.ColWidth(0), 689 + kMargineColonnaTwips);
    EXPECT_EQ(g.ColAlignment(0), Allineamento::CentroCentro);
    EXPECT_EQ(g.ColAlignment(1), Allineamento::Generale);

    // A ";" part names the rows in column 0 and sets the number of rows.
    g.setFormatString("|A|B;|uno|due");
    // The part after ";" starts with an empty name for the header row, then "uno" and "due": 3
    // rows in place of the 5 there were.
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(colonna(g, 0), QStringList({"uno", "due"}));
    // The header of column 0 is empty, so its width comes from the row names.
    EXPECT_EQ(g.ColWidth(0), larghezzaTestoTwips("uno", "", 10) + kMargineColonnaTwips);
}

TEST(GridData, WidthsAndHeightsReadBackExactly) {
    GridData g;
    g.setColWidth(0, 1);
    // Zero is a width of its own and reads back as 0; it is -1 that brings back the default.
    g.setColWidth(1, 0);
    g.setRowHeight(0, 7);
    EXPECT_EQ(g.ColWidth(0), 1);
    EXPECT_EQ(g.ColWidth(1), 0);
    EXPECT_EQ(g.RowHeight(0), 7);
    g.setColWidth(0, -1);
    g.setRowHeight(0, -1);
    EXPECT_EQ(g.ColWidth(0), kLarghezzaColonnaPredefinita);
    EXPECT_EQ(g.RowHeight(0), kAltezzaRigaPredefinita);
}

TEST(GridData, SizeChangesKeepTheCellsThatRemain) {
    GridData g;
    g.setRows(4);
    g.setCols(3);
    g.setTextMatrix(3, 2, "c");
    g.setTextMatrix(1, 1, "b");
    g.setRow(3);
    g.setCols(2);
    // Now 2 by 2: "c" at (3, 2) is lost, while "b" at (1, 1) lies inside both shapes and stays.
    g.setRows(2);
    EXPECT_EQ(g.TextMatrix(1, 1), "b");
    EXPECT_EQ(g.Row(), 1) << "the current row moves back inside the grid";
    g.setRows(4);
    EXPECT_EQ(g.TextMatrix(3, 1), "") << "new cells are empty";

    g.setRows(1);
    EXPECT_EQ(g.FixedRows(), 1) << "a header row alone is a valid grid";
    // Fixed rows cannot outnumber the rows, so an empty grid has none.
    g.setRows(0);
    EXPECT_EQ(g.FixedRows(), 0);
}

TEST(GridData, OutOfRangeAccessFailsWithBasicErrors) {
    GridData g;
    // On this 2 by 2 grid the valid indexes are 0 and 1. A bad index, a bad property value and the
    // removal of the only data row have three different error numbers. The cases share one grid,
    // and the row count checked at the end shows that the refused calls did not change it.
    struct Caso {
        const char *nome;
        std::function<void()> f;
        int errore;
    } casi[] = {
        {"read", [&] { g.TextMatrix(2, 0); }, errn::GridSubscriptOutOfRange},
        {"write", [&] { g.setTextMatrix(0, 2, "x"); }, errn::GridSubscriptOutOfRange},
        {"negative", [&] { g.TextMatrix(-1, 0); }, errn::GridSubscriptOutOfRange},
        {"width", [&] { g.ColWidth(5); }, errn::GridSubscriptOutOfRange},
        {"row", [&] { g.setRow(2); }, errn::GridSubscriptOutOfRange},
        {"add", [&] { g.AddItem("x", 4); }, errn::GridSubscriptOutOfRange},
        {"remove fixed", [&] { g.RemoveItem(0); }, errn::GridSubscriptOutOfRange},
        {"rows", [&] { g.setRows(-1); }, errn::InvalidPropertyValue},
        {"fixed", [&] { g.setFixedRows(3); }, errn::InvalidPropertyValue},
        {"width value", [&] { g.setColWidth(0, -2); }, errn::InvalidPropertyValue},
        {"last data row", [&] { g.RemoveItem(1); }, errn::CannotRemoveLastNonFixedRow},
    };
    for (const Caso &c : casi) EXPECT_EQ(numeroErrore(c.f), c.errore) << c.nome;
    EXPECT_EQ(g.Rows(), 2);
}

TEST(GridData, CurrentCellPropertiesAndDirectAccess) {
    GridData g;
    g.setRows(3);
    g.setCols(3);
    g.setRow(2);
    // Column 0 is a fixed column, and it can still hold the current cell and its formatting.
    g.setCol(0);
    g.setText("T");
    g.setCellBackColor(Qt::yellow);
    g.setCellForeColor(Qt::red);
    g.setCellFontBold(true);
    g.setCellAlignment(Allineamento::DestraBasso);
    EXPECT_EQ(g.TextMatrix(2, 0), "T");
    EXPECT_EQ(g.cellBackColor(2, 0), QColor(Qt::yellow));
    EXPECT_EQ(g.cellForeColor(2, 0), QColor(Qt::red));
    EXPECT_TRUE(g.cellFontBold(2, 0));
    EXPECT_EQ(g.cellAlignment(2, 0), Allineamento::DestraBasso);
    EXPECT_FALSE(g.cellFontBold(1, 0));
    EXPECT_EQ(g.cellAlignment(1, 0), Allineamento::Generale);

    // Setting Row or Col collapses the selection onto the current cell.
    g.setRowSel(1);
    // The selection now reaches column 2; setCol(1) below brings ColSel back to 1.
    g.setColSel(2);
    g.setRow(1);
    g.setCol(1);
    EXPECT_EQ(g.RowSel(), 1);
    EXPECT_EQ(g.ColSel(), 1);
    EXPECT_EQ(g.Text(), "");
}

TEST(GridData, AddRemoveAndClear) {
    GridData g;
    riempi(g, 3, {"1\tRossi\t4,5", "2\tBianchi"});
    // Inserted before row 1, so "Rossi" moves to row 2 and "Bianchi" to row 3. The fourth field
    // has no column and is dropped, while the missing third field of "Bianchi" reads as empty.
    g.AddItem("0\tVerdi\t1\textra", 1);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.riga(1), QStringList({"0", "Verdi", "1"}));
    EXPECT_EQ(g.riga(3), QStringList({"2", "Bianchi", ""}));
    g.RemoveItem(2);
    EXPECT_EQ(colonna(g, 1), QStringList({"Verdi", "Bianchi"}));

    g.setColWidth(1, 2000);
    g.setRow(1);
    g.setCellBackColor(Qt::green);
    // Clear empties texts and formatting but keeps the number of rows and the column widths.
    g.Clear();
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.riga(1), QStringList({"", "", ""}));
    EXPECT_FALSE(g.cellBackColor(1, 1).isValid());
    EXPECT_EQ(g.ColWidth(1), 2000);
}

TEST(GridData, SortIsStableNumericWithItalianCommas) {
    GridData g;
    // "x" has no number and counts as 0, between -1 and 4,5. " 4,50 " equals "4,5", so a, c and f
    // tie and keep this order in both directions: descending is not the ascending list reversed.
    riempi(g, 2, {"a\t4,5", "b\t10", "c\t4,5", "d\tx", "e\t-1", "f\t 4,50 ", "g\t12,25"});
    g.setCol(1);
    g.setTextMatrix(0, 1, "Punti");
    g.setSort(Ordinamento::NumericoDecrescente);
    EXPECT_EQ(colonna(g, 0), QStringList({"g", "b", "a", "c", "f", "d", "e"}));
    EXPECT_EQ(g.TextMatrix(0, 1), "Punti") << "the fixed row stays in place";
    g.setSort(Ordinamento::NumericoCrescente);
    EXPECT_EQ(colonna(g, 0), QStringList({"e", "d", "a", "c", "f", "b", "g"}));
}

TEST(GridData, SortOrdersCompareAsTheirKindSays) {
    // "2,5x" shows how the kinds differ. The numeric order reads its leading 2,5 and puts it
    // before 9, with the cells without a number tied at 0 ahead of it; the general order takes it
    // as a text, after 10; the text order compares characters, giving "10", "2,5x", "9".
    const QStringList celle = {"b", "10", "", "B", "9", "a", "2,5x"};
    struct Caso {
        Ordinamento o;
        QStringList atteso;
    } casi[] = {
        // Empty first, then whole numbers by value, then texts without regard to case.
        {Ordinamento::GeneraleCrescente, {"", "9", "10", "2,5x", "a", "b", "B"}},
        {Ordinamento::GeneraleDecrescente, {"b", "B", "a", "2,5x", "10", "9", ""}},
        {Ordinamento::TestoCrescente, {"", "10", "2,5x", "9", "B", "a", "b"}},
        {Ordinamento::TestoDecrescenteNoCase, {"b", "B", "a", "9", "2,5x", "10", ""}},
        {Ordinamento::NumericoCrescente, {"b", "", "B", "a", "2,5x", "9", "10"}},
    };
    for (const Caso &c : casi) {
        GridData g;
        riempi(g, 1, celle);
        // The only column would otherwise be a fixed one.
        g.setFixedCols(0);
        g.setCol(0);
        g.setSort(c.o);
        EXPECT_EQ(colonna(g, 0), c.atteso) << static_cast<int>(c.o);
    }
}

// The case folding matters for "_", which lies after "Z" and before "a" in ASCII: compared in
// lower case "ROSSI_MARIO" comes before "rossiA", in upper case it would come after it.
TEST(GridData, GeneralSortOfTextsOrdersAsTheCaseInsensitiveCompare) {
    // ASCII and other texts mixed, with the characters that lie between the two cases ("_", "^")
    // and names that differ only in case or length: each pair of texts keeps the order that
    // QString::compare without regard to case gives it, equal texts their original order.
    const QStringList celle = {"ROSSI_MARIO", "rossi mario", "Rossi^", "ROSSI", "rossi", "rossiA", "ÀLVARO", "alvaro",
                               "Zeta", "zeta[", "ZETA{", "D'ANGELO", "d'angelo nicolò", "NICOLÒ", "nicolo",
                               "Øre", "ss", "ß", "Ñandu", "nandu", "A", "a", "Ab", "aB", "~x", "@y"};
    QStringList atteso = celle;
    std::stable_sort(atteso.begin(), atteso.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    GridData g;
    riempi(g, 1, celle);
    g.setFixedCols(0);
    g.setCol(0);
    g.setSort(Ordinamento::GeneraleCrescente);
    EXPECT_EQ(colonna(g, 0), atteso);
}

TEST(GridData, GeneralSortOfLongTextsSharingTheirStartKeepsTheCompareAndEqualRowsInPlace) {
    // Names alike in their first eight characters or more, differing after them, in case alone or
    // not at all (those keep their original order, in either direction), with a NUL and a blank
    // within them, among numbers and empty cells.
    const QString nul = QStringLiteral("ROSSIMAR") + QChar(u'\0') + QStringLiteral("X");
    const QStringList testi = {"ROSSIMARIO", "rossimario", "ROSSIMAR", "rossimarina", "ROSSIMARIA B", "ROSSIMA",
                               "ROSSIMARIO", nul, "ROSSIMAR", "", "12", "rossimaria", "ROSSIMARINA", "rossimar io",
                               "ROSSIMARIÒ", "rossimario", "", "7"};
    // The general order compares kinds first: 0 for empty cells, 1 for numbers, 2 for texts. Only
    // cells of the same kind are compared by content.
    const auto genere = [](const QString &t) { return t.isEmpty() ? 0 : cellaNumerica(t) ? 1 : 2; };
    for (const Ordinamento o : {Ordinamento::GeneraleCrescente, Ordinamento::GeneraleDecrescente}) {
        const bool giu = o == Ordinamento::GeneraleDecrescente;
        // Row numbers are sorted, not the texts, so that equal texts such as the two "ROSSIMARIO"
        // can be told apart in the result.
        std::vector<int> atteso(size_t(testi.size()));
        for (int i = 0; i < testi.size(); ++i) atteso[size_t(i)] = i;
        std::stable_sort(atteso.begin(), atteso.end(), [&](int a, int b) {
            const QString &x = testi[a], &y = testi[b];
            int v = genere(x) - genere(y);
            if (v == 0 && genere(x) == 1) v = x.toInt() - y.toInt();
            if (v == 0 && genere(x) == 2) v = x.compare(y, Qt::CaseInsensitive);
            // Descending turns the comparison round and not the sorted list; with a stable sort,
            // equal rows then stay in their original order.
            return giu ? v > 0 : v < 0;
        });
        QStringList righe, attese;
        for (int i = 0; i < testi.size(); ++i) righe << QString::number(i) + QLatin1Char('\t') + testi[i];
        for (const int i : atteso) attese << QString::number(i);
        GridData g;
        riempi(g, 2, righe);
        g.setCol(1);
        g.setSort(o);
        EXPECT_EQ(colonna(g, 0), attese) << static_cast<int>(o);
    }
}

TEST(GridData, SortUsesColToColSelAsKeysAndRowToRowSelAsRange) {
    GridData g;
    riempi(g, 3, {"1\tB\t2", "2\tA\t9", "3\tB\t1", "4\tA\t3"});
    g.setRow(2);
    g.setCellBackColor(Qt::cyan);  // row "2": its formatting moves with it
    // setCol collapses the selection, so setColSel has to come after it.
    g.setCol(1);
    g.setColSel(2);
    // Column 1 is the first key and column 2 breaks its ties: A 3, A 9, B 1, B 2 are rows 4, 2, 3,
    // 1. The selection covers a single row, so all the data rows are sorted.
    g.setSort(Ordinamento::GeneraleCrescente);
    EXPECT_EQ(colonna(g, 0), QStringList({"4", "2", "3", "1"}));
    EXPECT_EQ(g.cellBackColor(2, 1), QColor(Qt::cyan));

    // Only rows 2 to 4 when the selection spans them.
    g.setCol(0);
    g.setRow(2);
    g.setRowSel(4);
    // Row 1 is outside the range and keeps "4"; below it 2, 3, 1 become 3, 2, 1.
    g.setSort(Ordinamento::NumericoDecrescente);
    EXPECT_EQ(colonna(g, 0), QStringList({"4", "3", "2", "1"}));
}

TEST(GridData, TopRowAndChangeSignal) {
    GridData g;
    QSignalSpy spy(&g, &GridData::cambiato);
    g.setRows(30);
    g.setTopRow(0);
    EXPECT_EQ(g.TopRow(), 1) << "the top row is below the fixed rows";
    g.setTopRow(12);
    EXPECT_EQ(g.TopRow(), 12);
    g.setRows(5);
    // With 5 rows the last one is row 4, so the top row moves back from 12 to it.
    EXPECT_EQ(g.TopRow(), 4);
    EXPECT_EQ(spy.count(), 4);
}

TEST(GridData, NumericCellsForTheGeneralRule) {
    // The whole cell must be one number: blanks around it, a sign and one comma or point are
    // accepted, while a sign alone, a second comma, a letter or a blank inside are not.
    const std::pair<QString, bool> casi[] = {
        {"4,5", true}, {" -12 ", true},  {"3.25", true}, {"+7", true}, {"", false},
        {"-", false},  {"4,5,1", false}, {"12a", false}, {",5", true}, {"1 2", false},
    };
    for (const auto &[testo, numero] : casi) EXPECT_EQ(cellaNumerica(testo), numero) << testo.toStdString();
}

TEST(GridData, CellFontReadsBackAsSetAndClearForgetsIt) {
    GridData g;
    g.setRows(2);
    g.setCols(2);
    // An empty name and size 0 are how a cell without a font of its own reads.
    EXPECT_EQ(g.cellFontName(1, 1), "");
    EXPECT_EQ(g.cellFontSize(1, 1), 0);
    g.setRow(1);
    g.setCol(1);
    g.setCellFontName("Arial");
    g.setCellFontSize(16);
    EXPECT_EQ(g.CellFontName(), "Arial");
    EXPECT_EQ(g.CellFontSize(), 16);
    EXPECT_EQ(g.cellFontSize(1, 0), 0);
    g.Clear();
    EXPECT_EQ(g.cellFontName(1, 1), "");
    EXPECT_EQ(g.cellFontSize(1, 1), 0);
}

TEST(GridData, ColPositionMovesACellsFormatsWidthAndAlignment) {
    GridData g;
    g.setRows(2);
    g.setFormatString("<a|>b|^c|d");
    // Letters A to D and widths 100 to 400 mark each column, so what moved with it can be
    // followed.
    for (int c = 0; c < 4; ++c) {
        g.setTextMatrix(1, c, QString(QChar('A' + c)));
        g.setColWidth(c, 100 * (c + 1));
    }
    g.setRow(1);
    g.setCol(1);
    g.setCellBackColor(Qt::red);
    g.setCellFontName("Courier");
    // Forwards: b goes last, c and d shift back; backwards: it comes first again.
    g.setColPosition(1, 3);
    EXPECT_EQ(g.riga(0), QStringList({"a", "c", "d", "b"}));
    EXPECT_EQ(g.riga(1), QStringList({"A", "C", "D", "B"}));
    EXPECT_EQ(g.ColWidth(3), 200);
    EXPECT_EQ(g.ColWidth(1), 300);
    EXPECT_EQ(g.ColAlignment(3), Allineamento::DestraCentro);
    EXPECT_EQ(g.ColAlignment(1), Allineamento::CentroCentro);
    EXPECT_EQ(g.cellBackColor(1, 3), QColor(Qt::red));
    EXPECT_EQ(g.cellFontName(1, 3), "Courier");
    EXPECT_FALSE(g.cellBackColor(1, 1).isValid());
    g.setColPosition(3, 0);
    EXPECT_EQ(g.riga(1), QStringList({"B", "A", "C", "D"}));
    EXPECT_EQ(g.ColWidth(0), 200);
    EXPECT_EQ(g.ColWidth(1), 100);
    // Moving a column onto its own place changes nothing.
    g.setColPosition(2, 2);
    EXPECT_EQ(g.riga(1), QStringList({"B", "A", "C", "D"}));
    EXPECT_EQ(numeroErrore([&] { g.setColPosition(4, 0); }), errn::GridSubscriptOutOfRange);
    EXPECT_EQ(numeroErrore([&] { g.setColPosition(0, -1); }), errn::GridSubscriptOutOfRange);
}

TEST(GridData, FormattingStaysWithItsCellThroughShapeChanges) {
    // A cell's formatting is held apart from its text and made when first set: setting one property
    // leaves the others at their defaults, and the whole set moves with the cell when rows are
    // inserted or removed before it and when the grid grows (its storage moved elsewhere).
    GridData g;
    riempi(g, 2, {"a\t1", "b\t2"});
    g.setRow(2);
    g.setCol(1);
    g.setCellBackColor(Qt::cyan);
    EXPECT_EQ(g.CellBackColor(), QColor(Qt::cyan));
    EXPECT_FALSE(g.CellForeColor().isValid());
    EXPECT_FALSE(g.CellFontBold());
    EXPECT_EQ(g.CellAlignment(), Allineamento::Generale);
    EXPECT_EQ(g.CellPicture(), "");
    EXPECT_EQ(g.CellFontName(), "");
    EXPECT_EQ(g.CellFontSize(), 0);
    g.setCellFontBold(true);
    g.setCellPicture("/x.bmp");

    // The formatted cell goes from row 2 to row 3 here, and back to row 2 when row 1 is removed
    // below.
    g.AddItem("z\t0", 1);
    g.setRows(1000);
    g.setCols(9);
    EXPECT_EQ(g.riga(3).mid(0, 2), QStringList({"b", "2"}));
    EXPECT_EQ(g.cellBackColor(3, 1), QColor(Qt::cyan));
    EXPECT_TRUE(g.cellFontBold(3, 1));
    EXPECT_EQ(g.cellPicture(3, 1), "/x.bmp");
    g.RemoveItem(1);
    EXPECT_EQ(g.cellBackColor(2, 1), QColor(Qt::cyan));
    EXPECT_TRUE(g.cellFontBold(2, 1));
    // The cells beside and above it have no colour, so the formatting moved without leaving a copy
    // or spreading.
    EXPECT_FALSE(g.cellBackColor(2, 0).isValid());
    EXPECT_FALSE(g.cellBackColor(1, 1).isValid());

    // The text given over by a bulk fill reads back as the text set.
    QString t = QStringLiteral("ROSSI MARIO");
    // With 999 rows and 9 columns this is the last cell. The string is moved from, so the check
    // compares with a literal and not with t.
    g.setTextMatrix(998, 8, std::move(t));
    EXPECT_EQ(g.TextMatrix(998, 8), "ROSSI MARIO");
}
