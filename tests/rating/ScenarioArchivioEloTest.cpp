// The rating forecast of a last round without results, the results entered, the standings, and the
// tournament posted into the local archive twice, run as one scenario: the forecast's grid against
// its golden copy, and every archive row against the values worked out from the tournament's games
// and the rating table.
#include <gtest/gtest.h>

#include <QDateTime>

#include "core/RecordTorneo.h"
#include "platform/Db.h"
#include "platform/Record.h"
#include "rating/TorneoElo.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"

using namespace talmor;
using namespace talmor::test;

namespace {

const QDateTime kIstante(QDate(2024, 6, 15), QTime(18, 30));

Database archivio(const InstallazioneTemp &inst) { return Database(inst.percorso(QStringLiteral("archivi\\database.mdb"))); }

// Every row a query gives, the named columns joined by blanks (a Null column reads "-").
QStringList righe(const InstallazioneTemp &inst, const QString &sql, const std::vector<const char *> &colonne) {
    QStringList tutte;
    Database db = archivio(inst);
    for (Recordset r = db.apriRecordset(sql); !r.Eof(); r.MoveNext()) {
        QStringList c;
        for (const char *nome : colonne) {
            const QVariant v = r.campo(QString::fromLatin1(nome));
            c << (v.isNull() ? QStringLiteral("-") : v.toString());
        }
        tutte << c.join(u' ');
    }
    return tutte;
}

// Eight players of a five-round tournament on the list "Vescora", round 5 paired without results.
// Seven have an archive code with a rating row in the list; MARINI has K 0, GALLI no code; SALA's
// code is beyond 16 bits. Rounds 1 to 4 set players 1-4 against 5-8; round 5 is 1-2, 3-4, 5-6, 7-8.
// The positions are the standings after round 4.
void torneoVescora(const InstallazioneTemp &inst) {
    scriviTorneo(inst, {.giocatori = 8, .turni = 5, .turnoInCorso = 5, .turnoAttivo = 4, .archivioElo = "Vescora"});
    const QString percorso = QStringLiteral("tornei\\Prova.dt3");
    Record t(layoutRecordTorneo(), inst.leggi(percorso));
    t.set("Localita", "VESCOVATO");
    t.set("DataInizio", "01/06/24");
    t.set("DataFine", "15/06/24");
    t.set("OrarioInizio", "15:30");
    t.set("EloItalia", "SI");
    inst.scrivi(percorso, t.byte());

    auto dati = [](const char *codice, const char *categoria, const char *colori, const char *posizione) {
        return [=](Record &r) {
            r.set("CodiceIndividuale", codice);
            r.set("Categoria", categoria);
            r.set("Colore", colori);
            r.set("PosizioneClassifica", posizione);
        };
    };
    scriviGiocatori(
        inst, "Prova",
        {giocatoreElo("VALLI MARCO", "2300", "10", {{5, "1"}, {6, "½"}, {7, "1"}, {8, "1"}, {2, "."}},
                      dati("1001", "M ", "BNBNB", "2")),
         giocatoreElo("BRUNO LUCA", "1980", "20", {{6, "1"}, {7, "1"}, {8, "1"}, {5, "1"}, {1, "."}},
                      dati("1002", "1N", "BNBNN", "1")),
         giocatoreElo("PERRI ANNA", "1875", "20", {{7, "1"}, {8, "½"}, {5, "1"}, {6, "0"}, {4, "."}},
                      dati("1003", "1N", "BNBNB", "3")),
         giocatoreElo("CONTI PIETRO", "1790", "30", {{8, "1"}, {5, "0"}, {6, "0"}, {7, "0"}, {3, "."}},
                      dati("1004", "2N", "BNBNN", "5")),
         giocatoreElo("MARINI GINO", "1720", "0", {{1, "0"}, {4, "1"}, {3, "0"}, {2, "0"}, {6, "."}},
                      dati("1005", "2N", "NBNBB", "6")),
         giocatoreElo("FERRI ELENA", "1650", "30", {{2, "0"}, {1, "½"}, {4, "1"}, {3, "1"}, {5, "."}},
                      dati("1006", "3N", "NBNBN", "4")),
         giocatoreElo("GALLI SARA", "1580", "30", {{3, "0"}, {2, "0"}, {1, "0"}, {4, "1"}, {8, "."}},
                      dati("0", "3N", "NBNBB", "7")),
         giocatoreElo("SALA IVO", "1500", "45", {{4, "0"}, {3, "½"}, {2, "0"}, {1, "0"}, {7, "."}},
                      dati("123456", "NC", "NBNBN", "8"))});
    inst.scrivi("tornei\\Prova.5", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");

    Database db = archivio(inst);
    const QString riga = QStringLiteral(
        "INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente, KappaCorrente, NumeroValutazioni, "
        "NumeroValutazioniPeriodo, MediaEloAvversari, NumeroPartiteMedia, NumeroPuntiMedia) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const std::vector<QVariantList> elo = {
        {1001, "Vescora", 2290, 10, 200, 12, 1900, 50, 30}, {1002, "Vescora", 1975, 20, 80, 6, 1850, 48, 25},
        {1003, "Vescora", 1880, 20, 40, 0, 1700, 20, 9},    {1004, "Vescora", 1800, 30, 10, 2, 1650, 10, 4},
        {1005, "Vescora", 1720, 20, 30, 5, 1600, 30, 14},   {1006, "Vescora", 1650, 30, 0, 0, 0, 0, 0},
        {123456, "Vescora", 1510, 40, 5, 5, 1580, 5, 2},    {1001, "Altra", 2100, 10, 1, 1, 1, 1, 1}};
    for (const auto &valori : elo) db.esegui(riga, valori);
    for (int codice : {1001, 1002, 1003, 1004, 1005, 123456})
        db.esegui(QStringLiteral("INSERT INTO Anagrafe (idCodice) VALUES (?)"), {codice});
}

}  // namespace

TEST(ScenarioArchivioElo, ForecastResultsStandingsAndTwoPostings) {
    InstallazioneTemp inst;
    torneoVescora(inst);
    const QString script = QString::fromUtf8(
        "clock 15/06/2024 18:30:00\n"
        "click mnuPrevisioniElo\n"
        "dump msgStampe\n"
        "click mnuInserimentoRisultati\n"
        "click cmdInserimento1_0\n"
        "click cmdInserimento½\n"
        "click cmdInserimento0_1\n"
        "click cmdInserimento1_0\n"
        "click mnuClassifica\n"
        "answer OK\n"  // "Aggiornamento dell'archivio Elo"
        "answer OK\n"  // the unlinked player
        "answer OK\n"  // "FATTO!"
        "click mnuAggiornamentoEloArchivio\n"
        "answer OK\n"
        "answer OK\n"
        "answer OK\n"  // "Attenzione: il torneo risulta già aggiornato"
        "click mnuAggiornamentoEloArchivio\n");
    const EsitoScenario e = eseguiScenario(script, inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_EQ(e.uscita.toUtf8(), golden("previsioni_scenario.expected"));

    const QString istante = kIstante.toString(Qt::ISODateWithMs);
    const QString vescora = QString::fromLatin1("Vescora").leftJustified(20, u' ');
    auto nome = [](const char *n) { return QString::fromLatin1(n).leftJustified(25, u' '); };

    // One tournament row, with the standings after round 5: VALLI 4.5, BRUNO 4, FERRI 3.5.
    Database db = archivio(inst);
    {
        Recordset t = db.apriRecordset(QStringLiteral("TorneiAggiornati"));
        ASSERT_EQ(t.RecordCount(), 1);
        EXPECT_EQ(t.campo(QStringLiteral("DataAggiornamento")).toDateTime(), kIstante);
        EXPECT_EQ(t.campo(QStringLiteral("NomeArchivioElo")).toString(), vescora);
        EXPECT_EQ(t.campo(QStringLiteral("DataInizio")).toDate(), QDate(2024, 6, 1));
        EXPECT_EQ(t.campo(QStringLiteral("DataFine")).toDate(), QDate(2024, 6, 15));
        EXPECT_EQ(t.campo(QStringLiteral("OrarioInizio")).toTime(), QTime(15, 30));
        EXPECT_EQ(t.campo(QStringLiteral("Localita")).toString(), QString::fromLatin1("VESCOVATO").leftJustified(20, u' '));
        EXPECT_TRUE(t.campo(QStringLiteral("EloItalia")).toBool());
        // (2300 + 1980 + 1875 + 1790 + 1720 + 1650 + 1580 + 1500) / 8 = 1799.375
        EXPECT_EQ(t.campo(QStringLiteral("MediaElo")).toInt(), 1799);
        EXPECT_EQ(t.campo(QStringLiteral("NumeroTurni")).toInt(), 5);
        EXPECT_EQ(t.campo(QStringLiteral("NumeroGiocatori")).toInt(), 8);
        EXPECT_EQ(t.campo(QStringLiteral("TurnoInCorso")).toInt(), 5);
        EXPECT_EQ(t.campo(QStringLiteral("TurnoAttivo")).toInt(), 5);
        EXPECT_EQ(t.campo(QStringLiteral("PrimoClassificato")).toString(), nome("VALLI MARCO"));
        EXPECT_EQ(t.campo(QStringLiteral("SecondoClassificato")).toString(), nome("BRUNO LUCA"));
        EXPECT_EQ(t.campo(QStringLiteral("TerzoClassificato")).toString(), nome("FERRI ELENA"));
    }
    const QString id = db.apriRecordset(QStringLiteral("TorneiAggiornati")).campo(QStringLiteral("idTorneo")).toString();

    // The rating rows after the five rounds: the new rating of "Nuovo Elo", the counts +5, the
    // average weighted by the games behind it (at most 50), the whole points added. VALLI placed
    // first keeps 2300; MARINI (K 0) and the other list stay as they were.
    EXPECT_EQ(righe(inst, QStringLiteral("SELECT * FROM ArchivioElo ORDER BY idArchivio, idCodice"),
                    {"idCodice", "idArchivio", "EloCorrente", "KappaCorrente", "NumeroValutazioni",
                     "NumeroValutazioniPeriodo", "MediaEloAvversari", "NumeroPartiteMedia", "NumeroPuntiMedia",
                     "DataAggiornamento"}),
              (QStringList{"1001 Altra 2100 10 1 1 1 1 1 -",
                           "1001 Vescora 2300 10 205 17 1881 50 34 " + istante,
                           "1002 Vescora 1986 20 85 11 1841 50 29 " + istante,
                           "1003 Vescora 1857 20 45 5 1690 25 12 " + istante,
                           "1004 Vescora 1736 30 15 7 1655 15 5 " + istante,
                           "1005 Vescora 1720 20 30 5 1600 30 14 -",
                           "1006 Vescora 1722 30 5 5 1933 5 3 " + istante,
                           "123456 Vescora 1491 40 10 10 1743 10 2 " + istante}));
    EXPECT_EQ(righe(inst, QStringLiteral("SELECT * FROM Anagrafe ORDER BY idCodice"), {"idCodice", "DataAggiornamento"}),
              (QStringList{"1001 " + istante, "1002 " + istante, "1003 " + istante, "1004 " + istante, "1005 -",
                           "123456 " + istante}));

    // One history row per posted player: games, points with the half, position, change (the
    // winner's "0 (1° Cl.)" as 0), new rating, average, full performance.
    QStringList storia;
    for (const char *r : {"1001 5 4.5 1   0 2300 1686 2052", "1002 5 4 2   6 1986 1750 1990",
                          "1003 5 3 4   -18 1857 1648 1720", "1004 5 1.5 6   -54 1736 1665 1516",
                          "1006 5 3.5 3   72 1722 1933 2082", "123456 5 0.5 8   -9 1491 1905 1539"})
        storia << id + u' ' + QString::fromUtf8(r) + u' ' + istante;
    EXPECT_EQ(righe(inst, QStringLiteral("SELECT * FROM Aggiornamenti ORDER BY IDGiocatore"),
                    {"IDTorneo", "IDGiocatore", "PartiteGiocate", "PuntiFatti", "PosizioneClassifica", "VariazioneElo",
                     "NuovoElo", "MediaAvversari", "Performance", "DataAggiornamento"}),
              storia);

    // Both sides of every game between two archive players, MARINI's included; none against GALLI.
    QStringList partite;
    for (const char *r :
         {"1001 1 1005 1720 1 B",   "1001 2 1006 1650 ½ N",   "1001 4 123456 1500 1 N", "1001 5 1002 1980 1 B",
          "1002 1 1006 1650 1 B",   "1002 3 123456 1500 1 B", "1002 4 1005 1720 1 N",   "1002 5 1001 2300 0 N",
          "1003 2 123456 1500 ½ N", "1003 3 1005 1720 1 B",   "1003 4 1006 1650 0 N",   "1003 5 1004 1790 ½ B",
          "1004 1 123456 1500 1 B", "1004 2 1005 1720 0 N",   "1004 3 1006 1650 0 B",   "1004 5 1003 1875 ½ N",
          "1005 1 1001 2300 0 N",   "1005 2 1004 1790 1 B",   "1005 3 1003 1875 0 N",   "1005 4 1002 1980 0 B",
          "1005 5 1006 1650 0 B",   "1006 1 1002 1980 0 N",   "1006 2 1001 2300 ½ B",   "1006 3 1004 1790 1 N",
          "1006 4 1003 1875 1 B",   "1006 5 1005 1720 1 N",   "123456 1 1004 1790 0 N", "123456 2 1003 1875 ½ B",
          "123456 3 1002 1980 0 N", "123456 4 1001 2300 0 B"})
        partite << id + u' ' + QString::fromUtf8(r);
    EXPECT_EQ(righe(inst, QStringLiteral("SELECT * FROM RisultatiIndividuali ORDER BY idGiocatore, Turno"),
                    {"IDTorneo", "idGiocatore", "Turno", "IdAvversario", "EloAvversario", "Risultato", "Colore"}),
              partite);
}
