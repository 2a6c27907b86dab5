// Deleting a registered player from the registration list.
#include <gtest/gtest.h>

#include "core/ui/Avvio.h"
#include "core/ui/frmTorneo.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "registration/ui/PannelloIscrizioni.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Writes DELTA, ALFA, CHARLIE and BRAVO as players 1 to 4, out of alphabetical order so that list
// row and player number differ. ALFA alone has a colour for round 1. The returned panel belongs to
// the program in t, which must outlive it.
PannelloIscrizioni &apri(AppTest &t, int turnoInCorso = 0) {
    scriviTorneo(t.installazione, {.giocatori = 4, .turni = 5, .turnoInCorso = turnoInCorso});
    scriviGiocatori(t.installazione, "Prova",
                    {giocatore("DELTA"), giocatore("ALFA", [](Record &r) { r.set("Colore", "b"); }), giocatore("CHARLIE"),
                     giocatore("BRAVO")});
    EXPECT_TRUE(avviaProgramma(t.app()));
    frmTorneo &f = *t.app().forms().trova<frmTorneo>();
    f.pannello<PannelloIscrizioni>().mnuIscrizioni_Click();
    return f.pannello<PannelloIscrizioni>();
}

// Looks a name up because the list is sorted by name and rows move after a deletion. Row 0 is the
// header; -1 means not found.
int rigaDi(GridData &g, const QString &nome) {
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 1).trimmed() == nome) return r;
    return -1;
}

}  // namespace

TEST(Eliminazione, YesRenumbersTheLaterPlayersAndNoChangesNothing) {
    AppTest t;
    PannelloIscrizioni &p = apri(t);
    GridData &g = p.msgDatiIndividualiTorneo()->dati();
    const QByteArray prima = t.installazione.leggi("tornei\\Prova.plr");
    t.ui().rispondi(Risposta::No);
    p.msgDatiIndividualiTorneo()->doppioClick(rigaDi(g, "ALFA"), 1);
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_EQ(t.ui().prompts()[0].testo,
              QStringLiteral("Il giocatore ALFA                      eliminato. Continuare  ?"));
    EXPECT_EQ(t.ui().prompts()[0].icona, Icona::Critica);
    // The second button is the default, so confirming by habit does not delete.
    EXPECT_EQ(t.ui().prompts()[0].predefinito, 2);
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.plr"), prima);

    t.ui().rispondi(Risposta::Yes);
    p.msgDatiIndividualiTorneo()->doppioClick(rigaDi(g, "CHARLIE"), 1);
    auto r = leggiGiocatori(t.installazione, "Prova");
    ASSERT_EQ(r.size(), 3u);
    // CHARLIE was number 3, so BRAVO moves from 4 to 3 and the file shrinks by one record.
    EXPECT_EQ(r[2].get("CognomeNome").trimmed(), "BRAVO");
    EXPECT_EQ(t.app().stato.NumeroGiocatori, 3);
    // The count is also kept in the tournament record, as four characters with a leading blank,
    // and must follow the file.
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.dt3").mid(441, 4), QByteArray(" 3  "));
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 1).trimmed(), "ALFA");  // sorted by name again
    EXPECT_EQ(g.TextMatrix(rigaDi(g, "BRAVO"), 0), "3");
}

TEST(Eliminazione, APlayerOfAStoredRoundIsNotDeleted) {
    AppTest t;
    PannelloIscrizioni &p = apri(t);
    // Set after the list is open, so the list is the normal one and the refusal comes at the
    // double click.
    t.app().stato.TurnoInCorso = 1;  // as in the late-entrant procedure
    GridData &g = p.msgDatiIndividualiTorneo()->dati();
    const QByteArray prima = t.installazione.leggi("tornei\\Prova.plr");
    t.ui().rispondi(Risposta::OK);
    p.msgDatiIndividualiTorneo()->doppioClick(rigaDi(g, "ALFA"), 1);
    EXPECT_TRUE(t.ui().ultimoMessaggio().contains("ritirato"));
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.plr"), prima);
}
