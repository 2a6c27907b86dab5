// A whole individual tournament as an arbiter runs it: created in the base-data window, ten players,
// five Italo-Swiss rounds paired automatically and their results entered board by board, then the
// final standings.
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include "core/RecordTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

TEST(TorneoCompleto, TenPlayersFiveItaloSwissRoundsToTheFinalStandings) {
    InstallazioneTemp inst;
    EsitoScenario creazione = eseguiScenario(QStringLiteral("file-cancel\n"
                                                            "click mnuDatiNuovoTorneo\n"
                                                            "set txtTitoloTorneo1 \"Open di Natale\"\n"
                                                            "set txtNomeFileTorneo Natale\n"
                                                            "set txtNumeroTurni 5\n"
                                                            "choose cmbTipoTorneo \"A - Individuale Italo Svizzero\"\n"
                                                            "click cmdAccetta\n"
                                                            "dump sbStatusBar\n"),
                                             inst.cartella());
    ASSERT_EQ(creazione.codice, 0) << creazione.uscita.toStdString();
    EXPECT_TRUE(creazione.uscita.endsWith("Open di Natale |    |  | Turno n.  0 di  5 | Natale\n"))
        << creazione.uscita.toStdString();

    // Ten players in descending rating order, as a draw by rating leaves them.
    std::vector<Record> g;
    for (int i = 1; i <= 10; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [i](Record &r) {
            r.set("EloCorrente", QString::number(2100 - 50 * i));
            r.set("KappaCorrente", "20");
            r.set("Categoria", "1N");
        }));
    scriviGiocatori(inst, "Natale", g);
    QByteArray dt3 = inst.leggi("tornei\\Natale.dt3");
    dt3.replace(441, 4, " 10 ");
    inst.scrivi("tornei\\Natale.dt3", dt3);

    // Each round: pair, store, then the results: White wins on odd boards, draws on even ones.
    QString script;
    for (int r = 1; r <= 5; ++r) {
        script += "answer Yes\nclick mnuElaborazioneTurnoAutomatica\nwait-window frmTorneo\n";
        script += "click mnuInserimentoRisultati\n";
        for (int b = 1; b <= 5; ++b)
            script += b % 2 ? "click cmdInserimento1_0\n" : QStringLiteral("click cmdInserimento\u00BD\n");
    }
    script += "click mnuClassifica\ndump txtTesto\ndump msgStampe\ndump sbStatusBar\n";
    EsitoScenario gioco = eseguiScenario(script, inst.cartella());
    ASSERT_EQ(gioco.codice, 0) << gioco.uscita.toStdString();
    EXPECT_TRUE(gioco.uscita.contains("Classifica al turno 5\n")) << gioco.uscita.toStdString();
    EXPECT_TRUE(gioco.uscita.endsWith("Open di Natale |    |  | Turno n.  5 di  5 | Natale\n"));

    // The standings: ten rows, positions 1 to 10, points never rising down the table, every player
    // met five different opponents, and the winner written into the tournament record.
    QStringList righe = gioco.uscita.split('\n');
    int inizio = righe.indexOf(QRegularExpression("^n\\.\\tSort\\..*"));
    ASSERT_GE(inizio, 0) << gioco.uscita.toStdString();
    double precedente = 1e9;
    for (int i = 1; i <= 10; ++i) {
        QStringList celle = righe[inizio + i].split('\t');
        ASSERT_EQ(celle.size(), 20);
        EXPECT_EQ(celle[0], QString::number(i));
        double punti = QString(celle[11]).replace(',', '.').toDouble();
        EXPECT_LE(punti, precedente);
        precedente = punti;
    }
    for (const Record &r : leggiGiocatori(inst, "Natale")) {
        QSet<QString> avversari;
        for (int t = 0; t < 5; ++t) avversari.insert(r.get("SorteggioAvversario").mid(3 * t, 3));
        EXPECT_EQ(avversari.size(), 5) << r.get("CognomeNome").toStdString();
        EXPECT_FALSE(avversari.contains("000"));
        EXPECT_NE(r.get("PosizioneClassifica").trimmed(), QString());
    }
    Record torneo(layoutRecordTorneo(), inst.leggi("tornei\\Natale.dt3").left(512));
    QString vincitore = righe[inizio + 1].split('\t')[2].trimmed().toUpper();
    EXPECT_EQ(torneo.get("Vincitore").trimmed(), vincitore);
    EXPECT_EQ(torneo.get("MediaElo"), QStringLiteral("1825"));
}
