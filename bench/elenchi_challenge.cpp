// The circuit listings on large data: the participant listing of 5,000 players with its club,
// region and school lookups (wanted under 1 s), the qualification listing of 2,000 rows (wanted
// under 500 ms) and the membership check of a 30,000-row junior list against those players beyond
// the listing (wanted under 1 s). Each runs three times; the best time is kept.
#include <QAction>
#include <QApplication>

#include <cstdio>

#include "circuits/Challenge.h"
#include "circuits/reports/ElenchiChallenge.h"
#include "circuits/ui/PannelloReportChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/RecordTorneo.h"
#include "core/ui/Applicazione.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/Record.h"
#include "platform/ui/FlexGrid.h"
#include "support/Challenges.h"
#include "support/Dbf.h"
#include "support/InstallazioneTemp.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

namespace {
constexpr int kGiocatori = 5000;
constexpr int kQualificazioni = 2000;
constexpr int kJuniores = 30000;
}  // namespace

int main(int argc, char **argv) {
    // Without a display the offscreen platform is forced, and this has to happen before
    // QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    AppTest t;
    // This is the club the players below refer to by its code, so their club lookup has a row to
    // find.
    aggiungiCircoloArchivio(t.installazione, "AA", "CIRCOLO AA");
    ChallengeProva prova{.nome = QStringLiteral("bench"), .database = true};
    // 7919 shares no factor with 5000, so the remainders take each value from 0 to 4999 once: the
    // names are distinct but out of order (player 1 gets 2919, player 2 gets 838), which leaves a
    // listing by name real sorting to do.
    for (int i = 1; i <= kGiocatori; ++i)
        prova.recordGiocatori.push_back(giocatoreChallengeCon(
            QStringLiteral("COGNOME%1 NOME%1").arg((i * 7919) % kGiocatori), i,
            {{"ProvinciaResidenza", "MI"}, {"SiglaCircolo", "AA"}, {"CodiceScuola", "12"}}));
    // Ids are padded to three digits, 001 to 200, the same form the qualification rows use.
    for (int i = 1; i <= 200; ++i) {
        Record torneo(layoutRecordTorneo());
        torneo.set("idTorneo", QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
        torneo.set("DataInizio", "05/03/04");
        prova.tornei.push_back(torneo);
    }
    scriviChallenge(t.installazione, prova);
    {
        // The inner scope destroys the transaction and then the database before the window is
        // loaded.
        Database db(t.installazione.percorso(QStringLiteral("Challenges\\bench.mdb")));
        // One transaction covers all the inserts, so they are not committed one at a time.
        Transazione tr(db);
        // Each row has its own player, and `i % 200 + 1` cycles through the tournaments: row 199
        // gives 200, row 200 gives 001, so each tournament receives ten rows.
        for (int i = 1; i <= kQualificazioni; ++i)
            db.esegui(QStringLiteral("INSERT INTO PerformancesIndividuali (idGiocatore, idTorneo, Qualificazione) "
                                     "VALUES (?, ?, ?)"),
                      {QString::number(i), QStringLiteral("%1").arg(i % 200 + 1, 3, 10, QLatin1Char('0')), true});
        tr.conferma();
    }
    std::vector<RecordDbf> juniores;
    // Juniors 0 to 4999 bear the same surname and name as a player; the other 25,000 match nobody,
    // so the comparison meets both cases.
    for (int i = 0; i < kJuniores; ++i)
        juniores.push_back({{QStringLiteral("COGNOME%1").arg(i), QStringLiteral("NOME%1").arg(i), "M", "2012",
                             QString::number(100000 + i)}});
    t.installazione.scrivi(QStringLiteral("fsi\\junio.dbf"),
                           dbf({{"COGNOME", 'C', 20}, {"NOME", 'C', 20}, {"SESSO", 'C', 1}, {"ANNO", 'C', 4},
                                {"TESSERA", 'C', 10}},
                               juniores));
    // All the data is on disk by now, and the window is loaded once, outside the timings.
    frmChallenge &f = t.app().forms().carica<frmChallenge>();
    QAction *partecipanti = f.azione(QStringLiteral("mnuElencoPartecipanti"));
    QAction *qualificazioni = f.azione(QStringLiteral("mnuElencoQualificazioni"));
    QAction *controllo = f.azione(QStringLiteral("mnuElaborazioniControlloTesseramenti"));

    const double elenco = bench::migliorDiTre([&] { partecipanti->trigger(); });
    const double qualificate = bench::migliorDiTre([&] { qualificazioni->trigger(); });
    // This must run before the comparison below, which works on the grids it fills.
    const double tutto = bench::migliorDiTre([&] { controllo->trigger(); });
    // The comparison alone, on the grids the command leaves.
    GridData &stampe = f.pannello<PannelloReportChallenge>().msgStampe()->dati();
    GridData &lista = f.findChild<FlexGrid *>(QStringLiteral("msgCorrezioniAnagrafiche"))->dati();
    // Each pass resets the grid to 14 columns, so the three runs start from the same width
    // whatever the last one left. The callback does nothing and adds no work of its own to the
    // figure.
    const double confronto = bench::migliorDiTre([&] {
        stampe.setCols(14);
        aggiungiTessere(stampe, lista, [](int, int) {});
    });
    std::printf("participant listing: %.1f ms for %d players (wanted < 1000)\n", elenco, kGiocatori);
    std::printf("qualification listing: %.1f ms for %d rows (wanted < 500)\n", qualificate, kQualificazioni);
    // The total includes the listing, so its time is to be subtracted before comparing with the
    // limit: 1500 ms in all with a 700 ms listing leaves 800.
    std::printf("membership check: %.1f ms in all, %.1f ms comparing %d juniors (wanted < 1000 beyond the listing)\n",
                tutto, confronto, kJuniores);
    // The limits are only printed; the exit status does not depend on the times.
    return 0;
}
