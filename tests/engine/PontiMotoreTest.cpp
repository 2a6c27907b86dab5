// The bridges to KVT and Ondrel with the engine talmor-engine in their place: the main window writes
// the engine's input, the engine (run in the process recorder's place) answers, the bridge reads it.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <functional>

#include "core/ui/frmTorneo.h"
#include "engine/Motore.h"
#include "platform/Ambiente.h"
#include "support/FinestraTorneo.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// A played board: White, Black and White's result ("1", "0", "½", "a", "b").
struct Partita {
    int bianco, nero;
    const char *risultato;
};
using TurnoGiocato = std::vector<Partita>;

QString codiceOpposto(const QString &r) {
    if (r == u"1") return QStringLiteral("0");
    if (r == u"0") return QStringLiteral("1");
    if (r == u"a") return QStringLiteral("b");
    if (r == u"b") return QStringLiteral("a");
    return r;
}

// A tournament "Prova" of `n` players (1 to n by rating) with the rounds given stored, their results
// entered and each round's file written; `ritirati` marked "R"; `ritocco` then changes player i's record.
void scriviStoria(AppTest &t, const char *tipo, int n, int turni, const std::vector<TurnoGiocato> &storia,
                  std::vector<int> ritirati = {}, const std::function<void(int, Record &)> &ritocco = {}) {
    const int giocati = int(storia.size());
    scriviTorneo(t.installazione, {.titolo1 = QStringLiteral("Prova"), .giocatori = n, .turni = turni,
                                   .turnoInCorso = giocati, .turnoAttivo = giocati, .tipo = QString::fromLatin1(tipo)});
    std::vector<QString> colore(std::size_t(n + 1)), risultato(std::size_t(n + 1)), avversari(std::size_t(n + 1));
    for (int r = 0; r < giocati; ++r) {
        QByteArray file;
        for (const Partita &p : storia[std::size_t(r)]) {
            const QString ris = QString::fromUtf8(p.risultato);
            colore[std::size_t(p.bianco)] += u'b';
            colore[std::size_t(p.nero)] += u'n';
            risultato[std::size_t(p.bianco)] += ris;
            risultato[std::size_t(p.nero)] += codiceOpposto(ris);
            avversari[std::size_t(p.bianco)] += QString::number(p.nero).rightJustified(3, u'0');
            avversari[std::size_t(p.nero)] += QString::number(p.bianco).rightJustified(3, u'0');
            file += QByteArray::number(p.bianco) + "\r\n" + QByteArray::number(p.nero) + "\r\n";
        }
        t.installazione.scrivi(QStringLiteral("tornei\\Prova.%1").arg(r + 1), file);
    }
    std::vector<Record> g;
    for (int i = 1; i <= n; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [&](Record &rec) {
            rec.set("Colore", colore[std::size_t(i)]);
            rec.set("Risultato", risultato[std::size_t(i)] + QString(30 - giocati, u'.'));
            rec.set("SorteggioAvversario", avversari[std::size_t(i)]);
            rec.set("EloCorrente", QString::number(2400 - 20 * i));
            rec.set("KappaCorrente", "20");
            rec.set("Ritirato", std::count(ritirati.begin(), ritirati.end(), i) ? "R" : ".");
            if (ritocco) ritocco(i, rec);
        }));
    scriviGiocatori(t.installazione, "Prova", g);
}

// The engine in the place of the program that the bridge starts, on the folder it is started in.
void motoreVero(AppTest &t) {
    t.processi().motore = [](const AvvioProcessiRegistrato::Avvio &a) {
        const bool kvt = a.programma.endsWith(QLatin1String("kvt.bat"), Qt::CaseInsensitive);
        QString errore;
        engine::mainMotore({kvt ? QStringLiteral("kvt") : QStringLiteral("ondrel"), a.cartella}, errore);
    };
}

// Runs the menu entry with OK to "Proseguo accoppiamento" and No to "Memorizzo i dati?" (the round
// file stays), and returns the round file of round `turno`.
QByteArray turnoDa(AppTest &t, const char *voce, int turno) {
    motoreVero(t);
    frmTorneo &f = avviaFinestraTorneo(t);
    t.ui().rispondi(Risposta::OK);
    t.ui().rispondi(Risposta::No);
    f.azione(voce)->trigger();
    return t.installazione.leggi(QStringLiteral("tornei\\Prova.%1").arg(turno));
}

QByteArray righe(std::initializer_list<int> numeri) {
    QByteArray b;
    for (int n : numeri) b += QByteArray::number(n) + "\r\n";
    return b;
}

const TurnoGiocato kPrimoTurnoOtto = {{1, 5, "1"}, {6, 2, "0"}, {3, 7, "1"}, {8, 4, "0"}};

}  // namespace

TEST(PontiMotore, SwissRoundTwoFromKVTAndFromOndrelAlike) {
    // Players 1 to 4 won round 1; the colour preferences choose the transposition.
    for (const char *voce : {"mnuAccoppiamentoSvizzeroKVT", "mnuAccoppiamentoSvizzeroOndrel"}) {
        AppTest t;
        scriviStoria(t, "S", 8, 5, {kPrimoTurnoOtto});
        EXPECT_EQ(turnoDa(t, voce, 2), righe({4, 1, 2, 3, 5, 8, 7, 6})) << voce;
    }
}

TEST(PontiMotore, AcceleratedRoundTwoCountsTheVirtualPoint) {
    AppTest t;
    scriviStoria(t, "T", 8, 5, {{{1, 3, "1"}, {4, 2, "1"}, {5, 7, "1"}, {8, 6, "1"}}});
    EXPECT_EQ(turnoDa(t, "mnuSvizzeroAcceleratoOndrel", 2), righe({4, 1, 2, 5, 3, 8, 6, 7}));
}

TEST(PontiMotore, RoundOneThroughKVTLeavesTheWithdrawnOutAndTheBridgeAppendsHim) {
    AppTest t;
    scriviStoria(t, "S", 6, 5, {}, {6});
    EXPECT_EQ(turnoDa(t, "mnuAccoppiamentoSvizzeroKVT", 1), righe({1, 3, 4, 2, 5, 0, 6}));
    EXPECT_EQ(t.installazione.leggi("kvt\\turno 1.kvt"), righe({1, 3, 4, 2, 5, 0}));
}

TEST(PontiMotore, ItaloSwissThroughOndrelEqualsTheAutomaticPairing) {
    const std::vector<TurnoGiocato> storia = {
        {{1, 2, "1"}, {3, 4, "\u00BD"}, {5, 6, "0"}, {7, 8, "1"}},
        {{6, 1, "0"}, {7, 3, "\u00BD"}, {4, 5, "1"}, {2, 8, "0"}},
        {{1, 7, "\u00BD"}, {8, 6, "1"}, {3, 5, "0"}, {4, 2, "1"}},
    };
    AppTest automatico;
    scriviStoria(automatico, "A", 8, 6, storia);
    const QByteArray atteso = turnoDa(automatico, "mnuElaborazioneTurnoAutomatica", 4);
    ASSERT_EQ(atteso.count('\n'), 8);
    AppTest ondrel;
    scriviStoria(ondrel, "A", 8, 6, storia);
    EXPECT_EQ(turnoDa(ondrel, "mnuElaboraISOndrel", 4), atteso);
}

TEST(PontiMotore, PlayersWhoHaveAllMetGetNoAnswerAndTheBridgeSaysSo) {
    std::vector<TurnoGiocato> girone = {
        {{1, 6, "\u00BD"}, {2, 5, "\u00BD"}, {3, 4, "\u00BD"}}, {{6, 4, "\u00BD"}, {5, 3, "\u00BD"}, {1, 2, "\u00BD"}},
        {{2, 6, "\u00BD"}, {3, 1, "\u00BD"}, {4, 5, "\u00BD"}}, {{6, 5, "\u00BD"}, {1, 4, "\u00BD"}, {2, 3, "\u00BD"}},
        {{3, 6, "\u00BD"}, {4, 2, "\u00BD"}, {5, 1, "\u00BD"}}};
    struct Caso {
        const char *voce;
        const char *messaggio;
    } casi[] = {
        {"mnuAccoppiamentoSvizzeroKVT", "Attenzione! KVT non ha scritto il nuovo turno\nNon si può proseguire"},
        {"mnuAccoppiamentoSvizzeroOndrel", "Attenzione! Ondrel non ha scritto il nuovo turno\nNon si può proseguire"},
    };
    for (const Caso &c : casi) {
        AppTest t;
        scriviStoria(t, "S", 6, 7, girone);
        motoreVero(t);
        frmTorneo &f = avviaFinestraTorneo(t);
        t.ui().rispondi(Risposta::OK);
        t.ui().rispondi(Risposta::OK);
        f.azione(c.voce)->trigger();
        EXPECT_EQ(t.ui().ultimoMessaggio(), QString::fromUtf8(c.messaggio)) << c.voce;
        EXPECT_FALSE(t.installazione.esiste("tornei\\Prova.6")) << c.voce;
    }
}

TEST(PontiMotore, AForfeitIsNoGameInTheTournamentsRecordsThoughKVTsFileShowsOne) {
    // Two players whose only round was a forfeit may meet again; the forfeit gave no colour, so the
    // higher-ranked, an odd number, has the initial colour (White: nobody played round 1).
    const std::vector<TurnoGiocato> forfait = {{{2, 1, "b"}}};
    for (const char *voce : {"mnuAccoppiamentoSvizzeroKVT", "mnuAccoppiamentoSvizzeroOndrel"}) {
        AppTest t;
        scriviStoria(t, "S", 2, 3, forfait);
        EXPECT_EQ(turnoDa(t, voce, 2), righe({1, 2})) << voce;
    }
    // Without the records (no current tournament named) KVT's file alone shows a game played.
    AppTest t;
    scriviStoria(t, "S", 2, 3, forfait);
    motoreVero(t);
    frmTorneo &f = avviaFinestraTorneo(t);
    QFile::remove(t.installazione.percorso("basi\\Ultimo.plr"));
    t.ui().rispondi(Risposta::OK);
    t.ui().rispondi(Risposta::OK);
    f.azione("mnuAccoppiamentoSvizzeroKVT")->trigger();
    EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("Attenzione! KVT non ha scritto il nuovo turno\nNon si può proseguire"));
}

TEST(PontiMotore, TheWithdrawnFromTheRecordsTheDummyAndAHalfPointByeAreNotPaired) {
    struct Caso {
        const char *nome;
        int giocatori;
        std::vector<TurnoGiocato> storia;
        std::vector<int> ritirati;
        std::function<void(int, Record &)> ritocco;
        QByteArray kvt, ondrel;  // the round file of round 2 from each bridge
    } casi[] = {
        // 2 withdrawn after round 1: 1 (1 point) and 4 (½) are paired, 1 Black as the higher
        // ranked of two who both had White; 3 on 0 has the bye. KVT's bridge appends the withdrawn.
        {"withdrawn", 4, {{{1, 3, "1"}, {4, 2, "\u00BD"}}}, {2}, {}, righe({4, 1, 3, 0, 2}), righe({4, 1, 3, 0})},
        // 5 and 6 withdrawn: two boards, and Ondrel's answer fills its pairs block with empty boards
        // to the six numbers its bridge reads (3 and 1 both wanted Black: 1, higher ranked, has it).
        {"two withdrawn", 6, {{{1, 4, "1"}, {5, 2, "\u00BD"}, {3, 6, "1"}}}, {5, 6}, {}, righe({3, 1, 2, 4, 0, 0, 5, 6}),
         righe({3, 1, 2, 4, 0, 0})},
        // 5 had the bye against the dummy 6 in round 1, so 3 on 0 has it now, against the dummy;
        // 1-5 would leave 2 and 4, who have met: 1 and 5 float to the half points.
        {"dummy", 6, {{{1, 3, "1"}, {4, 2, "\u00BD"}, {5, 6, "1"}}}, {6},
         [](int i, Record &r) {
             if (i == 6) r.set("CognomeNome", QStringLiteral("ZZ - FORFAIT"));
         },
         righe({2, 1, 5, 4, 3, 6, 6}), righe({2, 1, 5, 4, 3, 6})},
        // 4 asked for a half-point bye in round 2: 1 meets 2, 3 (the lower of the two on 0) has the bye.
        {"half-point bye", 4, {{{1, 3, "1"}, {4, 2, "1"}}}, {},
         [](int i, Record &r) {
             if (i == 4) r.set("Risultato", QStringLiteral("1\u00BD") + QString(28, u'.'));
         },
         righe({2, 1, 3, 0}), righe({2, 1, 3, 0})},
    };
    for (const Caso &c : casi) {
        AppTest kvt;
        scriviStoria(kvt, "S", c.giocatori, 5, c.storia, c.ritirati, c.ritocco);
        EXPECT_EQ(turnoDa(kvt, "mnuAccoppiamentoSvizzeroKVT", 2), c.kvt) << c.nome;
        AppTest ondrel;
        scriviStoria(ondrel, "S", c.giocatori, 5, c.storia, c.ritirati, c.ritocco);
        EXPECT_EQ(turnoDa(ondrel, "mnuAccoppiamentoSvizzeroOndrel", 2), c.ondrel) << c.nome;
    }
}
