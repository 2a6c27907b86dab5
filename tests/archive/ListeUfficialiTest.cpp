// The importers of the official lists: national, rapid and FIDE files into archivi\EloUfficiali.mdb,
// field by field, and the old list kept whole when a file breaks off.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QBuffer>
#include <QFile>

#include "../platform/DbTestUtil.h"
#include "ListeProva.h"
#include "archive/ListeUfficiali.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "support/InstallazioneTemp.h"
#include "support/Integrita.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The order fixes the texts the tests expect, since `righe` joins the columns in this order. The
// two rapid columns come last, so a row that no rapid list touched ends in "<N>|<N>".
const QStringList kColonneFsi = {"CognomeNome", "Categoria", "Provincia",       "EloItalia",
                                 "KappaItalia", "EloFide",   "Data di nascita", "DataAggiornamento",
                                 "IDElo",       "EloRapid",  "KappaRapid"};
// NAME must stay second: some tests pick it out of the joined row as section 1.
const QStringList kColonneFide = {"ID_NUMBER", "NAME",     "TITLE", "COUNTRY", "RO",
                                  "GAMES",     "BIRTHDAY", "Sex",   "ACTIVE"};

class ListeUfficiali : public ::testing::Test {
protected:
    // Opens a new connection at each call, so what the helpers read back is what an import has
    // committed and not the state of its own connection.
    Database db() const { return Database(inst.percorso(kEloUfficiali)); }
    // Runs the national import on bytes in memory and gives its count of records. The integrity
    // check uses the same connection and is an EXPECT, so the count is returned even when the
    // check fails.
    qint64 italia(const QByteArray &dati) {
        QBuffer b;
        b.setData(dati);
        b.open(QIODevice::ReadOnly);
        Database d = db();
        const qint64 n = importaEloItalia(d, b);
        EXPECT_EQ(integrita(d), QStringLiteral("ok"));
        return n;
    }
    qint64 rapid(const QByteArray &dati) {
        QBuffer b;
        b.setData(dati);
        b.open(QIODevice::ReadOnly);
        Database d = db();
        const qint64 n = importaEloRapid(d, b);
        EXPECT_EQ(integrita(d), QStringLiteral("ok"));
        return n;
    }
    // The FIDE import from a buffer; the comma-free copy is left in `copia`.
    qint64 fide(const QByteArray &dati) {
        QBuffer b, c;
        b.setData(dati);
        b.open(QIODevice::ReadOnly);
        c.open(QIODevice::WriteOnly);
        Database d = db();
        const qint64 n = importaEloFIDE(d, b, c);
        EXPECT_EQ(integrita(d), QStringLiteral("ok"));
        // Reached only when the import returns. If it throws, `copia` keeps the value of the
        // import before.
        copia = c.data();
        return n;
    }
    QStringList fsi() const { return righe(db(), "Elofsi", kColonneFsi); }
    QStringList fideRighe() const { return righe(db(), "EloFIDE", kColonneFide); }
    // Every test ends with the tables and their indexes whole, the imports that failed included.
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so `inst` and its folder are still
        // there. Without the list file there is nothing to check.
        if (QFile::exists(inst.percorso(kEloUfficiali))) {
            EXPECT_EQ(integrita(db()), QStringLiteral("ok"));
        }
    }

    InstallazioneTemp inst;
    QByteArray copia;
};

// A device that gives its data and then fails, as a file on a medium that breaks off.
class Interrotto : public QIODevice {
public:
    // Opens itself, so that a test can hand it to an import straight after building it.
    explicit Interrotto(QByteArray dati) : dati_(std::move(dati)) { open(QIODevice::ReadOnly); }
    // A sequential device has no size to ask for, so a reader learns that the data has ended only
    // by reading on, and so meets the error.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 n) override {
        // The data comes out whole first; the call after it fails. For a `QIODevice` -1 is an
        // error, while 0 would only mean that there is nothing to read now.
        if (pos_ >= dati_.size()) {
            setErrorString("errore di lettura");
            return -1;
        }
        // Gives at most what is left, so a large request gets a short read before the failure.
        n = std::min<qint64>(n, dati_.size() - pos_);
        memcpy(data, dati_.constData() + pos_, size_t(n));
        pos_ += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray dati_;
    // Counts what has been handed to `QIODevice`, which buffers, so it can be ahead of what the
    // import has consumed.
    qint64 pos_ = 0;
};

}  // namespace

TEST(DataGiornoMeseAnno, ReadsDayMonthYearAsTheSystemDoes) {
    struct Caso {
        const char *testo;
        QDate attesa;
    } casi[] = {
        {"15/03/1985", QDate(1985, 3, 15)},
        {"1/2/1985", QDate(1985, 2, 1)},
        {"01/01/05", QDate(2005, 1, 1)},
        {"01/01/29", QDate(2029, 1, 1)},
        {"01/01/30", QDate(1930, 1, 1)},
        {"29/02/1984", QDate(1984, 2, 29)},
        {"29/02/1985", QDate()},
        {"01/00/1985", QDate()},
        {"32/01/1985", QDate()},
        {"//19", QDate()},
        {"1/2/19 5", QDate()},
        {"1/2/1985/3", QDate()},
        {"a1/02/1985", QDate()},
        {"", QDate()},
    };
    // An invalid `QDate` in the table stands for "no date", as `value_or` turns an empty result
    // into the same. Two-digit years up to 29 fall in the 2000s and from 30 in the 1900s; 29
    // February passes in 1984 and fails in 1985, which is no leap year.
    for (const Caso &c : casi)
        EXPECT_EQ(dataGiornoMeseAnno(QString::fromLatin1(c.testo)).value_or(QDate()), c.attesa) << c.testo;
}

TEST_F(ListeUfficiali, NationalListReplacesTheTableFieldByField) {
    // A row from a rapid list goes in first, to show that the national import clears the whole
    // table and not just its own rows.
    rapid(recordFsi({.nome = "VECCHIO", .elo = "1500", .codice = "1"}));
    // In the first record the outer blanks of name and code go and the hyphen becomes a blank. In
    // the second, " X" becomes "X.", "1x" counts as 1, and day 00 is taken as the first, so
    // "001290" is 01/12/1990. 31 February has no such rescue and gives Null. The data is 250 bytes
    // long: two records of 100 and a piece of 50.
    const QByteArray lista =
        recordFsi({.nome = "  ROSSI-BIANCHI MARIO",
                   .provincia = "MI",
                   .categoria = "1N",
                   .elo = "1850",
                   .kappa = "20",
                   .fide = "1900",
                   .nascita = "150385",
                   .lista = "010105",
                   .codice = "  12345 "}) +
        recordFsi({.nome = "VERDI LUCA",
                   .provincia = " X",
                   .categoria = "2 ",
                   .elo = "1x",
                   .kappa = "",
                   .fide = "",
                   .nascita = "001290",
                   .lista = "310205",
                   .codice = "7"}) +
        recordFsi({.nome = "NERI-", .provincia = "", .categoria = "", .nascita = "010085", .lista = "ab0105"})
            .left(50);  // a trailing piece shorter than a record is ignored
    EXPECT_EQ(italia(lista), 2);
    EXPECT_EQ(fsi(), (QStringList{
                         "ROSSI BIANCHI MARIO|1N|MI|1850|20|1900|15/03/1985|01/01/2005|12345|<N>|<N>",
                         "VERDI LUCA|2 |X.|1|0|0|01/12/1990|<N>|7|<N>|<N>",
                     }));
}

TEST_F(ListeUfficiali, NationalFieldsOfBlankAndGarbledRecords) {
    // Day 00 is mended but month 00 is not: "000105" gives 01/01/2005 and "150085" gives Null. Of
    // the province the first two characters stay, and a blank one becomes "..". Numbers are read
    // as far as their digits go, so "9z" is 9 and "abcd" is 0. A blank code is stored as an empty
    // text, not as Null.
    const QByteArray lista =
        recordFsi({.nome = "", .provincia = "ABC", .nascita = "150085", .lista = "000105"}) +
        recordFsi(
            {.nome = "X", .elo = "abcd", .kappa = "-", .fide = "9z", .nascita = "xx0385", .lista = "3201  "});
    EXPECT_EQ(italia(lista), 2);
    EXPECT_EQ(fsi(), (QStringList{
                         "|  |AB|0|0|0|<N>|01/01/2005||<N>|<N>",
                         "X|  |..|0|0|9|<N>|<N>||<N>|<N>",
                     }));
}

TEST_F(ListeUfficiali, RapidListMergesByCodeAndAddsTheRest) {
    // Two rows share the code 0012345, to show which of them a merge changes, and the third holds
    // its code without leading zeros.
    italia(recordFsi({.nome = "ROSSI MARIO",
                      .provincia = "MI",
                      .categoria = "1N",
                      .elo = "1850",
                      .kappa = "20",
                      .fide = "1900",
                      .nascita = "150385",
                      .lista = "010105",
                      .codice = "0012345"}) +
           recordFsi({.nome = "ROSSI MARIO", .codice = "0012345"}) +
           recordFsi({.nome = "BIANCHI ANNA", .elo = "1600", .codice = "54321"}));
    // The rapid import pads codes to seven digits: "12345" becomes "0012345" and is found. Only
    // the rapid rating and its K go into the first row with that code; the province "TO" and the
    // "1" for FIDE are dropped. A code not found adds a row whose national rating and list date
    // stay Null and whose rapid values keep their leading blank, as in " 155".
    const QByteArray lista =
        recordFsi({.nome = "ROSSI MARIO",
                   .provincia = "TO",
                   .elo = "1700",
                   .kappa = "30",
                   .fide = "1",
                   .codice = "12345"}) +
        recordFsi({.nome = "GIALLI-PIA",
                   .provincia = "X",
                   .categoria = "NC",
                   .elo = " 155",
                   .kappa = " 5",
                   .fide = "2100",
                   .nascita = "000190",
                   .lista = "010105",
                   .codice = "987"}) +
        // stored nationally without its leading zeros: not found, a second row for the player
        recordFsi({.nome = "BIANCHI ANNA", .elo = "1650", .kappa = "40", .codice = "54321"});
    // The count covers the records read, merged or added: one merge and two new rows give 3.
    EXPECT_EQ(rapid(lista), 3);
    EXPECT_EQ(fsi(), (QStringList{
                         "ROSSI MARIO|1N|MI|1850|20|1900|15/03/1985|01/01/2005|0012345|1700|30",
                         "ROSSI MARIO|  |..|0|0|0|<N>|<N>|0012345|<N>|<N>",
                         "BIANCHI ANNA|  |..|1600|0|0|<N>|<N>|54321|<N>|<N>",
                         "GIALLI PIA|NC|X.|<N>|<N>|2100|01/01/1990|<N>|0000987| 155| 5",
                         "BIANCHI ANNA|  |..|<N>|<N>|0|<N>|<N>|0054321|1650|40",
                     }));
    // The national import drops the rapid values.
    italia(recordFsi({.nome = "ROSSI MARIO", .codice = "0012345"}));
    // The rows that the rapid list added are gone as well, not just its two columns.
    EXPECT_EQ(fsi(), QStringList{"ROSSI MARIO|  |..|0|0|0|<N>|<N>|0012345|<N>|<N>"});
}

TEST_F(ListeUfficiali, FideColumnsMoveWithTheSizeOfTheNumber) {
    struct Caso {
        const char *id;
        const char *attesa;
    } casi[] = {
        {"1234567", "1234567|ROSSI MARIO|GM|ITA|2500|12|15/03/1985|w|0"},
        {"12345678", "12345678|ROSSI MARIO|GM|ITA|2500|12|15/03/1985|w|0"},
        {"123456", "123456|ROSSI MARIO|GM|ITA|2500|12|15/03/1985|w|0"},
        {"1000000", "1000000|ROSSI MARIO|GM|ITA|2500|12|15/03/1985|w|0"},
        {"9999999", "9999999|ROSSI MARIO|GM|ITA|2500|12|15/03/1985|w|0"},
        {"10000000", "10000000|ROSSI MARIO|GM|ITA|2500|12|15/03/1985|w|0"},
        {"999999", "999999|ROSSI MARIO|GM|ITA|2500|12|15/03/1985|w|0"},
    };
    // The numbers sit on both sides of the two limits in `rigaFide`: 999999 moves the columns one
    // to the left, 1000000 to 9999999 leave them, 10000000 moves them one to the right. An import
    // with a limit off by one would cut into a neighbouring field. Each import replaces the table,
    // so one row is left to compare.
    for (const Caso &c : casi) {
        fide(rigaFide({.id = c.id,
                       .nome = "ROSSI  MARIO",
                       .titolo = "GM",
                       .nazione = "ITA",
                       .elo = "2500",
                       .partite = "12",
                       .nascita = "150385",
                       .flag = "w"}));
        EXPECT_EQ(fideRighe(), QStringList{c.attesa}) << c.id;
    }
}

TEST_F(ListeUfficiali, FideLinesAsTheListWritesThem) {
    // The heading is imported like a player: its number reads as 0, which shifts the columns left,
    // and the name starts at column 7 with "BER NAME". The "i" after the first player's line falls
    // behind the flag column and is ignored, and the tab and blanks before the next number are
    // skipped. The last line is cut at column 52, inside the birth date, which becomes Null.
    const QByteArray lista =
        "ID_NUMBER NAME                           TITL FED  RTNG GMS  BIRTHDAY FLAG\r\n" +
        rigaFide({.id = "2345678",
                  .nome = "BIANCHI,  ANNA",
                  .nazione = "ITA",
                  .elo = "1800",
                  .nascita = "010290",
                  .flag = "w"}) +
        "i\r\n" + "\t  " +
        rigaFide({.id = "3456789",
                  .nome = "VERY   LONG  SURNAME  GIVENXY",
                  .titolo = "IM",
                  .elo = "",
                  .partite = "",
                  .nascita = "310290",
                  .flag = "i"}) +
        "\n" + "\n" +
        rigaFide({.id = "4567890", .nome = "NERI", .elo = "2l00", .nascita = "  1 28"}).left(52);
    // Five rows from three players: the heading and the blank line between the last two count too.
    EXPECT_EQ(fide(lista), 5);
    EXPECT_EQ(fideRighe(), (QStringList{
                               "0|BER NAME| |T|0|0|<N>|m|0",
                               "2345678|BIANCHI ANNA| |ITA|1800|0|01/02/1990|w|0",
                               "3456789|VERY LONG SURNAME GIVENX|IM||0|0|<N>|m|-1",
                               "0|| ||0|0|<N>|m|0",
                               "4567890|NERI| ||2|0|<N>|m|0",
                           }));
    // The copy differs from the list in its commas alone. Double blanks and line ends stay, though
    // the stored names have their blanks joined.
    QByteArray senzaVirgole = lista;
    EXPECT_EQ(copia, senzaVirgole.replace(",", ""));
}

TEST_F(ListeUfficiali, FideLineEndsAndTheLastLine) {
    const QByteArray a = rigaFide({.id = "1111111", .nome = "A"});
    const QByteArray b = rigaFide({.id = "2222222", .nome = "B"});
    struct Caso {
        QByteArray lista;
        QStringList nomi;
    } casi[] = {
        {a + "\r\n" + b, {"A", "B"}},
        {a + "\r" + b + "\r", {"A", "B"}},
        {a + "\n" + b + "\n", {"A", "B"}},
        {a + "\r\n\r\n" + b, {"A", "", "B"}},
        {a + "\n\r" + b, {"A", "", "B"}},
        {"", {}},
        {"\r\n", {""}},
    };
    // CR LF is one line end, and a CR or an LF alone is one as well; LF CR is therefore two, with
    // an empty line between them. An end after the last line opens no further line, so "\r\n"
    // alone is one empty row and an empty list gives none.
    for (const Caso &c : casi) {
        fide(c.lista);
        QStringList nomi;
        for (const QString &r : fideRighe()) nomi << r.section(u'|', 1, 1);
        EXPECT_EQ(nomi, c.nomi) << c.lista.toStdString();
    }
}

TEST_F(ListeUfficiali, ABrokenListLeavesTheOldRowsWhole) {
    const QByteArray nazionale = recordFsi({.nome = "VECCHIO", .codice = "1"});
    const QByteArray fideVecchia = rigaFide({.id = "1234567", .nome = "VECCHIO"});
    italia(nazionale);
    fide(fideVecchia);
    const QStringList primaFsi = fsi(), primaFide = fideRighe();
    // The same connection serves the three imports that break off, so each failure must also leave
    // it ready for the next.
    Database d = db();
    // The second record stops after 60 bytes. At a normal end such a piece is ignored; here the
    // device then reports an error, which must win over that rule, or the old rows would be
    // replaced by "NUOVO A".
    const QByteArray nuovi = recordFsi({.nome = "NUOVO A"}) + recordFsi({.nome = "NUOVO B"}).left(60);
    EXPECT_EQ(erroreDi([&] {
                  Interrotto l(nuovi);
                  importaEloItalia(d, l);
              }),
              errn::DeviceIO);
    EXPECT_EQ(erroreDi([&] {
                  Interrotto l(nuovi);
                  importaEloRapid(d, l);
              }),
              errn::DeviceIO);
    EXPECT_EQ(erroreDi([&] {
                  // One complete line comes before the break, so there is a new row that could
                  // wrongly stay behind.
                  Interrotto l(rigaFide({.id = "2345678", .nome = "NUOVO"}) + "\r\n" + "34567");
                  QBuffer c;
                  c.open(QIODevice::WriteOnly);
                  importaEloFIDE(d, l, c);
              }),
              errn::DeviceIO);
    // A value the column refuses halfway: a number too long for ID_NUMBER.
    EXPECT_EQ(erroreDi([&] { fide(rigaFide({.id = "2345678", .nome = "NUOVO"}) + "\r\n123456789 X\r\n"); }),
              errn::FieldTooSmall);
    // Compared only after all four failures, so a trace left by any of them shows here.
    EXPECT_EQ(fsi(), primaFsi);
    EXPECT_EQ(fideRighe(), primaFide);
    // The index the import rebuilds is back as it was.
    sqlite3 *h = nullptr;
    // Uses the SQLite library directly, past `Database`, to look into the file's own schema.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(inst.percorso(kEloUfficiali)).constData(), &h), SQLITE_OK);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(h, "SELECT count(*) FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'EloFIDE'",
                       -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 1);
    // The statement must be finalized before the connection closes, because `sqlite3_close`
    // refuses to close while a statement is open.
    sqlite3_finalize(s);
    sqlite3_close(h);
}

TEST_F(ListeUfficiali, LongFideListsKeepEveryLineInOrder) {
    // Lengths around the statements of many rows the import stores a list with (64 lines each) and
    // around the reader's batches (2,048 lines, four of them at most read ahead): every line a row, in
    // the list's order, texts outside ASCII and missing dates included.
    for (int righe : {63, 64, 65, 131, 2048, 2049, 10241}) {
        QByteArray lista;
        QStringList attese;
        for (int i = 1; i <= righe; ++i) {
            // Seven digits for every i used here, so the columns do not move and the lines differ
            // only in their contents.
            const QByteArray id = QByteArray::number(2000000 + i);
            // Every third name ends in Ò, byte D2 in both Windows-1252 and Latin-1, which is why
            // `fromLatin1` below gives the expected text.
            const QByteArray nome = "GIOCATORE " + QByteArray::number(i) + (i % 3 ? "" : " NICOL\xD2");
            // Every fifth player has no birth date and must give Null. With the name's cycle of 3
            // and the flag's of 2, the pattern repeats only after 30 lines, so rows that changed
            // places within a statement of 64 would not match.
            const bool nato = i % 5 != 0;
            lista += rigaFide({.id = id.constData(), .nome = nome.constData(), .nascita = nato ? "010290" : "",
                               .flag = i % 2 ? "i" : "w"}) + "\r\n";
            // The flag decides two columns: "i" gives "m" and -1, "w" gives "w" and 0.
            attese << QStringLiteral("%1|%2| ||0|0|%3|%4|%5")
                          .arg(QString::fromLatin1(id), QString::fromLatin1(nome),
                               nato ? QStringLiteral("01/02/1990") : QStringLiteral("<N>"),
                               i % 2 ? QStringLiteral("m") : QStringLiteral("w"), i % 2 ? "-1" : "0");
        }
        SCOPED_TRACE(righe);
        EXPECT_EQ(fide(lista), righe);
        EXPECT_EQ(fideRighe(), attese);
    }
    // A value refused in the middle of a statement of many rows, while the reader is still many
    // batches from the end of the list; and a list that breaks off after the reader has read ahead:
    // nothing of the new list stays.
    // The value refused lies in the first batch, or in a later one after batches that went in.
    // After every import, whole or failed, the table refuses a value too long again on the same
    // connection, kept open here throughout.
    const QStringList prima = fideRighe();
    // Stays open while the imports work through connections of their own, so it also shows that
    // what they change for the time of the load is restored for others.
    Database tenuta = db();
    const auto rifiutaTroppoLungo = [&] {
        EXPECT_EQ(erroreDi([&] { tenuta.esegui("INSERT INTO EloFIDE (ID_NUMBER) VALUES ('123456789')"); }),
                  errn::FieldTooSmall);
    };
    rifiutaTroppoLungo();
    QByteArray interrotta;
    for (const int cattiva : {70, 5000}) {
        SCOPED_TRACE(cattiva);
        QByteArray rotta;
        // Emptied on each pass, so that after the loop it holds 20000 lines and not 40000.
        interrotta.clear();
        for (int i = 1; i <= 20000; ++i) {
            const QByteArray riga = rigaFide({.id = "2345678", .nome = "NUOVO"}) + "\r\n";
            // The bad line takes the place of a good one, so it really is line number `cattiva` of
            // the list.
            rotta += i == cattiva ? QByteArray("123456789 X\r\n") : riga;
            interrotta += riga;
        }
        EXPECT_EQ(erroreDi([&] { fide(rotta); }), errn::FieldTooSmall);
        EXPECT_EQ(fideRighe(), prima);
        rifiutaTroppoLungo();
    }
    // The device hands out all the lines before it fails, so the error comes when the rows may
    // already have been sent to the table, and they still must not stay.
    EXPECT_EQ(erroreDi([&] {
                  Interrotto l(interrotta);
                  QBuffer c;
                  c.open(QIODevice::WriteOnly);
                  Database d = db();
                  importaEloFIDE(d, l, c);
              }),
              errn::DeviceIO);
    EXPECT_EQ(fideRighe(), prima);
    rifiutaTroppoLungo();
    // The same bytes from a whole buffer go in, so it was the break that stopped them before. All
    // the lines carry one number: repeated values of ID_NUMBER are accepted.
    EXPECT_EQ(fide(interrotta), 20000);
    rifiutaTroppoLungo();
}

TEST_F(ListeUfficiali, FilesByPathAndTheCommaFreeCopy) {
    inst.scrivi("ondrel\\Elofi3.txt", rigaFide({.id = "1234567", .nome = "ROSSI,  MARIO"}));
    const QString lista = inst.percorso("ondrel\\Elofi3.txt");
    const auto copia = percorsoCopiaSenzaVirgole(lista);
    // Must hold before `*copia` is used, since reading an empty optional is undefined.
    ASSERT_TRUE(copia);
    EXPECT_EQ(*copia, inst.cartella() + "/ondrel/Elofi3.BAK");
    Database d = db();
    EXPECT_EQ(importaEloFIDE(d, lista, *copia), 1);
    // Taking out the comma leaves both blanks, and the line then equals one written without a
    // comma from the start.
    EXPECT_EQ(inst.leggi("ondrel\\Elofi3.BAK"), rigaFide({.id = "1234567", .nome = "ROSSI  MARIO"}));
    EXPECT_EQ(fideRighe().value(0).section(u'|', 1, 1), "ROSSI MARIO");

    // A copy in another case is found and rewritten; a list named ...BAK would be its own copy.
    inst.scrivi("ondrel\\Lista.txt", "");
    inst.scrivi("ondrel\\lista.bak", "vecchia");
    EXPECT_EQ(percorsoCopiaSenzaVirgole(inst.percorso("ondrel\\Lista.txt")),
              inst.cartella() + "/ondrel/lista.bak");
    // Without a result the caller has no path to write to, so a list cannot be overwritten by its
    // own copy. The ending is compared without regard to case.
    EXPECT_EQ(percorsoCopiaSenzaVirgole(inst.percorso("ondrel\\lista.bak")), std::nullopt);
    EXPECT_EQ(percorsoCopiaSenzaVirgole(inst.percorso("ondrel\\Elofi3.BAK")), std::nullopt);

    // No test step writes this file, so the import must report it as missing and not treat it as
    // an empty list.
    EXPECT_EQ(erroreDi([&] { importaEloItalia(d, inst.percorso("ondrel\\Elofsi.elo")); }),
              errn::FileNotFound);
}

// Lists holding characters of code 0 and bytes the code page leaves undefined, in the names, the
// codes and the numeric fields: every import stores them with the indexes whole.
TEST_F(ListeUfficiali, ListsWithNulAndBytesOutsideTheCodePageKeepTheIndexesWhole) {
    // Texts with a code 0 need their length given, because `QByteArray` otherwise stops at the
    // first one.
    const QByteArray strani[] = {QByteArray("A\0B", 3), QByteArray("\x81\x8D\x8F\x90\x9D"),
                                 QByteArray("\0", 1), QByteArray("z\0\x81\xFF", 4), QByteArray("\xC9\xE9\xDF")};
    QByteArray nazionale, fideLista;
    for (int i = 0; i < 40; ++i) {
        // a changes at each step and b every five, so the first 25 records cover all pairs of the
        // five texts and the other 15 repeat some of them.
        const QByteArray &a = strani[i % std::size(strani)], &b = strani[(i / 5) % std::size(strani)];
        const QByteArray nome = a + "ROSSI" + b, codice = b + QByteArray::number(i) + a;
        nazionale += recordFsi({.nome = nome.constData(), .elo = a.constData(), .codice = codice.constData()});
        // recordFsi and rigaFide take C strings: the bytes after a code 0 are put in place by hand.
        nazionale.replace(nazionale.size() - 100, nome.size(), nome);
        // 58 is the offset of the code within its 100 bytes. The piece replaced and the new one
        // have the same length, at most 20, so the record keeps its size and the next ones their
        // places.
        nazionale.replace(nazionale.size() - 100 + 58, std::min<qsizetype>(codice.size(), 20), codice.left(20));
        QByteArray riga = rigaFide({.id = QByteArray::number(1000000 + i).constData(), .nome = "X", .flag = "w"});
        // Index 8 is the character after the blank that `rigaFide` puts before a name, so the "X"
        // is overwritten. The numbers have seven digits and do not move the column.
        riga.replace(8, std::min<qsizetype>(nome.size(), 30), nome.left(30));
        fideLista += riga + "\r\n";
    }
    EXPECT_EQ(italia(nazionale), 40);
    // One row for each record, even where codes look alike up to a code 0: none is merged or lost.
    EXPECT_EQ(fsi().size(), 40);
    EXPECT_EQ(rapid(nazionale), 40);  // merged by code, or added where the code does not match
    EXPECT_EQ(fide(fideLista), 40);
    EXPECT_EQ(fideRighe().size(), 40);
}
