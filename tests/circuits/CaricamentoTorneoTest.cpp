// The intake of a tournament's final standings: the computation on records in memory, and the
// command "Carica dati" in the circuit window with the standings engine of the main window.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "circuits/CaricamentoTorneo.h"
#include "circuits/Challenge.h"
#include "circuits/TorneiChallenge.h"
#include "circuits/ui/PannelloGestioneChallenge.h"
#include "circuits/ui/PannelloReportChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/ui/frmTorneo.h"
#include "platform/Db.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "pairing/Sorteggi.h"
#include "platform/ui/FlexGrid.h"
#include "rating/TorneoElo.h"
#include "support/Challenges.h"
#include "support/Fotografia.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Fixed instant for the expected dates. As day, month, year it comes back as "211226" in
// DataOmologazione, and the window test finds it whole in DataAggiornamento.
const QDateTime kAdesso(QDate(2026, 12, 21), QTime(10, 30, 0));

// A tournament player after the standings: code, age class, position, performances, rating.
Record tg(const char *nome, const char *codice, const char *fascia, const char *posizione, const char *intera,
          const char *elo = "1500", const std::function<void(Record &)> &altro = {}) {
    // The optional altro runs after the fixed fields are set, so a test can add fields such as
    // Qualificato or override one of the values below.
    return giocatore(QString::fromLatin1(nome), [&](Record &r) {
        r.set("CodiceIndividuale", QString::fromLatin1(codice));
        r.set("FasciaEta", QString::fromLatin1(fascia));
        r.set("PosizioneClassifica", QString::fromLatin1(posizione));
        r.set("PerformanceRatingIntera", QString::fromLatin1(intera));
        // The same cut performance for everybody and different from the whole ones used here, so a
        // result that starts with 1111 proves that the cut table was read.
        r.set("PerformanceRatingTagliata", QStringLiteral("1111"));
        r.set("EloCorrente", QString::fromLatin1(elo));
        // Day, month, year: the circuit record is expected to keep the last two digits, "12", as
        // AnnoNascita.
        r.set("DataNascita", QStringLiteral("150312"));
        if (altro) altro(r);
    });
}

Record torneoLista(const char *codice = "007") {
    Record r(layoutRecordTorneo());
    r.set("idTorneo", QString::fromLatin1(codice));
    r.set("NomeFile", QStringLiteral("coppa"));
    // A marker value: it must be replaced when somebody has a performance and must survive when
    // nobody has one.
    r.set("MediaElo", QStringLiteral("1234"));
    return r;
}

// gareValide is the N of the best results that add up to the score. The counters keep their
// defaults, so the totals seen after an intake come from that intake alone.
DatiBaseChallenge dati(int gareValide = 4, const char *tabella = "Tabella Intera") {
    DatiBaseChallenge d;
    d.NumeroGareValide = std::int16_t(gareValide);
    d.TipoTabellaElo = QString::fromLatin1(tabella);
    return d;
}

// Keeps apart three states of a column: absent from the row gives "<unset>", present with an
// invalid QVariant gives "<null>", and otherwise its text. The tests rely on the difference
// between a column left alone and one written as null.
QString colonna(const RigaDatabase &r, const char *nome) {
    for (const auto &[n, v] : r.colonne)
        if (n == QLatin1String(nome)) return v.isValid() ? v.toString() : QStringLiteral("<null>");
    return QStringLiteral("<unset>");
}

}  // namespace

// The checks as plain functions, without a window: an empty optional means that the intake may go
// on, otherwise it holds the message. The same texts are expected from the command further down.
TEST(CaricamentoTorneo, ChecksOfTheChosenRecord) {
    Record chiuso = torneoLista();
    chiuso.set("Status", "V");
    EXPECT_EQ(rifiutoTorneoChiuso(chiuso), "Attenzione - Torneo già chiuso\nNon si può proseguire");
    EXPECT_FALSE(rifiutoTorneoChiuso(torneoLista()));

    // A list record with a chosen file name and code, so that each check below varies one thing at
    // a time.
    auto conNome = [](const QString &nome, const char *codice = "007") {
        Record r = torneoLista(codice);
        r.set("NomeFile", nome);
        return r;
    };
    // The limit on the name is 35 characters: 35 pass and 36 are refused.
    EXPECT_FALSE(rifiutoDopoDomanda({conNome(QString(35, u'a'))}, 1));
    EXPECT_EQ(rifiutoDopoDomanda({conNome(QString(36, u'a'))}, 1),
              "Attenzione - Lunghezza nome torneo irregolare\nNon si può proseguire");
    const QString codice = "Attenzione - Codice torneo assegnato vuoto o già presente\nNon si può proseguire";
    // A code of blanks counts as empty.
    EXPECT_EQ(rifiutoDopoDomanda({conNome("a", "   ")}, 1), codice);
    EXPECT_EQ(rifiutoDopoDomanda({conNome("a", "5  "), conNome("b", "5  ")}, 2), codice);
    // Codes are compared as text with their blanks: "5  " and "  5" have the same number but are
    // not duplicates, while two times "5  " are.
    EXPECT_FALSE(rifiutoDopoDomanda({conNome("a", "5  "), conNome("b", "  5")}, 2));

    // The players' file name is the whole tournament name plus ".plr"; an extension already there
    // stays in the middle.
    EXPECT_EQ(fileGiocatoriDelTorneo(conNome("C:\\tornei\\coppa.dt3")), "C:\\tornei\\coppa.dt3.plr");
    // The stem loses the folder, then .plr and .dt3 in upper or lower case. Other dots belong to
    // the name: "Open.2024.plr" gives "Open.2024".
    for (const auto &[nome, stem] : std::vector<std::pair<const char *, const char *>>{
             {"C:\\tornei\\coppa.dt3.plr", "coppa"}, {"Open.2024.plr", "Open.2024"}, {"coppa.PLR", "coppa"},
             {"x\\y.DT3.plr", "y"}}) {
        EXPECT_EQ(stemDelTorneo(nome), stem) << nome;
    }
    // Five digits fit and six do not. The message gets the name without the blanks around it,
    // hence "BIANCHI" from "  BIANCHI ".
    EXPECT_EQ(giocatoreConCodiceTroppoLungo({tg("A", "99999", "P", "1", "0"), tg("  BIANCHI ", "123456", "P", "2", "0")}),
              "BIANCHI");
    EXPECT_FALSE(giocatoreConCodiceTroppoLungo({tg("A", "99999", "P", "1", "0")}));
}

// With no known players, each coded player gets a new circuit record. The five rows cover a plain
// winner, a player without a code, negative ratings, a qualified player, a city too long for its
// field and a performance of zero.
TEST(CaricamentoTorneo, IntoAnEmptyCircuit) {
    const std::vector<Record> giocatori = {
        tg("ROSSI MARIO", "101   ", "P", "  1", "1800", "1700"),
        tg("SENZA CODICE", "0", "G", "  2", "1600", "-1400"),
        tg("VERDI LUCA", "103   ", "C", "  3", "1500", "-1450", [](Record &r) { r.set("Qualificato", "S"); }),
        tg("BLU ANNA", "104", "C", "  4", "1400", "1300", [](Record &r) { r.set("Citta", "REGGIO NELL'EMILIA"); }),
        tg("NERO PIO", "105", "U", "  5", "0   ", "1900"),
    };
    const EsitoCaricamento e = calcolaCaricamento(torneoLista(), giocatori, {}, dati(), kAdesso);
    ASSERT_EQ(e.giocatori.size(), 4u);  // the player of code 0 has no record
    // The tournament holds codes in six characters and the circuit in five, so "101   " loses its
    // last blank. This is why a code of six digits has to be refused before the intake.
    EXPECT_EQ(e.giocatori[0].get("CodiceIndividuale"), "101  ");
    EXPECT_EQ(e.giocatori[1].get("CodiceIndividuale"), "103  ");
    EXPECT_EQ(e.giocatori[3].get("CodiceIndividuale"), "105  ");
    const Record &rossi = e.giocatori[0];
    EXPECT_EQ(rossi.get("NumeroGareDisputate"), "1   ");
    EXPECT_EQ(rossi.get("NumeroVittorie"), "1 ");
    EXPECT_EQ(rossi.get("NumeroVittorieFascia"), "1 ");
    // A result is 13 characters: performance 1800, tournament 007, position "  1", class P, then
    // two more places, blank here.
    EXPECT_EQ(risultatoGara(rossi, 1).testo(), "1800007  1P  ");
    // One result is fewer than the N of 4, so the score is simply that performance.
    EXPECT_EQ(rossi.get("PunteggioGrandPrix"), "1800 ");
    EXPECT_EQ(rossi.get("AnnoNascita"), "12");
    // Thirteen blanks, the width of one result: nothing is left waiting after the intake.
    EXPECT_EQ(rossi.get("RisultatoInAttesa"), QString(13, u' '));
    const Record &verdi = e.giocatori[1];
    // The S after the class letter comes from Qualificato, which also sets FlagAmmissione to X
    // below.
    EXPECT_EQ(risultatoGara(verdi, 1).testo(), "1500007  3CS ");
    EXPECT_EQ(verdi.get("FlagAmmissione"), "X");
    EXPECT_EQ(verdi.get("EloGiovanile"), "1450");  // the estimate as its magnitude
    // Third overall but first of class C: a class win does not need an overall win.
    EXPECT_EQ(verdi.get("NumeroVittorieFascia"), "1 ");
    EXPECT_EQ(e.giocatori[2].get("Citta"), "REGGIO NELL'");
    // For a player who neither qualified nor won, the fields stay unwritten rather than being set
    // to blank or zero, so maiScritto can still tell.
    EXPECT_TRUE(e.giocatori[2].maiScritto("FlagAmmissione"));
    EXPECT_TRUE(e.giocatori[2].maiScritto("NumeroVittorie"));
    // A zero performance is kept behind and never counted.
    EXPECT_EQ(e.giocatori[3].get("NumeroRisultatiValidi"), "0 ");

    // MediaElo: the four players with a performance, the one of code 0 included: (1700 + 1400 +
    // 1450 + 1300) / 4 = 1462.5, rounded half up.
    EXPECT_EQ(e.torneo.get("MediaElo"), "1463");
    EXPECT_EQ(e.torneo.get("Status"), "V");
    // All five players count here, the one of code 0 included, while the circuit's own
    // NumeroPartecipanti below counts the four that have a record.
    EXPECT_EQ(e.torneo.get("NumPartecipanti"), "5   ");
    EXPECT_EQ(e.torneo.get("Vincitore"), "101    ROSSI MARIO       ");  // code, blank, name, cut to 25
    EXPECT_EQ(e.torneo.get("VincitoreP"), "101    ROSSI MARIO       ");
    // Class winners are chosen without looking at the code: the player of code 0 is named although
    // the circuit does not take him in.
    EXPECT_EQ(e.torneo.get("VincitoreG"), "0      SENZA CODICE      ");
    EXPECT_EQ(e.torneo.get("VincitoreC").left(15), "103    VERDI LU");
    // A class with no player gets dashes, padded to the 25 characters of the field.
    EXPECT_EQ(e.torneo.get("VincitoreA"), "---------                ");
    EXPECT_EQ(e.torneo.get("DataOmologazione"), "211226");
    EXPECT_EQ(e.dati.NumeroPartecipanti, 4);
    EXPECT_EQ(e.dati.NumeroTorneiDisputati, 1);
    // Participations grow by the tournament's five players, not by the four coded ones.
    EXPECT_EQ(e.dati.NumeroPartecipazioni, 5);

    // One row for each coded player, the one with a performance of zero included.
    ASSERT_EQ(e.prestazioni.size(), 4u);
    const RigaDatabase &r0 = e.prestazioni[0];
    // The database row keeps the code in six characters, unlike the five of the circuit record.
    EXPECT_EQ(colonna(r0, "idGiocatore"), "101   ");
    // W marks the overall win and the letter the win in the class. Rossi has both, Verdi has the
    // class alone ("C"), and Blu has neither, which is written as null.
    EXPECT_EQ(colonna(r0, "DatoVittoria"), "WP");
    EXPECT_EQ(colonna(r0, "EloIngresso"), "<unset>");
    EXPECT_EQ(colonna(r0, "Qualificazione"), "<unset>");
    EXPECT_EQ(colonna(e.prestazioni[1], "DatoVittoria"), "C");
    // The rating was given as -1450: the minus sets the EloIngresso flag to -1, the database's
    // true, and EloIniziale takes 1450 without the sign. With a positive rating, as for Rossi, the
    // flag column is not set at all.
    EXPECT_EQ(colonna(e.prestazioni[1], "EloIngresso"), "-1");
    EXPECT_EQ(colonna(e.prestazioni[1], "EloIniziale"), "1450");
    EXPECT_EQ(colonna(e.prestazioni[1], "Qualificazione"), "-1");
    EXPECT_EQ(colonna(e.prestazioni[2], "DatoVittoria"), "<null>");
    EXPECT_EQ(colonna(e.rigaTornei, "NumeroGiocatori"), "5");
    // The list record has no start date, so the column is left out of the row instead of being
    // written as null.
    EXPECT_EQ(colonna(e.rigaTornei, "DataInizio"), "<unset>");
}

// Matching by code against players already in the circuit, and the choice of winners when
// positions are tied, zero or repeated.
TEST(CaricamentoTorneo, MatchingWinsAndTheLeadersOfTheClasses) {
    // Known players 40000 and 7, an unrelated 9 who did not play; N changed from what the stored
    // score was made with.
    Record noto = giocatoreChallenge("LEADER", 40000, [](Record &r) {
        // One stored result but a counter of 3: the counter must go on from its own value to 4 and
        // not be counted again from the results held.
        r.set("RisultatiGara", QStringLiteral("1000001  2   "));
        r.setCifre("NumeroGareDisputate", 3);
        r.set("FlagAmmissione", "X");
    });
    Record sette = giocatoreChallenge("SETTE", 7);
    // With three valid results the score was 1500 + 1400 + 1300 = 4200. With N = 2 it must become
    // 1500 + 1400 = 2900, even though the player is not in this tournament.
    Record assente = giocatoreChallenge("ASSENTE", 9, [](Record &r) {
        r.set("RisultatiGara", QStringLiteral("1500001  1   1400002  1   1300003  1   "));
        r.set("PunteggioGrandPrix", "4200");
    });
    // The order of the rows matters: it settles the tie at position 4 in class G and the two
    // players in position 1 of class A.
    const std::vector<Record> giocatori = {
        tg("SENZA CLASSIFICA", "7", "G", "  0", "1200"),   // a position 0 never leads
        tg("LEADER G", "40000", "G", "  4", "1300"),
        tg("PARI G", "8", "G", "  4", "1250"),             // ties go to the first read
        tg("PRIMO", "11", "A", "  1", "1900"),
        tg("ANCHE PRIMO", "12", "A", "  1", "1800"),       // the last one read in position 1 wins
    };
    const EsitoCaricamento e =
        calcolaCaricamento(torneoLista(), giocatori, {noto, sette, assente}, dati(2, "Tabella Tagliata"), kAdesso);
    // The three known players keep their places 0 to 2; codes 8, 11 and 12 are appended in
    // tournament order, at 3 to 5. The indexes below depend on this.
    ASSERT_EQ(e.giocatori.size(), 6u);
    const Record &leader = e.giocatori[0];
    EXPECT_EQ(leader.get("NumeroGareDisputate"), "4   ");
    // Fourth overall, yet leader of class G: the row in position 0 does not compete, and code 8,
    // also fourth, was read later.
    EXPECT_EQ(leader.get("NumeroVittorieFascia"), "1 ");
    EXPECT_EQ(leader.get("FlagAmmissione"), "X");  // never cleared
    // The cut performance for exactly "Tabella Tagliata".
    EXPECT_EQ(risultatoGara(leader, 1).testo(), "1111007  4G  ");
    // Results stand from the highest performance down: the new 1111 goes first and the stored 1000
    // moves to the second place.
    EXPECT_EQ(risultatoGara(leader, 2).testo(), "1000001  2   ");
    // Two NUL characters are a field never written, so position 0 earned no class win.
    EXPECT_EQ(e.giocatori[1].get("NumeroVittorieFascia"), QString(2, QChar(0)));
    EXPECT_EQ(e.giocatori[1].get("NumeroGareDisputate"), "1   ");
    // The player who did not play: sorted, score made again with N = 2.
    EXPECT_EQ(e.giocatori[2].get("PunteggioGrandPrix"), "2900 ");
    // The two rules differ: overall the last player read in position 1 wins (code 12), while in
    // the class the first one read wins (code 11). The win counters below follow the same split.
    EXPECT_EQ(e.torneo.get("Vincitore").left(16), "12     ANCHE PRI");
    EXPECT_EQ(e.torneo.get("VincitoreA").left(16), "11     PRIMO    ");
    EXPECT_EQ(e.giocatori[5].get("NumeroVittorie"), "1 ");
    EXPECT_EQ(e.giocatori[4].get("NumeroVittorie"), QString(2, QChar(0)));
    EXPECT_EQ(e.giocatori[4].get("NumeroVittorieFascia"), "1 ");
}

// Performances of "0" and of blanks both count as none. With no one to average, MediaElo keeps its
// 1234 instead of dividing by zero, and the winners are still found by position.
TEST(CaricamentoTorneo, NobodyWithAPerformanceKeepsTheMeanRating) {
    const EsitoCaricamento e =
        calcolaCaricamento(torneoLista(), {tg("A", "1", "P", "  1", "0"), tg("B", "2", "P", "  2", "    ")}, {},
                           dati(), kAdesso);
    EXPECT_EQ(e.torneo.get("MediaElo"), "1234");
    EXPECT_EQ(e.torneo.get("Vincitore").left(8), "1      A");
    EXPECT_EQ(e.torneo.get("VincitoreP").left(8), "1      A");
}

namespace {

// The builder's circuit "prova" with players 101 and 102 who played nothing, the database, and the
// list record of coppa; tornei\coppa a finished six-player tournament with codes 101, 103 and four
// players of code 0.
void scriviCircuitoECoppa(const InstallazioneTemp &inst, std::vector<Record> tornei) {
    // Codes 101 and 102 give one player to be matched and one who must stay untouched; 103, in
    // coppa alone, will be the new one.
    scriviChallenge(inst, {.nome = "prova",
                           .recordGiocatori = {giocatoreChallenge("CENTOUNO", 101), giocatoreChallenge("CENTODUE", 102)},
                           .tornei = std::move(tornei),
                           .database = true});
    scriviTorneo(inst, {.nome = "coppa", .giocatori = 6, .turni = 3, .turnoInCorso = 3, .turnoAttivo = 3}, false);
    // Each game is an opponent's row, counted from 1, and a score, in round order.
    auto g = [](const char *nome, const char *elo, const char *codice, const char *fascia,
                const std::vector<Partita> &partite) {
        return giocatoreElo(nome, elo, "20", partite, [codice, fascia](Record &r) {
            r.set("CodiceIndividuale", QString::fromLatin1(codice));
            r.set("FasciaEta", QString::fromLatin1(fascia));
            r.set("DataNascita", QStringLiteral("010113"));
        });
    };
    // Games are entered on both sides and must agree: Rossi's first game {2, "1"} is Verdi's {1,
    // "0"}. Rossi wins all three rounds, so the tests can expect him in first place.
    scriviGiocatori(inst, "coppa",
                    {g("ROSSI MARIO", "1600", "101", "P", {{2, "1"}, {3, "1"}, {4, "1"}}),
                     g("VERDI LUCA", "1500", "103", "C", {{1, "0"}, {5, "1"}, {3, "1"}}),
                     g("BIANCHI ANNA", "1400", "0", "G", {{4, "1"}, {1, "0"}, {2, "0"}}),
                     g("NERI PAOLO", "1450", "0", "A", {{3, "0"}, {6, "1"}, {1, "0"}}),
                     g("GIALLI EVA", "1350", "0", "U", {{6, "1"}, {2, "0"}, {6, "0"}}),
                     g("BLU ENZO", "1300", "0", "S", {{5, "0"}, {4, "0"}, {5, "1"}})});
}

Record coppaInLista(const char *codice = "007") {
    Record r(layoutRecordTorneo());
    r.set("idTorneo", QString::fromLatin1(codice));
    r.set("NomeFile", QStringLiteral("coppa"));
    r.set("Localita", QStringLiteral("Parma"));
    // A start date without an end date: the Tornei row must show the first as a date and the
    // second as null.
    r.set("DataInizio", QStringLiteral("01/03/26"));
    // Text here, but expected as -1, the database's true, in the Tornei row.
    r.set("EloItalia", QStringLiteral("Si"));
    return r;
}

// What the intake may change in the circuit: its files and the rows of its two tables.
QByteArray statoCircuito(AppTest &t) {
    QByteArray s;
    for (const char *f : {"Challenges\\prova.ch2", "Challenges\\prova.pt2", "Challenges\\prova.dt2"})
        s += QCryptographicHash::hash(t.installazione.leggi(f), QCryptographicHash::Md5).toHex() + '|';
    Database db(t.installazione.percorso("Challenges\\prova.mdb"));
    // The database is compared by its row counts, not by its bytes. A missing table is skipped,
    // which the case that removes Tornei needs.
    for (const char *tab : {"PerformancesIndividuali", "Tornei"})
        if (db.esisteTabella(tab)) s += QByteArray::number(db.apriRecordset(tab).RecordCount()) + '|';
    return s;
}

// Opens the circuit window on the tournament list through its menu command. Call it after the
// files are prepared, since the panel is meant to show what is on disk.
PannelloGestioneChallenge &lista(AppTest &t) {
    frmChallenge &f = t.app().forms().carica<frmChallenge>();
    f.azione("mnuElaborazioniCaricatorneo")->trigger();
    return f.pannello<PannelloGestioneChallenge>();
}

// Presses the command that starts the intake. The answers to its prompts must be queued with
// rispondi beforehand, as the tests look at the outcome as soon as the click returns.
void carica(PannelloGestioneChallenge &p) { p.frm().findChild<QPushButton *>("cmdScegliTorneo")->click(); }

}  // namespace

// Each case prepares one obstacle, queues the answers for the prompts it expects and compares the
// circuit before and after.
TEST(CaricamentoTorneo, TheCommandRefusesOrStopsWithTheCircuitUnchanged) {
    struct Caso {
        const char *nome;
        // Changes the files on disk, the list record, or both; the record is saved after it has
        // run.
        std::function<void(AppTest &, Record &)> prepara;
        std::vector<Risposta> risposte;
        // Null when the user stops the intake himself, as there is no error message to look for.
        const char *messaggio;
    };
    // The number of answers also fixes the order of the checks: a closed tournament and a missing
    // table are refused before the question (one OK), while name and player code are checked after
    // it (Yes, then OK).
    const std::vector<Caso> casi = {
        {"closed", [](AppTest &, Record &r) { r.set("Status", "V"); }, {Risposta::OK},
         "Attenzione - Torneo già chiuso\nNon si può proseguire"},
        {"answered No", [](AppTest &, Record &) {}, {Risposta::No}, nullptr},
        {"a name of 36", [](AppTest &, Record &r) { r.set("NomeFile", QString(36, u'c')); },
         {Risposta::Yes, Risposta::OK}, "Attenzione - Lunghezza nome torneo irregolare\nNon si può proseguire"},
        {"a name that no file can have", [](AppTest &, Record &r) { r.set("NomeFile", "a/b"); },
         {Risposta::Yes, Risposta::OK}, "Attenzione - Nome file torneo non valido o mancante\nNon si può proseguire"},
        {"code 123456",
         [](AppTest &t, Record &) {
             std::vector<Record> g = leggiGiocatori(t.installazione, "coppa");
             // Row 3 is NERI PAOLO, the name expected in the message.
             g[3].set("CodiceIndividuale", "123456");
             scriviGiocatori(t.installazione, "coppa", g);
         },
         {Risposta::Yes, Risposta::OK}, "Attenzione - Codice giocatore oltre 5 cifre: NERI PAOLO\nNon si può proseguire"},
        {"no Tornei table",
         [](AppTest &t, Record &) {
             // The Database is a temporary, destroyed at the end of this statement, so it is gone
             // before the window opens the same file.
             Database(t.installazione.percorso("Challenges\\prova.mdb")).eliminaTabella("Tornei");
         },
         {Risposta::OK},
         "Attenzione - Errore n.  3078\nManca la tabella Tornei nel database Challenges\\prova.mdb\nNon si può proseguire"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AppTest t;
        Record r = coppaInLista();
        scriviCircuitoECoppa(t.installazione, {r});
        c.prepara(t, r);
        // The circuit was written with the record as it was before prepara, so the changed one
        // replaces record 1 here.
        FileCasuale(t.installazione.percorso("Challenges\\prova.pt2"), 512).scriviRecord(1, r);
        // Taken after the preparation, so that the obstacle itself does not count as a change.
        const QByteArray prima = statoCircuito(t);
        PannelloGestioneChallenge &p = lista(t);
        for (Risposta a : c.risposte) t.ui().rispondi(a);
        carica(p);
        // No answer left over: the intake reached each expected prompt and did not stop earlier.
        EXPECT_EQ(t.ui().rispostePendenti(), 0u);
        if (c.messaggio) {
            EXPECT_EQ(t.ui().ultimoMessaggio(), c.messaggio);
            EXPECT_EQ(t.ui().prompts().back().titolo, "Aggiornamento tornei");
            EXPECT_EQ(t.ui().prompts().back().icona, Icona::Critica);
        }
        EXPECT_EQ(statoCircuito(t), prima);
    }
}

// The whole path: question, standings computed by the engine, circuit files, database rows, window
// fields and grid, then a second attempt on the same tournament.
TEST(CaricamentoTorneo, TheCommandComputesTheChosenTournamentAndWritesTheCircuit) {
    AppTest t;
    scriviCircuitoECoppa(t.installazione, {coppaInLista()});
    // The main window is loaded on another tournament.
    scriviTorneo(t.installazione, {.nome = "altro", .giocatori = 0});
    // Loading the window makes "altro" the current tournament, so the checks below can show that
    // the intake switched to coppa by itself.
    frmTorneo &principale = t.app().forms().carica<frmTorneo>();
    ASSERT_EQ(t.app().stato.NomeFile.trimmed(), "altro");
    (void)principale;

    PannelloGestioneChallenge &p = lista(t);
    t.ui().rispondi(Risposta::Yes);
    t.ui().rispondi(Risposta::OK);
    carica(p);
    EXPECT_EQ(t.ui().rispostePendenti(), 0u);
    const std::vector<Prompt> &pr = t.ui().prompts();
    // The last two prompts are the question and "FATTO!", so the question is the last but one.
    EXPECT_EQ(pr[pr.size() - 2].testo, "Aggiorno torneo con file \ncoppa.plr");
    EXPECT_EQ(pr[pr.size() - 2].icona, Icona::Domanda);
    EXPECT_EQ(pr.back().testo, "FATTO!");
    // The intake leaves coppa as the last tournament used, and the main window that held "altro"
    // is no longer loaded.
    EXPECT_EQ(t.installazione.leggi("basi\\Ultimo.plr"), "coppa\r\n");
    EXPECT_EQ(t.app().forms().trova<frmTorneo>(), nullptr);

    // The engine's standings of coppa were taken in.
    const std::vector<Record> coppa = leggiGiocatori(t.installazione, "coppa");
    EXPECT_EQ(coppa[0].val("PosizioneClassifica"), 1);
    const std::vector<Record> c = leggiGiocatoriChallenge(t.installazione, "prova");
    // 101 was matched, 102 kept and 103 added; the four players of code 0 bring no record.
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].get("NumeroGareDisputate").trimmed(), "1");
    EXPECT_EQ(c[0].get("NumeroVittorie").trimmed(), "1");
    EXPECT_EQ(risultatoGara(c[0], 1).performance(), int(coppa[0].val("PerformanceRatingIntera")));
    // Without this check the comparison above would also pass if both performances were zero.
    EXPECT_NE(risultatoGara(c[0], 1).performance(), 0);
    EXPECT_TRUE(c[1].maiScritto("NumeroGareDisputate"));
    EXPECT_EQ(c[2].get("CognomeNome").trimmed(), "VERDI LUCA");
    EXPECT_EQ(c[2].get("CodiceIndividuale"), "103  ");

    const QList<QByteArray> dt2 = t.installazione.leggi("Challenges\\prova.dt2").split('\n');
    EXPECT_EQ(dt2[0], "3\r");
    EXPECT_EQ(dt2[7], "2\r");  // the builder counts its list record as taken in
    EXPECT_EQ(dt2[8], "6\r");
    frmChallenge &f = p.frm();
    EXPECT_EQ(f.NumeroPartecipanti, 3);
    EXPECT_EQ(f.NumeroPartecipazioni, 6);

    Database db(t.installazione.percorso("Challenges\\prova.mdb"));
    // Rows for 101 and 103, the two coded players of coppa; 102 did not play.
    EXPECT_EQ(db.apriRecordset("PerformancesIndividuali").RecordCount(), 2);
    Recordset tornei = db.apriRecordset("Tornei");
    ASSERT_EQ(tornei.RecordCount(), 1);
    EXPECT_EQ(tornei.campo("NumeroGiocatori").toInt(), 6);
    EXPECT_EQ(tornei.campo("EloItalia").toInt(), -1);
    EXPECT_EQ(tornei.campo("DataInizio").toDate(), QDate(2026, 3, 1));
    EXPECT_FALSE(tornei.campo("DataFine").isValid());
    EXPECT_EQ(tornei.campo("DataAggiornamento").toDateTime(), kAdesso);

    const GridData &g = p.msgInformazioniTornei()->dati();
    // The grid on screen shows the closed status and the six participants without the list being
    // opened again.
    EXPECT_EQ(g.TextMatrix(1, 3), "V");
    EXPECT_EQ(g.TextMatrix(1, 6), "6   ");
    // No file ending in .nuovo may remain in the circuit folder after the intake.
    EXPECT_TRUE(QDir(t.installazione.percorso("Challenges")).entryList({"*.nuovo"}).isEmpty());

    // Taken in once only.
    t.ui().rispondi(Risposta::OK);
    // A single OK is queued: the refusal comes before the question, so no Yes is needed.
    carica(p);
    EXPECT_EQ(t.ui().ultimoMessaggio(), "Attenzione - Torneo già chiuso\nNon si può proseguire");
}

// The same intake driven by a script, starting from an empty list: the tournament is entered from
// its file with code 7, which becomes 007, and is then taken in.
TEST(CaricamentoTorneo, ScenarioOfATournamentEnteredAndTakenIn) {
    InstallazioneTemp inst;
    scriviCircuitoECoppa(inst, {});
    const QString script = QStringLiteral(
        "clock 21/12/2026 10:30:00\n"
        "file-cancel\n"
        "click cmdChallenge\n"
        "click mnuElaborazioniCaricatorneo\n"
        "file tornei/coppa.dt3\n"
        "input 7\n") +
        QStringLiteral("input \"\"\n").repeated(15) +
        QStringLiteral("click cmdNuovoTorneo\n"
                       "dump msgInformazioniTornei\n"
                       "answer Yes\n"
                       "answer OK\n"
                       "click cmdScegliTorneo\n"
                       "dump msgInformazioniTornei\n");
    // Read before the script runs, because entering the tournament writes its code into this file.
    const QByteArray prima = inst.leggi("tornei\\coppa.dt3");
    EsitoScenario e = eseguiScenario(script, inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    const QStringList righe = e.uscita.split(u'\n');
    // Collects the grid rows of coppa from both dumps: the first must show no status yet and the
    // last must show V.
    QStringList elenchi;
    for (const QString &r : righe)
        if (r.startsWith(QStringLiteral("1\t")) && r.contains(QStringLiteral("coppa"))) elenchi << r;
    ASSERT_GE(elenchi.size(), 2) << e.uscita.toStdString();
    EXPECT_TRUE(elenchi[0].startsWith("1\t1\t007\t")) << elenchi[0].toStdString();
    EXPECT_TRUE(elenchi.last().startsWith("1\t1\t007\tV\t")) << elenchi.last().toStdString();

    // coppa.dt3 keeps its rounds and dates and now carries 007.
    const QByteArray dopo = inst.leggi("tornei\\coppa.dt3");
    // The tournament record is the first 512 bytes of the file; the comparison covers its fields
    // and not the rest.
    const Record r0(layoutRecordTorneo(), prima.left(512)), r1(layoutRecordTorneo(), dopo.left(512));
    EXPECT_EQ(r1.get("idTorneo"), "007");
    EXPECT_EQ(r1.get("NumeroTurni"), r0.get("NumeroTurni"));
    EXPECT_EQ(r1.get("DataInizio"), r0.get("DataInizio"));

    const std::vector<Record> c = leggiGiocatoriChallenge(inst, "prova");
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].val("CodiceIndividuale"), 101);
    EXPECT_EQ(c[0].get("NumeroGareDisputate").trimmed(), "1");
    EXPECT_EQ(c[1].val("CodiceIndividuale"), 102);
    EXPECT_EQ(c[1].val("NumeroGareDisputate"), 0);
    EXPECT_EQ(c[2].val("CodiceIndividuale"), 103);
    EXPECT_EQ(c[2].get("NumeroGareDisputate").trimmed(), "1");
    const QList<QByteArray> dt2 = inst.leggi("Challenges\\prova.dt2").split('\n');
    // 1 here against 2 in the window test, because this circuit starts with no list record.
    EXPECT_EQ(dt2[7], "1\r");
    EXPECT_EQ(dt2[8], "6\r");
    Database db(inst.percorso("Challenges\\prova.mdb"));
    EXPECT_EQ(db.apriRecordset("Tornei").RecordCount(), 1);
}

namespace {

// Takes coppa in through the window: the question answered Yes and "FATTO!".
void caricaCoppa(AppTest &t) {
    PannelloGestioneChallenge &p = lista(t);
    t.ui().rispondi(Risposta::Yes);
    t.ui().rispondi(Risposta::OK);
    carica(p);
    // ASSERT_EQ needs a function returning void, and on failure it leaves this helper alone: the
    // calling test goes on.
    ASSERT_EQ(t.ui().ultimoMessaggio(), "FATTO!");
}

// The circuit's list file holding exactly these records (an empty list: the file removed).
void scriviLista(AppTest &t, const std::vector<Record> &tornei) {
    const QString pt2 = t.installazione.percorso("Challenges\\prova.pt2");
    // Removed first, so that a shorter list does not keep records of the old one at its end.
    QFile::remove(pt2);
    if (tornei.empty()) return;
    FileCasuale f(pt2, 512);
    // Records in the file are numbered from 1.
    for (size_t i = 0; i < tornei.size(); ++i) f.scriviRecord(int(i + 1), tornei[i]);
}

}  // namespace

// After a real intake the list is altered in four ways that hide the closed status. The refusal
// must still come, so it has to rest on the database and not on Status alone.
TEST(CaricamentoTorneo, ATournamentTheDatabaseHoldsIsClosedWhateverTheListSays) {
    struct Caso {
        const char *nome;
        std::function<std::vector<Record>(const Record &chiuso)> lista;
    };
    const Caso casi[] = {
        {"its list record reopened", [](const Record &chiuso) {
             Record r = chiuso;
             r.set("Status", " ");
             return std::vector<Record>{r};
         }},
        {"the list lost and the tournament listed again", [](const Record &) {
             return std::vector<Record>{coppaInLista()};
         }},
        {"listed again under another code", [](const Record &chiuso) {
             // The first record stays closed and the second has a new code but the same file: the
             // code alone cannot decide whether the tournament was taken in.
             return std::vector<Record>{chiuso, coppaInLista("008")};
         }},
        {"listed again with its path and extension", [](const Record &) {
             Record r = coppaInLista("009");
             // Folder, extension and capitals differ from the "coppa" stored at the intake, yet it
             // must be recognised as the same tournament.
             r.set("NomeFile", "C:\\tornei\\COPPA.dt3");
             return std::vector<Record>{r};
         }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AppTest t;
        scriviCircuitoECoppa(t.installazione, {coppaInLista()});
        caricaCoppa(t);
        // Read back after the intake, so the cases start from the record as the program closed it.
        const Record chiuso = leggiTorneiChallenge(t.app().forms().carica<frmChallenge>().fileCorrente())[0];
        ASSERT_EQ(chiuso.get("Status"), "V");
        scriviLista(t, c.lista(chiuso));
        PannelloGestioneChallenge &p = lista(t);
        // The tournament of the last row (the second list has two): select it.
        GridData &g = p.msgInformazioniTornei()->dati();
        // Selects the row not marked V; otherwise the refusal could come from the status in the
        // list and prove nothing about the database.
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 3) != "V") g.setRow(r);
        // The snapshot covers the whole installation, not just the circuit's files, and is taken
        // once the window is open.
        const auto prima = fotografia(t.installazione);
        t.ui().rispondi(Risposta::OK);
        carica(p);
        EXPECT_EQ(t.ui().rispostePendenti(), 0u);
        EXPECT_EQ(t.ui().ultimoMessaggio(), "Attenzione - Torneo già chiuso\nNon si può proseguire");
        EXPECT_EQ(t.ui().prompts().back().titolo, "Aggiornamento tornei");
        EXPECT_EQ(differenze(prima, fotografia(t.installazione)), QStringList{});
    }
}

// Players and list record are in order but no game was played, so there are no standings to take
// in.
TEST(CaricamentoTorneo, ATournamentWithoutARoundPlayedIsRefused) {
    AppTest t;
    scriviCircuitoECoppa(t.installazione, {coppaInLista()});
    std::vector<Record> g = leggiGiocatori(t.installazione, "coppa");
    for (Record &r : g) {
        // Dots for the results and NULs for the opponents wipe out the three rounds written by the
        // builder.
        r.set("Risultato", QString(30, u'.'));
        r.set("SorteggioAvversario", QString(90, QChar(0)));
    }
    scriviGiocatori(t.installazione, "coppa", g);
    // Written again without a current or active round, so the tournament's own record agrees with
    // the emptied players.
    scriviTorneo(t.installazione, {.nome = "coppa", .giocatori = 6, .turni = 3}, false);
    PannelloGestioneChallenge &p = lista(t);
    const auto prima = fotografia(t.installazione);
    t.ui().rispondi(Risposta::Yes);
    t.ui().rispondi(Risposta::OK);
    carica(p);
    EXPECT_EQ(t.ui().rispostePendenti(), 0u);
    EXPECT_EQ(t.ui().ultimoMessaggio(), "Attenzione - Nessun turno giocato nel torneo\nNon si può proseguire");
    EXPECT_EQ(t.ui().prompts().back().icona, Icona::Critica);
    // The refusal comes after the Yes, and still no file of the installation may differ.
    EXPECT_EQ(differenze(prima, fotografia(t.installazione)), QStringList{});
}

TEST(CaricamentoTorneo, TheDummyOfAnOddFieldIsNoParticipant) {
    // The same tournament taken in with and without the dummy "ZZ - FORFAIT" (withdrawn, no games)
    // gives the circuit the same bytes and rows.
    auto circuito = [](bool fittizio) {
        AppTest t;
        scriviCircuitoECoppa(t.installazione, {coppaInLista()});
        if (fittizio) {
            std::vector<Record> g = leggiGiocatori(t.installazione, "coppa");
            // The record is built by the pairing code's own function, so the test uses the dummy
            // as the program makes it.
            Record zz = recordForfaitSorteggio(ChiaveSorteggio::EloPrincipale);
            zz.set("Risultato", QString(30, u'.'));
            zz.set("PerformanceRatingIntera", "1400");  // a stale performance counts nowhere
            g.push_back(zz);
            scriviGiocatori(t.installazione, "coppa", g);
            // The file now says seven players, the dummy included; the circuit must still come out
            // with six.
            scriviTorneo(t.installazione, {.nome = "coppa", .giocatori = 7, .turni = 3, .turnoInCorso = 3, .turnoAttivo = 3},
                         false);
        }
        caricaCoppa(t);
        // Files in hex, then each column of each row as name=value, so that a failure shows which
        // field differs.
        QStringList stato;
        for (const char *f : {"Challenges\\prova.ch2", "Challenges\\prova.pt2", "Challenges\\prova.dt2"})
            stato << QString::fromLatin1(t.installazione.leggi(f).toHex());
        Database db(t.installazione.percorso("Challenges\\prova.mdb"));
        for (const char *tab : {"PerformancesIndividuali", "Tornei"})
            for (Recordset r = db.apriRecordset(tab); !r.Eof(); r.MoveNext())
                for (int i = 0; i < r.numeroCampi(); ++i) stato << r.nomeCampo(i) + '=' + r.campo(i).toString();
        return stato;
    };
    // Each call works in its own AppTest, so the second run finds nothing of the first.
    const QStringList senza = circuito(false), con = circuito(true);
    EXPECT_EQ(con, senza);
    // Shows that the rows were really read and hold six; equal lists alone could also be equal
    // with the wrong number.
    EXPECT_TRUE(senza.contains("NumPartecipanti=6")) << senza.join(' ').toStdString();
}

// With no coded player at all the intake would close the tournament and add nobody, so a second
// question follows the first one.
TEST(CaricamentoTorneo, AnIntakeThatWouldTakeNobodyAsksFirstAndNamesThem) {
    AppTest t;
    scriviCircuitoECoppa(t.installazione, {coppaInLista()});
    std::vector<Record> g = leggiGiocatori(t.installazione, "coppa");
    for (Record &r : g) r.set("CodiceIndividuale", "     0");
    g.push_back(recordForfaitSorteggio(ChiaveSorteggio::EloPrincipale));  // not counted among them
    scriviGiocatori(t.installazione, "coppa", g);
    scriviTorneo(t.installazione, {.nome = "coppa", .giocatori = 7, .turni = 3, .turnoInCorso = 3, .turnoAttivo = 3},
                 false);
    PannelloGestioneChallenge &p = lista(t);
    const auto prima = fotografia(t.installazione);
    t.ui().rispondi(Risposta::Yes);
    // Yes to the usual question, No to the one about the missing codes.
    t.ui().rispondi(Risposta::No);
    carica(p);
    EXPECT_EQ(t.ui().rispostePendenti(), 0u);
    const Prompt &domanda = t.ui().prompts().back();
    // Six and not seven: the dummy also has no code to take in, but it is not a participant.
    EXPECT_EQ(domanda.testo, "6 giocatori senza codice di archivio non saranno caricati. Continuo?");
    EXPECT_EQ(domanda.titolo, "Aggiornamento tornei");
    EXPECT_EQ(differenze(prima, fotografia(t.installazione)), QStringList{});
    const PannelloReportChallenge &report = p.frm().pannello<PannelloReportChallenge>();
    EXPECT_EQ(report.txtEtichettaStampe()->text(), "Giocatori senza codice di archivio");
    EXPECT_FALSE(report.msgStampe()->isHidden());
    QStringList nomi;
    // Row 0 is the heading, so the names start at row 1. They keep the order of the file, and the
    // dummy is not among them.
    for (int r = 1; r < report.msgStampe()->dati().Rows(); ++r) nomi << report.msgStampe()->dati().TextMatrix(r, 1);
    EXPECT_EQ(nomi, (QStringList{"ROSSI MARIO", "VERDI LUCA", "BIANCHI ANNA", "NERI PAOLO", "GIALLI EVA", "BLU ENZO"}));

    // Yes: the tournament is closed with nobody taken into the circuit.
    PannelloGestioneChallenge &q = lista(t);
    t.ui().rispondi(Risposta::Yes);
    t.ui().rispondi(Risposta::Yes);
    t.ui().rispondi(Risposta::OK);
    carica(q);
    EXPECT_EQ(t.ui().ultimoMessaggio(), "FATTO!");
    // Just the two players the circuit began with, 101 and 102.
    EXPECT_EQ(leggiGiocatoriChallenge(t.installazione, "prova").size(), 2u);
}

TEST(CaricamentoTorneo, ScenarioOfASeasonOfThreeTournamentsAndTheListLost) {
    InstallazioneTemp inst;
    scriviChallenge(inst, {.nome = "prova", .database = true});
    const QStringList tornei = {"primo", "secondo", "terzo"};
    // Codes 11 and 12 return each time, while 13 + k and 20 + k change: 13 and 20, then 14 and 21,
    // then 15 and 22. That makes eight different players and 3 x 4 = 12 participations.
    for (int k = 0; k < 3; ++k)
        scriviTorneoUnTurno(inst, tornei[k], [](Record &r) { r.set("NumeroTurni", "1 "); },
                            {"ALFA", "BETA", "GAMMA", "DELTA"}, {11, 12, 13 + k, 20 + k});
    // Enters the tournament from its file with code `codice` and takes it in.
    auto entra = [](const QString &nome, const QString &codice) {
        // The fifteen empty inputs answer the remaining questions after the code; their number
        // must match what the entry asks.
        return QStringLiteral("file tornei/%1.dt3\ninput %2\n").arg(nome, codice) +
               QStringLiteral("input \"\"\n").repeated(15) + QStringLiteral("click cmdNuovoTorneo\n");
    };
    // The list sorts by place (all blank) and keeps the file's order: the last record is row n.
    auto caricaRiga = [](int riga) {
        return QStringLiteral("cell msgInformazioniTornei %1 1\nanswer Yes\nanswer OK\nclick cmdScegliTorneo\n").arg(riga);
    };
    QString stagione = QStringLiteral("clock 21/12/2026 10:30:00\nfile-cancel\nclick cmdChallenge\nclick mnuElaborazioniCaricatorneo\n");
    // Each tournament is taken in before the next is entered, so number k + 1 is always the last
    // row of the list.
    for (int k = 0; k < 3; ++k) stagione += entra(tornei[k], QString::number(k + 1)) + caricaRiga(k + 1);
    stagione += QStringLiteral("dump msgInformazioniTornei\n");
    EsitoScenario e = eseguiScenario(stagione, inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_EQ(e.uscita.count(QStringLiteral("FATTO!")), 3) << e.uscita.toStdString();
    for (const char *r : {"\t1\t001\tV\tprimo", "\t2\t002\tV\tsecondo", "\t3\t003\tV\tterzo"})
        EXPECT_TRUE(e.uscita.contains(QString::fromLatin1(r))) << r;
    // Eight coded players: 11 and 12 in all three tournaments, the six others in one each.
    const std::vector<Record> giocatori = leggiGiocatoriChallenge(inst, "prova");
    ASSERT_EQ(giocatori.size(), 8u);
    EXPECT_EQ(giocatori[0].get("NumeroGareDisputate").trimmed(), "3");
    // Index 2 is code 13, who played in the first tournament alone.
    EXPECT_EQ(giocatori[2].get("NumeroGareDisputate").trimmed(), "1");
    const QList<QByteArray> dt2 = inst.leggi("Challenges\\prova.dt2").split('\n');
    EXPECT_EQ(dt2[7], "3\r");
    EXPECT_EQ(dt2[8], "12\r");
    {
        // The inner block destroys the Database before the next script opens the same file.
        Database db(inst.percorso("Challenges\\prova.mdb"));
        EXPECT_EQ(db.apriRecordset("Tornei").RecordCount(), 3);
        EXPECT_EQ(db.apriRecordset("PerformancesIndividuali").RecordCount(), 12);
    }

    // The list lost: the third entered again from its file, which still carries its code.
    ASSERT_TRUE(QFile::remove(inst.percorso("Challenges\\prova.pt2")));
    e = eseguiScenario(QStringLiteral("click cmdChallenge\nclick mnuElaborazioniCaricatorneo\n") + entra("terzo", "3"),
                       inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // Taken after the tournament is entered again, since that rewrites the list; what follows must
    // change nothing.
    const auto prima = fotografia(inst);
    e = eseguiScenario(QStringLiteral("click cmdChallenge\nclick mnuElaborazioniCaricatorneo\n"
                                      "cell msgInformazioniTornei 1 1\nanswer OK\nclick cmdScegliTorneo\n"),
                       inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(
        QStringLiteral("PROMPT msgbox Aggiornamento tornei | Attenzione - Torneo già chiuso\\nNon si può proseguire")))
        << e.uscita.toStdString();
    // The question was never asked, so the refusal came before it.
    EXPECT_FALSE(e.uscita.contains(QStringLiteral("Aggiorno torneo"))) << e.uscita.toStdString();
    EXPECT_EQ(differenze(prima, fotografia(inst)), QStringList{});
}
