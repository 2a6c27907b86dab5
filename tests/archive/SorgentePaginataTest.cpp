// The paged source of the official lists viewer: moves across pages in table order and in name order
// (Null names first, equal names by their place), LIKE patterns, and no lock held between moves.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include "../platform/DbTestUtil.h"
#include "archive/SorgentePaginata.h"
#include "platform/Db.h"
#include "platform/Errore.h"

using namespace talmor;

namespace {

class Sorgente : public ::testing::Test {
protected:
    void SetUp() override {
        db.emplace(Database::crea(dir.filePath("liste.mdb")));
        db->esegui("CREATE TABLE Lista (Nome TEXT(20), Valore LONG)");
        db->esegui("CREATE INDEX Nome ON Lista (Nome)");
        int v = 0;
        for (const QVariant &n :
             {QVariant("rossi"), QVariant(), QVariant("O'BRIEN"), QVariant("ROSSI"), QVariant("5% SCONTO"),
              QVariant("A_B"), QVariant("Rossini"), QVariant(), QVariant("ABB"), QVariant("RUSSO")})
            db->esegui("INSERT INTO Lista (Nome, Valore) VALUES (?, ?)", {n, ++v});
    }
    // The values met moving from the first row to the last, then back from the last to the first.
    std::pair<QList<int>, QList<int>> giro(SorgentePaginata &s) {
        QList<int> avanti, indietro;
        for (bool ok = s.primo(); ok; ok = s.successivo()) avanti << s.campo("valore").toInt();
        for (bool ok = s.ultimo(); ok; ok = s.precedente()) indietro.prepend(s.campo("Valore").toInt());
        return {avanti, indietro};
    }

    QTemporaryDir dir;
    std::optional<Database> db;
};

}  // namespace

TEST_F(Sorgente, MovesAPageAtATimeInTableOrder) {
    SorgentePaginata s(3);
    s.apri(*db, {"lista", {}, {}});
    EXPECT_EQ(s.campi(), (QStringList{"Nome", "Valore"}));
    EXPECT_EQ(s.campo("NOME"), QVariant("rossi"));
    EXPECT_EQ(s.pagineLette(), 1);
    const auto [avanti, indietro] = giro(s);
    const QList<int> tutti{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(avanti, tutti);
    EXPECT_EQ(indietro, tutti);
    // At either end a move changes nothing.
    s.primo();
    EXPECT_FALSE(s.precedente());
    EXPECT_EQ(s.campo("Valore"), QVariant(1));
    s.ultimo();
    EXPECT_FALSE(s.successivo());
    EXPECT_EQ(s.campo("Valore"), QVariant(10));
    EXPECT_EQ(erroreDi([&] { s.campo("Altro"); }), errn::ItemNotFound);
}

TEST_F(Sorgente, NameOrderPutsNullFirstAndEqualNamesByPlace) {
    for (int pagina : {1, 2, 3, 100}) {
        SorgentePaginata s(pagina);
        s.apri(*db, {"Lista", "nome", {}});
        const auto [avanti, indietro] = giro(s);
        const QList<int> attesi{2, 8, 5, 6, 9, 3, 1, 4, 7, 10};
        EXPECT_EQ(avanti, attesi) << pagina;
        EXPECT_EQ(indietro, attesi) << pagina;
    }
}

TEST_F(Sorgente, PatternsAsJetReadsThem) {
    struct Caso {
        const char *motivo;
        QList<int> attesi;
    } casi[] = {
        {"ro*", {1, 4, 7}},       {"ROSSI*", {1, 4, 7}},   {"O'B*", {3}},    {"5%*", {5}},  {"A_*", {6}},
        {"R?SS*", {1, 4, 7, 10}}, {"*SS*", {1, 4, 7, 10}}, {"A#B*", {6, 9}}, {"[5]*", {5}}, {"ZZZ*", {}},
    };
    for (const Caso &c : casi) {
        SorgentePaginata s(2);
        s.apri(*db, {"Lista", "Nome", c.motivo});
        EXPECT_EQ(giro(s).first, c.attesi) << c.motivo;
        EXPECT_EQ(giro(s).second, c.attesi) << c.motivo;
    }
    SorgentePaginata s;
    s.apri(*db, {"Lista", "Nome", "ZZZ*"});
    EXPECT_FALSE(s.corrente());
    EXPECT_FALSE(s.campo("Nome").isValid());
    EXPECT_EQ(erroreDi([&] { s.apri(*db, {"Lista", "Nome", "AB["}); }), errn::SyntaxError);
    EXPECT_EQ(erroreDi([&] { s.apri(*db, {"Manca", {}, {}}); }), errn::InputTableNotFound);
}

TEST_F(Sorgente, AnOpenSourceHoldsNoLock) {
    SorgentePaginata s(3);
    s.apri(*db, {"Lista", "Nome", {}});
    s.successivo();
    s.successivo();
    s.successivo();  // the second page
    sqlite3 *altro = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(dir.filePath("liste.mdb")).constData(), &altro), SQLITE_OK);
    sqlite3_busy_timeout(altro, 0);
    EXPECT_EQ(sqlite3_exec(altro, "BEGIN IMMEDIATE; DELETE FROM Lista; COMMIT", nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(altro);
    sqlite3_close(altro);
    // The rows held stay; the next page is read from the table as it is now.
    EXPECT_EQ(s.campo("Valore"), QVariant(6));
    EXPECT_TRUE(s.successivo());
    EXPECT_TRUE(s.successivo());
    EXPECT_FALSE(s.successivo());
    EXPECT_FALSE(s.primo());
}
