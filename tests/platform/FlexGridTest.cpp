#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"

using namespace talmor;

namespace {

QVariant dato(const FlexGrid &v, int r, int c, int ruolo) {
    return v.model()->index(r, c).data(ruolo);
}

}  // namespace

TEST(FlexGrid, ShowsTheDataInTheGridsOwnNumbering) {
    FlexGrid v;
    GridData &g = v.dati();
    g.setFormatString("<n.|<Giocatore|>Punti");
    g.AddItem("1\tRossi\t4,5");
    g.setColWidth(1, 1500);
    g.setRowHeight(1, 300);
    g.setRow(2);
    g.setCol(1);
    g.setCellFontBold(true);
    g.setCellBackColor(Qt::yellow);
    g.setCellForeColor(Qt::blue);
    g.setCellAlignment(Allineamento::CentroBasso);
    v.aggiorna();

    EXPECT_TRUE(v.horizontalHeader()->isHidden());
    EXPECT_TRUE(v.verticalHeader()->isHidden());
    ASSERT_EQ(v.model()->rowCount(), 3);
    ASSERT_EQ(v.model()->columnCount(), 3);
    EXPECT_EQ(dato(v, 0, 1, Qt::DisplayRole).toString(), "Giocatore");
    EXPECT_EQ(dato(v, 2, 2, Qt::DisplayRole).toString(), "4,5");
    EXPECT_EQ(v.columnWidth(1), 100);
    EXPECT_EQ(v.columnWidth(0), qRound(g.ColWidth(0) / 15.0));
    EXPECT_EQ(v.rowHeight(1), 20);
    EXPECT_EQ(v.rowHeight(0), 16);

    using A = Qt::Alignment;
    EXPECT_EQ(dato(v, 1, 2, Qt::TextAlignmentRole).value<A>(), A(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(dato(v, 1, 0, Qt::TextAlignmentRole).value<A>(), A(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(dato(v, 2, 1, Qt::TextAlignmentRole).value<A>(), A(Qt::AlignHCenter | Qt::AlignBottom));
    EXPECT_TRUE(dato(v, 2, 1, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(dato(v, 1, 1, Qt::FontRole).isValid());
    EXPECT_EQ(dato(v, 2, 1, Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(dato(v, 2, 1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    // Fixed cells look like headers; the others keep the view's own background.
    EXPECT_EQ(dato(v, 0, 2, Qt::BackgroundRole).value<QColor>(),
              QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(dato(v, 2, 0, Qt::BackgroundRole).value<QColor>(),
              QApplication::palette().color(QPalette::Button));
    EXPECT_FALSE(dato(v, 1, 2, Qt::BackgroundRole).isValid());
    EXPECT_EQ(v.currentIndex(), v.model()->index(2, 1));
}

TEST(FlexGrid, GeneralAlignmentPutsNumbersRight) {
    FlexGrid v;
    v.dati().setTextMatrix(1, 1, " 12,5");
    v.dati().setTextMatrix(1, 0, "Rossi");
    v.aggiorna();
    EXPECT_EQ(dato(v, 1, 1, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(dato(v, 1, 0, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST(FlexGrid, FollowsChangesOfShapeAtTheNextTurnOfTheEventLoop) {
    FlexGrid v;
    v.dati().setRows(10);
    v.dati().setCols(4);
    EXPECT_EQ(v.model()->rowCount(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(v.model()->rowCount(), 10);
    EXPECT_EQ(v.model()->columnCount(), 4);
    // Shrinking: until the view follows, cells outside the data read as nothing.
    v.dati().setRows(3);
    EXPECT_FALSE(dato(v, 8, 1, Qt::DisplayRole).isValid());
    QCoreApplication::processEvents();
    EXPECT_EQ(v.model()->rowCount(), 3);
}

TEST(FlexGrid, ClicksSetTheCurrentCellBeforeTheirSignals) {
    FlexGrid v;
    GridData &g = v.dati();
    g.setRows(5);
    g.setCols(4);
    QStringList eventi;
    QObject::connect(&v, &FlexGrid::Click, [&] {
        eventi
            << QStringLiteral("Click %1,%2 %3,%4").arg(g.Row()).arg(g.Col()).arg(g.RowSel()).arg(g.ColSel());
    });
    QObject::connect(&v, &FlexGrid::DblClick,
                     [&] { eventi << QStringLiteral("DblClick %1,%2").arg(g.Row()).arg(g.Col()); });

    v.clicca(3, 2);
    v.doppioClick(4, 1);
    v.clicca(0, 3);  // a header cell selects its column's data rows
    v.clicca(2, 0);  // a row header selects the row
    EXPECT_EQ(eventi, QStringList({"Click 3,2 3,2", "Click 4,1 4,1", "DblClick 4,1", "Click 1,3 4,3",
                                   "Click 2,1 2,3"}));
}

TEST(FlexGrid, MouseClicksGoThroughTheSameRoute) {
    FlexGrid v;
    v.dati().setRows(4);
    v.dati().setCols(3);
    v.resize(400, 200);
    v.show();
    v.aggiorna();
    QStringList eventi;
    QObject::connect(&v, &FlexGrid::Click, [&] {
        eventi << QStringLiteral("Click %1,%2").arg(v.dati().Row()).arg(v.dati().Col());
    });
    QObject::connect(&v, &FlexGrid::DblClick, [&] { eventi << QStringLiteral("DblClick"); });
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, v.visualRect(v.model()->index(3, 2)).center());
    // A person's double click: press and release, then the double click and its release.
    const QPoint cella = v.visualRect(v.model()->index(2, 1)).center();
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, cella);
    QTest::mouseDClick(v.viewport(), Qt::LeftButton, {}, cella);
    QTest::mouseRelease(v.viewport(), Qt::LeftButton, {}, cella);
    EXPECT_EQ(eventi, QStringList({"Click 3,2", "Click 2,1", "DblClick"}));
}

TEST(FlexGrid, NeverWrittenCharactersAreNotShown) {
    FlexGrid v;
    v.dati().setRows(2);
    v.dati().setCols(2);
    v.dati().setTextMatrix(1, 1, QStringLiteral("12") + QString(4, QChar(0)));
    v.aggiorna();
    EXPECT_EQ(dato(v, 1, 1, Qt::DisplayRole).toString(), QStringLiteral("12"));
    EXPECT_EQ(v.dati().TextMatrix(1, 1).size(), 6);
}

TEST(FlexGrid, GeometryInTwipsReadsBackAsSet) {
    QWidget finestra;
    FlexGrid *v = new FlexGrid(&finestra);
    v->setGeometriaTwips(10, 750, 11550, 3100);
    EXPECT_EQ(v->geometry(), QRect(1, 50, 770, 207));
    EXPECT_EQ(v->sinistraTwips(), 10);
    EXPECT_EQ(v->altoTwips(), 750);
    EXPECT_EQ(v->larghezzaTwips(), 11550);
    EXPECT_EQ(v->altezzaTwips(), 3100);
    v->setGeometry(2, 3, 100, 40);  // moved some other way: the pixels, in twips
    EXPECT_EQ(v->sinistraTwips(), 30);
    EXPECT_EQ(v->altezzaTwips(), 600);
}

TEST(FlexGrid, TopRowScrollsTheViewAndScrollingSetsIt) {
    FlexGrid v;
    GridData &g = v.dati();
    g.setRows(60);
    g.setTopRow(20);
    v.resize(300, 160);
    v.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(v.rowAt(0), 20);

    v.verticalScrollBar()->setValue(7);
    EXPECT_EQ(g.TopRow(), 7);
    g.setTopRow(30);
    v.aggiorna();
    EXPECT_EQ(v.rowAt(0), 30);
}

TEST(FlexGrid, FixedRowsAndColumnsStayWhileTheRestScrolls) {
    FlexGrid v;
    GridData &g = v.dati();
    g.setRows(101);
    g.setCols(12);
    g.setTextMatrix(0, 1, QStringLiteral("Giocatore"));
    g.setTextMatrix(100, 0, QStringLiteral("100"));
    v.resize(300, 160);
    v.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(v.rowAt(0), 1);  // opens on its first row
    v.verticalScrollBar()->setValue(v.verticalScrollBar()->maximum());
    v.horizontalScrollBar()->setValue(v.horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_GT(v.rowAt(0), 90);
    EXPECT_GT(v.columnAt(0), 5);
    auto *righe = v.findChild<QTableView *>(QStringLiteral("righeFisse"));
    auto *colonne = v.findChild<QTableView *>(QStringLiteral("colonneFisse"));
    ASSERT_TRUE(righe && colonne);
    EXPECT_TRUE(righe->isVisible());
    EXPECT_TRUE(colonne->isVisible());
    // The heading row lies over the top of the grid, the fixed column down its left.
    EXPECT_EQ(righe->rowAt(0), 0);
    EXPECT_EQ(righe->height(), v.rowHeight(0));
    EXPECT_EQ(righe->geometry().top(), v.viewport()->geometry().top() - v.rowHeight(0));
    EXPECT_EQ(colonne->columnAt(0), 0);
    EXPECT_EQ(colonne->rowAt(0), v.rowAt(0));
    EXPECT_EQ(righe->columnAt(0), v.columnAt(0));
    // A click on the heading row is a click on a fixed cell of its column.
    int cliccate = 0;
    QObject::connect(&v, &FlexGrid::Click, [&] { ++cliccate; });
    QTest::mouseClick(righe->viewport(), Qt::LeftButton, {}, righe->visualRect(righe->model()->index(0, v.columnAt(0))).center());
    EXPECT_EQ(cliccate, 1);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.RowSel(), 100);
}

namespace {

// The top of row r as drawn by a view, on the screen.
int altoRiga(const QTableView &v, int r) {
    return v.viewport()->mapToGlobal(v.visualRect(v.model()->index(r, 0)).topLeft()).y();
}

int sinistraColonna(const QTableView &v, int c) {
    return v.viewport()->mapToGlobal(v.visualRect(v.model()->index(0, c)).topLeft()).x();
}

}  // namespace

// The fixed column draws each row at the height of the same row in the body, the heading row ends
// where the body begins, whether the rows all fit or the grid is scrolled to
// its middle or to its end (where the last row is aligned to the bottom, not to a whole row).
// A grid of its heading rows alone shows them once, in the fixed view: the body below is empty.
TEST(FlexGrid, AGridWithoutDataRowsShowsItsHeadingOnce) {
    FlexGrid v;
    GridData &g = v.dati();
    g.setRows(1);
    g.setCols(3);
    g.setTextMatrix(0, 1, QStringLiteral("Giocatore"));
    v.resize(300, 160);
    v.show();
    QCoreApplication::processEvents();
    auto *righe = v.findChild<QTableView *>(QStringLiteral("righeFisse"));
    ASSERT_TRUE(righe);
    EXPECT_EQ(righe->rowAt(0), 0);
    EXPECT_EQ(v.rowAt(0), -1);
    EXPECT_EQ(v.rowAt(v.viewport()->height() - 1), -1);
    // A data row added later is shown under the heading.
    g.setRows(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(v.rowAt(0), 1);
}

TEST(FlexGrid, FixedViewsLineUpWithTheBody) {
    struct Caso {
        const char *nome;
        int righe;
        int altezzaIntestazione;  // twips
        bool inFondo;
    };
    for (const Caso &caso : {Caso{"all rows fit", 4, 330, false}, Caso{"a tall heading, rows fit", 4, 500, false},
                             Caso{"scrolled to the middle", 101, 330, false},
                             Caso{"scrolled to the end", 101, 500, true}}) {
        SCOPED_TRACE(caso.nome);
        FlexGrid v;
        GridData &g = v.dati();
        g.setRows(caso.righe);
        g.setCols(14);
        g.setRowHeight(0, caso.altezzaIntestazione);
        v.resize(310, 167);
        v.show();
        QCoreApplication::processEvents();
        if (caso.righe > 50) {
            QScrollBar *sv = v.verticalScrollBar(), *so = v.horizontalScrollBar();
            sv->setValue(caso.inFondo ? sv->maximum() : (sv->minimum() + sv->maximum()) / 2);
            so->setValue(caso.inFondo ? so->maximum() : (so->minimum() + so->maximum()) / 2);
            QCoreApplication::processEvents();
        }
        auto *righe = v.findChild<QTableView *>(QStringLiteral("righeFisse"));
        auto *colonne = v.findChild<QTableView *>(QStringLiteral("colonneFisse"));
        ASSERT_TRUE(righe && colonne);
        const int prima = v.rowAt(0), primaColonna = v.columnAt(0);
        ASSERT_GE(prima, 1);
        ASSERT_GE(primaColonna, 1);
        // No strip between the heading and the body, and no fixed cell drawn again in the body.
        const QPoint corpo = v.viewport()->mapToGlobal(QPoint(0, 0));
        EXPECT_EQ(altoRiga(*righe, 0) + v.rowHeight(0), corpo.y());
        EXPECT_EQ(sinistraColonna(*colonne, 0) + v.columnWidth(0), corpo.x());
        EXPECT_LE(altoRiga(v, prima), corpo.y());
        EXPECT_LE(sinistraColonna(v, primaColonna), corpo.x());
        // The body paints the rows and columns its hidden headers span: all it shows.
        EXPECT_GE(v.verticalHeader()->height(), v.viewport()->height());
        EXPECT_GE(v.horizontalHeader()->width(), v.viewport()->width());
        for (int r = prima; r < std::min(prima + 6, caso.righe); ++r) EXPECT_EQ(altoRiga(*colonne, r), altoRiga(v, r)) << r;
        for (int c = primaColonna; c < primaColonna + 3; ++c)
            EXPECT_EQ(sinistraColonna(*righe, c), sinistraColonna(v, c)) << c;
    }
}

// The screen's twips per pixel follow the program's font when it sets them: positions and sizes of
// controls and grids scale with them, and 15 stays the mapping of a font as wide as the layouts'.
TEST(Geometria, TheScreensMappingFollowsTheFontWhenSet) {
    struct Caso {
        double larghezzaMedia, twipsPerPixel;
    } casi[] = {{6, 15}, {7.5, 12}, {5, 18}, {0, 15}};
    for (const Caso &c : casi) EXPECT_DOUBLE_EQ(twipsPerPixelPerCarattere(c.larghezzaMedia), c.twipsPerPixel);

    ASSERT_EQ(twipsPerPixel(), 15);
    impostaTwipsPerPixel(12);
    QWidget finestra;
    QWidget *w = new QWidget(&finestra);
    posizionaTwips(w, 120, 240, 1200, 300);
    FlexGrid *g = new FlexGrid(&finestra);
    g->dati().setColWidth(0, 600);
    g->aggiorna();
    g->setGeometriaTwips(0, 1200, 2400, 1200);
    const QRect geometria = w->geometry(), griglia = g->geometry();
    const int colonna = g->columnWidth(0);
    impostaTwipsPerPixel(15);
    EXPECT_EQ(geometria, QRect(10, 20, 100, 25));
    EXPECT_EQ(griglia, QRect(0, 100, 200, 100));
    EXPECT_EQ(colonna, 50);
}

TEST(FlexGrid, ShowsTheCellFont) {
    FlexGrid v;
    GridData &g = v.dati();
    g.setRows(2);
    g.setCols(2);
    g.setRow(1);
    g.setCol(1);
    g.setCellFontSize(16);
    g.setCellFontName("Courier New");
    v.aggiorna();
    const QFont f = dato(v, 1, 1, Qt::FontRole).value<QFont>();
    EXPECT_EQ(f.pointSizeF(), 16);
    EXPECT_EQ(f.family(), "Courier New");
    EXPECT_FALSE(f.bold());
    EXPECT_FALSE(dato(v, 1, 0, Qt::FontRole).isValid());
}
