// The arbiter's road through "Stampa moduli gara" and "Dati Referti Gare" in the team window, run by
// the scenario runner: the list of the round's matches, the printed forms (a PDF file) and the
// scoresheet grid.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/DatabaseTorneo.h"
#include "support/Scenario.h"
#include "support/TestoPdf.h"
#include "teams/TorneoSquadre.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// One QChar for the half point, so a results string keeps one character per board and can be cut
// by position.
const QString kMezzo = QString(QChar(0xBD));

// "Coppa", type F, six teams of five players (boards A to E, E the reserve), four boards, round 1
// stored (1-2 3–1, 3-4 2–2, 5-6 2½–1½ with a forfeit on board 3), round 2 paired (1-3, 2-5, 4-6);
// the calendar as the tournament's creation makes it (every round 5/2/2005 at 15.00).
void torneoCoppa(const InstallazioneTemp &inst) {
    std::vector<SquadraProva> sq;
    // Round 1 board points, which must stay the sum of the strings in risultati. Team 5 has 1 + ½
    // + a + 0 with a, the forfeit win, counting 1, so 2.5; team 6 has 0 + ½ + b + 1 with b
    // counting 0, so 1.5.
    const double punti[] = {3, 1, 2, 2, 2.5, 1.5};
    for (int i = 1; i <= 6; ++i) sq.push_back({"Squadra " + QString::number(i), "RM", {punti[i - 1]}, {}});
    scriviTorneoSquadre(inst, "Coppa", 5, 2, "4", sq);
    inst.scrivi("tornei\\Coppa.1", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    inst.scrivi("tornei\\Coppa.2", "1\r\n3\r\n2\r\n5\r\n4\r\n6\r\n");
    const QString risultati[6] = {"1110", "0001", kMezzo.repeated(4), kMezzo.repeated(4),
                                  "1" + kMezzo + "a0", "0" + kMezzo + "b1"};
    std::vector<Record> g;
    // Players go in team by team, five to a team, so the player on board b of team t has number (t
    // - 1) * 5 + b. The expected scoresheet relies on this order.
    for (int t = 1; t <= 6; ++t)
        for (int b = 1; b <= 5; ++b) {
            // The reserve, board 5, gets "." both as board and as result, so he belongs to the
            // roster without having played round 1.
            Record r = membro(t, b <= 4 ? QString::number(b) : ".", b <= 4 ? risultati[t - 1].mid(b - 1, 1) : ".");
            r.set("CognomeNome", QString("G%1%2").arg(t).arg(QChar('A' + b - 1)));
            r.set("OrdineScacchiera", QString(QChar('A' + b - 1)));
            r.set("Categoria", "1N");
            r.set("EloCorrente", QString::number(1900 - 10 * b).rightJustified(5));
            g.push_back(r);
        }
    scriviGiocatori(inst, "Coppa", g);
    subCreaDatabaseTorneo(Installazione(inst.cartella()), "Coppa", "5", "", QDate(2005, 2, 5));
    // The script never names a tournament, so the name is left on disk in both files before the
    // program starts.
    inst.scrivi("basi\\UltimoSquadre.plr", "Coppa\r\n");
    inst.scrivi("basi\\Ultimo.plr", "Coppa\r\n");
}

// One grid row as the runner's dump prints it: cells parted by tabs, one row a line.
QString riga(const QStringList &celle) { return celle.join('\t') + '\n'; }

}  // namespace

// A single run of the program feeds the whole test: its output gives the list, the panel's state
// and the grid, while the forms are read afterwards from the PDF it leaves on disk.
TEST(ModuliRefertiScenario, FormsOfTheRoundAndScoresheet) {
    InstallazioneTemp inst;
    torneoCoppa(inst);
    // The list is dumped before cmdSelezionaTutto, so its rows are expected unticked; the
    // selection has to come before cmdStampaModuli for the three matches to be printed.
    const EsitoScenario e = eseguiScenario(QStringLiteral("click cmdSquadre\n"
                                                          "click mnuStampaModuliGara\n"
                                                          "dump lstStampaModuliTavolo\n"
                                                          "check-layout frmSquadre\n"
                                                          "click cmdSelezionaTutto\n"
                                                          "click cmdStampaModuli\n"
                                                          "state fraStampaModuli\n"
                                                          "click mnuStampaReferti\n"
                                                          "dump msgStampe\n"
                                                          "text txtEtichettaStampe\n"),
                                           inst.cartella());
    // Stops here on a failed run, since every later check would only repeat the same failure.
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    const QString lista =
        "[ ] " + QString("1         1    Squadra 1           3    Squadra 3").leftJustified(120) + "\n" +
        "[ ] " + QString("2         2    Squadra 2           5    Squadra 5").leftJustified(120) + "\n" +
        "[ ] " + QString("3         4    Squadra 4           6    Squadra 6").leftJustified(120) + "\n";
    EXPECT_TRUE(e.uscita.contains(lista)) << e.uscita.toStdString();
    EXPECT_FALSE(e.uscita.contains("LAYOUT")) << e.uscita.toStdString();
    // The state is asked after printing, so this expects the panel to have closed itself. The
    // caption may be any text.
    EXPECT_TRUE(e.uscita.contains(QRegularExpression("fraStampaModuli caption=\"[^\"]*\" visible=0"))) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains("txtEtichettaStampe text=\"Calendario e dati a referto\""));

    // Three forms, each with both rosters, reserves included.
    const QString pdf = spaziSingoli(testoPdf(inst.percorso("txt\\Stampa.pdf")).value_or(QString()));
    // An absent optional was turned into an empty string, so this one check covers both a failed
    // extraction and a missing file.
    ASSERT_FALSE(pdf.isEmpty()) << "pdftotext is not installed or the PDF is missing";
    // pdftotext ends each page with a form feed; skipping empty parts drops the piece after the
    // last one.
    const QStringList pagine = pdf.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pagine.size(), 3);
    // The pairs of Coppa.2, white first. They serve the forms, where pair k is table k + 1, and
    // round 2 of the scoresheet.
    const int coppie[3][2] = {{1, 3}, {2, 5}, {4, 6}};
    for (int k = 0; k < 3; ++k) {
        const QString &p = pagine[k];
        EXPECT_TRUE(p.contains(QString("Tavolo n. %1").arg(k + 1))) << p.toStdString();
        EXPECT_TRUE(p.contains("Turno n. 2")) << p.toStdString();
        for (int lato = 0; lato < 2; ++lato) {
            const int t = coppie[k][lato];
            EXPECT_TRUE(p.contains(QString("%1 - Squadra %1").arg(t))) << p.toStdString();
            // Runs to 5 to take in the reserve. For team 1, board 1 the text is "G1A (1N 1890)".
            for (int b = 1; b <= 5; ++b)
                EXPECT_TRUE(p.contains(QString("G%1%2 (1N %3)").arg(t).arg(QChar('A' + b - 1)).arg(1900 - 10 * b)))
                    << t << " " << b << "\n" << p.toStdString();
        }
        EXPECT_TRUE(p.contains("Firma resp. squadra bianca"));
    }

    // The scoresheet: round 1 with its three stored matches, round 2 with its matches not stored.
    QString attesa;
    auto squadra = [](int n) { return QString("Squadra %1").arg(n).leftJustified(40); };
    // Slot 0 is a filler so that the team number is the index. Totals are shown with a decimal
    // comma.
    const QString totali[7] = {"", "3", "1", "2", "2", "2,5", "1,5"};
    // The stored codes as the grid shows them: a becomes 1f and b becomes 0f.
    const QString risultati[7][4] = {{},
                                     {"1", "1", "1", "0"},
                                     {"0", "0", "0", "1"},
                                     {kMezzo, kMezzo, kMezzo, kMezzo},
                                     {kMezzo, kMezzo, kMezzo, kMezzo},
                                     {"1", kMezzo, "1f", "0"},
                                     {"0", kMezzo, "0f", "1"}};
    const int turno1[3][2] = {{1, 2}, {3, 4}, {5, 6}};
    // The tournament has five rounds, but just two have a round file, so the grid is expected to
    // hold two.
    for (int k = 1; k <= 2; ++k) {
        attesa += riga({"", "", QString("Turno n.  %1").arg(k), "", "", "", "", "sabato, 5 feb 2005", "ore", "15:00", ""});
        for (int m = 0; m < 3; ++m) {
            const int w = k == 1 ? turno1[m][0] : coppie[m][0], n = k == 1 ? turno1[m][1] : coppie[m][1];
            attesa += riga({"", QString::number(w), squadra(w), "RM", "", k == 1 ? totali[w] : "0", QString::number(n),
                            squadra(n), "RM", "", k == 1 ? totali[n] : "0"});
            for (int b = 1; b <= 4; ++b) {
                if (k == 2) {
                    // A match not stored still takes its four board rows, with eleven empty cells
                    // in each.
                    attesa += riga(QStringList(11));
                    continue;
                }
                // One empty leading cell, then five cells for each side, makes eleven. For team 3,
                // board 2 the player number is (3 - 1) * 5 + 2 = 12.
                QStringList c{""};
                for (int t : {w, n})
                    c << QString::number((t - 1) * 5 + b) << QString("G%1%2").arg(t).arg(QChar('A' + b - 1)).leftJustified(25)
                      << "1N" << QString::number(1900 - 10 * b).rightJustified(5) << risultati[t][b - 1];
                attesa += riga(c);
            }
        }
    }
    // Searched as one block, so a missing, extra or misplaced row between the two rounds fails
    // too.
    EXPECT_TRUE(e.uscita.contains(attesa)) << e.uscita.toStdString() << "\n----\n" << attesa.toStdString();
}

// A round without its file: the message, then the clear screen; no form is printed.
TEST(ModuliRefertiScenario, RoundWithoutItsFile) {
    InstallazioneTemp inst;
    torneoCoppa(inst);
    // Round 2 is the current round, so its file is the one the command needs. It goes after the
    // fixture has written it.
    QFile::remove(inst.percorso("tornei\\Coppa.2"));
    // The answer is queued before the click that raises the message box.
    const EsitoScenario e = eseguiScenario(QStringLiteral("click cmdSquadre\n"
                                                          "answer OK\n"
                                                          "click mnuStampaModuliGara\n"
                                                          "state fraStampaModuli\n"),
                                           inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains("PROMPT msgbox TALMOR | Non è presente il turno richiesto.")) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QRegularExpression("fraStampaModuli caption=\"[^\"]*\" visible=0")));
}
