// The intake of a 300-player tournament into a circuit of 5,000 players with 24 results each,
// beyond the standings engine: the records in memory computed (match by an index of codes, every
// circuit player merged) and written all at once (the rows in one transaction, the three files
// beside their originals and put in place). Wanted under 1 s. Printed beside a bare read and
// rewrite of the circuit player file, and their ratio. Best of three runs on fresh files.
#include <QCoreApplication>
#include <QDateTime>

#include <chrono>
#include <cstdio>
#include <functional>

#include "circuits/CaricamentoTorneo.h"
#include "circuits/Challenge.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "platform/FileCasuale.h"
#include "platform/Percorsi.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

namespace {
constexpr int kGiocatoriChallenge = 5000;
constexpr int kGiocatoriTorneo = 300;

void preparaChallenge(const InstallazioneTemp &inst) {
    std::vector<Record> giocatori;
    giocatori.reserve(kGiocatoriChallenge);
    for (int n = 1; n <= kGiocatoriChallenge; ++n)
        giocatori.push_back(giocatoreChallenge(QStringLiteral("GIOCATORE %1").arg(n), n, [n](Record &r) {
            QString risultati;
            for (int k = 0; k < kRisultatiGara; ++k)
                risultati += (QString::number(2400 - 10 * k - n % 7).leftJustified(4) +
                              QStringLiteral("%1").arg(k + 1, 3, 10, QChar(u'0')) + QStringLiteral("5  "))
                                 .leftJustified(kLunghezzaRisultatoGara);
            r.set("RisultatiGara", risultati);
        }));
    Record torneo(layoutRecordTorneo());
    torneo.set("idTorneo", QStringLiteral("099"));
    torneo.set("NomeFile", QStringLiteral("bench"));
    scriviChallenge(inst, {.nome = "bench", .recordGiocatori = giocatori, .tornei = {torneo}, .gareValide = 24,
                           .database = true});
}

std::vector<Record> torneo() {
    std::vector<Record> g;
    for (int n = 1; n <= kGiocatoriTorneo; ++n) {
        Record r(layoutRecordGiocatore());
        r.set("CognomeNome", QStringLiteral("TORNEO %1").arg(n));
        // Two in three are circuit players spread over the file, the others new.
        r.set("CodiceIndividuale", QString::number(n % 3 ? (n * 16) % kGiocatoriChallenge + 1 : 100000 - n));
        r.set("PosizioneClassifica", QString::number(n).rightJustified(3));
        r.set("PerformanceRatingIntera", QString::number(1500 + n));
        r.set("EloCorrente", QString::number(1400 + n).rightJustified(5));
        r.set("FasciaEta", QString(QChar(u"PGCA"[n % 4])));
        g.push_back(r);
    }
    return g;
}

using bench::millisecondi;
}  // namespace

int main(int argc, char **argv) {
    QCoreApplication a(argc, argv);
    const std::vector<Record> giocatoriTorneo = torneo();
    double caricamento = 1e9, nudo = 1e9;
    for (int i = 0; i < 3; ++i) {
        InstallazioneTemp inst;
        preparaChallenge(inst);
        const Installazione installazione(inst.cartella());
        const FileChallenge fc(installazione, QStringLiteral("bench.ch2"));
        const auto caricata = caricaChallenge(installazione, fc.nome());
        nudo = std::min(nudo, millisecondi([&] {
            const std::vector<Record> g = leggiGiocatoriDellaChallenge(fc);
            FileCasuale f(fc.percorso(FileChallenge::Tipo::Giocatori) + QStringLiteral(".copia"), kLunghezzaRecordChallenge);
            int n = 0;
            for (const Record &r : g) f.scriviRecord(++n, r);
        }));
        caricamento = std::min(caricamento, millisecondi([&] {
            const std::vector<Record> tornei = [&] {
                FileCasuale f = fc.apriEsistente(FileChallenge::Tipo::Tornei, kLunghezzaRecordChallenge);
                return std::vector<Record>{f.leggiRecord(1, layoutRecordTorneo())};
            }();
            const EsitoCaricamento e = calcolaCaricamento(tornei[0], giocatoriTorneo, leggiGiocatoriDellaChallenge(fc),
                                                          caricata->dati, QDateTime(QDate(2026, 12, 21), QTime(10, 30)));
            scriviCaricamento(fc, 1, e);
        }));
    }
    std::printf("intake of %d players into %d: %.1f ms (wanted under 1000)\n", kGiocatoriTorneo, kGiocatoriChallenge,
                caricamento);
    std::printf("bare read and rewrite of the circuit file: %.1f ms; ratio %.1f\n", nudo, caricamento / nudo);
    return caricamento < 1000 ? 0 : 1;
}
