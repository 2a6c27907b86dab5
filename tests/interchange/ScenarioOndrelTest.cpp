// A later Swiss round paired through the engine's start script for real, as a scenario.
#include <gtest/gtest.h>

#include <QFile>

#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// An 8-player Swiss of 5 rounds, round 1 (1-5, 6-2, 3-7, 8-4) stored and its results entered.
void svizzeroAlPrimoTurno(const InstallazioneTemp &inst) {
    scriviTorneo(inst, {.titolo1 = QStringLiteral("Prova"),
                        .giocatori = 8,
                        .turni = 5,
                        .turnoInCorso = 1,
                        .turnoAttivo = 1,
                        .tipo = QStringLiteral("S")});
    // Player i + 1's side of round 1. Entries must mirror each other: player 2 has "n", ½ and 006,
    // player 6 has "b", ½ and 002.
    struct Turno {
        const char *colore, *risultato, *avversario;
    } primo[8] = {{"b", "1", "005"}, {"n", "\u00BD", "006"}, {"b", "0", "007"}, {"n", "0", "008"},
                  {"n", "0", "001"}, {"b", "\u00BD", "002"}, {"n", "1", "003"}, {"b", "1", "004"}};
    std::vector<Record> g;
    for (int i = 0; i < 8; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i + 1), [&](Record &r) {
            r.set("Colore", QString::fromLatin1(primo[i].colore));
            // One result and 29 dots fill the field's 30 rounds; a dot in first place would count
            // as a missing result and bring up a further question.
            r.set("Risultato", QString::fromUtf8(primo[i].risultato) + QString(29, u'.'));
            r.set("SorteggioAvversario", QString::fromLatin1(primo[i].avversario));
            r.set("EloCorrente", QString::number(2000 - 10 * i));
            r.set("KappaCorrente", "20");
        }));
    scriviGiocatori(inst, "Prova", g);
    // The same pairings as in the records above, white before black on each board.
    inst.scrivi("tornei\\Prova.1", "1\r\n5\r\n6\r\n2\r\n3\r\n7\r\n8\r\n4\r\n");
}

}  // namespace

TEST(ScenarioOndrel, TheSecondSwissRoundComesFromTheEnginesStartScript) {
    InstallazioneTemp inst;
    svizzeroAlPrimoTurno(inst);
    QFile fixture(QStringLiteral(TALMOR_SOURCE_DIR "/tests/interchange/dati/callondrel.sh"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // The start script has to be in the installation's ondrel folder; the next test omits this
    // copy and gets error 53.
    inst.scrivi("ondrel\\callondrel.sh", fixture.readAll());
    // Results are complete, so two prompts need an answer: the go-ahead and the storing of the
    // round. The answers stand before the click because the prompts appear while it is being
    // carried out.
    EsitoScenario e = eseguiScenario(QStringLiteral("real-processes\n"
                                                    "answer OK\n"   // Proseguo accoppiamento
                                                    "answer Yes\n"  // Memorizzo i dati?
                                                    "click mnuElaborazioneTurnoAutomatica\n"
                                                    "wait-window frmTorneo\n"
                                                    "dump sbStatusBar\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("PROMPT msgbox TALMOR | Proseguo accoppiamento\n")))
        << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("Turno n.  2 di  5"))) << e.uscita.toStdString();
    // With 8 players each has an opponent, so the file holds eight numbers and no one is left
    // over.
    EXPECT_EQ(inst.leggi("tornei\\Prova.2"), "2\r\n1\r\n4\r\n3\r\n6\r\n5\r\n8\r\n7\r\n");
    const std::vector<Record> g = leggiGiocatori(inst, "Prova");
    // Yes to the last prompt stores the round in the player records too. Board 1 is 2 against 1,
    // so player 1 has black after his white, and opponent 002 follows 005.
    EXPECT_EQ(g[0].get("Colore").left(2), "bn");
    EXPECT_EQ(g[0].get("SorteggioAvversario").left(6), "005002");
}

TEST(ScenarioOndrel, AMissingStartScriptIsError53AndNoRoundIsWritten) {
    InstallazioneTemp inst;
    svizzeroAlPrimoTurno(inst);
    // Uses the bridge's own menu entry instead of the automatic round; the OK lets it go on to the
    // start of the engine.
    EsitoScenario e = eseguiScenario(QStringLiteral("real-processes\n"
                                                    "answer OK\n"
                                                    "click mnuAccoppiamentoSvizzeroOndrel\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // The scenario output shows a line break inside a message as a backslash and an n, hence the
    // doubled backslash. The failure is reported as a message and the scenario itself still ends
    // with code 0.
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("| Attenzione - Errore n.  53\\nNon si può proseguire")))
        << e.uscita.toStdString();
    EXPECT_FALSE(inst.esiste("tornei\\Prova.2"));
}
