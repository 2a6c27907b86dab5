// The circuit player card, the name search and the arrow, the record maintenance, the correction of
// a card cell with the merge after it, and the correction screen of a listed tournament.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>

#include "circuits/Challenge.h"
#include "circuits/CorrezioneTorneoChallenge.h"
#include "circuits/SchedaChallenge.h"
#include "circuits/TorneiChallenge.h"
#include "circuits/ui/PannelloGestioneChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/RecordTorneo.h"
#include "core/Ricerche.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"

using namespace talmor;
using namespace talmor::test;

namespace {

using Campi = std::vector<std::pair<const char *, QString>>;

// Lets the card be built without any archive. Three lookups echo the code behind a letter of their
// own, so an expected "P:MI" or "R:MI" proves both which lookup ran and which code it was given.
RicercheScheda ricercheFinte() {
    RicercheScheda r;
    r.nomeProvincia = [](const QString &c) { return "P:" + c; };
    r.regioneProvincia = [](const QString &c) { return "R:" + c; };
    r.nomeCircolo = [](const QString &c) { return "C:" + c; };
    r.scuola = [](const QString &c) {
        DatiScuola d;
        // Code 12 is the one school found. Another code returns a DatiScuola with both texts
        // empty, which the card turns into the single blank expected for 99.
        if (c == "12") {
            d.TipoScuola = "SM";
            d.Denominazione = "DANTE";
        }
        return d;
    };
    return r;
}

// The record is made with 7 but the card is asked for number 3, so a check on numero shows that
// the number comes from the second argument of schedaChallenge and not from the record.
SchedaChallenge scheda(const Campi &campi, const QStringList &performance = {}) {
    return schedaChallenge(giocatoreChallengeCon("ROSSI MARIO", 7, campi, performance), 3, ricercheFinte());
}
// Card rows count from 1 as in the grid, the containers from 0. Row 0 would become a huge index,
// so callers start at 1. The reference points into the card: a temporary card is fine inside one
// EXPECT_EQ, but the reference must not be kept beyond it.
const QString &dettaglio(const SchedaChallenge &s, int riga) { return s.dettagli[size_t(riga - 1)]; }
const QString &valore(const SchedaChallenge &s, int riga) { return s.valori[size_t(riga - 1)]; }

// Writes the circuit files first and loads the form afterwards, since the form takes its players
// and tournaments from them. The circuit is named "c" with 3 valid results, and the file checks
// further down depend on that name.
frmChallenge &apri(AppTest &t, const std::vector<Record> &giocatori, const std::vector<Record> &tornei = {}) {
    scriviChallenge(t.installazione, {.nome = "c", .recordGiocatori = giocatori, .tornei = tornei, .gareValide = 3});
    return t.app().forms().carica<frmChallenge>();
}
void menu(frmChallenge &f, const char *nome) { f.azione(nome)->trigger(); }
// Dereferences what findChild returns, so the form must own a grid with exactly this object name.
// The reference stays usable while the form lives, and tests read it again after each click.
GridData &card(frmChallenge &f) { return f.findChild<FlexGrid *>("msgCorrezioniAnagrafiche")->dati(); }
QListWidget *lista(frmChallenge &f) { return f.findChild<QListWidget *>("lstSorted"); }
// Reads the players back from disk and not from the form, so a check made through it proves that a
// change was really written.
std::vector<Record> giocatori(AppTest &t) { return leggiGiocatoriChallenge(t.installazione, "c"); }
// Numbers the players from 1 in the order given, unsorted. An expected card number is therefore
// the place of the name in the test's list: BIANCHI ANNA, fourth in the search test, shows as 4.
std::vector<Record> nomi(const QStringList &n) {
    std::vector<Record> g;
    for (int i = 0; i < n.size(); ++i) g.push_back(giocatoreChallenge(n[i], i + 1));
    return g;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The card without a window.

TEST(SchedaChallenge, FormatLabelsAndStoredValues) {
    // The format gives seven columns, 0 to 6: label, stored value, detail, then performance,
    // tournament, position and win. The correction tests use these same column numbers.
    EXPECT_EQ(kFormatoSchedaChallenge, QString(44, u' ') + "|<Dati anagrafici variabili    |<Dettaglio" + QString(24, u' ') +
                                           "|<Perform.|<Torneo|<Posiz.|<Vitt.");
    // Labels are indexed from 0 and rows from 1, so row 2 has label 1 and row 15 has label 14.
    EXPECT_EQ(etichetteSchedaChallenge()[1], QString::fromUtf8("Città"));
    EXPECT_EQ(etichetteSchedaChallenge()[14], "NumeroRisultatiValidi");
    // Fields not named here stay unwritten, which the checks on row 2 and on the results rely on.
    const SchedaChallenge s = scheda({{"ProvinciaResidenza", "MI"},
                                      {"SiglaCircolo", "RM"},
                                      {"NumeroGareDisputate", "  5"},
                                      {"FlagAmmissione", "X"},
                                      {"FasciaEta", "C"},
                                      {"Sesso", "F"}});
    EXPECT_EQ(s.numero, "3");
    // A stored name keeps the full width of its field: 11 letters and 9 blanks make 20 characters.
    EXPECT_EQ(valore(s, 1), "ROSSI MARIO         ");
    EXPECT_EQ(valore(s, 2), "");  // never written: no NUL characters
    // Row 4, the region, has no stored value of its own and shows dashes. Its detail is looked up
    // from the province code, which is why rows 3 and 4 both end in MI.
    EXPECT_EQ(valore(s, 4), "-------------");
    EXPECT_EQ(valore(s, 14), "5 ");  // "  5 " without its leading blanks
    EXPECT_EQ(dettaglio(s, 3), "P:MI");
    EXPECT_EQ(dettaglio(s, 4), "R:MI");
    EXPECT_EQ(dettaglio(s, 11), "C:RM");
    EXPECT_EQ(dettaglio(s, 18), "Ammesso");
    EXPECT_EQ(dettaglio(s, 9), "Cadetti");
    EXPECT_EQ(dettaglio(s, 10), "Femminile");
    EXPECT_TRUE(s.risultati.empty());
}

TEST(SchedaChallenge, ClassSexFlagAndSchool) {
    // U and Y are codes without a description, and the sex is never written. All three must leave
    // the detail empty and not show the raw code.
    const SchedaChallenge s = scheda({{"FasciaEta", "U"}, {"FlagAmmissione", "Y"}});
    EXPECT_EQ(dettaglio(s, 9), "");
    EXPECT_EQ(dettaglio(s, 10), "");
    EXPECT_EQ(dettaglio(s, 18), "");
    EXPECT_EQ(dettaglio(scheda({{"FlagAmmissione", "X"}}), 18), "Ammesso");
    struct Caso {
        QString codice, valore, dettaglio;
    } casi[] = {{"", "0", ""}, {"12", "12", "SM DANTE"}, {"99", "99", " "}};
    // An empty code is shown as 0 with an empty detail. The unknown 99 differs: its detail is the
    // blank that joins type and name, left alone because both are empty.
    for (const Caso &c : casi) {
        const SchedaChallenge k = scheda({{"CodiceScuola", c.codice}});
        EXPECT_EQ(valore(k, 19), c.valore) << c.codice.toStdString();
        EXPECT_EQ(dettaglio(k, 19), c.dettaglio) << c.codice.toStdString();
    }
}

// Row 15 shows the stored score divided by the stored number of valid results, row 14 the mean of
// the results themselves. In the first case they disagree on purpose: 1512 / 1 gives 1512, while
// the single listed result gives 812.
TEST(SchedaChallenge, ResultsAndAverages) {
    struct Caso {
        const char *nome;
        Campi campi;
        QStringList performance;
        size_t righe;
        QString media15, media14;
    } casi[] = {
        {"812, blank, 700", {{"PunteggioGrandPrix", "1512"}, {"NumeroRisultatiValidi", "1"}}, {"812", "", "700"}, 1,
         "Media:  1512", "Media:  812 su 1 gare."},
        {"negative", {{"PunteggioGrandPrix", "900"}, {"NumeroRisultatiValidi", "1"}}, {"900", "-50"}, 2,
         "Media:  900", "Media:  900 su 1 gare."},
        {"score 0", {{"PunteggioGrandPrix", "0"}, {"NumeroRisultatiValidi", "3"}}, {"900"}, 1, "", ""},
        {"score blank", {}, {"900"}, 1, "", ""},
        {"valid 0, no result", {{"PunteggioGrandPrix", "4350"}, {"NumeroRisultatiValidi", "0"}}, {}, 0, "", ""},
        {"three", {{"PunteggioGrandPrix", "4350"}, {"NumeroRisultatiValidi", "3"}}, {"1500", "1450", "1400"}, 3,
         "Media:  1450", "Media:  1450 su 3 gare."},
    };
    // A blank result ends the list, so the 700 after it is not shown. A negative one is listed but
    // left out of the mean, hence 900 over 1. With the score at 0 or blank, or with 0 valid
    // results, both averages stay empty and nothing is divided by zero.
    for (const Caso &c : casi) {
        const SchedaChallenge s = scheda(c.campi, c.performance);
        EXPECT_EQ(s.risultati.size(), c.righe) << c.nome;
        EXPECT_EQ(dettaglio(s, 15), c.media15) << c.nome;
        EXPECT_EQ(dettaglio(s, 14), c.media14) << c.nome;
    }
    // A negative performance keeps its sign on the card and loses its padding.
    const SchedaChallenge n = scheda({}, {"900", "-50"});
    EXPECT_EQ(n.risultati[1][0], "-50");

    Record g = giocatoreChallenge("X", 1);
    // Fixed positions cut the entry: 4 characters of performance, 3 of tournament, 3 of position
    // and 1 for the win. "0850007 3 PS " gives 850, 007, " 3 " and P. The performance alone is
    // shown as a number, and what follows the P stays off the card.
    setRisultatoGara(g, 1, RisultatoGara("0850007 3 PS "));
    const SchedaChallenge s = schedaChallenge(g, 1, ricercheFinte());
    ASSERT_EQ(s.risultati.size(), 1u);
    EXPECT_EQ(s.risultati[0], (std::array<QString, 4>{"850", "007", " 3 ", "P"}));
}

// The search expects sorted lines and returns an index from 0. "RO" and "ROS" stop at ROSA, and
// one more S moves on to ROSSI. No match gives 0 as well, so a caller cannot tell a miss from a
// hit on the first line.
TEST(SchedaChallenge, SearchTakesTheFirstLineBeginningWithTheText) {
    const QStringList righe = {"BIANCHI ANNA        ", "ROSA PIO            ", "ROSSI MARIO         ", "VERDI LUCA          "};
    EXPECT_EQ(rigaCercata(righe, "RO"), 1);
    EXPECT_EQ(rigaCercata(righe, "ROS"), 1);
    EXPECT_EQ(rigaCercata(righe, "ROSS"), 2);
    EXPECT_EQ(rigaCercata(righe, "ZZ"), 0);
    EXPECT_EQ(rigaCercata(righe, "ro"), 0);  // exact: the box upper-cases first
}

// ---------------------------------------------------------------------------------------------
// Corrections, insertion, without a window.

TEST(SchedaChallenge, CellCorrectionsThenTheMerge) {
    const Record base = giocatoreChallengeCon("X", 1, {}, {"1500", "1400", "1300"});
    // Corrects a fresh copy of the base record, so no case sees the effect of another. The closing
    // 3 is how many results count towards the score.
    auto corretto = [&](int riga, int colonna, const QString &risposta) {
        Record g = base;
        correggiCellaScheda(g, riga, colonna, risposta, 3);
        return g;
    };
    struct Caso {
        int riga, colonna;
        QString risposta;
        int voce;
        QString attesa;  // the first characters of entry `voce` after the merge
    } casi[] = {
        {3, 3, "850", 3, "0850       "}, {1, 4, "7", 1, "1500007    "}, {1, 5, "3", 1, "1500   3   "},
        {2, 3, "12345", 1, "2345       "}, {1, 6, "PX", 1, "1500      P"},
        // Typed below the last result: a new result, moved up to its place.
        {6, 3, "1450", 2, "1450"},
    };
    // Performance and tournament are filled with zeros on the left, so 850 becomes 0850 and 7
    // becomes 007. Too long an answer keeps its last four digits as a performance (12345 gives
    // 2345) but its first character as a win (PX gives P). The merge then sorts, which is why 2345
    // typed in row 2 is looked for in entry 1.
    for (const Caso &c : casi) {
        const Record g = corretto(c.riga, c.colonna, c.risposta);
        // Compares as many characters as the case gives, so "1450" checks the performance alone
        // and the 11-character texts check the whole visible entry.
        EXPECT_EQ(risultatoGara(g, c.voce).testo().left(int(c.attesa.size())), c.attesa) << c.riga << " " << c.colonna;
    }
    // Performance 0 over the first: that slot sorts last and counts no more.
    const Record zero = corretto(1, 3, "0");
    EXPECT_EQ(risultatoGara(zero, 1).performance(), 1400);
    EXPECT_EQ(risultatoGara(zero, 2).performance(), 1300);
    EXPECT_EQ(risultatoGara(zero, 3).performance(), 0);
    // The two results left add up to 1400 + 1300 = 2700. Fewer than 3 are available, so the count
    // falls to 2.
    EXPECT_EQ(zero.val("PunteggioGrandPrix"), 2700);
    EXPECT_EQ(zero.val("NumeroRisultatiValidi"), 2);
    // Rows 13 and 15 are recomputed at once; a name is stored as typed in its field.
    EXPECT_EQ(corretto(13, 1, "99").val("PunteggioGrandPrix"), 4200);
    // Neither typed number survives. The merge puts back 1500 + 1400 + 1300 = 4200 in place of the
    // 99, and 3 in place of the 9.
    EXPECT_EQ(corretto(15, 1, "9").val("NumeroRisultatiValidi"), 3);
    EXPECT_EQ(corretto(1, 1, "NUOVO NOME").get("CognomeNome"), "NUOVO NOME          ");
    // Row 4 and column 2 change no field.
    EXPECT_EQ(corretto(4, 1, "ZZ").byte(), corretto(4, 2, "ZZ").byte());
    // A pending entry left by an interrupted intake is merged by any correction.
    Record attesa = base;
    // The pending 1450 goes between 1500 and 1400. With 3 valid results the score becomes 1500 +
    // 1450 + 1400 = 4350 and the 1300 no longer counts. The pending field must end up blank, or
    // the next correction would merge the same result again.
    attesa.set("RisultatoInAttesa", "1450009");
    correggiCellaScheda(attesa, 2, 1, "ROMA", 3);
    EXPECT_EQ(risultatoGara(attesa, 2).testo().left(7), "1450009");
    EXPECT_EQ(attesa.val("PunteggioGrandPrix"), 4350);
    EXPECT_EQ(attesa.get("RisultatoInAttesa").trimmed(), "");
    // A merge that cannot be written leaves the record as it was.
    Record troppo = giocatoreChallengeCon("X", 1, {}, {"9999"});
    // With all 24 entries valid the score would be 24 x 9999 = 239976, six digits, one more than
    // the score field holds.
    for (int k = 2; k <= 24; ++k) setRisultatoGara(troppo, k, RisultatoGara("9999"));
    const QByteArray prima = troppo.byte();
    // The name typed here would be acceptable by itself. It must be dropped too, because a
    // correction and its merge are kept together or not at all.
    EXPECT_ANY_THROW(correggiCellaScheda(troppo, 1, 1, "Y", 24));
    EXPECT_EQ(troppo.byte(), prima);
}

TEST(SchedaChallenge, CaptionsOfTheCells) {
    // Columns 0 and 1 use the row's label as caption, and columns 3 to 6 use the result number.
    // The "-" makes a missing caption fail the comparison and not throw.
    EXPECT_EQ(didascaliaCellaScheda(2, 1, "Città").value_or("-"), "Città");
    EXPECT_EQ(didascaliaCellaScheda(2, 0, "Città").value_or("-"), "Città");
    EXPECT_EQ(didascaliaCellaScheda(2, 3, "").value_or("-"), "Performance n.  2");
    EXPECT_EQ(didascaliaCellaScheda(12, 4, "").value_or("-"), "Codice torneo n.  12");
    EXPECT_EQ(didascaliaCellaScheda(1, 5, "").value_or("-"), "Posizione torneo n.  1");
    EXPECT_EQ(didascaliaCellaScheda(1, 6, "").value_or("-"), "Vittoria torneo n.  1");
    // No caption means the cell cannot be corrected: column 2 is derived from other data and row 0
    // is the heading.
    EXPECT_FALSE(didascaliaCellaScheda(1, 2, "x"));
    EXPECT_FALSE(didascaliaCellaScheda(0, 1, "x"));
}

TEST(SchedaChallenge, PlayerTypedByHand) {
    // The name is put in capitals and cut to 20 characters, so the 25 letters typed end at T. The
    // code is rounded to a whole number and padded to 5 characters: 12.6 gives 13 and three
    // blanks.
    const std::optional<Record> g = giocatoreInseritoAMano("abcdefghijklmnopqrstuvwxy", "12.6");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->get("CognomeNome"), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(g->get("CodiceIndividuale"), "13   ");
    // Fields that were not typed stay in the never-written state, which is not the same as being
    // filled with blanks.
    EXPECT_TRUE(g->maiScritto("Citta"));
    EXPECT_TRUE(g->maiScritto("RisultatiGara"));
    struct Caso {
        QString codice;
        std::optional<QString> attesa;
    } casi[] = {{"abc", "0    "}, {"2.5", "2    "}, {"", "0    "}, {"99999", "99999"}, {"123456", std::nullopt},
                {"-3", std::nullopt}};
    // Text that is no number counts as 0, and a half goes to the even number, so 2.5 gives 2.
    // 99999 is the largest code that fits the five characters; 123456 and the negative code yield
    // no record.
    for (const Caso &c : casi) {
        const std::optional<Record> r = giocatoreInseritoAMano("", c.codice);
        // Checked apart from the contents, so a wrong refusal is reported and the condition below
        // prevents reading an absent record.
        EXPECT_EQ(r.has_value(), c.attesa.has_value()) << c.codice.toStdString();
        if (r && c.attesa) {
            EXPECT_EQ(r->get("CodiceIndividuale"), *c.attesa);
            // An empty name is accepted and stored as 20 blanks.
            EXPECT_EQ(r->get("CognomeNome"), QString(20, u' '));
        }
    }
}

TEST(CorrezioneTorneoChallenge, AnswersIntoFieldsAndCells) {
    EXPECT_EQ(kFormatoCorrezioneTorneo, "<Descrizione" + QString(30, u' ') + "|<Dato" + QString(50, u' '));
    Record t(layoutRecordTorneo());
    t.set("idTorneo", "004");
    t.set("Arbitro", " NERI  ");
    t.set("Status", "V");
    // Knows the club RM alone and answers any other code with 12 dashes. The 13 dashes expected
    // after ZZ are the separator and these 12.
    auto circolo = [](const QString &c) { return c == "RM" ? QStringLiteral("SCACCHI ROMA") : QStringLiteral("------------"); };
    // The prompt takes the protocol number from idTorneo and adds the present value without its
    // outer blanks. For a field never written, as in the next check, the caption ends without a
    // colon.
    EXPECT_EQ(promptCorrezioneTorneo(t, 11), "Correzione Dati Torneo Protocollo n. 004\r\nArbitro del Torneo: NERI");
    EXPECT_EQ(promptCorrezioneTorneo(t, 6),
              QString::fromUtf8("Correzione Dati Torneo Protocollo n. 004\r\nSigla provincia località svolgimento Torneo"));
    EXPECT_EQ(valoreCorrezioneTorneo(t, 5), "");  // zero bytes show as nothing
    EXPECT_EQ(correggiCampoTorneo(t, 6, "mi", circolo).value_or("-"), "MI");
    EXPECT_EQ(t.get("Provincia"), "MI");
    // The answer is cut to the two characters of the field and put in capitals. What comes back is
    // the text for the grid cell, code and club name together, while the record keeps the code
    // alone.
    EXPECT_EQ(correggiCampoTorneo(t, 7, "zzt", circolo).value_or("-"), "ZZ-------------");
    EXPECT_EQ(t.get("CircoloOrganizzatore"), "ZZ");
    EXPECT_EQ(correggiCampoTorneo(t, 7, "rm", circolo).value_or("-"), "RM-SCACCHI ROMA");
    // The returned text is the answer as typed, the field holds it padded to its width.
    EXPECT_EQ(correggiCampoTorneo(t, 1, "5", circolo).value_or("-"), "5");
    EXPECT_EQ(t.get("idTorneo"), "5  ");
    // A blank is a real answer and clears the status V. The empty answer further down is
    // different: it returns nothing and leaves every byte of the record alone.
    EXPECT_EQ(correggiCampoTorneo(t, 12, " ", circolo).value_or("-"), " ");
    EXPECT_EQ(t.get("Status"), " ");
    EXPECT_EQ(correggiCampoTorneo(t, 5, "Parma", circolo).value_or("-"), "Parma");  // venues keep their case
    const QByteArray prima = t.byte();
    EXPECT_FALSE(correggiCampoTorneo(t, 8, "", circolo));
    EXPECT_EQ(t.byte(), prima);
    // Folder and extension are dropped, and the bare name is both returned and stored.
    EXPECT_EQ(correggiNomeFileTorneo(t, "/altra/cartella/coppa.dt3"), "coppa");
    EXPECT_EQ(t.get("NomeFile").trimmed(), "coppa");
}

// ---------------------------------------------------------------------------------------------
// The screen.

TEST(SchedaChallengeFinestra, NoPlayersShowsNothing) {
    AppTest t;
    frmChallenge &f = apri(t, {});
    for (const char *m : {"mnuCorrezioniDatiIndividuali", "mnuCorrezioniEliminazioneRecord"}) {
        menu(f, m);
        // isHidden is asked and not isVisible, because a child of a window that is not shown is
        // never visible, even when it is not hidden itself.
        EXPECT_TRUE(f.findChild<QWidget *>("msgCorrezioniAnagrafiche")->isHidden());
        EXPECT_TRUE(lista(f)->isHidden());
    }
    // The delete button is shown, and does nothing.
    auto *elimina = f.findChild<QPushButton *>("cmdEliminaRecord");
    EXPECT_FALSE(elimina->isHidden());
    elimina->click();
    // With no player to delete, the click must end before any question is asked.
    EXPECT_TRUE(t.ui().prompts().empty());
}

TEST(SchedaChallengeFinestra, RowsGrowFromThe19thResultAndStay) {
    AppTest t;
    QStringList ventiquattro;
    // Falling values from 2000 to 1977 are all different and already in order, so a performance
    // read from the grid tells which result landed in that row.
    for (int k = 0; k < 24; ++k) ventiquattro << QString::number(2000 - k);
    frmChallenge &f = apri(t, {giocatoreChallengeCon("A", 1, {}, ventiquattro), giocatoreChallengeCon("B", 2, {}, {"3", "2", "1"})});
    menu(f, "mnuCorrezioniDatiIndividuali");
    GridData &g = card(f);
    EXPECT_EQ(g.FormatString(), kFormatoSchedaChallenge);
    EXPECT_EQ(g.TextMatrix(0, 0), "1");
    EXPECT_EQ(g.TextMatrix(19, 0), "Codice Scuola");
    // The heading, 24 results and one more row make 26. Result k stands in row k, so row 24 shows
    // 2000 - 23 = 1977.
    EXPECT_EQ(g.Rows(), 26);
    EXPECT_EQ(g.TextMatrix(24, 3), "1977");
    f.findChild<QAbstractButton *>("cmdFrecciaDx")->click();
    EXPECT_EQ(g.TextMatrix(0, 0), "2");
    // The grid does not shrink for a player with three results.
    EXPECT_EQ(g.Rows(), 26);
    EXPECT_EQ(g.TextMatrix(3, 3), "1");
    // Since the rows stay, the cells of the player shown before must be emptied, or the 21 further
    // results of A would appear to belong to B.
    for (int r = 4; r <= 25; ++r)
        for (int c = 3; c <= 6; ++c) EXPECT_EQ(g.TextMatrix(r, c), "") << r << " " << c;
}

TEST(SchedaChallengeFinestra, SearchBoxAndArrow) {
    AppTest t;
    frmChallenge &f = apri(t, nomi({"VERDI LUCA", "rosa pio", "ROSSI MARIO", "BIANCHI ANNA", "ROMANO UGO"}));
    menu(f, "mnuCorrezioniDatiIndividuali");
    EXPECT_EQ(card(f).TextMatrix(0, 0), "4");  // BIANCHI first
    auto *cerca = f.findChild<QLineEdit *>("txtCercaNomi");
    // The box changes its own text to capitals while it is being edited. The cursor has to stay at
    // the end, position 2, or the next letter typed would go in the wrong place.
    cerca->setText("ro");
    EXPECT_EQ(cerca->text(), "RO");
    EXPECT_EQ(cerca->cursorPosition(), 2);
    EXPECT_EQ(card(f).TextMatrix(0, 0), "4");  // the card unchanged
    EXPECT_FALSE(lista(f)->isHidden());

    // The arrow: the next line each time, the first again after the last (12 and 40 names).
    for (int quanti : {12, 40}) {
        AppTest a;
        QStringList n;
        // Two digits with a leading zero make the alphabetical order equal the record order (N02
        // before N10), so the expected number can be computed from the clicks.
        for (int i = 1; i <= quanti; ++i) n << QString("N%1").arg(i, 2, 10, QChar('0'));
        frmChallenge &g = apri(a, nomi(n));
        menu(g, "mnuCorrezioniDatiIndividuali");
        auto *freccia = g.findChild<QAbstractButton *>("cmdFrecciaDx");
        EXPECT_TRUE(freccia->isEnabled());
        // Starting at record 1, click k leads to k % quanti + 1. With 12 names, click 11 shows 12
        // and click 12 shows 1 again. The 13 extra clicks carry on past the return to the first
        // line.
        for (int k = 1; k <= 13 + quanti; ++k) {
            freccia->click();
            EXPECT_EQ(card(g).TextMatrix(0, 0), QString::number(k % quanti + 1)) << quanti << " " << k;
        }
    }
}

// The sorted list is ALFA, ROSSI (record 1), ROSSI (record 3). The two ROSSI lines read the same,
// so the card has to follow the record number tied to the line and not look the name up.
TEST(SchedaChallengeFinestra, NamesakesShowTheRecordTheLineCarries) {
    AppTest t;
    frmChallenge &f = apri(t, nomi({"ROSSI MARIO", "ALFA", "ROSSI MARIO"}));
    menu(f, "mnuCorrezioniDatiIndividuali");
    QListWidget *l = lista(f);
    ASSERT_EQ(l->count(), 3);
    f.findChild<QLineEdit *>("txtCercaNomi")->setText("ROS");
    // Sends the list's signal directly, which runs the form's handler without mouse events.
    // Choosing a line also empties the search box.
    emit l->itemDoubleClicked(l->item(2));
    EXPECT_EQ(card(f).TextMatrix(0, 0), "3");
    EXPECT_EQ(f.findChild<QLineEdit *>("txtCercaNomi")->text(), "");
    emit l->itemDoubleClicked(l->item(1));
    EXPECT_EQ(card(f).TextMatrix(0, 0), "1");
    // The arrow goes on from the line shown.
    f.findChild<QAbstractButton *>("cmdFrecciaDx")->click();
    // The line after the first ROSSI is the second one, record 3. Counting on by record number
    // would have shown ALFA, record 2.
    EXPECT_EQ(card(f).TextMatrix(0, 0), "3");
}

TEST(SchedaChallengeFinestra, DeleteAndInsert) {
    AppTest t;
    frmChallenge &f = apri(t, nomi({"ALFA", "BETA", "GAMMA"}));
    // Both files are kept as bytes, because a refused deletion must alter neither the players nor
    // the count.
    const QByteArray ch2 = t.installazione.leggi("Challenges\\c.ch2"), dt2 = t.installazione.leggi("Challenges\\c.dt2");
    menu(f, "mnuCorrezioniEliminazioneRecord");
    auto *elimina = f.findChild<QPushButton *>("cmdEliminaRecord");
    // Answers are lined up before the click, since the question is put and answered while the
    // click is still running.
    t.ui().rispondi(Risposta::No);
    elimina->click();
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    const Prompt &p = t.ui().prompts()[0];
    // The name enters the question with its padding to 20 characters, which explains the wide gap
    // before the dash.
    EXPECT_EQ(p.testo, "Elimino  1 ALFA                 - Continuare  ?");
    EXPECT_EQ(p.titolo, "Eliminazione Record");
    EXPECT_EQ(p.predefinito, 2);
    EXPECT_EQ(t.installazione.leggi("Challenges\\c.ch2"), ch2);
    EXPECT_EQ(t.installazione.leggi("Challenges\\c.dt2"), dt2);

    t.ui().rispondi(Risposta::Yes);
    elimina->click();
    // Two records of 512 bytes remain: the file really gets shorter and the later players move up
    // in order.
    EXPECT_EQ(t.installazione.leggi("Challenges\\c.ch2").size(), 1024);
    std::vector<Record> g = giocatori(t);
    EXPECT_EQ(g[0].get("CognomeNome").trimmed(), "BETA");
    EXPECT_EQ(g[1].get("CognomeNome").trimmed(), "GAMMA");
    // The count is held twice, in the form and on the first line of the dt2 file, and both must
    // follow the number of records.
    EXPECT_EQ(f.NumeroPartecipanti, 2);
    EXPECT_TRUE(t.installazione.leggi("Challenges\\c.dt2").startsWith("2\r\n"));
    EXPECT_TRUE(elimina->isHidden());

    // Insertion: No leaves both files; a code out of range writes nothing; Yes appends.
    const QByteArray ch2b = t.installazione.leggi("Challenges\\c.ch2");
    // The insertion asks for the name, then the code, then a confirmation, so the answers are
    // queued in that order.
    t.ui().rispondiInput("nuovo");
    t.ui().rispondiInput("5");
    t.ui().rispondi(Risposta::No);
    menu(f, "mnuInserisciRecord");
    t.ui().rispondiInput("nuovo");
    t.ui().rispondiInput("123456");
    // This answers the message about the refused code. No confirmation is asked in this case, as
    // there is no record to add.
    t.ui().rispondi(Risposta::OK);
    menu(f, "mnuInserisciRecord");
    EXPECT_EQ(t.ui().ultimoMessaggio(), "Codice individuale non valido");
    // One comparison covers both attempts, the one declined and the one with the refused code.
    EXPECT_EQ(t.installazione.leggi("Challenges\\c.ch2"), ch2b);
    t.ui().rispondiInput("nuovo");
    t.ui().rispondiInput("12.6");
    t.ui().rispondi(Risposta::Yes);
    menu(f, "mnuInserisciRecord");
    g = giocatori(t);
    ASSERT_EQ(g.size(), 3u);
    // The new player is added as the last record, and the count in the dt2 file goes back to 3.
    EXPECT_EQ(g[2].get("CognomeNome"), "NUOVO               ");
    EXPECT_EQ(g[2].val("CodiceIndividuale"), 13);
    EXPECT_TRUE(t.installazione.leggi("Challenges\\c.dt2").startsWith("3\r\n"));
}

TEST(SchedaChallengeFinestra, TournamentCorrectionScreen) {
    AppTest t;
    Record torneo(layoutRecordTorneo());
    torneo.set("idTorneo", "001");
    torneo.set("Localita", "Parma");
    torneo.set("NomeFile", "vecchio");
    frmChallenge &f = apri(t, nomi({"ALFA"}), {torneo});
    auto *correggi = f.findChild<QPushButton *>("cmdCorreggiTorneo");
    // The tournament list is opened first, and the correction button acts on the tournament listed
    // there.
    menu(f, "mnuElaborazioniCaricatorneo");
    correggi->click();
    FlexGrid *grid = f.findChild<FlexGrid *>("msgCorrezioniAnagraficheTorneo");
    ASSERT_FALSE(grid->isHidden());
    GridData &g = grid->dati();
    EXPECT_EQ(g.Rows(), 28);
    EXPECT_EQ(g.Cols(), 2);
    // Grid rows carry the same numbers that correggiCampoTorneo uses: 5 for the venue, 6 for the
    // province.
    EXPECT_EQ(g.TextMatrix(5, 0), "Localita Torneo");
    EXPECT_EQ(g.TextMatrix(5, 1), "Parma               ");
    // Hides the list box helper of the same name inside this test. It reads the file anew on each
    // call, so every check below concerns what is on disk.
    auto lista = [&] {
        return leggiTorneiChallenge(FileChallenge(Installazione(t.installazione.cartella()), "c.ch2"));
    };
    // A cancelled prompt must leave the venue as it was.
    t.ui().annullaInput();
    grid->doppioClick(5, 1);
    EXPECT_EQ(lista()[0].get("Localita").trimmed(), "Parma");
    EXPECT_EQ(t.ui().prompts().back().titolo, "TALMOR");  // the application's title
    t.ui().rispondiInput("mi");
    grid->doppioClick(6, 1);
    // The accepted answer is in capitals both in the file and in the cell, with no separate save
    // step.
    EXPECT_EQ(lista()[0].get("Provincia"), "MI");
    EXPECT_EQ(g.TextMatrix(6, 1), "MI");
    // Row 22 asks for a file and not for text, so the answer goes to the file queue. The path is
    // reduced to coppa, and cancelling the second time keeps that name.
    t.ui().rispondiFile(t.installazione.percorso("altro/coppa.dt3"));
    grid->doppioClick(22, 1);
    EXPECT_EQ(lista()[0].get("NomeFile").trimmed(), "coppa");
    t.ui().annullaFile();
    grid->doppioClick(22, 1);
    EXPECT_EQ(lista()[0].get("NomeFile").trimmed(), "coppa");
}

// ---------------------------------------------------------------------------------------------
// The whole road through the program.

TEST(SchedaChallengeScenario, CardCorrectionAndDeletion) {
    InstallazioneTemp inst;
    QStringList n = {"VERDI LUCA", "BIANCHI ANNA", "NERI PIA",   "ROSSI MARIO", "GIALLI UGO", "BLU SARA",
                     "ROSA PIO",   "GRIGI EVA",    "ROSSI MARIO", "VIOLA ADA",  "ARANCI IVO", "CELESTI IDA"};
    std::vector<Record> g;
    // The stored score agrees with the results, 1500 + 1200 + 1000 = 3700, so a changed score can
    // come only from the correction. ROSSI MARIO appears twice, as records 4 and 9.
    for (int i = 0; i < n.size(); ++i)
        g.push_back(giocatoreChallengeCon(n[i], i + 1, {{"PunteggioGrandPrix", "3700"}, {"NumeroRisultatiValidi", "3"}},
                                          {"1500", "1200", "1000"}));
    scriviChallenge(inst, {.nome = "s", .recordGiocatori = g, .gareValide = 3});
    // The script prepares each answer on the line before the command that needs it: 850 before the
    // double click on the cell, Yes before the delete button.
    const EsitoScenario e = eseguiScenario(QStringLiteral("file-cancel\n"
                                                          "click cmdChallenge\n"
                                                          "click mnuCorrezioniDatiIndividuali\n"
                                                          "set txtCercaNomi ros\n"
                                                          "dump lstSorted\n"
                                                          "dblchoose lstSorted \"ROSSI MARIO         \"\n"
                                                          "dump msgCorrezioniAnagrafiche\n"
                                                          "input 850\n"
                                                          "dblcell msgCorrezioniAnagrafiche 2 3\n"
                                                          "dump msgCorrezioniAnagrafiche\n"
                                                          "click mnuCorrezioniEliminazioneRecord\n"
                                                          "answer Yes\n"
                                                          "click cmdEliminaRecord\n"),
                                           inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // The grid dump starts a line with the record number: the double choice took the first of the
    // two ROSSI MARIO, record 4.
    EXPECT_TRUE(e.uscita.contains("\n4\t")) << e.uscita.toStdString();
    // After the correction: 1500, 850, 1000 merged into 1500, 1000, 850 with the score following.
    EXPECT_TRUE(e.uscita.contains("Punteggio Grand Prix\t3350 \t")) << e.uscita.toStdString();
    // The mean follows the merged results: 3350 / 3 = 1116.67, shown as 1117.
    EXPECT_TRUE(e.uscita.contains("Media:  1117 su 3 gare.")) << e.uscita.toStdString();
    // The deletion screen starts from the first name in alphabetical order, ARANCI IVO, and not
    // from the player just corrected.
    EXPECT_TRUE(e.uscita.contains("PROMPT msgbox Eliminazione Record | Elimino  11 ARANCI IVO"))
        << e.uscita.toStdString();
    const std::vector<Record> dopo = leggiGiocatoriChallenge(inst, "s");
    ASSERT_EQ(dopo.size(), 11u);
    // Record 11 was deleted, so records 4 and 9 keep their places, indexes 3 and 8.
    EXPECT_EQ(risultatoGara(dopo[3], 2).performance(), 1000);
    EXPECT_EQ(risultatoGara(dopo[3], 3).testo().left(4), "0850");
    EXPECT_EQ(dopo[8].get("CognomeNome").trimmed(), "ROSSI MARIO");
    // The other ROSSI MARIO still has 1200 as second result: the correction reached the chosen
    // record and not its namesake.
    EXPECT_EQ(risultatoGara(dopo[8], 2).performance(), 1200);
    EXPECT_TRUE(inst.leggi("Challenges\\s.dt2").startsWith("11\r\n"));
}
