// The official lists viewer: its load state, the search box rule, and the accept buttons' rows of the
// registration card.
#include <gtest/gtest.h>

#include <QScreen>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <vector>

#include "archive/ListeUfficiali.h"
#include "archive/ui/ControlloDati.h"
#include "archive/ui/frmEloUfficiali.h"
#include "core/ui/Avvio.h"
#include "core/ui/frmTorneo.h"
#include "platform/Db.h"
#include "platform/ui/FlexGrid.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Each test begins with four national and three FIDE rows in the lists database, put there before
// the viewer is first loaded. The tests then drive the window through its child widgets, found by
// object name, and read the two name boxes to see which row each list stands on.
class Viewer : public ::testing::Test {
protected:
    // The rows go in out of name order on purpose. VERDI LUCA is the first national row and ZANA
    // PAOLO the first FIDE row, so a list shown by name opens on a different player than one shown
    // in table order.
    void SetUp() override {
        Database db(t.installazione.percorso(kEloUfficiali));
        const auto fsi = [&](const QVariantList &v) {
            db.esegui(
                "INSERT INTO Elofsi (CognomeNome, Categoria, Provincia, EloItalia, KappaItalia, EloFide, "
                "[Data di nascita], DataAggiornamento, IDElo, EloRapid, KappaRapid) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                v);
        };
        fsi({"VERDI LUCA", "2N", "TO", 1500, 30, QVariant(), QDate(1990, 12, 1), QDate(2005, 1, 1), "777",
             QVariant(), QVariant()});
        // The ratings differ from column to column: 1850 national, 1700 rapid, 2100 for EloFide
        // here and 2410 in the FIDE list. A value copied to the card therefore tells which column
        // it came from.
        fsi({"ROSSI MARIO", "1N", "MI", 1850, 20, 2100, QDate(1985, 3, 15), QDate(2005, 1, 1), "12345",
             "1700", "30"});
        // The apostrophe exercises quoting in the search. EloFide is 0 here but null for VERDI
        // LUCA, and the card must keep them apart: row 20 becomes "0" for one and empty for the
        // other.
        fsi({"D'ALESSIO ANNA", "3N", "RM", 1400, 40, 0, QVariant(), QVariant(), "999", " 155", " 5"});
        fsi({"ROSSINI PIA", "NC", "..", 1440, 40, QVariant(), QVariant(), QVariant(), "54321", QVariant(),
             QVariant()});
        const auto fide = [&](const QVariantList &v) {
            db.esegui(
                "INSERT INTO EloFIDE (ID_NUMBER, NAME, TITLE, COUNTRY, RO, GAMES, BIRTHDAY, Sex, ACTIVE) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                v);
        };
        // ACTIVE is -1 for this row and 0 for the other two, which gives the check box both states
        // to show.
        fide({"2345678", "ZANA PAOLO", "FM", "ITA", "2300", "9", "02/03/1970", "m", -1});
        fide({"1234567", "ROSSI MARIO", "IM", "ITA", "2410", "12", "15/03/1985", "m", 0});
        fide({"3456789", "D'ALESSIO ANNA", " ", "FRA", "1950", "0", QVariant(), "w", 0});
    }
    // box() calls this again after a test has moved or searched through its own reference, so the
    // tests rely on carica giving back the window already loaded.
    frmEloUfficiali &viewer() { return t.app().forms().carica<frmEloUfficiali>(); }
    QString box(const char *nome) { return viewer().findChild<QLineEdit *>(nome)->text(); }
    QString mostrati() { return box("txtCognomeNome") + " / " + box("txtNAME"); }

    AppTest t;
};

// The main window with its registration card: the real card when the registration pane makes it, a
// grid of the card's size on the window until then; the same for the registered list, given 4 rows.
class Scheda {
public:
    // The cancelled file dialog must be set before avviaProgramma, which runs to its end inside
    // this constructor. Prompts from the start-up stay recorded, so a test that counts prompts has
    // to take its starting number after building a Scheda.
    explicit Scheda(AppTest &t) {
        t.ui().annullaFile();
        EXPECT_TRUE(avviaProgramma(t.app()));
        frmTorneo *f = t.app().forms().trova<frmTorneo>();
        for (auto [nome, griglia] :
             {std::pair{"msgAnagrafe", &card}, std::pair{"msgDatiIndividualiTorneo", &iscritti}}) {
            *griglia = f->findChild<FlexGrid *>(nome);
            // A stand-by grid gets the window's body as parent, which then owns it, and the object
            // name by which findChild looks it up.
            if (!*griglia) {
                *griglia = new FlexGrid(f->corpo());
                (*griglia)->setObjectName(nome);
                (*griglia)->dati().setCols(2);
            }
        }
        // The rows must exist before riempi writes to them: 26 rows give the indexes 0 to 25.
        card->dati().setRows(26);
        iscritti->dati().setRows(4);
        riempi();
    }
    // Every row of column 1 "x", the heading "intestazione".
    void riempi() {
        // Run again before each accept case, so that nothing written by the case before can pass
        // for a result of the next.
        for (int r = 1; r < 26; ++r) card->dati().setTextMatrix(r, 1, "x");
        card->dati().setTextMatrix(0, 0, "intestazione");
    }
    // The rows as riempi leaves them, to be changed.
    using Righe = std::vector<QString>;
    // Holds 22 entries, for rows 0 to 21, to match what righe() reads. The grid's rows 22 to 25
    // are filled but not compared.
    static Righe riempite() {
        Righe r(22, "x");
        r[0] = "intestazione";
        return r;
    }
    // Rows 0 (column 0) to 21 (column 1), joined by "|".
    QString righe() const {
        QStringList r{card->dati().TextMatrix(0, 0)};
        for (int i = 1; i <= 21; ++i) r << card->dati().TextMatrix(i, 1);
        return r.join(u'|');
    }
    FlexGrid *card = nullptr;
    FlexGrid *iscritti = nullptr;
};

// The expected rows of the card.
class Attesa {
public:
    // Joins its cells with the same "|" as Scheda::righe, so one string comparison covers all 22
    // rows, including those that a button must leave alone.
    explicit Attesa(Scheda::Righe r) : r_(std::move(r)) {}
    QString &cella(int riga) { return r_[size_t(riga)]; }
    QString righe() const { return QStringList(r_.begin(), r_.end()).join(u'|'); }

private:
    Scheda::Righe r_;
};

}  // namespace

TEST_F(Viewer, LoadsTheNationalListInTableOrderAndTheFideListByName) {
    frmEloUfficiali &v = viewer();
    EXPECT_EQ(v.windowTitle(), "Elofsi - ELO Fide");
    EXPECT_EQ(mostrati(), "VERDI LUCA / D'ALESSIO ANNA");
    EXPECT_EQ(box("txtDataDiNascita"), "01/12/1990");
    EXPECT_EQ(box("txtEloFide"), "");
    EXPECT_EQ(box("txtIDElo"), "777");
    EXPECT_EQ(box("txtBIRTHDAY"), "");
    EXPECT_TRUE(v.findChild<QLineEdit *>("txtCognomeNome")->isReadOnly());
    EXPECT_TRUE(v.txtSelezione()->text().isEmpty());
    // For a child widget isHidden tells whether it was hidden itself, so the check means something
    // even though the window was not shown. isVisible would be false for every child here.
    for (const char *b : {"cmdAccettaEloItalia", "cmdAccettaEloRapid", "cmdAccettaEloFIDE"})
        EXPECT_TRUE(v.findChild<QPushButton *>(b)->isHidden()) << b;
    QStringList etichette;
    for (const QLabel *l : v.findChildren<QLabel *>()) etichette << l->text();
    for (const char *e : {"CognomeNome:", "Cod.FSI:", "Dati Elo Rapid:", "Data di nascita:",
                          "DataAggiornamento:", "ID_NUMBER:", "BIRTHDAY:", "ACTIVE:"})
        EXPECT_TRUE(etichette.contains(e)) << e;

    // The navigation bars.
    v.Data1()->findChild<QAbstractButton *>("cmdSuccessivo")->click();
    // By name the FIDE list runs D'ALESSIO ANNA, ROSSI MARIO, ZANA PAOLO. The last row is ZANA
    // with ACTIVE set; one step back is ROSSI with ACTIVE clear.
    v.Data2()->findChild<QAbstractButton *>("cmdUltimo")->click();
    EXPECT_EQ(mostrati(), "ROSSI MARIO / ZANA PAOLO");
    EXPECT_EQ(box("txtEloRapid") + box("txtKappaRapid"), "170030");
    EXPECT_TRUE(v.findChild<QCheckBox *>("chkACTIVE")->isChecked());
    v.Data2()->findChild<QAbstractButton *>("cmdPrecedente")->click();
    EXPECT_FALSE(v.findChild<QCheckBox *>("chkACTIVE")->isChecked());
    v.Data1()->findChild<QAbstractButton *>("cmdPrimo")->click();
    EXPECT_EQ(mostrati(), "VERDI LUCA / ROSSI MARIO");
}

// The steps run on one window, each starting from the rows left by the step before. That is how
// the second "RO" shows its rule: two characters do not search, and ROSSI MARIO from "ros" stays
// in both lists.
TEST_F(Viewer, SearchesFromTheThirdCharacterAndKeepsTheLastSearch) {
    frmEloUfficiali &v = viewer();
    // The expected text is the national name, " / ", then the FIDE name, with an empty side where
    // that list has no match. "_" stands for itself and finds nothing, while "?" stands for one
    // character: "R?SSINI" finds ROSSINI PIA.
    struct Passo {
        const char *testo;
        const char *attesi;
    } passi[] = {
        {"RO", "VERDI LUCA / D'ALESSIO ANNA"},
        {"  ro  ", "VERDI LUCA / D'ALESSIO ANNA"},
        {"ros", "ROSSI MARIO / ROSSI MARIO"},
        {"RO", "ROSSI MARIO / ROSSI MARIO"},
        {"D'AL", "D'ALESSIO ANNA / D'ALESSIO ANNA"},
        {"ZAN", " / ZANA PAOLO"},
        {"R_SSI", " / "},
        {"R?SSINI", "ROSSINI PIA / "},
    };
    // The boxes are read straight after setText, without running the event loop, so the search has
    // to finish within that call.
    for (const Passo &p : passi) {
        v.txtSelezione()->setText(p.testo);
        EXPECT_EQ(mostrati(), p.attesi) << p.testo;
    }
    EXPECT_TRUE(t.ui().prompts().empty());
    // A search orders the national list by name.
    v.txtSelezione()->setText("ROSS");
    // D'ALESSIO ANNA lies between these two players in the table but is not met on the way, since
    // the pattern leaves her out.
    v.Data1()->findChild<QAbstractButton *>("cmdSuccessivo")->click();
    EXPECT_EQ(box("txtCognomeNome"), "ROSSINI PIA");
}

TEST_F(Viewer, AcceptButtonsWriteTheirRowsOfTheCard) {
    // Birth dates are expected as day, month and two-digit year: 15 March 1985 gives "150385". Row
    // 14 takes KappaItalia 30 and 40 for the players whose EloFide is null or 0, but is "0" for
    // ROSSI MARIO, who has an EloFide of 2100 and a KappaItalia of 20.
    struct Caso {
        const char *pulsante;
        const char *ricerca;                // the player shown
        std::map<int, const char *> righe;  // the rows written, column 1 (row 0: column 0)
    } casi[] = {
        {"cmdAccettaEloItalia",
         "ROSSI MARIO",
         {{0, "Sorteggio n. 4"},
          {1, "ROSSI MARIO"},
          {2, "1N"},
          {10, "MI"},
          {12, "150385"},
          {13, "1850"},
          {14, "0"},
          {17, "12345"},
          {20, "2100"}}},
        {"cmdAccettaEloItalia",
         "VERDI",
         {{0, "Sorteggio n. 4"},
          {1, "VERDI LUCA"},
          {2, "2N"},
          {10, "TO"},
          {12, "011290"},
          {13, "1500"},
          {14, "30"},
          {17, "777"},
          {20, ""}}},
        {"cmdAccettaEloItalia",
         "D'ALESSIO",
         {{0, "Sorteggio n. 4"},
          {1, "D'ALESSIO ANNA"},
          {2, "3N"},
          {10, "RM"},
          {12, ""},
          {13, "1400"},
          {14, "40"},
          {17, "999"},
          {20, "0"}}},
        {"cmdAccettaEloRapid",
         "ROSSI MARIO",
         {{0, "Sorteggio n. 4"},
          {1, "ROSSI MARIO"},
          {2, "1N"},
          {10, "MI"},
          {12, "150385"},
          {13, "1700"},
          {14, "30"},
          {17, "12345"},
          {20, "2100"}}},
        {"cmdAccettaEloRapid",
         "ROSSINI",
         {{0, "Sorteggio n. 4"},
          {1, "ROSSINI PIA"},
          {2, "NC"},
          {10, ".."},
          {12, ""},
          {13, ""},
          {14, ""},
          {17, "54321"},
          {20, ""}}},
        // The card's name is there: name and category stay; "x" reads as the number 0: the birth date goes
        // in.
        {"cmdAccettaEloFIDE",
         "ROSSI MARIO",
         {{12, "150385"}, {13, "2410"}, {14, "0"}, {19, "1234567"}, {20, "2410"}, {21, "ITA"}}},
        // Nothing found: the empty boxes are copied.
        {"cmdAccettaEloFIDE", "ZZZ", {{12, ""}, {13, ""}, {14, "0"}, {19, ""}, {20, ""}, {21, ""}}},
    };
    // The main window with its card has to exist before a button is clicked, because the accept
    // buttons write into that card.
    Scheda scheda(t);
    const size_t avvio = t.ui().prompts().size();
    frmEloUfficiali &v = viewer();
    v.mostraPerIscrizione();
    for (const Caso &c : casi) {
        scheda.riempi();
        // Starting from the filled rows and changing just the listed ones makes an unlisted row
        // that was written fail the comparison. The FIDE cases list no row 0, so the heading must
        // stay as it was.
        Attesa attesa(Scheda::riempite());
        for (const auto &[riga, testo] : c.righe) attesa.cella(riga) = QString::fromUtf8(testo);
        // QLineEdit reports a change only when the text differs, and each case's search differs
        // from the one before it. Keep that in mind when adding or reordering cases.
        v.txtSelezione()->setText(c.ricerca);
        v.findChild<QPushButton *>(c.pulsante)->click();
        EXPECT_EQ(scheda.righe(), attesa.righe()) << c.pulsante << " " << c.ricerca;
    }
    EXPECT_EQ(t.ui().prompts().size(), avvio);
}

TEST_F(Viewer, RegistrationShowsTheButtonsAndFideFillsAnEmptyCard) {
    Scheda scheda(t);
    frmEloUfficiali &v = viewer();
    v.mostraPerIscrizione();
    EXPECT_FALSE(v.isHidden());
    // Left 7500 twips, unless that would carry the window past the screen's right edge.
    const QRect libero = v.screen()->availableGeometry();
    // 7500 twips are 500 pixels at 15 twips each. QRect::right() is the last column inside the
    // rectangle, hence the + 1: with right() 1279 and a frame 900 wide, x is 380 and the frame
    // ends exactly on column 1279.
    EXPECT_EQ(v.x(), std::min(500, libero.right() - v.frameGeometry().width() + 1));
    EXPECT_TRUE(libero.contains(v.frameGeometry()));
    for (const char *b : {"cmdAccettaEloItalia", "cmdAccettaEloRapid", "cmdAccettaEloFIDE"})
        EXPECT_FALSE(v.findChild<QPushButton *>(b)->isHidden()) << b;

    // An empty name and a birth field reading as 0 take the FIDE name, title and birth date.
    scheda.card->dati().setTextMatrix(1, 1, "   ");
    scheda.card->dati().setTextMatrix(12, 1, "000000");
    v.txtSelezione()->setText("ROSSI");
    v.findChild<QPushButton *>("cmdAccettaEloFIDE")->click();
    EXPECT_EQ(scheda.righe(),
              "intestazione|ROSSI MARIO|IM|x|x|x|x|x|x|x|x|x|150385|2410|0|x|x|x|x|1234567|2410|ITA");
    // A birth date already there stays; BIRTHDAY as the list writes it gives its six characters.
    scheda.card->dati().setTextMatrix(1, 1, "");
    // "010101" reads as 10101, which is not 0, so ZANA PAOLO's own 02/03/1970 must not replace it,
    // although name and title are taken.
    scheda.card->dati().setTextMatrix(12, 1, "010101");
    v.txtSelezione()->setText("ZANA");
    v.findChild<QPushButton *>("cmdAccettaEloFIDE")->click();
    EXPECT_EQ(scheda.righe(),
              "intestazione|ZANA PAOLO|FM|x|x|x|x|x|x|x|x|x|010101|2300|0|x|x|x|x|2345678|2300|ITA");
}
