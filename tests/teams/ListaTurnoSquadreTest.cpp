// The list of the matches of the current round with the teams' points and the results.
#include <gtest/gtest.h>

#include "platform/Errore.h"
#include "teams/ListaTurnoSquadre.h"
#include "teams/TorneoSquadre.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Seven teams, four boards, round 2 listed: team 1 - 2 stored 0-0, 3 - 4 stored 3-0, 5 - 6 not
// stored, 7 against nobody (not listed: Int(7 / 2) matches).
struct Turno {
    InstallazioneTemp inst;
    Stato stato;
    // Each flag becomes the fourth field of one team, so a withdrawn team is fixed when the
    // tournament file is written; another combination needs a new Turno.
    explicit Turno(bool ritirata5 = false, bool ritirata6 = false, bool ritirata3 = false) {
        scriviTorneoSquadre(inst, "Coppa", 7, 2, "4",
                            {
                                {"Uno", "RM", {2.5, 0}, {2, 2}},
                                {"Due", "MI", {1.5, 0}, {1, 1}},
                                {"Tre", "NA", {2, 3}, {4, 4}, ritirata3},
                                {"Quattro", "TO", {2, 0}, {3, 3}},
                                {"Cinque", "FI", {}, {0, 6}, ritirata5},
                                {"Sei", "BO", {}, {0, 5}, ritirata6},
                                {"Sette", "GE", {}, {}},
                            });
        // Two lines make a match. Seven teams give Int(7 / 2) = 3 matches, so the last pair, 7 and
        // 0, stays in the file but gets no row.
        inst.scrivi("tornei\\Coppa.2", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n0\r\n");
        stato.NomeFile = "Coppa";
        stato.TurnoInCorso = 2;
        stato.NumeroTurni = 7;
    }
    // Built afresh on each call over the same temporary folder, so a test can rewrite a file and
    // ask for the list again.
    FileDelTorneo file() const { return FileDelTorneo(Installazione(inst.cartella()), "Coppa"); }
};

}  // namespace

TEST(ListaTurnoSquadre, RowsOfTheRound) {
    Turno t;
    // Team 2's name was written short, the rest of its field never.
    {
        FileCasuale f(t.inst.percorso("tornei\\Coppa.sqd"), 512);
        Record due = f.leggiRecord(2, layoutRecordSquadra());
        // "Due" plus 37 zero bytes fills the 40 bytes of the field. The row below must still show
        // the name padded with blanks, as for a name written whole.
        due.setByte("NomeSquadra", QByteArray("Due") + QByteArray(37, '\0'));
        f.scriviRecord(2, due);
    }
    const std::optional<ListaTurnoSquadre> l = listaTurnoSquadre(t.file(), t.stato);
    ASSERT_TRUE(l);
    ASSERT_EQ(l->righe.size(), 3u);
    const QString nome = QString("Uno").leftJustified(40);
    // Points come with a comma and, in the last cell, results with a point. A match stored 0-0
    // counts as not played, so the blank form "____ - ____" is shown.
    EXPECT_EQ(l->righe[0], (QStringList{"1", "", "1", nome, "RM", "2,5", "2", "", "2", QString("Due").leftJustified(40),
                                        "MI", "1,5", "0", "", "____ - ____"}));
    EXPECT_EQ(l->righe[1][14], "3.0 - 0.0");
    // Team 3 has 2 in round 1 and 3 in round 2, so the total of 5 includes the listed round.
    EXPECT_EQ(l->righe[1][5], "5");
    EXPECT_EQ(l->righe[1][6], "3");
    EXPECT_EQ(l->righe[2][14], "____ - ____");
    // The division is not an integer one: seven teams give (3.5 + 1) * 270 = 1215, half a row more
    // than the three matches need.
    EXPECT_EQ(l->altezza, (7 / 2.0 + 1) * 270);
}

TEST(ListaTurnoSquadre, WithdrawnTeamsWithoutAResult) {
    struct Caso {
        bool bianco, nero, terza;
        const char *incontro3, *incontro2;
    } casi[] = {
        {true, false, false, "Ritirato - VinceForfait", "3.0 - 0.0"},
        {false, true, false, "VinceForfait - Ritirato", "3.0 - 0.0"},
        {true, true, false, "Ritirato - Ritirato", "3.0 - 0.0"},
        // A withdrawn team whose match holds a result shows the result.
        {false, false, true, "____ - ____", "3.0 - 0.0"},
    };
    // Row 2 is match 5 - 6, whose text depends on the withdrawals; row 1 is match 3 - 4, whose
    // stored 3-0 must come out the same in every case.
    for (const Caso &c : casi) {
        Turno t(c.bianco, c.nero, c.terza);
        const std::optional<ListaTurnoSquadre> l = listaTurnoSquadre(t.file(), t.stato);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->righe[2][14], c.incontro3);
        EXPECT_EQ(l->righe[1][14], c.incontro2);
    }
}

TEST(ListaTurnoSquadre, MissingShortOrDamagedRoundFiles) {
    Turno t;
    t.stato.TurnoInCorso = 0;
    EXPECT_EQ(listaTurnoSquadre(t.file(), t.stato), std::nullopt);
    t.stato.TurnoInCorso = 2;
    // Gives 0 when the call returns normally, whatever it returns, and the error number when it
    // throws. It holds the Turno by reference, so it sees each rewritten round file.
    auto errore = [&] {
        try {
            listaTurnoSquadre(t.file(), t.stato);
        } catch (const ErroreBasic &e) {
            return e.numero();
        }
        return 0;
    };
    // Exactly the three matches are enough; fewer numbers are an error.
    t.inst.scrivi("tornei\\Coppa.2", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    EXPECT_EQ(errore(), 0);
    // The third match has its white team but no black one, and the read past the end is reported
    // instead of a shorter list.
    t.inst.scrivi("tornei\\Coppa.2", "1\r\n2\r\n3\r\n4\r\n5\r\n");
    EXPECT_EQ(errore(), errn::InputPastEnd);
    // Six numbers are present, but team 0 has no record to read.
    t.inst.scrivi("tornei\\Coppa.2", "0\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    EXPECT_EQ(errore(), errn::BadRecordNumber);
}

// Whole numbers keep one decimal and a negative value becomes "0.0".
TEST(ListaTurnoSquadre, ResultTextsAlwaysWithAPointAndTheHeight) {
    struct Caso {
        double punti;
        const char *testo;
    } casi[] = {{0.5, "0.5"}, {3, "3.0"}, {2.5, "2.5"}, {10, "10.0"}, {10.5, "10.5"}, {0, "0.0"}, {-32.5, "0.0"}};
    for (const Caso &c : casi) EXPECT_EQ(testoPuntiRisultato(c.punti), c.testo) << c.punti;
    EXPECT_EQ(titoloTurnoSquadre(2), "Accoppiamenti e risultati squadre turno n. 2");

    InstallazioneTemp inst;
    std::vector<SquadraProva> squadre(52, SquadraProva{"S", "", {}, {}});
    scriviTorneoSquadre(inst, "Grande", 7, 1, "4", squadre);
    // The same pair 26 times: the list follows the pairs of the file and does not mind a team that
    // comes back.
    inst.scrivi("tornei\\Grande.1", QByteArray("1\r\n2\r\n").repeated(26));
    Stato s;
    s.NomeFile = "Grande";
    s.TurnoInCorso = 1;
    const auto l = listaTurnoSquadre(FileDelTorneo(Installazione(inst.cartella()), "Grande"), s);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->righe.size(), 26u);
    // The formula for the small list would give (26 + 1) * 270 = 7290, so a long list stops at
    // 6550.
    EXPECT_EQ(l->altezza, 6550);
}
