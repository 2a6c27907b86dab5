// The archive computations at full size: 20,000 archive players, each with a row in each of the five
// local lists, against a national list of 30,000 rows; each of the four commands timed with its rows
// per second, and "Dati Individuali" opening the card on the 20,000 players. Build Release to measure.
//
//   build/bin/bench_calcoli_archivio [players]
#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>

#include "archive/CalcoliArchivio.h"
#include "archive/ListeUfficiali.h"
#include "archive/ui/frmNuovoZudadedu.h"
#include "platform/Db.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;

namespace {

// Builds two words of three consonant-vowel pairs each, 13 characters with the space. Nothing
// prevents duplicates, so two rows can carry the same name.
QString nome(QRandomGenerator &g) {
    static const char consonanti[] = "BCDFGLMNPRSTVZ";
    static const char vocali[] = "AEIOU";
    QString s;
    for (int parola = 0; parola < 2; ++parola) {
        if (parola) s += u' ';
        for (int i = 0; i < 3; ++i) {
            // sizeof counts the closing null of the literal. Subtracting 1 leaves 14 consonants
            // and 5 vowels, and bounded excludes its upper limit, so the null is never drawn.
            s += QChar(consonanti[g.bounded(int(sizeof consonanti) - 1)]);
            s += QChar(vocali[g.bounded(int(sizeof vocali) - 1)]);
        }
    }
    return s;
}

// The rate is rows times 1000 over milliseconds: 20,000 rows in 50 ms print as 400,000 rows/s. A
// run below one millisecond prints 0 instead of dividing by zero.
void riga(const char *comando, qint64 ms, int righe) {
    std::printf("%-32s %6lld ms  %9.0f rows/s\n", comando, static_cast<long long>(ms),
                ms > 0 ? righe * 1000.0 / double(ms) : 0.0);
}

}  // namespace

// Fills both databases, then runs the commands one after another on the same data, so each works
// on what the earlier ones left. Each block has its own connections, closed before the next
// command.
int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qa(argc, argv);
    const int giocatori = argc > 1 ? std::atoi(argv[1]) : 20000;
    // Half as many national rows again as players: 20,000 give 30,000.
    const int nazionali = giocatori * 3 / 2;
    test::AppTest t;
    QRandomGenerator g(38);
    std::vector<QString> nomi;
    {
        // The two databases are separate files, so each needs its own transaction and its own
        // commit.
        Database a(t.installazione.percorso("archivi\\database.mdb"));
        Database l(t.installazione.percorso(kEloUfficiali));
        Transazione ta(a), tl(l);
        // Each name is kept in nomi so that archive players can draw from it. Days stop at 28,
        // which makes the date valid in every month.
        for (int i = 0; i < nazionali; ++i) {
            nomi.push_back(nome(g));
            l.esegui("INSERT INTO Elofsi (CognomeNome, [Data di nascita], EloItalia, Categoria, IDElo) "
                     "VALUES (?, ?, ?, ?, ?)",
                     {nomi.back(), QDate(1950 + g.bounded(70), 1 + g.bounded(12), 1 + g.bounded(28)),
                      1200 + g.bounded(1200), "NC", QString::number(i)});
        }
        for (int c = 1; c <= giocatori; ++c) {
            // The name comes from the national list but the birth year is drawn anew, so a player
            // can share a name with a national row and differ in age.
            a.esegui("INSERT INTO Anagrafe (idCodice, CognomeNome, DataDiNascita, Categoria) VALUES (?, ?, ?, ?)",
                     {c, nomi[size_t(g.bounded(nazionali))], QDate(1950 + g.bounded(70), 1, 1), "g"});
            for (const ListaLocale &lista : kListeLocali)
                a.esegui("INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente) VALUES (?, ?, ?)",
                         {c, QString::fromUtf8(lista.id), 1200 + g.bounded(1200)});
        }
        ta.conferma();
        tl.conferma();
    }
    std::printf("%d players, %d list rows, %d national rows\n", giocatori, giocatori * 5, nazionali);
    QElapsedTimer c;
    {
        ConnessioniDelComando comando;
        Database a(t.installazione.percorso("archivi\\database.mdb"));
        // The clock starts once the database is open, so only the computation is measured.
        c.start();
        calcoloFasciaEta(a, 2026);
        riga("Calcolo Fascia di Eta", c.elapsed(), giocatori);
    }
    {
        ConnessioniDelComando comando;
        Database a(t.installazione.percorso("archivi\\database.mdb"));
        const Database l(t.installazione.percorso(kEloUfficiali));
        c.start();
        const int cambiate = caricamentoEloItalia(a, l);
        riga("Caricamento Elo Italia", c.elapsed(), giocatori);
        std::printf("  %d rows loaded\n", cambiate);
    }
    // Declared outside the blocks because the realignment needs the gaps after the connection that
    // computed them is closed.
    Scarti s;
    {
        ConnessioniDelComando comando;
        c.start();
        // Here the database is opened inside the timed expression, so its opening is part of the
        // figure.
        s = calcoloScarti(Database(t.installazione.percorso("archivi\\database.mdb")));
        riga("Calcolo scarto con Elo Italia", c.elapsed(), giocatori * 5);
    }
    {
        ConnessioniDelComando comando;
        Database a(t.installazione.percorso("archivi\\database.mdb"));
        std::array<int, 5> scarti{};
        // A list without a computed gap is realigned by 0.
        for (size_t i = 0; i < 5; ++i) scarti[i] = s[i].scarto.value_or(0);
        c.start();
        const int mosse = riallineaArchivi(a, {true, true, true, true, true}, scarti);
        // The rate uses the number of rows the command returns, not the number of players as
        // above.
        riga("Riallinea (five lists)", c.elapsed(), mosse);
    }
    // The window is created before the clock restarts, so only the command is timed.
    frmNuovoZudadedu &f = t.app().forms().carica<frmNuovoZudadedu>();
    c.start();
    f.esegui([&] { f.mnuCorrezioneDatiIndividuali_Click(); });
    riga("Dati Individuali", c.elapsed(), giocatori);
    return 0;
}
