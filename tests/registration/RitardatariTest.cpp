// Late entrants added to the first round, and the ways the procedure ends.
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "archive/ui/frmEloUfficiali.h"
#include "core/FileTorneo.h"
#include "platform/Percorsi.h"
#include "core/RecordTorneo.h"
#include "core/ui/Avvio.h"
#include "core/ui/frmTorneo.h"
#include "pairing/ui/PannelloAccoppiamenti.h"
#include "registration/FileGiocatori.h"
#include "registration/Iscrizione.h"
#include "registration/Ritardatari.h"
#include "registration/ui/frmInserimentoRitardatari.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

const QByteArray kPrimoTurno("1\r\n6\r\n2\r\n7\r\n3\r\n8\r\n4\r\n9\r\n5\r\n10\r\n");

Record conElo(const QString &nome, int elo) {
    return giocatore(nome, [elo](Record &r) { r.set("EloCorrente", QString::number(elo)); });
}

// Ten players rated 1510 to 1600 by number, round 1 paired and stored; then the command and the late
// players registered with the given ratings.
frmInserimentoRitardatari &avviaConRitardatari(AppTest &t, const std::vector<int> &eloRitardatari) {
    scriviTorneo(t.installazione, {.giocatori = 10, .turni = 5, .tipo = QStringLiteral("S")});
    std::vector<Record> g;
    for (int i = 1; i <= 10; ++i) g.push_back(conElo(QStringLiteral("GIOCATORE %1").arg(i), 1500 + 10 * i));
    scriviGiocatori(t.installazione, "Prova", g);
    t.installazione.scrivi("tornei\\Prova.1", kPrimoTurno);
    EXPECT_TRUE(avviaProgramma(t.app()));
    t.ui().rispondi(Risposta::Yes);
    EXPECT_TRUE(t.app()
                    .forms()
                    .trova<frmTorneo>()
                    ->pannello<PannelloAccoppiamenti>()
                    .subVediTurnoDopoAccoppiamento());
    EXPECT_EQ(t.app().stato.TurnoInCorso, 1);
    t.app().forms().trova<frmTorneo>()->azione("mnuInserimentoRitardatari")->trigger();
    EXPECT_EQ(t.app().stato.ModoOperativo, QString());
    frmInserimentoRitardatari *w = t.app().forms().trova<frmInserimentoRitardatari>();
    EXPECT_NE(w, nullptr);
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(w->txtNumeroGiocatoriPrima->text(), "10");
    int n = 11;
    for (int elo : eloRitardatari) aggiungiGiocatore(t.app().installazione(), t.app().stato, conElo(QStringLiteral("RITARDATARIO %1").arg(n++), elo));
    return *w;
}

// Every player's stored opponent of round 1 names him back, with the colours opposite.
void avversariCoerenti(AppTest &t, int n) {
    auto g = leggiGiocatori(t.installazione, "Prova");
    ASSERT_EQ(int(g.size()), n);
    for (int i = 1; i <= n; ++i) {
        const int a = g[i - 1].get("SorteggioAvversario").left(3).toInt();
        ASSERT_GE(a, 1) << i;
        ASSERT_LE(a, n) << i;
        EXPECT_EQ(g[a - 1].get("SorteggioAvversario").left(3).toInt(), i) << i;
        const QString c = g[i - 1].get("Colore").left(1), ca = g[a - 1].get("Colore").left(1);
        EXPECT_TRUE((c == "b" && ca == "n") || (c == "n" && ca == "b")) << i;
    }
}

}  // namespace

TEST(Ritardatari, SwissOneLatePlayerWithTheDummyAndRoundStoredAgain) {
    AppTest t;
    frmInserimentoRitardatari &w = avviaConRitardatari(t, {1555});
    t.ui().rispondi(Risposta::Yes);
    w.cmdInserimentoSvizzero->click();
    // New numbers: 10..6 -> 1..5, 11 -> 6, 5..1 -> 7..11, the dummy stays 12.
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.1"),
              QByteArray("11\r\n5\r\n10\r\n4\r\n9\r\n3\r\n8\r\n2\r\n7\r\n1\r\n6\r\n12\r\n"));
    auto g = leggiGiocatori(t.installazione, "Prova");
    ASSERT_EQ(g.size(), 12u);
    EXPECT_EQ(g[5].get("CognomeNome").trimmed(), "RITARDATARIO 11");
    EXPECT_EQ(g[5].get("PosizioneOriginale"), "11 ");
    EXPECT_EQ(g[0].get("PosizioneOriginale"), "10 ");
    EXPECT_EQ(g[10].get("PosizioneOriginale"), "1  ");
    Record dummy = fittizioSvizzero();
    dummy.set("PosizioneOriginale", "12");
    Record stored = g[11];
    EXPECT_EQ(stored.get("CognomeNome"), dummy.get("CognomeNome"));
    EXPECT_EQ(stored.get("Ritirato"), "R");
    EXPECT_EQ(stored.get("EloCorrente"), QStringLiteral("0    "));
    avversariCoerenti(t, 12);
    EXPECT_EQ(t.app().stato.TurnoInCorso, 1);
    EXPECT_EQ(t.app().stato.NumeroGiocatori, 12);
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.dt3").mid(445, 2), QByteArray("1 "));
    EXPECT_EQ(t.app().stato.ModoOperativo, QString());
    EXPECT_EQ(t.app().forms().trova<frmInserimentoRitardatari>(), nullptr);
}

TEST(Ritardatari, SwissTwoLatePlayersTheFirstRegisteredWithWhite) {
    AppTest t;
    frmInserimentoRitardatari &w = avviaConRitardatari(t, {1555, 1700});
    t.ui().rispondi(Risposta::Yes);
    w.cmdInserimentoSvizzero->click();
    // 12 -> 1, 10..6 -> 2..6, 11 -> 7, 5..1 -> 8..12.
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.1"),
              QByteArray("12\r\n6\r\n11\r\n5\r\n10\r\n4\r\n9\r\n3\r\n8\r\n2\r\n7\r\n1\r\n"));
    auto g = leggiGiocatori(t.installazione, "Prova");
    ASSERT_EQ(g.size(), 12u);
    EXPECT_EQ(g[0].get("CognomeNome").trimmed(), "RITARDATARIO 12");
    EXPECT_EQ(g[6].get("Colore").left(1), "b");
    avversariCoerenti(t, 12);
    EXPECT_EQ(t.app().stato.TurnoInCorso, 1);
}

TEST(Ritardatari, ItaloSwissKeepsTheNumbersAndPairsTheLatePlayers) {
    for (std::vector<int> ritardatari : {std::vector<int>{1555}, std::vector<int>{1555, 1700}}) {
        AppTest t;
        frmInserimentoRitardatari &w = avviaConRitardatari(t, ritardatari);
        QByteArray prima = t.installazione.leggi("tornei\\Prova.plr");
        t.ui().rispondi(Risposta::Yes);
        w.cmdInserimentoItaloSvizzero->click();
        EXPECT_EQ(t.installazione.leggi("tornei\\Prova.1"), kPrimoTurno + "11\r\n12\r\n");
        auto g = leggiGiocatori(t.installazione, "Prova");
        ASSERT_EQ(g.size(), 12u);
        EXPECT_EQ(g[0].get("CognomeNome").trimmed(), "GIOCATORE 1");
        EXPECT_TRUE(g[0].maiScritto("PosizioneOriginale"));
        if (ritardatari.size() == 1) {
            Record d = fittizioItaloSvizzero();
            EXPECT_EQ(g[11].get("CognomeNome"), d.get("CognomeNome"));
            EXPECT_TRUE(g[11].maiScritto("Ritirato"));
            EXPECT_TRUE(g[11].maiScritto("EloCorrente"));
        }
        avversariCoerenti(t, 12);
        EXPECT_EQ(t.app().stato.TurnoInCorso, 1);
    }
}

TEST(Ritardatari, NoAtTheStoreStepPutsEveryFileBack) {
    for (bool svizzero : {true, false}) {
        AppTest t;
        frmInserimentoRitardatari &w = avviaConRitardatari(t, {1555});
        const QByteArray plr = t.installazione.leggi("tornei\\Prova.plr"), turno = t.installazione.leggi("tornei\\Prova.1"),
                         dt3 = t.installazione.leggi("tornei\\Prova.dt3");
        t.ui().rispondi(Risposta::No);
        (svizzero ? w.cmdInserimentoSvizzero : w.cmdInserimentoItaloSvizzero)->click();
        EXPECT_EQ(t.installazione.leggi("tornei\\Prova.plr"), plr);
        EXPECT_EQ(t.installazione.leggi("tornei\\Prova.1"), turno);
        EXPECT_EQ(t.installazione.leggi("tornei\\Prova.dt3"), dt3);
        EXPECT_EQ(t.app().stato.TurnoInCorso, 1);
        EXPECT_EQ(t.app().stato.NumeroGiocatori, 11);
    }
}

TEST(Ritardatari, RinunciaDropsTheLateRegistrations) {
    AppTest t;
    frmInserimentoRitardatari &w = avviaConRitardatari(t, {});
    const QByteArray plr = t.installazione.leggi("tornei\\Prova.plr"), dt3 = t.installazione.leggi("tornei\\Prova.dt3");
    EXPECT_NE(t.app().forms().trova<frmEloUfficiali>(), nullptr);
    aggiungiGiocatore(t.app().installazione(), t.app().stato, conElo("A", 1));
    aggiungiGiocatore(t.app().installazione(), t.app().stato, conElo("B", 1));
    w.cmdRinuncia->click();
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.plr"), plr);
    // Only the player count is written, as bare digits.
    QByteArray atteso = dt3;
    atteso.replace(layoutRecordTorneo().offset("NumeroGiocatori"), 4, "10  ");
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.dt3"), atteso);
    EXPECT_EQ(t.app().stato.NumeroGiocatori, 10);
    EXPECT_EQ(t.app().forms().trova<frmInserimentoRitardatari>(), nullptr);
    EXPECT_EQ(t.app().forms().trova<frmEloUfficiali>(), nullptr);
}

TEST(Ritardatari, RefusedAfterTheSecondRound) {
    AppTest t;
    scriviTorneo(t.installazione, {.giocatori = 4, .turni = 5, .turnoInCorso = 2, .turnoAttivo = 1});
    scriviGiocatori(t.installazione, "Prova", {giocatore("A"), giocatore("B"), giocatore("C"), giocatore("D")});
    ASSERT_TRUE(avviaProgramma(t.app()));
    t.ui().rispondi(Risposta::OK);
    t.app().forms().trova<frmTorneo>()->azione("mnuInserimentoRitardatari")->trigger();
    const Prompt &p = t.ui().prompts().back();
    EXPECT_EQ(p.testo, QStringLiteral("Il torneo selezionato è al turno n. 1\ninserimento ritardatari non consentito"));
    EXPECT_EQ(p.titolo, QStringLiteral("Messaggio di errore."));
    EXPECT_EQ(p.icona, Icona::Critica);
    EXPECT_EQ(p.pulsanti, Pulsanti::OK);
    EXPECT_EQ(t.app().forms().trova<frmInserimentoRitardatari>(), nullptr);
    EXPECT_EQ(t.app().stato.ModoOperativo, QString());
}

namespace {

// Players with the given EloCorrente and EloFide (empty: never written), round 1 the pairs 1-2, 3-4, ...
Stato campoSenzaFinestra(const InstallazioneTemp &inst, const std::vector<std::pair<QString, QString>> &elo, int m) {
    scriviTorneo(inst, {.giocatori = int(elo.size()), .turni = 5, .turnoInCorso = 1});
    std::vector<Record> g;
    for (size_t i = 0; i < elo.size(); ++i)
        g.push_back(giocatore(QStringLiteral("G%1").arg(i + 1), [&](Record &r) {
            if (!elo[i].first.isEmpty()) r.set("EloCorrente", elo[i].first);
            if (!elo[i].second.isEmpty()) r.set("EloFide", elo[i].second);
        }));
    scriviGiocatori(inst, "Prova", g);
    QByteArray turno;
    for (int i = 1; i <= m; ++i) turno += QByteArray::number(i) + "\r\n";
    inst.scrivi("tornei\\Prova.1", turno);
    Stato s;
    s.NomeFile = QStringLiteral("Prova");
    EXPECT_TRUE(caricaFileDT2(Installazione(inst.cartella()), s));
    return s;
}

}  // namespace

TEST(RitardatariFile, SwissSortKeyStabilityAndTheDummyRecord) {
    InstallazioneTemp inst;
    // 1: unrated, 2: estimated -50 without FIDE (key 0), 3: FIDE above the current rating, 4: 1800,
    // 5 (late): unrated; the dummy 6.
    Stato s = campoSenzaFinestra(inst, {{"", ""}, {"-50", ""}, {"1700", "1900"}, {"1800", ""}, {"", ""}}, 4);
    const QByteArray dt3 = inst.leggi("tornei\\Prova.dt3");
    inserisciRitardatariSvizzero(Installazione(inst.cartella()), s, 4);
    EXPECT_EQ(s.TurnoInCorso, 0);
    EXPECT_EQ(s.NumeroGiocatori, 6);
    auto g = leggiGiocatori(inst, "Prova");
    ASSERT_EQ(g.size(), 6u);
    QStringList ordine;
    for (const Record &r : g) ordine << r.get("PosizioneOriginale").trimmed();
    EXPECT_EQ(ordine, QStringList({"3", "4", "1", "2", "5", "6"}));
    Record dummy = fittizioSvizzero();
    dummy.set("PosizioneOriginale", QStringLiteral("6"));
    EXPECT_EQ(g[5].byte(), dummy.byte());
    // Old 1-2, 3-4 are now 3-4, 1-2; the late player (now 5) against the dummy.
    EXPECT_EQ(inst.leggi("tornei\\Prova.1"), QByteArray("3\r\n4\r\n1\r\n2\r\n5\r\n6\r\n"));
    QByteArray atteso = dt3;
    atteso.replace(layoutRecordTorneo().offset("NumeroGiocatori"), 4, "6   ");
    EXPECT_EQ(inst.leggi("tornei\\Prova.dt3"), atteso);
}

TEST(RitardatariFile, ItaloSwissThreeLatePlayers) {
    InstallazioneTemp inst;
    std::vector<std::pair<QString, QString>> elo(13, {"1500", ""});
    Stato s = campoSenzaFinestra(inst, elo, 10);
    const QByteArray prima = inst.leggi("tornei\\Prova.plr");
    inserisciRitardatariItaloSvizzero(Installazione(inst.cartella()), s, 10);
    EXPECT_EQ(s.NumeroGiocatori, 14);
    EXPECT_EQ(s.TurnoInCorso, 0);
    EXPECT_EQ(inst.leggi("tornei\\Prova.1"),
              QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n"));
    const QByteArray dopo = inst.leggi("tornei\\Prova.plr");
    EXPECT_EQ(dopo.left(13 * 512), prima);
    EXPECT_EQ(dopo.mid(13 * 512), fittizioItaloSvizzero().byte());
}

TEST(Ritardatari, ClosingTheWindowByItsFrameClearsOnlyTheMode) {
    AppTest t;
    frmInserimentoRitardatari &w = avviaConRitardatari(t, {1555});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Inserimento Giocatori Ritardatari"));
    t.app().stato.ModoOperativo = kModoRitardatari;
    const QByteArray plr = t.installazione.leggi("tornei\\Prova.plr");
    w.close();
    EXPECT_EQ(t.app().stato.ModoOperativo, QString());
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.plr"), plr);
    EXPECT_EQ(t.app().stato.NumeroGiocatori, 11);
}
