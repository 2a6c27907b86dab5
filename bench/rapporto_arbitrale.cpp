// The final arbiter's report of an event of 10 members x 500 players and 10 arbiters on the
// recording printer (wanted under 2 s, with the pages per second) and the validation of its data
// (wanted under 300 ms).
#include <QApplication>

#include <chrono>
#include <cstdio>

#include "events/Festival.h"
#include "events/RapportoArbitrale.h"
#include "events/ValidazioneFestival.h"
#include "platform/Db.h"
#include "platform/StampanteRegistrata.h"
#include "support/InstallazioneTemp.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

namespace {
// Fills a festival database in a temporary installation, times two operations on it and prints the
// figures next to their limits. The rows go in through a connection that lives only in the inner
// block, so it is gone before the report and the validation are handed the installation. The
// report draws on a recording printer, whose list of operations is read afterwards to count the
// pages. The limits are only printed: the exit code is 0 whatever the times.
constexpr int kMembri = 10;
constexpr int kGiocatori = 500;

using bench::millisecondi;
}  // namespace

int main(int argc, char **argv) {
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that. A value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qa(argc, argv);
    AppTest t;
    const Installazione &inst = t.app().installazione();
    creaFestival(inst, QStringLiteral("Bench"));
    {
        Database db = apriFestivalCorrente(inst);
        db.esegui(QStringLiteral("CREATE TABLE tblDatiTornei (Denominazione TEXT(30), DataInizio DATETIME, DataFine "
                                 "DATETIME, TipoRegolamento TEXT(30), TempoDiRiflessione TEXT(30), NumeroTurni "
                                 "INTEGER, TipoAccoppiamento TEXT(30), TipoGara TEXT(30))"));
        db.esegui(QStringLiteral("CREATE TABLE tblArbitri (DenominazioneGara TEXT(30), CognomeNomeArbitro TEXT(30), "
                                 "TitoloArbitro TEXT(3), NumeroTesseraFSI TEXT(12), RuoloNelTorneo TEXT(30), "
                                 "Giudizio TEXT(255))"));
        db.esegui(QStringLiteral(
            "CREATE TABLE tblGiocatoriFestival (CognomeNome TEXT(30), Torneo TEXT(25), Categoria TEXT(2), "
            "DataDiNascita DATETIME, Indirizzo TEXT(30), CAP TEXT(5), Citta TEXT(20), Provincia TEXT(2), "
            "NazioneFIDE TEXT(3), CodiceFSI TEXT(12), EloItalia INTEGER, EloFIDE INTEGER, Circolo TEXT(30), "
            "Documento TEXT(30), PromozioneOttenuta TEXT(10), FareTesseramento YESNO, TipoTesseramentoDaFare "
            "TEXT(15), KappaEloItalia INTEGER, VariazioneEloItalia INTEGER, Punti SINGLE, Buholz SINGLE, Scarto "
            "SINGLE, Classifica INTEGER, TurniAssenza TEXT(50), AssenteGiustificato YESNO)"));
        // One transaction covers all 5,021 inserts (1 festival, 10 tournaments, 10 arbiters, 5,000
        // players); without it SQLite would commit each insert on its own and the setup would take
        // far longer.
        Transazione tr(db);
        db.esegui(QStringLiteral("INSERT INTO tblDatiFestival (Denominazione) VALUES ('BENCH')"));
        for (int m = 1; m <= kMembri; ++m) {
            // Padded to two digits, so member 3 is TORNEO 03. The same string goes into the
            // tournament row and into the Torneo column of its players, which is what ties the two
            // tables together.
            const QString torneo = QStringLiteral("TORNEO %1").arg(m, 2, 10, QLatin1Char('0'));
            db.esegui(QStringLiteral("INSERT INTO tblDatiTornei (Denominazione, NumeroTurni) VALUES (?, 9)"), {torneo});
            db.esegui(QStringLiteral("INSERT INTO tblArbitri (CognomeNomeArbitro, TitoloArbitro, RuoloNelTorneo, "
                                     "Giudizio) VALUES (?, 'AN', 'Arbitro Principale', 'Non pertinente')"),
                      {QStringLiteral("ARBITRO %1").arg(m)});
            // The different prime divisors spread the optional fields so that they fall in varying
            // combinations. Player 77 (7 x 11) has a null CodiceFSI and a document; player 76 (4 x
            // 19) has a code, no document and the absence string "-- 3". Every 17th player gets
            // -1, the Access value for true, in FareTesseramento.
            for (int i = 1; i <= kGiocatori; ++i)
                db.esegui(QStringLiteral("INSERT INTO tblGiocatoriFestival (CognomeNome, Torneo, Categoria, "
                                         "CodiceFSI, Documento, PromozioneOttenuta, FareTesseramento, EloItalia, "
                                         "Punti, Classifica, TurniAssenza) VALUES (?, ?, 'NC', ?, ?, ?, ?, 1440, "
                                         "4.5, ?, ?)"),
                          {QStringLiteral("GIOCATORE %1 %2").arg(m).arg(i), torneo,
                           i % 7 ? QVariant(QString::number(100000 + i)) : QVariant(),
                           i % 11 ? QVariant() : QVariant(QStringLiteral("Autocertificazione")),
                           i % 13 ? QVariant() : QVariant(QStringLiteral("da NC a 3N")), i % 17 == 0 ? -1 : 0, i,
                           i % 19 ? QStringLiteral("-") : QStringLiteral("-- 3")});
        }
        tr.conferma();
    }
    StampanteRegistrata p;
    const double rapporto = millisecondi([&] { stampaRapportoArbitrale(p, inst, t.app().orologio()); });
    // Pages are counted from the recorded NuovaPagina operations, after the clock has stopped, so
    // the scan adds nothing to the report's time.
    int pagine = 0;
    for (const auto &o : p.operazioni)
        if (o.tipo == StampanteRegistrata::Tipo::NuovaPagina) ++pagine;
    const double validazione = millisecondi([&] { validaFestival(inst); });
    // The time is in milliseconds, hence the factor 1000: 600 pages in 1,200 ms give 500 pages/s.
    // The division is in floating point because rapporto is a double.
    std::printf("report: %.0f ms, %d pages, %.0f pages/s (wanted < 2000 ms)\n", rapporto, pagine,
                pagine / rapporto * 1000);
    std::printf("validation: %.0f ms (wanted < 300 ms)\n", validazione);
    return 0;
}
