// The team window: its shell, the current team tournament, and the team and roster screens driven
// as an arbiter drives them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

#include "TorneoSquadre.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/ui/frmDatiTorneo.h"
#include "core/ui/frmTorneo.h"
#include "platform/Db.h"
#include "platform/FileCasuale.h"
#include "support/Fotografia.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/ScriptedUi.h"
#include "support/Tornei.h"
#include "platform/Basic.h"
#include "platform/ui/ComboSemplice.h"
#include "teams/ui/PannelloDatiSquadre.h"
#include "teams/ui/frmSquadre.h"

using namespace talmor;
using namespace talmor::test;
using talmor::basic::Trim;

namespace {

// Loading reads the pointer in basi and the tournament it names, so a test has to write its files
// before this call.
frmSquadre &apri(AppTest &t) {
    frmSquadre &f = t.app().forms().carica<frmSquadre>();
    return f;
}

}  // namespace

TEST(frmSquadre, LoadShowsTheTeamTournamentAndTheShellStartsAsItShould) {
    AppTest t;
    // The first title carries trailing blanks, to show that the status bar drops them.
    scriviTorneo(t.installazione, {.nome = "X", .titolo1 = "T1   ", .titolo2 = "T2", .titolo3 = "T3", .turni = 9,
                                   .turnoInCorso = 3, .tipo = "F"}, false);
    t.installazione.scrivi("basi\\UltimoSquadre.plr", "X\r\n");
    frmSquadre &f = apri(t);
    EXPECT_EQ(f.windowTitle(), "TALMOR - Gestione tornei scacchistici a squadre");
    EXPECT_EQ(f.testoStatusBar(), "T1 |  T2  | T3 | Turno n.  3 di  9 | X");
    // The state keeps the title padded to the 30 characters of its field; the trimming seen above
    // belongs to the status bar.
    EXPECT_EQ(t.app().stato.Titolo1.size(), 30);
    EXPECT_EQ(t.app().stato.AreaSquadreAttiva, -1);
    EXPECT_TRUE(f.azione("mnuSorteggioCasuale")->isEnabled());
    EXPECT_TRUE(f.azione("mnuCorrezioneGiocatori")->isEnabled());
    EXPECT_TRUE(f.azione("mnuInserimentoRisultati")->isEnabled());
    EXPECT_TRUE(f.findChild<QToolButton *>("cmdSitoInternet")->isEnabled());
    // The button's name is streamed into the failure message, since the loop would not tell which
    // one failed.
    for (const char *b : {"cmdNuovoHTML", "cmdSquadre", "cmdFrecciaSx1"})
        EXPECT_FALSE(f.findChild<QToolButton *>(b)->isEnabled()) << b;
    EXPECT_EQ(f.findChild<QToolButton *>("cmdFestival")->toolTip(), "Vai a gestione manifestazioni pluritorneo");
    EXPECT_TRUE(f.regione("fraDatiSquadre")->isHidden());
}

TEST(frmSquadre, WithoutATeamTournamentCommandsRefuse) {
    // Two ways of having no current tournament: no pointer file at all, and a pointer to a
    // tournament that is not there. The empty string stands for the first, so nothing is written
    // for it.
    for (const char *puntatore : {"", "Manca\r\n"}) {
        AppTest t;
        if (*puntatore) t.installazione.scrivi("basi\\UltimoSquadre.plr", puntatore);
        frmSquadre &f = apri(t);
        EXPECT_EQ(f.testoStatusBar(), "");
        EXPECT_FALSE(t.app().stato.TorneoCaricato);
        // The answer is queued after the load, because the load passes silently and the message
        // comes with the first command that needs a tournament.
        t.ui().rispondi(Risposta::OK);
        f.azione("mnuCaricamentoDatiSquadre")->trigger();
        EXPECT_EQ(t.ui().prompts().back().testo, "Nessun torneo a squadre in uso");
        EXPECT_TRUE(f.regione("fraDatiSquadre")->isHidden());
    }
}

TEST(frmSquadre, OpenWritesBothPointersCancelAndAnUnknownTournamentChangeNothing) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "A", .tipo = "F"}, false);
    scriviTorneo(t.installazione, {.nome = "B", .titolo1 = "Bi", .turni = 4, .tipo = "F"}, false);
    // An individual tournament has its empty team file too.
    scriviTorneo(t.installazione, {.nome = "Ind", .tipo = "S"}, false);
    // All three tournaments get a team file, so the presence of that file cannot tell a team
    // tournament from an individual one; the type in the header must.
    for (const char *f : {"tornei\\A.sqd", "tornei\\B.sqd", "tornei\\Ind.sqd"}) t.installazione.scrivi(f, QByteArray());
    t.installazione.scrivi("basi\\UltimoSquadre.plr", "A\r\n");
    // "Z" names no tournament here: it is a mark that shows whether a cancelled or refused open
    // has touched the individual pointer.
    t.installazione.scrivi("basi\\Ultimo.plr", "Z\r\n");
    apri(t);
    // A successful open replaces the window, so it is looked up at each use instead of being kept
    // in a reference that would be left dangling.
    auto f = [&] { return t.app().forms().trova<frmSquadre>(); };
    // First attempt: the file dialog is cancelled, which raises no message and needs no further
    // answer.
    t.ui().annullaFile();
    f()->azione("mnuApriTorneoSquadre")->trigger();
    t.ui().rispondiFile(t.installazione.cartella() + "/tornei/Nessuno.sqd");
    t.ui().rispondi(Risposta::OK);
    f()->azione("mnuApriTorneoSquadre")->trigger();
    EXPECT_EQ(t.ui().prompts().back().testo, "Torneo non presente in archivio: Nessuno");
    EXPECT_EQ(t.ui().prompts().back().icona, Icona::Critica);
    // An individual tournament typed in the dialog is no team tournament.
    t.ui().rispondiFile(t.installazione.cartella() + "/tornei/Ind.sqd");
    t.ui().rispondi(Risposta::OK);
    f()->azione("mnuApriTorneoSquadre")->trigger();
    EXPECT_EQ(t.ui().prompts().back().testo, "Torneo non presente in archivio: Ind");
    // After one cancel and two refusals, the pointer and the current tournament are still those of
    // the start.
    EXPECT_EQ(t.installazione.leggi("basi\\Ultimo.plr"), "Z\r\n");
    EXPECT_EQ(t.app().stato.NomeFile, "A");
    t.ui().rispondiFile(t.installazione.cartella() + "/tornei/B.sqd");
    f()->azione("mnuApriTorneoSquadre")->trigger();
    // File dialogs are recorded among the prompts too, so entry 0 is the dialog cancelled at the
    // beginning.
    EXPECT_EQ(t.ui().prompts()[0].titolo, "Scelta torneo a squadre esistente.");
    // Only the team tournaments are listed.
    EXPECT_EQ(t.ui().prompts()[0].filtro, "File Torneo MorvelSquadre (*.sqd)|A.sqd;B.sqd|");
    EXPECT_EQ(t.installazione.leggi("basi\\Ultimo.plr"), "B\r\n");
    EXPECT_EQ(t.installazione.leggi("basi\\UltimoSquadre.plr"), "B\r\n");
    // Let Qt carry out the deletion of the old window, so that the lookup after it finds the new
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(f(), nullptr);
    EXPECT_TRUE(f()->testoStatusBar().endsWith(" | B"));
    EXPECT_EQ(t.app().stato.AreaSquadreAttiva, -1);
}

TEST(frmSquadre, ClearScreenHidesTheRegionsOnly) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "X", .tipo = "F"}, false);
    t.installazione.scrivi("basi\\UltimoSquadre.plr", "X\r\n");
    frmSquadre &f = apri(t);
    f.azione("mnuCaricamentoDatiSquadre")->trigger();
    // No teams yet: an empty list and the number of the first team; no message, since this screen
    // is where the teams are entered.
    EXPECT_TRUE(t.ui().prompts().empty());
    EXPECT_EQ(f.findChild<QLineEdit *>("txtNumero")->text(), "1");
    EXPECT_EQ(f.findChild<QComboBox *>("cmbElencoSquadre")->count(), 0);
    EXPECT_FALSE(f.regione("fraDatiSquadre")->isHidden());
    // Keep the text of the bar: clearing the screen hides the regions but must leave the current
    // tournament in place.
    const QString barra = f.testoStatusBar();
    f.findChild<QToolButton *>("cmdPulisciVideo")->click();
    EXPECT_TRUE(f.regione("fraDatiSquadre")->isHidden());
    EXPECT_TRUE(f.regione("fraAggiuntaGiocatori")->isHidden());
    EXPECT_EQ(f.testoStatusBar(), barra);
}

// The arbiter's road through the two screens, as the scenario runner drives it.
TEST(frmSquadre, ScenarioTeamsAndRoster) {
    InstallazioneTemp inst;
    scriviTorneo(inst, {.nome = "Coppa", .titolo1 = "Coppa", .turni = 5, .tipo = "F"});
    {
        // Read, change and write back record 1, so the other fields of the tournament stay as
        // scriviTorneo wrote them. The scope ends the life of the file object before the scenario
        // opens the same file.
        FileCasuale r(inst.percorso("tornei\\Coppa.dt3"), 512);
        Record t = r.leggiRecord(1, layoutRecordTorneo());
        t.set("NumeroGiocatoriSquadra", "4");
        r.scriviRecord(1, t);
    }
    inst.scrivi("tornei\\Coppa.sqd", QByteArray());
    inst.scrivi("basi\\UltimoSquadre.plr", "Coppa\r\n");
    {
        // One person in the archive, with code 9, for the member who is picked from the list
        // instead of typed in.
        Database db(inst.percorso("archivi\\database.mdb"));
        db.esegui("INSERT INTO Anagrafe (idCodice, CognomeNome, Categoria, SiglaProvincia) VALUES (?, ?, ?, ?)",
                  {9, "BIANCHI LUCA", "1N", "MI"});
    }
    // The script enters two teams, then fills the first in two ways: ROSSI typed by hand in small
    // letters, BIANCHI by a double choice from the archive. The team has to be chosen before the
    // first member, because entering Torre Milano moves the roster to that team.
    const EsitoScenario e = eseguiScenario(QStringLiteral(
        "click cmdSquadre\n"
        "dump sbStatusBar\n"
        "click mnuCaricamentoDatiSquadre\n"
        "set txtNomeSquadra \"Scacchi Roma\"\n"
        "click cmdNuovaSquadra\n"
        "set txtNomeSquadra \"Torre Milano\"\n"
        "click cmdNuovaSquadra\n"
        "choose cmbInserimentoSquadra \" 1 - Scacchi Roma\"\n"
        "set txtInserisciNome \"rossi mario\"\n"
        "set txtInserisciElo 1850\n"
        "click cmdSalvaNuovoGiocatore\n"
        "dblchoose cmbArchivioElo \"BIANCHI LUCA\"\n"
        "click cmdSalvaNuovoGiocatore\n"
        "dump cmbFormazioneSquadra\n"
        "dump cmbElencoSquadre\n"), inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains("001 - ROSSI MARIO")) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains("002 - BIANCHI LUCA")) << e.uscita.toStdString();
    // The teams are entered in the same session, so the roster must know them without the window
    // being opened again.
    EXPECT_FALSE(e.uscita.contains("Inserisci prima le squadre")) << e.uscita.toStdString();
    const std::vector<Record> g = leggiGiocatori(inst, "Coppa");
    ASSERT_EQ(g.size(), 2u);
    // The team number fills three characters, then comes the board letter: "1  A" is team 1, board
    // 1. The second member gets B without a board being chosen in the script.
    EXPECT_EQ(g[0].get("NumeroSquadra") + g[0].get("OrdineScacchiera"), "1  A");
    EXPECT_EQ(g[1].get("NumeroSquadra") + g[1].get("OrdineScacchiera"), "1  B");
    // The code of the archive row goes into the player's record and keeps the link to the person.
    EXPECT_EQ(g[1].get("CodiceIndividuale").trimmed(), "9");
    FileCasuale r(inst.percorso("tornei\\Coppa.dt3"), 512);
    EXPECT_EQ(r.leggiRecord(1, layoutRecordTorneo()).get("NumeroGiocatori"), "2   ");
}

// "Correzioni Individuali" after another tournament was opened in the individual window: the
// corrections open on the team tournament, and the team window closes.
TEST(frmSquadre, IndividualCorrectionsOpenOnTheTeamTournament) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Coppa", .giocatori = 1, .tipo = "F"}, false);
    scriviGiocatori(t.installazione, "Coppa", {giocatore("ROSSI MARIO")});
    scriviTorneo(t.installazione, {.nome = "Altro", .giocatori = 1}, false);
    scriviGiocatori(t.installazione, "Altro", {giocatore("VERDI ANNA")});
    t.installazione.scrivi("basi\\UltimoSquadre.plr", "Coppa\r\n");
    // The two pointers disagree on purpose: the team window works on Coppa while the individual
    // side was last on Altro.
    t.installazione.scrivi("basi\\Ultimo.plr", "Altro\r\n");
    frmSquadre &f = apri(t);
    f.azione("mnuCorrezioniDatiIndividuali")->trigger();
    // The team window is deleted later by Qt, so the pending deletions must run before its absence
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The individual pointer now names the team tournament, so the individual window opens on
    // Coppa and not on Altro.
    EXPECT_EQ(t.installazione.leggi("basi\\Ultimo.plr"), "Coppa\r\n");
    EXPECT_EQ(t.app().stato.NomeFile.trimmed(), "Coppa");
    EXPECT_EQ(t.app().forms().trova<frmSquadre>(), nullptr);
    ASSERT_NE(t.app().forms().trova<frmTorneo>(), nullptr);
}

// "Nuovo Torneo a Squadre" on a fresh installation: the accepted team tournament is the current one
// of the team window (its status bar, its commands, its next load) and of the individual window.
TEST(frmSquadre, ANewTeamTournamentIsCurrentOnAccept) {
    AppTest t;
    frmSquadre &f = apri(t);
    EXPECT_EQ(f.testoStatusBar(), "");
    // A picture of the installation before the command, compared below to find the files that
    // accepting has made.
    const auto prima = fotografia(t.installazione);
    f.azione("mnuNuovo")->trigger();
    // The data window is open when the trigger returns, so the test can fill its boxes directly.
    frmDatiTorneo *d = t.app().forms().trova<frmDatiTorneo>();
    ASSERT_NE(d, nullptr);
    d->txtNomeFileTorneo->setText("Coppa");
    d->txtTitoloTorneo1->setText("Coppa Italia");
    d->txtNumeroTurni->setText("5");
    // The type is set as text; its first letter, F, is the one that marks a team tournament in the
    // other tests.
    d->cmbTipoTorneo->setEditText("F - Squadre italo-svizzero");
    d->txtNumeroGiocatoriSquadra->setText("4");
    d->cmdAccetta->click();
    // The data window's deletion is carried out here, before the files and the team window are
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(t.installazione.leggi("basi\\UltimoSquadre.plr"), "Coppa\r\n");
    EXPECT_EQ(t.installazione.leggi("basi\\Ultimo.plr"), "Coppa\r\n");
    QStringList nuovi = differenze(prima, fotografia(t.installazione));
    // Sorted, so that the comparison does not depend on the order in which the differences are
    // found.
    nuovi.sort();
    // Five new files and no changed one: both pointers, and the header, database and team file of
    // the tournament.
    EXPECT_EQ(nuovi, QStringList({"nuovo basi/Ultimo.plr", "nuovo basi/UltimoSquadre.plr", "nuovo tornei/Coppa.dt3",
                                  "nuovo tornei/Coppa.mdb", "nuovo tornei/Coppa.sqd"}));
    // This is the window opened before the tournament existed: it has taken over the new
    // tournament without being loaded again.
    EXPECT_TRUE(f.testoStatusBar().startsWith("Coppa Italia")) << f.testoStatusBar().toStdString();
    EXPECT_TRUE(f.testoStatusBar().endsWith(" | Coppa")) << f.testoStatusBar().toStdString();
    EXPECT_TRUE(t.app().stato.TorneoCaricato);
    // Its commands work on it at once, and after the window is loaded again.
    f.azione("mnuCaricamentoDatiSquadre")->trigger();
    EXPECT_TRUE(t.ui().prompts().empty());
    EXPECT_FALSE(f.regione("fraDatiSquadre")->isHidden());
    // After the unload and the deferred deletion f refers to a destroyed window and must not be
    // used; the rest of the test works on g.
    t.app().forms().scarica(&f);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmSquadre &g = apri(t);
    EXPECT_TRUE(g.testoStatusBar().endsWith(" | Coppa"));
    g.azione("mnuCaricamentoDatiSquadre")->trigger();
    EXPECT_TRUE(t.ui().prompts().empty());
}

namespace {

// Coppa with the teams Alfa, Beta, Gamma: Alfa's members ROSSI (board 1) and VERDI (board 2), Beta's
// BIANCHI (board 1); the team data screen opened.
struct Rose {
    AppTest t;
    frmSquadre *f = nullptr;
    // The argument gives VERDI's board in each round. "2" is padded with dots to thirty characters
    // and means that he played board 2 in round 1; empty means that he has not played.
    explicit Rose(const QString &scacchieraVerdi = QString()) {
        scriviTorneoSquadre(t.installazione, "Coppa", 5, 0, "4", {{"Alfa", "RM", {}, {}}, {"Beta", "MI", {}, {}}, {"Gamma", "TO", {}, {}}});
        // This order is the record order in the player file: ROSSI 1, VERDI 2, BIANCHI 3. The byte
        // comparison in the team-change test relies on it.
        std::vector<Record> g{membro(1, "", ""), membro(1, scacchieraVerdi, ""), membro(2, "", "")};
        const char *nomi[] = {"ROSSI", "VERDI", "BIANCHI"};
        const char *tavole[] = {"A", "B", "A"};
        for (int i = 0; i < 3; ++i) {
            // The membro helper gives the same placeholder name to every player and no board
            // letter, so both are set here.
            g[size_t(i)].set("CognomeNome", nomi[i]);
            g[size_t(i)].set("OrdineScacchiera", tavole[i]);
        }
        scriviGiocatori(t.installazione, "Coppa", g);
        t.installazione.scrivi("basi\\UltimoSquadre.plr", "Coppa\r\n");
        f = &t.app().forms().carica<frmSquadre>();
        f->azione("mnuCaricamentoDatiSquadre")->trigger();
    }
    PannelloDatiSquadre &p() { return f->pannello<PannelloDatiSquadre>(); }
    QString squadraRosa() { return p().cmbInserimentoSquadra()->currentText(); }
    void scegliSquadra(int n) {
        auto *c = f->findChild<QComboBox *>("cmbElencoSquadre");
        // The entry is found by the team number stored with it, not by its position. The panel's
        // handler is then called directly, in place of the user's click.
        c->setCurrentIndex(c->findData(n));
        p().cmbElencoSquadre_Click();
    }
    void scegliRosa(int n) {
        // Here the position counts: team n is entry n - 1, which holds while the box lists the
        // teams in order from 1. The roster and the boards are then loaded for that team.
        p().cmbInserimentoSquadra()->setCurrentIndex(n - 1);
        p().subCaricamentoOrdineScacchiera();
    }
    void scegliMembro(const QString &nome) {
        ComboSemplice *c = p().cmbFormazioneSquadra();
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).contains(nome)) c->setCurrentIndex(i);
        p().cmbFormazioneSquadra_Click();
    }
    void salvaGiocatore() { f->findChild<QAbstractButton *>("cmdSalvaNuovoGiocatore")->click(); }
    QStringList membri() {
        QStringList r;
        // One entry per record in file order, as name, team and board letter: "ROSSI:2B" is ROSSI
        // on board 2 of team 2.
        for (const Record &g : leggiGiocatori(t.installazione, "Coppa"))
            r << Trim(g.get("CognomeNome")) + ":" + Trim(g.get("NumeroSquadra")) + g.get("OrdineScacchiera");
        return r;
    }
};

}  // namespace

TEST(frmSquadre, TheRosterTeamBoxStaysOnTheTeamBeingFilled) {
    Rose r;
    EXPECT_TRUE(r.t.ui().prompts().empty());
    EXPECT_EQ(r.squadraRosa(), " 1 - Alfa");
    // Choosing a team for its data also carries the roster's team box to it, so the members
    // entered next go to that team.
    r.scegliSquadra(2);
    EXPECT_EQ(r.squadraRosa(), " 2 - Beta");
    EXPECT_FALSE(r.f->regione("fraAggiuntaGiocatori")->isHidden());
    // Its correction saved: the roster stays on it, also when the screen is opened again.
    r.t.ui().rispondi(Risposta::Yes);
    r.f->findChild<QAbstractButton *>("cmdSalvaDatiSquadra")->click();
    EXPECT_EQ(r.t.ui().prompts().back().testo, "Squadra con denominazione già presente in archivio. Correggo?");
    EXPECT_EQ(r.squadraRosa(), " 2 - Beta");
    r.f->azione("mnuCaricamentoDatiSquadre")->trigger();
    EXPECT_EQ(r.squadraRosa(), " 2 - Beta");
    // BIANCHI alone: the roster list follows the team in the box and does not fall back to Alfa.
    EXPECT_EQ(r.p().cmbFormazioneSquadra()->count(), 1);
    // A new team: the roster goes to it.
    r.f->findChild<QLineEdit *>("txtNomeSquadra")->setText("Delta");
    r.f->findChild<QAbstractButton *>("cmdNuovaSquadra")->click();
    // Three teams exist, so the new one gets number 4.
    EXPECT_EQ(r.squadraRosa(), " 4 - Delta");
    // The question about Beta is the one message of the whole test; a new name is saved without
    // asking.
    EXPECT_EQ(r.t.ui().prompts().size(), 1u);
}

TEST(frmSquadre, AMemberChangesTeamWhileHeHasNoStoredGame) {
    {
        Rose r;
        const QByteArray prima = r.t.installazione.leggi("tornei\\Coppa.plr");
        // The member is chosen while Alfa is shown, then the team box is moved. The save has to
        // remember him although the roster now lists Beta's members.
        r.scegliMembro("ROSSI");
        r.scegliRosa(2);  // Beta: BIANCHI on board 1
        r.p().cmbInserimentoScacchiera()->setCurrentIndex(0);  // "Correzione Dati Precedenti"
        r.salvaGiocatore();
        EXPECT_TRUE(r.t.ui().prompts().empty());
        // ROSSI goes to Beta after BIANCHI; VERDI takes board 1 of Alfa.
        EXPECT_EQ(r.membri(), QStringList({"ROSSI:2B", "VERDI:1A", "BIANCHI:2A"}));
        // The size is unchanged, so the move has rewritten records and added none. With 512 bytes
        // a record, ROSSI and VERDI fill the first 1024 bytes, and BIANCHI's record starts right
        // after them.
        const QByteArray dopo = r.t.installazione.leggi("tornei\\Coppa.plr");
        ASSERT_EQ(dopo.size(), prima.size());
        EXPECT_EQ(dopo.mid(1024), prima.mid(1024));  // BIANCHI as he was
        EXPECT_EQ(r.p().cmbFormazioneSquadra()->count(), 2);
    }
    {
        // VERDI has played board 2 in round 1: his team stays.
        Rose r("2");
        // The whole installation is compared here, so a refused change may not leave a trace in
        // the team or tournament files either.
        const auto prima = fotografia(r.t.installazione);
        r.scegliRosa(1);
        r.scegliMembro("VERDI");
        // Gamma has no members, so a taken board cannot be the cause of the refusal; the game of
        // round 1 is.
        r.scegliRosa(3);
        r.p().cmbInserimentoScacchiera()->setCurrentIndex(0);
        r.t.ui().rispondi(Risposta::OK);
        r.salvaGiocatore();
        EXPECT_EQ(r.t.ui().prompts().back().testo,
                  "Giocatore già schierato in incontri memorizzati: cambio di squadra non consentito");
        EXPECT_EQ(differenze(prima, fotografia(r.t.installazione)), QStringList());
    }
}

TEST(frmSquadre, OpenWithoutAnyTeamTournament) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Ind", .tipo = "S"}, false);
    // An empty team file is present, yet its tournament is of type S and does not count as a team
    // tournament.
    t.installazione.scrivi("tornei\\Ind.sqd", QByteArray());
    frmSquadre &f = apri(t);
    t.ui().rispondi(Risposta::OK);
    f.azione("mnuApriTorneoSquadre")->trigger();
    // A file dialog would be recorded as a prompt too, so a count of 1 shows that the message came
    // in place of the dialog.
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_EQ(t.ui().prompts()[0].testo, "Nessun torneo a squadre in archivio");
    // With nothing opened there is no current team tournament, and no pointer may be created for
    // one.
    EXPECT_FALSE(t.installazione.esiste("basi\\UltimoSquadre.plr"));
}
