// The scenario runner and the start-up it drives.
#include <gtest/gtest.h>

#include "core/ui/Avvio.h"
#include "support/InstallazioneTemp.h"
#include "platform/StampanteRegistrata.h"
#include "support/Scenario.h"

using namespace talmor;
using namespace talmor::test;

TEST(Scenario, WordsAreSplitByBlanksWithQuotesAndComments) {
    // Quotes keep a blank inside one word and are themselves dropped; the # ends the line, so the
    // comment yields no words.
    EXPECT_EQ(paroleScenario(QStringLiteral("set txtNome \"Rossi Mario\"  # commento")),
              (QStringList{"set", "txtNome", "Rossi Mario"}));
    EXPECT_EQ(paroleScenario(QStringLiteral("  # solo commento")), QStringList{});
    // An empty pair of quotes still counts as a word, which lets a script pass an empty argument;
    // a line with only a comment gives an empty list.
    EXPECT_EQ(paroleScenario(QStringLiteral("input \"\"")), (QStringList{"input", ""}));
}

TEST(Scenario, DumpsTheMainWindowCaption) {
    InstallazioneTemp inst;
    EsitoScenario e = eseguiScenario(QStringLiteral("file-cancel\ndump frmTorneo\n"), inst.cartella());
    EXPECT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(
        QStringLiteral("TALMOR - Gestione Tornei Scacchistici individuali. Versione:  1. 0. 0\n")))
        << e.uscita.toStdString();
}

TEST(Scenario, FailsOnUnknownCommandControlAndUnusedAnswers) {
    struct Caso {
        const char *script;
        const char *messaggio;
    } casi[] = {
        {"frobnicate x\n", "unknown command frobnicate"},
        {"click cmdInesistente\n", "unknown control cmdInesistente"},
        {"answer Yes\ndump frmTorneo\n", "answers left unused"},
        {"answer Forse\n", "unknown answer Forse"},
        {"clock 31/02/2027 09:00:00\n", "clock: not DD/MM/YYYY HH:MM:SS: 31/02/2027 09:00:00"},
        {"clock 01/02/2027\n", "clock: missing argument"},
        {"dump frmTorneo\nreal-processes\n", "real-processes: only before the first action"},
    };
    // Each script runs in its own folder and must both fail and name its cause. 31/02/2027 has the
    // right shape but is no real day, and "answer Yes" is left over because a dump asks nothing.
    for (const Caso &c : casi) {
        InstallazioneTemp inst;
        // The chooser opens at start-up on a folder without a current tournament.
        EsitoScenario e = eseguiScenario(QStringLiteral("file-cancel\n") + QString::fromUtf8(c.script), inst.cartella());
        EXPECT_NE(e.codice, 0) << c.script;
        EXPECT_TRUE(e.uscita.contains(QString::fromUtf8(c.messaggio))) << e.uscita.toStdString();
    }
}

TEST(Avvio, ASecondCopyOnTheSameFolderRefusesToStart) {
    // The first program has to stay alive until the second has tried to start, as it holds the
    // folder while it runs.
    AppTest primo;
    primo.ui().annullaFile();  // the chooser of a start without a current tournament
    ASSERT_TRUE(avviaProgramma(primo.app()));
    // A second program on the same installation folder.
    ServiziApplicazione s;
    auto ui = std::make_unique<ScriptedUi>();
    // The plain pointer is taken before ownership moves into the services; the object itself stays
    // put, so its prompts can still be read while the second program lives.
    ScriptedUi *u = ui.get();
    u->rispondi(Risposta::OK);
    s.ui = std::move(ui);
    s.stampante = std::make_unique<StampanteRegistrata>();
    Applicazione secondo(primo.installazione.cartella(), std::move(s));
    EXPECT_FALSE(avviaProgramma(secondo));
    // One box only: the refusal comes before the tournament chooser, for which no answer is queued
    // here.
    ASSERT_EQ(u->prompts().size(), 1u);
    EXPECT_EQ(u->prompts()[0].testo, QStringLiteral("L'applicazione è già in esecuzione"));
    EXPECT_EQ(u->prompts()[0].titolo, kTitoloApplicazione);
    EXPECT_EQ(u->prompts()[0].pulsanti, Pulsanti::OK);
    // Another folder is another installation: it starts.
    AppTest altro;
    // The first program is still running at this point, so this start shows that the refusal
    // depends on the folder and not on the process.
    altro.ui().annullaFile();
    EXPECT_TRUE(avviaProgramma(altro.app()));
}
