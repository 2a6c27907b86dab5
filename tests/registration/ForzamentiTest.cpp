// Forced data into every player record, and the grouping keys from club, province and region.
#include <QPushButton>

#include <gtest/gtest.h>

#include "core/ui/Avvio.h"
#include "core/ui/frmTorneo.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "registration/ui/PannelloManutenzione.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Three players with different provinces: VR is known to the program, XX is not, and the forfeit
// entry has two asterisks. The forfeit entry is a record like the others and receives the forced
// values too.
frmTorneo &avvia(AppTest &t) {
    scriviTorneo(t.installazione, {.giocatori = 3, .turni = 5});
    scriviGiocatori(t.installazione, "Prova",
                    {giocatore("ROSSI", [](Record &r) {
                         r.set("SiglaProvincia", "VR");
                         r.set("Circolo", "..");
                         r.set("Citta", "VERONA");
                     }),
                     giocatore("BIANCHI", [](Record &r) { r.set("SiglaProvincia", "XX"); }),
                     giocatore("ZZ - FORFAIT", [](Record &r) { r.set("SiglaProvincia", "**"); })});
    EXPECT_TRUE(avviaProgramma(t.app()));
    return *t.app().forms().trova<frmTorneo>();
}

}  // namespace

TEST(Forzamento, TypedValuesGoIntoEveryRecord) {
    AppTest t;
    frmTorneo &f = avvia(t);
    f.azione("mnuForzamentoDatiAnagrafici")->trigger();
    PannelloManutenzione &m = f.pannello<PannelloManutenzione>();
    GridData &g = m.msgForzamentiAnagrafici()->dati();
    // One header row and 21 data rows.
    ASSERT_EQ(g.Rows(), 22);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Dato "));
    EXPECT_EQ(g.TextMatrix(10, 0), QStringLiteral("Sigla provincia"));
    EXPECT_EQ(g.cellBackColor(1, 1), QColor(128, 128, 128));
    EXPECT_FALSE(m.cmdForzaDatiAnagrafici()->isHidden());
    // A locked row asks nothing; a forceable one asks with the row's caption.
    m.msgForzamentiAnagrafici()->clicca(1, 1);
    m.msgForzamentiAnagrafici()->clicca(20, 1);
    EXPECT_TRUE(t.ui().prompts().empty());
    t.ui().rispondiInput("vr");
    m.msgForzamentiAnagrafici()->clicca(10, 1);
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_EQ(t.ui().prompts()[0].testo, QStringLiteral("Correzione dato: Sigla provincia"));
    EXPECT_EQ(t.ui().prompts()[0].titolo, QStringLiteral("Correzione dati Anagrafici"));
    EXPECT_EQ(t.ui().prompts()[0].posizione, (PosizioneTwips{5800, 1900}));
    // The typed values are held in the grid until the button is pressed. This one is stored in
    // upper case and cut to the thirteen characters of the field, giving "CASTELNUOVO D".
    t.ui().rispondiInput("Castelnuovo del Garda");
    m.msgForzamentiAnagrafici()->clicca(9, 1);
    // A value is typed first and then cancelled, to show that Cancel takes a pending value out and
    // does not just leave the row as it was.
    t.ui().rispondiInput("1N");
    m.msgForzamentiAnagrafici()->clicca(2, 1);
    t.ui().annullaInput();  // Cancel empties the row again
    m.msgForzamentiAnagrafici()->clicca(2, 1);
    m.cmdForzaDatiAnagrafici()->click();
    auto r = leggiGiocatori(t.installazione, "Prova");
    ASSERT_EQ(r.size(), 3u);
    // Each of the three records is checked, the forfeit entry included. An empty row means leave
    // the field alone: the category must still be never written, not overwritten with blanks.
    for (const Record &x : r) {
        EXPECT_EQ(x.get("SiglaProvincia"), QStringLiteral("VR"));
        EXPECT_EQ(x.get("Citta"), QStringLiteral("CASTELNUOVO D"));
        EXPECT_TRUE(x.maiScritto("Categoria"));  // the emptied row is skipped
    }
    EXPECT_TRUE(m.msgForzamentiAnagrafici()->isHidden());
}

TEST(Forzamento, GroupingKeysFromClubProvinceAndRegion) {
    struct Caso {
        const char *menu;
        // The expected keys fill the ten characters of the group field: VR gets eight blanks
        // behind it, Veneto four. The province XX has no region, and the text used in its place is
        // cut to "Nome Inesi".
        QString primo, secondo;
    } casi[] = {{"mnuForzamentoCircolo", ".." + QString(8, ' '), {}},
                {"mnuForzamentoProvincia", "VR" + QString(8, ' '), "XX" + QString(8, ' ')},
                {"mnuForzamentoRegione", "Veneto    ", "Nome Inesi"}};
    for (const Caso &c : casi) {
        // A new installation for each menu command, so a key left by the previous one cannot pass
        // for the result of this one.
        AppTest t;
        frmTorneo &f = avvia(t);
        // The command ends with a message box, so its OK has to be queued before the command is
        // triggered.
        t.ui().rispondi(Risposta::OK);
        f.azione(c.menu)->trigger();
        EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("FATTO!"));
        auto r = leggiGiocatori(t.installazione, "Prova");
        EXPECT_EQ(r[0].get("GruppoClassifica"), c.primo) << c.menu;
        // For the club command only the first player's key is compared, so no second value is
        // given in that case.
        if (QString(c.menu) != "mnuForzamentoCircolo") {
            EXPECT_EQ(r[1].get("GruppoClassifica"), c.secondo) << c.menu;
        }
    }
}

// The category goes to the federation's transmission file: typed with a comma it is refused, the
// row keeps what it held and the forcing writes no category.
TEST(Forzamento, ACommaInTheCategoryIsRefused) {
    AppTest t;
    frmTorneo &f = avvia(t);
    f.azione("mnuForzamentoDatiAnagrafici")->trigger();
    PannelloManutenzione &m = f.pannello<PannelloManutenzione>();
    // The text answers the input box and the OK answers the refusal after it, which makes the two
    // prompts counted below.
    t.ui().rispondiInput("1,N");
    t.ui().rispondi(Risposta::OK);
    m.msgForzamentiAnagrafici()->clicca(2, 1);
    ASSERT_EQ(t.ui().prompts().size(), 2u);
    EXPECT_EQ(t.ui().prompts()[1].testo, QStringLiteral("Attenzione: Dato non valido!"));
    EXPECT_EQ(m.msgForzamentiAnagrafici()->dati().TextMatrix(2, 1), QString());
    // No row of the grid holds a value now, so pressing the button must leave the whole player
    // file byte for byte as it was.
    const QByteArray prima = t.installazione.leggi("tornei\\Prova.plr");
    m.cmdForzaDatiAnagrafici()->click();
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.plr"), prima);
}
