// Manual pairing of the next round and correction of the last paired round, driven through the
// main window's menu as an arbiter would, down to the store step.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTextEdit>

#include "core/FileTorneo.h"
#include "core/Stato.h"
#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "pairing/AccoppiamentoManuale.h"
#include "pairing/FileTurno.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "support/FinestraTorneo.h"
#include "support/Fotografia.h"

using namespace talmor;
using namespace talmor::test;

namespace {

QString nome(int i) {
    return QStringLiteral("GIOCATORE %1").arg(i).leftJustified(25);
}

// n players "GIOCATORE i"; `risultati` gives each player's result string (default thirty ".").
void campo(AppTest &t, int n, int turni, int turnoInCorso = 0, const QStringList &risultati = {}) {
    scriviTorneo(t.installazione, {.giocatori = n, .turni = turni, .turnoInCorso = turnoInCorso});
    std::vector<Record> g;
    for (int i = 1; i <= n; ++i)
        g.push_back(giocatore(nome(i).trimmed(), [&](Record &r) {
            if (i <= risultati.size()) r.set("Risultato", risultati[i - 1].leftJustified(30, u'.'));
        }));
    scriviGiocatori(t.installazione, "Prova", g);
}

frmTorneo &avvia(AppTest &t) { return avviaFinestraTorneo(t); }

Stato statoSalvato(AppTest &t) {
    Stato s;
    s.NomeFile = QStringLiteral("Prova");
    EXPECT_TRUE(caricaFileDT2(t.app().installazione(), s));
    return s;
}

// Colour, opponent and result of every player in round r: "b003 1|n001 0|...".
QString turno(AppTest &t, int r) {
    QStringList l;
    for (const Record &g : leggiGiocatori(t.installazione, "Prova"))
        l << g.get("Colore").mid(r - 1, 1) + g.get("SorteggioAvversario").mid(3 * r - 3, 3) +
                 QLatin1Char(' ') + g.get("Risultato").mid(r - 1, 1);
    return l.join(u'|');
}

// Four players, round 1 stored from a round file in the padded form of the round-robin writer,
// with its results entered.
void primoTurnoMemorizzato(AppTest &t) {
    campo(t, 4, 5, 0,
          {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("\u00BD"), QStringLiteral("\u00BD")});
    t.installazione.scrivi("tornei\\Prova.1", "  1\r\n  2\r\n  3\r\n  4\r\n");
    Stato s = statoSalvato(t);
    ASSERT_TRUE(memorizzaTurno(t.app().installazione(), s));
}

}  // namespace

TEST(ManualPairing, OnlyTheFiveCodesOfAPlayedGameCountAsPresent) {
    for (QChar c : QStringLiteral("1\u00BD0ab")) EXPECT_TRUE(risultatoPresenteManuale(c)) << int(c.unicode());
    for (QChar c : QStringLiteral("AB.x ")) EXPECT_FALSE(risultatoPresenteManuale(c)) << int(c.unicode());
    EXPECT_FALSE(risultatoPresenteManuale(QChar(0)));

    std::set<int> usati{2};
    struct Caso {
        const char *risposta;
        std::optional<int> atteso;
    } casi[] = {{"0", 0},
                {" 3 ", 3},
                {"5", 5},
                {"6", std::nullopt},
                {"2", std::nullopt},
                {"-1", std::nullopt},
                {"abc", std::nullopt},
                {"1.5", std::nullopt},
                {" ", std::nullopt}};
    for (const Caso &c : casi)
        EXPECT_EQ(numeroAccettato(QString::fromLatin1(c.risposta), 5, usati), c.atteso) << c.risposta;
}

TEST(ManualPairing, ARoundTypedBoardByBoardThenStored) {
    AppTest t;
    campo(t, 5, 5);
    frmTorneo &f = avvia(t);
    // Board 1: 6 is no player and 1 is already on the board; board 2: "abc" is no number.
    for (const char *r : {"1", "6", "1", "3", "abc", "5", "0"}) t.ui().rispondiInput(QString::fromLatin1(r));
    t.ui().rispondi(Risposta::No);
    f.azione("mnuTurnoManuale")->trigger();

    const auto &p = t.ui().prompts();
    ASSERT_EQ(p.size(), 8u);
    const char *domande[] = {"Bianco Scacchiera n.  1", "Nero Scacchiera n.  1",   "Nero Scacchiera n.  1",
                             "Nero Scacchiera n.  1",   "Bianco Scacchiera n.  2", "Bianco Scacchiera n.  2",
                             "Nero Scacchiera n.  2"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(p[i].testo, QStringLiteral("Giocatore ") + QString::fromLatin1(domande[i])) << i;
        EXPECT_EQ(p[i].titolo, QStringLiteral("Scrittura manuale turno n.  1"));
        EXPECT_EQ(p[i].posizione, (PosizioneTwips{6500, 2000}));
    }
    EXPECT_EQ(p[7].testo, QStringLiteral("Fine accoppiamento manuale - eseguo salvataggio?"));
    EXPECT_EQ(p[7].titolo, QStringLiteral("Elaborazione manuale turni."));
    EXPECT_EQ(p[7].pulsanti, Pulsanti::YesNo);
    EXPECT_EQ(p[7].icona, Icona::Domanda);
    EXPECT_EQ(p[7].predefinito, 1);
    // No: the typed pairs stay on screen and nothing is written.
    FlexGrid *grid = f.pannello<PannelloReport>().msgStampe();
    GridData &g = grid->dati();
    EXPECT_FALSE(grid->isHidden());
    EXPECT_EQ(grid->sinistraTwips(), 60);
    EXPECT_EQ(grid->larghezzaTwips(), 6000);
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.riga(0)[3], QStringLiteral("Giocatore bianco                    "));
    EXPECT_EQ(g.riga(1), (QStringList{"1", "", "1", nome(1), "-", "3", nome(3)}));
    EXPECT_EQ(g.riga(2), (QStringList{"2", "", "5", nome(5), "-", "0", ""}));
    EXPECT_FALSE(t.installazione.esiste("tornei\\Prova.1"));

    // Typed again and stored: players 2 and 4, on no board, lose by forfeit.
    for (const char *r : {"1", "3", "5", "0"}) t.ui().rispondiInput(QString::fromLatin1(r));
    t.ui().rispondi(Risposta::Yes);
    t.ui().rispondi(Risposta::Yes);
    f.azione("mnuTurnoManuale")->trigger();
    EXPECT_EQ(t.ui().rispostePendenti(), 0u);
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.1"), QByteArray("1\r\n3\r\n5\r\n0\r\n"));
    EXPECT_EQ(turno(t, 1), QStringLiteral("b003 .|x000 b|n001 .|x000 b|x000 ."));
    EXPECT_EQ(t.app().stato.TurnoInCorso, 1);
    EXPECT_EQ(statoSalvato(t).TurnoInCorso, 1);
}

TEST(ManualPairing, MissingResultsEndOfTournamentAndCancel) {
    {
        // A bye won counts as missing here: Cancel ends the command with the window cleared.
        AppTest t;
        campo(t, 4, 5, 1, {"A", "1", "0", "b"});
        frmTorneo &f = avvia(t);
        t.ui().rispondi(Risposta::Cancel);
        f.azione("mnuTurnoManuale")->trigger();
        ASSERT_EQ(t.ui().prompts().size(), 1u);
        const Prompt &p = t.ui().prompts()[0];
        EXPECT_EQ(p.testo, QStringLiteral("Attenzione: mancano uno o più risultati. Continuo?"));
        EXPECT_EQ(p.titolo, QStringLiteral("Accoppiamento automatico."));
        EXPECT_EQ(p.pulsanti, Pulsanti::OKCancel);
        EXPECT_FALSE(f.pctSfondo()->isHidden());
    }
    {
        // Every result present and the last round paired: "Fine torneo!" alone.
        AppTest t;
        campo(t, 4, 1, 1, {"1", "0", "a", "b"});
        frmTorneo &f = avvia(t);
        t.ui().rispondi(Risposta::OK);
        f.azione("mnuTurnoManuale")->trigger();
        ASSERT_EQ(t.ui().prompts().size(), 1u);
        const Prompt &p = t.ui().prompts()[0];
        EXPECT_EQ(p.testo, QStringLiteral("Fine torneo!"));
        EXPECT_EQ(p.titolo, QStringLiteral("Elaborazione manuale turni."));
        EXPECT_EQ(p.icona, Icona::Critica);
    }
    {
        // Cancel in an input box: nothing written, the window cleared.
        AppTest t;
        campo(t, 4, 5);
        frmTorneo &f = avvia(t);
        t.ui().rispondiInput("1");
        t.ui().annullaInput();
        f.azione("mnuTurnoManuale")->trigger();
        EXPECT_EQ(t.ui().prompts().size(), 2u);
        EXPECT_TRUE(f.pannello<PannelloReport>().msgStampe()->isHidden());
        EXPECT_FALSE(t.installazione.esiste("tornei\\Prova.1"));
    }
}

TEST(RoundCorrection, TheLastRoundTypedAgainAndStoredAgain) {
    AppTest t;
    primoTurnoMemorizzato(t);
    frmTorneo &f = avvia(t);
    ASSERT_EQ(t.app().stato.TurnoInCorso, 1);
    // The grid as it stands when the first number is asked: the round as paired.
    QList<QStringList> righe;
    std::vector<int> larghezze;
    t.ui().osservatore = [&](const Prompt &) {
        if (!righe.isEmpty()) return;
        GridData &g = t.app().forms().trova<frmTorneo>()->pannello<PannelloReport>().msgStampe()->dati();
        for (int r = 0; r < g.Rows(); ++r) righe << g.riga(r);
        larghezze = {g.ColWidth(1), g.ColWidth(4)};
    };
    // Board 2: 3 is already on board 1.
    for (const char *r : {"1", "3", "3", "2", "4"}) t.ui().rispondiInput(QString::fromLatin1(r));
    t.ui().rispondi(Risposta::Yes);
    t.ui().rispondi(Risposta::Yes);
    f.azione("mnuCorrezioneTurnoEsistente")->trigger();

    ASSERT_EQ(righe.size(), 3);
    EXPECT_EQ(righe[1], (QStringList{"1", "", "1", nome(1), "-", "2", nome(2)}));
    EXPECT_EQ(righe[2], (QStringList{"2", "", "3", nome(3), "-", "4", nome(4)}));
    EXPECT_EQ(larghezze, (std::vector<int>{0, 0}));
    const auto &p = t.ui().prompts();
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[0].testo, QStringLiteral("Giocatore Bianco Scacchiera n.  1"));
    EXPECT_EQ(p[0].titolo, QStringLiteral("Correzione manuale turno n.  1"));
    EXPECT_EQ(p[0].posizione, (PosizioneTwips{6500, 2000}));
    EXPECT_EQ(p[3].testo, QStringLiteral("Giocatore Bianco Scacchiera n.  2"));
    EXPECT_EQ(p[5].testo, QStringLiteral("Fine correzione manuale - memorizzo modifica?"));
    EXPECT_EQ(p[5].titolo, QStringLiteral("Correzione manuale turni."));
    EXPECT_EQ(p[5].icona, Icona::Domanda);
    EXPECT_EQ(p[5].predefinito, 1);
    EXPECT_EQ(p[6].testo, QStringLiteral("Elaborato turno n.  1\n\nMemorizzo i dati?"));

    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.1"), QByteArray("1\r\n3\r\n2\r\n4\r\n"));
    // New opponents, the results as they were.
    EXPECT_EQ(turno(t, 1), QStringLiteral("b003 1|b004 0|n001 \u00BD|n002 \u00BD"));
    EXPECT_EQ(t.app().stato.TurnoInCorso, 1);
    EXPECT_EQ(statoSalvato(t).TurnoInCorso, 1);
}

TEST(RoundCorrection, DeclinedAtTheStoreStepLeavesTheRoundAsItWas) {
    AppTest t;
    primoTurnoMemorizzato(t);
    frmTorneo &f = avvia(t);
    const QByteArray plr = t.installazione.leggi("tornei\\Prova.plr");
    const QByteArray dt3 = t.installazione.leggi("tornei\\Prova.dt3");
    for (const char *r : {"1", "3", "2", "4"}) t.ui().rispondiInput(QString::fromLatin1(r));
    t.ui().rispondi(Risposta::Yes);
    t.ui().rispondi(Risposta::No);
    f.azione("mnuCorrezioneTurnoEsistente")->trigger();

    EXPECT_EQ(t.app().stato.TurnoInCorso, 1);
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.plr"), plr);
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.dt3"), dt3);
    EXPECT_EQ(t.installazione.leggi("tornei\\Prova.1"), QByteArray("  1\r\n  2\r\n  3\r\n  4\r\n"));
    // The corrected round stays on screen for printing.
    EXPECT_EQ(f.pannello<PannelloReport>().txtTesto()->toPlainText(), QStringLiteral("Turno da effettuare"));
    EXPECT_EQ(f.pannello<PannelloReport>().msgStampe()->dati().TextMatrix(1, 7), "3");

    // The next manual pairing pairs round 2, not round 1 again.
    t.ui().azzera();
    t.ui().annullaInput();
    f.azione("mnuTurnoManuale")->trigger();
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_EQ(t.ui().prompts()[0].titolo, QStringLiteral("Scrittura manuale turno n.  2"));
}

TEST(RoundCorrection, NoRoundPairedYet) {
    AppTest t;
    campo(t, 4, 5);
    frmTorneo &f = avvia(t);
    t.ui().rispondi(Risposta::OK);
    f.azione("mnuCorrezioneTurnoEsistente")->trigger();
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    const Prompt &p = t.ui().prompts()[0];
    EXPECT_EQ(p.testo, QStringLiteral("Nessun turno da correggere: non è stato accoppiato alcun turno.\n"
                                      "Non si può proseguire"));
    EXPECT_EQ(p.titolo, QStringLiteral("Correzione manuale turni."));
    EXPECT_EQ(p.icona, Icona::Critica);
    EXPECT_FALSE(t.installazione.esiste("tornei\\Prova.0"));
}

// The manual pairing refuses what the automatic one refuses: a round whose results are already in
// the records (TurnoInCorso set back to 0 over 7 played rounds) and a field of fewer than two
// players. Nothing is asked for boards and no file changes.
TEST(ManualPairing, APlayedRoundAndAFieldUnderTwoAreRefused) {
    struct Caso {
        const char *nome;
        int giocatori;
        QStringList risultati;
        const char *messaggio;
    } casi[] = {
        {"round 1 already played", 4, {"1100110", "0011001", "1010101", "0101010"},
         "Turno n. 1: i giocatori hanno già risultati di questo turno. Non si può proseguire"},
        {"one player", 1, {}, "Accoppiamento impossibile: servono almeno due giocatori.\nNon si può proseguire"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AppTest t;
        campo(t, c.giocatori, 7, 0, c.risultati);
        frmTorneo &f = avvia(t);
        const auto prima = fotografia(t.installazione);
        t.ui().rispondi(Risposta::OK);
        f.azione("mnuTurnoManuale")->trigger();
        ASSERT_EQ(t.ui().prompts().size(), 1u);
        EXPECT_EQ(t.ui().prompts()[0].testo, QString::fromUtf8(c.messaggio));
        EXPECT_EQ(t.ui().prompts()[0].icona, Icona::Critica);
        EXPECT_EQ(differenze(prima, fotografia(t.installazione)), QStringList{});
    }
}
