// The round file and the store step: the bytes written into the player records for a known round,
// the tournament record advanced, and round files refused with a message and nothing written.
#include <gtest/gtest.h>

#include "core/FileDelTorneo.h"
#include "core/FileTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "pairing/FileTurno.h"
#include "platform/Percorsi.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

Stato statoProva(int giocatori, int turnoInCorso) {
    Stato s;
    s.NomeFile = QStringLiteral("Prova");
    s.NumeroGiocatori = static_cast<std::int16_t>(giocatori);
    s.NumeroTurni = 30;
    s.TurnoInCorso = static_cast<std::int16_t>(turnoInCorso);
    s.TurnoAttivo = static_cast<std::int16_t>(turnoInCorso);
    s.TipoAccoppiamento = QStringLiteral("A");
    s.TipoTabellaElo = QStringLiteral("0 - Elo Intero Performance Intera");
    return s;
}

// A tournament of n players who have played `turni` rounds: colours "bn..." and opponent "0ii" of
// player i; player 2's colour and opponent fields were never written.
void preparaTorneo(const InstallazioneTemp &inst, int n, int turni) {
    scriviTorneo(inst, {.giocatori = n, .turni = 30, .turnoInCorso = turni, .turnoAttivo = turni});
    std::vector<Record> g;
    for (int i = 1; i <= n; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [&](Record &r) {
            if (i == 2) return;
            r.set("Colore", QString(QStringLiteral("bn").repeated(15)).left(turni));
            r.set("SorteggioAvversario", QString::number(i).rightJustified(3, u'0').repeated(turni));
            r.set("Risultato", QString(turni, u'1') + QString(30 - turni, u'.'));
        }));
    scriviGiocatori(inst, QStringLiteral("Prova"), g);
}

Installazione inst(const InstallazioneTemp &t) {
    return Installazione(t.cartella());
}

}  // namespace

TEST(FileTurno, WritesOneBareNumberALineWithCrLf) {
    InstallazioneTemp t(true);
    scriviFileTurno(inst(t), QStringLiteral("Prova"), 12, {{1, 2}, {14, 0}});
    EXPECT_EQ(t.leggi(QStringLiteral("tornei\\Prova.12")), QByteArray("1\r\n2\r\n14\r\n0\r\n"));
    EXPECT_EQ(FileDelTorneo(inst(t), QStringLiteral("Prova")).scritto(FileDelTorneo::Tipo::Turno, 3),
              QStringLiteral("tornei\\Prova.3"));
}

TEST(MemorizzaTurno, StoresColoursOpponentsAndLeftOutPlayersOfRoundTen) {
    InstallazioneTemp t(true);
    const int n = 13;  // six boards; lines after them are not read
    preparaTorneo(t, n, 9);
    t.scrivi(QStringLiteral("tornei\\Prova.10"),
             "3\r\n  12 \r\n5\r\n0\r\n\t1\r\n7\r\n0\r\n0\r\n2\r\n13\r\n8\r\n9\r\n"
             "4\r\nnon letta\r\n");
    const std::vector<Record> prima = leggiGiocatori(t, QStringLiteral("Prova"));
    Stato stato = statoProva(n, 9);

    const TurnoDaMemorizzare turno = leggiTurnoDaMemorizzare(inst(t), stato);
    EXPECT_EQ(turno.errore, QString());
    EXPECT_EQ(turno.turno, 10);
    EXPECT_EQ(turno.scacchiere, (std::vector<Scacchiera>{{3, 12}, {5, 0}, {1, 7}, {0, 0}, {2, 13}, {8, 9}}));

    ASSERT_TRUE(memorizzaTurno(inst(t), stato));
    // Round 10 is Colore character 10 (offset 126 + 9), Risultato character 10 (156 + 9) and
    // SorteggioAvversario characters 28 to 30 (186 + 27).
    struct Atteso {
        int giocatore;
        char colore;
        const char *avversario;
        bool lasciatoFuori;
    };
    const Atteso attesi[] = {{1, 'b', "007", false}, {2, 'b', "013", false}, {3, 'b', "012", false},
                             {4, 'x', "000", true},  {5, 'x', "000", false}, {6, 'x', "000", true},
                             {7, 'n', "001", false}, {8, 'b', "009", false}, {9, 'n', "008", false},
                             {10, 'x', "000", true}, {11, 'x', "000", true}, {12, 'n', "003", false},
                             {13, 'n', "002", false}};
    const std::vector<Record> dopo = leggiGiocatori(t, QStringLiteral("Prova"));
    ASSERT_EQ(dopo.size(), std::size_t(n));
    for (const Atteso &a : attesi) {
        SCOPED_TRACE(a.giocatore);
        QByteArray atteso = prima[std::size_t(a.giocatore - 1)].byte();
        atteso[126 + 9] = a.colore;
        atteso.replace(186 + 27, 3, a.avversario);
        if (a.lasciatoFuori) atteso[156 + 9] = 'b';
        EXPECT_EQ(dopo[std::size_t(a.giocatore - 1)].byte(), atteso);
    }
    EXPECT_EQ(stato.TurnoInCorso, 10);
    Stato riletto;
    riletto.NomeFile = QStringLiteral("Prova");
    ASSERT_TRUE(caricaFileDT2(inst(t), riletto));
    EXPECT_EQ(riletto.TurnoInCorso, 10);
    EXPECT_EQ(riletto.TurnoAttivo, 9);
}

TEST(MemorizzaTurno, RefusesAFaultyRoundFileWritingNothing) {
    struct Caso {
        const char *nome;
        int turnoInCorso;
        const char *contenuto;  // nullptr: no round file
        const char *messaggio;
    };
    // Six players: three boards of round 3.
    const Caso casi[] = {
        {"missing", 2, nullptr, "Turno n. 3: manca il file del turno"},
        {"short", 2, "1\r\n2\r\n3\r\n4\r\n5\r\n", "Turno n. 3: file del turno incompleto (5 righe su 6)"},
        {"not a number", 2, "1\r\n2\r\nx3\r\n4\r\n5\r\n6\r\n",
         "Turno n. 3: riga 3 non valida (x3): non è un numero"},
        {"not whole", 2, "1\r\n2\r\n3\r\n4.5\r\n5\r\n6\r\n",
         "Turno n. 3: riga 4 non valida (4.5): non è un numero"},
        {"two numbers", 2, "1\r\n2\r\n3\r\n4 5\r\n5\r\n6\r\n",
         "Turno n. 3: riga 4 non valida (4 5): non è un numero"},
        {"empty line", 2, "1\r\n2\r\n3\r\n  \r\n5\r\n6\r\n", "Turno n. 3: riga 4 vuota"},
        {"above N", 2, "1\r\n2\r\n3\r\n4\r\n7\r\n6\r\n",
         "Turno n. 3: riga 5 non valida (7): nessun giocatore ha questo numero"},
        {"negative", 2, "1\r\n2\r\n-3\r\n4\r\n5\r\n6\r\n",
         "Turno n. 3: riga 3 non valida (-3): nessun giocatore ha questo numero"},
        {"on two boards", 2, "1\r\n2\r\n3\r\n1\r\n5\r\n6\r\n",
         "Turno n. 3: riga 4 non valida (1): giocatore già presente alla riga 1"},
        {"beyond round 30", 30, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n", "Turno n. 31: oltre il limite di 30 turni"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        InstallazioneTemp t(true);
        preparaTorneo(t, 6, c.turnoInCorso);
        const QString file = QStringLiteral("tornei\\Prova.") + QString::number(c.turnoInCorso + 1);
        if (c.contenuto) t.scrivi(file, c.contenuto);
        const QByteArray giocatori = t.leggi(QStringLiteral("tornei\\Prova.plr"));
        const QByteArray torneo = t.leggi(QStringLiteral("tornei\\Prova.dt3"));
        Stato stato = statoProva(6, c.turnoInCorso);

        const TurnoDaMemorizzare turno = leggiTurnoDaMemorizzare(inst(t), stato);
        EXPECT_EQ(turno.errore, QString::fromUtf8(c.messaggio));
        EXPECT_TRUE(turno.scacchiere.empty());
        EXPECT_FALSE(memorizzaTurno(inst(t), stato));
        EXPECT_EQ(stato.TurnoInCorso, c.turnoInCorso);
        EXPECT_EQ(t.leggi(QStringLiteral("tornei\\Prova.plr")), giocatori);
        EXPECT_EQ(t.leggi(QStringLiteral("tornei\\Prova.dt3")), torneo);
    }
}

// A bye asked for a round before it is paired ("½", "A" or "B" with no opponent, as the single-game
// correction leaves it) is kept by the store for a player on no board and does not make the round
// count as played; any other result, or one with an opponent, does as before.
TEST(MemorizzaTurno, KeepsAByeAskedForAndDoesNotCountItAsARoundPlayed) {
    struct Caso {
        const char *nome;
        const char *risultato;  // of round 3
        const char *avversario;  // of round 3, nullptr for a field never written there
        int turnoDelRisultato;   // the round that holds it
        bool giocato;            // turnoGiaGiocato refuses round 3
        const char *dopo;        // the result of round 3 after the store, the player on no board
    };
    const Caso casi[] = {
        {"half-point bye", "\u00BD", nullptr, 3, false, "\u00BD"},
        {"half-point bye, opponent 000", "\u00BD", "000", 3, false, "\u00BD"},
        {"bye win", "A", "000", 3, false, "A"},
        {"bye loss", "B", nullptr, 3, false, "B"},
        {"half-point bye of a later round", "\u00BD", nullptr, 5, false, "b"},
        {"draw with an opponent", "\u00BD", "004", 3, true, "b"},
        {"win without an opponent", "1", nullptr, 3, true, "b"},
        {"win of a later round", "1", "004", 4, true, "b"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        InstallazioneTemp t(true);
        preparaTorneo(t, 6, 2);
        std::vector<Record> g = leggiGiocatori(t, QStringLiteral("Prova"));
        Record &quinto = g[4];
        QString risultati = quinto.get("Risultato");
        risultati[c.turnoDelRisultato - 1] = QString::fromUtf8(c.risultato)[0];
        quinto.set("Risultato", risultati);
        if (c.avversario) {
            QString avversari = quinto.get("SorteggioAvversario");
            avversari.replace(3 * c.turnoDelRisultato - 3, 3, QLatin1String(c.avversario));
            quinto.set("SorteggioAvversario", avversari);
        }
        scriviGiocatori(t, QStringLiteral("Prova"), g);
        Stato stato = statoProva(6, 2);
        const std::optional<QString> giocato = turnoGiaGiocato(inst(t), stato, 3);
        EXPECT_EQ(giocato.has_value(), c.giocato) << giocato.value_or(QString()).toStdString();
        if (giocato) {
            EXPECT_EQ(*giocato,
                      QStringLiteral("Turno n. 3: i giocatori hanno già risultati di questo turno. Non si può proseguire"));
        }

        // Player 5 is on no board; the others' bytes are those the store writes for them whatever 5 holds.
        t.scrivi(QStringLiteral("tornei\\Prova.3"), "1\r\n2\r\n3\r\n4\r\n6\r\n0\r\n");
        ASSERT_TRUE(memorizzaTurno(inst(t), stato));
        const std::vector<Record> dopo = leggiGiocatori(t, QStringLiteral("Prova"));
        QByteArray atteso = quinto.byte();
        atteso[126 + 2] = 'x';
        atteso.replace(186 + 6, 3, "000");
        atteso[156 + 2] = QString::fromUtf8(c.dopo).toLatin1()[0];
        EXPECT_EQ(dopo[4].byte(), atteso);
        const char *const altri[] = {"b002", "n001", "b004", "n003", "", "x000"};
        for (int i : {0, 1, 2, 3, 5}) {
            QByteArray a = g[std::size_t(i)].byte();
            a[126 + 2] = altri[i][0];
            a.replace(186 + 6, 3, altri[i] + 1);
            EXPECT_EQ(dopo[std::size_t(i)].byte(), a) << "player " << i + 1;
        }
    }
}
