// A whole individual tournament as an arbiter runs it: created in the base-data window, ten players,
// five Italo-Swiss rounds paired automatically and their results entered board by board, then the
// final standings.
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include "core/RecordTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/TestoPdf.h"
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

// A Swiss of 19 players as an arbiter runs it from the menus: created with "Num. Gioc." 19, every
// player registered by hand, the draw by rating (which adds the dummy of an odd field), round 1
// paired by the program and rounds 2 to 5 by the shipped engine through its start script, each
// stored with its results; then the standings printed to the PDF file chosen and made an HTML page,
// without a message on the way but the questions of the commands.
TEST(TorneoCompleto, NineteenPlayerSwissFromTheMenusToThePrintedStandings) {
    InstallazioneTemp inst;
    inst.installaMotori();
    const QStringList nomi = {"rossi mario",  "bianchi anna",   "verdi luca",    "neri paola",   "gialli piero",
                              "bruno carla",  "conti sergio",   "ferri elena",   "galli marco",  "costa giulia",
                              "fontana luigi", "rizzi sara",    "moretti paolo", "barbieri marta", "lombardi ugo",
                              "colombo rita", "ricci dario",    "marino lisa",   "greco enzo"};
    QString script = QStringLiteral("clock 21/12/2026 10:30:00\n"
                                    "real-processes\n"
                                    "file-cancel\n"
                                    "click mnuDatiNuovoTorneo\n"
                                    "set txtTitoloTorneo1 \"Open di Natale\"\n"
                                    "set txtNomeFileTorneo Natale\n"
                                    "set txtNumeroTurni 5\n"
                                    "set txtNumeroGiocatori 19\n"
                                    "choose cmbTipoTorneo \"S - Individuale Svizzero\"\n"
                                    "click cmdAccetta\n"
                                    "click mnuIscrizioni\n");
    for (int i = 0; i < nomi.size(); ++i)
        script += QStringLiteral("click cmdIscrizioneIndividuale\n"
                                 "set frmDatiIndividualiGiocatore.txtCognomeNome \"%1\"\n"
                                 "set frmDatiIndividualiGiocatore.txtEloItalia %2\n"
                                 "click cmdAccettaDati\n")
                      .arg(nomi[i])
                      .arg(2100 - 25 * i);
    script += QStringLiteral("answer OK\nclick mnuSorteggioDecrescente1\n");
    // Each round: the colour question of round 1 or the engine's notice, the store question, then the
    // results board by board: White wins on odd boards, draws on even ones.
    for (int r = 1; r <= 5; ++r) {
        script += r == 1 ? QStringLiteral("answer Yes\n") : QStringLiteral("answer OK\n");
        script += QStringLiteral("answer Yes\nclick mnuElaborazioneTurnoAutomatica\nwait-window frmTorneo\n"
                                 "click mnuInserimentoRisultati\n");
        for (int b = 1; b <= 10; ++b)
            script += b % 2 ? QStringLiteral("click cmdInserimento1_0\n") : QStringLiteral("click cmdInserimento\u00BD\n");
    }
    script += QStringLiteral("dump sbStatusBar\n"
                             "printer 1 txt/Classifica.pdf\n"
                             "click mnuSceltaStampante\n"
                             "click mnuClassifica\n"
                             "font Arial 10\n"
                             "answer OK\n"
                             "click cmdStampa\n"
                             "click cmdNuovoHTML\n");
    EsitoScenario e = eseguiScenario(script, inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();

    QString attesa = QStringLiteral("PROMPT file-open Scelta torneo. | \n"
                                    "PROMPT msgbox Fine operazione | FATTO!\n"
                                    "PROMPT msgbox Primo turno svizzero | Bianco sulla prima scacchiera? (Annulla => "
                                    "sorteggio).\n"
                                    "PROMPT msgbox TALMOR | Elaborato turno n.  1\\n\\nMemorizzo i dati?\n");
    for (int r = 2; r <= 5; ++r)
        attesa += QStringLiteral("PROMPT msgbox TALMOR | Proseguo accoppiamento\n"
                                 "PROMPT msgbox TALMOR | Elaborato turno n.  %1\\n\\nMemorizzo i dati?\n")
                      .arg(r);
    attesa += QStringLiteral("Open di Natale |    |  | Turno n.  5 di  5 | Natale\n"
                             "PROMPT printer  | \n"
                             "PROMPT font  | Arial\n"
                             "PROMPT msgbox Fine operazione | FATTO!\n");
    EXPECT_EQ(e.uscita, attesa);

    // Five rounds stored: every player, the dummy too, has an opponent and a result in each.
    for (int r = 1; r <= 5; ++r) EXPECT_TRUE(inst.esiste(QStringLiteral("tornei\\Natale.%1").arg(r))) << r;
    const std::vector<Record> giocatori = leggiGiocatori(inst, "Natale");
    ASSERT_EQ(giocatori.size(), 20u);
    EXPECT_EQ(giocatori[19].get("CognomeNome").trimmed(), QStringLiteral("ZZ - FORFAIT"));
    for (const Record &g : giocatori) {
        SCOPED_TRACE(g.get("CognomeNome").toStdString());
        EXPECT_FALSE(g.get("Risultato").left(5).contains(u'.'));
        for (int t = 0; t < 5; ++t) EXPECT_NE(g.get("SorteggioAvversario").mid(3 * t, 3), QStringLiteral("000"));
    }
    Record torneo(layoutRecordTorneo(), inst.leggi("tornei\\Natale.dt3").left(512));
    EXPECT_EQ(torneo.get("NumeroGiocatori").trimmed(), QStringLiteral("20"));
    EXPECT_EQ(torneo.get("TurnoInCorso"), QStringLiteral("5 "));
    EXPECT_EQ(torneo.get("DataInizio"), QStringLiteral("21/12/26"));

    // The standings in the PDF chosen and in the HTML page, every player named.
    const std::optional<QString> pdf = testoPdf(inst.percorso("txt\\Classifica.pdf"));
    ASSERT_TRUE(pdf) << "pdftotext is not installed or did not finish";
    const QString testo = spaziSingoli(*pdf);
    ASSERT_TRUE(inst.esiste("html\\natale_classifica_al_turno_5.html"));
    const QString pagina = QString::fromLatin1(inst.leggi("html\\natale_classifica_al_turno_5.html"));
    for (const QString &atteso : {QStringLiteral("Open di Natale"), QStringLiteral("Classifica al turno 5")}) {
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
        EXPECT_TRUE(pagina.contains(atteso)) << atteso.toStdString();
    }
    for (const QString &n : nomi) {
        QStringList parole = n.split(u' ');
        for (QString &p : parole) p[0] = p[0].toUpper();
        const QString nome = parole.join(u' ');
        EXPECT_TRUE(testo.contains(nome)) << nome.toStdString();
        EXPECT_TRUE(pagina.contains(nome, Qt::CaseInsensitive)) << nome.toStdString();
    }
    EXPECT_EQ(testo.count(u'\f'), 1);  // one page
}
