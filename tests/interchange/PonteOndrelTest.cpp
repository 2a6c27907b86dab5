// The rounds through the Ondrel engine in the main window: the questions and messages of the
// bridges, the engine played by the process recorder, the automatic pairing's later Swiss rounds,
// and the wait for the engine.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>

#include "core/ui/frmTorneo.h"
#include "interchange/TorneoOndrel.h"
#include "interchange/ui/AttesaMotore.h"
#include "interchange/ui/PannelloConversioni.h"
#include "platform/Ambiente.h"
#include "support/FinestraTorneo.h"

using namespace talmor;
using namespace talmor::test;

namespace {

const QString kDomanda = QStringLiteral("Attenzione: mancano uno o più risultati. Continuo?");
const QString kProseguo = QStringLiteral("Proseguo accoppiamento");
// The number is fixed at 4, so this text fits only tournaments whose round in progress is 3.
const QString kMemorizzo = QStringLiteral("Elaborato turno n.  4\n\nMemorizzo i dati?");

// What the engine does when it is started.
enum class Motore { Risponde, Nulla, Corta };

// Makes the recorded start of the engine act on ondrel.B, the file that carries both the question
// and the answer. Nulla leaves it as the bridge wrote it, with round 3 still in the header;
// Risponde replaces it with round 4 and all the boards; Corta gives round 4 but only one board of
// the four. `t` is captured by reference, so it must outlive each start.
void giocaMotore(AppTest &t, Motore m) {
    t.processi().motore = [&t, m](const AvvioProcessiRegistrato::Avvio &) {
        const QByteArray testa = "\"Open di Pr-SV\",5,4,7\r\n";
        if (m == Motore::Risponde)
            t.installazione.scrivi("ondrel\\ondrel.B",
                                   testa + " 2 \r\n 1 \r\n 4 \r\n 3 \r\n 6 \r\n 5 \r\n 7 \r\n 0 \r\n");
        if (m == Motore::Corta) t.installazione.scrivi("ondrel\\ondrel.B", testa + " 2 \r\n 1 \r\n");
    };
}

// Keeps just the texts, in the order shown, so a test can compare the whole dialogue in one go;
// titles and icons have their own test.
QStringList testi(AppTest &t) {
    QStringList l;
    for (const Prompt &p : t.ui().prompts()) l << p.testo;
    return l;
}

}  // namespace

TEST(PonteOndrel, QuestionsMessagesAndTheEnginesAnswer) {
    struct Caso {
        const char *nome;
        // One character per player, in order. The default leaves players 3 and 4 at ".", which
        // brings up the question about missing results; "a" and "b" in those places do not, while
        // "A" and "B" do.
        const char *risultati;  // round 3's results, UTF-8; nullptr: "10..½½b"
        int turni, turnoInCorso;
        Motore motore;
        // One answer for each prompt expected in `attesi`, in the same order.
        std::vector<Risposta> risposte;
        QStringList attesi;
        bool insieme;  // the set was written and the engine started
        bool turno;    // the round file of round 4 was written
    } casi[] = {
        {"a and b count as present",
         "10ab\u00BD\u00BDb",
         5,
         3,
         Motore::Risponde,
         {Risposta::OK, Risposta::No},
         {kProseguo, kMemorizzo},
         true,
         true},
        {"A raises the question",
         "10Ab\u00BD\u00BDb",
         5,
         3,
         Motore::Risponde,
         {Risposta::OK, Risposta::OK, Risposta::No},
         {kDomanda, kProseguo, kMemorizzo},
         true,
         true},
        {"B raises the question",
         "10aB\u00BD\u00BDb",
         5,
         3,
         Motore::Risponde,
         {Risposta::OK, Risposta::OK, Risposta::No},
         {kDomanda, kProseguo, kMemorizzo},
         true,
         true},
        {"Cancel stops", nullptr, 5, 3, Motore::Risponde, {Risposta::Cancel}, {kDomanda}, false, false},
        {"the last round asks first",
         nullptr,
         3,
         3,
         Motore::Risponde,
         {Risposta::OK, Risposta::OK},
         {kDomanda, QStringLiteral("Torneo finito!")},
         false,
         false},
        {"no round paired yet",
         nullptr,
         5,
         0,
         Motore::Risponde,
         {Risposta::OK},
         {QStringLiteral("Inizia il torneo con la procedura 'Elaborazione automatica'")},
         false,
         false},
        {"the engine leaves the set as written",
         "10ab\u00BD\u00BDb",
         5,
         3,
         Motore::Nulla,
         {Risposta::OK, Risposta::OK},
         {kProseguo,
          QStringLiteral("Attenzione! Ondrel non ha scritto il nuovo turno\nNon si può proseguire")},
         true,
         false},
        {"a short answer",
         "10ab\u00BD\u00BDb",
         5,
         3,
         Motore::Corta,
         {Risposta::OK, Risposta::OK},
         {kProseguo, QStringLiteral("Attenzione! Risposta di Ondrel incompleta\nNon si può proseguire")},
         true,
         false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AppTest t;
        scriviTorneoOndrel(t.installazione, "S", c.turni, c.turnoInCorso, c.risultati);
        giocaMotore(t, c.motore);
        frmTorneo &f = avviaFinestraTorneo(t);
        // The answers are queued before the trigger because the prompts come up while the menu
        // action is running.
        for (Risposta r : c.risposte) t.ui().rispondi(r);
        f.azione("mnuAccoppiamentoSvizzeroOndrel")->trigger();
        EXPECT_EQ(testi(t), c.attesi);
        // An answer left over would mean that an expected prompt did not appear.
        EXPECT_EQ(t.ui().rispostePendenti(), 0u);
        // The set and the engine's start go together: a case that stops at a prompt before them
        // leaves neither ondrel.B nor a recorded start.
        EXPECT_EQ(t.installazione.esiste("ondrel\\ondrel.B"), c.insieme);
        EXPECT_EQ(t.processi().avvii.size(), c.insieme ? 1u : 0u);
        EXPECT_EQ(t.installazione.esiste("tornei\\Prova.4"), c.turno);
        if (c.turno) {
            // The engine's blanks are stripped and the closing 0 of the unpaired player is not
            // stored, so 7 players give seven lines.
            EXPECT_EQ(t.installazione.leggi("tornei\\Prova.4"), "2\r\n1\r\n4\r\n3\r\n6\r\n5\r\n7\r\n");
        }
        // Writing the file of round 4 does not move the tournament on. The cases that get that far
        // answer No to "Memorizzo i dati?", and the round in progress stays 3.
        EXPECT_EQ(t.app().stato.TurnoInCorso, c.turnoInCorso);
    }
}

TEST(PonteOndrel, TitlesIconsAndTheStartOfTheEngine) {
    AppTest t;
    scriviTorneoOndrel(t.installazione, "A", 5, 3, nullptr);
    // An engine that writes nothing serves two checks: it brings up the critical message, and it
    // leaves the bridge's own ondrel.B in place to be read at the end.
    giocaMotore(t, Motore::Nulla);
    frmTorneo &f = avviaFinestraTorneo(t);
    // One OK each for the missing results, the go-ahead and the failure message.
    for (int i = 0; i < 3; ++i) t.ui().rispondi(Risposta::OK);
    f.azione("mnuElaboraISOndrel")->trigger();
    const auto &p = t.ui().prompts();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].titolo, QStringLiteral("Accoppiamento automatico."));
    EXPECT_EQ(p[0].pulsanti, Pulsanti::OKCancel);
    EXPECT_EQ(p[0].icona, Icona::Nessuna);
    EXPECT_EQ(p[1].titolo, kTitoloApplicazione);
    EXPECT_EQ(p[1].pulsanti, Pulsanti::OK);
    EXPECT_EQ(p[1].icona, Icona::Nessuna);
    EXPECT_EQ(p[2].titolo, QStringLiteral("Accoppiamento Ondrel"));
    EXPECT_EQ(p[2].icona, Icona::Critica);
    ASSERT_EQ(t.processi().avvii.size(), 1u);
    EXPECT_EQ(t.processi().avvii[0].programma, t.installazione.percorso("ondrel\\callondrel.bat"));
    // The engine is started without arguments; what it needs to know reaches it through the files
    // in the ondrel folder.
    EXPECT_TRUE(t.processi().avvii[0].argomenti.isEmpty());
    // The Italo-Swiss entry writes no suffix.
    EXPECT_TRUE(t.installazione.leggi("ondrel\\ondrel.B").startsWith("\"Open di Pr\",5,3,7\r\n"));
}

TEST(PonteOndrel, CancelClearsTheWindowAndShowsTheBackground) {
    AppTest t;
    scriviTorneoOndrel(t.installazione);
    frmTorneo &f = avviaFinestraTorneo(t);
    // Hidden beforehand, so that finding it shown afterwards can only be the work of the cancelled
    // action.
    f.pctSfondo()->hide();
    // The default results lack two entries, so the first prompt is the question about them, and
    // Cancel ends the action before the set is written.
    t.ui().rispondi(Risposta::Cancel);
    f.azione("mnuSvizzeroAcceleratoOndrel")->trigger();
    EXPECT_FALSE(f.pctSfondo()->isHidden());
    EXPECT_FALSE(t.installazione.esiste("ondrel\\SIGLA.5"));
}

TEST(PonteOndrel, AutomaticPairingOfSwissTypesAfterRoundOneReachesTheBridges) {
    struct Caso {
        const char *tipo;
        // The end of player 1's line as the engine receives it. For type T the virtual group 001B2
        // comes before the three real rounds, which shows that the accelerated bridge was chosen.
        const char *primaRigaGiocatore;
    } casi[] = {{"S", "005B2006N2002B2\""}, {"T", "001B2005B2006N2002B2\""}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipo);
        AppTest t;
        scriviTorneoOndrel(t.installazione, c.tipo, 5, 3, nullptr);
        QByteArray consegnato;
        // Takes a copy of the delivered set first, because the answer then overwrites the same
        // file. The answer has a different title and no closing 0, and the round is still
        // accepted: seven numbers are enough for 7 players.
        t.processi().motore = [&](const AvvioProcessiRegistrato::Avvio &) {
            consegnato = t.installazione.leggi("ondrel\\ondrel.B");
            t.installazione.scrivi("ondrel\\ondrel.B", "\"x\",5,4,7\r\n2\r\n1\r\n4\r\n3\r\n6\r\n5\r\n7\r\n");
        };
        frmTorneo &f = avviaFinestraTorneo(t);
        // A "." is asked about twice: by the automatic round and by the bridge.
        for (Risposta r : {Risposta::OK, Risposta::OK, Risposta::OK, Risposta::No}) t.ui().rispondi(r);
        f.azione("mnuElaborazioneTurnoAutomatica")->trigger();
        EXPECT_EQ(testi(t), (QStringList{kDomanda, kDomanda, kProseguo, kMemorizzo}));
        // Splitting at the line feed leaves the carriage return on each piece, hence the '\r'
        // added to the expected ending below.
        const QList<QByteArray> righe = consegnato.split('\n');
        // Piece 0 is the header and 1 to 8 are the board numbers, so player 1 is piece 9. The
        // check stops the test before a short file is indexed out of range.
        ASSERT_GT(righe.size(), 10);
        EXPECT_TRUE(righe[9].endsWith(QByteArray(c.primaRigaGiocatore) + '\r')) << righe[9].toStdString();
        EXPECT_TRUE(t.installazione.esiste("tornei\\Prova.4"));
    }
}

TEST(PonteOndrel, UsaOndrelSaysTheProgramIsMissingAndStartsNothing) {
    AppTest t;
    scriviTorneoOndrel(t.installazione);
    frmTorneo &f = avviaFinestraTorneo(t);
    t.ui().rispondi(Risposta::OK);
    f.azione("mnuUsaOndrel")->trigger();
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    const Prompt &p = t.ui().prompts()[0];
    EXPECT_EQ(p.testo, QStringLiteral("Attenzione! Manca il programma Ondrel per l'uso interattivo"));
    EXPECT_EQ(p.titolo, QStringLiteral("Chiamata di programma Ondrel fallita."));
    EXPECT_EQ(p.icona, Icona::Critica);
    EXPECT_TRUE(t.processi().avvii.empty());
}

TEST(PonteOndrel, TheEntriesOfTheBridges) {
    AppTest t;
    scriviTorneoOndrel(t.installazione);
    frmTorneo &f = avviaFinestraTorneo(t);
    for (const char *nome : {"mnuAccoppiamentoSvizzeroOndrel", "mnuElaboraISOndrel",
                             "mnuSvizzeroAcceleratoOndrel", "mnuUsaOndrel"})
        EXPECT_TRUE(f.azione(nome)->isEnabled()) << nome;
    // The hyper-accelerated entry is present with its text but cannot be chosen, unlike the four
    // above.
    QAction *iper = f.azione("mnuSvizzeroIperAcceleratoOndrel");
    EXPECT_EQ(iper->text(), QStringLiteral("Elabora turno Svizzero Iper-Accelerato Ondrel"));
    EXPECT_FALSE(iper->isEnabled());
}

TEST(AttesaMotore, WaitsForTheEngineWithinItsBound) {
    AvvioProcessiSistema sistema;
    std::unique_ptr<ProcessoAvviato> breve = sistema.avvia(QStringLiteral("/bin/true"), {});
    ASSERT_NE(breve, nullptr);
    // The bound is an upper limit: a process that ends by itself within it gives true.
    EXPECT_TRUE(attendiMotore(breve.get(), 5000));
    std::unique_ptr<ProcessoAvviato> lungo =
        sistema.avvia(QStringLiteral("/bin/sleep"), {QStringLiteral("2")});
    ASSERT_NE(lungo, nullptr);
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_FALSE(attendiMotore(lungo.get(), 100));
    // The process sleeps for 2 seconds, so returning in under 1.5 shows that the wait gave up at
    // its bound and did not last until the process ended. The margin above 100 ms leaves room for
    // a slow machine.
    EXPECT_LT(tempo.elapsed(), 1500);
    // Without a process there is nothing to wait for, and the result is false, as for a timeout.
    EXPECT_FALSE(attendiMotore(nullptr, 100));
}
