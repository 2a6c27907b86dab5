/*
 * Checks the services through which the program reaches its surroundings: random numbers, clock
 * and screen, the starting of programs, and stored settings. Processes and settings are each tried
 * in two forms, one that keeps its data in memory and one that uses the real system. The real
 * process tests need a Unix-like system with /bin/sh and a "true" command. Most data is local to
 * its test, but the QSettings path set in the last one applies to the whole process and stays set
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSettings>
#include <QThread>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <array>

#include "platform/Ambiente.h"
#include "support/Errori.h"

using namespace talmor;

TEST(Casuale, ASeedGivesItsOwnRepeatableSequence) {
    Casuale a(42), b(42), c(43);
    bool diverso = false;
    for (int i = 0; i < 100; ++i) {
        // Drawn once and kept, so that a and b advance in step.
        const double x = a.rnd();
        EXPECT_EQ(x, b.rnd());
        // Once a difference is found, || skips the call and c stops advancing, which is harmless
        // as c is not used again.
        diverso = diverso || x != c.rnd();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    EXPECT_TRUE(diverso);
    a.semina(7);
    b.semina(7);
    EXPECT_EQ(a.intero(1000), b.intero(1000));
}

TEST(Casuale, IntegersCoverTheirRangeAndNothingElse) {
    // The fixed seed makes the counts the same on each run, so the bounds below cannot fail by
    // chance from one run to another.
    Casuale g(2024);
    std::array<int, 6> conteggi{};
    for (int i = 0; i < 6000; ++i) {
        const int v = g.intero(6);
        // These must stop the test, since v is the index into conteggi just below.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++conteggi[v];
    }
    for (int n : conteggi) {  // about 1000 each: far from a generator stuck on some values
        // The standard deviation is about 29, the root of 6000 * 1/6 * 5/6, so a margin of 150 is
        // roughly five of them.
        EXPECT_GT(n, 850);
        EXPECT_LT(n, 1150);
    }
    EXPECT_EQ(g.intero(1), 0);
    // An empty or negative range gives 0 instead of an error.
    EXPECT_EQ(g.intero(0), 0);
    EXPECT_EQ(g.intero(-5), 0);
}

TEST(Ambiente, SystemClockAndScreen) {
    // The reading is held between two others because time moves on between calls; equality is
    // allowed as they may fall in the same millisecond.
    const QDateTime prima = QDateTime::currentDateTime();
    const QDateTime adesso = OrologioSistema().adesso();
    EXPECT_LE(prima, adesso);
    EXPECT_LE(adesso, QDateTime::currentDateTime());
    // Just this platform has a screen size known beforehand.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
        EXPECT_EQ(SchermoSistema().larghezza(), 12000);  // 800 pixels of 15 twips
        EXPECT_EQ(SchermoSistema().altezza(), 12000);
    }
}

TEST(Ambiente, ProcessStarts) {
    AvvioProcessiRegistrato r;
    int giocati = 0;
    r.motore = [&giocati](const AvvioProcessiRegistrato::Avvio &a) {
        EXPECT_EQ(a.programma, "pairing");
        ++giocati;
    };
    auto h = r.avvia("pairing", {"-a", "b c"}, "/tmp");
    ASSERT_TRUE(h);
    // A wait of 0 succeeds because no real process was started.
    EXPECT_TRUE(h->attendiFine(0));
    EXPECT_TRUE(r.apriDocumento("/x/t.txt"));
    EXPECT_EQ(giocati, 1);  // the engine is played for programs, not for documents
    ASSERT_EQ(r.avvii.size(), 2u);
    EXPECT_EQ(r.avvii[0].programma, "pairing");
    EXPECT_EQ(r.avvii[0].argomenti, QStringList({"-a", "b c"}));
    EXPECT_EQ(r.avvii[0].cartella, "/tmp");
    EXPECT_FALSE(r.avvii[0].documento);
    EXPECT_EQ(r.avvii[1].programma, "/x/t.txt");
    EXPECT_TRUE(r.avvii[1].documento);

    AvvioProcessiSistema s;
    auto vero = s.avvia("true", {"a b"});
    ASSERT_TRUE(vero);
    EXPECT_TRUE(vero->attendiFine(10000));
    // A program that cannot be started gives an empty handle, unlike the batch file without a
    // script at the end of the next test, which raises an error.
    EXPECT_FALSE(s.avvia("/nessuna/cartella/programma", {}));
}

// A batch file runs the shell script of its stem through /bin/sh, in the given folder, with the
// given arguments; the caller can wait for it within a bound, and dropping the handle leaves it running.
TEST(Ambiente, BatchFilesRunTheirShellScript) {
    EXPECT_EQ(programmaPerBatch("/a/ondrel/callondrel.bat"), "/a/ondrel/callondrel.sh");
    EXPECT_EQ(programmaPerBatch("/a/kvt/KVT.BAT"), "/a/kvt/KVT.sh");
    EXPECT_EQ(programmaPerBatch("/a/talmor-engine"), "/a/talmor-engine");

    QTemporaryDir d;
    QFile script(d.filePath("motore.sh"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The quoted $1 shows that "x y" arrives as one argument, and pwd shows that the script runs
    // in the given folder.
    script.write("echo \"$1\" > \"$(pwd)/fatto.txt\"\n");
    script.close();
    AvvioProcessiSistema s;
    auto h = s.avvia(d.filePath("motore.bat"), {"x y"}, d.path());
    ASSERT_TRUE(h);
    // The output file can be read just after the script has ended.
    ASSERT_TRUE(h->attendiFine(10000));
    QFile fatto(d.filePath("fatto.txt"));
    ASSERT_TRUE(fatto.open(QIODevice::ReadOnly));
    EXPECT_EQ(fatto.readAll(), "x y\n");

    // A slow program: the wait ends at its bound, and the program goes on after the handle is gone.
    QFile lento(d.filePath("lento.sh"));
    ASSERT_TRUE(lento.open(QIODevice::WriteOnly));
    lento.write("sleep 0.3; echo fine > lento.txt\n");
    lento.close();
    auto l = s.avvia(d.filePath("lento.bat"), {}, d.path());
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->attendiFine(10));
    l.reset();
    // Polls for at least 4 seconds, 200 times 20 ms, against a script that sleeps 0.3, and leaves
    // as soon as the file appears.
    for (int i = 0; i < 200 && !QFile::exists(d.filePath("lento.txt")); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    EXPECT_TRUE(QFile::exists(d.filePath("lento.txt")));

    EXPECT_EQ(numeroErrore([&] { s.avvia(d.filePath("manca.bat"), {}); }), 53);
}

TEST(Ambiente, SettingsStores) {
    ImpostazioniMemoria m;
    m.scrivi("TALMOR", "Settings", "MainLeft", "1200");
    EXPECT_EQ(m.leggi("TALMOR", "Settings", "MainLeft", "1000"), "1200");
    EXPECT_EQ(m.leggi("TALMOR", "Settings", "MainTop", "1000"), "1000");
    // The program name is part of the key, so another program gets its default.
    EXPECT_EQ(m.leggi("ALTRO", "Settings", "MainLeft", "1000"), "1000");

    QTemporaryDir cartella;
    // Has to come before the QSettings objects are made; it keeps the test out of the user's own
    // settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, cartella.path());
    // The temporary object is destroyed at the end of the statement, which writes the value out
    // before s reads it.
    QSettings("TALMOR", "TALMOR").setValue("Settings/MainWidth", "7000");
    const ImpostazioniSistema s;
    EXPECT_EQ(s.leggi("TALMOR", "Settings", "MainWidth", "6500"), "7000");
    EXPECT_EQ(s.leggi("TALMOR", "Settings", "MainHeight", "6500"), "6500");
}
