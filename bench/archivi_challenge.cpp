// The circuit-wide file work on large files, through the circuit window's commands: "Caricamento
// Anagrafiche" for 5,000 circuit players against a local archive of 20,000 (each with a rating in
// the circuit's list; wanted under 3 s), the merge of two circuits of 5,000 players, half of the
// second's codes also in the first (wanted under 1 s), and the reader on a junior list of 50,000
// records (wanted under 1 s). Each runs three times; the best time is kept.
#include <QAction>
#include <QApplication>
#include <QDateTime>

#include <cstdio>
#include <cstdlib>

#include "circuits/ListaJuniores.h"
#include "circuits/ui/frmChallenge.h"
#include "core/Ricerche.h"
#include "core/ui/Applicazione.h"
#include "platform/Db.h"
#include "support/Challenges.h"
#include "support/Dbf.h"
#include "support/InstallazioneTemp.h"
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

namespace {
constexpr int kGiocatori = 5000;
constexpr int kArchivio = 20000;
constexpr int kJuniores = 50000;

void riempiArchivio(const InstallazioneTemp &inst) {
    Database db = apriArchivioLocale(Installazione(inst.cartella()));
    Transazione t(db);
    for (int c = 1; c <= kArchivio; ++c) {
        db.esegui(QStringLiteral("INSERT INTO Anagrafe (idCodice, CognomeNome, Citta, SiglaProvincia, DataDiNascita, "
                                 "FasciaEta, Categoria, idCircolo, idScuola, Sesso) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?)"),
                  {c, QStringLiteral("ARCHIVIO %1").arg(c), QStringLiteral("ROMA"), QStringLiteral("RM"),
                   QDateTime(QDate(1990 + c % 20, 1 + c % 12, 1 + c % 28), QTime(0, 0)), QStringLiteral("G"),
                   QStringLiteral("NC"), QStringLiteral("AB"), c % 500, QStringLiteral("M")});
        db.esegui(QStringLiteral("INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente) VALUES (?, ?, ?)"),
                  {c, QStringLiteral("vescora"), 1000 + c % 1200});
    }
    t.conferma();
}

// A circuit of 5,000 players whose codes start at `primo`.
ChallengeProva circuito(const QString &nome, int primo, bool puntatore) {
    ChallengeProva c{.nome = nome, .puntatore = puntatore, .database = true};
    for (int i = 0; i < kGiocatori; ++i)
        c.recordGiocatori.push_back(giocatoreChallengeCon(QStringLiteral("GIOCATORE %1").arg(primo + i), primo + i,
                                                          {{"SiglaCircolo", "AA"}}, {"1500", "1400"}));
    return c;
}

QByteArray listaJuniores() {
    const std::vector<CampoDbf> campi = {{"COGNOME", 'C', 30}, {"CODICE", 'N', 8}, {"NATO", 'D', 8},
                                         {"ATTIVO", 'L', 1}, {"CIRCOLO", 'C', 40}, {"NOTE", 'M', 10}};
    std::vector<RecordDbf> righe;
    righe.reserve(kJuniores);
    for (int i = 1; i <= kJuniores; ++i)
        righe.push_back({{QStringLiteral("JUNIOR %1").arg(i), QString::number(i),
                          QStringLiteral("20%1%2%3").arg(10 + i % 10).arg(1 + i % 12, 2, 10, QChar('0')).arg(1 + i % 28, 2, 10, QChar('0')),
                          i % 2 ? "T" : "F", QStringLiteral("CIRCOLO %1").arg(i % 300), ""},
                         i % 100 == 0});
    return dbf(campi, righe);
}
}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    AppTest t;
    const InstallazioneTemp &inst = t.installazione;
    t.ui().fallimento = [](const QString &d) {
        std::fprintf(stderr, "unexpected prompt: %s\n", qPrintable(d));
        std::exit(1);
    };
    riempiArchivio(inst);
    scriviChallenge(inst, circuito(QStringLiteral("a"), 1, true));
    scriviChallenge(inst, circuito(QStringLiteral("b"), kGiocatori / 2 + 1, false));
    inst.scrivi("fsi\\junio.dbf", listaJuniores());
    frmChallenge &f = t.app().forms().carica<frmChallenge>();

    const double anagrafiche = bench::migliorDiTre([&] {
        t.ui().rispondi(Risposta::OK);
        f.azione(QStringLiteral("mnuElaborazioniCaricamentoAnagrafiche"))->trigger();
    });
    int righe = 0;
    const double juniores = bench::migliorDiTre([&] {
        righe = int(leggiListaJuniores(Installazione(inst.cartella()), QStringLiteral("junio.dbf")).righe.size());
    });
    // Each merge makes a new circuit, so no replacement is asked.
    int n = 0;
    const double unione = bench::migliorDiTre([&] {
        for (const QString &r : {QStringLiteral("Challenges/a.dt2"), QStringLiteral("Challenges/b.dt2"),
                                 QStringLiteral("Challenges/unione%1").arg(++n)})
            t.ui().rispondiFile(inst.percorso(r));
        t.ui().rispondi(Risposta::OK);
        f.azione(QStringLiteral("mnuUnisciChallenges"))->trigger();
    });
    std::printf("Caricamento Anagrafiche, %d of %d: %.1f ms (wanted < 3000)\n", kGiocatori, kArchivio, anagrafiche);
    std::printf("merge of two circuits of %d:         %.1f ms for %d players (wanted < 1000)\n", kGiocatori, unione,
                int(leggiGiocatoriChallenge(inst, QStringLiteral("unione1")).size()));
    std::printf("junior list of %d records:          %.1f ms for %d rows (wanted < 1000)\n", kJuniores, juniores,
                righe);
    return 0;
}
