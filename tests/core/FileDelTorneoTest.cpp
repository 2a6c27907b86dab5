// The files of a tournament: the name checked once, each kind's spelling and real path, the listing
// of its files and the opening of a file that is only read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/FileDelTorneo.h"
#include "core/Stato.h"
#include "platform/FileCasuale.h"
#include "platform/Percorsi.h"
#include "support/Errori.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

using Tipo = FileDelTorneo::Tipo;

// Each call builds a new Installazione over the same temporary folder, so the tests can make one
// wherever they need it.
Installazione installazione(const InstallazioneTemp &t) {
    return Installazione(t.cartella());
}

}  // namespace

TEST(FileDelTorneo, NameIsCheckedOnceAndABadOneIsError52) {
    InstallazioneTemp t(true);
    const Installazione inst = installazione(t);
    struct Caso {
        QString nome;
        QString record;  // empty: error 52
    };
    // Refused are names that are empty or blank, hold a slash of either kind or a control
    // character (tab, line end, code 0, U+0085), or are just "." or ".." once blanks are ignored.
    // Dots within a longer name are fine, hence "..x" and "Open.2026".
    const Caso casi[] = {
        {QStringLiteral("Prova"), QStringLiteral("tornei\\Prova.dt3")},
        {QStringLiteral("Torneo di Città 2024"), QStringLiteral("tornei\\Torneo di Città 2024.dt3")},
        {QStringLiteral("..x"), QStringLiteral("tornei\\..x.dt3")},
        {QStringLiteral("Open.2026"), QStringLiteral("tornei\\Open.2026.dt3")},
        // The name is taken as given: blanks around it are the caller's to remove.
        {QStringLiteral(" Prova"), QStringLiteral("tornei\\ Prova.dt3")},
        {QString(), {}},
        {QStringLiteral("   "), {}},
        {QStringLiteral("a/b"), {}},
        {QStringLiteral("..\\basi\\Ultimo"), {}},
        {QStringLiteral("/etc/passwd"), {}},
        {QStringLiteral("."), {}},
        {QStringLiteral(".."), {}},
        {QStringLiteral(" .. "), {}},
        {QStringLiteral("a\tb"), {}},
        {QStringLiteral("Prova\r\n"), {}},
        {QString(3, QChar(0)), {}},
        {QString(QChar(0x85)), {}},
    };
    for (const Caso &c : casi) {
        QString scritto;
        // Construction and spelling both run inside the lambda, so an error from either is caught;
        // 0 means that none was raised.
        const int errore = numeroErrore([&] { scritto = FileDelTorneo(inst, c.nome).scritto(Tipo::Record); });
        if (c.record.isEmpty()) {
            EXPECT_EQ(errore, 52) << c.nome.toStdString();
        } else {
            EXPECT_EQ(errore, 0) << c.nome.toStdString();
            EXPECT_EQ(scritto, c.record);
        }
    }
}

TEST(FileDelTorneo, EachKindOfFileAsTheProgramSpellsIt) {
    InstallazioneTemp t(true);
    const FileDelTorneo f(installazione(t), QStringLiteral("Prova"));
    EXPECT_EQ(f.nome(), QStringLiteral("Prova"));
    EXPECT_EQ(f.scritto(Tipo::Record), QStringLiteral("tornei\\Prova.dt3"));
    EXPECT_EQ(f.scritto(Tipo::Giocatori), QStringLiteral("tornei\\Prova.plr"));
    // The round number itself is the extension, with no leading zero or blank: 1 gives ".1" and 12
    // gives ".12".
    EXPECT_EQ(f.scritto(Tipo::Turno, 1), QStringLiteral("tornei\\Prova.1"));
    EXPECT_EQ(f.scritto(Tipo::Turno, 12), QStringLiteral("tornei\\Prova.12"));
    EXPECT_EQ(f.scritto(Tipo::Database), QStringLiteral("tornei\\Prova.mdb"));
    EXPECT_EQ(f.scritto(Tipo::Squadre), QStringLiteral("tornei\\Prova.sqd"));
    // The text document and the csv file belong in txt, while the other kinds are in tornei.
    EXPECT_EQ(f.scritto(Tipo::DocumentoTesto), QStringLiteral("txt\\Prova.txt"));
    EXPECT_EQ(f.scritto(Tipo::TrasmissioneFSI), QStringLiteral("txt\\Prova.csv"));
    EXPECT_EQ(f.modello(), QStringLiteral("tornei\\Prova.*"));
    EXPECT_EQ(FileDelTorneo::cartella(), QStringLiteral("tornei"));
    // The folder functions are static: they need no tournament, so a file such as master.mdb that
    // belongs to none can be named too.
    EXPECT_EQ(FileDelTorneo::scrittoInCartella(QStringLiteral("master.mdb")),
              QStringLiteral("tornei\\master.mdb"));
}

TEST(FileDelTorneo, RealPathsGoThroughTheInstallationsMapping) {
    InstallazioneTemp t(true);
    const Installazione inst = installazione(t);
    // An existing file in another case is found; a new one keeps the program's spelling.
    t.scrivi(QStringLiteral("tornei\\PROVA.PLR"), QByteArray(512, ' '));
    const FileDelTorneo f(inst, QStringLiteral("Prova"));
    const QString tornei = QDir(t.cartella()).filePath(QStringLiteral("tornei"));
    // Asked for as Prova.plr, the file is found under the spelling it has on disk. The kinds below
    // have no file yet and keep the program's own case.
    EXPECT_EQ(f.giocatori(), tornei + QStringLiteral("/PROVA.PLR"));
    EXPECT_EQ(f.record(), tornei + QStringLiteral("/Prova.dt3"));
    EXPECT_EQ(f.turno(3), tornei + QStringLiteral("/Prova.3"));
    EXPECT_EQ(f.database(), tornei + QStringLiteral("/Prova.mdb"));
    EXPECT_EQ(f.squadre(), tornei + QStringLiteral("/Prova.sqd"));
    EXPECT_EQ(f.documentoTesto(), inst.percorso(QStringLiteral("txt\\Prova.txt")));
    // The short functions and percorso must agree, with both going through the mapping of the
    // spelled name.
    for (Tipo k : {Tipo::Record, Tipo::Giocatori, Tipo::Database, Tipo::Squadre, Tipo::DocumentoTesto})
        EXPECT_EQ(f.percorso(k), inst.percorso(f.scritto(k)));
    EXPECT_EQ(FileDelTorneo::percorsoCartella(inst), tornei);
    EXPECT_EQ(FileDelTorneo::percorsoInCartella(inst, QStringLiteral("master.mdb")),
              tornei + QStringLiteral("/master.mdb"));
}

// Here the blanks are removed before the check, whereas the constructor keeps them (" Prova"
// above). A name of four blanks therefore becomes empty and gives error 52.
TEST(FileDelTorneo, TheCurrentTournamentIsNomeFileWithoutBlanksAround) {
    InstallazioneTemp t(true);
    const Installazione inst = installazione(t);
    Stato s;
    s.NomeFile = QStringLiteral("  Prova   ");
    EXPECT_EQ(FileDelTorneo::corrente(inst, s).scritto(Tipo::Record), QStringLiteral("tornei\\Prova.dt3"));
    for (const char *nome : {"", "    ", "..", "a\\b"}) {
        s.NomeFile = QString::fromUtf8(nome);
        EXPECT_EQ(numeroErrore([&] { FileDelTorneo::corrente(inst, s); }), 52) << nome;
    }
}

TEST(FileDelTorneo, ListsOnlyTheTournamentsOwnFiles) {
    InstallazioneTemp t(true);
    // The near misses matter: "Prova2.dt3" shares only the beginning, and "Prova" has no dot, so
    // neither fits Prova.*.
    for (const char *n :
         {"Prova.dt3", "Prova.plr", "Prova.1", "Prova.12", "Prova2.dt3", "Altra.plr", "Prova"})
        t.scrivi(QStringLiteral("tornei\\") + QString::fromUtf8(n), "x");
    const FileDelTorneo f(installazione(t), QStringLiteral("Prova"));
    // The names come back without their folder and in sorted order, not in the order they were
    // written.
    EXPECT_EQ(f.dir(), QStringList({"Prova.1", "Prova.12", "Prova.dt3", "Prova.plr"}));
}

TEST(FileDelTorneo, AFileOnlyReadOpensOnlyWhenItExists) {
    InstallazioneTemp t(true);
    const FileDelTorneo f(installazione(t), QStringLiteral("Prova"));
    // The file is missing, so Basic's error 53, file not found, is expected for a kind without a
    // number and, below, for round 2.
    EXPECT_EQ(numeroErrore([&] { f.apriEsistente(Tipo::Giocatori, 512); }), 53);
    EXPECT_EQ(numeroErrore([&] { f.apriEsistente(Tipo::Turno, 512, 2); }), 53);
    // A random-access open in Basic creates a missing file. An opening meant only for reading must
    // not leave an empty one behind.
    EXPECT_FALSE(QFileInfo::exists(f.giocatori()));
    EXPECT_FALSE(QFileInfo::exists(f.turno(2)));

    // Two records of 512 bytes, each filled with its own letter, so that a wrong offset would
    // show.
    t.scrivi(QStringLiteral("tornei\\Prova.plr"), QByteArray(512, 'a') + QByteArray(512, 'b'));
    FileCasuale g = f.apriEsistente(Tipo::Giocatori, 512);
    // The number of records follows from the size: 1024 / 512 = 2.
    EXPECT_EQ(g.numeroRecord(), 2);
    // Records count from 1, so number 2 starts at byte 512 and holds only "b".
    EXPECT_EQ(g.leggi(2), QByteArray(512, 'b'));
}
