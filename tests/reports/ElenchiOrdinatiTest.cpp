// The lists beside "Elenco per sorteggio": in alphabetical order, the rating data of every record,
// and the personal data sorted by name.
#include <gtest/gtest.h>

#include <QAction>
#include <QTextEdit>

#include "core/Stato.h"
#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "reports/ElenchiGiocatori.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Builds n characters of value zero, which is how the lists show a stored field that was never
// set. Such a string has length n, so it is equal neither to an empty string nor to blanks.
QString nul(int n) {
    return QString(n, QChar(0));
}

// Three players and a fourth record stored beyond NumeroGiocatori.
void torneo(const InstallazioneTemp &inst, int giocatori = 3) {
    // The tournament file declares `giocatori` players, 3 by default, while the player file always
    // receives four records. That difference separates the two lists: one runs to the end of the
    // file, the other stops at the declared count.
    scriviTorneo(inst, {.giocatori = giocatori, .turni = 5});
    scriviGiocatori(inst, "Prova",
                    {giocatore("VERDI ANNA",
                               [](Record &r) {
                                   r.set("Categoria", "2N");
                                   r.set("NazioneFIDE", "ITA");
                                   r.set("Citta", "MILANO");
                                   r.set("EloFide", "1720");
                                   r.set("CodiceFIDE", "2345678");
                                   // The leading blank belongs to the stored value and must reach
                                   // the grid unchanged.
                                   r.set("EloCorrente", " 1690");
                                   r.set("KappaCorrente", "30");
                                   r.set("CodiceIndividualeFSI", "112233");
                                   r.set("DataNascita", "150307");
                                   r.set("Indirizzo", "VIA ROMA 1");
                                   r.set("CodicePostale", "20100");
                                   r.set("SiglaProvincia", "MI");
                                   r.set("Telefono", "02123456");
                                   r.set("Circolo", "Q9");
                               }),
                     giocatore("bianchi luca"), giocatore("ROSSI MARIO"), giocatore("ZZ OLTRE")});
}

// The name must match the file written by torneo(), and the count decides how many records the
// personal data list shows.
Stato stato(int giocatori = 3) {
    Stato s;
    s.NomeFile = QStringLiteral("Prova");
    s.NumeroGiocatori = static_cast<std::int16_t>(giocatori);
    return s;
}

QStringList colonna(const GridData &g, int c) {
    QStringList l;
    // Row 0 is the heading, so reading starts at 1. Names arrive padded to 25 characters, hence
    // the trimming.
    for (int r = 1; r < g.Rows(); ++r) l << g.TextMatrix(r, c).trimmed();
    return l;
}

}  // namespace

TEST(ElenchiOrdinati, DatiEloListsEveryRecordOfTheFile) {
    AppTest t;
    torneo(t.installazione);
    GridData g;
    riempiElencoDatiElo(t.app().installazione(), stato(), g);
    ASSERT_EQ(g.Rows(), 5);  // the record beyond the players too
    EXPECT_EQ(g.riga(0), (QStringList{"n.", "Giocatore", "ct.", "Naz.", "Citta", "ELO FIDE", "Cod.FIDE",
                                      "Elo", "Kappa", "Cod. FSI", "Data Nasc."}));
    EXPECT_EQ(g.riga(1), (QStringList{"1", QStringLiteral("Verdi Anna").leftJustified(25), "2N", "ITA",
                                      QStringLiteral("MILANO").leftJustified(13), "1720", "2345678      ",
                                      " 1690", "30", "112233  ", "150307"}));
    // Only the first record has its fields filled in. For the others each cell keeps the full
    // width of its field, for example 13 zero characters for the city.
    EXPECT_EQ(g.riga(2), (QStringList{"2", QStringLiteral("Bianchi Luca").leftJustified(25), nul(2), nul(3),
                                      nul(13), nul(4), nul(13), nul(5), nul(2), nul(8), nul(6)}));
    EXPECT_EQ(g.TextMatrix(4, 1), QStringLiteral("Zz Oltre").leftJustified(25));
}

TEST(ElenchiOrdinati, DatiAnagraficiRowsThenSortedByName) {
    AppTest t;
    torneo(t.installazione);
    GridData g;
    riempiElencoAnagrafico(t.app().installazione(), stato(), g);
    // The heading plus the three declared players: "ZZ OLTRE" is left out here, unlike in the
    // rating list.
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.riga(0), (QStringList{"Giocatore", "Nascita", "Indirizzo", "CAP", "Città", "Prov.",
                                      "Telefono", "Circolo", "Scuola"}));
    EXPECT_EQ(g.riga(1), (QStringList{QStringLiteral("Verdi Anna").leftJustified(25), "15/03/07",
                                      QStringLiteral("VIA ROMA 1").leftJustified(25), "20100",
                                      QStringLiteral("MILANO").leftJustified(13), "MI", "02123456    ",
                                      "------------", " "}));
    // The slashes are put between the three pairs of characters even when no date is stored, so
    // "150307" gives "15/03/07" and an unset date gives zero characters around two slashes.
    EXPECT_EQ(g.riga(2)[1], nul(2) + "/" + nul(2) + "/" + nul(2));
    // Filling leaves the rows in file order; sorting is a separate step that keeps the heading at
    // row 0. Verdi moves from row 1 to row 3.
    ordinaRighePerColonna(g, 0);
    EXPECT_EQ(colonna(g, 0), (QStringList{"Bianchi Luca", "Rossi Mario", "Verdi Anna"}));
    EXPECT_EQ(g.riga(3)[3], "20100");  // whole rows move
}

TEST(ElenchiOrdinati, TheThreeCommandsInTheReportView) {
    struct Caso {
        const char *voce, *titolo;
        int larghezza;
        int colonnaNome;
        // These are record numbers, not positions: in alphabetical order Bianchi is record 2,
        // Rossi 3 and Verdi 1. The rating list keeps file order and includes the fourth record.
        QStringList numeri;  // column "n." (empty: the list has none)
    } casi[] = {
        {"mnuStampeElencoGiocatoriAlfabetico", "Elenco Giocatori", 11900, 1, {"2", "3", "1"}},
        {"mnuElencoFIDE", "Elenco Giocatori Dati Elo", 11900, 1, {"1", "2", "3", "4"}},
        {"mnuElencoAnagrafico", "Elenco Anagrafico Giocatori", 11550, 0, {}},
    };
    for (const Caso &c : casi) {
        // Each case gets its own installation and program, so no grid or text is left from the
        // previous report. The files are written before the program starts.
        AppTest t;
        torneo(t.installazione);
        ASSERT_TRUE(avviaProgramma(t.app()));
        frmTorneo &f = *t.app().forms().trova<frmTorneo>();
        QAction *voce = f.azione(QString::fromLatin1(c.voce));
        ASSERT_TRUE(voce->isEnabled()) << c.voce;
        voce->trigger();
        EXPECT_TRUE(t.ui().prompts().empty());
        EXPECT_EQ(f.pannello<PannelloReport>().txtTesto()->toPlainText(), QString::fromLatin1(c.titolo));
        FlexGrid *grid = f.pannello<PannelloReport>().msgStampe();
        EXPECT_FALSE(grid->isHidden());
        EXPECT_EQ(grid->larghezzaTwips(), c.larghezza) << c.voce;
        const GridData &g = grid->dati();
        if (c.numeri.isEmpty()) {
            EXPECT_EQ(colonna(g, c.colonnaNome), (QStringList{"Bianchi Luca", "Rossi Mario", "Verdi Anna"}));
        } else {
            EXPECT_EQ(colonna(g, 0), c.numeri) << c.voce;
            // A first number of 2 singles out the alphabetical list, the only numbered one whose
            // names are expected in sorted order.
            if (c.numeri[0] == "2") {
                EXPECT_EQ(colonna(g, 1), (QStringList{"Bianchi Luca", "Rossi Mario", "Verdi Anna"}));
            }
        }
    }
}

TEST(ElenchiOrdinati, ATournamentWithoutPlayersGivesTheHeaderAlone) {
    AppTest t;
    GridData g;
    Stato s = stato(0);
    s.NomeFile = QStringLiteral("Vuoto");
    riempiElencoDatiElo(t.app().installazione(), s, g);
    EXPECT_EQ(g.Rows(), 1);
    // The same grid is filled again, so the new heading must replace the old one.
    riempiElencoAnagrafico(t.app().installazione(), s, g);
    EXPECT_EQ(g.Rows(), 1);
    ordinaRighePerColonna(g, 0);
    EXPECT_EQ(g.riga(0)[0], "Giocatore");
    // Listing a tournament with no player file must not create one.
    EXPECT_FALSE(t.installazione.esiste("tornei\\Vuoto.plr"));
}
