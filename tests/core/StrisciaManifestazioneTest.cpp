// The main window's strip of the current event's member tournaments.
#include <gtest/gtest.h>

#include "core/ui/Avvio.h"
#include "core/ui/frmTorneo.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "support/FinestraTorneo.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Runs the main window against a temporary installation and checks the strip it builds for the
// current event. The helpers put on disk the pointer naming the event and the event's own database
// of member names, then open the window. The window takes up both on opening, so the files must be
// in place before avvia. The tests then read the strip's grid, or click a member and compare the
// pointer files and the application state.
void scriviEvento(AppTest &t, const QString &evento, const QStringList &membri) {
    t.installazione.scrivi("Basi\\Ultimo.fst", (evento + "\r\n").toUtf8());
    Database db = Database::crea(t.installazione.percorso("Festival\\" + evento + ".mdb"));
    db.esegui("CREATE TABLE tblNomeFileTornei (NomeFile TEXT(50))");
    for (const QString &m : membri) db.esegui("INSERT INTO tblNomeFileTornei (NomeFile) VALUES (?)", {m});
}

frmTorneo &avvia(AppTest &t) { return avviaFinestraTorneo(t); }

}  // namespace

TEST(StrisciaManifestazione, ShowsTheMembersAndMarksTheCurrentOneWithoutRegardToCase) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Prova", .turni = 5});
    scriviEvento(t, "Festa", {"Open", "PROVA", "Under"});
    frmTorneo &f = avvia(t);
    FlexGrid *s = f.msgScegliTorneo();
    ASSERT_FALSE(s->isHidden());
    GridData &g = s->dati();
    // One narrow blank column comes before the members, so three members make four columns and the
    // member at position n of the list sits in column n, counted from 1.
    ASSERT_EQ(g.Cols(), 4);
    EXPECT_EQ(g.riga(0), (QStringList{"", "Open", "PROVA", "Under"}));
    EXPECT_EQ(g.ColWidth(0), 1);
    EXPECT_EQ(g.cellBackColor(0, 2), QColor(0, 192, 0));
    // An invalid colour means the cell has no background of its own, so only the current
    // tournament stands out.
    EXPECT_FALSE(g.cellBackColor(0, 1).isValid());
    EXPECT_EQ(s->larghezzaTwips(), 3040);
    EXPECT_EQ(s->altoTwips(), 9200);  // the 12,000-twip screen counts as tall
    EXPECT_EQ(s->altezzaTwips(), 1000);
    EXPECT_EQ(g.RowHeight(0), 1000);
}

TEST(StrisciaManifestazione, HiddenWhenTheCurrentTournamentIsNotAMemberOrThereIsNoEvent) {
    {
        AppTest t;
        scriviTorneo(t.installazione, {.nome = "Altro", .turni = 5});
        scriviEvento(t, "Festa", {"Open", "Prova"});
        EXPECT_TRUE(avvia(t).msgScegliTorneo()->isHidden());
    }
    {
        AppTest t;
        scriviTorneo(t.installazione, {.nome = "Prova", .turni = 5});
        EXPECT_TRUE(avvia(t).msgScegliTorneo()->isHidden());
    }
    {
        // A pointer to an event whose database is missing: no strip, no error.
        AppTest t;
        scriviTorneo(t.installazione, {.nome = "Prova", .turni = 5});
        t.installazione.scrivi("Basi\\Ultimo.fst", "Sparito\r\n");
        EXPECT_TRUE(avvia(t).msgScegliTorneo()->isHidden());
        EXPECT_TRUE(t.ui().prompts().empty());
    }
}

TEST(StrisciaManifestazione, ClickMakesTheMemberCurrentInBothAreas) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Prova", .turni = 5});
    // The final false leaves Prova the current tournament while giving Open a record of its own,
    // so the change of tournament can come only from the click.
    scriviTorneo(t.installazione, {.nome = "Open", .titolo1 = "Open di Natale", .turni = 7}, false);
    scriviEvento(t, "Festa", {"Open", "Prova"});
    frmTorneo &f = avvia(t);
    f.msgScegliTorneo()->clicca(0, 1);
    EXPECT_EQ(t.installazione.leggi("basi\\Ultimo.plr"), QByteArray("Open\r\n"));
    EXPECT_EQ(t.installazione.leggi("basi\\UltimoSquadre.plr"), QByteArray("Open\r\n"));
    EXPECT_EQ(t.app().stato.NomeFile, QStringLiteral("Open"));
    // Seven rounds are in Open's record and five in Prova's, so this shows that the record was
    // loaded again and not just the name.
    EXPECT_EQ(t.app().stato.NumeroTurni, 7);
    EXPECT_EQ(f.msgScegliTorneo()->dati().cellBackColor(0, 1), QColor(0, 192, 0));
}

TEST(StrisciaManifestazione, AClickOnAMemberWithoutItsRecordChangesNothing) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Prova", .turni = 5});
    scriviEvento(t, "Festa", {"Open", "Prova"});
    // The team pointer gets a name different from the other one, so a write to either pointer
    // would show.
    t.installazione.scrivi("basi\\UltimoSquadre.plr", "Squadre\r\n");
    frmTorneo &f = avvia(t);
    // The message comes up while the click is being handled, so its answer has to be queued first.
    t.ui().rispondi(Risposta::OK);
    f.msgScegliTorneo()->clicca(0, 1);
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_EQ(t.ui().prompts()[0].testo,
              QStringLiteral("Attenzione - Errore n.  53\nManca il file tornei\\Open.dt3\nNon si può proseguire"));
    EXPECT_EQ(t.installazione.leggi("basi\\Ultimo.plr"), QByteArray("Prova\r\n"));
    EXPECT_EQ(t.installazione.leggi("basi\\UltimoSquadre.plr"), QByteArray("Squadre\r\n"));
    EXPECT_EQ(t.app().stato.NomeFile.trimmed(), QStringLiteral("Prova"));
    EXPECT_EQ(t.app().stato.NumeroTurni, 5);
}
