// The importers of the Ondrel open set, the federation's tournament file and Swiss Petunia's files.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "core/RecordTorneo.h"
#include "core/ui/frmTorneo.h"
#include "interchange/FormatoFSI.h"
#include "interchange/ImportaTorneo.h"
#include "interchange/OpenOndrel.h"
#include "interchange/SwissPetunia.h"
#include "interchange/ui/PannelloConversioni.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "rating/TrasmissioneFSI.h"
#include "support/Errori.h"
#include "support/FinestraTorneo.h"
#include "support/Fotografia.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"
#include "../rating/TorneoElo.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// A drawn game as one character, U+00BD. The comparisons below build their expected results from
// it, and giocatoreElo gets it as a UTF-8 string.
const QString kMezzo = QString(QChar(0x00BD));

// Reads record 1 of the tournament's .dt3 straight from disk, as a file of 512-byte records. A
// check made through it therefore covers what was saved, not what the running application holds in
// its state.
Record recordTorneo(const InstallazioneTemp &inst, const char *nome) {
    FileCasuale f(inst.percorso(QStringLiteral("tornei\\%1.dt3").arg(nome)), 512);
    return f.leggiRecord(1, layoutRecordTorneo());
}

// mkpath also succeeds on a folder that is already there, so a test can build its set twice in the
// same place.
QString cartella(const InstallazioneTemp &inst, const char *nome) {
    const QString d = inst.percorso("txt") + u'/' + QLatin1String(nome);
    QDir().mkpath(d);
    return d;
}

// A .gio record: name, category, then for each round (opponent, colour, result byte).
struct TurnoGio {
    // 0 means no opponent in that round.
    unsigned char avversario;
    char colore;
    // Two is a win, one a draw and zero a loss. For the other values tested the importer keeps the
    // first decimal digit: 7 gives "7", 12 gives "1".
    unsigned char risultato;
};
// Opponents start at byte 30 and results at 75, two bytes a round with the second left at zero.
// Colours start at 60, one byte a round. Fifteen rounds fit exactly: 30 + 2 * 15 = 60 and 60 + 15
// = 75, so a sixteenth opponent would land on the first colour.
QByteArray recordGio(const char *nome, const char *categoria, std::initializer_list<TurnoGio> turni) {
    QByteArray r(110, '\0');
    r.replace(0, qsizetype(strlen(nome)), nome);
    // Two bytes are replaced, so the category must be two characters long. Any other length would
    // shift the offsets used in the loop.
    r.replace(28, 2, categoria);
    int t = 0;
    for (const TurnoGio &g : turni) {
        r[30 + 2 * t] = char(g.avversario);
        r[60 + t] = g.colore;
        r[75 + 2 * t] = char(g.risultato);
        ++t;
    }
    return r;
}

// Writes the two halves of a set: estate.dat with title, current round, number of rounds and
// number of players, and estate.gio with three player records. The header argument changes what
// the set announces, while the records stay three, and this is how a test makes the two disagree.
void insiemeOpen(const InstallazioneTemp &inst, const char *cartellaSet, const char *testa = "\"Open Estate\",5,9,3") {
    const QString d = cartella(inst, cartellaSet);
    // The lambda returns nothing because ASSERT_TRUE needs a void function. The QFile closes when
    // the lambda ends, so the bytes are on disk before a reader opens them.
    auto scrivi = [&](const char *nome, const QByteArray &b) {
        QFile f(d + u'/' + QLatin1String(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    };
    scrivi("estate.dat", QByteArray(testa) + "\r\n");
    // The records follow one another without line ends or separators; their place depends on the
    // fixed length of 110 bytes.
    scrivi("estate.gio", recordGio("Rossi mario", "1N", {{2, 'B', 2}, {3, 'N', 1}, {0, 'x', 0}}) +
                             recordGio("BIANCHI", "2N", {{1, 'N', 0}, {0, 'F', 7}}) +
                             recordGio("VERDI", "NC", {{0, 'B', 12}, {1, 'B', 1}}));
}

}  // namespace

TEST(ImportaOndrelOpen, HeadItemsResultBytesAndNamesAsTheyAre) {
    InstallazioneTemp inst;
    insiemeOpen(inst, "open.2026");  // a folder with a dot in its name
    std::optional<Messaggio> rifiuto;
    // The caller names the .gio file and the reader finds the .dat beside it. The dot in
    // "open.2026" must not be taken for the start of the extension.
    const TorneoOndrelOpen t = leggiOndrelOpen(inst.percorso("txt") + "/open.2026/estate.gio", rifiuto);
    ASSERT_FALSE(rifiuto);
    EXPECT_EQ(t.titolo, "Open Estate");
    EXPECT_EQ(t.turnoInCorso, 5);
    EXPECT_EQ(t.turni, 9);
    ASSERT_EQ(t.giocatori.size(), 3u);
    const Record &g = t.giocatori[0];
    // Fifteen characters come from the record, with its zero bytes kept, and blanks then fill the
    // field to 25. The lower case of "mario" is kept too.
    EXPECT_EQ(g.get("CognomeNome"), QString("Rossi mario").leftJustified(15, QChar(0)).leftJustified(25));
    EXPECT_EQ(g.get("Categoria"), "1N");
    // Bytes 2, 1 and 0 become win, draw and loss. The six rounds without data hold zero bytes and
    // so read as "0", up to the nine rounds of the header.
    EXPECT_EQ(g.get("Risultato").left(9), "1" + kMezzo + "0000000");
    // The field has room for 30 rounds; the 21 past the ninth are never filled and stay NUL.
    EXPECT_EQ(g.get("Risultato").mid(9), QString(21, QChar(0)));
    // Each opponent takes three digits, so nine rounds make 27 characters.
    EXPECT_EQ(g.get("SorteggioAvversario").left(27), "002003000000000000000000000");
    // B and N turn to lower case, while other letters such as x and F pass unchanged.
    EXPECT_EQ(g.get("Colore").left(3), "bnx");
    EXPECT_EQ(t.giocatori[1].get("Risultato").left(2), "07");
    EXPECT_EQ(t.giocatori[1].get("Colore").left(2), "nF");
    EXPECT_EQ(t.giocatori[2].get("Risultato").left(2), "1" + kMezzo);  // byte 12: its first digit
    EXPECT_EQ(QString(risultatoOndrelOpen(255)), "2");

    // Sixteen rounds do not fit the record, so the reader reports the refusal through its second
    // argument and raises no error.
    insiemeOpen(inst, "sedici", "\"Lungo\",1,16,3");
    leggiOndrelOpen(inst.percorso("txt") + "/sedici/estate.gio", rifiuto);
    ASSERT_TRUE(rifiuto);
    EXPECT_EQ(rifiuto->testo, messaggioTroppiTurni().testo);

    // Four players are announced and three records are there. The fourth read runs past the end of
    // the file, which is error 62.
    insiemeOpen(inst, "corto", "\"Corto\",1,5,4");
    EXPECT_EQ(numeroErrore([&] { leggiOndrelOpen(inst.percorso("txt") + "/corto/estate.gio", rifiuto); }), 62);
}

TEST(ImportaOndrelOpen, TheCurrentTypeAndModeStayAndAllOldFilesGo) {
    AppTest t;
    // The pairing type and the rating mode are given values that the Ondrel set has no item for.
    // If they are still there after the import, they came from the tournament being replaced.
    scriviTorneo(t.installazione, {.nome = "Estate", .giocatori = 1, .turni = 9, .tipo = "I", .modoElo = "3 - Elo Tagliato Performance Tagliata"});
    scriviGiocatori(t.installazione, "Estate", {giocatore("UNO")});
    // A pairing file of round 4 from the old tournament. Left in place, it would pass for a round
    // of the imported one.
    t.installazione.scrivi("tornei\\Estate.4", "vecchio");
    insiemeOpen(t.installazione, "open.2026");
    frmTorneo &f = avviaFinestraTorneo(t);
    // The answers are prepared before the command runs, in the order of its prompts: the file to
    // read, the tournament to write, the warning, the closing message.
    t.ui().rispondiFile(t.installazione.percorso("txt") + "/open.2026/estate.gio");
    t.ui().rispondiFile(t.installazione.percorso("tornei") + "/Estate.dt2");
    t.ui().rispondi(Risposta::Yes);
    t.ui().rispondi(Risposta::OK);
    f.esegui([&f] { f.pannello<PannelloConversioni>().mnuConversioniDaOndrelOp_Click(); });
    EXPECT_EQ(t.ui().ultimoMessaggio(), "FATTO!");
    EXPECT_EQ(t.ui().prompts()[0].filtro, "Tutti i file  (*.*) |*.*|File Torneo Ondrel Op (*.Gio) |*.Gio|");
    EXPECT_EQ(t.ui().prompts()[1].filtro, testoFiltroSalvataggio(FiltroSalvataggio::CopiaIntestazione));
    // The third prompt, after the two file choices, is the warning answered with Yes.
    EXPECT_EQ(t.ui().prompts()[2].icona, Icona::Critica);
    EXPECT_FALSE(t.installazione.esiste("tornei\\Estate.4"));
    const Record r = recordTorneo(t.installazione, "Estate");
    EXPECT_EQ(r.get("TipoAccoppiamento"), "I");
    // The field keeps the first two characters of the long mode text, its digit and a blank.
    EXPECT_EQ(r.get("TipoTabellaElo"), "3 ");
    // The player count is stored with a blank before it and padded to four characters. The FSI
    // import below stores it without that blank, as "3   ".
    EXPECT_EQ(r.get("NumeroGiocatori"), " 3  ");
    // Three fields of two characters each, joined so that one comparison covers them: round 5 in
    // progress, round 5 active, 9 rounds.
    EXPECT_EQ(r.get("TurnoInCorso") + r.get("TurnoAttivo") + r.get("NumeroTurni"), "5 5 9 ");
    EXPECT_EQ(r.get("Titolo1").trimmed(), "Open Estate");
    // The set carries no dates, so the end date is written as zeros.
    EXPECT_EQ(r.get("DataFine"), "00/00/00");
    EXPECT_EQ(t.app().stato.TipoAccoppiamento.left(1), "I");
    EXPECT_EQ(leggiGiocatori(t.installazione, "Estate").size(), 3u);
    EXPECT_TRUE(t.installazione.esiste("tornei\\Estate.dt2"));
}

// A round is five characters: a flag, three digits of opponent and a result digit. "11231" is a
// win against 123. Without an opponent, or with flag 0, results 1 and 2 become the letters a and
// b. "00453" is still a draw, while "00003", with neither flag nor opponent, is a round not
// played.
TEST(ImportaFSI, RoundBlocksDatesAndBirthDates) {
    const QChar m(0x00BD);
    struct Blocco {
        const char *blocco;
        QChar atteso;
    } blocchi[] = {{"11231", u'1'}, {"11232", u'0'}, {"10002", u'b'}, {"10001", u'a'}, {"1   1", u'a'},
                   {"10453", m},    {"00003", u'.'}, {"00453", m},    {"00071", u'a'}, {"00072", u'b'},
                   {"1007x", u'x'}};
    for (const Blocco &b : blocchi) EXPECT_EQ(risultatoDaFSI(QString::fromLatin1(b.blocco)), b.atteso) << b.blocco;
    // Dates are day, month, year. A day the month does not have becomes 01, as does a month out of
    // range: "310490" gives "010490" because April has 30 days, and "151305" gives "150105". An
    // empty date becomes "111111".
    struct Data {
        const char *letta, *attesa;
    } date[] = {{"310205", "010205"}, {"150305", "150305"}, {"151305", "150105"}, {"", "111111"},
                {"300490", "300490"}, {"310490", "010490"}, {" 5 0590", "150590"}, {"320013", "010113"}};
    for (const Data &d : date) EXPECT_EQ(dataNascitaDaFSI(QString::fromLatin1(d.letta)), d.attesa) << d.letta;
    // The tournament's dates have a four-digit year, of which the last two digits are kept.
    EXPECT_EQ(dataDaFSI("01022005"), "01/02/05");
}

namespace {

// Six header lines: title, place, the two dates, arbiter, rounds, players. Then comes one line of
// fifteen comma-separated fields for each player, the last holding five characters a round. In
// Rossi's "1002110001", "10021" is a win against player 2 and "10001" a win without an opponent.
const char *kFileFSI =
    "Open di Natale\r\nMilano\r\n01022005,03022005\r\nBianchi Arbitro\r\n2\r\n3\r\n"
    "0001234,0,ROSSI MARIO,1N,MI,310290,1800,20,0,12,0,0,0.0,,1002110001\r\n"
    "0,4567,MULLER HANS,M,GER,,2100,10,2150,-5,2,2000,1.0,,1001200002\r\n"
    "0,0,VERDI ANNA,NC,TO,151390,1440,40,0,0,0,0,0.0,,0002210013\r\n";

}  // namespace

TEST(ImportaFSI, AFileOfTheFederationsLayout) {
    InstallazioneTemp inst;
    inst.scrivi("txt\\torneo.elo", kFileFSI);
    const TorneoFSI t = leggiFormatoFSI(inst.percorso("txt\\torneo.elo"));
    EXPECT_EQ(t.torneo.get("DataInizio"), "01/02/05");
    EXPECT_EQ(t.torneo.get("DataFine"), "03/02/05");
    EXPECT_EQ(t.torneo.get("Denominazione"), QString("Open di Natale").leftJustified(20));
    // Both the number of rounds and the current round are 2, since round 2 holds a game, the draw
    // of player 3 with player 1.
    EXPECT_EQ(t.torneo.get("NumeroTurni") + t.torneo.get("TurnoInCorso") + t.torneo.get("NumeroGiocatori"), "2 2 3   ");
    // None of these four items is in the file, so they are the importer's fixed values: X, N, X
    // and the pairing type S.
    EXPECT_EQ(t.torneo.get("Composizione").trimmed() + t.torneo.get("Validita") + t.torneo.get("Regolamento").trimmed() +
                  t.torneo.get("TipoAccoppiamento"),
              "XNXS");
    // Compared as bytes to tell a field never written, all NUL, from one filled with blanks. The
    // arbiter's name in the file does not go here.
    EXPECT_EQ(t.torneo.getByte("Responsabile"), QByteArray(20, '\0'));
    ASSERT_EQ(t.giocatoriLetti.size(), 3u);
    const Record &r = t.giocatoriLetti[0];
    EXPECT_EQ(r.get("CodiceIndividualeFSI"), "0001234 ");
    // 31 February in the file, so the day falls back to 01.
    EXPECT_EQ(r.get("DataNascita"), "010290");
    EXPECT_EQ(r.get("Risultato").left(2), "1a");
    EXPECT_EQ(r.getByte("Risultato").mid(2), QByteArray(28, '\0'));
    EXPECT_EQ(r.get("SorteggioAvversario").left(6), "002000");
    // Fourteen dots whatever the number of rounds, here two, and then blanks to the width of 30.
    EXPECT_EQ(r.get("Colore"), QString("..............").leftJustified(30));
    // The file has GER; the field holds two characters.
    EXPECT_EQ(t.giocatoriLetti[1].get("SiglaProvincia"), "GE");
    EXPECT_EQ(t.giocatoriLetti[1].get("DataNascita"), "111111");
    EXPECT_EQ(t.giocatoriLetti[1].get("EloFide"), "2150");
    EXPECT_EQ(t.giocatoriLetti[1].get("Risultato").left(2), "0b");
    EXPECT_EQ(t.giocatoriLetti[2].get("DataNascita"), "150190");
    // "00022" names opponent 2 but has flag 0, so it reads as b and not as a loss.
    EXPECT_EQ(t.giocatoriLetti[2].get("Risultato").left(2), "b" + kMezzo);

    // The third player's line is cut off while the header still announces three, so the reader
    // meets the end of the file.
    inst.scrivi("txt\\corto.elo", QByteArray(kFileFSI).left(QByteArray(kFileFSI).lastIndexOf("0,0,VERDI")));
    EXPECT_EQ(numeroErrore([&] { leggiFormatoFSI(inst.percorso("txt\\corto.elo")); }), 62);
    // "due" stands where the number of rounds is expected: error 13, a type mismatch.
    inst.scrivi("txt\\turni.elo", "A\r\nB\r\n01022005,03022005\r\nC\r\ndue\r\n0\r\n");
    EXPECT_EQ(numeroErrore([&] { leggiFormatoFSI(inst.percorso("txt\\turni.elo")); }), 13);
}

// The federation's results file that this program writes reads back as the tournament it came from:
// names, categories, provinces, ratings, and each round's opponent and result (a bye and a forfeit
// included).
TEST(ImportaFSI, TheResultsFileThisProgramWritesReadsBack) {
    InstallazioneTemp inst;
    scriviTorneo(inst, {.nome = "Ritorno", .giocatori = 3, .turni = 2, .turnoInCorso = 2, .turnoAttivo = 2});
    // Gives back the function that completes a player's record. The inner lambda copies the two
    // pointers, because it runs after the parameters of this call are gone; the texts they point
    // to are literals and last.
    const auto dati = [](const char *categoria, const char *provincia) {
        return [=](Record &r) {
            r.set("Categoria", categoria);
            r.set("SiglaProvincia", provincia);
            r.set("CodiceIndividualeFSI", "12345");
        };
    };
    // Held in a named variable because the player lists take c_str() from it; a temporary would
    // leave them a dangling pointer.
    const std::string mezzo = kMezzo.toStdString();
    scriviGiocatori(inst, "Ritorno",
                    {giocatoreElo("ROSSI MARIO", "1800", "20", {{2, "1"}, {3, mezzo.c_str()}}, dati("1N", "MI")),
                     giocatoreElo("BIANCHI LUCA", "1650", "40", {{1, "0"}, {0, "b"}}, dati("2N", "TO")),
                     giocatoreElo("VERDI ANNA", "1440", "40", {{0, "b"}, {1, mezzo.c_str()}}, dati("NC", "RM"))});
    const Installazione installazione(inst.cartella());
    // There is no window in this test, so the state the writer needs is built by hand, with the
    // number of rounds set apart from the current round.
    Stato stato = statoTorneo("Ritorno", 3, 2);
    stato.NumeroTurni = 2;
    scriviFileTrasmissioneFSI(installazione, stato, GridData(), true);

    // The writer names its file after the tournament, and the reader takes that same .csv without
    // any change.
    const TorneoFSI t = leggiFormatoFSI(inst.percorso("txt\\Ritorno.csv"));
    EXPECT_EQ(t.turni, 2);
    EXPECT_EQ(t.giocatori, 3);
    ASSERT_EQ(t.giocatoriLetti.size(), 3u);
    // Name, category, province, rating, then three digits of opponent a round. Verdi's "000001" is
    // the bye of round 1 followed by player 1.
    const char *attesi[][6] = {
        {"ROSSI MARIO", "1N", "MI", "1800", "002003", "1"},
        {"BIANCHI LUCA", "2N", "TO", "1650", "001000", "0b"},
        {"VERDI ANNA", "NC", "RM", "1440", "000001", "b"},
    };
    // Players must come back in the order they were written, because an opponent is known by
    // position alone. A change of order would leave the numbers pointing at other people.
    for (int i = 0; i < 3; ++i) {
        const Record &r = t.giocatoriLetti[size_t(i)];
        SCOPED_TRACE(attesi[i][0]);
        EXPECT_EQ(r.get("CognomeNome").trimmed(), attesi[i][0]);
        EXPECT_EQ(r.get("Categoria").trimmed(), attesi[i][1]);
        EXPECT_EQ(r.get("SiglaProvincia"), attesi[i][2]);
        EXPECT_EQ(r.get("EloCorrente").trimmed(), attesi[i][3]);
        EXPECT_EQ(r.get("SorteggioAvversario").left(6), attesi[i][4]);
    }
    EXPECT_EQ(t.giocatoriLetti[0].get("Risultato").left(2), "1" + kMezzo);
    EXPECT_EQ(t.giocatoriLetti[1].get("Risultato").left(2), "0b");
    EXPECT_EQ(t.giocatoriLetti[2].get("Risultato").left(2), "b" + kMezzo);
}

// The federation file of an unfinished tournament (2 of 3 rounds played) reads back with the round
// not played as not played and the current round at the last round holding a game; the fields
// never written (a birth date, the name of a dummy) reach the file as blanks.
TEST(ImportaFSI, AnUnfinishedTournamentsFileReadsBackWithItsRoundsNotPlayed) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Corrente", .giocatori = 4, .turni = 3, .turnoInCorso = 2, .turnoAttivo = 2});
    const std::string mezzo = kMezzo.toStdString();
    Record fittizio = giocatoreElo("FITTIZIO", "1440", "40", {{3, mezzo.c_str()}, {2, "0"}});
    // Zero bytes stand for a name never written. The writer has to turn them into blanks, or they
    // would end up inside a text file.
    fittizio.setByte("CognomeNome", QByteArray(25, '\0'));
    scriviGiocatori(t.installazione, "Corrente",
                    {giocatoreElo("ROSSI MARIO", "1800", "20", {{2, "1"}, {3, "0"}}),
                     giocatoreElo("BIANCHI LUCA", "1650", "40", {{1, "0"}, {4, "1"}}),
                     giocatoreElo("VERDI ANNA", "1440", "40", {{4, mezzo.c_str()}, {1, "1"}}), fittizio});
    Stato stato = statoTorneo("Corrente", 4, 2);
    stato.NumeroTurni = 3;
    scriviFileTrasmissioneFSI(Installazione(t.installazione.cartella()), stato, GridData(), true);
    const QByteArray file = t.installazione.leggi("txt\\Corrente.csv");
    // A single zero byte anywhere in the file fails the test, whichever field it came from.
    EXPECT_FALSE(file.contains('\0'));
    // Splitting at the line feed leaves the carriage return on each line, hence the \r in the
    // expected texts. Items 0 to 5 are the header, so item 6 is the first player and item 9 the
    // fourth.
    const QList<QByteArray> righe = file.split('\n');
    ASSERT_GE(righe.size(), 10);
    // Empty category, province and birth date keep their widths of 2, 2 and 6 blanks. The rounds
    // are "10021", a win against 2, "10032", a loss to 3, and "00003", not played.
    EXPECT_EQ(righe[6], QByteArray("0,0,ROSSI MARIO,  ,  ,      ,1800,20,0,0,0,0,0,,100211003200003\r"));
    EXPECT_EQ(righe[9], QByteArray("0,0,                         ,  ,  ,      ,1440,40,0,0,0,0,0,,100331002200003\r"));

    // Read back through the menu over a tournament of that name: round 3 not played by anybody.
    frmTorneo &f = avviaFinestraTorneo(t);
    // The picture of the whole installation is taken after the window opens, so the comparison
    // shows what the import alone changed.
    const auto prima = fotografia(t.installazione);
    t.ui().rispondiFile(t.installazione.percorso("txt\\Corrente.csv"));
    t.ui().rispondiFile(t.installazione.percorso("tornei") + "/Letto.dt3");
    eseguiVoce(f, "mnuConvertiFormatoFSI");
    EXPECT_EQ(differenze(prima, fotografia(t.installazione)),
              (QStringList{"cambiato basi/Ultimo.plr", "nuovo tornei/Letto.dt3", "nuovo tornei/Letto.plr"}));
    const std::vector<Record> letti = leggiGiocatori(t.installazione, "Letto");
    ASSERT_EQ(letti.size(), 4u);
    EXPECT_EQ(letti[0].get("Risultato").left(3), "10.");
    EXPECT_EQ(letti[0].get("SorteggioAvversario").left(9), "002003000");
    EXPECT_EQ(letti[2].get("Risultato").left(3), kMezzo + "1.");
    // The header says three rounds, but nobody has a game in the third, so the current round is 2.
    // The state in memory and the record on disk must agree on this.
    EXPECT_EQ(t.app().stato.TurnoInCorso, 2);
    EXPECT_EQ(t.app().stato.TurnoAttivo, 2);
    EXPECT_EQ(t.app().stato.NumeroTurni, 3);
    EXPECT_EQ(recordTorneo(t.installazione, "Letto").get("TurnoInCorso") +
                  recordTorneo(t.installazione, "Letto").get("TurnoAttivo"),
              "2 2 ");
}

// The whole source has to be read before the first write to the tournament, or a file that ends
// early would leave the old players half replaced.
TEST(ImportaFSI, AFileShortOfPlayersLeavesTheOldTournamentWhole) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Natale", .titolo1 = "Vecchio", .giocatori = 1, .turni = 5});
    scriviGiocatori(t.installazione, "Natale", {giocatore("UNO")});
    t.installazione.scrivi("txt\\Natale.elo", QByteArray(kFileFSI).left(QByteArray(kFileFSI).lastIndexOf("0,0,VERDI")));
    frmTorneo &f = avviaFinestraTorneo(t);
    const QByteArray prima = t.installazione.leggi("tornei\\Natale.plr") + t.installazione.leggi("tornei\\Natale.dt3");
    // Used for the failed import and for the good one, with the same answers and the same
    // destination, so that the source file is the one difference between them.
    auto importa = [&] {
        t.ui().rispondiFile(t.installazione.percorso("txt\\Natale.elo"));
        t.ui().rispondiFile(t.installazione.percorso("tornei") + "/Natale.dt3");
        t.ui().rispondi(Risposta::Yes);
        t.ui().rispondi(Risposta::No);
        t.ui().rispondi(Risposta::OK);
        f.esegui([&f] { f.pannello<PannelloConversioni>().mnuConvertiFormatoFSI_Click(); });
    };
    importa();
    // The file and the line the reading stopped at: the third player's, past the file's end.
    EXPECT_EQ(t.ui().ultimoMessaggio(), "Attenzione - Errore n.  62\nFile txt\\Natale.elo, riga 9\nNon si può proseguire");
    // Players and record are compared byte for byte with what they were before the import.
    EXPECT_EQ(t.installazione.leggi("tornei\\Natale.plr") + t.installazione.leggi("tornei\\Natale.dt3"), prima);
    // The first file dialog proposes no name; the second proposes the source's name without its
    // extension.
    EXPECT_EQ(t.ui().prompts()[0].testo, QString());
    EXPECT_EQ(t.ui().prompts()[1].testo, "Natale");

    t.installazione.scrivi("txt\\Natale.elo", kFileFSI);
    importa();
    EXPECT_EQ(recordTorneo(t.installazione, "Natale").get("Titolo1").trimmed(), "Open di Natale");
    EXPECT_EQ(t.app().stato.NumeroGiocatori, 3);
    // The federation import sets type S itself, unlike the Ondrel one, which keeps the type it
    // finds.
    EXPECT_EQ(t.app().stato.TipoAccoppiamento, "S");
    EXPECT_FALSE(t.installazione.esiste("tornei\\Natale.dt2"));
}

namespace {

// A Swiss Petunia line: number and name at 9, rating at 36, category at 42, then a round from 70.
QByteArray lineaPetunia(const char *nome, const char *elo, const char *categoria, const QByteArray &turni) {
    // Offsets here count from 0, so column 9 is offset 8. The line starts as 69 blanks and the
    // rounds begin at offset 69. Rating and category must be exactly 4 and 2 characters, or the
    // columns after them would move.
    QByteArray l(69, ' ');
    l.replace(8, qsizetype(strlen(nome)), nome);
    l.replace(35, 4, elo);
    l.replace(41, 2, categoria);
    return l + turni;
}

// The player count goes into the first line alone: the player lines stay three, so a count over
// the limit needs no large file.
void torneoPetunia(const InstallazioneTemp &inst, bool conPai = true, int giocatori = 3, const char *avversario = " 7 ") {
    const QString d = cartella(inst, "petunia");
    QByteArray t = QByteArray::number(giocatori) + ",2,1,1\r\n";
    // A round is eleven characters: colour, result, a blank, three for the opponent and five more.
    // 0xAB is the half sign in the DOS character set, code page 437.
    t += lineaPetunia("PRIMO", "2000", "1N", QByteArray("W\xAB ") + avversario + "     ") + "\r\n";
    t += lineaPetunia("SECONDO", "1900", "2N", "B1  3      ") + "\r\n";
    t += lineaPetunia("TERZO", "1800", "NC", " 0  0      ") + "\r\n";
    t += "Torneo, di prova, con virgole e lungo oltre trenta\r\n";
    QFile f(d + "/torneo.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(t);
    f.close();
    // Removed first so that conPai = false holds even when an earlier call left the file in the
    // same folder.
    QFile::remove(d + "/ZWITSERS.PAI");
    if (conPai) {
        QFile p(d + "/ZWITSERS.PAI");
        ASSERT_TRUE(p.open(QIODevice::WriteOnly));
        // A first line of four numbers, then one board a line. Player 3 is set against 0, that is,
        // nobody.
        p.write("1,2,3,4\r\n           1     2\r\n           3     0\r\n");
    }
}

}  // namespace

TEST(ImportaPetunia, PlayerLinesTitleAndBoards) {
    InstallazioneTemp inst;
    torneoPetunia(inst, true, 3, " 3 ");
    std::optional<Messaggio> rifiuto;
    const TorneoPetunia t = leggiSwissPetunia(inst.percorso("txt") + "/petunia/torneo.dat", rifiuto);
    ASSERT_FALSE(rifiuto);
    // The title is cut at 30 characters and its commas are kept, so the line is not split into
    // fields.
    EXPECT_EQ(t.titolo, "Torneo, di prova, con virgole ");
    ASSERT_EQ(t.giocatoriLetti.size(), 3u);
    const Record &g = t.giocatoriLetti[0];
    EXPECT_EQ(g.get("CognomeNome"), QString("PRIMO").leftJustified(25));
    EXPECT_EQ(g.get("EloCorrente"), "2000 ");
    EXPECT_EQ(g.get("Categoria"), "1N");
    EXPECT_EQ(g.get("SiglaProvincia"), "  ");
    // W, white, becomes b and B, black, becomes n. The line ends after one round, so the second of
    // the two is a blank.
    EXPECT_EQ(g.get("Colore").left(2), "b ");
    EXPECT_EQ(g.get("Risultato").left(2), kMezzo + " ");
    EXPECT_EQ(g.get("SorteggioAvversario").left(6), "003000");
    // Past the two rounds of the first line the field stays NUL, not blank.
    EXPECT_EQ(g.getByte("Colore").mid(2), QByteArray(28, '\0'));
    EXPECT_EQ(t.giocatoriLetti[1].get("Colore").left(1), "n");
    EXPECT_EQ(t.giocatoriLetti[2].get("Colore").left(1), " ");
    EXPECT_EQ(t.scacchiere, (std::vector<Scacchiera>{{1, 2}}));  // Int(3 / 2) boards

    // 212 players are announced over three player lines. The reader answers with a refusal and not
    // with an end-of-file error, so the count is judged before the lines are read.
    torneoPetunia(inst, true, 212);
    leggiSwissPetunia(inst.percorso("txt") + "/petunia/torneo.dat", rifiuto);
    ASSERT_TRUE(rifiuto);
    EXPECT_EQ(rifiuto->testo, messaggioTroppiGiocatori().testo);
}

// Two imports over the same tournament, first without ZWITSERS.PAI and then with it. The first
// must fail before it touches the old players.
TEST(ImportaPetunia, AMissingPairingFileWritesNothingAndAWholeImportEndsWithTheRound) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Petunia", .giocatori = 1, .turni = 5});
    scriviGiocatori(t.installazione, "Petunia", {giocatore("UNO")});
    torneoPetunia(t.installazione, false, 3, " 2 ");
    frmTorneo &f = avviaFinestraTorneo(t);
    const QByteArray prima = t.installazione.leggi("tornei\\Petunia.plr");
    auto importa = [&] {
        t.ui().rispondiFile(t.installazione.percorso("txt") + "/petunia/torneo.dat");
        t.ui().rispondiFile(t.installazione.percorso("tornei") + "/Petunia.dt3");
        t.ui().rispondi(Risposta::Yes);
        t.ui().rispondi(Risposta::Yes);
        t.ui().rispondi(Risposta::OK);
        f.esegui([&f] { f.pannello<PannelloConversioni>().mnuSwissPetunia_Click(); });
    };
    importa();
    // Error 53, file not found. Run in this way, the report does not name the file.
    EXPECT_EQ(t.ui().ultimoMessaggio(), "Attenzione - Errore n.  53\nNon si può proseguire");
    EXPECT_EQ(t.installazione.leggi("tornei\\Petunia.plr"), prima);
    EXPECT_EQ(t.ui().prompts()[0].filtro, "Tutti i file  (*.*) |*.*|File Torneo Swiss Petunia (*.dat)|");
    // Here the proposed name keeps its extension, while the federation import proposes the bare
    // name.
    EXPECT_EQ(t.ui().prompts()[1].testo, "torneo.dat");

    torneoPetunia(t.installazione, true, 3, " 2 ");
    importa();
    EXPECT_EQ(t.ui().ultimoMessaggio(), "FATTO!");
    // The boards become the pairing file of round 1, one number a line, the two players of a board
    // one after the other. Player 3 has no opponent and is not listed.
    EXPECT_EQ(t.installazione.leggi("tornei\\Petunia.1"), "1\r\n2\r\n");
    const Record r = recordTorneo(t.installazione, "Petunia");
    EXPECT_EQ(r.get("NomeArchivioElo").trimmed(), "Giov_crl");
    // The importer leaves the pairing type unwritten, so the byte on disk is NUL and not a blank
    // or a letter.
    EXPECT_EQ(r.getByte("TipoAccoppiamento"), QByteArray(1, '\0'));
    EXPECT_EQ(t.app().stato.Titolo1, "Torneo, di prova, con virgole ");
}
