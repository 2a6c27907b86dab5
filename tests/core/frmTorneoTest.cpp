// The main window: start-up on the current tournament, status bar, round-robin entries, chooser and
// recent list, scoring at every reset.
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QSet>
#include <QStatusBar>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/ui/Avvio.h"
#include "core/ui/frmTorneo.h"
#include "registration/ui/PannelloCorrezioni.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"
#include "support/FinestraTorneo.h"

using namespace talmor;
using namespace talmor::test;

namespace {

frmTorneo &avvia(AppTest &t) { return avviaFinestraTorneo(t); }

// Relies on the status bar holding at least one label and reads the first one found; findChild
// gives null when there is none.
QString statusBar(frmTorneo &f) { return f.sbStatusBar()->findChild<QLabel *>()->text(); }

// Counts over the whole life of the scripted interface, so prompts raised during start-up are
// included. Each comparison adds 1 or 0.
int quantiPrompt(const ScriptedUi &ui, const char *tipo) {
    int n = 0;
    for (const Prompt &p : ui.prompts()) n += p.tipo == QLatin1String(tipo);
    return n;
}

}  // namespace

TEST(frmTorneo, StartsOnTheTournamentOfThePointerFile) {
    AppTest t;
    scriviTorneo(t.installazione, {.titolo1 = "T1", .titolo2 = "T2", .titolo3 = "T3", .turni = 9});
    frmTorneo &f = avvia(t);
    EXPECT_TRUE(t.ui().prompts().empty());
    // The round numbers are padded to two places, hence the double spaces before 0 and 9. The last
    // field is the tournament's name, which this test leaves at the default of scriviTorneo.
    EXPECT_EQ(statusBar(f), QStringLiteral("T1 |  T2  | T3 | Turno n.  0 di  9 | Prova"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("TALMOR - Gestione Tornei Scacchistici individuali. Versione:  1. 0. 0"));
    EXPECT_TRUE(f.isMaximized());
}

TEST(frmTorneo, StatusBarAsAScenario) {
    InstallazioneTemp inst;
    scriviTorneo(inst, {.titolo1 = "T1", .titolo2 = "T2", .titolo3 = "T3", .turni = 9});
    // The scenario gets only the folder, so the tournament must be on disk before it runs. Its
    // output is the label's text plus one line end.
    EsitoScenario e = eseguiScenario(QStringLiteral("dump sbStatusBar\n"), inst.cartella());
    EXPECT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_EQ(e.uscita, QStringLiteral("T1 |  T2  | T3 | Turno n.  0 di  9 | Prova\n"));
}

TEST(frmTorneo, WithoutACurrentTournamentTheChooserOpensAndCancelLeavesTheWindowEmpty) {
    AppTest t;
    // The answer is queued before start-up because the chooser opens inside avvia, before the test
    // gets control back.
    t.ui().annullaFile();
    frmTorneo &f = avvia(t);
    // Stops the test here on any other count, since the next line indexes the first prompt.
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    const Prompt &p = t.ui().prompts()[0];
    EXPECT_EQ(p.tipo, QStringLiteral("file-open"));
    EXPECT_EQ(p.titolo, QStringLiteral("Scelta torneo."));
    EXPECT_EQ(p.filtro,
              QStringLiteral("Tutti i file  (*.*) |*.*|File Torneo .ZRT (*.Tor) |*.tor|File Torneo Morvel (*.dt3)|*.dt3|"));
    // The filter is a list of description and pattern pairs. Its index counts from one, so 3
    // selects the last pair, *.dt3.
    EXPECT_EQ(p.indiceFiltro, 3);
    // With no tournament the separators and padding remain: the empty second title leaves its four
    // spaces between the bars, and both round numbers are 0.
    EXPECT_EQ(statusBar(f), QStringLiteral(" |    |  | Turno n.  0 di  0 | "));
}

TEST(frmTorneo, RoundRobinEntriesFollowTypeAndRounds) {
    struct Caso {
        const char *tipo;
        int turnoInCorso, turni;
        bool intero, stampaIntero;
    } casi[] = {
        {"I", 0, 7, true, false},
        {"I", 7, 7, false, true},
        {"I", 3, 7, false, false},
        {"S", 0, 7, false, false},
    };
    for (const Caso &c : casi) {
        // Every row needs its own application and window, because an entry hidden for one row
        // would stay hidden for the next.
        AppTest t;
        scriviTorneo(t.installazione, {.turni = c.turni, .turnoInCorso = c.turnoInCorso, .tipo = c.tipo});
        frmTorneo &f = avvia(t);
        EXPECT_EQ(f.azione("mnuInteroTorneoItaliana")->isVisible(), c.intero) << c.tipo << c.turnoInCorso;
        EXPECT_EQ(f.azione("mnuStampaInteroTorneoItaliana")->isVisible(), c.stampaIntero) << c.tipo << c.turnoInCorso;
    }
}

TEST(frmTorneo, EntriesOnceHiddenStayHiddenUntilTheWindowIsMadeAgain) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Svizzero", .turni = 5, .tipo = "S"});
    // The false argument keeps Svizzero as the tournament that start-up opens; Italiana is only
    // put on disk for the chooser to find.
    scriviTorneo(t.installazione, {.nome = "Italiana", .turni = 5, .tipo = "I"}, false);
    frmTorneo &f = avvia(t);
    // The chooser switches to the round robin without leaving the window: both stay hidden.
    t.ui().rispondiFile(t.installazione.percorso("tornei\\Italiana.dt3"));
    f.mnuScegliFileTorneo_Click();
    EXPECT_EQ(t.app().stato.NomeFile, QStringLiteral("Italiana"));
    EXPECT_FALSE(f.azione("mnuInteroTorneoItaliana")->isVisible());
    // Another area and back: the window is made anew and shows the entry again.
    f.findChild<QToolButton *>("cmdSquadre")->click();
    // Qt carries out a deleteLater only when the event is delivered, and no event loop runs here,
    // so it is delivered by hand. From here on f refers to a destroyed window and must not be
    // used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(t.app().forms().trova<frmTorneo>(), nullptr);
    // The way back goes through the other area's own button, so the window is remade by the
    // program's navigation and not by the test helper.
    t.app().forms().carica("frmSquadre")->findChild<QToolButton *>("cmdTorneo")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmTorneo *nuova = t.app().forms().trova<frmTorneo>();
    ASSERT_NE(nuova, nullptr);
    EXPECT_TRUE(nuova->azione("mnuInteroTorneoItaliana")->isVisible());
}

TEST(frmTorneo, ChooserWritesThePointerAndTheRecentListAndLoads) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Vecchio", .turni = 3});
    scriviTorneo(t.installazione, {.nome = "Prova", .titolo1 = "Nuovo", .turni = 9}, false);
    // Two paths for a menu of four places: entries 1 and 2 are filled, 3 and 4 stay blank and
    // hidden.
    t.installazione.scrivi("basi\\Precedenti.txt", "A\r\nB\r\n");
    frmTorneo &f = avvia(t);
    EXPECT_EQ(f.azione("Precedente(1)")->text(), QStringLiteral("A"));
    EXPECT_EQ(f.azione("Precedente(3)")->text(), QString());
    // Entries without a path are left out of the menu.
    EXPECT_TRUE(f.azione("Precedente(2)")->isVisible());
    EXPECT_FALSE(f.azione("Precedente(3)")->isVisible());
    EXPECT_FALSE(f.azione("Precedente(4)")->isVisible());
    // A file of the same name in another folder loads the tournament of that name under tornei.
    QString scelto = t.installazione.cartella() + QStringLiteral("/txt/Prova.dt3");
    t.ui().rispondiFile(scelto);
    f.mnuScegliFileTorneo_Click();
    // The pointer file takes only the bare name, while the recent list below keeps the full path
    // as chosen.
    EXPECT_EQ(t.installazione.leggi("basi\\Ultimo.plr"), QByteArray("Prova\r\n"));
    // Four lines are written even when fewer paths are known: the new path, A, B and an empty one.
    EXPECT_EQ(t.installazione.leggi("basi\\Precedenti.txt"), (scelto + "\r\nA\r\nB\r\n\r\n").toUtf8());
    EXPECT_EQ(f.azione("Precedente(1)")->text(), scelto);
    EXPECT_EQ(f.azione("Precedente(4)")->text(), QString());
    EXPECT_TRUE(f.azione("Precedente(3)")->isVisible());
    EXPECT_FALSE(f.azione("Precedente(4)")->isVisible());
    EXPECT_EQ(statusBar(f), QStringLiteral("Nuovo |    |  | Turno n.  0 di  9 | Prova"));
    // The recent entry: the clicked path goes on top and its old copy one place lower.
    // "B" names no tournament: the failing load opens the chooser, twice.
    t.ui().annullaFile();
    t.ui().annullaFile();
    // The list goes from chosen path, A, B, blank to B, chosen path, A, B. The clicked entry is
    // not removed from its old position, so B ends up in both place 1 and place 4.
    f.Precedente_Click(3);
    // Nothing left in the queue proves that both cancels were used, so the chooser did open twice.
    EXPECT_EQ(t.ui().rispostePendenti(), 0u);
    EXPECT_EQ(f.azione("Precedente(1)")->text(), QStringLiteral("B"));
    EXPECT_EQ(f.azione("Precedente(4)")->text(), QStringLiteral("B"));
}

TEST(frmTorneo, AFailedChoiceOpensTheChooserTwiceMore) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Buono", .turni = 3});
    frmTorneo &f = avvia(t);
    t.ui().rispondiFile(t.installazione.cartella() + QStringLiteral("/tornei/Manca.dt3"));
    t.ui().annullaFile();
    t.ui().annullaFile();
    f.mnuScegliFileTorneo_Click();
    // One chooser from the click itself and two after the failed load. Start-up adds none, because
    // Buono loads without asking.
    EXPECT_EQ(quantiPrompt(t.ui(), "file-open"), 3);
    EXPECT_EQ(t.ui().rispostePendenti(), 0u);
    // The state names the unreadable tournament; nothing is created for it.
    EXPECT_EQ(t.app().stato.NomeFile, QStringLiteral("Manca"));
    EXPECT_FALSE(t.installazione.esiste("tornei\\Manca.plr"));
    EXPECT_FALSE(t.installazione.esiste("tornei\\Manca.dt3"));
}

TEST(frmTorneo, EveryResetRecomputesPointsAndWins) {
    AppTest t;
    scriviTorneo(t.installazione, {.giocatori = 2, .turni = 5, .turnoInCorso = 4});
    // One character per round: 1, a half, a, a dot, 1. The 25 dots added below fill the field to
    // 30. The expected 2.5 points and 2 wins are the half plus two full points; counting 1, a and
    // the 1 of round 5 together would give 3.5 and 3.
    QString risultati = QStringLiteral("1") + QChar(0xBD) + QStringLiteral("a.1");  // round 5 not yet paired
    scriviGiocatori(t.installazione, "Prova",
                    {giocatore("ROSSI", [&](Record &r) { r.set("Risultato", risultati + QString(25, '.')); }),
                     giocatore("BIANCHI")});
    avvia(t);
    // Read back from disk with no click in between, so start-up alone must have computed and saved
    // the totals.
    auto g = leggiGiocatori(t.installazione, "Prova");
    ASSERT_EQ(g.size(), 2u);
    // The raw bytes are compared, so the padding counts: four characters for points, three for
    // wins. A player without results gets a written 0, not blanks.
    EXPECT_EQ(g[0].getByte("TotalePunti"), QByteArray(" 2.5"));
    EXPECT_EQ(g[0].getByte("NumeroVittorie"), QByteArray(" 2 "));
    EXPECT_EQ(g[1].getByte("TotalePunti"), QByteArray(" 0  "));
    EXPECT_EQ(t.app().stato.TipoAccoppiamento, QStringLiteral("A"));
}

TEST(frmTorneo, AboutShowsTheVersion) {
    AppTest t;
    scriviTorneo(t.installazione, {.turni = 1});
    frmTorneo &f = avvia(t);
    f.azione("mnuAbout")->trigger();
    // isHidden reads the widget's own hidden flag, so the result does not depend on whether its
    // parents are on screen.
    EXPECT_TRUE(f.pctSfondo()->isHidden());
    QWidget *g = f.findChild<QWidget *>("msgStampe");
    EXPECT_FALSE(g->isHidden());
}

TEST(frmTorneo, EntriesWithoutACommandAreDisabled) {
    AppTest t;
    scriviTorneo(t.installazione, {.turni = 1});
    frmTorneo &f = avvia(t);
    EXPECT_TRUE(f.azione("mnuScegliFileTorneo")->isEnabled());
    EXPECT_FALSE(f.azione("mnuElaboraTurnoZIRT")->isEnabled());
    // The button that leads to this window from frmSquadre is disabled inside the window itself.
    EXPECT_FALSE(f.findChild<QToolButton *>("cmdTorneo")->isEnabled());
    EXPECT_EQ(f.findChild<QToolButton *>("cmdEsci")->toolTip(), QStringLiteral("Esci dal programma"));
    EXPECT_EQ(f.azione("mnuScegliFileTorneo")->text(), QStringLiteral("Scegli  &Torneo"));
}

TEST(frmTorneo, OnlyALowerCaseTorExtensionRunsTheZirtConversion) {
    for (auto [file, converte] : {std::pair{"prova.tor", true}, std::pair{"PROVA.TOR", false}}) {
        AppTest t;
        // Dropping the four characters of the extension leaves prova or PROVA, so the tournament's
        // name has the same case as the chosen file.
        QString nome = QString::fromUtf8(file).left(5);
        scriviTorneo(t.installazione, {.nome = nome, .turni = 3});
        frmTorneo &f = avvia(t);
        // A ZIRT tournament of no player beside the tournament's record.
        t.installazione.scrivi("tornei\\" + nome + ".tor", " 0 \r\n\r\n 0 \r\n 0 \r\n 3 \r\n 0 \r\nA\r\nB\r\nC\r\n\r\n0\r\n");
        t.installazione.scrivi("tornei\\" + nome + ".elo", "");
        t.ui().rispondiFile(t.installazione.cartella() + "/tornei/" + QString::fromUtf8(file));
        f.mnuScegliFileTorneo_Click();
        EXPECT_EQ(quantiPrompt(t.ui(), "msgbox"), 0) << file;
        // The .ZR2 file is the trace of the conversion. In both cases the tournament is still
        // loaded under its name, as the state shows next.
        EXPECT_EQ(t.installazione.esiste("tornei\\" + nome + ".ZR2"), converte) << file;
        EXPECT_EQ(t.app().stato.NomeFile, nome);
        EXPECT_EQ(t.ui().rispostePendenti(), 0u);
    }
}

// What the reset hides and disables, as the reset listed it while the shell still named every
// control itself; names that no control of the window carries are left out of the comparison.
TEST(frmTorneo, TheResetHidesAndDisablesTheSameControlsAsItsOldList) {
    const QStringList nascosti = {
        "cmbStatusElo", "cmdForzaDatiAnagrafici", "fraCartelliniTavolo", "fraIscrizioni", "fraItaliaFIDE",
        "fraQualificati", "cmdCaricamentoAnagraficheCarica", "cmdCaricamentoAnagraficheContinua", "cmbSelezione",
        "cmbSelezioneCartellini", "cmbDatiArchivio", "fraInserimentoRisultati", "fraQuestionario", "fraRitirato",
        "fraExportArchivio", "lblEtichettaGenerica", "msgStampe", "msgAnagrafe", "msgSelezioneCaricamento",
        "msgSceltaCircoli", "msgScegliTorneo", "msgDati", "msgTabellinoIndividuale", "msgDatiIndividualiTorneo",
        "msgForzamentiAnagrafici", "msgRisultati", "txtTesto", "txtTestoDaStampare", "txtSpiegazioni"};
    const QStringList disabilitati = {"cmdAumenta", "cmdDiminuisci",      "cmdNuovoFile", "cmdAppendiFile",
                                      "cmdStampa",  "cmdStampaClipboard", "cmdNuovoHTML"};
    AppTest t;
    scriviTorneo(t.installazione, {.turni = 1});
    frmTorneo &f = avvia(t);
    f.azione("mnuIscrizioni")->trigger();  // makes the archive-matching grid msgDati
    // The window's own controls, without the inner parts Qt makes for its widgets.
    QList<QWidget *> controlli;
    // Parents and children are collected together. Unnamed widgets, Qt's own qt_ parts and
    // separate windows are left out, since they could not be matched with the lists.
    for (QWidget *w : f.centralWidget()->findChildren<QWidget *>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_") && !w->isWindow())
            controlli << w;
    QSet<QString> esistenti;
    for (QWidget *w : controlli) esistenti << w->objectName();
    for (QWidget *w : controlli) {
        // Everything is first shown and enabled, so whatever is hidden or disabled afterwards is
        // the work of the reset and not a leftover of start-up or of the click.
        w->show();
        w->setEnabled(true);
    }
    f.subPulisciVideo();

    // Index 0 holds the hidden names and index 1 the disabled ones, for both the seen and the
    // expected sets.
    QSet<QString> visti[2], attesi[2];
    for (QWidget *w : controlli) {
        // A control inside a hidden frame does not count as hidden itself, so only those hidden
        // directly are gathered.
        if (w->isHidden()) visti[0] << w->objectName();
        // Unlike isHidden, isEnabled follows the parents: disabling a container would bring all
        // its named children into this set.
        if (!w->isEnabled()) visti[1] << w->objectName();
    }
    for (const QString &n : nascosti)
        if (esistenti.contains(n)) attesi[0] << n;
    for (const QString &n : disabilitati)
        if (esistenti.contains(n)) attesi[1] << n;
    // Without an event the strip of its tournaments stays hidden too.
    EXPECT_EQ(visti[0], attesi[0]);
    // Equality works both ways: a control missing from the reset fails, and so does an extra one.
    EXPECT_EQ(visti[1], attesi[1]);
    // The list has 29 names, of which 25 exist in the window. The fixed sizes keep the comparison
    // from passing on names that have silently disappeared.
    EXPECT_EQ(attesi[0].size(), 25);
    EXPECT_EQ(attesi[1].size(), 7);
}

TEST(frmTorneo, AskingForAPaneThatTheListDoesNotMakeFailsLoudly) {
    AppTest t;
    scriviTorneo(t.installazione, {.turni = 1});
    frmTorneo &f = avvia(t);
    // The corrections screen is made by the registration pane, not by the window's list.
    try {
        f.pannello<PannelloCorrezioni>();
        // Reached only when nothing was thrown. An exception of another type is not caught here
        // and fails the test through the framework.
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error &e) {
        EXPECT_NE(std::string(e.what()).find("PannelloCorrezioni"), std::string::npos) << e.what();
    }
}

// The About view names the program once, then its version, maker and product.
TEST(frmTorneo, AboutNamesTheProgramOnce) {
    InstallazioneTemp inst;
    scriviTorneo(inst, {.titolo1 = "T1", .turni = 9});
    EsitoScenario e = eseguiScenario(QStringLiteral("click mnuAbout\ndump msgStampe\n"), inst.cartella());
    EXPECT_EQ(e.codice, 0) << e.uscita.toStdString();
    // Only the beginning is compared. The version must follow directly on the second line, so a
    // repeated program name would break the match.
    EXPECT_TRUE(e.uscita.startsWith(QStringLiteral("Visual TALMOR\nVersione  1. 0. 0\n"))) << e.uscita.toStdString();
}
