// A Swiss tournament run from its first round to its last by an arbiter, the later rounds paired by
// the installation's engine through its shipped start scripts (real processes).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Pairs with the command given, stores the round, then enters its results: White wins on odd
// boards, draws on even ones.
QString turno(const QString &risposte, const char *comando) {
    QString s = risposte + QStringLiteral("answer Yes\nclick %1\nwait-window frmTorneo\n").arg(QLatin1String(comando));
    s += QStringLiteral("click mnuInserimentoRisultati\n");
    for (int b = 1; b <= 6; ++b) s += b % 2 ? QStringLiteral("click cmdInserimento1_0\n") : QStringLiteral("click cmdInserimento\u00BD\n");
    return s;
}

// No rematch, and every colour difference within 2 (topscorers of the last round excepted), in the
// player file of `nome` after `turni` rounds.
void verificaGiocatori(const InstallazioneTemp &inst, const QString &nome, int turni) {
    const std::vector<Record> g = leggiGiocatori(inst, nome);
    ASSERT_EQ(g.size(), 12u);
    for (const Record &r : g) {
        const QString avversari = r.get("SorteggioAvversario");
        QStringList visti;
        for (int t = 0; t < turni; ++t) {
            const QString a = avversari.mid(3 * t, 3);
            EXPECT_NE(a, QStringLiteral("000")) << nome.toStdString();
            EXPECT_FALSE(visti.contains(a)) << nome.toStdString() << " " << r.get("CognomeNome").toStdString();
            visti << a;
        }
        // A topscorer of the last round (more than half the points before it) may go to 3.
        double prima = 0;
        const QString risultati = r.get("Risultato");
        for (int t = 0; t < turni - 1; ++t)
            prima += risultati[t] == u'1' ? 1 : risultati[t] == u'\u00BD' ? 0.5 : 0;
        const int limite = prima > (turni - 1) / 2.0 ? 3 : 2;
        const QString colori = r.get("Colore").left(turni);
        EXPECT_LE(std::abs(colori.count(u'b') - colori.count(u'n')), limite) << r.get("CognomeNome").toStdString();
    }
}

}  // namespace

TEST(ScenarioMotore, TwelvePlayerSwissToItsLastRoundThroughTheEngine) {
    InstallazioneTemp inst;
    inst.installaMotori();
    scriviTorneo(inst, {.titolo1 = QStringLiteral("Open"), .giocatori = 12, .turni = 5, .tipo = QStringLiteral("S")});
    std::vector<Record> g;
    for (int i = 1; i <= 12; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [i](Record &r) {
            r.set("EloCorrente", QString::number(2200 - 30 * i));
            r.set("KappaCorrente", "20");
        }));
    scriviGiocatori(inst, "Prova", g);

    // Round 1 with Yes to its colour question, rounds 2 to 4 through Ondrel's start script.
    QString script = QStringLiteral("real-processes\n") + turno(QStringLiteral("answer Yes\n"), "mnuElaborazioneTurnoAutomatica");
    for (int r = 2; r <= 4; ++r) script += turno(QStringLiteral("answer OK\n"), "mnuElaborazioneTurnoAutomatica");
    EsitoScenario primi = eseguiScenario(script + QStringLiteral("dump sbStatusBar\n"), inst.cartella());
    ASSERT_EQ(primi.codice, 0) << primi.uscita.toStdString();
    EXPECT_TRUE(primi.uscita.contains(QStringLiteral("Turno n.  4 di  5"))) << primi.uscita.toStdString();
    EXPECT_EQ(primi.uscita.count(QStringLiteral("PROMPT msgbox TALMOR | Proseguo accoppiamento\n")), 3);

    // A copy of the tournament after round 4, for its last round through KVT.
    const QDir tornei(inst.percorso("tornei"));
    for (const QString &f : tornei.entryList({QStringLiteral("Prova.*")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(tornei.filePath(f), tornei.filePath(QStringLiteral("Copia") + f.mid(5))));

    // The last round of the tournament named in basi\Ultimo.plr, with the command given.
    auto ultimoTurno = [&inst](const QString &nome, const char *comando) {
        inst.scrivi("basi\\Ultimo.plr", nome.toUtf8() + "\r\n");
        EsitoScenario e = eseguiScenario(QStringLiteral("real-processes\n") + turno(QStringLiteral("answer OK\n"), comando) +
                                             QStringLiteral("dump sbStatusBar\n"),
                                         inst.cartella());
        ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
        EXPECT_TRUE(e.uscita.contains(QStringLiteral("Turno n.  5 di  5 | ") + nome)) << e.uscita.toStdString();
        verificaGiocatori(inst, nome, 5);
    };
    ultimoTurno(QStringLiteral("Prova"), "mnuElaborazioneTurnoAutomatica");
    ultimoTurno(QStringLiteral("Copia"), "mnuAccoppiamentoSvizzeroKVT");
}
