// talmor-mkdati, the build-time converter of data/source/: what it writes, and that it stops the
// build on data it cannot convert faithfully.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/Db.h"
#include "platform/DbTestUtil.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Runs the converter that sits beside the test executable and waits without a time limit. A start
// failure or a crash gives -1, which can't be confused with the exit codes 0, 1 and 2 the tests
// expect. When errori is given, it receives the standard error text read as UTF-8.
int mkdati(const QStringList &argomenti, QString *errori = nullptr) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/talmor-mkdati"), argomenti);
    if (!p.waitForFinished(-1)) return -1;
    if (errori) *errori = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Writes the bytes untouched and returns the full path, ready to be passed as an argument. A
// second call with the same name replaces the file, which lets one test try several inputs. The
// file is closed on return, before the converter opens it.
QString scrivi(const QTemporaryDir &dir, const QString &nome, const QByteArray &contenuto) {
    const QString p = dir.filePath(nome);
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write");
    f.write(contenuto);
    return p;
}

// Agrees with kRegioni: Regione Finta has 1000 + 234 = 1234 inhabitants in 2 provinces, Altra
// Regione 7 in 1. Changing a figure here means changing the totals there.
const QByteArray kProvince =
    "sigla,provincia,regione,popolazione\n"
    "QA,Prima Finta,Regione Finta,1000\n"
    "QB,\"Seconda, Finta\",Regione Finta,234\n"
    "QC,Città Finta,Altra Regione,7\n";
const QByteArray kRegioni =
    "regione,popolazione,province\n"
    "Altra Regione,7,1\n"
    "Regione Finta,1234,2\n";

// Opens the database anew on each call, so the count comes from what the converter left on disk.
int righe(const QString &database) {
    return Database(database).apriRecordset(QStringLiteral("ProvReg")).RecordCount();
}

}  // namespace

TEST(Mkdati, RiempieProvRegDalCsvComeSta) {
    InstallazioneTemp temp;
    QTemporaryDir dir;
    const QString db = temp.percorso(QStringLiteral("archivi\\database.mdb"));
    ASSERT_EQ(mkdati({QStringLiteral("provreg"), scrivi(dir, "p.csv", kProvince),
                      scrivi(dir, "r.csv", kRegioni), db}),
              0);
    Database d(db);
    Recordset rs = d.apriRecordset(QStringLiteral("ProvReg"));
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.campo(QStringLiteral("Sigla")), QVariant(QStringLiteral("QA")));
    EXPECT_EQ(rs.campo(QStringLiteral("Popolazione")), QVariant(1000));
    rs.MoveNext();
    // The quoted comma belongs to the name and does not split the field.
    EXPECT_EQ(rs.campo(QStringLiteral("Provincia")), QVariant(QStringLiteral("Seconda, Finta")));
    EXPECT_EQ(rs.campo(QStringLiteral("Regione")), QVariant(QStringLiteral("Regione Finta")));
    rs.MoveNext();
    EXPECT_EQ(rs.campo(QStringLiteral("Provincia")), QVariant(QStringLiteral("Città Finta")));
}

TEST(Mkdati, UnaRegioneScrittaDiversamenteFermaLaCostruzione) {
    InstallazioneTemp temp;
    QTemporaryDir dir;
    const QString db = temp.percorso(QStringLiteral("archivi\\database.mdb"));
    // Counted before the run, so the last check holds whatever number of rows the installation
    // starts with.
    const int prima = righe(db);
    // Differs from the provinces by one letter's case, "finta" for "Finta"; the figures still
    // agree.
    const QByteArray regioni = "regione,popolazione,province\nAltra Regione,7,1\nRegione finta,1234,2\n";
    QString errori;
    EXPECT_EQ(mkdati({QStringLiteral("provreg"), scrivi(dir, "p.csv", kProvince),
                      scrivi(dir, "r.csv", regioni), db},
                     &errori),
              1);
    // The message has to quote the offending name, so whoever runs the build can find it in the
    // source data.
    EXPECT_TRUE(errori.contains(QStringLiteral("Regione finta"))) << errori.toStdString();
    EXPECT_EQ(righe(db), prima);
}

TEST(Mkdati, SommeOConteggiDiversiFermanoLaCostruzione) {
    InstallazioneTemp temp;
    QTemporaryDir dir;
    const QString db = temp.percorso(QStringLiteral("archivi\\database.mdb"));
    // The total says 1235, while the provinces add up to 1000 + 234 = 1234.
    EXPECT_EQ(mkdati({QStringLiteral("provreg"), scrivi(dir, "p.csv", kProvince),
                      scrivi(dir, "r.csv",
                             "regione,popolazione,province\nAltra Regione,7,1\nRegione Finta,1235,2\n"),
                      db}),
              1);
    // Regione Finta has two provinces but no row among the regions.
    EXPECT_EQ(mkdati({QStringLiteral("provreg"), scrivi(dir, "p.csv", kProvince),
                      scrivi(dir, "r.csv", "regione,popolazione,province\nAltra Regione,7,1\n"), db}),
              1);
}

TEST(Mkdati, SigleDoppieOIrregolariFermanoLaCostruzione) {
    InstallazioneTemp temp;
    QTemporaryDir dir;
    const QString db = temp.percorso(QStringLiteral("archivi\\database.mdb"));
    // R declares 2 inhabitants in 2 provinces, which fits two provinces of 1 each. In the first
    // two cases below the totals therefore agree, and the code itself is what gets refused.
    const QString r = scrivi(dir, "r.csv", "regione,popolazione,province\nR,2,2\n");
    EXPECT_EQ(
        mkdati({QStringLiteral("provreg"),
                scrivi(dir, "p.csv", "sigla,provincia,regione,popolazione\nQA,A,R,1\nQA,B,R,1\n"), r, db}),
        1);
    // A code with a lower-case letter is refused, not converted to upper case.
    EXPECT_EQ(
        mkdati({QStringLiteral("provreg"),
                scrivi(dir, "p.csv", "sigla,provincia,regione,popolazione\nQa,A,R,1\nQB,B,R,1\n"), r, db}),
        1);
    // The population must be a number.
    EXPECT_EQ(
        mkdati({QStringLiteral("provreg"),
                scrivi(dir, "p.csv", "sigla,provincia,regione,popolazione\nQA,A,R,1\nQB,B,R,x\n"), r, db}),
        1);
    // The header lacks the regione column.
    EXPECT_EQ(mkdati({QStringLiteral("provreg"),
                      scrivi(dir, "p.csv", "sigla,provincia,popolazione\nQA,A,1\n"), r, db}),
              1);
}

TEST(Mkdati, ScriveNazioniFideInWindows1252SenzaVirgole) {
    QTemporaryDir dir;
    const QString csv = scrivi(dir, "f.csv",
                               "codice,nome_en,nome_it,iso3166_alpha2\r\n"
                               "AAA,First Land,Prima Terra,AA\r\n"
                               "BBB,\"Second, Land\",,BB\r\n"
                               "CCC,Third Land,\"Terza, Terra\",CC\r\n"
                               "DDD,Fourth Land,Quarta Terrà,DD\r\n");
    const QString out = dir.filePath("nazionifide.txt");
    ASSERT_EQ(mkdati({QStringLiteral("nazionifide"), csv, out}), 0);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // BBB has no Italian name and falls back on the English one, losing its comma; CCC loses the
    // comma of its Italian name. The final \xE0 is "à" as a single Windows-1252 byte.
    EXPECT_EQ(
        f.readAll(),
        QByteArray(
            "AAA - Prima Terra\r\nBBB - Second Land\r\nCCC - Terza Terra\r\nDDD - Quarta Terr\xE0\r\n"));
}

TEST(Mkdati, UnNomeFuoriDaWindows1252OConVirgoletteFermaLaCostruzione) {
    QTemporaryDir dir;
    const QString out = dir.filePath("nazionifide.txt");
    // The bytes C4 81 are "ā" in UTF-8, a letter Windows-1252 does not have.
    EXPECT_EQ(
        mkdati({QStringLiteral("nazionifide"),
                scrivi(dir, "f.csv", "codice,nome_en,nome_it,iso3166_alpha2\nAAA,Land,Terra \xC4\x81,AA\n"),
                out}),
        1);
    // A refused conversion leaves no output file behind.
    EXPECT_FALSE(QFile::exists(out));
    // Doubled quotes inside a quoted CSV field mean one quote each, so the name read is Terra "X".
    EXPECT_EQ(mkdati({QStringLiteral("nazionifide"),
                      scrivi(dir, "f.csv",
                             "codice,nome_en,nome_it,iso3166_alpha2\nAAA,Land,\"Terra \"\"X\"\"\",AA\n"),
                      out}),
              1);
    // The same code appears twice, even though the two rows are identical.
    EXPECT_EQ(mkdati({QStringLiteral("nazionifide"),
                      scrivi(dir, "f.csv",
                             "codice,nome_en,nome_it,iso3166_alpha2\nAAA,Land,Terra,AA\nAAA,Land,Terra,AA\n"),
                      out}),
              1);
    // The code has two letters where the accepted ones have three.
    EXPECT_EQ(
        mkdati({QStringLiteral("nazionifide"),
                scrivi(dir, "f.csv", "codice,nome_en,nome_it,iso3166_alpha2\nAA,Land,Terra,AA\n"), out}),
        1);
    // With both names empty there is nothing to fall back on.
    EXPECT_EQ(mkdati({QStringLiteral("nazionifide"),
                      scrivi(dir, "f.csv", "codice,nome_en,nome_it,iso3166_alpha2\nAAA,,,AA\n"), out}),
              1);
}

TEST(Mkdati, ArgomentiSbagliati) {
    // Wrong arguments give 2, apart from the 1 that reports refused data.
    EXPECT_EQ(mkdati({}), 2);
    EXPECT_EQ(mkdati({QStringLiteral("altro")}), 2);
}
