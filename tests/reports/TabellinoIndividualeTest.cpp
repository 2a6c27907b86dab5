// A player's game table: its cells round by round, its layout, and its place beside the report view.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QRadioButton>
#include <QTextEdit>

#include "core/Stato.h"
#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "rating/ui/PannelloElo.h"
#include "reports/TabellinoIndividuale.h"
#include "reports/ui/PannelloStampe.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Both tests work on the three-player tournament that torneo writes to disk, where an opponent's
// number is the player's place in the list, counted from 1. The first passes a matching state from
// stato straight to riempiTabellinoIndividuale and checks the grid it fills. The second starts the
// program, lets the panel fill its own grid and follows that grid through a change of rating
// option and a reset. The files must be written before either path reads them.
const QString kMezzo = QStringLiteral("\u00BD");

// Four rounds; player 1 beat 2 (estimated national rating), drew with 3 (the half point of other
// programs' files), had a bye won, and is not paired in round 4.
void torneo(const InstallazioneTemp &inst, int turni = 4) {
    scriviTorneo(inst, {.giocatori = 3, .turni = turni});
    scriviGiocatori(inst, "Prova",
                    {giocatore("VERDI ANNA",
                               [](Record &r) {
                                   // Three colours and three opponents for four rounds: the fourth
                                   // reads as blanks, which is how an unpaired round looks.
                                   r.set("Colore", "bnx");
                                   // One code a round: a win, the foreign half point that must
                                   // show as ½, a bye that shows as 1B, and a full stop that shows
                                   // as nothing.
                                   r.set("Risultato", QStringLiteral("1\u00ABA."));
                                   r.set("SorteggioAvversario", "002003000");
                               }),
                     giocatore("BIANCHI LUCA",
                               [](Record &r) {
                                   r.set("Categoria", "1N");
                                   r.set("EloCorrente", "-1650");
                                   r.set("EloFide", "1700");
                               }),
                     giocatore("ROSSI MARIO", [](Record &r) {
                         r.set("Categoria", "CM");
                         // No FIDE rating is set for this player, so the FIDE table shows the
                         // field's four zero characters.
                         r.set("EloCorrente", " 2000");
                     })});
}

// Must agree with what torneo wrote. The number of rows follows NumeroTurni here and not the
// stored tournament, as the call with no rounds shows.
Stato stato(int turni = 4) {
    Stato s;
    s.NomeFile = QStringLiteral("Prova");
    s.NumeroGiocatori = 3;
    s.NumeroTurni = static_cast<std::int16_t>(turni);
    return s;
}

// Names come out of the record filled with blanks to 25 characters.
QString nome(const char *n) {
    return QString::fromLatin1(n).leftJustified(25);
}

}  // namespace

TEST(TabellinoIndividuale, OneRowARoundWithTheOpponentsData) {
    AppTest t;
    torneo(t.installazione);
    for (bool italia : {true, false}) {
        GridData g;
        riempiTabellinoIndividuale(t.app().installazione(), stato(), 1, italia, g);
        ASSERT_EQ(g.Rows(), 5);
        ASSERT_EQ(g.Cols(), 7);
        EXPECT_EQ(g.FixedRows(), 1);
        EXPECT_EQ(g.FixedCols(), 4);
        EXPECT_EQ(g.riga(0), (QStringList{"tu. ", " Avversario                   ", "Cat.    ", "Elo    ",
                                          "Sort.   ", "col.  ", "ris."}));
        EXPECT_EQ(g.riga(1),
                  (QStringList{"1", nome("BIANCHI LUCA"), "1N", italia ? "-1650" : "1700", "002", "b", "1"}));
        EXPECT_EQ(g.riga(2), (QStringList{"2", nome("ROSSI MARIO"), "CM",
                                          italia ? " 2000" : QString(4, QChar(0)), "003", "n", kMezzo}));
        // No opponent: no name, category or rating, whatever the result.
        EXPECT_EQ(g.riga(3), (QStringList{"3", "", "", "", "000", "x", "1B"}));
        // A round not paired: the stored characters and an empty result.
        EXPECT_EQ(g.riga(4), (QStringList{"4", "", "", "", "   ", " ", ""}));
        EXPECT_EQ(g.ColAlignment(6), Allineamento::SinistraCentro);
    }
    // No rounds: the header alone.
    GridData g;
    // The files still hold four rounds; the zero in the state alone leaves the header.
    riempiTabellinoIndividuale(t.app().installazione(), stato(0), 1, true, g);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.Cols(), 7);
}

TEST(TabellinoIndividuale, BesideTheReportViewWithTheCallersTitle) {
    AppTest t;
    torneo(t.installazione);
    ASSERT_TRUE(avviaProgramma(t.app()));
    frmTorneo &f = *t.app().forms().trova<frmTorneo>();
    // The text is set before the table is asked for, to show that the panel leaves the caller's
    // title alone.
    f.pannello<PannelloReport>().txtTesto()->setPlainText(QStringLiteral("Correzione dati"));
    f.pannello<PannelloStampe>().subTabellinoIndividuale(1);
    FlexGrid *grid = f.pannello<PannelloStampe>().msgTabellinoIndividuale();
    EXPECT_EQ(grid->objectName(), QStringLiteral("msgTabellinoIndividuale"));
    // isHidden reports the widget's own state, whereas isVisible would also depend on its parents
    // being shown.
    EXPECT_FALSE(grid->isHidden());
    EXPECT_EQ(grid->sinistraTwips(), 5700);
    EXPECT_EQ(grid->altoTwips(), 700);
    EXPECT_EQ(grid->larghezzaTwips(), 4800);
    EXPECT_EQ(grid->altezzaTwips(), 4500);
    EXPECT_EQ(f.pannello<PannelloReport>().txtTesto()->toPlainText(), QStringLiteral("Correzione dati"));
    EXPECT_FALSE(f.pannello<PannelloReport>().txtTesto()->isHidden());
    // Row 1 is round 1 against player 2, and column 3 the rating; the minus sign is shown as
    // stored.
    EXPECT_EQ(grid->dati().TextMatrix(1, 3), "-1650");

    // With the option "Elo FIDE" chosen the opponents' FIDE ratings show.
    PannelloElo &elo = f.pannello<PannelloElo>();
    EXPECT_TRUE(elo.optEloItalia()->isChecked());
    EXPECT_EQ(elo.optEloItalia()->text(), QStringLiteral("Elo Italia"));
    EXPECT_EQ(elo.optEloFIDE()->text(), QStringLiteral("Elo FIDE"));
    EXPECT_EQ(elo.optEloFIDE()->objectName(), QStringLiteral("optEloFIDE"));
    // Qt's radio buttons exclude each other among siblings, so checking one in this frame clears
    // the other.
    EXPECT_EQ(elo.optEloItalia()->parentWidget(), elo.fraItaliaFIDE());
    EXPECT_TRUE(elo.fraItaliaFIDE()->isHidden());
    elo.optEloFIDE()->setChecked(true);
    EXPECT_FALSE(elo.optEloItalia()->isChecked());
    // The table is filled again after the choice, and the same cell goes from -1650 to 1700.
    f.pannello<PannelloStampe>().subTabellinoIndividuale(1);
    EXPECT_EQ(grid->dati().TextMatrix(1, 3), "1700");
    // The reset hides it, and the option frame.
    elo.fraItaliaFIDE()->show();
    f.subPulisciVideo();
    EXPECT_TRUE(grid->isHidden());
    EXPECT_TRUE(elo.fraItaliaFIDE()->isHidden());
}
