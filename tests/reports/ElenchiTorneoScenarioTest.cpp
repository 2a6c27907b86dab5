// A round robin run from the program, then its three reports: every round, the prize draw list and
// the playing calendar with its web page.
#include <gtest/gtest.h>

#include <QSet>

#include "core/RecordTorneo.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The grid rows printed from the line that begins with `inizio` on, up to the next line that is not
// a grid row (a dump that follows at once runs on).
QStringList righeDopo(const QString &uscita, const QString &inizio) {
    const QStringList righe = uscita.split('\n');
    int i = 0;
    while (i < righe.size() && !righe[i].startsWith(inizio)) ++i;
    QStringList r;
    for (; i < righe.size() && righe[i].contains('\t'); ++i) r << righe[i];
    return r;
}

}  // namespace

TEST(ElenchiTorneoScenario, RoundRobinListingPrizeDrawAndCalendar) {
    InstallazioneTemp inst;
    // "Sociale": a round robin of 4 players in 3 rounds from 5 March 2005, its database with a
    // calendar of 3 rows.
    EsitoScenario creazione =
        eseguiScenario(QStringLiteral("clock 05/03/2005 10:00:00\n"
                                      "file-cancel\n"
                                      "click mnuDatiNuovoTorneo\n"
                                      "set txtTitoloTorneo1 \"Torneo Sociale\"\n"
                                      "set txtNomeFileTorneo Sociale\n"
                                      "set txtNumeroTurni 3\n"
                                      "set txtDataInizio 05/03/2005\n"
                                      "choose cmbTipoTorneo \"I - Individuale Italiana\"\n"
                                      "click cmdAccetta\n"),
                       inst.cartella());
    ASSERT_EQ(creazione.codice, 0) << creazione.uscita.toStdString();
    std::vector<Record> g;
    for (const char *nome : {"ROSSI MARIO", "BIANCHI LUCA", "VERDI ANNA", "NERI PIA"})
        g.push_back(giocatore(QString::fromUtf8(nome), [](Record &r) {
            r.set("EloCorrente", " 1500");
            r.set("Categoria", "NC");
        }));
    scriviGiocatori(inst, "Sociale", g);
    Record torneo(layoutRecordTorneo(), inst.leggi("tornei\\Sociale.dt3").left(512));
    torneo.set("NumeroGiocatori", " 4");
    inst.scrivi("tornei\\Sociale.dt3", torneo.byte());

    // Rounds 1 and 2 paired and their results entered; round 3 paired only.
    QString gioco = QStringLiteral("clock 05/03/2005 10:00:00\n");
    for (int r = 1; r <= 3; ++r) {
        gioco += "answer Yes\nclick mnuElaborazioneTurnoAutomatica\nwait-window frmTorneo\n";
        if (r < 3)
            gioco += "click mnuInserimentoRisultati\nclick cmdInserimento1_0\nclick cmdInserimento0_1\n";
    }
    EsitoScenario torneoGiocato = eseguiScenario(gioco, inst.cartella());
    ASSERT_EQ(torneoGiocato.codice, 0) << torneoGiocato.uscita.toStdString();

    // The reports, in a program started anew (the entry is offered once every round is paired).
    EsitoScenario e = eseguiScenario(QStringLiteral("clock 05/03/2005 10:00:00\n"
                                                    "state mnuStampaInteroTorneoItaliana\n"
                                                    "click mnuStampaInteroTorneoItaliana\n"
                                                    "dump txtTesto\n"
                                                    "dump msgStampe\n"
                                                    "click mnuElencoSorteggiato\n"
                                                    "dump msgStampe\n"
                                                    "click mnuStampaCalendario\n"
                                                    "dump msgStampe\n"
                                                    "click cmdNuovoHTML\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    const std::string uscita = e.uscita.toStdString();
    EXPECT_TRUE(
        e.uscita.contains("mnuStampaInteroTorneoItaliana caption=\"Accoppiamenti e risultati intero torneo "
                          "italiana\" visible=1 enabled=1\n"))
        << uscita;
    EXPECT_TRUE(e.uscita.contains("\nAccoppiamenti e Risultati Torneo\n")) << uscita;
    EXPECT_FALSE(e.uscita.contains("PROMPT")) << uscita;

    // The listing: 17 rows, the two results of rounds 1 and 2, round 3 open.
    const QStringList lista = righeDopo(e.uscita, "n. \t");
    ASSERT_GE(lista.size(), 18) << uscita;
    EXPECT_TRUE(lista[17].startsWith("N.\t")) << uscita;  // nothing after the last board
    EXPECT_EQ(lista[1].split('\t')[3], "Turno n.  1");
    EXPECT_EQ(lista[13].split('\t')[3], "Turno n.  3");
    QStringList risultati;
    for (int r : {3, 4, 9, 10, 15, 16}) risultati << lista[r].split('\t')[14];
    EXPECT_EQ(risultati, (QStringList{"1 - 0", "0 - 1", "1 - 0", "0 - 1", "____ - ____", "____ - ____"}))
        << uscita;

    // The prize list: the four players once each, numbered 1 to 4.
    const QStringList premi = righeDopo(e.uscita, "N.\tGiocatore\t");
    ASSERT_GE(premi.size(), 6) << uscita;
    EXPECT_TRUE(premi[5].startsWith("\tTurno")) << uscita;
    QSet<QString> nomi;
    for (int r = 1; r <= 4; ++r) {
        const QStringList celle = premi[r].split('\t');
        EXPECT_EQ(celle[0], QString::number(r));
        nomi.insert(celle[1].trimmed());
    }
    EXPECT_EQ(nomi, (QSet<QString>{"Rossi Mario", "Bianchi Luca", "Verdi Anna", "Neri Pia"}));

    // The calendar of the base-data window's three rows, and its page.
    const QStringList calendario = righeDopo(e.uscita, "\tTurno");
    ASSERT_EQ(calendario.size(), 4) << uscita;
    EXPECT_EQ(calendario[1], "\tTurno n.  1\tsabato, 5 mar 2005\tore 15:00");
    EXPECT_EQ(calendario[3], "\tTurno n.  3\tsabato, 5 mar 2005\tore 15:00");
    EXPECT_TRUE(inst.esiste("html\\sociale_calendario_della_manifestazione..html"));
}
