// The table model that data-bound grids and text boxes show.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>

#include "DbTestUtil.h"
#include "platform/TabellaModel.h"

using namespace talmor;

namespace {

// Gives each test a new database with two players, Rossi then Bianchi. Members are destroyed in
// reverse order, so the model goes before the database it shows, and the database before its
// folder.
class TabellaModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The database waits for SetUp because it needs a valid folder; std::optional lets it
        // start out empty.
        db.emplace(Database::crea(dir.filePath("prova.mdb")));
        db->esegui(
            "CREATE TABLE Giocatori (Id COUNTER, Nome TEXT(10), Nascita DATETIME, Punti DOUBLE, Circolo "
            "TEXT(2))");
        db->esegui("CREATE TABLE Circoli (Sigla TEXT(2), Nome TEXT(20))");
        db->esegui(
            "INSERT INTO Giocatori (Nome, Nascita, Punti, Circolo) VALUES ('Rossi', #1/5/2024#, 2.5, Null)");
        db->esegui("INSERT INTO Giocatori (Nome, Punti) VALUES ('Bianchi', 3)");
    }
    // Reads a cell as a grid would show it, finding the column by field name.
    QString cella(int riga, const QString &campo) const {
        return m.data(m.index(riga, m.colonna(campo))).toString();
    }
    QModelIndex indice(int riga, const QString &campo) const { return m.index(riga, m.colonna(campo)); }

    QTemporaryDir dir;
    std::optional<Database> db;
    TabellaModel m;
};

}  // namespace

TEST_F(TabellaModelTest, MostraICampiPerNome) {
    m.apri(*db, "SELECT * FROM Giocatori ORDER BY Nome");
    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_EQ(m.columnCount(), 5);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Nome");
    // Field names are matched without regard to case.
    EXPECT_EQ(m.colonna("NASCITA"), 2);
    EXPECT_EQ(cella(0, "Nome"), "Bianchi");
    EXPECT_EQ(cella(1, "Nascita"), "05/01/2024");
    EXPECT_EQ(cella(1, "Punti"), "2,5");
    // Null shows as empty text; valore, checked next, still tells it apart from a real empty
    // string.
    EXPECT_EQ(cella(1, "Circolo"), "");
    EXPECT_FALSE(m.valore(1, m.colonna("Circolo")).isValid());
    // The counter is assigned by the database, so its column refuses editing.
    EXPECT_FALSE(m.flags(indice(0, "Id")) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(indice(0, "Nome")) & Qt::ItemIsEditable);
}

// Typed text is converted to the field's type before storing: "06/01/2024" is 6 January, and an
// empty text becomes Null.
TEST_F(TabellaModelTest, LeModificheTornanoAllaTabella) {
    m.apri(*db, "Giocatori");
    QList<int> errori;
    QObject::connect(&m, &TabellaModel::errore, [&](int n, const QString &) { errori << n; });
    EXPECT_TRUE(m.setData(indice(0, "Nome"), "Verdi"));
    EXPECT_TRUE(m.setData(indice(0, "Nascita"), "06/01/2024"));
    EXPECT_TRUE(m.setData(indice(0, "Punti"), ""));
    // Twelve characters do not fit in TEXT(10): setData returns false, the signal carries the
    // error number, and the "Verdi" written earlier remains.
    EXPECT_FALSE(m.setData(indice(0, "Nome"), "Troppo lungo"));
    EXPECT_EQ(errori, QList<int>{errn::FieldTooSmall});
    // A separate recordset reads the table itself, proving that the edits went beyond the model's
    // own copy.
    Recordset rs = db->apriRecordset("SELECT * FROM Giocatori WHERE Id = 1");
    EXPECT_EQ(rs.campo("Nome"), QVariant("Verdi"));
    EXPECT_EQ(rs.campo("Nascita"), QVariant(QDate(2024, 1, 6)));
    EXPECT_FALSE(rs.campo("Punti").isValid());
    db->esegui("INSERT INTO Giocatori (Nome) VALUES ('Neri')");
    // A row inserted outside the model is picked up by this call.
    m.aggiorna();
    EXPECT_EQ(m.rowCount(), 3);
}

// Only Bianchi has a club, and "ab" matches "AB" regardless of case, so one row results. Both
// tables have a Nome, hence the qualified column names. Editing is refused both in the flags and
// in setData.
TEST_F(TabellaModelTest, UnJoinSiMostraSoltanto) {
    db->esegui("INSERT INTO Circoli VALUES ('AB', 'Scacchi')");
    db->esegui("UPDATE Giocatori SET Circolo = 'ab' WHERE Nome = 'Bianchi'");
    m.apri(*db, "SELECT * FROM Giocatori INNER JOIN Circoli ON Giocatori.Circolo = Circoli.Sigla");
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(cella(0, "Circoli.Nome"), "Scacchi");
    EXPECT_FALSE(m.flags(indice(0, "Giocatori.Nome")) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.setData(indice(0, "Giocatori.Nome"), "X"));
}
