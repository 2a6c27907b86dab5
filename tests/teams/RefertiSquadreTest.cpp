// "Calendario e dati a referto": the scoresheet data of every paired round of a team tournament.
#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include "core/DatabaseTorneo.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "teams/RefertiSquadre.h"
#include "teams/TorneoSquadre.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// A player of `squadra` with his name, the board character and the result of each round.
Record membroReferto(const QString &nome, int squadra, const QString &scacchiere, const QString &risultati,
                     const QString &categoria = "1N", const QString &elo = " 1800") {
    // Both strings are read by position, character k for round k: "12" with "1½" is a win on board
    // 1 in round 1 and a draw on board 2 in round 2.
    Record r = membro(squadra, scacchiere, risultati);
    r.set("CognomeNome", nome);
    r.set("Categoria", categoria);
    r.set("EloCorrente", elo);
    return r;
}

FileDelTorneo fileCoppa(const InstallazioneTemp &inst) { return FileDelTorneo(Installazione(inst.cartella()), "Coppa"); }

// The tournament database with the calendar rows given (date or Null, time text or Null).
void calendario(const InstallazioneTemp &inst, const std::vector<std::pair<QVariant, QVariant>> &giorni) {
    // Created with "0" rounds so that the rows inserted below are the calendar: the first pair
    // belongs to round 1, the second to round 2.
    subCreaDatabaseTorneo(Installazione(inst.cartella()), "Coppa", "0", "", QDate(2005, 2, 5));
    Database db(fileCoppa(inst).database());
    for (const auto &[data, ora] : giorni)
        db.esegui(QStringLiteral("INSERT INTO tblCalendario (Data, Orario) VALUES (?, ?)"), {data, ora});
}

// Teams without points or opponents, for tests where no match result is stored.
std::vector<SquadraProva> squadre(int n) {
    std::vector<SquadraProva> s;
    for (int i = 1; i <= n; ++i) s.push_back({"Squadra " + QString::number(i), "RM", {}, {}});
    return s;
}

// Counts the rows of one kind, so a test can check the make-up of a report apart from its length.
int righeDi(const RefertiSquadre &r, TipoRigaReferto tipo) {
    return int(std::count_if(r.righe.begin(), r.righe.end(), [tipo](const auto &x) { return x.tipo == tipo; }));
}

}  // namespace

TEST(RefertiSquadre, CalendarTexts) {
    EXPECT_EQ(dataRefertiSquadre(QDate(2005, 2, 5)), "sabato, 5 feb 2005");
    EXPECT_EQ(dataRefertiSquadre(QVariant()), "");
    // 30/12/1899 is day zero of the OLE date type, and is treated like a missing date.
    EXPECT_EQ(dataRefertiSquadre(QDate(1899, 12, 30)), "");
    // Dot and colon are both accepted and the hour is padded to two digits. Midnight counts as no
    // time, whether text or QTime, and text that is no time comes back unchanged.
    struct {
        QVariant ora;
        const char *atteso;
    } orari[] = {{"15.00", "15:00"}, {"9:30", "09:30"}, {"0.00", ""}, {"   ", ""}, {QVariant(), ""},
                 {"pomeriggio", "pomeriggio"}, {QTime(15, 0), "15:00"}, {QTime(0, 0), ""}};
    for (const auto &o : orari) EXPECT_EQ(orarioRefertiSquadre(o.ora), o.atteso) << o.ora.toString().toStdString();
    struct {
        // The forfeit codes become 1f and 0f. A position never written (character 0) reads like a
        // blank, giving one space rather than an empty string.
        QChar codice;
        const char *atteso;
    } risultati[] = {{u'a', "1f"}, {u'b', "0f"}, {u'1', "1"}, {u'0', "0"}, {QChar(0xBD), "½"}, {u' ', " "}, {QChar(0), " "}};
    for (const auto &r : risultati) EXPECT_EQ(risultatoRefertiSquadre(r.codice), QString::fromUtf8(r.atteso));
}

// Eight teams, three of seven rounds paired: three round rows, each with four blocks of five rows.
TEST(RefertiSquadre, OnlyThePairedRounds) {
    InstallazioneTemp inst;
    scriviTorneoSquadre(inst, "Coppa", 7, 3, "4", squadre(8));
    for (int k = 1; k <= 3; ++k) inst.scrivi("tornei\\Coppa." + QString::number(k), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
    inst.scrivi("tornei\\Coppa.5", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");  // after a gap: not reached
    // One row for each case: date and time, time without date, date with a zero time.
    calendario(inst, {{QDate(2005, 2, 5), "15.00"}, {QVariant(), "15.00"}, {QDate(2005, 2, 7), "0.00"}});
    const RefertiSquadre r = refertiSquadre(fileCoppa(inst));
    EXPECT_EQ(r.numeroTurni, 7);
    // Each round has its own row plus 4 matches of 5 rows (teams and four boards), 21 in all, so
    // 63 for three rounds.
    ASSERT_EQ(r.righe.size(), 3u * (1 + 4 * 5));
    EXPECT_EQ(righeDi(r, TipoRigaReferto::Turno), 3);
    EXPECT_EQ(righeDi(r, TipoRigaReferto::Squadre), 12);
    // Round rows stand 21 apart, at 0, 21 and 42.
    const QStringList &t1 = r.righe[0].celle, &t2 = r.righe[21].celle, &t3 = r.righe[42].celle;
    EXPECT_EQ(t1, (QStringList{"", "", "Turno n.  1", "", "", "", "", "sabato, 5 feb 2005", "ore", "15:00", ""}));
    // No date for a missing date; no "ore" and no time for a zero time.
    EXPECT_EQ(t2[2], "Turno n.  2");
    EXPECT_EQ(t2[7], "");
    // The word "ore" depends on the time and not on the date, so round 2 keeps it though its date
    // is missing.
    EXPECT_EQ(t2[8], "ore");
    EXPECT_EQ(t3[7], "lunedì, 7 feb 2005");
    EXPECT_EQ(t3[8], "");
    EXPECT_EQ(t3[9], "");
}

// Seven teams, six boards: Int(7 / 2) = 3 matches a round, every paired round; blocks of seven rows.
TEST(RefertiSquadre, OddFieldAndMoreBoards) {
    InstallazioneTemp inst;
    scriviTorneoSquadre(inst, "Coppa", 7, 2, "6", squadre(7));
    // The fourth pair, 7 against 0, is the bye. Three matches are taken from the file, so it gets
    // no block.
    inst.scrivi("tornei\\Coppa.1", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n0\r\n");
    inst.scrivi("tornei\\Coppa.2", "2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n1\r\n0\r\n");
    // SESTO sits on the last of the six boards. The character "0" of the other player stands for
    // no board.
    scriviGiocatori(inst, "Coppa", {membroReferto("SESTO", 2, "6", "1"), membroReferto("SETTIMO", 5, "0", "1")});
    const RefertiSquadre r = refertiSquadre(fileCoppa(inst));
    // Each round takes 1 + 3 * 7 = 22 rows, so 44 in all and the second round row is row 22.
    ASSERT_EQ(r.righe.size(), 2u * (1 + 3 * 7));
    EXPECT_EQ(r.righe[1].celle[1], "1");
    EXPECT_EQ(r.righe[1].celle[6], "2");
    // Row 1 names the teams, so board 6 is row 7. SESTO plays for team 2, the second side, whose
    // name column is 7.
    EXPECT_EQ(r.righe[1 + 6].celle[7], QString("SESTO").leftJustified(25));
    // No date and no time without a tournament database.
    EXPECT_EQ(r.righe[0].celle[7], "");
    EXPECT_EQ(r.righe[0].celle[8], "");
    EXPECT_EQ(r.righe[22].celle[2], "Turno n.  2");
    EXPECT_EQ(r.righe[23].celle[1], "2");
}

// A forfeit on board 3, a draw, totals 2½–1½ and 4–0; a match not stored; a reserve.
TEST(RefertiSquadre, BoardRowsAndTotals) {
    InstallazioneTemp inst;
    // A -1 leaves the round without points, while 0 is a stored zero: this lets team 3 show a 4–0
    // loss in round 2. Teams 2 and 4 have no points for round 2, so their match is not stored.
    scriviTorneoSquadre(inst, "Coppa", 3, 2, "4",
                        {{"Uno", "RM", {2.5, 4}, {2, 3}},
                         {"Due", "MI", {1.5}, {1}},
                         {"Tre", "NA", {-1, 0}, {0, 1}},
                         {"Quattro", "TO", {}, {}}});
    inst.scrivi("tornei\\Coppa.1", "1\r\n2\r\n3\r\n4\r\n");
    inst.scrivi("tornei\\Coppa.2", "1\r\n3\r\n2\r\n4\r\n");
    // Order matters: a player's number is his place in this list, so GIALLI, the sixth, must
    // appear as "6".
    scriviGiocatori(inst, "Coppa",
                    {
                        membroReferto("BIANCHI", 1, "12", "1" + QString(QChar(0xBD))),
                        membroReferto("ROSSI", 1, "21", QString(QChar(0xBD)) + "1"),
                        membroReferto("VERDI", 1, "3", "a"),
                        membroReferto("NERI", 1, "4.", QString(QChar(0xBD))),
                        membroReferto("RISERVA", 1, ".3", ".1"),
                        membroReferto("GIALLI", 2, "1", "0"),
                        membroReferto("BLU", 2, "2", QString(QChar(0xBD))),
                        membroReferto("VIOLA", 2, "3", "b"),
                        membroReferto("GRIGI", 2, "4", QString(QChar(0xBD))),
                        membroReferto("ALTRO", 3, "..", ".."),
                    });
    const RefertiSquadre r = refertiSquadre(fileCoppa(inst));
    // Each round has 1 + 2 * 5 = 11 rows, so round 2 starts at row 11 and its first match at row
    // 12.
    ASSERT_EQ(r.righe.size(), 2u * (1 + 2 * 5));
    const QStringList &squadre1 = r.righe[1].celle;
    EXPECT_EQ(squadre1, (QStringList{"", "1", QString("Uno").leftJustified(40), "RM", "", "2,5", "2",
                                     QString("Due").leftJustified(40), "MI", "", "1,5"}));
    EXPECT_EQ(r.righe[2].celle, (QStringList{"", "1", QString("BIANCHI").leftJustified(25), "1N", " 1800", "1", "6",
                                             QString("GIALLI").leftJustified(25), "1N", " 1800", "0"}));
    EXPECT_EQ(r.righe[3].celle[5], "½");
    EXPECT_EQ(r.righe[3].celle[10], "½");
    EXPECT_EQ(r.righe[4].celle[2], QString("VERDI").leftJustified(25));
    // The two sides of one forfeit: VERDI has the code a, VIOLA the code b.
    EXPECT_EQ(r.righe[4].celle[5], "1f");
    EXPECT_EQ(r.righe[4].celle[10], "0f");
    // Round 2, 1 v 3 stored 4–0: the reserve on board 3 of round 2 replaces VERDI.
    const QStringList &squadre2 = r.righe[12].celle;
    EXPECT_EQ(squadre2[5], "4");
    EXPECT_EQ(squadre2[10], "0");
    // ROSSI and BIANCHI swap boards between the rounds, so the lookup must use the character of
    // round 2 and not that of round 1.
    EXPECT_EQ(r.righe[13].celle[2], QString("ROSSI").leftJustified(25));
    EXPECT_EQ(r.righe[15].celle[2], QString("RISERVA").leftJustified(25));
    // NERI ("." at round 2) and ALTRO are not shown.
    EXPECT_EQ(r.righe[16].celle, QStringList(11));
    // The match is stored but team 3 fields nobody, so its side stays blank beside team 1's
    // players.
    for (int b = 13; b <= 16; ++b) EXPECT_EQ(r.righe[std::size_t(b)].celle[7], "");
    // 2 v 4 not stored: totals 0 and empty board rows.
    EXPECT_EQ(r.righe[17].celle[5], "0");
    EXPECT_EQ(r.righe[17].celle[10], "0");
    // Here the rows are empty on both sides, though the players of team 2 exist.
    for (int b = 18; b <= 21; ++b) EXPECT_EQ(r.righe[std::size_t(b)].celle, QStringList(11));
}

// A round file cut short keeps its round row and ends the report; a pair naming no team is left out.
TEST(RefertiSquadre, ShortRoundFileAndUnknownTeams) {
    InstallazioneTemp inst;
    scriviTorneoSquadre(inst, "Coppa", 3, 3, "4", squadre(4));
    // There are four teams, so the pair 1–9 is dropped and 3–4 becomes the first match shown.
    inst.scrivi("tornei\\Coppa.1", "1\r\n9\r\n3\r\n4\r\n");
    // Three lines leave the second pair without its opponent.
    inst.scrivi("tornei\\Coppa.2", "1\r\n2\r\n3\r\n");
    // A complete file, there to show that the report does not resume after the broken round.
    inst.scrivi("tornei\\Coppa.3", "1\r\n3\r\n2\r\n4\r\n");
    const RefertiSquadre r = refertiSquadre(fileCoppa(inst));
    // Round 1 gives its row and one match of five rows; round 2 gives just its row, so even its
    // complete pair 1–2 is not shown.
    ASSERT_EQ(r.righe.size(), 1u + 5 + 1);
    EXPECT_EQ(r.righe[1].celle[1], "3");
    EXPECT_EQ(r.righe[6].tipo, TipoRigaReferto::Turno);
    EXPECT_EQ(r.righe[6].celle[2], "Turno n.  2");
}

// Fills the grid from a hand-made report with one row of each kind, so the looks are checked
// without a tournament on disk.
TEST(RefertiSquadre, GridLooks) {
    RefertiSquadre r;
    r.righe.push_back({TipoRigaReferto::Turno, QStringList(11)});
    r.righe.push_back({TipoRigaReferto::Squadre, QStringList(11)});
    r.righe.push_back({TipoRigaReferto::Scacchiera, QStringList(11)});
    r.righe[0].celle[2] = "Turno n.  1";
    GridData g;
    riempiRefertiSquadre(r, g);
    EXPECT_EQ(g.Cols(), 11);
    // Three report rows under one header row, so report row i is grid row i + 1.
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 2), "Turno n.  1");
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(g.cellBackColor(1, c), QColor(255, 192, 192));
        EXPECT_EQ(g.cellForeColor(1, c), QColor(255, 255, 192));
        // Comparing the two conditions checks both ways: size 14 in column 2, and another size in
        // the others.
        EXPECT_EQ(g.cellFontSize(1, c) == 14, c == 2) << c;
        EXPECT_EQ(g.cellBackColor(2, c), QColor(128, 255, 255));
        EXPECT_EQ(g.cellForeColor(2, c), QColor(0, 0, 255));
        // In a team row the team numbers, columns 1 and 6, do not get size 14.
        EXPECT_EQ(g.cellFontSize(2, c) == 14, c != 1 && c != 6) << c;
        EXPECT_NE(g.cellBackColor(3, c), QColor(128, 255, 255));
    }
    // Column 0 lies outside the coloured band.
    EXPECT_NE(g.cellBackColor(1, 0), QColor(255, 192, 192));
    EXPECT_EQ(g.RowHeight(1), 400);
    EXPECT_EQ(g.RowHeight(2), 400);
    EXPECT_NE(g.RowHeight(3), 400);
}
