// The simple combo: sorted entries, the list always open beneath the box, typing that selects,
// a click on the list that fires activated.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

#include "platform/ui/ComboSemplice.h"

using namespace talmor;

namespace {

QStringList voci(const QComboBox &c) {
    QStringList v;
    for (int i = 0; i < c.count(); ++i) v << c.itemText(i);
    return v;
}

// A shown window holding a combo with the entries added in this order, each with its position in
// the adding as data.
struct Finestra {
    QWidget w;
    ComboSemplice *c = new ComboSemplice(&w);
    explicit Finestra(const QStringList &testi = {"ROSSI MARIO", "bianchi anna", "Verdi Ugo", "BIANCHI ANNA",
                                                  "BIANCHINI LEA"}) {
        w.resize(400, 300);
        c->setGeometry(10, 20, 300, 120);
        for (int i = 0; i < testi.size(); ++i) c->addItem(testi[i], i);
        w.show();
    }
    QRect rettangoloVoce(int i) const { return c->lista()->visualRect(c->model()->index(i, 0)); }
};

}  // namespace

TEST(ComboSemplice, KeepsEntriesInTextOrderAsTheyAreAdded) {
    Finestra f;
    // Without regard to case; equal texts in the order they came.
    EXPECT_EQ(voci(*f.c),
              QStringList({"bianchi anna", "BIANCHI ANNA", "BIANCHINI LEA", "ROSSI MARIO", "Verdi Ugo"}));
    QList<int> dati;
    for (int i = 0; i < f.c->count(); ++i) dati << f.c->itemData(i).toInt();
    EXPECT_EQ(dati, QList<int>({1, 3, 4, 0, 2}));

    f.c->addItems({"ZANI PIO", "ALBA LIA"});
    EXPECT_EQ(f.c->itemText(0), "ALBA LIA");
    EXPECT_EQ(f.c->itemText(f.c->count() - 1), "ZANI PIO");
    // Adding chooses no entry and leaves the box as it was.
    EXPECT_EQ(f.c->currentIndex(), -1);
    EXPECT_EQ(f.c->currentText(), QString());
    ComboSemplice vuota;
    vuota.setEditText("zz");
    vuota.addItem("ROSSI MARIO");
    EXPECT_EQ(vuota.currentIndex(), -1);
    EXPECT_EQ(vuota.currentText(), "zz");
}

TEST(ComboSemplice, TheListIsOpenBeneathTheBoxWithoutAnyClick) {
    Finestra f;
    QListView *l = f.c->lista();
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->model(), f.c->model());
    const QRect casella = f.c->lineEdit()->geometry();
    EXPECT_EQ(casella.topLeft(), QPoint(0, 0));
    EXPECT_EQ(casella.width(), 300);
    EXPECT_LT(casella.height(), 60);
    EXPECT_EQ(l->geometry(), QRect(0, casella.height(), 300, 120 - casella.height()));
    EXPECT_FALSE(f.rettangoloVoce(0).isEmpty());

    // Nothing drops down, by code or by key, and choosing an entry leaves the box where it is.
    f.c->showPopup();
    QTest::keyClick(f.c->lineEdit(), Qt::Key_F4);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    f.c->setCurrentIndex(2);
    EXPECT_EQ(f.c->lineEdit()->geometry(), casella);
    EXPECT_TRUE(l->isVisible());
}

TEST(ComboSemplice, TheListShowsTheCurrentEntry) {
    Finestra f;
    QListView *l = f.c->lista();
    f.c->setCurrentIndex(3);
    EXPECT_EQ(l->currentIndex().row(), 3);
    EXPECT_TRUE(l->selectionModel()->isRowSelected(3, {}));
    f.c->setCurrentIndex(-1);
    EXPECT_FALSE(l->selectionModel()->hasSelection());
    EXPECT_EQ(f.c->currentText(), QString());
}

TEST(ComboSemplice, TypingSelectsTheFirstEntryThatBeginsWithTheTextAndFiresNothing) {
    struct Caso {
        const char *digitato;
        int voce;  // -1: none
    } const casi[] = {{"b", 0},         {"BIANCHIN", 2},     {"bianchi a", 0}, {"ve", 4},
                      {"verdi ugo", 4}, {"BIANCHI ANNA", 0}, {"x", -1},        {"rossi mario ", -1}};
    for (const Caso &caso : casi) {
        Finestra f;
        QSignalSpy attivata(f.c, &QComboBox::activated);
        const QString t = QString::fromUtf8(caso.digitato);
        QTest::keyClicks(f.c->lineEdit(), t);
        EXPECT_EQ(f.c->currentIndex(), caso.voce) << caso.digitato;
        EXPECT_EQ(f.c->lista()->selectionModel()->isRowSelected(caso.voce, {}), caso.voce >= 0)
            << caso.digitato;
        EXPECT_EQ(f.c->lineEdit()->text(), t) << caso.digitato;
        EXPECT_EQ(f.c->lineEdit()->cursorPosition(), t.size()) << caso.digitato;
        // Neither Return nor leaving the box chooses the entry.
        QTest::keyClick(f.c->lineEdit(), Qt::Key_Return);
        emit f.c->lineEdit()->editingFinished();
        EXPECT_EQ(attivata.count(), 0) << caso.digitato;
        EXPECT_EQ(f.c->lineEdit()->text(), t) << caso.digitato;
    }
}

TEST(ComboSemplice, EmptyingTheBoxSelectsNothingAndTextByCodeSelectsToo) {
    Finestra f;
    QTest::keyClicks(f.c->lineEdit(), "ro");
    EXPECT_EQ(f.c->currentIndex(), 3);
    QTest::keyClick(f.c->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(f.c->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(f.c->currentIndex(), -1);
    f.c->setEditText("verdi");
    EXPECT_EQ(f.c->currentIndex(), 4);
    EXPECT_EQ(f.c->currentText(), "verdi");
    f.c->clearEditText();
    EXPECT_EQ(f.c->currentIndex(), -1);
}

TEST(ComboSemplice, AClickOnAnEntryChoosesItAndFiresActivated) {
    Finestra f;
    QSignalSpy attivata(f.c, &QComboBox::activated);
    QTest::keyClicks(f.c->lineEdit(), "bianchi");
    QTest::mouseClick(f.c->lista()->viewport(), Qt::LeftButton, {}, f.rettangoloVoce(3).center());
    ASSERT_EQ(attivata.count(), 1);
    EXPECT_EQ(attivata[0][0].toInt(), 3);
    EXPECT_EQ(f.c->currentIndex(), 3);
    EXPECT_EQ(f.c->currentText(), "ROSSI MARIO");

    // The entry that is current already: clicked again, it fires again.
    QTest::mouseClick(f.c->lista()->viewport(), Qt::LeftButton, {}, f.rettangoloVoce(3).center());
    ASSERT_EQ(attivata.count(), 2);
    EXPECT_EQ(attivata[1][0].toInt(), 3);
}

TEST(ComboSemplice, MovingThroughTheListByKeyChoosesAndFiresActivated) {
    Finestra f;
    QSignalSpy attivata(f.c, &QComboBox::activated);
    f.c->setCurrentIndex(1);
    QTest::keyClick(f.c->lista(), Qt::Key_Down);
    ASSERT_EQ(attivata.count(), 1);
    EXPECT_EQ(attivata[0][0].toInt(), 2);
    EXPECT_EQ(f.c->currentText(), "BIANCHINI LEA");

    // The arrow keys in the box move through the list as well.
    QTest::keyClick(f.c->lineEdit(), Qt::Key_Down);
    ASSERT_EQ(attivata.count(), 2);
    EXPECT_EQ(attivata[1][0].toInt(), 3);
    EXPECT_EQ(f.c->lista()->currentIndex().row(), 3);
}

TEST(ComboSemplice, DoubleClickOnTheListClicksThenFiresDblClick) {
    Finestra f;
    QSignalSpy attivata(f.c, &QComboBox::activated);
    QSignalSpy doppio(f.c, &ComboSemplice::DblClick);
    // A person's double click: the first press clicks the entry, the second fires the double click.
    QTest::mouseClick(f.c->lista()->viewport(), Qt::LeftButton, {}, f.rettangoloVoce(2).center());
    EXPECT_EQ(doppio.count(), 0);
    QTest::mouseDClick(f.c->lista()->viewport(), Qt::LeftButton, {}, f.rettangoloVoce(2).center());
    ASSERT_EQ(doppio.count(), 1);
    EXPECT_EQ(doppio[0][0].toInt(), 2);
    EXPECT_EQ(f.c->currentIndex(), 2);

    // The same through the call the scenarios use.
    attivata.clear();
    f.c->doppioClick(3);
    ASSERT_EQ(attivata.count(), 1);
    ASSERT_EQ(doppio.count(), 2);
    EXPECT_EQ(doppio[1][0].toInt(), 3);
    EXPECT_EQ(f.c->currentText(), "ROSSI MARIO");
}
