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

// Pairs with the command given, stores the round, then enters its results board by board with the
// buttons given (by default White wins on odd boards, draws on even ones, six boards).
QString turno(const QString &risposte, const char *comando, QStringList risultati = {}) {
    QString s = risposte + QStringLiteral("answer Yes\nclick %1\nwait-window frmTorneo\n").arg(QLatin1String(comando));
    s += QStringLiteral("click mnuInserimentoRisultati\n");
    if (risultati.isEmpty())
        for (int b = 1; b <= 6; ++b) risultati << (b % 2 ? QStringLiteral("1_0") : QStringLiteral("\u00BD"));
    for (const QString &r : risultati) s += QStringLiteral("click cmdInserimento%1\n").arg(r);
    return s;
}

// The first `scacchiere` boards of a round file as "1-7 8-2 ...".
QString coppie(const InstallazioneTemp &inst, const QString &file, int scacchiere) {
    const QList<QByteArray> righe = inst.leggi(file).split('\n');
    QStringList s;
    for (int b = 0; b < scacchiere && 2 * b + 1 < righe.size(); ++b)
        s << QStringLiteral("%1-%2").arg(righe[2 * b].trimmed().toInt()).arg(righe[2 * b + 1].trimmed().toInt());
    return s.join(u' ');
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

// Players 1 to n named "GIOCATORE i", rated 2200 - 30 i.
std::vector<Record> giocatori(int n) {
    std::vector<Record> g;
    for (int i = 1; i <= n; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [i](Record &r) {
            r.set("EloCorrente", QString::number(2200 - 30 * i));
            r.set("KappaCorrente", "20");
        }));
    return g;
}

}  // namespace

// The pairings of the twelve-player Swiss below as the Dutch rules give them, worked out by hand
// from the results the scenario enters (White wins on odd boards, draws on even ones). Round 2:
// 1, 3 and 5 all want Black, 5 floats; round 3: 3-5 (4 would repeat his colour) and the half
// points in the order that leaves one colour failure; round 4: 1-6, 7-11 by the first exchange;
// round 5 (topscorers above 2 points): 4 floats to 3, 10 to 11.
const char *const kDodici[] = {
    "1-7 8-2 3-9 10-4 5-11 12-6", "3-1 2-5 4-8 6-10 7-12 9-11", "5-3 1-4 10-2 7-6 11-8 12-9",
    "4-5 3-10 6-1 11-7 2-12 8-9", "4-3 5-6 10-11 7-2 9-1 12-8",
};

TEST(ScenarioMotore, TwelvePlayerSwissToItsLastRoundThroughTheEngine) {
    InstallazioneTemp inst;
    inst.installaMotori();
    scriviTorneo(inst, {.titolo1 = QStringLiteral("Open"), .giocatori = 12, .turni = 5, .tipo = QStringLiteral("S")});
    std::vector<Record> g = giocatori(12);
    scriviGiocatori(inst, "Prova", g);

    // Round 1 with Yes to its colour question, rounds 2 to 4 through Ondrel's start script.
    QString script = QStringLiteral("real-processes\n") + turno(QStringLiteral("answer Yes\n"), "mnuElaborazioneTurnoAutomatica");
    for (int r = 2; r <= 4; ++r) script += turno(QStringLiteral("answer OK\n"), "mnuElaborazioneTurnoAutomatica");
    EsitoScenario primi = eseguiScenario(script + QStringLiteral("dump sbStatusBar\n"), inst.cartella());
    ASSERT_EQ(primi.codice, 0) << primi.uscita.toStdString();
    EXPECT_TRUE(primi.uscita.contains(QStringLiteral("Turno n.  4 di  5"))) << primi.uscita.toStdString();
    EXPECT_EQ(primi.uscita.count(QStringLiteral("PROMPT msgbox TALMOR | Proseguo accoppiamento\n")), 3);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(coppie(inst, QStringLiteral("tornei\\Prova.%1").arg(r), 6), QLatin1String(kDodici[r - 1])) << "round " << r;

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
        EXPECT_EQ(coppie(inst, QStringLiteral("tornei\\%1.5").arg(nome), 6), QLatin1String(kDodici[4])) << comando;
        verificaGiocatori(inst, nome, 5);
    };
    ultimoTurno(QStringLiteral("Prova"), "mnuElaborazioneTurnoAutomatica");
    ultimoTurno(QStringLiteral("Copia"), "mnuAccoppiamentoSvizzeroKVT");
}

TEST(ScenarioMotore, AnOddFieldWithTheDummyAndAForfeitThroughTheEngine) {
    // Seven players and the dummy of the draw: the bye plays the dummy, once each; the forfeit of
    // round 1 (5 beats 2) is no game. By the rules: round 2, 5 and 7 (both floated down without
    // playing) meet and 1 floats, the bye 4 (on 0, he has played a game, 2 has not); round 3, the
    // bye 3 on ½; round 4 (topscorers above 1½ points), 5 has met 1 and 7 and floats to 6.
    InstallazioneTemp inst;
    inst.installaMotori();
    scriviTorneo(inst, {.titolo1 = QStringLiteral("Dispari"), .giocatori = 8, .turni = 4, .tipo = QStringLiteral("S")});
    std::vector<Record> g = giocatori(7);
    g.push_back(giocatore(QStringLiteral("ZZ - FORFAIT"), [](Record &r) {
        r.set("EloCorrente", "0");
        r.set("Ritirato", "R");
    }));
    scriviGiocatori(inst, "Prova", g);
    const char *const attesi[] = {"1-4 5-2 3-6 7-8", "5-7 6-1 2-3 4-8", "1-5 7-2 4-6 3-8", "6-5 7-1 3-4 2-8"};
    const QStringList risultati[] = {{"1_0", "1_0Forfait", "\u00BD", "1_0"},
                                     {"1_0", "\u00BD", "1_0", "1_0"},
                                     {"\u00BD", "1_0", "\u00BD", "1_0"}};

    QString script = QStringLiteral("real-processes\n") +
                     turno(QStringLiteral("answer Yes\n"), "mnuElaborazioneTurnoAutomatica", risultati[0]);
    for (int r = 2; r <= 3; ++r)
        script += turno(QStringLiteral("answer OK\n"), "mnuElaborazioneTurnoAutomatica", risultati[r - 1]);
    EsitoScenario primi = eseguiScenario(script, inst.cartella());
    ASSERT_EQ(primi.codice, 0) << primi.uscita.toStdString();
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(coppie(inst, QStringLiteral("tornei\\Prova.%1").arg(r), 4), QLatin1String(attesi[r - 1])) << "round " << r;

    // The last round through Ondrel (the automatic pairing) and, on a copy, through KVT.
    const QDir tornei(inst.percorso("tornei"));
    for (const QString &f : tornei.entryList({QStringLiteral("Prova.*")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(tornei.filePath(f), tornei.filePath(QStringLiteral("Copia") + f.mid(5))));
    for (const auto &[nome, comando] : {std::pair{"Prova", "mnuElaborazioneTurnoAutomatica"},
                                        std::pair{"Copia", "mnuAccoppiamentoSvizzeroKVT"}}) {
        inst.scrivi("basi\\Ultimo.plr", QByteArray(nome) + "\r\n");
        EsitoScenario e = eseguiScenario(QStringLiteral("real-processes\nanswer OK\nanswer Yes\nclick %1\nwait-window frmTorneo\n")
                                             .arg(QLatin1String(comando)),
                                         inst.cartella());
        ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
        EXPECT_EQ(coppie(inst, QStringLiteral("tornei\\%1.4").arg(QLatin1String(nome)), 4), QLatin1String(attesi[3])) << comando;
    }
}

TEST(ScenarioMotore, AHalfPointByeAskedForBeforeTheRoundIsKeptByTheStore) {
    // Six players; after round 1 (1-4 1-0, 5-2 draw, 3-6 1-0) the arbiter gives player 1 (the
    // first the corrections screen shows) "½" for round 2 in his game table. The engine leaves him
    // out: 3 (1 point) floats to 2 and 5, and meets 2 (both colours met); 5 floats to 4 and 6, meets
    // 4, and the lowest, 6, has the bye. The store keeps player 1's "½".
    InstallazioneTemp inst;
    inst.installaMotori();
    scriviTorneo(inst, {.titolo1 = QStringLiteral("Riposo"), .giocatori = 6, .turni = 3, .tipo = QStringLiteral("S")});
    scriviGiocatori(inst, "Prova", giocatori(6));
    const QString script =
        QStringLiteral("real-processes\n") +
        turno(QStringLiteral("answer Yes\n"), "mnuElaborazioneTurnoAutomatica", {"1_0", "\u00BD", "1_0"}) +
        QStringLiteral("click mnuCorrezioneDatiIndividuali\ninput \u00BD\ndblcell msgTabellinoIndividuale 2 6\n"
                       "answer OK\nanswer Yes\nclick mnuElaborazioneTurnoAutomatica\nwait-window frmTorneo\n");
    EsitoScenario e = eseguiScenario(script, inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("PROMPT msgbox TALMOR | Elaborato turno n.  2\\n\\nMemorizzo i dati?")))
        << e.uscita.toStdString();
    EXPECT_EQ(coppie(inst, QStringLiteral("tornei\\Prova.2"), 3), QStringLiteral("2-3 4-5 6-0"));
    // Results, colours and opponents of rounds 1 and 2 of every player.
    const char *const attesi[] = {"1\u00BD bx 004000", "\u00BD. nb 005003", "1. bn 006002",
                                  "0. nb 001005", "\u00BD. bn 002004", "0. nx 003000"};
    const std::vector<Record> dopo = leggiGiocatori(inst, "Prova");
    ASSERT_EQ(dopo.size(), 6u);
    for (std::size_t i = 0; i < dopo.size(); ++i)
        EXPECT_EQ(dopo[i].get("Risultato").left(2) + u' ' + dopo[i].get("Colore").left(2) + u' ' +
                      dopo[i].get("SorteggioAvversario").left(6),
                  QString::fromUtf8(attesi[i]))
            << "player " << i + 1;
}
