// The archive computations: age bands and categories, national values, offsets and realignment, on
// each test's own copy of the installation's archive and official lists.
#include <gtest/gtest.h>

#include <QDate>
#include <QVariant>

#include "archive/CalcoliArchivio.h"
#include "platform/Db.h"
#include "platform/DbTestUtil.h"
#include "platform/GridData.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Checks the computations both as plain functions on tables of cases and through the databases.
// The fixture opens the archive and the official lists inside one temporary installation, which
// must be declared first because both paths come from it and members are built in declaration
// order. A database test inserts rows with the helpers, runs a computation, then compares its
// return value and the rows read back by fresh queries. Googletest builds a new fixture for each
// test, so inserted rows do not carry over.
class CalcoliArchivioTest : public ::testing::Test {
protected:
    InstallazioneTemp inst;
    Database archivio{inst.percorso("archivi\\database.mdb")};
    Database liste{inst.percorso("archivi\\EloUfficiali.mdb")};

    // An argument left out is bound as an invalid QVariant and reads back as one, which is how the
    // tests tell a missing date or rating from a zero.
    void giocatore(int codice, const QString &nome, const QVariant &nascita = {}, const QVariant &elo = {},
                   const QVariant &categoria = {}) {
        archivio.esegui("INSERT INTO Anagrafe (idCodice, CognomeNome, DataDiNascita, EloItalia, Categoria) "
                        "VALUES (?, ?, ?, ?, ?)",
                        {codice, nome, nascita, elo, categoria});
    }
    void lista(int codice, const QString &id, const QVariant &elo) {
        archivio.esegui("INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente) VALUES (?, ?, ?)",
                        {codice, id, elo});
    }
    // Writes to the official lists, not to the archive. The date column needs brackets because its
    // name contains spaces.
    void nazionale(const QString &nome, const QVariant &nascita, int elo, const QString &cat, const QString &id) {
        liste.esegui("INSERT INTO Elofsi (CognomeNome, [Data di nascita], EloItalia, Categoria, IDElo) "
                     "VALUES (?, ?, ?, ?, ?)",
                     {nome, nascita, elo, cat, id});
    }
    QVariant di(int codice, const QString &campo) {
        return archivio.apriRecordset("SELECT * FROM Anagrafe WHERE idCodice = ?", {codice}).campo(campo);
    }
    // The list id matches without regard to case: asking for Giov_Crl finds player 1's row, stored
    // as giov_crl.
    QVariant elo(int codice, const QString &idArchivio) {
        return archivio
            .apriRecordset("SELECT EloCorrente FROM ArchivioElo WHERE idCodice = ? AND idArchivio = ?",
                           {codice, idArchivio})
            .campo(0);
    }
};

TEST(FasciaEta, SecondoLEtaRaggiuntaNellAnno) {
    // With the clock in 2005, the bands of the birth years of the 1900s.
    const struct {
        // Both ends are included. By the age reached in the year, 2005 - 1984 = 21 gives S, 17 to
        // 20 give U, 15 and 16 A, 13 and 14 C, 11 and 12 G, and 10 or less P.
        int da, a;
        const char *fascia;
    } nel2005[] = {{1900, 1984, "S"}, {1985, 1988, "U"}, {1989, 1990, "A"},
                   {1991, 1992, "C"}, {1993, 1994, "G"}, {1995, 1999, "P"}};
    for (const auto &c : nel2005)
        for (int anno = c.da; anno <= c.a; ++anno) EXPECT_EQ(fasciaEta(anno, 2005), c.fascia) << anno;
    const struct {
        // The same bands seen from another year, at their edges: 2006 gives 20 and so U, 2005
        // gives 21 and so S. A birth year still to come, 2030, makes the age negative and falls in
        // P.
        int anno;
        const char *fascia;
    } nel2026[] = {{2016, "P"}, {2014, "G"}, {2012, "C"}, {2010, "A"}, {2006, "U"}, {2005, "S"}, {2030, "P"}};
    for (const auto &c : nel2026) EXPECT_EQ(fasciaEta(c.anno, 2026), c.fascia) << c.anno;
}

TEST(FasciaEta, CategorieTenuteEsattamente) {
    const struct {
        // The comparison is exact, case included: GM stays, gm becomes NC. Null, empty text and
        // blanks become NC too.
        QVariant in;
        const char *out;
    } casi[] = {{"g", "NC"}, {"wf", "NC"}, {"", "NC"}, {QVariant(), "NC"}, {"GM", "GM"},
                {"-M", "-M"}, {"gm", "NC"}, {"2S", "2S"}, {"NC", "NC"}, {"     ", "NC"}};
    for (const auto &c : casi) EXPECT_EQ(categoriaControllata(c.in), c.out) << c.in.toString().toStdString();
}

TEST_F(CalcoliArchivioTest, FasceECategorieDueVolteComeUna) {
    giocatore(1, "A", QDate(2016, 3, 1), {}, "g");
    giocatore(2, "B", QDate(1980, 12, 31), {}, "GM");
    giocatore(3, "C", {}, {}, "wf");  // no birth date: band kept, category checked
    // X is none of the bands tested above, so finding it afterwards proves that the computation
    // left this row's band alone.
    archivio.esegui("UPDATE Anagrafe SET FasciaEta = 'X' WHERE idCodice = 3");
    for (int volta = 0; volta < 2; ++volta) {
        // The count is 3 on the second pass too, when no value is left to change, and it includes
        // the player without a birth date.
        EXPECT_EQ(calcoloFasciaEta(archivio, 2026), 3);
        EXPECT_EQ(di(1, "FasciaEta"), QVariant("P"));
        EXPECT_EQ(di(1, "Categoria"), QVariant("NC"));
        EXPECT_EQ(di(2, "FasciaEta"), QVariant("S"));
        EXPECT_EQ(di(2, "Categoria"), QVariant("GM"));
        EXPECT_EQ(di(3, "FasciaEta"), QVariant("X"));
        EXPECT_EQ(di(3, "Categoria"), QVariant("NC"));
    }
}

TEST_F(CalcoliArchivioTest, SuTabelleVuoteNienteCambia) {
    EXPECT_EQ(calcoloFasciaEta(archivio, 2026), 0);
    EXPECT_EQ(caricamentoEloItalia(archivio, liste), 0);
    const Scarti s = calcoloScarti(archivio);
    for (const ScartoLista &l : s) {
        EXPECT_EQ(l.conteggio, 0);
        // With nothing counted there is no average, so the offset is an empty optional and not 0.
        EXPECT_FALSE(l.scarto);
    }
    GridData g;
    riempiGrigliaScarti(g, s);
    ASSERT_EQ(g.Rows(), 6);
    // Row 3 goes with index 2 of the offsets, the youth list. Its count shows as 0, while column 4
    // stays empty.
    EXPECT_EQ(g.TextMatrix(3, 1), "Giovanile");
    EXPECT_EQ(g.TextMatrix(3, 2), "0");
    EXPECT_EQ(g.TextMatrix(3, 4), "");
    // All five lists are selected with non-zero offsets, yet there is no row to move.
    EXPECT_EQ(riallineaArchivi(archivio, {true, true, true, true, true}, {1, 2, 3, 4, 5}), 0);
}

TEST_F(CalcoliArchivioTest, ValoriNazionaliPerNomeEOmonimiPerData) {
    // Neither the apostrophe nor the trailing blank may stop the match with O'BRIEN PAT in the
    // list. The next player differs from the list in case alone.
    giocatore(1, "O'BRIEN PAT ");
    giocatore(2, "Rossi Mario");
    giocatore(3, "VERDI ANNA", QDate(2010, 4, 5));  // two in the list, one born that day
    giocatore(4, "NERI LUCA", QDate(2000, 1, 1));   // two in the list, neither born that day
    giocatore(5, "GIALLI EVA", QDate(1990, 2, 2));  // two in the list, both born that day
    giocatore(6, "BLU ADA", {}, 1700, "CM");        // not in the list
    nazionale("O'BRIEN PAT", {}, 1600, "2N", "111");
    nazionale("ROSSI MARIO", {}, 1500, "3N", "222");
    nazionale("VERDI ANNA", QDate(2011, 4, 5), 1400, "1S", "331");
    nazionale("VERDI ANNA", QDate(2010, 4, 5), 1450, "2S", "332");
    nazionale("NERI LUCA", QDate(2001, 1, 1), 1300, "NC", "441");
    nazionale("NERI LUCA", QDate(2002, 1, 1), 1350, "NC", "442");
    nazionale("GIALLI EVA", QDate(1990, 2, 2), 1800, "1N", "551");
    nazionale("GIALLI EVA", QDate(1990, 2, 2), 1850, "1N", "552");
    // Players 1, 2 and 3 are updated. A birth date settles namesakes when exactly one fits, so
    // player 4 with none and player 5 with two stay Null; player 6, absent from the list, keeps
    // the values already there.
    EXPECT_EQ(caricamentoEloItalia(archivio, liste), 3);
    const struct {
        int codice;
        QVariant elo, categoria, fsi;
    } attesi[] = {{1, 1600, "2N", "111"},       {2, 1500, "3N", "222"},       {3, 1450, "2S", "332"},
                  {4, QVariant(), QVariant(), QVariant()}, {5, QVariant(), QVariant(), QVariant()},
                  {6, 1700, "CM", QVariant()}};
    for (const auto &a : attesi) {
        EXPECT_EQ(di(a.codice, "EloItalia"), a.elo) << a.codice;
        EXPECT_EQ(di(a.codice, "Categoria"), a.categoria) << a.codice;
        EXPECT_EQ(di(a.codice, "CodiceFSI"), a.fsi) << a.codice;
    }
}

TEST_F(CalcoliArchivioTest, ScartiERiallineamento) {
    // Vescora lies 12.5 below on average, Lampo 12.5 above; the youth list in both spellings.
    giocatore(1, "A", {}, 2000);
    giocatore(2, "B", {}, 2000);
    giocatore(3, "C", {}, 0);  // no national rating: counted nowhere, but moved
    giocatore(4, "D");
    lista(1, "Vescora", 1990);
    lista(2, "vescora", 1985);
    lista(1, "Lampo", 2010);
    lista(2, "LAMPO", 2015);
    lista(1, "giov_crl", 1900);
    lista(2, "Giov_Crl", 1950);
    lista(3, "Giov_Crl", 1000);
    lista(4, "giov_crl", 1100);
    lista(1, "Elofsi", 1);
    const Scarti s = calcoloScarti(archivio);
    // The difference is national rating minus list rating: 10 + 15 = 25 over two players is 12.5,
    // rounded to 13. Lampo gives -25, and -12.5 rounds to -12.
    EXPECT_EQ(s[0].somma, 25);
    EXPECT_EQ(s[0].conteggio, 2);
    EXPECT_EQ(s[0].scarto, 13);
    EXPECT_EQ(s[1].scarto, -12);
    EXPECT_EQ(s[2].somma, 150);
    EXPECT_EQ(s[2].conteggio, 2);
    EXPECT_EQ(s[2].scarto, 75);
    EXPECT_FALSE(s[3].scarto);
    // The flags decide what moves: with all of them off, the offsets passed have no effect.
    EXPECT_EQ(riallineaArchivi(archivio, {false, false, false, false, false}, {13, -12, 75, 0, 0}), 0);
    EXPECT_EQ(elo(1, "Giov_Crl"), QVariant(1900));
    // The four youth rows gain 75 in either spelling, including those of players 3 and 4, who were
    // left out of the average. The offsets of the unselected lists are ignored.
    EXPECT_EQ(riallineaArchivi(archivio, {false, false, true, false, false}, {13, -12, 75, 0, 0}), 4);
    const struct {
        int codice;
        const char *id;
        int elo;
    } attesi[] = {{1, "giov_crl", 1975}, {2, "Giov_Crl", 2025}, {3, "Giov_Crl", 1075},
                  {4, "giov_crl", 1175}, {1, "Vescora", 1990},  {1, "Elofsi", 1}};
    for (const auto &a : attesi) EXPECT_EQ(elo(a.codice, a.id), QVariant(a.elo)) << a.codice << a.id;
}

TEST(ScartoMedio, MetaPerEccesso) {
    // Halves go towards the positive side: 12.5 gives 13 and -12.5 gives -12. The case -12.6 must
    // give -13; adding a half and truncating would turn -12.1 into -12. A count of 0 gives no
    // value, with no division.
    const struct {
        qint64 somma;
        int conteggio;
        std::optional<int> atteso;
    } casi[] = {{25, 2, 13}, {-25, 2, -12}, {-126, 10, -13}, {0, 0, std::nullopt}, {7, 1, 7}};
    for (const auto &c : casi) EXPECT_EQ(scartoMedio(c.somma, c.conteggio), c.atteso) << c.somma;
}

}  // namespace
