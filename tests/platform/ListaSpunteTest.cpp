// The list with a check box per item: texts and numbers, checks by index, the top item.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/Errore.h"
#include "platform/ui/ListaSpunte.h"
#include "support/Errori.h"

using namespace talmor;

TEST(ListaSpunte, ItemsKeepTextNumberAndCheck) {
    ListaSpunte l;
    l.aggiungi("ROSSI MARIO", 7);
    l.aggiungi("BIANCHI ANNA", 3);
    ASSERT_EQ(l.quanti(), 2);
    EXPECT_EQ(l.testo(1), "BIANCHI ANNA");
    EXPECT_EQ(l.dato(0), 7);
    EXPECT_EQ(l.dato(1), 3);
    EXPECT_FALSE(l.spuntato(0));  // a new item is unchecked
    l.setSpuntato(1, true);
    EXPECT_FALSE(l.spuntato(0));
    EXPECT_TRUE(l.spuntato(1));
    // Item 1 is already checked here and item 0 is not, so the call must set a state: flipping
    // each box would leave item 1 unchecked.
    l.spuntaTutti(true);
    EXPECT_TRUE(l.spuntato(0) && l.spuntato(1));
    l.spuntaTutti(false);
    EXPECT_FALSE(l.spuntato(0) || l.spuntato(1));
    l.svuota();
    EXPECT_EQ(l.quanti(), 0);
}

TEST(ListaSpunte, AnIndexOutsideTheListIsError381) {
    ListaSpunte l;
    l.aggiungi("A", 1);
    // With one item only index 0 is valid; -1 and 1 are the nearest values on either side of it,
    // and each accessor has to refuse both.
    for (int indice : {-1, 1}) {
        EXPECT_EQ(numeroErrore([&] { l.spuntato(indice); }), errn::GridSubscriptOutOfRange) << indice;
        EXPECT_EQ(numeroErrore([&] { l.setSpuntato(indice, true); }), errn::GridSubscriptOutOfRange)
            << indice;
        EXPECT_EQ(numeroErrore([&] { l.dato(indice); }), errn::GridSubscriptOutOfRange) << indice;
        EXPECT_EQ(numeroErrore([&] { l.testo(indice); }), errn::GridSubscriptOutOfRange) << indice;
    }
}

// A click on an item's box checks it, as a person's does.
TEST(ListaSpunte, AClickOnTheBoxTogglesTheCheck) {
    ListaSpunte l;
    l.resize(200, 100);
    l.aggiungi("A", 1);
    l.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&l));
    // visualItemRect answers in viewport coordinates, so the click goes to the viewport and not to
    // the list. Eight pixels from the left edge lands on the box, not on the text.
    const QRect r = l.visualItemRect(l.item(0));
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 8, r.center().y()));
    EXPECT_TRUE(l.spuntato(0));
}

TEST(ListaSpunte, TheTopItemFollowsTheScroll) {
    ListaSpunte l;
    // At 60 pixels high only a few of the 30 rows fit, which leaves enough scroll range for row 10
    // to reach the top.
    l.resize(200, 60);
    for (int i = 0; i < 30; ++i) l.aggiungi(QString::number(i), i);
    l.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&l));
    EXPECT_EQ(l.primoVisibile(), 0);
    l.setPrimoVisibile(10);
    EXPECT_EQ(l.primoVisibile(), 10);
    l.setPrimoVisibile(0);
    EXPECT_EQ(l.primoVisibile(), 0);
}
