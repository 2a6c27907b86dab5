// A finished tournament's new players exported into the archive and the tournament into its
// database, from the main window's "Utilità" menu, as scenarios.
#include <gtest/gtest.h>

#include <QDate>

#include "interchange/RigheTabella.h"
#include "platform/Db.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Fixes the time of the run, day before month, so that DataInserimento can be compared exactly as
// 2026-12-21T10:30:00.000.
const QString kOrologio = QStringLiteral("clock 21/12/2026 10:30:00\n");

// Padded to 25 characters, as the list and the archive show it; the player records are built from
// the trimmed form.
QString nome(int i) {
    return QStringLiteral("GIOCATORE %1").arg(i).leftJustified(25);
}

// An 8-player Swiss of 3 rounds, all played. Players 3 and 7 have no code (but a rating); the others
// are in the archive with codes 1, 2, 4, 5, 6, 8 and rated in the list "LOC".
void torneoFinito(const InstallazioneTemp &inst) {
    scriviTorneo(inst, {.titolo1 = QStringLiteral("Prova"),
                        .giocatori = 8,
                        .turni = 3,
                        .turnoInCorso = 3,
                        .turnoAttivo = 3,
                        .tipo = QStringLiteral("S"),
                        .archivioElo = QStringLiteral("LOC")});
    struct Tavolo {
        int bianco, nero;
        const char *risultatoBianco;
    };
    // One row per round, white first. The games are listed once and both players' histories are
    // derived from them below, so the two sides cannot disagree.
    const Tavolo turni[3][4] = {
        {{1, 5, "1"}, {6, 2, "\u00BD"}, {3, 7, "0"}, {8, 4, "1"}},
        {{2, 1, "0"}, {5, 3, "1"}, {7, 8, "\u00BD"}, {4, 6, "1"}},
        {{1, 7, "\u00BD"}, {3, 2, "1"}, {4, 5, "0"}, {6, 8, "1"}},
    };
    // Indexed by player number minus 1 and extended by one round per pass. Player 1 ends with
    // "bnb", "11½" and "005002007".
    QString colore[8], risultato[8], avversari[8];
    for (int r = 0; r < 3; ++r) {
        QByteArray file;
        for (const Tavolo &t : turni[r]) {
            const QString rb = QString::fromUtf8(t.risultatoBianco);
            // Black's result mirrors white's: 1 and 0 swap, and a draw stays ½ for both.
            const QString rn = rb == QStringLiteral("1")   ? QStringLiteral("0")
                               : rb == QStringLiteral("0") ? QStringLiteral("1")
                                                           : rb;
            colore[t.bianco - 1] += u'b';
            colore[t.nero - 1] += u'n';
            risultato[t.bianco - 1] += rb;
            risultato[t.nero - 1] += rn;
            avversari[t.bianco - 1] += QStringLiteral("%1").arg(t.nero, 3, 10, QLatin1Char('0'));
            avversari[t.nero - 1] += QStringLiteral("%1").arg(t.bianco, 3, 10, QLatin1Char('0'));
            // A round file holds one number per line, white and then black, board after board.
            file += QByteArray::number(t.bianco) + "\r\n" + QByteArray::number(t.nero) + "\r\n";
        }
        inst.scrivi(QStringLiteral("tornei\\Prova.%1").arg(r + 1), file);
    }
    std::vector<Record> g;
    Database archivio(inst.percorso(QStringLiteral("archivi\\database.mdb")));
    for (int i = 1; i <= 8; ++i) {
        const bool nuovo = i == 3 || i == 7;
        g.push_back(giocatore(nome(i).trimmed(), [&](Record &r) {
            r.set("Colore", colore[i - 1]);
            // Three results and 27 dots fill the field's 30 rounds.
            r.set("Risultato", risultato[i - 1] + QString(27, u'.'));
            r.set("SorteggioAvversario", avversari[i - 1]);
            r.set("EloCorrente", QStringLiteral(" %1").arg(2000 - 10 * i));
            r.set("KappaCorrente", "20");
            r.set("Sesso", "M");
            r.set("DataNascita", "010190");
            // A code of "0" marks a player as unknown to the archive; the export list offers
            // exactly these two.
            r.set("CodiceIndividuale", nuovo ? QStringLiteral("0") : QString::number(i));
        }));
        // Skipping players 3 and 7 leaves gaps at codes 3 and 7 in the archive, and the export is
        // expected to fill them.
        if (nuovo) continue;
        archivio.esegui(QStringLiteral("INSERT INTO Anagrafe (idCodice, CognomeNome) VALUES (?, ?)"),
                        {i, nome(i)});
        archivio.esegui(
            QStringLiteral("INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente, KappaCorrente) "
                           "VALUES (?, 'LOC', ?, 20)"),
            {i, 2000 - 10 * i});
    }
    scriviGiocatori(inst, "Prova", g);
}

}  // namespace

TEST(ScenarioEsportazioni, NewPlayersIntoTheArchiveThenTheTournamentIntoItsDatabase) {
    InstallazioneTemp inst;
    torneoFinito(inst);
    // The first click opens the panel and the export closes it; opening it again shows whether
    // anyone is still to be exported. The database is created last, so that it picks up the codes
    // just assigned. The OK is queued ahead of the click whose closing message it answers.
    EsitoScenario e = eseguiScenario(kOrologio + QStringLiteral("click mnuUtilitaExportNuovi\n"
                                                                "dump lstExportArchivio\n"
                                                                "click cmdExportArchivio\n"
                                                                "state fraExportArchivio\n"
                                                                "click mnuUtilitaExportNuovi\n"
                                                                "dump lstExportArchivio\n"
                                                                "click cmdFineExport\n"
                                                                "answer OK\n"
                                                                "click mnuCreaDatabaseAccess\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // The two new players ticked; the panel hidden after the export; nobody listed the second time.
    QStringList uscita = e.uscita.split(u'\n');
    // Four lines and the empty piece after the last line end. The second list dump adds no line,
    // because the list is empty by then.
    ASSERT_EQ(uscita.size(), 5) << e.uscita.toStdString();
    EXPECT_EQ(uscita[0], QStringLiteral("[x] ") + nome(3));
    EXPECT_EQ(uscita[1], QStringLiteral("[x] ") + nome(7));
    EXPECT_TRUE(uscita[2].startsWith(QStringLiteral("fraExportArchivio ")) &&
                uscita[2].contains(QStringLiteral(" visible=0 ")))
        << uscita[2].toStdString();
    EXPECT_EQ(uscita[3], QStringLiteral("PROMPT msgbox Fine operazione | FATTO!"));

    Database archivio(inst.percorso(QStringLiteral("archivi\\database.mdb")));
    EXPECT_EQ(
        righeTabella(archivio,
                     QStringLiteral("SELECT * FROM Anagrafe WHERE idCodice IN (3, 7) ORDER BY idCodice"),
                     {"idCodice", "CognomeNome", "DataDiNascita", "DataInserimento"}),
        (QStringList{
            QStringLiteral("3|") + nome(3) + QStringLiteral("|1990-01-01|2026-12-21T10:30:00.000"),
            QStringLiteral("7|") + nome(7) + QStringLiteral("|1990-01-01|2026-12-21T10:30:00.000")}));
    // The rating comes from the tournament, 2000 - 10 * 3 = 1970 and 2000 - 10 * 7 = 1930, but the
    // K written is 45 and not the 20 of the player records.
    EXPECT_EQ(
        righeTabella(archivio,
                     QStringLiteral("SELECT * FROM ArchivioElo WHERE idCodice IN (3, 7) ORDER BY idCodice"),
                     {"idCodice", "idArchivio", "EloCorrente", "KappaCorrente"}),
        (QStringList{"3|LOC|1970|45", "7|LOC|1930|45"}));
    const std::vector<Record> g = leggiGiocatori(inst, "Prova");
    // The code field is six characters wide, so "3" and five blanks come before the "45". Export
    // changes the tournament's own player records as well as the archive.
    EXPECT_EQ(g[2].get("CodiceIndividuale") + g[2].get("KappaCorrente"), "3     45");
    EXPECT_EQ(g[6].get("CodiceIndividuale") + g[6].get("KappaCorrente"), "7     45");

    Database torneo(inst.percorso(QStringLiteral("tornei\\Prova.mdb")));
    const QStringList anagrafici =
        righeTabella(torneo, QStringLiteral("tblDatiAnagrafici"), {"Sorteggio", "CodiceIndividuale"});
    // Players 3 and 7 appear with their new codes and not 0, which depends on the export having
    // run first.
    EXPECT_EQ(anagrafici, (QStringList{"1|1", "2|2", "3|3", "4|4", "5|5", "6|6", "7|7", "8|8"}));
    // Player 1 won against 5 and 2 and drew with 7: 1 + 1 + 0.5 = 2.5.
    EXPECT_EQ(
        righeTabella(torneo, QStringLiteral("tblDatiClassificaIndividuali"), {"Sorteggio", "TotalePunti"})
            .front(),
        "1|2.5");
    const QStringList risultati =
        righeTabella(torneo, QStringLiteral("tblRisultatiIndividuali"),
                     {"Sorteggio", "Turno", "Colore", "SorteggioAvversario", "Risultato"});
    // 8 players by 3 rounds, one row for each player in each round, so a game takes two rows. The
    // first three rows are player 1's rounds in order.
    ASSERT_EQ(risultati.size(), 24);
    EXPECT_EQ(risultati.mid(0, 3), (QStringList{"1|1|b|5|1", "1|2|n|2|1", "1|3|b|7|\u00BD"}));
}

TEST(ScenarioEsportazioni, RinunciaWritesNothingAndAnUntickedPlayerIsListedAgain) {
    InstallazioneTemp inst;
    torneoFinito(inst);
    // The whole file is kept as bytes, so that the comparison after closing the panel catches a
    // change in any table.
    const QByteArray archivio = inst.leggi(QStringLiteral("archivi\\database.mdb"));
    EsitoScenario e = eseguiScenario(kOrologio + QStringLiteral("click mnuUtilitaExportNuovi\n"
                                                                "click cmdFineExport\n"
                                                                "state fraExportArchivio\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("visible=0"))) << e.uscita.toStdString();
    EXPECT_EQ(inst.leggi(QStringLiteral("archivi\\database.mdb")), archivio);
    // The records were written with K 20, so a 45 would betray an export that should not have
    // taken place.
    for (const Record &r : leggiGiocatori(inst, "Prova")) EXPECT_NE(r.get("KappaCorrente"), "45");

    // Runs on the same installation, which the first run left unchanged. Row 0 is player 3, whose
    // tick is removed, so player 7 alone is exported.
    e = eseguiScenario(kOrologio + QStringLiteral("click mnuUtilitaExportNuovi\n"
                                                  "tick lstExportArchivio 0 0\n"
                                                  "click cmdExportArchivio\n"
                                                  "click mnuUtilitaExportNuovi\n"
                                                  "dump lstExportArchivio\n"),
                       inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // Player 3 still has no code, so he is offered again, and ticked again: the removed tick is
    // not remembered.
    EXPECT_EQ(e.uscita, QStringLiteral("[x] ") + nome(3) + QStringLiteral("\n"));
    // Player 7 gets code 3 here, not 7: codes go to the exported players from the first gap in the
    // archive, whatever their number in the tournament.
    EXPECT_EQ(leggiGiocatori(inst, "Prova")[6].get("CodiceIndividuale"),
              QStringLiteral("3").leftJustified(6));
}
