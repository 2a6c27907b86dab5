/*
 * Checks how paths written with backslashes and in any letter case are resolved to real files, and
 * how the file commands built on that behave. An Installazione is rooted in a temporary folder
 * that tocca fills with empty files, then asked for paths, listings and deletions relative to that
 * root. The free functions Dir, Kill, MkDir and FileCopy take real paths instead. Each folder
 * belongs to its own test and goes away with it, so the tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

#include "support/Errori.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"

using namespace talmor;

namespace {

// Makes an empty file at `p`, creating its missing parent folders first because opening a file for
// writing does not create them. The file is closed when `f` goes out of scope.
void tocca(const QString &p) {
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    f.open(QIODevice::WriteOnly);
}

}  // namespace

TEST(Percorsi, MixedCasePathsAreFound) {
    QTemporaryDir d;
    const QString c = d.path();
    tocca(c + "/Tornei/Prova.DT3");
    tocca(c + "/basi/Ultimo.plr");
    const Installazione inst(c);
    EXPECT_EQ(inst.percorso(QStringLiteral("tornei\\prova.dt3")), c + "/Tornei/Prova.DT3");
    EXPECT_EQ(inst.percorso(QStringLiteral("Basi\\Ultimo.plr")), c + "/basi/Ultimo.plr");
    EXPECT_EQ(inst.percorso(QStringLiteral("BASI/ULTIMO.PLR")), c + "/basi/Ultimo.plr");
    EXPECT_EQ(inst.percorso(QStringLiteral("tornei")), c + "/Tornei");
    // An empty path is the root itself, with no slash added at the end.
    EXPECT_EQ(inst.percorso(QString()), c);
    // The "." part and the empty part between the doubled backslashes are dropped before the
    // lookup, leaving basi and Ultimo.plr.
    EXPECT_EQ(inst.percorso(QStringLiteral(".\\basi\\\\Ultimo.plr")), c + "/basi/Ultimo.plr");
}

TEST(Percorsi, NewNamesKeepTheirSpelling) {
    QTemporaryDir d;
    const QString c = d.path();
    tocca(c + "/Tornei/Prova.dt3");
    const Installazione inst(c);
    // Only the part that exists takes the spelling on disk: tornei becomes Tornei, while Nuovo.dt3
    // stays as typed.
    EXPECT_EQ(inst.percorso(QStringLiteral("tornei\\Nuovo.dt3")), c + "/Tornei/Nuovo.dt3");
    EXPECT_EQ(inst.percorso(QStringLiteral("Html\\Sub\\Pagina.HTM")), c + "/Html/Sub/Pagina.HTM");
    // A ".." part is refused as a programming error, even here where the target would still be
    // inside the root.
    EXPECT_THROW(inst.percorso(QStringLiteral("tornei\\..\\x")), std::logic_error);
}

// Needs a file system that tells Basi from basi; otherwise the two folders would be one.
TEST(Percorsi, TheExactSpellingWinsWhenBothExist) {
    QTemporaryDir d;
    const QString c = d.path();
    tocca(c + "/Basi/a");
    tocca(c + "/basi/b");
    const Installazione inst(c);
    EXPECT_EQ(inst.percorso(QStringLiteral("basi\\b")), c + "/basi/b");
    EXPECT_EQ(inst.percorso(QStringLiteral("Basi\\a")), c + "/Basi/a");
    // BASI equals neither folder exactly, so the order decides: "B" (0x42) sorts before "b"
    // (0x62).
    EXPECT_EQ(inst.percorso(QStringLiteral("BASI\\a")), c + "/Basi/a");  // first in name order
}

TEST(Percorsi, KillFileBelongsToItsInstallation) {
    QTemporaryDir d1, d2;
    const Installazione a(d1.path()), b(d2.path());
    EXPECT_NE(a.killFile(), b.killFile());
    EXPECT_TRUE(a.killFile().startsWith(d1.path() + "/"));
    EXPECT_TRUE(a.killFile().endsWith("/KillFile"));
    // The folder that is to hold the file must already exist by the time its path is handed out.
    EXPECT_TRUE(QFileInfo(QFileInfo(a.killFile()).absolutePath()).isDir());
    const Installazione altrove(d1.path(), d2.filePath("tmp"));
    EXPECT_EQ(altrove.killFile(), d2.filePath("tmp/KillFile"));
}

TEST(Percorsi, FileStemValidation) {
    EXPECT_TRUE(nomeFileValido(QStringLiteral("Prova")));
    EXPECT_TRUE(nomeFileValido(QStringLiteral("Torneo di Città 2024")));
    // Only the exact names "." and ".." are refused, not every name that starts with dots.
    EXPECT_TRUE(nomeFileValido(QStringLiteral("..x")));
    EXPECT_FALSE(nomeFileValido(QString()));
    EXPECT_FALSE(nomeFileValido(QStringLiteral("   ")));
    EXPECT_FALSE(nomeFileValido(QStringLiteral("a/b")));
    EXPECT_FALSE(nomeFileValido(QStringLiteral("a\\b")));
    EXPECT_FALSE(nomeFileValido(QStringLiteral("a\tb")));
    EXPECT_FALSE(nomeFileValido(QStringLiteral("a\r\n")));
    EXPECT_FALSE(nomeFileValido(QString(3, QChar(0))));
    // 0x85 is a control character above the ASCII range, so testing for codes below 32 alone would
    // let it through.
    EXPECT_FALSE(nomeFileValido(QString(QChar(0x85))));
    EXPECT_FALSE(nomeFileValido(QStringLiteral(".")));
    EXPECT_FALSE(nomeFileValido(QStringLiteral("..")));
    // Outer blanks do not hide a reserved name: without them this is "..".
    EXPECT_FALSE(nomeFileValido(QStringLiteral(" .. ")));
}

TEST(Percorsi, WildcardPatterns) {
    EXPECT_TRUE(corrispondeModello(QStringLiteral("Prova.TXT"), QStringLiteral("*.txt")));
    EXPECT_FALSE(corrispondeModello(QStringLiteral("Prova.txt.bak"), QStringLiteral("*.txt")));
    EXPECT_TRUE(corrispondeModello(QStringLiteral("x.12"), QStringLiteral("X.*")));
    EXPECT_FALSE(corrispondeModello(QStringLiteral("xy.12"), QStringLiteral("x.*")));
    // "*.*" matches every name, even one without a dot, as it does in DOS.
    EXPECT_TRUE(corrispondeModello(QStringLiteral("KillFile"), QStringLiteral("*.*")));
    EXPECT_TRUE(corrispondeModello(QStringLiteral("a1.dt3"), QStringLiteral("a?.dt3")));
    EXPECT_FALSE(corrispondeModello(QStringLiteral("a.dt3"), QStringLiteral("a?.dt3")));
    // The star has to give way and try again: stopping at the first "ab" makes "?" take "c" and
    // leaves "abd" over. The match comes when the star takes "abc".
    EXPECT_TRUE(corrispondeModello(QStringLiteral("abcabd"), QStringLiteral("*ab?")));
}

TEST(Percorsi, DirListsMatchingFilesSorted) {
    QTemporaryDir d;
    const QString c = d.path();
    for (const char *n : {"b.TXT", "a.txt", "C.txt", "d.dat"}) tocca(c + "/Txt/" + n);
    QDir().mkpath(c + "/Txt/e.txt");  // a folder: not listed
    const Installazione inst(c);
    // The order ignores case; by character code C.txt would come first.
    EXPECT_EQ(inst.dir(QStringLiteral("txt\\*.txt")), QStringList({"a.txt", "b.TXT", "C.txt"}));
    EXPECT_EQ(inst.dir(QStringLiteral("TXT\\*.*")), QStringList({"a.txt", "b.TXT", "C.txt", "d.dat"}));
    EXPECT_EQ(Dir(c + "/Txt", QStringLiteral("?.dat")), QStringList({"d.dat"}));
    // A missing folder gives an empty list here, whereas Kill raises PathNotFound for one.
    EXPECT_TRUE(inst.dir(QStringLiteral("manca\\*.txt")).isEmpty());
}

TEST(Percorsi, KillByWildcard) {
    QTemporaryDir d;
    const QString c = d.path();
    for (const char *n : {"Prova.dt3", "Prova.plr", "PROVA.1", "Prova2.dt3"}) tocca(c + "/tornei/" + n);
    const Installazione inst(c);
    // Removes three of the four files. Prova2.dt3 stays because the pattern wants the dot right
    // after "prova".
    inst.kill(QStringLiteral("Tornei\\prova.*"));
    EXPECT_EQ(inst.dir(QStringLiteral("tornei\\*.*")), QStringList({"Prova2.dt3"}));
    // The same pattern now matches nothing, which is an error and not a silent success.
    EXPECT_EQ(numeroErrore([&] { inst.kill(QStringLiteral("tornei\\Prova.*")); }), errn::FileNotFound);
    EXPECT_EQ(numeroErrore([&] { Kill(c + "/manca/x.*"); }), errn::PathNotFound);
    Kill(c + "/tornei/Prova2.dt3");
    EXPECT_FALSE(QFileInfo::exists(c + "/tornei/Prova2.dt3"));
}

TEST(Percorsi, MkDirAndFileCopy) {
    QTemporaryDir d;
    const QString c = d.path();
    MkDir(c + "/html");
    EXPECT_TRUE(QFileInfo(c + "/html").isDir());
    EXPECT_EQ(numeroErrore([&] { MkDir(c + "/html"); }), errn::PathFileAccess);
    // MkDir creates one level only, so the missing parent `a` is an error.
    EXPECT_EQ(numeroErrore([&] { MkDir(c + "/a/b"); }), errn::PathNotFound);
    tocca(c + "/master.mdb");
    FileCopy(c + "/master.mdb", c + "/html/copia.mdb");
    EXPECT_TRUE(QFileInfo::exists(c + "/html/copia.mdb"));
}
