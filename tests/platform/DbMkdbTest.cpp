// talmor-mkdb builds a database from a schema file through the database layer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "DbTestUtil.h"
#include "platform/Db.h"

using namespace talmor;

namespace {

// Runs the program found beside the test executable and waits without a time limit. It returns the
// exit code, or -1 if the program could not start or crashed, so -1 is never mistaken for a
// reported failure.
int mkdb(const QString &schema, const QString &uscita) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/talmor-mkdb", {schema, uscita});
    if (!p.waitForFinished(-1)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

}  // namespace

// The file is reopened through Database, so both the content and the declared types must have
// survived. The semicolon in "Agrigento; Sicilia" shows that the script is not split inside
// quotes.
TEST(Mkdb, CreaLeTabelleDelloSchemaConIlLoroTipo) {
    QTemporaryDir dir;
    const QString uscita = dir.filePath("prova.mdb");
    ASSERT_EQ(mkdb(TALMOR_SOURCE_DIR "/tests/platform/dati/prova.sql", uscita), 0);
    Database db(uscita);
    Recordset rs = db.apriRecordset("SELECT * FROM provreg ORDER BY Sigla");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.campo("Provincia"), QVariant("Agrigento; Sicilia"));
    EXPECT_EQ(rs.campo("Popolazione"), QVariant(450000));
    EXPECT_EQ(rs.campo("Attiva"), QVariant(-1));
    EXPECT_EQ(rs.tipoCampo(rs.indiceCampo("Attiva")), TipoCampo::SiNo);
    EXPECT_EQ(rs.larghezzaCampo(rs.indiceCampo("Provincia")), 30);
    rs.MoveNext();
    EXPECT_EQ(rs.campo("Sigla"), QVariant("MI"));
    // A Null field reads as an invalid QVariant, distinct from 0.
    EXPECT_FALSE(rs.campo("Popolazione").isValid());
    EXPECT_EQ(rs.campo("Attiva"), QVariant(0));
    // Keys compare without regard to case, so "mi" collides with the "MI" already stored.
    EXPECT_EQ(erroreDi([&] { db.esegui("INSERT INTO ProvReg (Sigla) VALUES ('mi')"); }), errn::DuplicateKey);
    EXPECT_EQ(erroreDi([&] { db.esegui("INSERT INTO ProvReg (Sigla) VALUES ('ROM')"); }),
              errn::FieldTooSmall);
}

// The CREATE succeeds and the INSERT then fails, three characters being too many for TEXT(2). The
// failure therefore comes once work on the database has begun, and the half-built file must still
// be gone.
TEST(Mkdb, UnoSchemaSbagliatoNonLasciaIlFile) {
    QTemporaryDir dir;
    const QString schema = dir.filePath("rotto.sql");
    QFile f(schema);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("CREATE TABLE A (x TEXT(2));\nINSERT INTO A VALUES ('abc');\n");
    // Closing flushes the text to disk before the other process reads it.
    f.close();
    EXPECT_EQ(mkdb(schema, dir.filePath("rotto.mdb")), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("rotto.mdb")));
}
