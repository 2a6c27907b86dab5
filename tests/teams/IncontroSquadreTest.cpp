// The match results screen and the store of a match: result texts, the store into the team and
// player files, the screen driven as an arbiter drives it, and the road of two matches.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>

#include "TorneoSquadre.h"
#include "core/RecordGiocatore.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "support/Fotografia.h"
#include "support/Scenario.h"
#include "support/ScriptedUi.h"
#include "teams/IncontroSquadre.h"
#include "teams/ui/PannelloRisultatiSquadre.h"
#include "teams/ui/frmSquadre.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The half point is a single character, and it serves both as the result shown on the screen and
// as the code stored in the player's record.
const QString kMezzo = QStringLiteral("½");

// Member `b` (board b) of team t, named "S<t> G<b>".
Record socio(int t, int b) {
    return giocatore(QStringLiteral("S%1 G%2").arg(t).arg(b), [&](Record &g) {
        g.set("NumeroSquadra", QString::number(t));
        g.set("OrdineScacchiera", QString(QChar(64 + b)));
    });
}

// Coppa, four boards: teams of `membri` players each (record numbers in team order), round 1 paired
// 1–4, 2–3.
struct SchermoRisultati {
    // A plain struct and not a fixture, so a test can make several of them one after another, each
    // with its own installation, as the test on damaged files does.
    AppTest t;
    frmSquadre *f = nullptr;
    // membri[i] is the number of players of team i + 1. The files are written first and the form
    // loaded last, so a test that wants other files changes them after this call and relies on the
    // commands reading them again.
    void apri(std::vector<int> membri, int turnoInCorso = 1, const QString &scacchiere = "4") {
        std::vector<SquadraProva> s;
        for (std::size_t i = 0; i < membri.size(); ++i) s.push_back({QString("Squadra %1").arg(i + 1), "RM", {}, {}});
        scriviTorneoSquadre(t.installazione, "Coppa", 5, turnoInCorso, scacchiere, s);
        std::vector<Record> g;
        // Record numbers run on from team to team: with {3, 6, 4, 4}, team 1 has records 1-3, team
        // 2 has 4-9, team 3 has 10-13 and team 4 has 14-17.
        for (std::size_t i = 0; i < membri.size(); ++i)
            for (int b = 1; b <= membri[i]; ++b) g.push_back(socio(int(i) + 1, b));
        scriviGiocatori(t.installazione, "Coppa", g);
        // The round file has one team number on each line, two lines for each match with the
        // first-named team ahead, so these four lines are the matches 1–4 and 2–3.
        t.installazione.scrivi("tornei\\Coppa.1", "1\r\n4\r\n2\r\n3\r\n");
        t.installazione.scrivi("basi\\UltimoSquadre.plr", "Coppa\r\n");
        f = &t.app().forms().carica<frmSquadre>();
    }
    PannelloRisultatiSquadre &p() { return f->pannello<PannelloRisultatiSquadre>(); }
    GridData &g() { return p().msgInserimentoRisultati()->dati(); }
    template <class T>
    T *c(const char *nome) { return f->findChild<T *>(nome); }
    void menu(const char *nome) { f->azione(nome)->trigger(); }
    // This and squadra() read the files again at each call, so they show what was stored and not
    // what the screen holds. `n` counts from 1, as the records do. Inside the struct the name
    // hides the free function giocatore, which socio() above uses to build records.
    Record giocatore(int n) { return leggiGiocatori(t.installazione, "Coppa")[std::size_t(n - 1)]; }
    Record squadra(int n) {
        FileCasuale d(t.installazione.percorso("tornei\\Coppa.sqd"), 512);
        return d.leggiRecord(n, layoutRecordSquadra());
    }
};

}  // namespace

// A win by forfeit counts one point like any other but is stored as "a", its loss as "b", so the
// two can be told from played games. A text that is no result passes through unchanged as its own
// code and is worth 0.
TEST(IncontroSquadre, ResultTextsValuesAndCodes) {
    struct Caso {
        QString testo;
        double valore;
        QString codice;
    } casi[] = {{"1", 1, "1"}, {"1f", 1, "a"}, {"0f", 0, "b"}, {kMezzo, 0.5, kMezzo}, {"0", 0, "0"},
                {"a", 0, "a"}, {"x", 0, "x"}, {".", 0, "."}, {"", 0, ""}};
    for (const Caso &c : casi) {
        EXPECT_EQ(valoreRisultato(c.testo), c.valore) << c.testo.toStdString();
        EXPECT_EQ(codiceDaRisultato(c.testo), c.codice) << c.testo.toStdString();
    }
    EXPECT_EQ(risultatoDaCodice("a"), "1f");
    EXPECT_EQ(risultatoDaCodice("b"), "0f");
    // A total may be typed with a comma or a dot; both must give the same number.
    EXPECT_EQ(totaleDaTesto("1,5"), 1.5);
    EXPECT_EQ(totaleDaTesto("1.5"), 1.5);
    QString uno, zero;
    // Collects the first team's colours for boards 1 to 4. With true it has white on the odd
    // boards, with false on the even ones, so the two strings are opposite on each board.
    for (int b = 1; b <= 4; ++b) uno += colorePrimaSquadra(b, true), zero += colorePrimaSquadra(b, false);
    EXPECT_EQ(uno, "bnbn");
    EXPECT_EQ(zero, "nbnb");
}

TEST(IncontroSquadre, StoreWritesBothTeamsAndEveryMember) {
    InstallazioneTemp inst;
    std::vector<SquadraProva> s;
    // Twelve teams, so that an opponent's number has two digits and its zero-padded form, "012",
    // is put to the test.
    for (int i = 1; i <= 12; ++i) s.push_back({QString("S%1").arg(i), "RM", {}, {}});
    scriviTorneoSquadre(inst, "Coppa", 5, 2, "4", s);
    // Team 3: records 1-5; team 12: records 6-9. Record 5 played round 2 in an earlier store.
    std::vector<Record> g;
    for (int b = 1; b <= 5; ++b) g.push_back(socio(3, b));
    for (int b = 1; b <= 4; ++b) g.push_back(socio(12, b));
    // Record 10 belongs to team 7, which has no part in this match. Its bytes are kept below and
    // must be the same after the store.
    g.push_back(socio(7, 1));
    Record gia = g[4];
    gia.set("ScacchieraTurno", ".1");
    gia.set("Risultato", ".1");
    g[4] = gia;
    scriviGiocatori(inst, "Coppa", g);
    const QByteArray altro = g[9].byte();
    // Round 2, team 3 against team 12, 2.5 to 1.5, with the first team not having white on board
    // 1. The boards follow from the order of the pairs, each a record number and a result. Record
    // 0 on the last board means that team 12 had nobody there.
    IncontroDaMemorizzare m{2, 3, 12, 2.5, 1.5, false,
                            {{1, "1f"}, {2, kMezzo}, {3, ""}, {4, "1"}},
                            {{6, "0f"}, {7, kMezzo}, {8, ""}, {0, ""}}};
    memorizzaIncontro(FileDelTorneo(Installazione(inst.cartella()), "Coppa"), m);
    FileCasuale d(inst.percorso("tornei\\Coppa.sqd"), 512);
    const Record w = d.leggiRecord(3, layoutRecordSquadra()), b = d.leggiRecord(12, layoutRecordSquadra());
    // The points are one letter for each round, counting half points from A: 2.5 is five halves,
    // so F, and 1.5 is three, so D. Round 2 is the character at index 1.
    EXPECT_EQ(w.get("PuntiScacchieraTurno").mid(1, 1), "F");
    // The team's colour tells its side in the pairing and not who had white on board 1: team 3 is
    // "b" here although its first board played with black.
    EXPECT_EQ(w.get("ColoreSquadra").mid(1, 1), "b");
    // Opponents take three digits a round, so round 2 starts at index 3.
    EXPECT_EQ(w.get("AvversarioSquadra").mid(3, 3), "012");
    EXPECT_EQ(b.get("PuntiScacchieraTurno").mid(1, 1), "D");
    EXPECT_EQ(b.get("ColoreSquadra").mid(1, 1), "n");
    EXPECT_EQ(b.get("AvversarioSquadra").mid(3, 3), "003");
    // Round 1 was never stored for this team, and its place must still hold the zero byte: storing
    // a round touches that round alone.
    EXPECT_EQ(w.getByte("PuntiScacchieraTurno").at(0), '\0');
    const std::vector<Record> l = leggiGiocatori(inst, "Coppa");
    struct Atteso {
        int n;
        QString risultato, colore, scacchiera, avversario;
    } attesi[] = {{1, "a", "n", "1", "006"},   {6, "b", "b", "1", "001"}, {2, kMezzo, "b", "2", "007"},
                  {3, " ", "n", "3", "008"},   {8, " ", "b", "3", "003"}, {4, "1", "b", "4", "000"},
                  {5, " ", " ", ".", "   "}};
    // Record 1 won by forfeit on board 1 against record 6: "a", black, "1", "006". Board 3 had no
    // result, yet its players keep board, colour and opponent. Record 4 faced nobody, hence "000".
    // Record 5 is not in the line-up, so what the earlier store left in round 2 is cleared to a
    // dot and blanks.
    for (const Atteso &a : attesi) {
        const Record &r = l[std::size_t(a.n - 1)];
        EXPECT_EQ(r.get("Risultato").mid(1, 1), a.risultato) << a.n;
        EXPECT_EQ(r.get("Colore").mid(1, 1), a.colore) << a.n;
        EXPECT_EQ(r.get("ScacchieraTurno").mid(1, 1), a.scacchiera) << a.n;
        EXPECT_EQ(r.get("SorteggioAvversario").mid(3, 3), a.avversario) << a.n;
    }
    EXPECT_EQ(l[9].byte(), altro);
}

TEST(IncontroSquadre, BoardTenIsStoredAndReadBack) {
    InstallazioneTemp inst;
    // Twelve boards, so that the board number outgrows a single digit while the field still has
    // one character for each round.
    scriviTorneoSquadre(inst, "Coppa", 5, 1, "12", {{"A", "RM", {}, {}}, {"B", "RM", {}, {}}});
    std::vector<Record> g;
    for (int t = 1; t <= 2; ++t)
        for (int b = 1; b <= 12; ++b) g.push_back(socio(t, b));
    scriviGiocatori(inst, "Coppa", g);
    IncontroDaMemorizzare m{1, 1, 2, 6, 6, true, {}, {}};
    // Team 2's players start at record 13, so board b is record b against record 12 + b. The
    // totals passed above are not the sum of these results; this test looks only at the boards.
    for (int b = 1; b <= 12; ++b) m.bianchi.push_back({b, "1"}), m.neri.push_back({12 + b, "0"});
    const FileDelTorneo file(Installazione(inst.cartella()), "Coppa");
    memorizzaIncontro(file, m);
    // The board is stored as the character '0' plus its number: 48 + 10 = 58, the colon. Index 9
    // is record 10, the tenth board of team 1.
    EXPECT_EQ(leggiGiocatori(inst, "Coppa")[9].get("ScacchieraTurno").left(1), ":");
    int trovati = 0;
    for (const PostoMemorizzato &p : formazioneMemorizzata(file, 1, 1, 2, 12))
        if (p.numero == 10) {
            // Reading back must turn the colon into 10 again. The count below makes sure that the
            // player was found at all, and only once, since a loop that never meets him would
            // check nothing.
            EXPECT_EQ(p.scacchiera, 10);
            ++trovati;
        }
    EXPECT_EQ(trovati, 1);
}

TEST(RisultatiSquadreSchermo, SetUpLoadsTableOneOfTheRound) {
    SchermoRisultati s;
    // The team sizes are unequal on purpose: team 1, with three players for four boards, needs the
    // forfeit entry, and team 2 has more players than boards.
    s.apri({3, 6, 4, 4});
    s.menu("mnuInserimentoRisultati");
    auto *turni = s.c<QComboBox>("cmbScegliTurno");
    ASSERT_EQ(turni->count(), 5);
    EXPECT_EQ(turni->itemText(0), " 1 ° Turno");
    EXPECT_EQ(s.c<QComboBox>("cmbScegliSquadraBianca")->itemText(3), " 4 - Squadra 4");
    EXPECT_EQ(s.c<QLabel>("lblDatiTavolo")->text(), "Turno n.1 - Tavolo n. 1");
    GridData &g = s.g();
    // Row 1 is the match and board b stands on row b + 3, so four boards end at row 7. In the
    // match row, column 2 has the first team's number, column 6 the second's and column 8 the
    // second team's total.
    EXPECT_EQ(g.Rows(), 8);
    EXPECT_EQ(g.Cols(), 9);
    EXPECT_EQ(g.RowHeight(1), 500);
    EXPECT_EQ(g.TextMatrix(1, 2), "1");
    EXPECT_EQ(g.TextMatrix(1, 6), "4");
    EXPECT_EQ(g.cellFontSize(1, 3), 16);
    EXPECT_EQ(g.cellBackColor(1, 8), QColor(255, 0, 0));
    EXPECT_EQ(g.TextMatrix(4, 3), QString("S1 G1").leftJustified(25));
    // Team 1's three members take the first three boards, and the fourth gets the forfeit entry
    // with its result already at 0.
    EXPECT_EQ(g.TextMatrix(7, 3), "forfait");
    EXPECT_EQ(g.TextMatrix(7, 2), "0");
    EXPECT_EQ(g.TextMatrix(7, 4), "");
    // The yellow cell marks the board that the next result button will fill. Set-up puts it on
    // board 1.
    EXPECT_EQ(g.cellBackColor(4, 2), QColor(255, 255, 0));
    // Set-up twice: each team once in each box.
    s.menu("mnuInserimentoRisultati");
    // The command fills the boxes each time it is given, so they have to be emptied first: four
    // entries after the second time, not eight.
    EXPECT_EQ(s.c<QComboBox>("cmbScegliSquadraNera")->count(), 4);
}

TEST(RisultatiSquadreSchermo, ResultsSubstitutionsStoreAndMoving) {
    SchermoRisultati s;
    s.apri({3, 6, 4, 4});
    s.menu("mnuInserimentoRisultati");
    GridData &g = s.g();
    // Fixed order, second member on board 1: members 2, 3, then forfait.
    auto *lista = s.c<QListWidget>("lstSquadraBianca");
    lista->setCurrentRow(1);
    // Setting the current row from code is not a click, so the handler is called by hand. The same
    // goes for the round and team boxes in the tests below.
    s.p().lstSquadraBianca_Click();
    // In fixed order the chosen member takes board 1 and those after him follow on the next
    // boards. Nobody moves up from the front, so member 1 is left out and the list ends on board
    // 3.
    EXPECT_EQ(g.TextMatrix(4, 3), "S1 G2");
    EXPECT_EQ(g.TextMatrix(5, 3), "S1 G3");
    EXPECT_EQ(g.TextMatrix(6, 3), "forfait");
    EXPECT_EQ(g.TextMatrix(7, 2), "0");
    // Each button fills the marked board and moves the mark down one, so four clicks fill boards 1
    // to 4: ½ + ½ + 1 + 1 = 3 for the first team and 1 for the second. After the last board the
    // mark is back on the first, as checked below.
    for (const char *b : {"cmdPatta", "cmdPatta", "cmdUnoZero", "cmdUnoZero"}) s.c<QPushButton>(b)->click();
    EXPECT_EQ(s.c<QLineEdit>("txtRisultatoBianco")->text(), "3");
    EXPECT_EQ(g.TextMatrix(1, 8), "1");
    EXPECT_EQ(g.cellBackColor(4, 2), QColor(255, 255, 0));
    s.c<QPushButton>("cmdMemorizzaCartellino")->click();
    // Three points are six half points from A, so G.
    EXPECT_EQ(s.squadra(1).get("PuntiScacchieraTurno").left(1), "G");
    // Member 1 was left out by the choice made above and is stored with a dot. Member 2 is the one
    // recorded on board 1.
    EXPECT_EQ(s.giocatore(1).get("ScacchieraTurno").left(1), ".");
    EXPECT_EQ(s.giocatore(2).get("ScacchieraTurno").left(1), "1");
    // A successful store moves on to the next match by itself. The label's blanks differ from
    // those written at set-up, and both forms are pinned by the tests.
    EXPECT_EQ(s.c<QLabel>("lblDatiTavolo")->text(), "Turno n. 1 - Tavolo n.  2");
    EXPECT_EQ(g.TextMatrix(1, 2), "2");
    // Back to match 1: its stored line-up.
    s.c<QPushButton>("cmdIncontroPrecedente")->click();
    // Going back reads the line-up from the player file, and so the name comes with its full 25
    // characters, while the one taken from the list above was trimmed. Board 3 had no player to
    // carry it and comes back empty.
    EXPECT_EQ(g.TextMatrix(4, 3), QString("S1 G2").leftJustified(25));
    EXPECT_EQ(g.TextMatrix(6, 3), "");
    // The forfeited boards had nobody to store: only the two draws come back.
    EXPECT_EQ(s.c<QLineEdit>("txtRisultatoBianco")->text(), "1");
    // No highlight: the message, nothing changes.
    s.g().Clear();
    // Answers are queued before the click that raises the question, as the click does not return
    // until the message has been answered.
    s.t.ui().rispondi(Risposta::OK);
    s.c<QPushButton>("cmdUnoZero")->click();
    EXPECT_EQ(s.t.ui().prompts().back().testo, "Clicca sulla riga corrispondente alla scacchiera da aggiornare");
    EXPECT_EQ(s.t.ui().prompts().back().titolo, "Inserimento Risultati");
}

TEST(RisultatiSquadreSchermo, StoreRefusalsAndAnotherRound) {
    SchermoRisultati s;
    // The tournament is in round 2. apri() writes only the file of round 1, so that of round 2 is
    // added here, with the pairs 1–2 and 3–4.
    s.apri({4, 4, 4, 4}, 2);
    s.t.installazione.scrivi("tornei\\Coppa.2", "1\r\n2\r\n3\r\n4\r\n");
    s.menu("mnuInserimentoRisultati");
    const QByteArray sqd = s.t.installazione.leggi("tornei\\Coppa.sqd");
    auto *turno = s.c<QComboBox>("cmbScegliTurno");
    // Round 1 while the record says 2: asked; No writes nothing.
    turno->setCurrentIndex(0);
    s.p().cmbScegliTurno_Click();
    EXPECT_EQ(s.c<QLabel>("lblDatiTavolo")->text(), "Turno n. 1 - Tavolo n.  1");
    s.t.ui().rispondi(Risposta::No);
    s.c<QPushButton>("cmdMemorizzaCartellino")->click();
    EXPECT_EQ(s.t.ui().prompts().back().testo, "Indicazione del turno diversa dal turno corrente:Eseguo?");
    EXPECT_EQ(s.t.ui().prompts().back().icona, Icona::Critica);
    EXPECT_EQ(s.t.installazione.leggi("tornei\\Coppa.sqd"), sqd);
    // Totals 2 and 1½: asked again; Yes stores "E" and "D", the record still at round 2.
    for (const char *b : {"cmdUnoZero", "cmdUnoZero", "cmdPatta", "cmdZeroUno"}) s.c<QPushButton>(b)->click();
    s.c<QLineEdit>("txtRisultatoBianco")->setText("2");
    s.c<QLineEdit>("txtRisultatoNero")->setText("1,5");
    // Two answers for two questions: first the round that is not the current one, then the total.
    // The check below on the last message shows that the second one was reached.
    s.t.ui().rispondi(Risposta::Yes);
    s.t.ui().rispondi(Risposta::Yes);
    s.c<QPushButton>("cmdMemorizzaCartellino")->click();
    EXPECT_EQ(s.t.ui().prompts().back().testo, "Il risultato è diverso dal numero scacchiere.Continuo?");
    // 2 points are four halves from A, E, and 1½ are three, D, with the total typed with a comma.
    // Team 4 is the opponent because the match comes from round 1's file, 1–4.
    EXPECT_EQ(s.squadra(1).get("PuntiScacchieraTurno").left(1), "E");
    EXPECT_EQ(s.squadra(4).get("PuntiScacchieraTurno").left(1), "D");
    FileCasuale d(s.t.installazione.percorso("tornei\\Coppa.dt3"), 512);
    // Storing an earlier round must not move the tournament: neither the record nor the state in
    // memory leaves round 2.
    EXPECT_EQ(d.leggiRecord(1, layoutRecordTorneo()).get("TurnoInCorso"), "2 ");
    EXPECT_EQ(s.t.app().stato.TurnoInCorso, 2);
    // A round without its file: the message, the box back to the record's round.
    turno->setCurrentIndex(3);
    s.t.ui().rispondi(Risposta::OK);
    s.p().cmbScegliTurno_Click();
    EXPECT_EQ(s.t.ui().prompts().back().testo, "Turno non elaborato o non presente in archivio");
    EXPECT_EQ(turno->currentText(), "2 ");
}

// The arbiter's road: round 1 paired, match 1 stored 2–2, match 2 4–0 with a substitute.
TEST(RisultatiSquadreScenario, TwoMatchesStoredAndTheRoundList) {
    InstallazioneTemp inst;
    scriviTorneoSquadre(inst, "Coppa", 3, 0, "4",
                        {{"Alfa", "RM", {}, {}}, {"Beta", "RM", {}, {}}, {"Gamma", "RM", {}, {}}, {"Delta", "RM", {}, {}}});
    {
        FileCasuale t(inst.percorso("tornei\\Coppa.dt3"), 512);
        Record r = t.leggiRecord(1, layoutRecordTorneo());
        r.set("TipoAccoppiamento", "E");
        t.scriviRecord(1, r);
    }
    std::vector<Record> g;
    // Five players for four boards, so each team has a reserve. Member b of team t is record (t -
    // 1) * 5 + b, which the checks at the end rely on.
    for (int t = 1; t <= 4; ++t)
        for (int b = 1; b <= 5; ++b) g.push_back(socio(t, b));
    scriviGiocatori(inst, "Coppa", g);
    inst.scrivi("basi\\UltimoSquadre.plr", "Coppa\r\n");
    inst.scrivi("basi\\Ultimo.plr", "Coppa\r\n");
    // The whole entry of the list as shown: the number in three digits and the name padded to 25.
    // The number is the member's place in his team, as this player's record is number 10.
    const QString quinto = QStringLiteral("005 - ") + QString("S2 G5").leftJustified(25);
    // Match 1 gets 1, ½, ½ and a loss by forfeit: 2–2. Storing it brings up match 2. There the
    // fixed order is switched off first, so that choosing a player replaces only the board
    // selected in row 4 and does not shift those below it. Four wins then make 4–0.
    EsitoScenario e = eseguiScenario(QStringLiteral("click cmdSquadre\n"
                                                    "answer OK\n"
                                                    "click mnuElaborazioneAutomaticaTurno\n"
                                                    "click mnuInserimentoRisultati\n"
                                                    "click cmdUnoZero\n"
                                                    "click cmdPatta\n"
                                                    "click cmdPatta\n"
                                                    "click cmdZeroUnoForfait\n"
                                                    "click cmdMemorizzaCartellino\n"
                                                    "set chkOpzioneOrdineFisso 0\n"
                                                    "cell msgInserimentoRisultati 4 3\n"
                                                    "choose lstSquadraBianca \"") +
                                         quinto +
                                         QStringLiteral("\"\n"
                                                        "click cmdUnoZero\n"
                                                        "click cmdUnoZero\n"
                                                        "click cmdUnoZero\n"
                                                        "click cmdUnoZero\n"
                                                        "click cmdMemorizzaCartellino\n"
                                                        "dump msgInserimentoRisultati\n"
                                                        "click mnuStampaTurno\n"
                                                        "dump msgStampe\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    const std::vector<Record> l = leggiGiocatori(inst, "Coppa");
    // Match 1 is 1–4, match 2 is 2–3 (records 6-10 team 2).
    EXPECT_EQ(l[3].get("Risultato").left(1), "b");
    // Index 18 is record 19, the fourth member of team 4, who won by forfeit against record 4
    // checked above.
    EXPECT_EQ(l[18].get("Risultato").left(1), "a");
    // The reserve, record 10, is stored on board 1. Record 6, whose place he took, gets the dot
    // and a blank result of a player who sat out.
    EXPECT_EQ(l[9].get("ScacchieraTurno").left(1), "1");
    EXPECT_EQ(l[5].get("ScacchieraTurno").left(1), ".");
    EXPECT_EQ(l[5].get("Risultato").left(1), " ");
    EXPECT_TRUE(e.uscita.contains("S1 G1")) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains("2.0 - 2.0")) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains("4.0 - 0.0")) << e.uscita.toStdString();
}

TEST(RisultatiSquadreSchermo, TheBoardNumbersAndTheDashStayWhenMoving) {
    SchermoRisultati s;
    s.apri({4, 4, 4, 4});
    s.menu("mnuInserimentoRisultati");
    // Checks the fixed parts of the board rows, the number in column 1 and the dash in column 5.
    // The argument names the step just done, so that a failure tells which move wiped them.
    auto numerati = [&](const char *dopo) {
        for (int b = 1; b <= 4; ++b) {
            EXPECT_EQ(s.g().TextMatrix(b + 3, 1), QString::number(b)) << dopo << " board " << b;
            EXPECT_EQ(s.g().TextMatrix(b + 3, 5), "-") << dopo << " board " << b;
        }
    };
    numerati("set-up");
    s.c<QPushButton>("cmdIncontroSuccessivo")->click();
    numerati("Successivo");
    s.c<QPushButton>("cmdIncontroPrecedente")->click();
    numerati("Precedente");
    // 1 + ½ + ½ + 0 makes 2–2: the totals add up to the four boards and each board has its
    // players, so the store has nothing to ask.
    for (const char *b : {"cmdUnoZero", "cmdPatta", "cmdPatta", "cmdZeroUno"}) s.c<QPushButton>(b)->click();
    s.c<QPushButton>("cmdMemorizzaCartellino")->click();
    EXPECT_TRUE(s.t.ui().prompts().empty());
    EXPECT_EQ(s.squadra(1).get("PuntiScacchieraTurno").left(1), "E");
    numerati("Memorizza");
}

TEST(RisultatiSquadreSchermo, BoardsWithoutAPlayerAreStoredOnlyWhenConfirmed) {
    // Team 1 has two members: after them the forfeit entry on board 3, nobody on board 4.
    SchermoRisultati s;
    s.apri({2, 4, 4, 4});
    s.menu("mnuInserimentoRisultati");
    EXPECT_EQ(s.g().TextMatrix(6, 3), "forfait");
    EXPECT_EQ(s.g().TextMatrix(7, 3), "");
    // The clicks also set results on the boards without a player: 1 + ½ + 0 + 0 against 0 + ½ + 1
    // + 1. The totals, 1½ and 2½, add up to four, so the only question left is the one about the
    // missing players.
    for (const char *b : {"cmdUnoZero", "cmdPatta", "cmdZeroUnoForfait", "cmdZeroUno"}) s.c<QPushButton>(b)->click();
    const QByteArray sqd = s.t.installazione.leggi("tornei\\Coppa.sqd"), plr = s.t.installazione.leggi("tornei\\Coppa.plr");
    s.t.ui().rispondi(Risposta::No);
    s.c<QPushButton>("cmdMemorizzaCartellino")->click();
    // Asserted, since the message is taken by its index just below.
    ASSERT_EQ(s.t.ui().prompts().size(), 1u);
    const Prompt &p = s.t.ui().prompts()[0];
    EXPECT_EQ(p.testo, "Scacchiere senza giocatore: memorizzo comunque?");
    EXPECT_EQ(p.pulsanti, Pulsanti::YesNo);
    EXPECT_EQ(p.icona, Icona::Critica);
    // The second button is the default, which for a Yes/No question is No: pressing Enter without
    // reading stores nothing.
    EXPECT_EQ(p.predefinito, 2);
    EXPECT_EQ(p.titolo, "Inserimento Risultati");
    EXPECT_EQ(s.t.installazione.leggi("tornei\\Coppa.sqd"), sqd);
    EXPECT_EQ(s.t.installazione.leggi("tornei\\Coppa.plr"), plr);
    // After a No the screen stays on the same match, still with the label written at set-up.
    EXPECT_EQ(s.c<QLabel>("lblDatiTavolo")->text(), "Turno n.1 - Tavolo n. 1");
    s.t.ui().rispondi(Risposta::Yes);
    s.c<QPushButton>("cmdMemorizzaCartellino")->click();
    EXPECT_EQ(s.t.ui().prompts().size(), 2u);
    EXPECT_EQ(s.squadra(1).get("PuntiScacchieraTurno").left(1), "D");
    EXPECT_EQ(s.giocatore(1).get("ScacchieraTurno").left(1), "1");
}

// One team chosen as both sides is not stored: the team and player files keep their bytes.
TEST(RisultatiSquadreSchermo, ATeamChosenOnBothSidesIsNotStored) {
    SchermoRisultati s;
    s.apri({4, 4, 4, 4});
    s.menu("mnuInserimentoRisultati");
    auto *nera = s.c<QComboBox>("cmbScegliSquadraNera");
    // Index 0 is team 1, which already stands on the first side of table 1.
    nera->setCurrentIndex(0);
    s.p().cmbScegliSquadraNera_Click();
    ASSERT_EQ(s.g().TextMatrix(1, 2), "1");
    ASSERT_EQ(s.g().TextMatrix(1, 6), "1");
    // The totals add up to four and each board has its players, so the refusal is the only message
    // that can come.
    for (const char *b : {"cmdUnoZero", "cmdPatta", "cmdZeroUno", "cmdZeroUno"}) s.c<QPushButton>(b)->click();
    const QByteArray sqd = s.t.installazione.leggi("tornei\\Coppa.sqd"), plr = s.t.installazione.leggi("tornei\\Coppa.plr");
    s.t.ui().rispondi(Risposta::OK);
    s.c<QPushButton>("cmdMemorizzaCartellino")->click();
    ASSERT_EQ(s.t.ui().prompts().size(), 1u);
    EXPECT_EQ(s.t.ui().prompts()[0].testo, "Squadra 1 abbinata con se stessa\nNon si può proseguire");
    EXPECT_EQ(s.t.ui().prompts()[0].icona, Icona::Critica);
    EXPECT_EQ(s.t.installazione.leggi("tornei\\Coppa.sqd"), sqd);
    EXPECT_EQ(s.t.installazione.leggi("tornei\\Coppa.plr"), plr);
}

TEST(RisultatiSquadreSchermo, DamagedTeamFilesAreRefusedNamingTheFile) {
    // Each case has a name for the trace, the damage done to a good installation, and the file and
    // reason that the message must name.
    const struct {
        const char *caso;
        std::function<void(InstallazioneTemp &)> danneggia;
        const char *file, *motivo;
    } casi[] = {
        {"a length that is no multiple of 512",
         [](InstallazioneTemp &i) { i.scrivi("tornei\\Coppa.sqd", i.leggi("tornei\\Coppa.sqd") + QByteArray(100, 'x')); },
         "tornei\\Coppa.sqd", "Lunghezza non multipla di 512 byte"},
        {"a points character that is no number of points of a 4-board match",
         [](InstallazioneTemp &i) {
             QByteArray b = i.leggi("tornei\\Coppa.sqd");
             b[512 + 232] = 'z';  // team 2, round 1
             i.scrivi("tornei\\Coppa.sqd", b);
         },
         "tornei\\Coppa.sqd", "Punti scacchiera non validi: squadra 2, turno 1"},
        {"a round file that pairs a team with itself",
         [](InstallazioneTemp &i) { i.scrivi("tornei\\Coppa.1", "1\r\n4\r\n3\r\n3\r\n"); }, "tornei\\Coppa.1",
         "Squadra 3 abbinata con se stessa"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        SchermoRisultati s;
        s.apri({4, 4, 4, 4});
        // The damage is done after the form was loaded, so each command has to look at the files
        // again when it is given.
        c.danneggia(s.t.installazione);
        // Taken after the damage, so the comparison at the end shows only what the commands
        // themselves changed: nothing may be written, not even a repair.
        const auto prima = fotografia(s.t.installazione);
        // Three commands that need the team files for different ends must refuse with the very
        // same message. One answer is queued for each, as each is expected to show one message.
        for (const char *comando : {"mnuInserimentoRisultati", "mnuClassificaSquadre", "mnuCaricamentoDatiSquadre"}) {
            s.t.ui().rispondi(Risposta::OK);
            s.menu(comando);
            EXPECT_EQ(s.t.ui().prompts().back().testo, QStringLiteral("Attenzione - File danneggiato: ") +
                                                           QString::fromLatin1(c.file) + "\n" +
                                                           QString::fromUtf8(c.motivo) + "\nNon si può proseguire")
                << comando;
            EXPECT_EQ(s.t.ui().prompts().back().icona, Icona::Critica);
        }
        EXPECT_TRUE(s.f->regione("fraInserimentoRisultati")->isHidden());
        EXPECT_TRUE(s.f->regione("fraDatiSquadre")->isHidden());
        EXPECT_EQ(differenze(prima, fotografia(s.t.installazione)), QStringList());
    }
    // The sound files of the fixture pass: the highest points of a 4-board match ("I") too.
    SchermoRisultati s;
    s.apri({4, 4, 4, 4});
    QByteArray b = s.t.installazione.leggi("tornei\\Coppa.sqd");
    b[232] = 'I';
    s.t.installazione.scrivi("tornei\\Coppa.sqd", b);
    s.menu("mnuInserimentoRisultati");
    EXPECT_TRUE(s.t.ui().prompts().empty());
    EXPECT_FALSE(s.f->regione("fraInserimentoRisultati")->isHidden());
}
