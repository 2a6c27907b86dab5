// The reset's recomputation over one reading of the player file (ricalcolaGiocatori): the player
// file ends byte for byte as the scoring run, the entry ratings and the rating changes leave it when
// each reads and writes the file itself, one after the other, with the same error, also when one
// of them fails half-way.
#include <gtest/gtest.h>

#include "core/FileDelTorneo.h"
#include "core/GiocatoriInMemoria.h"
#include "core/RecordGiocatore.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "rating/EloIngresso.h"
#include "rating/RicalcoloGiocatori.h"
#include "rating/TorneoElo.h"
#include "rating/VariazioniElo.h"
#include "standings/Punteggio.h"
#include "support/Errori.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The three computations as each its own command runs them.
void unaDopoLAltra(const Installazione &inst, Stato &s) {
    calcolaParametriIndividuali(inst, s);
    if (!s.TorneoCaricato || s.NumeroGiocatori <= 0) return;
    GridData scarto;
    subCalcolaPerformanceDiIngresso(inst, s, scarto);
    subCalcolaVariazioniElo(inst, s, scarto);
}

struct Caso {
    const char *nome;
    const char *tipo;              // TipoAccoppiamento
    std::vector<Record> giocatori;
    int numeroGiocatori;           // NumeroGiocatori of the state
    int errore;                    // the error both ways end with
};

// Rated, estimated and unrated players: the estimate of player 3 feeds the changes of player 1.
std::vector<Record> misti() {
    return {giocatoreElo("ROSSI MARIO", "1800", "20", {{2, "1"}, {3, "½"}, {4, "0"}}),
            giocatoreElo("BIANCHI LUCA", "1650", "30", {{1, "0"}, {4, "1"}, {3, "1"}},
                         [](Record &r) { r.set("PosizioneClassifica", "1"); }),
            giocatoreElo("VERDI ANNA", "0", "30", {{4, "1"}, {1, "½"}, {2, "0"}}),
            giocatoreElo("NERI PAOLO", "-1500", "30", {{3, "0"}, {2, "0"}, {1, "1"}})};
}

std::vector<Caso> casi() {
    std::vector<Caso> c;
    c.push_back({"Svizzero", "S", misti(), 4, 0});
    c.push_back({"GironeAllItaliana", "I", misti(), 4, 0});
    // Player 5 lies past NumeroGiocatori, in the file: the changes read his rating there.
    std::vector<Record> oltre = misti();
    oltre[0] = giocatoreElo("ROSSI MARIO", "1800", "20", {{2, "1"}, {3, "½"}, {5, "1"}});
    std::vector<Record> conQuinto = oltre;
    conQuinto.push_back(giocatoreElo("GIALLI EVA", "2000", "20", {}));
    c.push_back({"AvversarioOltreINumeri", "S", conQuinto, 4, 0});
    // Player 5 lies past the end of the file: the changes end with 62 after the scoring and the
    // entry ratings have written their records.
    c.push_back({"AvversarioOltreIlFile", "S", oltre, 4, errn::InputPastEnd});
    // Fewer records than players: 62 before anything is written.
    c.push_back({"FileCorto", "S", misti(), 6, errn::InputPastEnd});
    return c;
}

QByteArray eseguiIn(const InstallazioneTemp &temp, const Caso &caso, const std::function<void(const Installazione &, Stato &)> &f,
                    int &errore) {
    scriviGiocatori(temp, QStringLiteral("Prova"), caso.giocatori);
    Stato s = statoTorneo(QStringLiteral("Prova"), caso.numeroGiocatori, 3, QStringLiteral("1 - Elo Intero"));
    s.TipoAccoppiamento = QString::fromLatin1(caso.tipo) + QStringLiteral("X");
    const Installazione inst(temp.cartella());
    errore = numeroErrore([&] { f(inst, s); });
    EXPECT_EQ(s.TipoAccoppiamento, QString::fromLatin1(caso.tipo));
    return temp.leggi(QStringLiteral("tornei\\Prova.plr"));
}

}  // namespace

TEST(RicalcoloGiocatori, WritesWhatTheThreeComputationsInTurnWrite) {
    for (const Caso &caso : casi()) {
        SCOPED_TRACE(caso.nome);
        InstallazioneTemp a, b;
        int erroreA = -1, erroreB = -1;
        const QByteArray attesi = eseguiIn(a, caso, unaDopoLAltra, erroreA);
        const QByteArray scritti = eseguiIn(b, caso, ricalcolaGiocatori, erroreB);
        EXPECT_EQ(erroreA, caso.errore);
        EXPECT_EQ(erroreB, caso.errore);
        EXPECT_EQ(scritti, attesi);
        // Something was computed where no error came before the records were read.
        if (caso.errore == 0 || std::string(caso.nome) == "AvversarioOltreIlFile") {
            const QByteArray prima = [&] {
                InstallazioneTemp c;
                scriviGiocatori(c, QStringLiteral("Prova"), caso.giocatori);
                return c.leggi(QStringLiteral("tornei\\Prova.plr"));
            }();
            EXPECT_NE(scritti, prima);
        }
    }
}

TEST(RicalcoloGiocatori, MissingPlayerFileIs53AndCreatesNone) {
    InstallazioneTemp temp;
    Stato s = statoTorneo(QStringLiteral("Manca"), 3, 1);
    EXPECT_EQ(numeroErrore([&] { ricalcolaGiocatori(Installazione(temp.cartella()), s); }), errn::FileNotFound);
    EXPECT_FALSE(temp.esiste(QStringLiteral("tornei\\Manca.plr")));
}

TEST(GiocatoriInMemoria, ReadsEachRecordOnceAndWritesOnlyTheChangedOnes) {
    InstallazioneTemp temp;
    scriviGiocatori(temp, QStringLiteral("Prova"),
                    {giocatore(QStringLiteral("UNO")), giocatore(QStringLiteral("DUE")), giocatore(QStringLiteral("TRE"))});
    const QString percorso = temp.percorso(fileGiocatori(temp, QStringLiteral("Prova")));
    FileCasuale file(percorso, 512, FileCasuale::Apertura::SoloEsistente);
    GiocatoriInMemoria g(file);
    EXPECT_EQ(g(1).get("CognomeNome").trimmed(), QStringLiteral("UNO"));
    Record &due = g(2);

    // Another writer changes records 1 and 3 on disk: record 1, already read, keeps the copy.
    {
        FileCasuale altro(percorso, 512);
        Record r = altro.leggiRecord(1, layoutRecordGiocatore());
        r.set("CognomeNome", QStringLiteral("UNO BIS"));
        altro.scriviRecord(1, r);
        r.set("CognomeNome", QStringLiteral("TRE BIS"));
        altro.scriviRecord(3, r);
    }
    EXPECT_EQ(g(1).get("CognomeNome").trimmed(), QStringLiteral("UNO"));
    EXPECT_EQ(g(3).get("CognomeNome").trimmed(), QStringLiteral("TRE BIS"));
    EXPECT_EQ(numeroErrore([&] { g(4); }), errn::InputPastEnd);
    EXPECT_EQ(&g(2), &due);  // later records read meanwhile leave the reference valid

    due.set("CognomeNome", QStringLiteral("DUE NUOVO"));
    g.cambiato(2);
    g.salva();
    file.chiudi();
    const std::vector<Record> dopo = leggiGiocatori(temp, QStringLiteral("Prova"));
    ASSERT_EQ(dopo.size(), 3u);
    EXPECT_EQ(dopo[0].get("CognomeNome").trimmed(), QStringLiteral("UNO BIS"));  // not written back
    EXPECT_EQ(dopo[1].get("CognomeNome").trimmed(), QStringLiteral("DUE NUOVO"));
}

TEST(GiocatoriInMemoria, AFailingComputationSavesWhatItChangedBeforeTheError) {
    InstallazioneTemp temp;
    scriviGiocatori(temp, QStringLiteral("Prova"), {giocatore(QStringLiteral("UNO")), giocatore(QStringLiteral("DUE"))});
    FileCasuale file(temp.percorso(fileGiocatori(temp, QStringLiteral("Prova"))), 512, FileCasuale::Apertura::SoloEsistente);
    GiocatoriInMemoria g(file);
    const int errore = numeroErrore([&] {
        g.calcolaESalva([&] {
            g(1).set("CognomeNome", QStringLiteral("PRIMO"));
            g.cambiato(1);
            g(3);  // past the end: 62
            g(2).set("CognomeNome", QStringLiteral("SECONDO"));
            g.cambiato(2);
        });
    });
    file.chiudi();
    EXPECT_EQ(errore, errn::InputPastEnd);
    const std::vector<Record> dopo = leggiGiocatori(temp, QStringLiteral("Prova"));
    EXPECT_EQ(dopo[0].get("CognomeNome").trimmed(), QStringLiteral("PRIMO"));
    EXPECT_EQ(dopo[1].get("CognomeNome").trimmed(), QStringLiteral("DUE"));
}
