// The pointer files and the recent list.
#include <gtest/gtest.h>

#include "core/Puntatori.h"
#include "platform/Percorsi.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

// A pointer that is missing or not usable as a name gives no value rather than an error, so
// callers must test the result before opening a tournament.
TEST(Puntatori, PointerIsTheFirstItemOfItsFileAndMustBeAValidName) {
    InstallazioneTemp inst(true);
    Installazione i(inst.cartella());
    EXPECT_FALSE(leggiPuntatore(i, puntatori::kUltimoTorneo));  // missing
    struct Caso {
        QByteArray contenuto;
        std::optional<QString> nome;
    } casi[] = {
        {"Prova\r\n", QStringLiteral("Prova")},
        {"  Prova, altro\r\n", QStringLiteral("Prova")},
        {"\"Rossi, Open\"\r\n", QStringLiteral("Rossi, Open")},
        {"", std::nullopt},
        {"\r\n", std::nullopt},
        {"..\r\n", std::nullopt},
        {"a\\b\r\n", std::nullopt},
    };
    // Blanks around the item are dropped and a comma ends it, unless quotes hold it together as in
    // "Rossi, Open". An empty item, ".." and a text with a backslash are not file names and give
    // no value.
    for (const Caso &c : casi) {
        inst.scrivi(QStringLiteral("basi\\Ultimo.plr"), c.contenuto);
        EXPECT_EQ(leggiPuntatore(i, puntatori::kUltimoTorneo), c.nome) << c.contenuto.toStdString();
    }
    // Writing replaces the whole file with the name and a line end.
    scriviPuntatore(i, puntatori::kUltimoTorneo, QStringLiteral("Nuovo"));
    EXPECT_EQ(inst.leggi(QStringLiteral("basi\\Ultimo.plr")), QByteArray("Nuovo\r\n"));
}

TEST(Puntatori, RecentListPutsTheChoiceOnTopWithoutRemovingDuplicates) {
    InstallazioneTemp inst(true);
    Installazione i(inst.cartella());
    // The list has four places even when nothing was saved, so callers can index it without
    // checking its size.
    EXPECT_EQ(leggiPrecedenti(i), (QStringList{"", "", "", ""}));
    inst.scrivi(QStringLiteral("basi\\Precedenti.txt"), "C:\\t\\A.dt3\r\nC:\\t\\B.dt3\r\n");
    // The new path takes the first place and pushes the two old ones down. The fourth place stays
    // empty and is still written, as a bare line end.
    EXPECT_EQ(aggiornaPrecedenti(i, QStringLiteral("/x/tornei/Prova.dt3")),
              (QStringList{"/x/tornei/Prova.dt3", "C:\\t\\A.dt3", "C:\\t\\B.dt3", ""}));
    EXPECT_EQ(inst.leggi(QStringLiteral("basi\\Precedenti.txt")),
              QByteArray("/x/tornei/Prova.dt3\r\nC:\\t\\A.dt3\r\nC:\\t\\B.dt3\r\n\r\n"));
    // The clicked third entry goes on top and stays one place lower: A, B, C, D gives C, A, B, C.
    inst.scrivi(QStringLiteral("basi\\Precedenti.txt"), "A\r\nB\r\nC\r\nD\r\n");
    EXPECT_EQ(aggiornaPrecedenti(i, QStringLiteral("C")), (QStringList{"C", "A", "B", "C"}));
    // Reading again shows that the list returned is also the one saved.
    EXPECT_EQ(leggiPrecedenti(i), (QStringList{"C", "A", "B", "C"}));
}

// Both kinds of slash end the folder part, and the extension goes whatever its case. For "/x/.dt3"
// nothing stands before the dot, so the name is empty.
TEST(Puntatori, NameFromAChosenPath) {
    EXPECT_EQ(nomeDaPercorso(QStringLiteral("/inst/tornei/Prova.dt3")), QStringLiteral("Prova"));
    EXPECT_EQ(nomeDaPercorso(QStringLiteral("C:\\TALMOR\\tornei\\PROVA.TOR")), QStringLiteral("PROVA"));
    EXPECT_EQ(nomeDaPercorso(QStringLiteral("/x/.dt3")), QString());
    EXPECT_EQ(nomeDaPercorso(QStringLiteral("/x/a.dt3")), QStringLiteral("a"));
}
