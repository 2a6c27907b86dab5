// The circuit's recomputing reports driven as an arbiter would, from the main window: the
// rating-change report, the summary document and the two internet text reports on a circuit "GP"
// of three coded tournaments and one scheduled, with the user's own tournament "Sociale" current.
// The rating changes are worked out by hand: within each tournament every player has the same
// rating, so each game is expected at one half and a change is K = 20 times the points above
// half the games played.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>

#include "circuits/ui/frmChallenge.h"
#include "core/RecordTorneo.h"
#include "platform/Record.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/ScriptedUi.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

QByteArray golden(const char *nome) {
    // Opened without text mode, so line ends are compared byte for byte too. If the file does not
    // open, the failure is recorded and an empty array returned; ASSERT_TRUE cannot stand in a
    // function that returns a value.
    QFile f(QStringLiteral(TALMOR_SOURCE_DIR "/tests/circuits/dati/") + QString::fromLatin1(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

// The circuit players: code, name, club, town, province, category, sex, age class, rating, and their
// results in the circuit as the intake left them (performance, tournament, position), best first.
struct Iscritto {
    int codice;
    const char *nome, *circolo, *citta, *provincia, *categoria, *sesso, *fascia, *elo;
    // Performance, tournament code and final position, best performance first; preparaCircuito
    // relies on this order when it adds up the first two.
    std::vector<std::tuple<int, const char *, int>> risultati;
};
const std::vector<Iscritto> &iscritti() {
    // Built once and never changed, so the pointers iscritto() hands out stay valid for the whole
    // run.
    static const std::vector<Iscritto> v = {
        {1, "ROSSI MARIO", "AA", "MILANO", "MI", "3N", "M", "C", "1500", {{1690, "001", 1}, {1600, "002", 4}, {1510, "003", 5}}},
        {2, "BIANCHI ANNA", "AA", "MILANO", "MI", "NC", "F", "G", "1440", {{1890, "003", 2}, {1380, "001", 5}}},
        {3, "VERDI LUCA", "BB", "TORINO", "TO", "2N", "M", "A", "1600", {{1500, "001", 3}, {1410, "002", 6}, {1000, "003", 6}}},
        {4, "NERI PAOLA", "BB", "TORINO", "TO", "NC", "F", "C", "1440", {{1780, "003", 3}, {1500, "001", 4}}},
        {5, "GIALLI UGO", "CC", "ROMA", "RM", "3N", "M", "P", "1500", {{800, "001", 6}}},
        {6, "BLU SARA", "AA", "MILANO", "MI", "NC", "F", "A", "1440", {{1790, "002", 2}}},
        {7, "ROSA PIO", "BB", "TORINO", "TO", "NC", "M", "G", "1440", {{1600, "002", 5}}},
        {8, "GRIGI EVA", "CC", "ROMA", "RM", "1N", "F", "A", "1700", {{1410, "002", 7}}},
        {9, "VIOLA ADA", "CC", "ROMA", "RM", "NC", "F", "P", "1440", {{1720, "002", 3}}},
        {10, "MARRONI LEO", "AA", "MILANO", "MI", "3N", "M", "A", "1500", {{2400, "002", 1}, {1890, "003", 1}}},
        {11, "ARANCI IDA", "BB", "TORINO", "TO", "NC", "F", "G", "1440", {{1410, "002", 8}}},
        {12, "CELESTI GIO", "CC", "ROMA", "RM", "2N", "M", "C", "1500", {{1500, "003", 4}}},
    };
    return v;
}

// Gives null for a number nobody has. torneo() uses this: an empty code converts to 0, finds no
// entry, and the player becomes the outsider ESTERNO PIERO. "0010" converts to 10 and finds
// MARRONI LEO.
const Iscritto *iscritto(int codice) {
    for (const Iscritto &i : iscritti())
        if (i.codice == codice) return &i;
    return nullptr;
}

// One game of a player: the opponent's number in the tournament, the colour and the result.
struct Gioco {
    // Counted from 1 within the tournament; it is not the circuit code.
    int avversario;
    char colore;
    const char *risultato;  // UTF-8: "1", "0", "½"
};

// A tournament of three rounds, every player rated `elo`, K 20; `codici` gives each player's code
// as stored in the tournament (an empty code: not linked to the circuit).
void torneo(const InstallazioneTemp &inst, const QString &stem, const QString &titolo, const char *data, int elo,
            const QStringList &codici, const std::vector<std::vector<Gioco>> &giochi) {
    Record r(layoutRecordTorneo());
    r.set("NomeFile", stem);
    r.set("Denominazione", titolo);
    r.set("DataInizio", QString::fromLatin1(data));
    r.set("TipoAccoppiamento", QStringLiteral("S"));
    r.set("Titolo1", titolo);
    r.set("Titolo2", QStringLiteral("CIRCUITO GP GIOVANILE"));
    r.set("Titolo3", QStringLiteral("OPEN INTEGRALE"));
    r.setCifre("NumeroTurni", 3LL);
    r.setNumero("NumeroGiocatori", static_cast<long long>(codici.size()));
    r.setCifre("TurnoInCorso", 3LL);
    r.setCifre("TurnoAttivo", 3LL);
    r.set("TipoTabellaElo", QStringLiteral("1 "));
    inst.scrivi(QStringLiteral("tornei\\") + stem + QStringLiteral(".dt3"), r.byte());
    std::vector<Record> g;
    for (qsizetype i = 0; i < codici.size(); ++i) {
        // `codici` and `giochi` run in parallel: position i is player number i+1, the number his
        // opponents' games refer to.
        const Iscritto *c = iscritto(codici[i].toInt());
        g.push_back(giocatore(c ? QString::fromLatin1(c->nome) : QStringLiteral("ESTERNO PIERO"), [&](Record &p) {
            p.set("Citta", QString::fromLatin1(c ? c->citta : "NAPOLI"));
            p.set("SiglaProvincia", QString::fromLatin1(c ? c->provincia : "NA"));
            p.set("Categoria", QString::fromLatin1(c ? c->categoria : "NC"));
            p.set("Circolo", QString::fromLatin1(c ? c->circolo : "ZZ"));
            p.set("Sesso", QString::fromLatin1(c ? c->sesso : "M"));
            p.set("FasciaEta", QString::fromLatin1(c ? c->fascia : "A"));
            // The tournament's rating and not the player's own in iscritti(), since the
            // hand-worked changes hold only among equal ratings: 2.5 points in 3 games give 20 x
            // (2.5 - 1.5) = +20.
            p.set("EloCorrente", QString::number(elo).rightJustified(5));
            p.set("KappaCorrente", QStringLiteral("20"));
            // The code is stored as written, so "0010" and "10" differ as text, and the rating
            // report has to match the two by value.
            p.set("CodiceIndividuale", codici[i]);
            // Three parallel strings with a slot per round: one character of colour, one of
            // result, three digits of opponent. Milan's player 1 gets bbb, 11½ and 002003004.
            QString colori, risultati, avversari;
            for (const Gioco &x : giochi[std::size_t(i)]) {
                colori += QChar(x.colore == 'b' ? u'b' : u'n');
                risultati += QString::fromUtf8(x.risultato);
                avversari += QStringLiteral("%1").arg(x.avversario, 3, 10, QChar(u'0'));
            }
            p.set("Colore", colori);
            // The padding completes 30 rounds: 3 + 27 results here, 9 + 81 digits of opponents
            // below. It assumes exactly three games per player.
            p.set("Risultato", risultati + QString(27, u'.'));
            p.set("SorteggioAvversario", avversari + QString(81, u'0'));
        }));
    }
    scriviGiocatori(inst, stem, g);
}

// The games of a tournament from its pairings, each (white, black), and the white player's result
// of each game in the same order.
std::vector<std::vector<Gioco>> giochi(int giocatori, const std::vector<std::pair<int, int>> &coppie,
                                       const std::vector<const char *> &esiti) {
    std::vector<std::vector<Gioco>> g(static_cast<std::size_t>(giocatori));
    for (std::size_t k = 0; k < coppie.size(); ++k) {
        // Pairings count from 1, the vector from 0. Games are appended in the order of `coppie`,
        // so the rounds must be listed in sequence with each player once a round; otherwise a game
        // would land in another round's slot.
        const auto [b, n] = coppie[k];
        const QByteArray e = esiti[k];
        // The black player's result: 1 and 0 are swapped, and anything else, here the half, is the
        // same for both.
        const char *contrario = e == "1" ? "0" : e == "0" ? "1" : esiti[k];
        g[std::size_t(b - 1)].push_back({n, 'b', esiti[k]});
        g[std::size_t(n - 1)].push_back({b, 'n', contrario});
    }
    return g;
}
// Six players, rounds 1-2 3-4 5-6, 1-3 2-5 4-6, 1-4 2-6 3-5.
std::vector<std::vector<Gioco>> seiGiocatori(const std::vector<const char *> &esiti) {
    // Needs nine results, one per pairing and in the same order. In Milan's list the first, fourth
    // and seventh are player 1's games: 1, 1 and ½, 2.5 points.
    return giochi(6, {{1, 2}, {3, 4}, {5, 6}, {1, 3}, {2, 5}, {4, 6}, {1, 4}, {2, 6}, {3, 5}}, esiti);
}
// Eight players, rounds 1-2 3-4 5-6 7-8, 1-3 2-4 5-7 6-8, 1-5 2-6 3-7 4-8.
std::vector<std::vector<Gioco>> ottoGiocatori(const std::vector<const char *> &esiti) {
    return giochi(8, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {1, 3}, {2, 4}, {5, 7}, {6, 8}, {1, 5}, {2, 6}, {3, 7}, {4, 8}}, esiti);
}

Record voce(const char *codice, const char *data, const char *provincia, const char *localita, const char *nome,
            const char *partecipanti, const char *media = "", const char *vincitore = "", const char *omologazione = "") {
    Record r(layoutRecordTorneo());
    r.set("idTorneo", QString::fromLatin1(codice));
    r.set("DataInizio", QString::fromLatin1(data));
    r.set("Provincia", QString::fromLatin1(provincia));
    r.set("Localita", QString::fromLatin1(localita));
    r.set("CircoloOrganizzatore", QStringLiteral("AA"));
    // "Roma" gives ROMA GP, while the tournament's own file has GP ROMA, so a report shows which
    // of the two its title was taken from.
    r.set("Denominazione", QString::fromLatin1(localita).toUpper() + QStringLiteral(" GP"));
    r.set("NumPartecipanti", QString::fromLatin1(partecipanti));
    r.set("NumeroTurni", QStringLiteral("3"));
    r.set("MediaElo", QString::fromLatin1(media));
    r.set("Vincitore", QString::fromLatin1(vincitore));
    r.set("DataOmologazione", QString::fromLatin1(omologazione));
    if (*nome) r.set("NomeFile", QString::fromLatin1(nome));
    return r;
}

// The fixture: clubs AA, BB, CC in the local archive; the circuit GP; its tournaments held in
// Milan (15/10/23), Turin (10/02/24) and Rome (20/04/24), listed as Rome, a scheduled one, Milan,
// Turin; the user's tournament "Sociale".
void preparaCircuito(const InstallazioneTemp &inst) {
    // rigaAttesa() repeats these three names by code; a change here must be made there too.
    aggiungiCircoloArchivio(inst, "AA", "SCACCHI ALFA");
    aggiungiCircoloArchivio(inst, "BB", "CIRCOLO BETA");
    aggiungiCircoloArchivio(inst, "CC", "GAMMA CHESS");
    // Milan: points 2.5 1 1.5 1.5 0 2.5, changes +20 -10 0 0 -30 (+20, not linked).
    torneo(inst, "gpmilano", "GP MILANO", "15/10/23", 1500, {"1", "2", "3", "4", "5", ""},
           seiGiocatori({"1", "½", "0", "1", "1", "½", "½", "0", "1"}));
    // Turin: points 2.5 1.5 0.5 1.5 0.5 2 3 0.5, changes +20 0 -20 0 -20 +10 +30 -20.
    torneo(inst, "gptorino", "GP TORINO", "10/02/24", 1600, {"6", "1", "3", "7", "8", "9", "0010", "11"},
           ottoGiocatori({"1", "0", "½", "1", "½", "1", "0", "1", "1", "½", "0", "½"}));
    // Rome: points 0.5 2.5 2.5 1.5 2 0, changes -20 +20 +20 0 +10 -30.
    torneo(inst, "gproma", "GP ROMA", "20/04/24", 1700, {"1", "10", "2", "12", "4", "3"},
           seiGiocatori({"0", "1", "1", "0", "½", "1", "½", "1", "½"}));
    std::vector<Record> g;
    for (const Iscritto &i : iscritti()) {
        int somma = 0;
        // The first two results, to agree with `gareValide` = 2 below: ROSSI MARIO gets 1690 +
        // 1600 = 3290 and GIALLI UGO, with one result, 800. The sum is stored ready-made in the
        // record, so a different limit must be changed here, in NumeroRisultatiValidi and below.
        for (std::size_t k = 0; k < i.risultati.size() && k < 2; ++k) somma += std::get<0>(i.risultati[k]);
        // Valid results stop at two while the games count them all: ROSSI MARIO has 2 and 3.
        // Victories are the first places, 1 for him and 2 for MARRONI LEO.
        Record r = giocatoreChallengeCon(QString::fromLatin1(i.nome), i.codice,
                                         {{"Citta", QString::fromLatin1(i.citta)},
                                          {"ProvinciaResidenza", QString::fromLatin1(i.provincia)},
                                          {"AnnoNascita", QStringLiteral("12")},
                                          {"Sesso", QString::fromLatin1(i.sesso)},
                                          {"EloGiovanile", QString::fromLatin1(i.elo)},
                                          {"Categoria", QString::fromLatin1(i.categoria)},
                                          {"SiglaCircolo", QString::fromLatin1(i.circolo)},
                                          {"FasciaEta", QString::fromLatin1(i.fascia)},
                                          {"PunteggioGrandPrix", QString::number(somma)},
                                          {"NumeroRisultatiValidi", QString::number(std::min<std::size_t>(2, i.risultati.size()))},
                                          {"NumeroGareDisputate", QString::number(i.risultati.size())},
                                          {"NumeroVittorie", QString::number(std::count_if(
                                                                 i.risultati.begin(), i.risultati.end(),
                                                                 [](const auto &x) { return std::get<2>(x) == 1; }))}});
        // A result takes 13 characters: performance in 4, tournament code in 3, position in 3,
        // then three blanks. ROSSI MARIO's first is "1690001  1   "; GIALLI UGO's 800 gets a blank
        // in front, which keeps the later fields in place.
        QString risultati;
        for (const auto &[perf, codice, posto] : i.risultati)
            risultati += QString::number(perf).rightJustified(4) + QString::fromLatin1(codice) +
                         QString::number(posto).rightJustified(3) + QStringLiteral("   ");
        r.set("RisultatiGara", risultati);
        g.push_back(r);
    }
    // The list is in neither date nor code order, so the date order of the rating report must come
    // from sorting. Turin has to stay the last coded entry, because the final content of
    // Ultimo.plr depends on it.
    scriviChallenge(inst, {.nome = "GP",
                           .titolo1 = "CIRCUITO GP",
                           .titolo2 = "GRAND PRIX GIOVANILE",
                           .titolo3 = "2023-2024",
                           .recordGiocatori = g,
                           .tornei = {voce("003", "20/04/24", "RM", "Roma", "gproma", "   6", "1700", "000010 MARRONI LEO", "220424"),
                                      voce("", "12/05/24", "FI", "Firenze", "", "   0"),
                                      voce("001", "15/10/23", "MI", "Milano", "gpmilano", "   6", "1500", "000001 ROSSI MARIO", "171023"),
                                      voce("002", "10/02/24", "TO", "Torino", "gptorino", "   8", "1600", "000010 MARRONI LEO", "120224")},
                           .gareValide = 2,
                           .giocatoriCircolo = 2,
                           .database = true});
    scriviTorneo(inst, {.nome = "Sociale", .titolo1 = "SOCIALE", .giocatori = 2, .turni = 1, .turnoInCorso = 1,
                        .turnoAttivo = 1, .modoElo = "1 "});
    // One game seen from both sides: player 1 wins with white against 002, player 2 loses with
    // black against 001. The widths are those used in torneo(): 1 + 29 results and 3 + 87 digits.
    scriviGiocatori(inst, "Sociale",
                    {giocatore("SOCIO UNO", [](Record &p) {
                         p.set("Colore", "b"), p.set("Risultato", "1" + QString(29, u'.'));
                         p.set("SorteggioAvversario", "002" + QString(87, u'0'));
                     }),
                     giocatore("SOCIO DUE", [](Record &p) {
                         p.set("Colore", "n"), p.set("Risultato", "0" + QString(29, u'.'));
                         p.set("SorteggioAvversario", "001" + QString(87, u'0'));
                     })});
}

// The hand-computed rating-change report: per player in name order, the code as first stored, the
// club's name and the changes in date order (Milan, Turin, Rome).
struct RigaVariazioni {
    // The code as text, leading zeros included; `iscritto` is the same code as a number, the key
    // to look the player up.
    const char *codice;
    int iscritto;
    // As printed, with a blank in place of the sign when nothing changes; `totale` is their sum,
    // for example +20, 0 and -20 give 0.
    std::vector<const char *> variazioni;
    int totale;
};

QString rigaAttesa(int n, const RigaVariazioni &v) {
    const Iscritto &i = *iscritto(v.iscritto);
    const char *club = QByteArray(i.circolo) == "AA" ? "SCACCHI ALFA" : QByteArray(i.circolo) == "BB" ? "CIRCOLO BETA" : "GAMMA CHESS";
    // The padding must match the dump exactly. MARRONI LEO, in row 7, has the code "0010  ", 2
    // tournaments and the total 50, followed by "+30  " and "+20  ".
    QStringList c = {QString::number(n),
                     QString::fromLatin1(v.codice).leftJustified(6),
                     QString::fromLatin1(i.nome).leftJustified(25),
                     QString::fromLatin1(i.categoria),
                     QString::fromLatin1(i.citta).leftJustified(13),
                     QString::fromLatin1(i.provincia),
                     QString::fromLatin1(club),
                     QString::number(v.variazioni.size()),
                     QString::number(v.totale)};
    // There are 24 change columns whatever the number of tournaments, and an unused one is an
    // empty string, not five blanks. With the nine cells before and the two after, a row has 35
    // cells, as many as the header.
    for (int k = 0; k < 24; ++k)
        c << (k < int(v.variazioni.size()) ? QString::fromLatin1(v.variazioni[std::size_t(k)]).leftJustified(5) : QString());
    c << QString() << QString();
    return c.join(u'\t');
}

}  // namespace

TEST(TorneiChallengeScenario, RatingChangesSummaryAndInternetReports) {
    InstallazioneTemp inst;
    preparaCircuito(inst);
    // Taken before the run, to show at the end that the commands changed the pointer.
    const QByteArray puntatore = inst.leggi("basi\\Ultimo.plr");
    // This file bears the circuit's name and exists beforehand, so a check below can tell that the
    // commands leave it as it was.
    inst.scrivi("txt\\GP.txt", "documento accumulato dall'arbitro\r\n");
    // Answers are queued before the click that asks for them: OK for the summary, 2 and 2 for the
    // full internet report, 1 and 1 for the reduced one. The fixed clock keeps the run independent
    // of the day it is made.
    const EsitoScenario e = eseguiScenario(QStringLiteral("clock 21/12/2026 10:30:00\n"
                                                          "click cmdChallenge\n"
                                                          "click mnuVariazioniElo\n"
                                                          "dump msgStampe\n"
                                                          "answer OK\n"
                                                          "click mnuFileTuttiTornei\n"
                                                          "input 2\n"
                                                          "input 2\n"
                                                          "click mnuReportInternet\n"
                                                          "input 1\n"
                                                          "input 1\n"
                                                          "click mnuReportInternetRidotto\n"),
                                           inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();

    // The rating changes in date order; "0010" and "10" are one player, whose row keeps the code
    // of his first tournament; the Milan player without a code has no row.
    const RigaVariazioni attese[] = {
        {"11", 11, {"-20"}, -20},
        {"2", 2, {"-10", "+20"}, 10},
        {"6", 6, {"+20"}, 20},
        {"12", 12, {" 0"}, 0},
        {"5", 5, {"-30"}, -30},
        {"8", 8, {"-20"}, -20},
        {"0010", 10, {"+30", "+20"}, 50},
        {"4", 4, {" 0", "+10"}, 10},
        {"7", 7, {" 0"}, 0},
        {"1", 1, {"+20", " 0", "-20"}, 0},
        {"3", 3, {" 0", "-20", "-30"}, -50},
        {"9", 9, {"+10"}, 10},
    };
    QStringList dump;
    QString intestazione = QStringLiteral("n.   \tcodice\t.Giocatore                          \t.Categ.\t.Citta            \t.Prov.\t"
                                          ".Circolo           \tGiocati\tTotale");
    for (int n = 1; n <= 24; ++n) intestazione += QStringLiteral("\t  %1°  ").arg(n);
    dump << intestazione + QStringLiteral("\t\t");
    for (int n = 0; n < 12; ++n) dump << rigaAttesa(n + 1, attese[n]);
    // Header and rows must appear as one unbroken block in the output; the closing line end makes
    // the last row match in full, not just its beginning.
    EXPECT_TRUE(e.uscita.contains(dump.join(u'\n') + u'\n')) << e.uscita.toStdString();

    EXPECT_EQ(inst.leggi("txt\\RiepilogoGP.txt"), golden("RiepilogoGP.txt"));
    EXPECT_EQ(inst.leggi("txt\\Report_GP.txt"), golden("Report_GP.txt"));
    EXPECT_EQ(inst.leggi("txt\\Report_Ridotto_GP.txt"), golden("Report_Ridotto_GP.txt"));
    EXPECT_EQ(inst.leggi("txt\\GP.txt"), "documento accumulato dall'arbitro\r\n");
    EXPECT_NE(puntatore, inst.leggi("basi\\Ultimo.plr"));
    EXPECT_EQ(inst.leggi("basi\\Ultimo.plr"), "gptorino\r\n") << "the last coded record of the list";
}

// Cancel at the first best-player question: the section holds the whole general standings under the
// best-player title, and the reduced report cuts it to its nine columns all the same.
TEST(TorneiChallengeScenario, CancelAtABestPlayerQuestion) {
    AppTest t;
    preparaCircuito(t.installazione);
    frmChallenge &f = t.app().forms().carica<frmChallenge>();
    // Replies are used in the order queued: the first question is cancelled, the second gets 1.
    t.ui().annullaInput();
    t.ui().rispondiInput(QStringLiteral("1"));
    f.azione(QStringLiteral("mnuReportInternetRidotto"))->trigger();
    // Nothing left over means that both questions were asked, the second one even after the
    // cancel.
    EXPECT_EQ(t.ui().rispostePendenti(), 0u);
    const QStringList l = QString::fromLatin1(t.installazione.leggi("txt\\Report_Ridotto_GP.txt")).split(QStringLiteral("\r\n"));
    const qsizetype titolo = l.indexOf(QStringLiteral("I migliori per fascia di eta e sesso"));
    // indexOf() gives -1 when the title is missing, and the offsets below would then point to
    // unrelated lines.
    ASSERT_GT(titolo, 0) << l.join(u'\n').toStdString();
    // Offsets from the title: header at 6, an empty line at 7, players at 8 to 19, an empty line
    // at 20. A line added above the header would move them all.
    const QString testata = l[titolo + 6];
    EXPECT_TRUE(testata.startsWith(QStringLiteral("class."))) << testata.toStdString();
    EXPECT_FALSE(testata.contains(QStringLiteral("AN."))) << testata.toStdString();
    EXPECT_FALSE(testata.contains(QStringLiteral("Vitt."))) << testata.toStdString();
    // The twelve players follow the empty line after the header.
    for (int k = 1; k <= 12; ++k) EXPECT_FALSE(l[titolo + 7 + k].trimmed().isEmpty()) << k;
    // An empty line right after the twelfth player shows that the list ends there.
    EXPECT_TRUE(l[titolo + 20].trimmed().isEmpty());
}
