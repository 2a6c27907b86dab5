/*
 * Exercises a file of fixed-length records, numbered from 1, and two helpers that replace or
 * rewrite a whole file. The tests work on real files in a temporary directory and, where the
 * stored bytes matter, compare them once the object is closed or out of scope. Failures are
 * compared as error numbers, which numeroErrore takes from the callable it is given. The mode of
 * opening decides what a missing file or a read past the end does.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

#include "support/Errori.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/Record.h"
#include "support/ContenutoFile.h"

using namespace talmor;
using talmor::test::contenutoFile;

namespace {

// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper while the
// calling test goes on. QFile closes in its destructor, so the bytes are written out by the
// return.
void scriviFile(const QString &p, const QByteArray &b) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

QByteArray blocco(char c, int n = 8) {
    return QByteArray(n, c);
}

}  // namespace

TEST(FileCasuale, OpenCreatesAMissingFileAndReadsPastTheEndAsNul) {
    QTemporaryDir d;
    const QString p = d.filePath("Prova.plr");
    FileCasuale f(p, 8);
    EXPECT_TRUE(QFileInfo::exists(p));
    EXPECT_EQ(f.numeroRecord(), 0);
    EXPECT_EQ(f.leggi(1), QByteArray(8, '\0'));
    EXPECT_EQ(f.leggi(99), QByteArray(8, '\0'));
}

TEST(FileCasuale, WritingPastTheEndExtendsWithNul) {
    QTemporaryDir d;
    const QString p = d.filePath("x.plr");
    {
        FileCasuale f(p, 8);
        // Record 3 starts at byte (3 - 1) × 8 = 16, so this one write makes the file 24 bytes
        // long, with records 1 and 2 as NULs.
        f.scrivi(3, blocco('c'));
        EXPECT_EQ(f.numeroRecord(), 3);
        EXPECT_EQ(f.leggi(3), blocco('c'));
        f.scrivi(1, blocco('a'));
        EXPECT_EQ(f.lunghezza(), 24);
    }
    EXPECT_EQ(contenutoFile(p), blocco('a') + QByteArray(8, '\0') + blocco('c'));
}

TEST(FileCasuale, BytesAfterTheLastWholeRecordAreKept) {
    QTemporaryDir d;
    const QString p = d.filePath("t.dt3");
    scriviFile(p, blocco('o', 16) + blocco('e', 4));  // two records of 8 and 4 bytes more
    {
        FileCasuale f(p, 8);
        // Of the 20 bytes, 20 / 8 = 2 whole records are counted; the last 4 bytes can still be
        // read as record 3, filled up with NULs.
        EXPECT_EQ(f.numeroRecord(), 2);
        EXPECT_EQ(f.leggi(3), blocco('e', 4) + QByteArray(4, '\0'));
        f.scrivi(1, blocco('n'));
    }
    EXPECT_EQ(contenutoFile(p), blocco('n') + blocco('o') + blocco('e', 4));
}

TEST(FileCasuale, ShortPutWritesOnlyItsBytes) {
    QTemporaryDir d;
    const QString p = d.filePath("s");
    FileCasuale f(p, 8);
    f.scrivi(1, blocco('a'));
    f.scrivi(1, QByteArray("xy"));
    EXPECT_EQ(f.leggi(1), QByteArray("xyaaaaaa"));
    EXPECT_EQ(numeroErrore([&] { f.scrivi(1, blocco('a', 9)); }), errn::BadRecordLength);
    EXPECT_EQ(numeroErrore([&] { f.leggi(0); }), errn::BadRecordNumber);
}

TEST(FileCasuale, TruncateAndRecordsThroughALayout) {
    QTemporaryDir d;
    const QString p = d.filePath("r");
    const LayoutRecord l("R", {{"a", 3}, {"b", 5}}, 8);
    FileCasuale f(p, 8);
    Record r(l);
    r.set("a", QStringLiteral("½"));
    f.scriviRecord(2, r);
    f.scrivi(3, blocco('z'));
    EXPECT_EQ(f.leggiRecord(2, l).get("a"), QStringLiteral("½  "));
    // Record 1 was never put: it is the gap of NULs left by writing record 2 first, and maiScritto
    // tells that from blanks.
    EXPECT_TRUE(f.leggiRecord(1, l).maiScritto("b"));
    f.tronca(2);
    EXPECT_EQ(f.lunghezza(), 16);
    // A layout of 4 bytes does not fit records of 8, and this is reported as std::logic_error, not
    // as a numbered error.
    EXPECT_THROW(f.leggiRecord(1, LayoutRecord("S", {{"a", 4}})), std::logic_error);
    f.chiudi();
    EXPECT_FALSE(f.aperto());
}

TEST(FileCasuale, Errors) {
    QTemporaryDir d;
    EXPECT_EQ(numeroErrore([&] { FileCasuale(d.filePath("manca/x.plr"), 8); }), errn::PathNotFound);
    EXPECT_EQ(
        numeroErrore([&] { FileCasuale(d.filePath("y.plr"), 8, FileCasuale::Apertura::SoloEsistente); }),
        errn::FileNotFound);
    // The failed opening must not leave an empty file behind.
    EXPECT_FALSE(QFileInfo::exists(d.filePath("y.plr")));
    EXPECT_EQ(numeroErrore([&] { FileCasuale(d.path(), 8); }), errn::PathFileAccess);
}

TEST(FileCasuale, AnExistingFileOnlyHasNoRecordsPastItsEnd) {
    QTemporaryDir d;
    const QString p = d.filePath("z.plr");
    scriviFile(p, QByteArray(8, 'a') + QByteArray(4, 'b'));
    FileCasuale f(p, 8, FileCasuale::Apertura::SoloEsistente);
    EXPECT_EQ(f.leggi(1), QByteArray(8, 'a'));
    EXPECT_EQ(f.leggi(2), QByteArray(4, 'b') + QByteArray(4, '\0'));  // a partial record is read
    // Record 3 would start at byte 16 of a 12-byte file. In this mode that is an error, where the
    // default mode returns NULs.
    EXPECT_EQ(numeroErrore([&] { f.leggi(3); }), errn::InputPastEnd);
    f.chiudi();
    EXPECT_EQ(contenutoFile(p), QByteArray(8, 'a') + QByteArray(4, 'b'));
}

TEST(FileCasuale, ConsecutiveRecordsInOneWrite) {
    QTemporaryDir d;
    const QString p = d.filePath("w.plr");
    scriviFile(p, blocco('a') + blocco('b') + QByteArray(4, 'c'));
    FileCasuale f(p, 8, FileCasuale::Apertura::SoloEsistente);
    f.scriviRecordConsecutivi(2, blocco('x') + blocco('y'));  // over the partial record and past it
    // The file is 24 bytes long by now and record 6 starts at byte 40, so 16 NULs stand for
    // records 4 and 5.
    f.scriviRecordConsecutivi(6, blocco('z'));  // past the end: the gap as NULs, as scrivi leaves it
    // The data must be a whole number of records: 12 bytes are one and a half. Neither refused
    // call writes anything, so no "q" is in the final content.
    EXPECT_EQ(numeroErrore([&] { f.scriviRecordConsecutivi(1, QByteArray(12, 'q')); }), errn::BadRecordLength);
    EXPECT_EQ(numeroErrore([&] { f.scriviRecordConsecutivi(0, blocco('q')); }), errn::BadRecordNumber);
    f.chiudi();
    EXPECT_EQ(contenutoFile(p), blocco('a') + blocco('x') + blocco('y') + QByteArray(16, '\0') + blocco('z'));
}

TEST(FileCasuale, ReplaceFileAtomically) {
    QTemporaryDir d;
    const QString a = d.filePath("a"), b = d.filePath("b");
    scriviFile(a, "nuovo");
    // Longer than the new content (17 bytes against 5), so a tail left from the old file would
    // show.
    scriviFile(b, "vecchio contenuto");
    sostituisciFile(a, b);
    EXPECT_EQ(contenutoFile(b), QByteArray("nuovo"));
    EXPECT_EQ(contenutoFile(a), QByteArray("nuovo"));
    EXPECT_EQ(numeroErrore([&] { sostituisciFile(d.filePath("manca"), b); }), errn::FileNotFound);
    EXPECT_EQ(contenutoFile(b), QByteArray("nuovo"));
    EXPECT_EQ(numeroErrore([&] { sostituisciFile(a, d.filePath("manca/b")); }), errn::PathNotFound);
    sostituisciFile(a, d.filePath("c"));  // a new destination is created
    EXPECT_EQ(contenutoFile(d.filePath("c")), QByteArray("nuovo"));
}

TEST(FileCasuale, RewriteThroughKillFile) {
    QTemporaryDir d;
    const QString p = d.filePath("Prova.plr"), kill = d.filePath("KillFile");
    scriviFile(p, blocco('1') + blocco('2') + blocco('3'));
    // If these 40 bytes were not emptied first, their end would follow the 16 bytes of the result.
    scriviFile(kill, blocco('k', 40));  // a longer leftover
    riscriviTramiteKillFile(p, kill, 8, [](FileCasuale &sorgente, FileCasuale &k) {
        for (int i = 1; i <= 2; ++i) k.scrivi(i, sorgente.leggi(i));
    });
    EXPECT_EQ(contenutoFile(p), blocco('1') + blocco('2'));
    EXPECT_FALSE(QFileInfo::exists(kill));
}

TEST(FileCasuale, AFailedRewriteLeavesTheSourceAsItWas) {
    QTemporaryDir d;
    const QString p = d.filePath("Prova.plr"), kill = d.filePath("KillFile");
    scriviFile(p, blocco('1') + blocco('2'));
    EXPECT_EQ(numeroErrore([&] {
                  riscriviTramiteKillFile(p, kill, 8, [](FileCasuale &s, FileCasuale &k) {
                      // One record is already in the kill file when the callback throws. The error
                      // reaches the caller with its own number, the source is unchanged and the
                      // kill file is removed.
                      k.scrivi(1, s.leggi(2));
                      throw ErroreBasic(errn::DeviceIO);
                  });
              }),
              errn::DeviceIO);
    EXPECT_EQ(contenutoFile(p), blocco('1') + blocco('2'));
    EXPECT_FALSE(QFileInfo::exists(kill));
}
