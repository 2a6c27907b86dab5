// The general standings: order, last-round tie-breaks, positions, winner and average rating, grid.
#include <QTextEdit>

#include <gtest/gtest.h>

#include "core/RecordTorneo.h"
#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/ui/FlexGrid.h"
#include "standings/Classifica.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The totals are given as stored text and need not agree with the results; a case sets just what
// its criterion reads. `risultati` is a QString because the half point is the single character
// 0xBD.
struct G {
    const char *nome;
    const char *punti, *buholz, *scarto, *vittorie;
    QString risultati = {};
    const char *avversari = "";
    // The position stored before the run, which is an input here: the tie-break on common
    // opponents reads it from the opponents' records.
    const char *posizione = "";
    const char *elo = "";
};

Record fai(const G &x) {
    return giocatore(x.nome, [&](Record &r) {
        r.set("TotalePunti", x.punti);
        r.set("Buholz", x.buholz);
        r.set("Scarto", x.scarto);
        r.set("NumeroVittorie", x.vittorie);
        // Short strings are padded to the full 30 rounds, so a case writes down just the rounds
        // that matter; "01" becomes two results and 28 dots.
        r.set("Risultato", x.risultati + QString(30 - x.risultati.size(), '.'));
        QString a = QString::fromUtf8(x.avversari);
        r.set("SorteggioAvversario", a + QString(90 - a.size(), '0'));
        r.set("PosizioneClassifica", x.posizione);
        r.set("EloCorrente", x.elo);
    });
}

// `righe` is in standings order, while `giocatori` is in pairing order, so giocatori[i] is the
// player with number i + 1.
struct Esito {
    std::vector<RigaClassifica> righe;
    std::vector<Record> giocatori;
    Record torneo{layoutRecordTorneo()};
};

// Writes a tournament to a temporary installation, runs the standings on it and reads the files
// again. The installation ends with the function, so what a test needs has to be in the result by
// then.
Esito classifica(const std::vector<G> &campo, int turnoInCorso, int turni, const char *tipo = "S") {
    InstallazioneTemp inst(true);
    scriviTorneo(inst, {.giocatori = int(campo.size()), .turni = turni, .turnoInCorso = turnoInCorso, .tipo = tipo});
    std::vector<Record> r;
    for (const G &x : campo) r.push_back(fai(x));
    scriviGiocatori(inst, "Prova", r);
    // The state repeats the values of the tournament record because calcolaClassifica is called
    // directly, without a window that would have filled it.
    Stato s;
    s.NomeFile = "Prova";
    s.NumeroGiocatori = int(campo.size());
    s.NumeroTurni = turni;
    s.TurnoInCorso = turnoInCorso;
    s.TipoAccoppiamento = tipo;
    Esito e;
    e.righe = calcolaClassifica(Installazione(inst.cartella()), s);
    // Players and tournament are read back after the run, since positions, winner and average
    // rating are checked as stored. The tournament record is the first 512 bytes of the .dt3 file.
    e.giocatori = leggiGiocatori(inst, "Prova");
    e.torneo = Record(layoutRecordTorneo(), inst.leggi("tornei\\Prova.dt3").left(512));
    return e;
}

std::vector<int> ordine(const Esito &e) {
    std::vector<int> o;
    for (const auto &r : e.righe) o.push_back(r.sorteggio);
    return o;
}

}  // namespace

TEST(Classifica, MorePointsAlwaysRankAbove) {
    // A weighted key would put 4.5 points with a large cut Buchholz above 5 points.
    auto e = classifica({{"MEZZO", "4.5", "64", "4", "4"}, {"CINQUE", "5", "10", "0", "5"}}, 5, 9);
    EXPECT_EQ(ordine(e), (std::vector<int>{2, 1}));
    // The position is stored left-aligned in three characters. Index 1 is the second player,
    // CINQUE, who is first with 5 points.
    EXPECT_EQ(e.giocatori[1].get("PosizioneClassifica"), QStringLiteral("1  "));
    EXPECT_EQ(e.giocatori[0].get("PosizioneClassifica"), QStringLiteral("2  "));
}

TEST(Classifica, CriteriaInOrderAndTiesKeptInPairingOrder) {
    auto e = classifica({{"A", "3", "10", "2", "2"},
                         {"B", "3", "11", "3", "1"},   // cut Buchholz 8 against A's 8: lowest score 3 decides
                         {"C", "3", "10", "2", "3"},   // same as A but more wins
                         {"D", "3", "10", "2", "2"}},  // equal to A: stays after A, unmarked before the last round
                        4, 9);
    // Points are equal and so is the cut Buchholz: 10 - 2 and 11 - 3 both give 8. B leads with 3
    // against 2 as lowest score, then C with three wins against two.
    EXPECT_EQ(ordine(e), (std::vector<int>{2, 3, 1, 4}));
    for (const auto &r : e.righe) EXPECT_TRUE(r.segno.isEmpty());
}

TEST(Classifica, LastRoundDirectGameDecidesAPair) {
    // A above B by pairing order; B won their game in round 2.
    auto e = classifica({{"A", "2", "3", "1", "1", "01", "002003"},
                         {"B", "2", "3", "1", "1", "10", "001004"},
                         {"C", "0", "0", "0", "0", "0", "004001"},
                         {"D", "1", "0", "0", "0", "", "003002"}},
                        2, 2);
    // The round in progress equals the number of rounds, which brings in the tie-break. A and B
    // are equal on the four criteria; their game is the first character of each string, 0 for A
    // against 002 and 1 for B against 001.
    ASSERT_EQ(ordine(e).front(), 2);
    EXPECT_EQ(e.righe[0].segno, QStringLiteral("+"));
    EXPECT_EQ(e.righe[1].segno, QStringLiteral("-"));
    EXPECT_EQ(e.righe[0].chiave.spareggio, 1);
}

TEST(Classifica, CommonOpponentsByStoredPositionThenNoDecision) {
    const QString m(QChar(0xBD));
    // A and B drew; A beat C1 (stored position 1) and lost to C2 (position 5); B drew both.
    auto e = classifica({{"A", "1.5", "0", "0", "1", m + "10", "002003004"},
                         {"B", "1.5", "0", "0", "1", m + m + m, "001003004"},
                         {"C1", "0", "0", "0", "0", "", "", "1"},
                         {"C2", "0", "0", "0", "0", "", "", "5"}},
                        3, 3);
    // The direct game is a draw, and against C1 and C2 both score 1: A with 1 + 0, B with two
    // halves. The sum cannot separate them, so the opponents' stored positions do.
    EXPECT_EQ(e.righe[0].sorteggio, 1);
    EXPECT_EQ(e.righe[0].segno, QStringLiteral("C+"));
    EXPECT_EQ(e.righe[1].segno, QStringLiteral("C-"));
    // Never met and no common opponent: "NS", order kept.
    auto ns = classifica({{"A", "1", "0", "0", "1"}, {"B", "1", "0", "0", "1"}}, 1, 1);
    EXPECT_EQ(ordine(ns), (std::vector<int>{1, 2}));
    EXPECT_EQ(ns.righe[0].segno, QStringLiteral("NS"));
    // Three tied players are not decided.
    auto tre = classifica({{"A", "1", "0", "0", "1"}, {"B", "1", "0", "0", "1"}, {"C", "1", "0", "0", "1"}}, 1, 1);
    for (const auto &r : tre.righe) EXPECT_TRUE(r.segno.isEmpty());
}

TEST(Classifica, WinnerAndAverageRatingWrittenBack) {
    auto e = classifica({{"SECONDO", "1", "0", "0", "1", "", "", "", "1850"},
                         {"PRIMO", "2", "0", "0", "2", "", "", "", "-1851"},
                         {"SENZA", "0", "0", "0", "0", "", "", "", "0"}},
                        2, 5);
    // The name is padded to the field's 25 characters.
    EXPECT_EQ(e.torneo.get("Vincitore"), QStringLiteral("PRIMO") + QString(20, ' '));
    // A negative rating counts by its absolute value and a zero rating is left out: (1850 + 1851)
    // / 2 = 1850.5. Counting SENZA as well would give about 1234.
    EXPECT_EQ(e.torneo.get("MediaElo"), QStringLiteral("1851"));  // 1850.5 rounded half up
    auto vuoto = classifica({}, 0, 5);
    EXPECT_EQ(vuoto.torneo.get("Vincitore"), QString(25, ' '));
    // Without players there is nothing to average, and the field keeps its never-written state,
    // while the winner is overwritten with blanks.
    EXPECT_TRUE(vuoto.torneo.maiScritto("MediaElo"));
}

TEST(Classifica, TheStandingsGridFromTheMenu) {
    AppTest t;
    scriviTorneo(t.installazione, {.giocatori = 2, .turni = 5, .turnoInCorso = 1, .turnoAttivo = 1, .tipo = "S"});
    scriviGiocatori(t.installazione, "Prova",
                    {giocatore("ROSSI MARIO", [](Record &r) {
                         // The minus sign is stored with the rating and comes out as an asterisk:
                         // "-1850" is shown as "1850*". The other player has a FIDE rating, shown
                         // with an F.
                         r.set("EloCorrente", "-1850");
                         r.set("SorteggioAvversario", "002" + QString(87, '0'));
                         r.set("Risultato", "0" + QString(29, '.'));
                     }),
                     giocatore("BIANCHI ANNA", [](Record &r) {
                         r.set("EloFide", "2105");
                         r.set("DifferenzaFIDE", "+0.36K");
                         r.set("SorteggioAvversario", "001" + QString(87, '0'));
                         r.set("Risultato", "1" + QString(29, '.'));
                     })});
    ASSERT_TRUE(avviaProgramma(t.app()));
    frmTorneo &f = *t.app().forms().trova<frmTorneo>();
    f.azione("mnuClassifica")->trigger();
    EXPECT_EQ(f.pannello<PannelloReport>().txtTesto()->toPlainText(),
              QStringLiteral("Classifica al turno 1"));
    GridData &g = f.pannello<PannelloReport>().msgStampe()->dati();
    // The header and two players.
    ASSERT_EQ(g.Rows(), 3);
    ASSERT_EQ(g.Cols(), 20);
    EXPECT_EQ(g.TextMatrix(0, 12), QStringLiteral("Buh."));
    QStringList primo = g.riga(1);
    EXPECT_EQ(primo[0], "1");
    EXPECT_EQ(primo[1], "2");
    // The name is stored in capitals and shown with capital initials, padded to 25 characters.
    EXPECT_EQ(primo[2], QStringLiteral("Bianchi Anna") + QString(13, ' '));
    EXPECT_EQ(primo[4], "2105F");
    // The records set no TotalePunti, so this point comes from the "1" in the Risultato field,
    // which also puts player 2 in the first row.
    EXPECT_EQ(primo[11], "1");
    EXPECT_EQ(primo[18], "+0.36K");
    EXPECT_EQ(g.TextMatrix(2, 4), "1850*");
    EXPECT_EQ(g.cellBackColor(1, 2), QColor(0, 0, 255));
    EXPECT_FALSE(f.pannello<PannelloReport>().msgStampe()->isHidden());
}
