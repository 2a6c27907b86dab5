// National rating changes and performances (subCalcolaVariazioniElo) of a small tournament worked
// out by hand, in each rating-calculation mode: the figures in the report grid and the bytes written
// into the player records.
#include <gtest/gtest.h>

#include <optional>

#include "core/Stato.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "rating/TabellaElo.h"
#include "rating/TorneoElo.h"
#include "rating/VariazioniElo.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Opponents, after the sixteen players under test: rated ones without games of their own, an
// estimated one and an unrated one.
enum Avversario {
    O1500 = 17,
    O1700,
    O1650,
    O1600,
    O1540,
    O1530,
    O1800,
    O300,
    OStimato1500,
    ONonClassificato
};
constexpr int kGiocatori = ONonClassificato;

// Grid columns 7 to 15 of a player: G, P, E, D, the change text, M, full, cut, N.
struct Cifre {
    const char *g, *p, *e, *d, *variazione, *media, *intera, *tagliata, *nuovo;
};

struct Caso {
    const char *nome, *elo, *kappa;
    std::vector<Partita> partite;
    Cifre intero;                   // modes 0 and 1
    std::optional<Cifre> tagliato;  // modes 2 and 3, where a game's expected score is limited
    const char *posizione = nullptr;
};

const std::vector<Partita> cinque(const char *a, const char *b, const char *c, const char *d, const char *e) {
    return {{O1800, a}, {O1800, b}, {O1800, c}, {O1800, d}, {O1800, e}};
}
std::vector<Partita> nove(int vinte) {
    std::vector<Partita> p;
    for (int i = 0; i < 9; ++i) p.push_back({O1800, i < vinte ? "1" : "0"});
    return p;
}

// The players under test, records 1 to 16; rounds 1 to 9 count.
const std::vector<Caso> &casi() {
    static const std::vector<Caso> c = {
        // 1600 meets 1500, 1700, 1650 (expected 0.64, 0.36, 0.43) and scores 1, ½, 0.
        {"ROSSI MARIO",
         "1600",
         "30",
         {{O1500, "1"}, {O1700, "½"}, {O1650, "0"}},
         {"3", "1,5", "1,43", "0,1", "+3", "1617", "1617", "1617", "1603"}},
        // Without points: full M - 736, cut M - 351.
        {"BIANCHI LUCA",
         "1500",
         "20",
         {{O1600, "0"}, {O1700, "0"}},
         {"2", "0", "0,6", "-0,6", "-12", "1650", "914", "1299", "1488"}},
        // All won against players 500 and 460 below (0.96, 0.95, limited to 0.89): full M + 800,
        // cut M + 351.
        {"VERDI ANNA",
         "2000",
         "10",
         {{O1500, "1"}, {O1540, "1"}},
         {"2", "2", "1,91", "0,1", "+1", "1520", "2320", "1871", "2001"},
         Cifre{"2", "2", "1,78", "0,2", "+2", "1520", "2320", "1871", "2002"}},
        // A draw 530 below (0.03, limited to 0.11).
        {"NERI PAOLO",
         "1000",
         "40",
         {{O1530, "½"}},
         {"1", "0,5", "0,03", "0,5", "+20", "1530", "1530", "1530", "1020"},
         Cifre{"1", "0,5", "0,11", "0,4", "+16", "1530", "1530", "1530", "1016"}},
        // 90 %: cut M + 351; 10 %: cut M - 351; 89 % and 11 %: cut = full.
        {"GIALLI EVA",
         "1800",
         "15",
         cinque("1", "1", "1", "1", "½"),
         {"5", "4,5", "2,5", "2", "+30", "1800", "2166", "2151", "1830"}},
        {"AZZURRI ELIA",
         "1800",
         "15",
         cinque("½", "0", "0", "0", "0"),
         {"5", "0,5", "2,5", "-2", "-30", "1800", "1434", "1449", "1770"}},
        {"VIOLA IDA", "1800", "10", nove(8), {"9", "8", "4,5", "3,5", "+35", "1800", "2151", "2151", "1835"}},
        {"ROSA UGO", "1800", "10", nove(1), {"9", "1", "4,5", "-3,5", "-35", "1800", "1449", "1449", "1765"}},
        // Both performances below 1 become 1.
        {"GRIGI LEA",
         "800",
         "20",
         {{O300, "0"}},
         {"1", "0", "0,96", "-1", "-20", "300", "1", "1", "780"},
         Cifre{"1", "0", "0,89", "-0,9", "-18", "300", "1", "1", "782"}},
        // Unrated: diff. 0, change " 0", new rating 0.
        {"BRUNI ADA",
         "0",
         "30",
         {{O1500, "1"}},
         {"1", "1", "0", "0", " 0", "1500", "2300", "1851", "0"},
         Cifre{"1", "1", "0,11", "0", " 0", "1500", "2300", "1851", "0"}},
        // Estimated ratings count by their absolute value on both sides.
        {"NERO ALDO",
         "-1600",
         "30",
         {{OStimato1500, "1"}},
         {"1", "1", "0,64", "0,4", "+12", "1500", "2300", "1851", "1612"}},
        // K 0: no change.
        {"BIANCO RE",
         "1600",
         "0",
         {{O1500, "0"}},
         {"1", "0", "0,64", "-0,6", " 0", "1500", "764", "1149", "1600"}},
        // First in the last standings: a negative change is not applied...
        {"PRIMO GINO",
         "-1450",
         "30",
         {{O1500, "0"}},
         {"1", "0", "0,43", "-0,4", "0 (1° Cl.)", "1500", "764", "1149", "1450"},
         std::nullopt,
         "1  "},
        // ... a positive one is.
        {"PRIMO BIS",
         "1600",
         "30",
         {{O1500, "1"}},
         {"1", "1", "0,64", "0,4", "+12", "1500", "2300", "1851", "1612"},
         std::nullopt,
         "  1"},
        // Only round 9 counts: an unrated opponent, forfeits, byes, an adjourned and an unplayed game,
        // a round without opponent, and round 10 after TurnoAttivo do not.
        {"MISTO LINO",
         "1600",
         "20",
         {{ONonClassificato, "1"},
          {O1500, "a"},
          {O1500, "b"},
          {O1500, "A"},
          {O1500, "B"},
          {O1500, "x"},
          {O1500, "."},
          {0, "1"},
          {O1700, "½"},
          {O1500, "1"}},
         {"1", "0,5", "0,36", "0,1", "+2", "1700", "1700", "1700", "1602"}},
        // No counted game: the record is not written.
        {"FERMO PIO", "1600", "20", {{O1500, "a"}, {ONonClassificato, "1"}}, {"0"}},
    };
    return c;
}

std::vector<Record> torneo() {
    std::vector<Record> r;
    for (const Caso &c : casi())
        r.push_back(giocatoreElo(c.nome, c.elo, c.kappa, c.partite, [&c](Record &g) {
            g.set("CodiceIndividuale", QStringLiteral("7"));
            if (c.posizione) g.set("PosizioneClassifica", QString::fromUtf8(c.posizione));
            // Figures of an earlier run, which a player without a counted game keeps.
            g.set("PerformanceRatingIntera", QStringLiteral("1234"));
            g.set("VariazioneEloIntera", QStringLiteral("+5"));
            g.set("MediaEloAvversari", QStringLiteral("1111"));
        }));
    for (const char *elo : {"1500", "1700", "1650", "1600", "1540", "1530", "1800", "300", "-1500", "0"})
        r.push_back(giocatoreElo("AVVERSARIO", elo, "20", {}));
    return r;
}

const QString kModi[] = {"0 - Elo Intero Performance Intera", "1 - Elo Intero Performance Tagliata",
                         "2 - Elo Tagliato Performance Intera", "3 - Elo Tagliato Performance Tagliata", ""};

}  // namespace

TEST(VariazioniElo, FiguresOfEachPlayerInEveryMode) {
    ASSERT_EQ(int(casi().size()), O1500 - 1);
    for (const QString &modo : kModi) {
        SCOPED_TRACE(modo.toStdString());
        const bool limitato = modo.startsWith(u'2') || modo.startsWith(u'3');
        InstallazioneTemp temp;
        const std::vector<Record> prima = torneo();
        scriviGiocatori(temp, QStringLiteral("Elo"), prima);
        GridData g;
        const GeometriaGriglia geo = subCalcolaVariazioniElo(Installazione(temp.cartella()),
                                                             statoTorneo("Elo", kGiocatori, 9, modo), g);
        EXPECT_EQ(geo.larghezza, 10500);
        EXPECT_EQ(geo.altezza, 6550);  // more than 25 players
        ASSERT_EQ(g.Rows(), kGiocatori + 1);
        ASSERT_EQ(g.Cols(), 16);
        EXPECT_EQ(g.TextMatrix(0, 3), QStringLiteral("Giocatore                          "));
        EXPECT_EQ(g.TextMatrix(0, 15), QStringLiteral("Nuovo Elo"));
        EXPECT_EQ(g.ColAlignment(5), Allineamento::DestraCentro);

        const std::vector<Record> dopo = leggiGiocatori(temp, QStringLiteral("Elo"));
        ASSERT_EQ(dopo.size(), prima.size());
        for (int i = 1; i <= kGiocatori; ++i) {
            SCOPED_TRACE(i);
            const bool sottoTest = i < O1500;
            const Cifre atteso = !sottoTest                           ? Cifre{"0"}
                                 : limitato && casi()[i - 1].tagliato ? *casi()[i - 1].tagliato
                                                                      : casi()[i - 1].intero;
            const char *celle[] = {atteso.g,      atteso.p,          atteso.e,
                                   atteso.d,      atteso.variazione, atteso.media,
                                   atteso.intera, atteso.tagliata,   atteso.nuovo};
            for (int c = 7; c <= 15; ++c)
                EXPECT_EQ(g.TextMatrix(i, c), QString::fromUtf8(celle[c - 7] ? celle[c - 7] : ""))
                    << "column " << c;

            Record attesoRecord = prima[i - 1];
            if (atteso.g != QLatin1String("0")) {
                attesoRecord.set("PerformanceRatingIntera", QString::fromUtf8(atteso.intera));
                attesoRecord.set("PerformanceRatingTagliata", QString::fromUtf8(atteso.tagliata));
                attesoRecord.set("VariazioneEloIntera", QString::fromUtf8(atteso.variazione));
                attesoRecord.set("VariazioneEloTagliata", QString::fromUtf8(atteso.variazione));
                attesoRecord.set("NumeroPartiteVariazioneElo", QString::fromUtf8(atteso.g));
                attesoRecord.set("MediaEloAvversari", QString::fromUtf8(atteso.media));
            }
            EXPECT_EQ(dopo[i - 1].byte(), attesoRecord.byte());
        }
        // The exact bytes of a few fields: plain digits left-aligned, the winner's text cut to "0 (1°".
        EXPECT_EQ(dopo[0].getByte("PerformanceRatingIntera"), QByteArray("1617"));
        EXPECT_EQ(dopo[0].getByte("VariazioneEloTagliata"), QByteArray("+3   "));
        EXPECT_EQ(dopo[0].getByte("NumeroPartiteVariazioneElo"), QByteArray("3 "));
        EXPECT_EQ(dopo[8].getByte("PerformanceRatingTagliata"), QByteArray("1   "));
        EXPECT_EQ(dopo[12].getByte("VariazioneEloIntera"), QByteArray("0 (1\xB0"));
        EXPECT_EQ(dopo[12].getByte("VariazioneEloTagliata"), QByteArray("0 (1\xB0"));
        EXPECT_EQ(dopo[15].byte(), prima[15].byte());
    }
}

TEST(VariazioniElo, IdentityColumnsAsStored) {
    InstallazioneTemp temp;
    std::vector<Record> giocatori = torneo();
    giocatori[0].set("Categoria", QStringLiteral("1N"));
    giocatori[0].set("CognomeNome", QStringLiteral("D'ANGELO  m."));
    scriviGiocatori(temp, QStringLiteral("Elo"), giocatori);
    GridData g;
    subCalcolaVariazioniElo(Installazione(temp.cartella()), statoTorneo("Elo", kGiocatori, 9), g);
    EXPECT_EQ(g.riga(1).mid(0, 7),
              (QStringList{"1", "1", QStringLiteral("7     "),
                           QStringLiteral("D'Angelo  M.").leftJustified(25), "1N", "1600 ", "30"}));
    EXPECT_EQ(g.TextMatrix(11, 5), QStringLiteral("-1600"));
    EXPECT_EQ(g.TextMatrix(16, 6), QStringLiteral("20"));
}

TEST(VariazioniElo, WithoutPlayersOrTableFile) {
    InstallazioneTemp temp;
    Installazione inst(temp.cartella());
    GridData g;
    // No players: the header row alone, no player file made.
    GeometriaGriglia geo = subCalcolaVariazioniElo(inst, statoTorneo("Vuoto", 0, 0), g);
    EXPECT_EQ(geo.altezza, 270);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_FALSE(temp.esiste(QStringLiteral("tornei\\Vuoto.plr")));

    // Without the table nothing is computed and nothing written.
    scriviGiocatori(temp, QStringLiteral("Elo"), torneo());
    const QByteArray prima = temp.leggi(QStringLiteral("tornei\\Elo.plr"));
    QFile::remove(temp.percorso(kPercorsoTabellaElo));
    try {
        subCalcolaVariazioniElo(inst, statoTorneo("Elo", kGiocatori, 9), g);
        ADD_FAILURE() << "no error";
    } catch (const ErroreBasic &e) {
        EXPECT_EQ(e.numero(), errn::FileNotFound);
    }
    EXPECT_EQ(temp.leggi(QStringLiteral("tornei\\Elo.plr")), prima);
}

TEST(VariazioniElo, ChangeTexts) {
    struct Caso {
        long v;
        const char *testo;
    } casi[] = {{12, "+12"}, {0, " 0"}, {-5, "-5"}, {1, "+1"}, {-120, "-120"}};
    for (const Caso &c : casi) EXPECT_EQ(testoVariazione(c.v), QString::fromUtf8(c.testo));
    struct Modo {
        const char *testo;
        bool tagliato;
    } modi[] = {{"0 - Elo Intero Performance Intera", false},    {"1 ", false}, {"2 ", true},
                {"3 - Elo Tagliato Performance Tagliata", true}, {"", false},   {"Elo", false}};
    for (const Modo &m : modi) EXPECT_EQ(eloTagliato(QString::fromUtf8(m.testo)), m.tagliato) << m.testo;
}
