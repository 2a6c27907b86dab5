/*
 * Checks how text files are read by item or by line and how they are written, down to the bytes. A
 * reader moves forward through the file: leggiVoce takes the next item, leggiRiga the next line,
 * and once eof is true a further read raises InputPastEnd. The writer's output is read back raw,
 * so its encoding, its line ends and its append or replace mode can be seen.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/Errori.h"
#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "support/ContenutoFile.h"

using namespace talmor;
using talmor::test::contenutoFile;

namespace {

// The file name is fixed, so a second call on the same directory would replace the first content.
// The file is closed on return, before the reader opens it.
QString conContenuto(const QTemporaryDir &d, const QByteArray &b) {
    const QString p = d.filePath("f.txt");
    QFile f(p);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(b);
    return p;
}

}  // namespace

TEST(FileTesto, QuotedItemKeepsItsComma) {
    QTemporaryDir d;
    FileTestoLettura f(conContenuto(d, "a, \"b,c\", d\r\n"));
    EXPECT_EQ(f.leggiVoce(), QStringLiteral("a"));
    EXPECT_EQ(f.leggiVoce(), QStringLiteral("b,c"));
    EXPECT_EQ(f.leggiVoce(), QStringLiteral("d"));
    // The line end after the last item was taken with it, so nothing is left to read.
    EXPECT_TRUE(f.eof());
    EXPECT_EQ(numeroErrore([&] { f.leggiVoce(); }), errn::InputPastEnd);
}

TEST(FileTesto, ItemsEndAtCommaOrLineEnd) {
    QTemporaryDir d;
    FileTestoLettura f(conContenuto(d, "  Prova  \r\n\r\nx,\ny\r\"q\"  junk,z"));
    EXPECT_EQ(f.leggiVoce(), QStringLiteral("Prova  "));  // leading blanks skipped, trailing kept
    EXPECT_EQ(f.leggiVoce(), QString());                  // empty line
    EXPECT_EQ(f.leggiVoce(), QStringLiteral("x"));
    EXPECT_EQ(f.leggiVoce(), QString());  // nothing between the comma and the line end
    EXPECT_EQ(f.leggiVoce(), QStringLiteral("y"));
    // The closing quote ends the value; "  junk" and the comma after it are skipped, so the next
    // read starts at "z".
    EXPECT_EQ(f.leggiVoce(), QStringLiteral("q"));  // up to the comma dropped
    EXPECT_FALSE(f.eof());
    EXPECT_EQ(f.leggiVoce(), QStringLiteral("z"));
    EXPECT_TRUE(f.eof());
}

TEST(FileTesto, QuotedItemRunsAcrossTheLineEnd) {
    QTemporaryDir d;
    // Between quotes a line end is part of the text; only the one after the closing quote ends the
    // item.
    FileTestoLettura f(conContenuto(d, "\"a\r\nb\"\r\nc"));
    EXPECT_EQ(f.leggiVoce(), QStringLiteral("a\r\nb"));
    EXPECT_EQ(f.leggiVoce(), QStringLiteral("c"));
    EXPECT_TRUE(f.eof());
}

TEST(FileTesto, LineInputAndWindows1252) {
    QTemporaryDir d;
    FileTestoLettura f(conContenuto(d, " uno, 1\xBD\r\ndue\ntre\rquattro"));
    EXPECT_FALSE(f.eof());
    // A line keeps its leading blank and its comma, unlike an item. Byte BD is "½" in
    // Windows-1252.
    EXPECT_EQ(f.leggiRiga(), QStringLiteral(" uno, 1½"));
    EXPECT_EQ(f.leggiRiga(), QStringLiteral("due"));
    EXPECT_EQ(f.leggiRiga(), QStringLiteral("tre"));
    EXPECT_EQ(f.leggiRiga(), QStringLiteral("quattro"));
    EXPECT_TRUE(f.eof());
    EXPECT_EQ(numeroErrore([&] { f.leggiRiga(); }), errn::InputPastEnd);
}

TEST(FileTesto, EmptyFileIsAtEnd) {
    QTemporaryDir d;
    FileTestoLettura f(conContenuto(d, ""));
    EXPECT_TRUE(f.eof());
    // The number itself is checked here, not the constant's name.
    EXPECT_EQ(numeroErrore([&] { f.leggiVoce(); }), 62);
}

TEST(FileTesto, PrintWritesCrLfInWindows1252) {
    QTemporaryDir d;
    const QString p = d.filePath("Ultimo.plr");
    {
        FileTestoScrittura w(p);
        w.scriviRiga(QStringLiteral("Prova ½"));
        w.scrivi(QStringLiteral("a"));
        w.scrivi(QStringLiteral("b"));
        // scrivi adds no line end, so "a" and "b" share a line until this call without text ends
        // it.
        w.scriviRiga();
        w.chiudi();
    }
    EXPECT_EQ(contenutoFile(p), QByteArray("Prova \xBD\r\nab\r\n"));
    {
        FileTestoScrittura w(p, FileTestoScrittura::Modo::Accoda);
        w.scriviRiga(QStringLiteral("c"));
    }
    EXPECT_EQ(contenutoFile(p), QByteArray("Prova \xBD\r\nab\r\nc\r\n"));
    {
        // Without Accoda an existing file is emptied on opening, so the earlier lines are gone.
        FileTestoScrittura w(p);
        w.scriviRiga(QStringLiteral("nuovo"));
    }
    EXPECT_EQ(contenutoFile(p), QByteArray("nuovo\r\n"));
}

TEST(FileTesto, Errors) {
    QTemporaryDir d;
    EXPECT_EQ(numeroErrore([&] { FileTestoLettura(d.filePath("manca.txt")); }), errn::FileNotFound);
    EXPECT_EQ(numeroErrore([&] { FileTestoLettura(d.filePath("manca/x.txt")); }), errn::PathNotFound);
    EXPECT_EQ(numeroErrore([&] { FileTestoScrittura(d.filePath("manca/x.txt")); }), errn::PathNotFound);
    EXPECT_EQ(numeroErrore([&] { FileTestoScrittura(d.path()); }), errn::PathFileAccess);
}
