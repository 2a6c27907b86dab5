// Translation of Jet SQL texts into SQLite's dialect.
#include <gtest/gtest.h>

#include "DbTestUtil.h"
#include "platform/Errore.h"
#include "platform/JetSql.h"

using namespace talmor;

namespace {

// Hides the general helper of the same name inside this namespace, hence the qualified call. It
// yields the error number raised by translating the text; no database is opened.
int erroreDi(const QString &sql) {
    return talmor::erroreDi([&] { jet::traduci(sql); });
}

}  // namespace

// Each pair is a Jet text and the exact SQLite text expected. Slashed dates are read month first,
// so #1/5/2024# is 5 January; a time alone gets the zero day 1899-12-30; True is -1. In LIKE
// patterns * and ? become % and _, while a literal % or _ is escaped; a parameter's pattern is
// unknown at this stage, so jet_motivo converts it when the query runs. Index names carry their
// table's name because SQLite keeps them in one space per database, and DROP INDEX must build the
// same name.
TEST(JetSql, TraduceIlDialetto) {
    const struct {
        const char *jet;
        const char *sqlite;
    } casi[] = {
        {R"(SELECT * FROM [Circoli] WHERE [SiglaCircolo] = "A'B")",
         R"(SELECT * FROM "Circoli" WHERE "SiglaCircolo" = 'A''B')"},
        {R"(INSERT INTO t VALUES ('O''Brien', "say ""hi""");)",
         R"(INSERT INTO t VALUES ('O''Brien', 'say "hi"'))"},
        {"SELECT * FROM t WHERE q = True OR r = false", "SELECT * FROM t WHERE q = -1 OR r = 0"},
        {"SELECT * FROM t WHERE d = #1/5/2024# OR d > #2024-01-05 10:30:00# OR d = #10:30 PM# OR d < "
         "#12/31/29#",
         "SELECT * FROM t WHERE d = '2024-01-05' OR d > '2024-01-05 10:30:00' OR d = '1899-12-30 22:30:00' "
         "OR d < "
         "'2029-12-31'"},
        {"SELECT * FROM t WHERE n LIKE 'a%_*?#\\' AND m NOT LIKE \"[*]x\"",
         R"(SELECT * FROM t WHERE n LIKE 'a\%\_%__\\' ESCAPE '\' AND m NOT LIKE '*x' ESCAPE '\')"},
        {"SELECT * FROM t WHERE n LIKE ?", R"(SELECT * FROM t WHERE n LIKE jet_motivo(?) ESCAPE '\')"},
        // & keeps Jet's precedence: arithmetic inside the operands, comparisons outside.
        {"SELECT a.x & '°/'& c AS k FROM t a WHERE n - 1 & 'x' = y & z",
         "SELECT jet_concat(a.x, '°/', c) AS k FROM t a WHERE jet_concat(n - 1, 'x') = jet_concat(y, z)"},
        {"SELECT -a * b & f(x, y & z) FROM t", "SELECT jet_concat(-a * b, f(x, jet_concat(y, z))) FROM t"},
        {"CREATE TABLE Prova (Id COUNTER, Nome TEXT(10) NOT NULL, Note MEMO, n INTEGER, s SHORT, Attivo "
         "YESNO, "
         "d DATETIME, [Med Avv] CURRENCY, CONSTRAINT pk PRIMARY KEY (Id))",
         R"(CREATE TABLE "Prova" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT, "Nome" TEXT COLLATE NOCASE )"
         R"(CONSTRAINT "lunghezza_Nome" CHECK (length("Nome") <= 10) NOT NULL, "Note" TEXT COLLATE NOCASE, )"
         R"("n" INT, "s" INT, "Attivo" INT NOT NULL DEFAULT 0, "d" TEXT, "Med Avv" REAL) STRICT)"},
        // With a counter, any other key becomes a unique constraint.
        {"CREATE TABLE Y (k COUNTER, a LONG CONSTRAINT pa PRIMARY KEY, Regione TEXT)",
         R"(CREATE TABLE "Y" ("k" INTEGER PRIMARY KEY AUTOINCREMENT, "a" INT CONSTRAINT pa UNIQUE, "Regione" TEXT COLLATE NOCASE )"
         R"(CONSTRAINT "lunghezza_Regione" CHECK (length("Regione") <= 255)) STRICT)"},
        {"CREATE UNIQUE INDEX PrimaryKey ON Circoli (Sigla, Nome DESC) WITH PRIMARY",
         R"(CREATE UNIQUE INDEX "Circoli.PrimaryKey" ON "Circoli" (Sigla, Nome DESC))"},
        {"CREATE INDEX PrimaryKey ON Circoli (Sigla) WITH PRIMARY",
         R"(CREATE UNIQUE INDEX "Circoli.PrimaryKey" ON "Circoli" (Sigla))"},
        {"DROP INDEX PrimaryKey ON Circoli", R"(DROP INDEX "Circoli.PrimaryKey")"},
        {"DROP TABLE [Circoli]", R"(DROP TABLE "Circoli")"},
    };
    // The comparison is character by character, so a change in spacing or quoting alone makes a
    // case fail.
    for (const auto &c : casi)
        EXPECT_EQ(jet::traduci(QString::fromUtf8(c.jet)).sql, QString::fromUtf8(c.sqlite)) << c.jet;
}

// A plain SELECT on one table yields two further statements: sqlIds lists the row identifiers,
// sqlRiga fetches one row by its identifier. The filter, its parameter and the ordering belong to
// the first alone; the second takes just a rowid. The alias c qualifies rowid in both.
TEST(JetSql, SelectSuUnaTabellaSiLeggePerIdentificativo) {
    const jet::SqlTradotto t =
        jet::traduci("SELECT Sigla, Nome FROM [Circoli] c WHERE Nome LIKE ? ORDER BY Provincia,Citta");
    EXPECT_EQ(t.genere, jet::SqlTradotto::Genere::Select);
    EXPECT_EQ(t.tabellaBase, "Circoli");
    EXPECT_EQ(
        t.sqlIds,
        R"(SELECT c.rowid FROM "Circoli" c WHERE Nome LIKE jet_motivo(?) ESCAPE '\' ORDER BY Provincia,Citta)");
    EXPECT_EQ(t.sqlRiga, R"(SELECT Sigla, Nome FROM "Circoli" c WHERE c.rowid = ?)");
    // Here a result row does not stand for one row of one table, so sqlIds stays empty. The last
    // case has a single table, but its marker in the column list would add a second parameter to
    // the row statement.
    for (const char *snapshot :
         {"SELECT DISTINCT idArchivio FROM ArchivioElo", "SELECT count(*) FROM Anagrafe",
          "SELECT * FROM Anagrafe INNER JOIN ArchivioElo ON Anagrafe.idCodice = ArchivioElo.idCodice",
          "SELECT a, b FROM t GROUP BY a, b", "SELECT a FROM t, u", "SELECT ? FROM t"})
        EXPECT_TRUE(jet::traduci(snapshot).sqlIds.isEmpty()) << snapshot;
}

// A second statement has its own error number; a lone closing semicolon is accepted, as the INSERT
// case above shows. The rest are syntax errors, including a character range in LIKE, a size on
// LONG, and & without a left operand.
TEST(JetSql, TestoIllegibileEErrore) {
    EXPECT_EQ(erroreDi("SELECT 1; SELECT 2"), errn::TextAfterStatement);
    for (const char *sql :
         {"SELECT #13/45/2020#", "SELECT 'aperta", "SELECT [aperta", "SELECT * FROM t WHERE a LIKE 'x[a-c]'",
          "CREATE TABLE t (a STRANO)", "CREATE TABLE t (a LONG(4))", "SELECT & b"})
        EXPECT_EQ(erroreDi(sql), errn::SyntaxError) << sql;
}

TEST(JetSql, LetteraliEIstruzioniDiUnoScript) {
    EXPECT_EQ(jet::letterale("O'Brien"), "'O''Brien'");
    // Doubling each quote keeps the whole value inside one literal, so its OR stays text and never
    // becomes a condition.
    EXPECT_EQ(jet::letterale("x' OR 'a'='a"), "'x'' OR ''a''=''a'");
    // The star turns into %, the bracketed ? becomes an ordinary character, and %, _ and the
    // backslash are escaped.
    EXPECT_EQ(jet::motivoLike("5%_\\*[?]"), "5\\%\\_\\\\%?");
    // Semicolons inside comments and quotes do not split. A comment before a statement stays with
    // it, while pieces holding only blanks or comments are dropped, so the script yields two
    // statements.
    EXPECT_EQ(jet::dividiIstruzioni("-- a; b\nCREATE TABLE a (x TEXT(3));\n\n"
                                    "INSERT INTO a VALUES ('x;y'); -- fine\n;\n"),
              QStringList({"-- a; b\nCREATE TABLE a (x TEXT(3))", "INSERT INTO a VALUES ('x;y')"}));
}

// The stored form depends on the value: midnight drops the time, and a time alone is placed on
// 1899-12-30. Reading reverses this, so a date and time at midnight comes back as a plain QDate.
TEST(JetSql, FormaTestualeDelleDate) {
    const QDateTime conOra(QDate(2024, 1, 5), QTime(10, 30, 15));
    const struct {
        QVariant valore;
        const char *testo;
    } casi[] = {
        {QDate(2024, 1, 5), "2024-01-05"},
        {conOra, "2024-01-05 10:30:15"},
        {QDateTime(QDate(2024, 1, 5), QTime(0, 0)), "2024-01-05"},
        {QTime(22, 30), "1899-12-30 22:30:00"},
    };
    for (const auto &c : casi) EXPECT_EQ(jet::testoData(c.valore), c.testo);
    EXPECT_EQ(jet::dataDaTesto("2024-01-05"), QVariant(QDate(2024, 1, 5)));
    EXPECT_EQ(jet::dataDaTesto("2024-01-05 10:30:15"), QVariant(conOra));
    EXPECT_EQ(jet::dataDaTesto("1899-12-30 22:30:00"), QVariant(QTime(22, 30)));
    EXPECT_FALSE(jet::dataDaTesto("05/01/2024").isValid());
    // The shape is right but February 2024 has 29 days, so the value is checked as well as the
    // form.
    EXPECT_FALSE(jet::dataDaTesto("2024-02-30").isValid());
    // Texts near the two stored forms: only those forms read as a date.
    for (const char *t : {"2024-02-30 10:00:00", "2024-01-05 24:00:00", "2024-01-05T10:30:15", "2024-1-05",
                          "2024-01-5 10:30:15", "2024-01-05 10:30", "2024-01-05 10:30:15 ", " 2024-01-05",
                          "2024-0a-05", "2024-01-05 10:3x:15", "0000-01-01"})
        EXPECT_FALSE(jet::dataDaTesto(QString::fromLatin1(t)).isValid()) << t;
    // The zero day marks a time alone, so this reads as midnight and not as a date in 1899.
    EXPECT_EQ(jet::dataDaTesto("1899-12-30 00:00:00"), QVariant(QTime(0, 0)));
    EXPECT_EQ(jet::dataDaTesto("0001-01-01"), QVariant(QDate(1, 1, 1)));
}
