// Name normalisation and the compaction of the player file.
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "core/Stato.h"
#include "core/ui/Avvio.h"
#include "core/ui/frmTorneo.h"
#include "platform/Percorsi.h"
#include "registration/Manutenzione.h"
#include "support/Fotografia.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

TEST(Manutenzione, NamesNormalised) {
    struct Caso {
        const char *prima, *dopo;
    } casi[] = {
        {"rossi,mario", "ROSSI MARIO"},
        {"ROSSI  MARIO", "ROSSI MARIO"},
        {"BIANCHI ANNA-MARIA", "BIANCHI ANNA MARIA"},
        {"d'angelo mario", "D'ANGELO MARIO"},
        {"  VERDI", " VERDI"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRSTUVWXY"},
        {"NERI_G. L.", "NERI G L"},
    };
    for (const Caso &c : casi) EXPECT_EQ(nomeNormalizzato(QString::fromUtf8(c.prima)).trimmed(), QString::fromUtf8(c.dopo).trimmed()) << c.prima;
    EXPECT_EQ(nomeNormalizzato("  VERDI" + QString(18, ' ')), QStringLiteral(" VERDI"));
}

TEST(Manutenzione, NormalisationFromTheMenuTouchesOnlyTheNames) {
    AppTest t;
    scriviTorneo(t.installazione, {.giocatori = 2, .turni = 5});
    scriviGiocatori(t.installazione, "Prova",
                    {giocatore("rossi,  mario", [](Record &r) { r.set("Citta", "verona"); }), giocatore("NERI")});
    ASSERT_TRUE(avviaProgramma(t.app()));
    QByteArray prima = t.installazione.leggi("tornei\\Prova.plr");
    t.ui().rispondi(Risposta::OK);
    t.app().forms().trova<frmTorneo>()->azione("mnuNormalizzazioneNomi")->trigger();
    EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("FATTO!"));
    QByteArray dopo = t.installazione.leggi("tornei\\Prova.plr");
    EXPECT_EQ(dopo.left(25), QByteArray("ROSSI MARIO              "));
    prima.replace(0, 25, QByteArray("ROSSI MARIO              "));
    EXPECT_EQ(dopo, prima);
}

TEST(Manutenzione, CompactionKeepsNumeroGiocatoriRecordsByteForByte) {
    struct Caso {
        int record, numero, attesi;
    } casi[] = {{3, 3, 3}, {5, 3, 3}, {3, 0, 0}, {2, 4, 2}};
    for (const Caso &c : casi) {
        InstallazioneTemp inst(true);
        std::vector<Record> g;
        for (int i = 1; i <= c.record; ++i) g.push_back(giocatore(QStringLiteral("G%1").arg(i)));
        scriviGiocatori(inst, "Prova", g);
        QByteArray prima = inst.leggi("tornei\\Prova.plr");
        Stato s;
        s.NomeFile = "Prova";
        s.NumeroGiocatori = c.numero;
        Installazione i(inst.cartella());
        subCompattamentoFiles(i, s);
        EXPECT_EQ(inst.leggi("tornei\\Prova.plr"), prima.left(512 * c.attesi)) << c.record << " " << c.numero;
        EXPECT_FALSE(QFileInfo::exists(i.killFile()));
    }
}

TEST(Manutenzione, DeletingPlayerThreeOfEightRenumbersTheLaterOnes) {
    InstallazioneTemp inst;
    scriviTorneo(inst, {.giocatori = 8, .turni = 5});
    std::vector<Record> g;
    for (int i = 1; i <= 8; ++i) g.push_back(giocatore(QStringLiteral("G%1").arg(i)));
    scriviGiocatori(inst, "Prova", g);
    QByteArray prima = inst.leggi("tornei\\Prova.plr");
    Stato s;
    s.NomeFile = "Prova";
    s.NumeroGiocatori = 8;
    s.NumeroTurni = 5;
    Installazione i(inst.cartella());
    EXPECT_FALSE(giocatoreInTurnoMemorizzato(i, s, 3));
    eliminaGiocatore(i, s, 3);
    EXPECT_EQ(s.NumeroGiocatori, 7);
    EXPECT_EQ(inst.leggi("tornei\\Prova.plr"), prima.left(2 * 512) + prima.mid(3 * 512));
    EXPECT_EQ(inst.leggi("tornei\\Prova.dt3").mid(441, 4), QByteArray(" 7  "));
}

TEST(Manutenzione, APlayerInAStoredRoundIsFlagged) {
    InstallazioneTemp inst;
    scriviGiocatori(inst, "Prova", {giocatore("A", [](Record &r) { r.set("Colore", "b"); }), giocatore("B")});
    Stato s;
    s.NomeFile = "Prova";
    s.NumeroGiocatori = 2;
    s.TurnoInCorso = 1;
    Installazione i(inst.cartella());
    EXPECT_TRUE(giocatoreInTurnoMemorizzato(i, s, 1));
    EXPECT_FALSE(giocatoreInTurnoMemorizzato(i, s, 2));  // a late entrant not yet stored
}

// "Compattamento Files" with NumeroGiocatori 3 over a file of 5 records: records 4 and 5 are dropped
// only when neither stands in a stored round; otherwise the command refuses with both numbers and
// no file changes.
TEST(Manutenzione, CompactionRefusesToDropRecordsThatHoldStoredGames) {
    for (bool conPartite : {true, false}) {
        SCOPED_TRACE(conPartite);
        AppTest t;
        scriviTorneo(t.installazione, {.giocatori = 3, .turni = 5, .turnoInCorso = 1, .turnoAttivo = 1});
        std::vector<Record> g;
        for (int i = 1; i <= 5; ++i)
            g.push_back(giocatore(QStringLiteral("G%1").arg(i), [&](Record &r) {
                if (i <= 3 || conPartite) r.set("Colore", i % 2 ? "b" : "n");
            }));
        scriviGiocatori(t.installazione, "Prova", g);
        if (conPartite) t.ui().rispondi(Risposta::OK);  // the opening names record 4
        ASSERT_TRUE(avviaProgramma(t.app()));
        if (conPartite)
            EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("Attenzione: dati non validi nel file dei giocatori: "
                                                               "giocatore 4, turno 1, oltre il numero giocatori 3"));
        t.ui().azzera();
        const auto prima = fotografia(t.installazione);
        const QByteArray giocatori = t.installazione.leggi("tornei\\Prova.plr");
        if (conPartite) t.ui().rispondi(Risposta::OK);
        t.app().forms().trova<frmTorneo>()->azione("mnuCompattamentoFiles")->trigger();
        if (conPartite) {
            EXPECT_EQ(t.ui().ultimoMessaggio(),
                      QStringLiteral("Numero giocatori del torneo (3) non valido per il file dei giocatori (5 record).\n"
                                     "Non si può proseguire"));
            EXPECT_EQ(differenze(prima, fotografia(t.installazione)), QStringList{});
        } else {
            EXPECT_TRUE(t.ui().prompts().empty());
            EXPECT_EQ(t.installazione.leggi("tornei\\Prova.plr"), giocatori.left(3 * 512));
        }
    }
}
