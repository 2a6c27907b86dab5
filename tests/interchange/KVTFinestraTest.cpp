// The KVT commands and the recovery from FileDt2 in the main window, and a whole conversion run as a
// scenario.
#include <QFile>

#include <gtest/gtest.h>

#include "core/ui/frmTorneo.h"
#include "interchange/ui/PannelloConversioni.h"
#include "pairing/ui/frmSvizzero.h"
#include "support/FinestraTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Twelve players, 4 and 11 withdrawn, round 9 paired.
frmTorneo &torneoDodici(AppTest &t, int turnoAttivo) {
    // Round 9 is always the current one. With turnoAttivo 9 its results are in; with 8 they are
    // still missing, and the command has to stop.
    scriviTorneo(t.installazione, {.giocatori = 12, .turni = 11, .turnoInCorso = 9, .turnoAttivo = turnoAttivo, .tipo = "S"});
    std::vector<Record> g;
    for (int i = 1; i <= 12; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [i](Record &r) {
            r.set("Ritirato", i == 4 || i == 11 ? "R" : ".");
        }));
    scriviGiocatori(t.installazione, "Prova", g);
    return avviaFinestraTorneo(t);
}

// Calls the command's function directly, without going through its menu entry.
void turnoKVT(frmTorneo &f) {
    f.esegui([&f] { f.pannello<PannelloConversioni>().mnuAccoppiamentoSvizzeroKVT_Click(); });
}

}  // namespace

// Follows one pairing of round 10 from start to end: the old answer removed, the input written,
// the external program started, its answer copied and completed, and the question about saving.
TEST(TurnoKVT, AnswerCopiedCompletedAndFollowedByTheWithdrawnPlayers) {
    AppTest t;
    frmTorneo &f = torneoDodici(t, 9);
    // An answer left by an earlier run. If it were still there when the program starts, a run that
    // wrote nothing would seem to have paired the round.
    t.installazione.scrivi("kvt\\turno 10.kvt", "vecchio\r\n");
    bool vecchioPresente = true, finestraAttesa = false;
    QByteArray ingresso;
    // Takes the place of the external program. It runs at the moment of launch, so it can note
    // what is on disk and which window is open just then, before it writes the answer.
    t.processi().motore = [&](const AvvioProcessiRegistrato::Avvio &) {
        vecchioPresente = t.installazione.esiste("kvt\\turno 10.kvt");
        finestraAttesa = t.app().forms().trova<frmSvizzero>() != nullptr;
        ingresso = t.installazione.leggi("kvt\\KVTin.svz");
        // Two boards, 1 with 2 and 3 with 5; the other players are left out on purpose.
        t.installazione.scrivi("kvt\\turno 10.kvt", "1\r\n2\r\n3\r\n5\r\n");
    };
    // OK lets the pairing go on; No declines to save the data. The round's file checked below is
    // there in spite of the No.
    t.ui().rispondi(Risposta::OK);
    t.ui().rispondi(Risposta::No);
    turnoKVT(f);
    EXPECT_FALSE(vecchioPresente);
    EXPECT_TRUE(finestraAttesa);
    EXPECT_EQ(ingresso.count('\n'), 14);
    ASSERT_EQ(t.processi().avvii.size(), 1u);
    EXPECT_TRUE(t.processi().avvii[0].programma.endsWith(QLatin1String("/kvt/kvt.bat")));
    // Twelve lines for twelve players: the four numbers of the answer and eight zeros. The
    // withdrawn players 4 and 11 come after them, which makes fourteen lines.
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.10"),
              QByteArray("1\r\n2\r\n3\r\n5\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n4\r\n11\r\n"));
    const Prompt &p = t.ui().prompts().at(0);
    EXPECT_EQ(p.testo, QStringLiteral("Proseguo accoppiamento"));
    EXPECT_EQ(p.icona, Icona::Nessuna);
    EXPECT_EQ(p.pulsanti, Pulsanti::OK);
    EXPECT_EQ(p.titolo, kTitoloApplicazione);
    EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("Elaborato turno n.  10\n\nMemorizzo i dati?"));
    // The waiting window that was open during the launch must be gone at the end.
    EXPECT_EQ(t.app().forms().trova<frmSvizzero>(), nullptr);
}

// In the first case the program starts but nothing takes its place, so no answer appears. In the
// second the results of round 9 are missing and the command stops before any launch.
TEST(TurnoKVT, NoAnswerAndTheBlindCaseStop) {
    struct Caso {
        int turnoAttivo;
        const char *messaggio;
        size_t avvii;
    } casi[] = {
        {9, "Attenzione! KVT non ha scritto il nuovo turno\nNon si può proseguire", 1},
        {8, "Attenzione: mancano i risultati del turno n. 9\nNon si può proseguire", 0},
    };
    // Each case has its own installation, so files and prompts of one cannot reach the next.
    for (const Caso &c : casi) {
        AppTest t;
        frmTorneo &f = torneoDodici(t, c.turnoAttivo);
        // The prompt to go on appears just when the program is started, so the case without a
        // launch gets a single answer.
        if (c.avvii) t.ui().rispondi(Risposta::OK);
        t.ui().rispondi(Risposta::OK);
        turnoKVT(f);
        EXPECT_EQ(t.ui().ultimoMessaggio(), QString::fromUtf8(c.messaggio));
        EXPECT_EQ(t.ui().prompts().back().icona, Icona::Critica);
        EXPECT_EQ(t.ui().prompts().back().titolo, kTitoloApplicazione);
        EXPECT_EQ(t.processi().avvii.size(), c.avvii);
        // The input file is written for a launch; a command stopped earlier must leave none
        // behind.
        EXPECT_EQ(t.installazione.esiste("kvt\\KVTin.svz"), c.avvii == 1);
        EXPECT_FALSE(t.installazione.esiste("tornei\\Prova.10"));
        EXPECT_EQ(t.app().forms().trova<frmSvizzero>(), nullptr);
        // No answer may be left over: one still waiting would mean that an expected prompt never
        // came.
        EXPECT_EQ(t.ui().rispostePendenti(), 0u);
    }
}

// Three recoveries in one window: a tournament without a .dt3, one whose .dt3 exists, and one
// whose .dt2 is gone. In the last two the bytes of the .dt3 must not change.
TEST(RecuperoDt2, QuestionOnlyForAnExistingRecordAndAMissingCopyTouchesNothing) {
    AppTest t;
    scriviTorneo(t.installazione, {.giocatori = 0});
    frmTorneo &f = avviaFinestraTorneo(t);
    auto recupero = [&f] { f.esegui([&f] { f.pannello<PannelloConversioni>().mnuRecuperoFilesDt2_Click(); }); };
    t.installazione.scrivi("tornei\\Vecchio.dt2", " 3\r\n 5\r\n 1\r\n 1\r\nA\r\nB\r\nC\r\nS\r\n\r\n0\r\n");
    t.installazione.scrivi("tornei\\Prova.dt2", " 3\r\n 5\r\n 1\r\n 1\r\nA\r\nB\r\nC\r\nS\r\n\r\n0\r\n");

    // No record yet: no question.
    t.ui().rispondiFile(t.installazione.percorso("txt") + QStringLiteral("/Vecchio.dt2"));
    // The chosen path is in txt, where no such file was written; the copy lies in tornei. The
    // recovery uses the name and works in the tournaments' folder.
    recupero();
    // One whole record, the length recordTorneo and its like read back.
    EXPECT_EQ(t.installazione.leggi("tornei\\Vecchio.dt3").size(), 512);
    // The file dialog counts as a prompt, so a size of 1 means that no question followed it.
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    const Prompt &d = t.ui().prompts()[0];
    EXPECT_EQ(d.titolo, QStringLiteral("Scelta torneo da recuperare."));
    EXPECT_EQ(d.filtro, QStringLiteral("Vecchi file dati Torneo Morvel (*.dt2)|*.dt2|"));
    EXPECT_EQ(d.indiceFiltro, 1);

    // An existing record: the question; Cancel leaves it as it was.
    const QByteArray prima = t.installazione.leggi("tornei\\Prova.dt3");
    t.ui().rispondiFile(t.installazione.percorso("tornei\\Prova.dt2"));
    t.ui().rispondi(Risposta::Cancel);
    recupero();
    const Prompt &q = t.ui().prompts().back();
    EXPECT_EQ(q.testo, QStringLiteral("Attenzione! File dt3 già esistente"));
    EXPECT_EQ(q.titolo, QStringLiteral("Recupero files dt3 da files dt2."));
    EXPECT_EQ(q.pulsanti, Pulsanti::OKCancel);
    EXPECT_EQ(q.icona, Icona::Nessuna);
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.dt3"), prima);

    // A missing copy: the error report, the record untouched.
    QFile::remove(t.installazione.percorso("tornei\\Prova.dt2"));
    t.ui().rispondiFile(t.installazione.percorso("tornei\\Prova.dt2"));
    t.ui().rispondi(Risposta::OK);
    t.ui().rispondi(Risposta::OK);
    recupero();
    // The first OK accepted replacing the record and the second closed this report. The .dt2 must
    // be read before the .dt3 is written, or the accepted replacement would already have spoiled
    // it.
    EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("Attenzione - Errore n.  53\nNon si può proseguire"));
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.dt3"), prima);
    // From its menu entry, as an import command, the report names the missing file.
    t.ui().rispondiFile(t.installazione.percorso("tornei\\Prova.dt2"));
    t.ui().rispondi(Risposta::OK);
    t.ui().rispondi(Risposta::OK);
    // The same failure through the menu action and not through the function. This path adds the
    // line with the file's name.
    f.azione(QStringLiteral("mnuRecuperoFilesDt2"))->trigger();
    EXPECT_EQ(t.ui().rispostePendenti(), 0u);
    EXPECT_EQ(t.ui().ultimoMessaggio(),
              QStringLiteral("Attenzione - Errore n.  53\nManca il file tornei\\Prova.dt2\nNon si può proseguire"));
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.dt3"), prima);
}

TEST(ScenarioKVT, ExportedAndImportedAsANewTournament) {
    InstallazioneTemp inst;
    scriviTorneo(inst, {.titolo1 = "Open di Natale", .giocatori = 10, .turni = 5, .turnoInCorso = 3, .turnoAttivo = 3,
                        .tipo = "S"});
    std::vector<Record> g;
    for (int i = 1; i <= 10; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [i](Record &r) {
            // Ratings fall by 50 from 2050 for player 1 to 1600 for player 10, so order by rating
            // and order by number are the same and the final list can be checked by number.
            r.set("EloCorrente", QString::number(2100 - 50 * i));
            r.set("Colore", i <= 5 ? "bnb" : "nbn");
            // Players 1 to 5 meet 6 to 10, the same opponent in all three rounds: player 1 has
            // "006006006" and player 6 "001001001". Colours and results mirror each other, so both
            // sides of each game agree.
            r.set("SorteggioAvversario", QString::number(i <= 5 ? i + 5 : i - 5).rightJustified(3, u'0').repeated(3));
            r.set("Risultato", i <= 5 ? "1\u00BD0" : "0\u00BD1");
        }));
    scriviGiocatori(inst, "Prova", g);
    inst.scrivi("tornei\\Prova.3", "1\r\n6\r\n2\r\n7\r\n3\r\n8\r\n4\r\n9\r\n5\r\n10\r\n");
    // The file and answer lines come before the click that uses them. The first click exports
    // Prova to kvt/Prova.svz; the second reads that file back and saves it as Copia, a name not
    // yet in use.
    EsitoScenario e = eseguiScenario(QStringLiteral("file kvt/Prova.svz\n"
                                                    "answer OK\n"
                                                    "click mnuConversioniAKVT\n"
                                                    "file kvt/Prova.svz\n"
                                                    "file tornei/Copia.dt3\n"
                                                    "answer OK\n"
                                                    "click mnuConversioniDaKVT\n"
                                                    "wait-window frmDatiTorneo\n"
                                                    "dump txtNomeFileTorneo\n"
                                                    "click mnuStampeElencoGiocatori\n"
                                                    "dump msgStampe\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains("PROMPT msgbox Fine operazione | FATTO!")) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains("\nCopia\n")) << e.uscita.toStdString();
    qsizetype da = 0;
    for (int i = 1; i <= 10; ++i) {
        // The search starts from the previous player, so the list must be in order. The line end
        // and tab before the name and the blank after it keep player 1 from matching player 10.
        qsizetype p = e.uscita.indexOf(QStringLiteral("\n%1\tGiocatore %1 ").arg(i), da);
        EXPECT_GT(p, da) << i << e.uscita.toStdString();
        // indexOf gives -1 for a missing player; taking the larger value keeps the search from
        // going back to the start.
        da = std::max(da, p);
    }
    EXPECT_TRUE(inst.esiste("tornei\\Copia.plr"));
    // The pairing of round 3 has to make the journey too, not just the players.
    EXPECT_TRUE(inst.esiste("tornei\\Copia.3"));
}
