// The export of a tournament into the three export tables of its database.
#include <gtest/gtest.h>

#include "core/Stato.h"
#include "interchange/EsportaDatabaseTorneo.h"
#include "interchange/RigheTabella.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The name must match NomeFile in Torneo::stato, because the tests look for the export's result at
// this path.
const QString kDatabase = QStringLiteral("tornei\\Prova.mdb");

struct Torneo {
    InstallazioneTemp inst;
    Stato stato{.NomeFile = QStringLiteral("Prova"), .NumeroTurni = 5, .TurnoAttivo = 2};

    explicit Torneo(bool conDatabase = true) {
        // No players are written here: esporta writes the player file afresh before each export,
        // so one test can export different sets of players.
        scriviTorneo(inst, {.giocatori = 0, .turni = 5});
        // A copy of the template stands in as the tournament's own database. With conDatabase
        // false it is left out, and the export has to supply one.
        if (conDatabase) inst.scrivi(kDatabase, inst.leggi(QStringLiteral("tornei\\master.mdb")));
    }
    void esporta(const std::vector<Record> &g) const {
        scriviGiocatori(inst, "Prova", g);
        esportaDatabaseTorneo(Installazione(inst.cartella()), stato, istanteTest().date());
    }
    // Each call opens the database again, so a check reads what the export left on disk.
    Database db() const { return Database(inst.percorso(kDatabase)); }
    QStringList righe(const QString &tabella, const QStringList &colonne) const {
        return righeTabella(db(), tabella, colonne);
    }
};

struct Partite {
    const char *colore, *risultato, *avversari;
};

Record giocatoreCon(int i, const Partite &p, const std::function<void(Record &)> &altro = {}) {
    return giocatore(QStringLiteral("GIOCATORE %1").arg(i), [&](Record &r) {
        r.set("Colore", QString::fromUtf8(p.colore));
        // The result must be three characters after decoding, since the 27 dots fill the field to
        // 30. "1½." counts as three, although the half takes two bytes in UTF-8.
        r.set("Risultato", QString::fromUtf8(p.risultato) + QString(27, u'.'));
        r.set("SorteggioAvversario", QString::fromUtf8(p.avversari));
        // Runs last, so a test can override any field set above.
        if (altro) altro(r);
    });
}

// One coloured round with an opponent gives each player a single result row, so all three tables
// end up with the same number of rows.
std::vector<Record> giocatoriSemplici(int quanti) {
    std::vector<Record> g;
    for (int i = 1; i <= quanti; ++i) g.push_back(giocatoreCon(i, {"b", "1..", "002"}));
    return g;
}

}  // namespace

TEST(EsportaDatabaseTorneo, IntoEmptyTablesOneRowAPlayerAndTheResultsUpToTheActiveRound) {
    Torneo t;
    // Round 3 is paired (TurnoAttivo 2): player 3, unpaired there, has the "b" of the round store.
    t.esporta({
        giocatoreCon(1, {"bnb", "1\u00BD.", "002003002"},
                     [](Record &r) {
                         r.set("EloCorrente", "-1850");
                         r.set("DataNascita", "0503");
                         r.set("TotalePunti", " 1.5");
                         r.set("PosizioneClassifica", "  1");
                         r.set("CodiceScuola", "+12");
                     }),
        giocatoreCon(2, {"nxn", "0..", "001000001"},
                     [](Record &r) {
                         r.set("EloCorrente", " 1850");
                         r.set("DataNascita", "      ");
                     }),
        giocatoreCon(3, {"bbx", ".\u00BDb", "000001000"}, [](Record &r) { r.set("DataNascita", "050395"); }),
    });
    // The sign of the rating moves to EloStimato: "-1850" gives 1850 and 6, " 1850" gives 1850 and
    // 7, and an empty rating gives 0 and 7. A birth date without a year takes 11, so "0503"
    // becomes 05/03/11, and a blank one becomes 11/11/11.
    EXPECT_EQ(t.righe("tblDatiAnagrafici", {"Sorteggio", "CognomeNome", "EloCorrente", "EloStimato",
                                            "DataNascita", "CodiceScuola"}),
              (QStringList{"1|GIOCATORE 1              |1850|6|05/03/11|12",
                           "2|GIOCATORE 2              |1850|7|11/11/11|0",
                           "3|GIOCATORE 3              |0|7|05/03/95|0"}));
    EXPECT_EQ(t.righe("tblDatiClassificaIndividuali", {"Sorteggio", "PosizioneClassifica", "TotalePunti"}),
              (QStringList{"1|1|1.5", "2|0|0", "3|0|0"}));
    // Only rounds 1 and 2 count, so the third-round pairing of players 1 and 2 gives no row.
    // Opponent 000 gives none either: player 2 lacks round 2 and player 3 lacks round 1, although
    // the latter has a colour.
    EXPECT_EQ(t.righe("tblRisultatiIndividuali",
                      {"Sorteggio", "Turno", "Colore", "SorteggioAvversario", "Risultato"}),
              (QStringList{"1|1|b|2|1", "1|2|n|3|\u00BD", "2|1|n|1|0", "3|2|b|1|\u00BD"}));
}

TEST(EsportaDatabaseTorneo, ALaterExportRewritesTheRowsAndDropsThoseOfMissingPlayers) {
    Torneo t;
    t.esporta(giocatoriSemplici(15));
    std::vector<Record> dodici = giocatoriSemplici(12);
    dodici[0].set("CognomeNome", "CAMBIATO");
    t.esporta(dodici);
    // Twelve rows, neither 15 nor 27: the second export removes players 13 to 15 and does not add
    // to the earlier rows.
    for (const char *tabella :
         {"tblDatiAnagrafici", "tblDatiClassificaIndividuali", "tblRisultatiIndividuali"})
        EXPECT_EQ(t.righe(tabella, {"Sorteggio"}).size(), 12) << tabella;
    EXPECT_EQ(t.righe("tblDatiAnagrafici", {"CognomeNome"}).front(),
              QStringLiteral("CAMBIATO").leftJustified(25));
    EXPECT_EQ(t.righe("tblDatiAnagrafici", {"Sorteggio"}).back(), "12");
}

TEST(EsportaDatabaseTorneo, ATournamentWithoutItsDatabaseGetsOneFromTheTemplate) {
    Torneo t(false);
    ASSERT_FALSE(t.inst.esiste(kDatabase));
    t.esporta(giocatoriSemplici(2));
    EXPECT_EQ(t.righe("tblDatiAnagrafici", {"Sorteggio"}), (QStringList{"1", "2"}));
    // One calendar row for each of the five rounds in stato.
    EXPECT_EQ(t.righe("tblCalendario", {"Orario"}).size(), 5);
}

TEST(EsportaDatabaseTorneo, AMissingTableIsADatabaseError) {
    Torneo t;
    // The temporary Database is destroyed at the end of this statement, before the export opens
    // the file.
    t.db().eliminaTabella(QStringLiteral("tblRisultatiIndividuali"));
    EXPECT_THROW(t.esporta(giocatoriSemplici(2)), ErroreBasic);
    // The player rows were written before the missing table was reached, and they stay: the failed
    // export does not undo them.
    EXPECT_EQ(t.righe("tblDatiAnagrafici", {"Sorteggio"}).size(), 2);
}
