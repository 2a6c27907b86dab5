// The database layer on a real file: values, recordsets, errors, connections.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <random>

#include "DbTestUtil.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "support/Integrita.h"
#include "support/ContenutoFile.h"

using namespace talmor;
using talmor::test::contenutoFile;

namespace {

// Gives each test its own temporary directory holding a new database with an empty Giocatori
// table. gtest builds a fresh fixture object per test, so counters start again at 1 and the
// literal Ids expected below hold whatever order the tests run in.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to
        // dereference an empty db.
        ASSERT_TRUE(dir.isValid());
        db.emplace(Database::crea(percorso()));
        db->esegui(
            "CREATE TABLE Giocatori (Id COUNTER, Nome TEXT(10), Codice TEXT(4), Attivo YESNO, "
            "Nascita DATETIME, Punti DOUBLE, Circolo TEXT(2))");
    }
    QString percorso() const { return dir.filePath("prova.mdb"); }
    // Names only two columns, so the others keep what the table gives them by default. An invalid
    // QVariant, the default for punti, is stored as Null.
    void aggiungi(const QVariant &nome, const QVariant &punti = {}) {
        db->esegui("INSERT INTO Giocatori (Nome, Punti) VALUES (?, ?)", {nome, punti});
    }
    // The text goes straight to apriRecordset, so a bare table name works as well as a SELECT. The
    // count is read without a MoveLast first, which RecordCountEsattoSubito checks to be exact.
    int conta(const QString &sql, const QVariantList &p = {}) {
        return db->apriRecordset(sql, p).RecordCount();
    }
    // Keeps the order of the query, whose result must have a field called Nome. A Null name would
    // come out as an empty string, so Null has to be checked with campo().isValid() instead.
    QStringList nomi(const QString &sql, const QVariantList &p = {}) {
        QStringList out;
        for (Recordset rs = db->apriRecordset(sql, p); !rs.Eof(); rs.MoveNext())
            out << rs.campo("Nome").toString();
        return out;
    }

    // Declared before db because members are destroyed in reverse order: the database is closed
    // before its directory is deleted.
    QTemporaryDir dir;
    // Optional because the path exists only once SetUp runs, and so that a test can close the
    // database early with reset().
    std::optional<Database> db;
};

}  // namespace

TEST_F(DbTest, NullDistintoDalTestoVuoto) {
    // Three rows follow: an empty text, a row saved without setting any field, and an explicit
    // Null passed through SQL. The last two must be indistinguishable, hence 2 for IS NULL and 1
    // for the empty text.
    Recordset rs = db->apriRecordset("Giocatori");
    rs.AddNew();
    rs.setCampo("Nome", QString(""));
    rs.Update();
    rs.AddNew();
    rs.Update();
    aggiungi(QVariant());
    Recordset r = db->apriRecordset("SELECT Nome FROM Giocatori ORDER BY Id");
    ASSERT_EQ(r.RecordCount(), 3);
    // The type is checked as well as the text, since toString() gives an empty string for Null
    // too.
    EXPECT_EQ(r.campo("Nome").typeId(), QMetaType::QString);
    EXPECT_EQ(r.campo("Nome").toString(), "");
    r.MoveNext();
    EXPECT_FALSE(r.campo("Nome").isValid());
    EXPECT_EQ(conta("SELECT * FROM Giocatori WHERE Nome IS NULL"), 2);
    EXPECT_EQ(conta("SELECT * FROM Giocatori WHERE Nome = ''"), 1);
}

TEST_F(DbTest, TestoPiuLungoDelCampoEErrore3163) {
    // Eleven letters for TEXT(10). The same limit is tried on three paths: a bound parameter,
    // setCampo, and a value computed inside an UPDATE.
    EXPECT_EQ(erroreDi([&] { aggiungi("ABCDEFGHIJK"); }), errn::FieldTooSmall);
    Recordset rs = db->apriRecordset("Giocatori");
    rs.AddNew();
    EXPECT_EQ(erroreDi([&] { rs.setCampo("Nome", "ABCDEFGHIJK"); }), errn::FieldTooSmall);
    // The refused setCampo above leaves the AddNew open, so the same new row can still take a
    // valid value.
    rs.setCampo("Nome", "ÈÈÈÈÈÈÈÈÈÈ");  // ten letters, more bytes
    rs.Update();
    // The stored ten letters plus one make eleven. The statement must fail without changing the
    // row, which the count below then finds by its lower-case spelling.
    EXPECT_EQ(erroreDi([&] { db->esegui("UPDATE Giocatori SET Nome = Nome & 'X'"); }), errn::FieldTooSmall);
    EXPECT_EQ(conta("SELECT * FROM Giocatori WHERE Nome = 'èèèèèèèèèè'"), 1);
}

TEST_F(DbTest, UnCodiceConZeriInizialiRestaTesto) {
    db->esegui("INSERT INTO Giocatori (Codice) VALUES ('0123')");
    db->esegui("INSERT INTO Giocatori (Codice) VALUES (?)", {"0042"});
    // A number bound to a text field is stored as its digits, so 7 reads back as the text 7.
    db->esegui("INSERT INTO Giocatori (Codice) VALUES (?)", {7});
    Recordset rs = db->apriRecordset("SELECT Codice FROM Giocatori ORDER BY Id");
    for (const char *atteso : {"0123", "0042", "7"}) {
        EXPECT_EQ(rs.campo("Codice").typeId(), QMetaType::QString);
        EXPECT_EQ(rs.campo("Codice").toString(), atteso);
        rs.MoveNext();
    }
    // Would find the first row if '0123' had passed through a number on its way in or during the
    // comparison.
    EXPECT_EQ(conta("SELECT * FROM Giocatori WHERE Codice = '123'"), 0);
}

TEST_F(DbTest, NomiETestiSenzaRiguardoAlleMaiuscole) {
    for (const char *n : {"Rossi", "ÈRCOLI", "bianchi"}) aggiungi(n);
    Recordset rs = db->apriRecordset("giocatori");
    // Field positions start at 0: Id is 0 and Nome is 1, following the CREATE TABLE of the
    // fixture.
    EXPECT_EQ(rs.indiceCampo("nOmE"), 1);
    EXPECT_EQ(rs.campo("NOME"), rs.campo("nome"));
    EXPECT_EQ(rs.campo("ID"), QVariant(1));
}

TEST_F(DbTest, ConfrontiDiTestoSenzaRiguardoAlleMaiuscole) {
    for (const char *n : {"Rossi", "ÈRCOLI", "bianchi"}) aggiungi(n);
    EXPECT_EQ(nomi("SELECT * FROM GIOCATORI WHERE nome = 'ROSSI'"), QStringList{"Rossi"});
    // The literal stands on the left here, so ignoring case must not depend on which side of the
    // comparison holds the column.
    EXPECT_EQ(nomi("SELECT * FROM Giocatori WHERE 'èrcoli' = Nome"), QStringList{"ÈRCOLI"});
    EXPECT_EQ(nomi("SELECT * FROM Giocatori WHERE Nome LIKE 'èR*'"), QStringList{"ÈRCOLI"});
    // Case is ignored but accents are not: È counts as a letter of its own beyond the ASCII ones,
    // so ÈRCOLI comes after Rossi and not between bianchi and Rossi.
    EXPECT_EQ(nomi("SELECT * FROM Giocatori ORDER BY Nome"), QStringList({"bianchi", "Rossi", "ÈRCOLI"}));
    // The unique index has to use the same comparison as the queries. The names already stored
    // differ under it, while each insertion below differs from one of them only in case.
    db->creaIndice("Giocatori", "Nome", {"Nome"}, true);
    EXPECT_EQ(erroreDi([&] { aggiungi("èrcoli"); }), errn::DuplicateKey);
    EXPECT_EQ(erroreDi([&] { aggiungi("ROSSI"); }), errn::DuplicateKey);
}

TEST_F(DbTest, LOrdineSenzaMaiuscoleEQuelloDelConfrontoDeiTesti) {
    // Texts that differ before, at and after a letter outside ASCII, prefixes of each other, and the
    // characters between the two cases ("_", "^"): ordered by the database as by QString::compare
    // without regard to case, ties kept in the order of insertion.
    const QStringList testi = {"ROSSI_A", "rossia", "Rossi^", "ROSSI", "rossi", "rossiÈ", "ROSSIè",
                               "ÈRCOLI", "èrcolia", "ercoli", "Ñandu", "nandu", "NANDÙ", "ab", "AB",
                               "aB", "Zeta", "zetÀ", "~x", "@y", "niccolò", "NICCOLÒ Z", "niccolo"};
    // Ordine grows with each insertion, so as second sort key it settles ties just as the stable
    // sort below does.
    db->esegui("CREATE TABLE T (Ordine COUNTER, Nome TEXT(20))");
    for (const QString &t : testi) db->esegui("INSERT INTO T (Nome) VALUES (?)", {t});
    QStringList attesi = testi;
    // The sort has to be stable: with std::sort, equal texts such as ab, AB and aB could come out
    // in any order and the comparison would fail at random.
    std::stable_sort(attesi.begin(), attesi.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(nomi("SELECT * FROM T ORDER BY Nome, Ordine"), attesi);
    db->creaIndice("T", "Nome", {"Nome"}, false);
    // The index now exists, so a range search must agree with the sort too. The upper bound
    // separates the two ways of folding: '^' (0x5E) and '_' (0x5F) come before 'a' (0x61) but
    // after 'A' (0x41), so both texts fall in the range only if letters compare as lower case.
    // rossia is excluded by the strict bound, and rossiÈ lies beyond it.
    EXPECT_EQ(nomi("SELECT * FROM T WHERE Nome >= 'rossi' AND Nome < 'rossia' ORDER BY Nome, Ordine"),
              (QStringList{"ROSSI", "rossi", "Rossi^", "ROSSI_A"}));
}

TEST_F(DbTest, LikeConIJollyDiJet) {
    for (const char *n : {"ROSSI", "ROSSINI", "RUSSO", "50%", "A_B", "AXB"}) aggiungi(n);
    // In these patterns * stands for any run of characters, ? for one character and # for one
    // digit, while % and _ are ordinary characters. So 5#* matches 50% (5, the digit 0, then the
    // rest), A_B does not match AXB, and % alone matches nothing. [*]* asks for names beginning
    // with a real asterisk, and there are none.
    const struct {
        const char *motivo;
        QStringList attesi;
    } casi[] = {
        {"ross*", {"ROSSI", "ROSSINI"}},
        {"R?SSO", {"RUSSO"}},
        {"*I", {"ROSSI", "ROSSINI"}},
        {"*%", {"50%"}},
        {"5#*", {"50%"}},
        {"A_B", {"A_B"}},
        {"a?b", {"A_B", "AXB"}},
        {"%", {}},
        {"[*]*", {}},
    };
    // Each pattern runs once as a literal in the SQL and once as a parameter, because the
    // wildcards must mean the same whether or not the pattern is known when the statement is read.
    // ORDER BY Id gives the order of insertion, in which the expected lists are written.
    for (const auto &c : casi) {
        const QString m = QString::fromUtf8(c.motivo);
        EXPECT_EQ(nomi("SELECT * FROM Giocatori WHERE Nome LIKE " + jet::letterale(m) + " ORDER BY Id"),
                  c.attesi)
            << c.motivo;
        EXPECT_EQ(nomi("SELECT * FROM Giocatori WHERE Nome LIKE ? ORDER BY Id", {m}), c.attesi) << c.motivo;
    }
}

TEST_F(DbTest, UnApostrofoESicuro) {
    aggiungi("O'Brien");
    // A second row that must never be counted: a condition that became true for every row would
    // give 2 below.
    aggiungi("Altro");
    EXPECT_EQ(conta("SELECT * FROM Giocatori WHERE Nome = ?", {"O'Brien"}), 1);
    EXPECT_EQ(conta("SELECT * FROM Giocatori WHERE Nome = " + jet::letterale("O'Brien")), 1);
    // Inside double quotes the apostrophe is an ordinary character and needs no doubling.
    EXPECT_EQ(conta("SELECT * FROM Giocatori WHERE Nome = \"O'Brien\""), 1);
    // The whole string has to remain one text. If its first apostrophe ended the literal, the rest
    // would read as OR 'a'='a' and both rows would match.
    EXPECT_EQ(conta("SELECT * FROM Giocatori WHERE Nome = " + jet::letterale("x' OR 'a'='a")), 0);
    EXPECT_EQ(conta("SELECT * FROM Giocatori WHERE Nome = ?", {"x' OR 'a'='a"}), 0);
}

TEST_F(DbTest, LeVirgoletteDoppieRacchiudonoTesto) {
    db->esegui("INSERT INTO Giocatori (Nome) VALUES (\"Verdi\")");
    // The quoted word is deliberately the name of a real column. It must give the text Nome
    // itself, not the content of the field, which is Verdi.
    Recordset rs = db->apriRecordset("SELECT \"Nome\" AS k, Nome FROM Giocatori WHERE Nome = \"VERDI\"");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.campo("k"), QVariant("Nome"));
    EXPECT_EQ(rs.campo("Nome"), QVariant("Verdi"));
}

TEST_F(DbTest, IlContatoreSiLeggeAllAddNew) {
    // Follow the numbers: 1 is saved, 2 is drawn and cancelled, 3 is held by rs while altro draws
    // 4 and saves first. The table ends up with 1, 3 and 4.
    Recordset rs = db->apriRecordset("Giocatori");
    Recordset altro = db->apriRecordset("SELECT Nome FROM Giocatori");  // the counter is not among its fields
    rs.AddNew();
    // The number can be read before Update, so code can use it for linked rows while the new
    // record is still pending.
    EXPECT_EQ(rs.campo("Id"), QVariant(1));
    EXPECT_EQ(erroreDi([&] { rs.setCampo("Id", 9); }), errn::FieldNotUpdatable);
    rs.Update();
    rs.AddNew();
    EXPECT_EQ(rs.campo("Id"), QVariant(2));
    rs.CancelUpdate();  // the number stays used
    rs.AddNew();
    // altro adds its row while the AddNew of rs is still open, so the two must not receive the
    // same number even though rs has saved nothing yet.
    altro.AddNew();
    altro.setCampo("Nome", "B");
    altro.Update();
    EXPECT_EQ(rs.campo("Id"), QVariant(3));
    rs.setCampo("Nome", "A");
    rs.Update();
    QList<int> ids;
    for (Recordset r = db->apriRecordset("SELECT * FROM Giocatori ORDER BY Id"); !r.Eof(); r.MoveNext())
        ids << r.campo("Id").toInt();
    EXPECT_EQ(ids, QList<int>({1, 3, 4}));
    // The last row of rs is the one it added itself, A with Id 3. Row B has the higher Id 4, but
    // it was added through altro and does not enter rs.
    rs.MoveLast();
    EXPECT_EQ(rs.campo("Nome"), QVariant("A"));
}

TEST_F(DbTest, ModificheECancellazioniDentroUnCiclo) {
    for (int i = 0; i < 6; ++i) aggiungi(QString(QChar(u'A' + i)), i + 1);
    // The rows are visited from F with 6 points down to A with 1. Even points are deleted and odd
    // ones gain 100, which leaves A101, C103 and E105.
    Recordset rs = db->apriRecordset("SELECT * FROM Giocatori WHERE Punti < 10 ORDER BY Nome DESC");
    EXPECT_EQ(rs.RecordCount(), 6);
    QStringList visti;
    for (; !rs.Eof(); rs.MoveNext()) {
        visti << rs.campo("Nome").toString();
        if (rs.campo("Punti").toInt() % 2 == 0) {
            rs.Delete();
            // Delete does not move: the deleted row stays current but cannot be read until the
            // loop's MoveNext leaves it. This is why the loop can call MoveNext after either
            // branch without skipping a row.
            EXPECT_EQ(erroreDi([&] { rs.campo("Nome"); }), errn::RecordDeleted);
        } else {
            rs.Edit();
            rs.setCampo("Punti", rs.campo("Punti").toDouble() + 100);  // no longer matches the WHERE
            rs.Update();
        }
    }
    EXPECT_EQ(visti, QStringList({"F", "E", "D", "C", "B", "A"}));
    // The three deleted rows are gone from the count, while the three edited ones are still
    // counted although their points, now above 100, fail the WHERE. Membership is decided when the
    // recordset opens.
    EXPECT_EQ(rs.RecordCount(), 3);
    QStringList righe;
    for (Recordset r = db->apriRecordset("SELECT * FROM Giocatori ORDER BY Nome"); !r.Eof(); r.MoveNext())
        righe << r.campo("Nome").toString() + QString::number(r.campo("Punti").toDouble());
    EXPECT_EQ(righe, QStringList({"A101", "C103", "E105"}));
}

TEST_F(DbTest, RecordCountEsattoSubito) {
    for (int i = 0; i < 5; ++i) aggiungi("N", i);
    // Points run from 0 to 4, so 2, 3 and 4 match. The row added next has 0 points and does not
    // match, yet it joins the recordset and brings the count to 4.
    Recordset rs = db->apriRecordset("SELECT * FROM Giocatori WHERE Punti >= ?", {2});
    EXPECT_EQ(rs.RecordCount(), 3);
    rs.AddNew();
    rs.setCampo("Punti", 0);
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(rs.AbsolutePosition(), 0);  // the current row stays
    rs.MoveLast();
    EXPECT_EQ(rs.campo("Punti"), QVariant(0.0));
    rs.Delete();
    EXPECT_EQ(rs.RecordCount(), 3);
    // The row added above had a Null name and has been deleted; had it remained, DISTINCT would
    // give 2.
    EXPECT_EQ(conta("SELECT DISTINCT Nome FROM Giocatori"), 1);
    EXPECT_EQ(conta("SELECT * FROM Giocatori WHERE Punti > 99"), 0);
}

TEST_F(DbTest, PosizioneComeInDao) {
    Recordset vuoto = db->apriRecordset("Giocatori");
    // Both ends at once is the sign of an empty recordset, and there even the moves raise an error
    // instead of doing nothing.
    EXPECT_TRUE(vuoto.Eof() && vuoto.Bof());
    EXPECT_EQ(erroreDi([&] { vuoto.campo("Nome"); }), errn::NoCurrentRecord);
    EXPECT_EQ(erroreDi([&] { vuoto.MoveNext(); }), errn::NoCurrentRecord);
    EXPECT_EQ(erroreDi([&] { vuoto.MoveFirst(); }), errn::NoCurrentRecord);
    EXPECT_EQ(erroreDi([&] { vuoto.Edit(); }), errn::NoCurrentRecord);
    aggiungi("A");
    aggiungi("B");
    Recordset rs = db->apriRecordset("Giocatori");
    EXPECT_FALSE(rs.Eof() || rs.Bof());
    // One step beyond either end is allowed and leaves no current row; only a further step in the
    // same direction raises the error. A step back the other way lands on the nearest row, here A.
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    EXPECT_EQ(erroreDi([&] { rs.MovePrevious(); }), errn::NoCurrentRecord);
    rs.MoveNext();
    EXPECT_EQ(rs.campo("Nome"), QVariant("A"));
    rs.MoveLast();
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(erroreDi([&] { rs.campo(1); }), errn::NoCurrentRecord);
    // Positions start at 0 and can be set even from Eof. With two rows, 1 is the last valid
    // position and 2 is refused.
    rs.setAbsolutePosition(1);
    EXPECT_EQ(rs.campo("Nome"), QVariant("B"));
    EXPECT_EQ(erroreDi([&] { rs.setAbsolutePosition(2); }), errn::InvalidArgument);
    // A row deleted by another statement is passed over.
    db->esegui("DELETE FROM Giocatori WHERE Nome = 'B'");
    rs.MoveFirst();
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(rs.RecordCount(), 1);
}

TEST_F(DbTest, ErroriConINumeriDiJet) {
    // The row is needed by the last case: on an empty recordset Edit would raise NoCurrentRecord
    // before the conversion was reached.
    aggiungi("A");
    Recordset rs = db->apriRecordset("Giocatori");
    // An aggregate has no single table row behind each result, so both AddNew and Edit must be
    // refused on it.
    Recordset conteggio = db->apriRecordset("SELECT count(*) AS n FROM Giocatori");
    const struct {
        std::function<void()> f;
        int numero;
    } casi[] = {
        {[&] { Database manca(dir.filePath("manca.mdb")); }, errn::DatabaseNotFound},
        {[&] { Database::crea(percorso()); }, errn::DatabaseExists},
        {[&] { db->apriRecordset("Manca"); }, errn::InputTableNotFound},
        {[&] { db->apriRecordset("SELECT * FROM Manca"); }, errn::InputTableNotFound},
        {[&] { db->apriRecordset("SELECT Manca FROM Giocatori"); }, errn::TooFewParameters},
        {[&] { db->apriRecordset("SELECT * FROM Giocatori WHERE Nome = ?"); }, errn::TooFewParameters},
        {[&] { db->apriRecordset("SELECT * FROM Giocatori WHERE"); }, errn::SyntaxError},
        {[&] { db->esegui("SELECT * FROM Giocatori"); }, errn::SelectNotAction},
        {[&] { db->esegui("INSERT INTO Giocatori (Punti) VALUES ('molti')"); }, errn::TypeMismatchCriteria},
        {[&] { rs.campo("Manca"); }, errn::ItemNotFound},
        {[&] { rs.setCampo("Nome", "x"); }, errn::UpdateWithoutEdit},
        {[&] { rs.Update(); }, errn::UpdateWithoutEdit},
        {[&] { conteggio.AddNew(); }, errn::ReadOnly},
        {[&] { conteggio.Edit(); }, errn::ReadOnly},
        {[&] { db->confermaTransazione(); }, errn::NoTransaction},
        {[&] { db->esegui("CREATE TABLE giocatori (x LONG)"); }, errn::TableExists},
        {[&] { db->eliminaTabella("Manca"); }, errn::TableNotFound},
        {[&] {
             // This case must stay last. It leaves rs in the middle of an Edit, after which the
             // cases expecting UpdateWithoutEdit would no longer fail.
             rs.Edit();
             rs.setCampo("Punti", "molti");
         },
         errn::TypeConversion},
    };
    // The cases run in order on the same recordsets. The index in the message counts from 0 and is
    // the only thing that tells which case failed.
    for (size_t i = 0; i < std::size(casi); ++i)
        EXPECT_EQ(erroreDi(casi[i].f), casi[i].numero) << "case " << i;
}

TEST_F(DbTest, UnRecordsetApertoNonBloccaChiScrive) {
    aggiungi("A");
    aggiungi("B");
    // Both kinds of recordset stay open during the writes below: one that follows table rows and
    // one made by DISTINCT, whose rows have no single source.
    Recordset rs = db->apriRecordset("SELECT * FROM Giocatori WHERE Nome LIKE ?", {"*"});
    Recordset snapshot = db->apriRecordset("SELECT DISTINCT Nome FROM Giocatori");
    {
        Transazione t(*db);
        aggiungi("C");
        t.conferma();
    }
    // Another connection to the file, which would fail at once on any lock this one kept.
    sqlite3 *altro = nullptr;
    ASSERT_EQ(sqlite3_open(percorso().toUtf8().constData(), &altro), SQLITE_OK);
    sqlite3_busy_timeout(altro, 0);
    // A commit needs the file to itself in SQLite's rollback-journal mode, so even a read lock
    // left by an unfinished SELECT would make it fail.
    EXPECT_EQ(sqlite3_exec(altro, "BEGIN IMMEDIATE; INSERT INTO Giocatori (Nome) VALUES ('D'); COMMIT",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(altro);
    sqlite3_close(altro);
    rs.MoveNext();
    EXPECT_EQ(rs.campo("Nome"), QVariant("B"));
    // The rows of rs were fixed when it opened. C and D match its pattern too but stay out, while
    // the table itself now holds four rows.
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(conta("Giocatori"), 4);
}

TEST_F(DbTest, UnaConnessionePerFileSenzaFileAccanto) {
    // Two Database objects on one file share a connection, and so a transaction: what altro
    // inserts belongs to the one started through db.
    Database altro(percorso());
    db->iniziaTransazione();
    altro.esegui("INSERT INTO Giocatori (Nome) VALUES ('A')");
    db->iniziaTransazione();
    altro.esegui("INSERT INTO Giocatori (Nome) VALUES ('B')");
    // Closes only the inner level. B becomes part of the outer transaction and is not yet final,
    // so cancelling that one removes it as well.
    db->confermaTransazione();
    EXPECT_EQ(conta("Giocatori"), 2);
    db->annullaTransazione();  // the same transaction: both rows go
    EXPECT_EQ(conta("Giocatori"), 0);
    aggiungi("C");
    // Both objects are still open here, so the listing shows that no journal or other companion
    // file stays beside the database between statements.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"prova.mdb"});
}

TEST_F(DbTest, SiNoVale1NegativoOZero) {
    Recordset rs = db->apriRecordset("Giocatori");
    rs.AddNew();
    // A yes/no field of a new row starts at 0 and not at Null, so the third row, saved untouched,
    // reads back as 0.
    EXPECT_EQ(rs.campo("Attivo"), QVariant(0));
    rs.setCampo("Attivo", true);
    rs.Update();
    rs.AddNew();
    // Any value other than zero counts as yes and is normalised to -1 when written through the
    // recordset.
    rs.setCampo("Attivo", 5);
    rs.Update();
    rs.AddNew();
    rs.Update();
    db->esegui("INSERT INTO Giocatori (Attivo) VALUES (1)");
    db->esegui("INSERT INTO Giocatori (Attivo) VALUES (?)", {false});
    QVariantList letti;
    for (Recordset r = db->apriRecordset("SELECT Attivo FROM Giocatori ORDER BY Id"); !r.Eof(); r.MoveNext())
        letti << r.campo(0);
    EXPECT_EQ(letti, QVariantList({-1, -1, 0, -1, 0}));
    EXPECT_EQ(conta("SELECT * FROM Giocatori WHERE Attivo = True"), 2);  // 1 stored by SQL is not -1
    // Comparing with False also finds the row stored as 1, so it counts all three rows that read
    // as yes, where = True counts two.
    EXPECT_EQ(conta("SELECT * FROM Giocatori WHERE Attivo <> False"), 3);
}

TEST_F(DbTest, LeDateVannoETornano) {
    const QDateTime conOra(QDate(2024, 1, 5), QTime(10, 30, 15));
    // Texts given to a date field are read day first, so 05/01/2024 is the fifth of January. A
    // date alone, a time alone and a date with time each come back as they were written, and Null
    // stays Null.
    const struct {
        QVariant scritto;
        QVariant letto;
    } casi[] = {
        {QDate(2024, 1, 5), QDate(2024, 1, 5)},
        {conOra, conOra},
        {QTime(22, 30), QTime(22, 30)},
        {"05/01/2024", QDate(2024, 1, 5)},
        {"6/1/2024 8:05", QDateTime(QDate(2024, 1, 6), QTime(8, 5))},
        {QVariant(), QVariant()},
    };
    Recordset rs = db->apriRecordset("Giocatori");
    for (const auto &c : casi) {
        rs.AddNew();
        rs.setCampo("Nascita", c.scritto);
        rs.Update();
    }
    // rs was opened on an empty table and holds the rows it added in the order it added them, so
    // the rows and casi can be walked side by side.
    rs.MoveFirst();
    for (const auto &c : casi) {
        EXPECT_EQ(rs.campo("Nascita"), c.letto) << c.scritto.toString().toStdString();
        rs.MoveNext();
    }
    // Between # signs the month comes first, unlike in the texts above: #1/5/2024# is the fifth of
    // January. It matches the QDate and the text, but not the row of the same day at 10:30:15.
    EXPECT_EQ(conta("SELECT * FROM Giocatori WHERE Nascita = #1/5/2024#"), 2);
    EXPECT_EQ(conta("SELECT * FROM Giocatori WHERE Nascita = ?", {QDate(2024, 1, 5)}), 2);
    // Only that 10:30:15 row lies strictly between the bounds; the row at 8:05 on the sixth equals
    // the upper one and is left out.
    EXPECT_EQ(conta("SELECT * FROM Giocatori WHERE Nascita > #1/5/2024# AND Nascita < #1/6/2024 8:05#"), 1);
    Recordset testo = db->apriRecordset("SELECT Nascita & '' AS t FROM Giocatori ORDER BY Nascita DESC");
    EXPECT_EQ(testo.campo("t"), QVariant("2024-01-06 08:05:00"));
    EXPECT_EQ(erroreDi([&] {
                  rs.AddNew();
                  rs.setCampo("Nascita", "31/02/2024");
              }),
              errn::TypeConversion);
}

TEST_F(DbTest, LaConcatenazioneComeInJet) {
    db->esegui("INSERT INTO Giocatori (Nome, Punti) VALUES ('A', 2.5)");
    // Codice is Null here. Joined with text it counts as empty, so k ends after the number, but
    // Null & Null stays Null. Numbers are written with a decimal comma, and the subtraction binds
    // tighter than &: 2.5 - 1 gives 1.5, then 1,5x.
    Recordset rs = db->apriRecordset(
        "SELECT Nome & '/' & Punti & Codice AS k, Codice & Codice AS z, Punti - 1 & 'x' AS w FROM Giocatori");
    EXPECT_EQ(rs.campo("k"), QVariant("A/2,5"));
    EXPECT_FALSE(rs.campo("z").isValid());
    EXPECT_EQ(rs.campo("w"), QVariant("1,5x"));
}

TEST_F(DbTest, UnJoinEUnaFotografiaDiSolaLettura) {
    db->esegui("CREATE TABLE Circoli (Sigla TEXT(2), Nome TEXT(20))");
    db->esegui("INSERT INTO Circoli VALUES ('AB', 'Scacchi Roma')");
    // The lower-case ab has to meet the AB of Circoli, so the join condition ignores case as well.
    db->esegui("INSERT INTO Giocatori (Nome, Circolo, Nascita) VALUES ('Rossi', 'ab', #3/2/1990#)");
    Recordset rs =
        db->apriRecordset("SELECT * FROM Giocatori INNER JOIN Circoli ON Giocatori.Circolo = Circoli.Sigla");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.campo("Giocatori.Nome"), QVariant("Rossi"));
    EXPECT_EQ(rs.campo("circoli.nome"), QVariant("Scacchi Roma"));
    EXPECT_EQ(rs.campo("Sigla"), rs.campo("Circoli.Sigla"));
    EXPECT_EQ(rs.campo("Nascita"), QVariant(QDate(1990, 3, 2)));
    // Both tables have a Nome, so the bare name is ambiguous and is not found; the table prefix is
    // required. Sigla exists in one table only and answers to either form.
    EXPECT_EQ(rs.indiceCampo("Nome"), -1);
    EXPECT_FALSE(rs.aggiornabile());
}

TEST_F(DbTest, TabelleEIndiciConIlLoroTipo) {
    // Nome is given a width of 8 and is marked as required, which is why the insertion of Elo
    // alone further down fails with NullNotAllowed.
    db->creaTabella("Prova", {{"Id", TipoCampo::Contatore},
                              {"Nome", TipoCampo::Testo, 8, true},
                              {"Note", TipoCampo::Memo},
                              {"Turni", TipoCampo::Intero},
                              {"Elo", TipoCampo::Lungo},
                              {"Quota", TipoCampo::Valuta},
                              {"Pagato", TipoCampo::SiNo},
                              {"Giorno", TipoCampo::Data}});
    EXPECT_TRUE(db->esisteTabella("PROVA"));
    Recordset rs = db->apriRecordset("SELECT * FROM prova");
    const TipoCampo attesi[] = {TipoCampo::Contatore, TipoCampo::Testo,  TipoCampo::Memo, TipoCampo::Intero,
                                TipoCampo::Lungo,     TipoCampo::Valuta, TipoCampo::SiNo, TipoCampo::Data};
    ASSERT_EQ(rs.numeroCampi(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rs.tipoCampo(i), attesi[i]) << i;
    EXPECT_EQ(rs.larghezzaCampo(1), 8);
    EXPECT_EQ(erroreDi([&] { db->esegui("INSERT INTO Prova (Elo) VALUES (1)"); }), errn::NullNotAllowed);
    db->creaIndice("Prova", "PrimaryKey", {"Nome"}, true);
    db->creaIndice("Giocatori", "PrimaryKey", {"Nome"});  // index names are per table, as in Jet
    EXPECT_EQ(erroreDi([&] { db->creaIndice("Prova", "PrimaryKey", {"Elo"}); }), errn::IndexExists);
    db->esegui("DROP INDEX PrimaryKey ON Prova");
    // Dropping a table takes part in the transaction, so cancelling must bring back the table and
    // not only its rows.
    db->iniziaTransazione();
    db->eliminaTabella("Prova");
    EXPECT_FALSE(db->esisteTabella("Prova"));
    db->annullaTransazione();
    EXPECT_TRUE(db->esisteTabella("Prova"));
    db->eliminaTabella("prova");
    EXPECT_FALSE(db->esisteTabella("Prova"));
    // talmor_campi keeps rows under each table's name. They must go with the table, or a later
    // table of that name would meet the old descriptions.
    EXPECT_EQ(conta("SELECT * FROM talmor_campi WHERE tabella = 'Prova'"), 0);
}

// A command keeps each connection from its first use to its end; a file replaced meanwhile is read anew.
TEST_F(DbTest, UnComandoTieneLaConnessioneFinoAllaFine) {
    // Closes the fixture's own Database, so that the counts and the connection compared below
    // depend on the command alone.
    db.reset();
    const auto righe = [&](Database &d) { return d.apriRecordset("Giocatori").RecordCount(); };
    {
        const ConnessioniDelComando comando;
        // Keeps the address for comparison after d is gone: the second Database must get this very
        // connection, not merely an equivalent one.
        Connessione *prima = nullptr;
        {
            Database d(percorso());
            prima = &d.connessione();
            d.esegui("INSERT INTO Giocatori (Nome) VALUES ('A')");
        }
        EXPECT_EQ(ConnessioniDelComando::trattenute(), 1);
        {
            const ConnessioniDelComando annidato;
        }
        EXPECT_EQ(ConnessioniDelComando::trattenute(), 1);  // only the outermost closes
        {
            Database d(percorso());
            EXPECT_EQ(&d.connessione(), prima);
            EXPECT_EQ(righe(d), 1);
        }
        // Kept but idle: another program may write meanwhile.
        sqlite3 *altro = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(percorso()).constData(), &altro), SQLITE_OK);
        // An exclusive transaction fails if any other connection holds even a read lock, so
        // success shows that the retained one holds none.
        EXPECT_EQ(sqlite3_exec(altro, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(altro);

        // Another database copied over the file: the next open reads the new one.
        const QString copia = dir.filePath("copia.mdb");
        {
            Database c = Database::crea(copia);
            c.esegui("CREATE TABLE Giocatori (Id COUNTER, Nome TEXT(10))");
            c.esegui("INSERT INTO Giocatori (Nome) VALUES ('X')");
            c.esegui("INSERT INTO Giocatori (Nome) VALUES ('Y')");
        }
        // Removing and copying puts a different file under the same path, while the retained
        // connection still belongs to the old one. The counts tell them apart: 1 row in the old
        // file, 2 in the new.
        ASSERT_TRUE(QFile::remove(percorso()));
        ASSERT_TRUE(QFile::copy(copia, percorso()));
        {
            Database d(percorso());
            EXPECT_EQ(righe(d), 2);
        }
        ASSERT_TRUE(QFile::remove(percorso()));
        // A retained connection must not hide that the file has gone: opening has to fail as it
        // would outside a command.
        EXPECT_THROW(Database{percorso()}, ErroreBasic);
        ASSERT_TRUE(QFile::copy(copia, percorso()));
    }
    EXPECT_EQ(ConnessioniDelComando::trattenute(), 0);
    Database d(percorso());
    EXPECT_EQ(ConnessioniDelComando::trattenute(), 0);  // no command: nothing kept
    EXPECT_EQ(righe(d), 2);
}

// Text with characters of code 0, replacement characters and letters of every case keeps an index
// of NOCASE text whole: the collation is one consistent order.
TEST(DbCollazione, AnIndexOfTextWithNulAndStrayCharactersStaysWhole) {
    QTemporaryDir dir;
    Database db = Database::crea(dir.filePath(QStringLiteral("c.mdb")));
    db.esegui(QStringLiteral("CREATE TABLE t (NAME TEXT(20))"));
    // Created before the rows, so every insertion finds its place by the collation. An
    // inconsistent comparison would put entries where a later check finds them out of order.
    db.esegui(QStringLiteral("CREATE INDEX NAME ON t (NAME)"));
    // Includes different characters that fold to one letter: U+017F goes with S, and U+212A with
    // k. A comparison that folds them in one step but not in another would break the order.
    const char16_t alfabeto[] = {u'\0', u'a', u'A', u'z', u'_', u'\xFFFD', u'\xE9', u'\xC9', u'\x81', u'1', u' ',
                                 u'\x17F', u'S', u'\x212A', u'k', u'\xDF'};
    // The fixed seed produces the same texts on every run, so a failure can be repeated.
    std::mt19937 g(25);
    Transazione tr(db);
    for (int i = 0; i < 400; ++i) {
        QString s;
        // Counts k down to 0, so the length is the remainder plus one: 1 to 8 characters, never
        // empty and well within TEXT(20).
        for (int k = int(g() % 8); k >= 0; --k) s += QChar(alfabeto[g() % std::size(alfabeto)]);
        db.esegui(QStringLiteral("INSERT INTO t (NAME) VALUES (?)"), {s});
    }
    tr.conferma();
    EXPECT_EQ(test::integrita(db), QStringLiteral("ok"));
}

TEST_F(DbTest, UnJoinModificatoScriveOgniCampoNellaSuaTabellaPerLaSuaChiave) {
    db->esegui("CREATE TABLE Persone (Cod LONG CONSTRAINT PrimaryKey PRIMARY KEY, Nome TEXT(10), Agg DATETIME)");
    db->esegui("CREATE TABLE Liste (Cod LONG NOT NULL, Lista TEXT(8) NOT NULL, Elo LONG, Agg DATETIME, "
               "CONSTRAINT PrimaryKey PRIMARY KEY (Cod, Lista))");
    db->esegui("INSERT INTO Persone VALUES (1, 'Rossi', #1/2/2020#)");
    db->esegui("INSERT INTO Persone VALUES (2, 'Verdi', #1/2/2020#)");
    for (const char *l : {"A", "B"}) db->esegui("INSERT INTO Liste VALUES (1, ?, 1500, #1/3/2020#)", {l});
    db->esegui("INSERT INTO Liste VALUES (2, 'A', 1600, #1/3/2020#)");
    // Gives three rows: person 1 on lists A and B, then person 2 on list A. The first two share
    // one row of Persone, which is what the edit below relies on.
    Recordset rs = db->apriRecordset(
        "SELECT * FROM Persone INNER JOIN Liste ON Persone.Cod = Liste.Cod ORDER BY Persone.Cod, Lista");
    ASSERT_EQ(rs.RecordCount(), 3);
    // The two answers differ for a join: existing rows can be edited, but rows can be neither
    // added nor deleted, as the ReadOnly errors below confirm.
    EXPECT_FALSE(rs.aggiornabile());
    EXPECT_TRUE(rs.modificabile());
    rs.Edit();
    rs.setCampo("Nome", "Bianchi");
    // Agg exists in both tables and needs its prefix, while Nome and Elo each belong to one table.
    // The Agg of Liste must keep its own date, the third of January.
    rs.setCampo("Persone.Agg", QDate(2021, 5, 6));
    rs.setCampo("Elo", 1510);
    rs.Update();
    EXPECT_EQ(rs.campo("Nome"), QVariant("Bianchi"));
    EXPECT_EQ(rs.campo("Liste.Agg"), QVariant(QDate(2020, 1, 3)));
    rs.MoveNext();  // the same person on the other list shows the new name, its own rating
    EXPECT_EQ(rs.campo("Nome"), QVariant("Bianchi"));
    EXPECT_EQ(rs.campo("Elo"), QVariant(1500));
    // Reads the tables afresh, so these checks see what was stored and not what rs remembers.
    const auto uno = [&](const char *sql) { return db->apriRecordset(sql).campo(0); };
    EXPECT_EQ(uno("SELECT Nome FROM Persone WHERE Cod = 1"), QVariant("Bianchi"));
    EXPECT_EQ(uno("SELECT Agg FROM Persone WHERE Cod = 1"), QVariant(QDate(2021, 5, 6)));
    EXPECT_EQ(uno("SELECT Nome FROM Persone WHERE Cod = 2"), QVariant("Verdi"));
    EXPECT_EQ(uno("SELECT Elo FROM Liste WHERE Cod = 1 AND Lista = 'A'"), QVariant(1510));
    EXPECT_EQ(uno("SELECT Elo FROM Liste WHERE Cod = 1 AND Lista = 'B'"), QVariant(1500));
    EXPECT_EQ(uno("SELECT Agg FROM Liste WHERE Cod = 1 AND Lista = 'A'"), QVariant(QDate(2020, 1, 3)));
    EXPECT_EQ(erroreDi([&] { rs.AddNew(); }), errn::ReadOnly);
    EXPECT_EQ(erroreDi([&] { rs.Delete(); }), errn::ReadOnly);
    // Without the key of Liste among its fields, only the person's columns can be written.
    Recordset parziale = db->apriRecordset(
        "SELECT Persone.Cod, Nome, Elo FROM Persone INNER JOIN Liste ON Persone.Cod = Liste.Cod");
    parziale.Edit();
    EXPECT_EQ(erroreDi([&] { parziale.setCampo("Elo", 1); }), errn::FieldNotUpdatable);
    // The refused field leaves the Edit open, and the name can still be saved. The query asks for
    // no order, so the check counts the people called Neri instead of assuming which row came
    // first.
    parziale.setCampo("Nome", "Neri");
    parziale.Update();
    EXPECT_EQ(uno("SELECT count(*) FROM Persone WHERE Nome = 'Neri'").toInt(), 1);
}

// A change larger than the connection's page cache: SQLite writes pages of the database before the
// end of the transaction, once the journal with their old content is on the disk. A copy of the two
// files taken at that moment, as a machine stopping there would leave them, opens as the database
// was before the change; the transaction given up in the program leaves it so too.
TEST_F(DbTest, UnCambioGrandeInterrottoTornaComePrimaDalGiornale) {
    db->esegui("CREATE TABLE Righe (Id LONG, Testo TEXT(255))");
    const QString vecchio(200, u'v'), nuovo(200, u'n');
    {
        Transazione t(*db);
        // About 200 characters in each of 20000 rows come to some 4 MB of text. The number at the
        // end makes each text different and still fits TEXT(255).
        for (int i = 0; i < 20000; ++i)
            db->esegui("INSERT INTO Righe (Id, Testo) VALUES (?, ?)", {i, vecchio + QString::number(i)});
        t.conferma();
    }
    // The bytes of the file after the commit; both the cancelled change and the recovered copy are
    // compared with them.
    const QByteArray prima = contenutoFile(percorso());
    QTemporaryDir altrove;
    const QString copia = altrove.filePath("copia.mdb");
    {
        // Never confirmed: leaving the block, even through a failed ASSERT, cancels the change.
        Transazione t(*db);
        db->esegui("UPDATE Righe SET Testo = ? || Id", {nuovo});
        // If nothing had reached the file yet, the copy would be the old database already and the
        // recovery would prove nothing.
        ASSERT_NE(contenutoFile(percorso()), prima) << "no page of the database was written before the end";
        ASSERT_TRUE(QFile::copy(percorso(), copia));
        // SQLite looks for a journal under the database's name followed by -journal, so the copy
        // must keep that pairing or the half-written pages would stay.
        ASSERT_TRUE(QFile::copy(percorso() + "-journal", copia + "-journal"));
    }
    EXPECT_EQ(conta("SELECT * FROM Righe WHERE Testo LIKE 'v*'"), 20000);
    EXPECT_EQ(contenutoFile(percorso()), prima);

    sqlite3 *h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(copia).constData(), &h), SQLITE_OK);
    sqlite3_stmt *s = nullptr;
    // Uses only built-in SQL, because this plain handle was opened without going through Database.
    ASSERT_EQ(sqlite3_prepare_v2(h, "SELECT count(*) FROM Righe WHERE substr(Testo, 1, 1) = 'v'", -1, &s, nullptr),
              SQLITE_OK);
    // sqlite3_open does not read the file yet. The journal is found and played back at the first
    // read, so this is where the recovery happens.
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 20000);
    sqlite3_finalize(s);
    sqlite3_close(h);
    // Not just the rows but every byte is back, and the journal is deleted once it has been played
    // back.
    EXPECT_EQ(contenutoFile(copia), prima);
    EXPECT_FALSE(QFile::exists(copia + "-journal"));
}
