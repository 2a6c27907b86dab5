// The table editors of clubs, schools and posted tournaments over each test's own archive: new club
// codes, the club search, delete and refresh, the error report of a refused row, text widths, and
// the grid's widths.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "archive/Circoli.h"
#include "archive/ui/ControlloDati.h"
#include "archive/ui/EditoriArchivio.h"
#include "platform/Db.h"
#include "platform/ui/FlexGrid.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Each test gets its own application and archive. `db` is a connection of the test beside the
// forms' own work: it puts rows in before a form loads and reads back what the form really stored,
// not what it shows.
class Editori : public ::testing::Test {
protected:
    AppTest t;
    // Must stay below `t`: members are built in the order of declaration, and the path comes from
    // the installation that `t` holds.
    Database db{t.installazione.percorso("archivi\\database.mdb")};

    void circolo(const QString &sigla, const QString &provincia = "MI", const QString &nome = "Club") {
        db.esegui("INSERT INTO Circoli (SiglaCircolo, DenominazioneCircolo, ProvinciaCircolo) VALUES (?, ?, ?)",
                  {sigla, nome, provincia});
    }
    // The button is found by its object name. `findChild` gives null for a name that does not
    // exist, and the call would then crash, so the names must match those in the form.
    static void clic(QWidget *w, const char *nome) { w->findChild<QPushButton *>(nome)->click(); }
    // `setText` alone does not emit `textEdited`, which Qt keeps for typing, so it is emitted by
    // hand. It carries the text read back from the field, which may be shorter than `testo` when a
    // maximum length cuts it.
    static void scrivi(QLineEdit *t, const QString &testo) {
        t->setText(testo);
        emit t->textEdited(t->text());
    }
    // The clubs' codes in the grid, in its order.
    static QStringList codici(frmCircoli &f) {
        QStringList c;
        const GridData &g = f.dbgCircoli->dati();
        // Starts at 1 because row 0 is the heading; column 0 holds the club's code.
        for (int r = 1; r < g.Rows(); ++r) c << g.TextMatrix(r, 0);
        return c;
    }
    // Reads the first column of the first row, so the query must find at least one row.
    QVariant valore(const QString &sql) { return db.apriRecordset(sql).campo(0); }
};

TEST(CodiceCircolo, IlPrimoLibero) {
    InstallazioneTemp inst;
    Database db(inst.percorso("archivi\\database.mdb"));
    EXPECT_EQ(codiceLiberoCircolo(db), "AA");
    // Leaves a gap: with AA and AC taken the answer is AB, the first free code and not the one
    // after the highest.
    for (const char *c : {"AA", "AC"}) db.esegui("INSERT INTO Circoli (SiglaCircolo) VALUES (?)", {c});
    EXPECT_EQ(codiceLiberoCircolo(db), "AB");
    // Fills up the 26 x 26 = 676 codes of two letters, skipping the two already stored. After that
    // there is no free code and the result is empty.
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            if (!(a == 'A' && (b == 'A' || b == 'C')))
                db.esegui("INSERT INTO Circoli (SiglaCircolo) VALUES (?)", {QString(QChar(a)) + QChar(b)});
    EXPECT_FALSE(codiceLiberoCircolo(db));
}

TEST_F(Editori, AggiungiDaIlCodiceEScriveLaRiga) {
    frmCircoli &f = t.app().forms().carica<frmCircoli>();
    clic(&f, "cmdAdd");
    EXPECT_EQ(f.txtFields[0]->text(), "AA");
    // The code is already proposed, but the new row is not counted until Update stores it.
    EXPECT_EQ(f.Data1->didascalia(), "Record: 0");
    clic(&f, "cmdUpdate");
    EXPECT_EQ(codici(f), QStringList{"AA"});
    EXPECT_EQ(f.Data1->didascalia(), "Record: 1");
}

TEST_F(Editori, UnNuovoCodiceGuardaTuttaLaTabella) {
    circolo("AA", "MI");
    circolo("AB", "RM");
    frmCircoli &f = t.app().forms().carica<frmCircoli>();
    f.optSelezioneProvincia->click();
    f.txtStringaSelezione->setText("MI");
    // The grid now shows AA alone. A code picked from the visible rows would be AB, which the club
    // in RM already has; hence AC below.
    EXPECT_EQ(codici(f), QStringList{"AA"});
    clic(&f, "cmdAdd");
    EXPECT_EQ(f.txtFields[0]->text(), "AC");
}

TEST_F(Editori, RicercheConTestoLegato) {
    circolo("AA", "MI");
    circolo("AB", "BG");
    circolo("AC", "RM");
    circolo("AD", "AO");
    circolo("5%", "TO");
    circolo("50", "TO");
    frmCircoli &f = t.app().forms().carica<frmCircoli>();
    // "Lom" finds clubs by the region of their province, BG before MI, so not in the order of the
    // codes. The apostrophe in "Valle d'A" must not end an SQL text. "5%" must find itself and not
    // "50", while "5" finds both as a prefix. "_O" would match TO and AO if the underscore acted
    // as a wildcard.
    const struct {
        QRadioButton *scelta;
        const char *testo;
        QStringList attesi;
    } casi[] = {{f.optSelezioneRegione, "Lom", {"AB", "AA"}},
                {f.optSelezioneRegione, "Valle d'A", {"AD"}},
                {f.optSelezioneCodice, "5%", {"5%"}},
                {f.optSelezioneCodice, "5", {"5%", "50"}},
                {f.optSelezioneProvincia, "_O", {}}};
    for (const auto &c : casi) {
        c.scelta->click();
        // Setting the text starts the search by itself; the kind of search is chosen first, so
        // that the text is looked up in the right column.
        f.txtStringaSelezione->setText(c.testo);
        EXPECT_EQ(codici(f), c.attesi) << c.testo;
    }
    f.optSelezioneTutti->click();
    EXPECT_EQ(codici(f).size(), 6);
    EXPECT_EQ(f.txtStringaSelezione->maxLength(), 1);
}

TEST_F(Editori, LarghezzeDellaGrigliaAlCaricamentoEDopoLaRicerca) {
    circolo("AA");
    frmCircoli &f = t.app().forms().carica<frmCircoli>();
    const auto larghezze = [&] {
        std::vector<int> w;
        for (int c = 0; c < 6; ++c) w.push_back(f.dbgCircoli->dati().ColWidth(c));
        return w;
    };
    // Columns 2 and 3 have width 0 and do not show. A search fills the grid again, and the widths
    // must survive that.
    const std::vector<int> attese = {700, 2500, 0, 0, 2000, 500};
    EXPECT_EQ(larghezze(), attese);
    f.optSelezioneRegione->click();
    f.txtStringaSelezione->setText("Lom");
    EXPECT_EQ(larghezze(), attese);
}

TEST_F(Editori, EliminaSenzaRigaESullUltima) {
    frmCircoli &vuoto = t.app().forms().carica<frmCircoli>();
    clic(&vuoto, "cmdDelete");
    EXPECT_TRUE(t.ui().prompts().empty());
    // The empty form is unloaded before the rows go in, so that the next `carica` loads a form
    // that reads them.
    t.app().forms().scarica(&vuoto);
    circolo("AA");
    circolo("AB");
    frmCircoli &f = t.app().forms().carica<frmCircoli>();
    f.Data1->ultimo();
    EXPECT_EQ(f.Data1->didascalia(), "Record: 2");
    clic(&f, "cmdDelete");
    // After the last row is deleted nothing is current: the form does not step back to AA by
    // itself. Refresh does that, ending on the first row.
    EXPECT_FALSE(f.Data1->dati().corrente());
    EXPECT_EQ(f.txtFields[0]->text(), "");
    clic(&f, "cmdDelete");  // no row current: nothing more
    clic(&f, "cmdRefresh");
    EXPECT_EQ(codici(f), QStringList{"AA"});
    EXPECT_EQ(f.txtFields[0]->text(), "AA");
}

TEST_F(Editori, UnaRigaRifiutataVaAllEventoDiErrore) {
    circolo("AA");
    frmCircoli &f = t.app().forms().carica<frmCircoli>();
    scrivi(f.txtFields[1], "Nuovo nome");
    // Field 9 is a number and cannot take "abc". The name changed above is valid, so the test
    // shows that the row is refused as a whole and not field by field.
    scrivi(f.txtFields[9], "abc");
    // The answer is queued before the click, because the message appears while Update is still
    // running.
    t.ui().rispondi(Risposta::OK);
    clic(&f, "cmdUpdate");
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_TRUE(t.ui().prompts()[0].testo.startsWith("Intercettato errore dei dati:Errore di conversione"))
        << t.ui().prompts()[0].testo.toStdString();
    EXPECT_EQ(t.ui().prompts()[0].pulsanti, Pulsanti::OK);
    EXPECT_EQ(valore("SELECT DenominazioneCircolo FROM Circoli"), QVariant("Club"));
    EXPECT_EQ(f.txtFields[1]->text(), "Club");
    scrivi(f.txtFields[9], "77");  // still usable
    clic(&f, "cmdUpdate");
    EXPECT_EQ(valore("SELECT IdFSICircolo FROM Circoli"), QVariant(77));
}

TEST_F(Editori, LaCittaDellaScuolaPrende25Caratteri) {
    db.esegui("INSERT INTO Scuole (idScuola, Citta) VALUES (1, 'X')");
    frmDatiScuole &f = t.app().forms().carica<frmDatiScuole>();
    EXPECT_EQ(f.windowTitle(), "Scuole");
    scrivi(f.txtFields[3], QString(26, u'c'));
    // 26 letters go in and 25 stay: the field itself cuts the text, so Update has nothing too long
    // to store.
    EXPECT_EQ(f.txtFields[3]->text().size(), 25);
    clic(&f, "cmdUpdate");
    EXPECT_EQ(valore("SELECT Citta FROM Scuole"), QVariant(QString(25, u'c')));
}

TEST_F(Editori, IlTorneoModificatoRestaCorrente) {
    // Dates between # signs are month first, so these are 5, 6 and 4 January, with IDs 1, 2 and 3.
    // Sorted by date in either direction, the row of ID 1 lies in the middle, one step from the
    // start.
    for (const char *d : {"#1/5/2020#", "#1/6/2020#", "#1/4/2020#"})
        db.esegui(QStringLiteral("INSERT INTO TorneiAggiornati (DataAggiornamento, Localita) VALUES (%1, 'L')").arg(d));
    frmTorneiAggiornati &f = t.app().forms().carica<frmTorneiAggiornati>();
    EXPECT_EQ(f.findChild<QTabWidget *>("SSTab1")->currentIndex(), 2);
    f.Data1->successivo();
    EXPECT_EQ(f.txtFields[0]->text(), "1");
    EXPECT_EQ(f.txtFields[1]->text(), "05/01/2020");
    scrivi(f.txtFields[6], "Torino");
    clic(&f, "cmdUpdate");
    EXPECT_EQ(valore("SELECT Localita FROM TorneiAggiornati WHERE IDTorneo = 1"), QVariant("Torino"));
    // Still the second row after Update: storing a change does not send the form back to the
    // first.
    EXPECT_EQ(f.Data1->didascalia(), "Record: 2");
    EXPECT_EQ(f.txtFields[6]->text(), "Torino");
    // A text that is not a date goes to the error event.
    scrivi(f.txtFields[1], "31/02/2020");
    t.ui().rispondi(Risposta::OK);
    clic(&f, "cmdUpdate");
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    // The refused date leaves the stored one as it was.
    EXPECT_EQ(valore("SELECT DataAggiornamento FROM TorneiAggiornati WHERE IDTorneo = 1"), QVariant(QDate(2020, 1, 5)));
}

}  // namespace
