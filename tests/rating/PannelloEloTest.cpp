// The rating pane's commands "Elo di &Ingresso" and "Variazioni &Elo" run from the main window's menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTextEdit>
#include <algorithm>

#include "core/StampaGriglia.h"
#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "rating/TabellaElo.h"
#include "rating/TorneoElo.h"
#include "support/InstallazioneTemp.h"
#include "support/FinestraTorneo.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// ZETA (1600) beat ALFA (1500) in round 1 and drew with the unrated MEDI in round 2.
void torneoTre(const InstallazioneTemp &inst) {
    scriviTorneo(
        inst,
        {.nome = "Tre", .giocatori = 3, .turni = 2, .turnoInCorso = 2, .turnoAttivo = 2, .modoElo = "1 "});
    // Opponents are record numbers, from 1 in this order. The pair {0, "."} fills MEDI's round 1,
    // so that his draw falls in round 2 as it does for ZETA.
    scriviGiocatori(inst, QStringLiteral("Tre"),
                    {giocatoreElo("ZETA ANNA", "1600", "20", {{2, "1"}, {3, "½"}}),
                     giocatoreElo("ALFA BRUNO", "1500", "20", {{1, "0"}}),
                     giocatoreElo("MEDI CARLO", "0", "30", {{0, "."}, {1, "½"}})});
}

frmTorneo &avvia(AppTest &t) { return avviaFinestraTorneo(t); }

}  // namespace

TEST(PannelloElo, EloDiIngressoShowsTheEntryRatings) {
    AppTest t;
    torneoTre(t.installazione);
    frmTorneo &f = avvia(t);
    eseguiVoce(f, "mnuCalcoloIngresso");

    EXPECT_TRUE(t.ui().prompts().empty());
    PannelloReport &r = f.pannello<PannelloReport>();
    EXPECT_EQ(r.txtTesto()->toPlainText(), QStringLiteral("Calcolo Elo di ingresso"));
    FlexGrid *grid = r.msgStampe();
    EXPECT_FALSE(grid->isHidden());
    EXPECT_EQ(grid->larghezzaTwips(), 7600);
    EXPECT_EQ(grid->altezzaTwips(), altezzaGrigliaReport(grid->dati()));
    // The header and MEDI: ZETA and ALFA have ratings of their own and are not estimated.
    ASSERT_EQ(grid->dati().Rows(), 2);
    // A draw is 50 %, so MEDI's estimate is his opponent's 1600 with nothing added. The "-1600"
    // before it is the estimate of the pass before, the minus marking an entry rating.
    EXPECT_EQ(grid->dati().riga(1).mid(4), (QStringList{"-1600", "30", "1", "0,5", "1600", "1600"}));
    EXPECT_EQ(leggiGiocatori(t.installazione, QStringLiteral("Tre"))[2].getByte("EloCorrente"),
              QByteArray("-1600"));
}

TEST(PannelloElo, EloDiIngressoSaysWhenThePassesWereStopped) {
    AppTest t;
    scriviTorneo(t.installazione,
                 {.nome = "Ciclo", .giocatori = 2, .turni = 1, .turnoInCorso = 1, .turnoAttivo = 1});
    // The two meet only each other, so each estimate feeds the other: plus 800 for the win, minus
    // 736 for the loss, 64 more at each round trip. The sum of changes never settles and only the
    // bound on the passes ends the run.
    scriviGiocatori(t.installazione, QStringLiteral("Ciclo"),
                    {giocatoreElo("VINCITORE", "-1500", "30", {{2, "1"}}),
                     giocatoreElo("PERDENTE", "0", "30", {{1, "0"}})});
    frmTorneo &f = avvia(t);
    eseguiVoce(f, "mnuCalcoloIngresso");
    // The title separates its lines with CR LF; the text box gives back a single line feed.
    EXPECT_EQ(
        f.pannello<PannelloReport>().txtTesto()->toPlainText(),
        QStringLiteral("Calcolo Elo di ingresso\n"
                       "Attenzione: calcolo fermato dopo 100 passaggi, Elo di ingresso non stabilizzati"));
    // Stopping at the bound is a warning, not a failure: the last estimates are still shown.
    EXPECT_FALSE(f.pannello<PannelloReport>().msgStampe()->isHidden());
}

TEST(PannelloElo, VariazioniEloByNameAfterTheEntryRatings) {
    AppTest t;
    torneoTre(t.installazione);
    frmTorneo &f = avvia(t);
    // The entry rating command is not run first. MEDI's record still holds "0" here, so the rating
    // he shows below comes from this command.
    eseguiVoce(f, "mnuStampaVariazioniElo");

    EXPECT_TRUE(t.ui().prompts().empty());
    PannelloReport &r = f.pannello<PannelloReport>();
    EXPECT_EQ(r.txtTesto()->toPlainText(),
              QStringLiteral("Calcolo variazioni Elo.\n1 - Elo Intero Performance Tagliata"));
    FlexGrid *grid = r.msgStampe();
    EXPECT_FALSE(grid->isHidden());
    EXPECT_EQ(grid->larghezzaTwips(), 10500);
    EXPECT_EQ(grid->altezzaTwips(), altezzaGrigliaReport(grid->dati()));
    const GridData &g = grid->dati();
    ASSERT_EQ(g.Rows(), 4);
    // Sorted by name, "n." counted from the top, "Sort." the record number; MEDI met with his entry
    // rating 1600.
    auto riga = [&g](int r) {
        QStringList c = g.riga(r);
        // From here on the indexes are one less than the grid's for the columns after "Cod.".
        c.removeAt(2);  // Cod.
        return c;
    };
    // ALFA lost at 100 points less: 0 - 0.36 is rounded to -0.4, times K 20 gives -8, and 1500
    // becomes 1492. The performance is 1600 - 736 = 864.
    EXPECT_EQ(riga(1),
              (QStringList{"1", "2", QStringLiteral("Alfa Bruno").leftJustified(25), QString(2, QChar(0)),
                           "1500 ", "20", "1", "0", "0,36", "-0,4", "-8", "1600", "864", "1249", "1492"}));
    EXPECT_EQ(riga(2),
              (QStringList{"2", "3", QStringLiteral("Medi Carlo").leftJustified(25), QString(2, QChar(0)),
                           "-1600", "30", "1", "0,5", "0,5", "0", " 0", "1600", "1600", "1600", "1600"}));
    // ZETA was expected to score 0.64 + 0.5 = 1.14 and scored 1.5: 0.36 is rounded to 0.4, times
    // 20 gives +8. The average is 1550, and 75 % adds 193.
    EXPECT_EQ(riga(3),
              (QStringList{"3", "1", QStringLiteral("Zeta Anna").leftJustified(25), QString(2, QChar(0)),
                           "1600 ", "20", "2", "1,5", "1,14", "0,4", "+8", "1550", "1743", "1743", "1608"}));
    // Columns fitted to their widest cell.
    int larga = 0;
    // The cells are padded to 25 characters, but the width is that of the bare name with three
    // blanks after it, in the grid's own font.
    for (const char *testo : {"Giocatore", "Alfa Bruno", "Medi Carlo", "Zeta Anna"})
        larga = std::max(larga, larghezzaTestoTwips(QString::fromUtf8(testo) + QStringLiteral("   "),
                                                    g.FontName(), g.FontSize()));
    EXPECT_EQ(g.ColWidth(3), larga);
}

TEST(PannelloElo, AMissingTableStopsTheCommandWithAnError) {
    AppTest t;
    torneoTre(t.installazione);
    frmTorneo &f = avvia(t);
    // Taken once the window is open, so that only what the commands write can make a difference.
    const QByteArray prima = t.installazione.leggi(QStringLiteral("tornei\\Tre.plr"));
    QFile::remove(t.installazione.percorso(kPercorsoTabellaElo));
    for (const char *voce : {"mnuCalcoloIngresso", "mnuStampaVariazioniElo"}) {
        // Clears the prompts of the command before, so that the count of one holds for each
        // command.
        t.ui().azzera();
        t.ui().rispondi(Risposta::OK);
        eseguiVoce(f, voce);
        ASSERT_EQ(t.ui().prompts().size(), 1u) << voce;
        EXPECT_EQ(t.ui().prompts()[0].testo, testoErroreStandard(errn::FileNotFound));
        EXPECT_EQ(t.ui().prompts()[0].icona, Icona::Critica);
        // Neither command may save entry ratings before it finds that the table is missing.
        EXPECT_EQ(t.installazione.leggi(QStringLiteral("tornei\\Tre.plr")), prima);
    }
}
