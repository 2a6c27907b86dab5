// The standings within and between groups on a large open: 999 players after 11 rounds in 150
// clubs and 40 schools. Each view is timed beyond the standings engine it follows (scoring run and
// ranking, timed on their own), from the player file to the filled grid with its lookups.
#include <QCoreApplication>
#include <chrono>
#include <cstdio>

#include "TorneoSintetico.h"
#include "core/FileTorneo.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "platform/Ambiente.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "standings/Classifica.h"
#include "standings/ClassificheGruppi.h"
#include "standings/Punteggio.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

using bench::Cronometro;
using bench::ms;

// Two letters in base 26: 0 gives AA, 27 gives BB and 149 gives FT. Codes are distinct and stay
// within A to Z up to 675.
QString sigla(int c) {
    return QString(QChar('A' + c / 26)) + QChar('A' + c % 26);
}

// Writes a finished tournament of 11 rounds, the archive rows its lookups need and the player
// file. The random draws come in a fixed order, ratings, then games, then each player's fields, so
// adding or moving one changes all the data after it.
void preparaTorneo(const InstallazioneTemp &inst, int n, int circoli, int scuole, Casuale &caso) {
    const int turni = 11;
    scriviTorneo(inst, {.giocatori = n,
                        .turni = turni,
                        .turnoInCorso = turni,
                        .turnoAttivo = turni,
                        .tipo = "S",
                        .modoElo = "1 "});
    // The number of results that count for a group is set directly in the record: the first 512
    // bytes are read, one field is changed and the record is written back. This must come after
    // scriviTorneo, which creates the file.
    Record rt(layoutRecordTorneo(), inst.leggi("tornei\\Prova.dt3").left(512));
    rt.set("NumeroRisultatiGruppo", "4");
    inst.scrivi("tornei\\Prova.dt3", rt.byte());
    {
        Database db(inst.percorso(QStringLiteral("archivi\\database.mdb")));
        // Clubs count from 0, as sigla expects, while schools count from 1 and leave 0 without a
        // row.
        for (int c = 0; c < circoli; ++c)
            db.esegui(
                QStringLiteral("INSERT INTO Circoli (SiglaCircolo, DenominazioneCircolo) VALUES (?, ?)"),
                {sigla(c), QStringLiteral("Circolo scacchistico %1").arg(c)});
        for (int s = 1; s <= scuole; ++s)
            db.esegui(
                QStringLiteral("INSERT INTO Scuole (idScuola, TipoScuola, Denominazione) VALUES (?, ?, ?)"),
                {s, "ITIS", QStringLiteral("Scuola %1").arg(s)});
    }
    std::vector<int> elo(n + 1);
    for (int i = 1; i <= n; ++i) elo[i] = 1400 + caso.intero(1000);
    const bench::Turni t = bench::giocaTurni(n, turni, elo, caso);
    // Seven one-character classes; the last is a space, so some players have a blank age class.
    const QString fasce = QStringLiteral("CAGPUS ");
    std::vector<Record> g;
    for (int i = 1; i <= n; ++i)
        g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [&](Record &rec) {
            rec.set("EloCorrente", QString::number(elo[i]));
            rec.set("Circolo", sigla(caso.intero(circoli)));
            // The extra value lets the draw give 0, so some players belong to no school in the
            // archive.
            rec.set("CodiceScuola", QString::number(caso.intero(scuole + 1)));
            rec.set("GruppoClassifica", QStringLiteral("G%1").arg(caso.intero(30)));
            // Only a draw of 0 out of three values gives F, so about a third of the players are
            // women.
            rec.set("Sesso", caso.intero(3) ? "M" : "F");
            rec.set("FasciaEta", fasce.mid(caso.intero(7), 1));
            rec.set("Categoria", "NC");
            bench::scriviTurni(rec, t, i, turni);
        }));
    scriviGiocatori(inst, "Prova", g);
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    Casuale caso(2026);
    InstallazioneTemp inst;
    preparaTorneo(inst, 999, 150, 40, caso);
    Installazione i(inst.cartella());
    Stato s;
    s.NomeFile = "Prova";
    caricaFileDT2(i, s);
    s.TorneoCaricato = true;
    auto t0 = Cronometro::now();
    // Scoring comes before ranking, and both before the views, which start from their results.
    // Timing them apart keeps their cost out of the figures below.
    calcolaParametriIndividuali(i, s);
    calcolaClassifica(i, s);
    std::printf("engine (scoring and ranking): %.1f ms\n", ms(t0, Cronometro::now()));
    for (const VistaPerGruppo &v : vistePerGruppo()) {
        // A new grid for each view, made before the clock starts, so no rows carry over and the
        // printed count belongs to this view alone.
        GridData g;
        auto a = Cronometro::now();
        classificaPerGruppo(i, s, v, g);
        std::printf("%-52s %8.1f ms %5d rows\n", v.voce, ms(a, Cronometro::now()), g.Rows());
    }
    const struct {
        const char *nome;
        TipoFraGruppi tipo;
    } fra[] = {{"clubs", TipoFraGruppi::Circoli},
               {"schools", TipoFraGruppi::Scuole},
               {"configured groups", TipoFraGruppi::Raggruppamento},
               {"configured groups, limited", TipoFraGruppi::RaggruppamentoLimitato}};
    for (const auto &f : fra) {
        GridData g;
        auto a = Cronometro::now();
        classificaFraGruppi(i, s, f.tipo, g);
        // Only the school view has this further step. It falls within the measured time, and the
        // row count is taken after it.
        if (f.tipo == TipoFraGruppi::Scuole) riduciASoloScuole(g);
        std::printf("%-52s %8.1f ms %5d rows\n", f.nome, ms(a, Cronometro::now()), g.Rows());
    }
    return 0;
}
