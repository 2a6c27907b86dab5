// The archive window: the card on its tabs, the names beside the fields, upper-casing, the
// category list, rows written when the window goes to another area, the button row, and a whole
// session driven by the scenario runner.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "archive/ui/frmNuovoZudadedu.h"
#include "core/ui/Avvio.h"
#include "platform/Db.h"
#include "platform/ui/ComboSemplice.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Adds one row to Anagrafe. altro fills idCircolo, SiglaProvincia, idScuola and DataDiNascita in
// that order and must hold exactly four values, because the statement has six placeholders; left
// out, the four columns get null.
void giocatore(Database &db, int codice, const QString &nome, const QVariantList &altro = {}) {
    db.esegui("INSERT INTO Anagrafe (idCodice, CognomeNome, idCircolo, SiglaProvincia, idScuola, DataDiNascita) "
              "VALUES (?, ?, ?, ?, ?, ?)",
              QVariantList{codice, nome} + (altro.isEmpty() ? QVariantList{{}, {}, {}, {}} : altro));
}

class Archivio : public ::testing::Test {
protected:
    AppTest t;
    // Declared after t because its path comes from t.installazione: members are built in the order
    // of declaration and torn down in reverse, so the connection closes before the installation
    // goes.
    Database db{t.installazione.percorso("archivi\\database.mdb")};

    frmNuovoZudadedu &finestra() { return t.app().forms().carica<frmNuovoZudadedu>(); }
    // Acts like a user choosing an entry: quale counts from 0 among the entries with the same
    // text. A failed ASSERT_GE leaves only this helper, and the calling test goes on.
    void scegli(frmNuovoZudadedu &f, const QString &nome, int quale = 0) {
        int k = -1;
        // visti grows only when the text matches, since && stops before it otherwise. With
        // BIANCHI, ROSSI, ROSSI and quale 1, entry 1 compares 0 and entry 2 compares 1, so k
        // becomes 2.
        for (int i = 0, visti = 0; i < f.cmbScheda->count(); ++i)
            if (f.cmbScheda->itemText(i) == nome && visti++ == quale) k = i;
        ASSERT_GE(k, 0) << nome.toStdString();
        f.cmbScheda->setCurrentIndex(k);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit f.cmbScheda->activated(k);
    }
    // setText emits textChanged but neither textEdited nor editingFinished. Both follow by hand,
    // in the order in which typing and then leaving the field would send them.
    static void scrivi(QLineEdit *t, const QString &testo) {
        t->setText(testo);
        emit t->textEdited(testo);
        emit t->editingFinished();
    }
    QVariant valore(const QString &sql) { return db.apriRecordset(sql).campo(0); }
};

TEST_F(Archivio, ArchivioVuoto) {
    frmNuovoZudadedu &f = finestra();
    EXPECT_TRUE(f.SSTab1->isHidden());
    f.mnuCorrezioneDatiIndividuali_Click();
    EXPECT_EQ(f.cmbScheda->count(), 0);
    EXPECT_FALSE(f.SSTab1->isHidden());
    EXPECT_EQ(f.SSTab1->tabText(f.SSTab1->currentIndex()), "Ricerca");
    EXPECT_EQ(f.txtFields.size(), 36u);
}

TEST_F(Archivio, OmonimiConIlLoroCodice) {
    giocatore(db, 7, "ROSSI MARIO");
    giocatore(db, 3, "ROSSI MARIO");
    giocatore(db, 5, "BIANCHI LUCA");
    frmNuovoZudadedu &f = finestra();
    f.mnuCorrezioneDatiIndividuali_Click();
    ASSERT_EQ(f.cmbScheda->count(), 3);
    EXPECT_EQ(f.cmbScheda->itemText(0), "BIANCHI LUCA");
    QStringList codici;
    // The order of the two namesakes is left open: each is chosen in turn, the card must show the
    // code held in the entry's data, and the codes are sorted before they are compared.
    for (int quale : {0, 1}) {
        scegli(f, "ROSSI MARIO", quale);
        EXPECT_EQ(f.txtFields[0]->text(), f.cmbScheda->itemData(f.cmbScheda->currentIndex()).toString());
        EXPECT_EQ(f.SSTab1->currentIndex(), 1);
        codici << f.txtFields[0]->text();
    }
    codici.sort();
    EXPECT_EQ(codici, (QStringList{"3", "7"}));
}

TEST_F(Archivio, NomiAccantoAiCampi) {
    db.esegui("INSERT INTO Circoli (SiglaCircolo, DenominazioneCircolo) VALUES ('AA', 'Scacchi Milano')");
    db.esegui("INSERT INTO Scuole (idScuola, TipoScuola, Denominazione) VALUES (4, 'Liceo', 'Volta')");
    // Player A has a club, a province and a school that are not found, player B has known ones,
    // with the province in small letters. The lookup for B must therefore ignore case.
    giocatore(db, 1, "A", {"ZZ", "XX", 99, QVariant()});
    giocatore(db, 2, "B", {"AA", "mi", 4, QVariant()});
    frmNuovoZudadedu &f = finestra();
    f.mnuCorrezioneDatiIndividuali_Click();
    scegli(f, "A");
    EXPECT_EQ(f.lblNomeCircolo->text(), "------------");
    EXPECT_EQ(f.lblNomeProvincia->text(), "Nome Inesistente");
    EXPECT_EQ(f.lblScuola->text(), " ");
    scegli(f, "B");
    EXPECT_EQ(f.lblNomeCircolo->text(), "Scacchi Milano");
    EXPECT_EQ(f.lblNomeProvincia->text(), "Milano");
    EXPECT_EQ(f.lblScuola->text(), "Liceo Volta");
    // An apostrophe would end the literal in SQL made by joining strings; here it has to count as
    // an ordinary character that matches no province.
    scrivi(f.txtFields[6], "m'");
    EXPECT_EQ(f.lblNomeProvincia->text(), "Nome Inesistente");
    scrivi(f.txtFields[6], "mi");
    EXPECT_EQ(f.txtFields[6]->text(), "MI");
    EXPECT_EQ(f.lblNomeProvincia->text(), "Milano");
    scrivi(f.txtFields[7], "02 123");  // any field losing the focus upper-cases the six
    // As in scegli, activated is emitted by hand. The choice at index 1 must put g into field 18,
    // from where it reaches the Categoria column when the row is written.
    f.findChild<QComboBox *>("cmbCategoria")->setCurrentIndex(1);
    emit f.findChild<QComboBox *>("cmbCategoria")->activated(1);
    EXPECT_EQ(f.txtFields[18]->text(), "g");
    scegli(f, "A");  // the row is left: written
    EXPECT_EQ(valore("SELECT SiglaProvincia FROM Anagrafe WHERE idCodice = 2"), QVariant("MI"));
    EXPECT_EQ(valore("SELECT Categoria FROM Anagrafe WHERE idCodice = 2"), QVariant("g"));
    EXPECT_EQ(valore("SELECT Telefono FROM Anagrafe WHERE idCodice = 2"), QVariant("02 123"));
    EXPECT_TRUE(t.ui().prompts().empty());
}

TEST_F(Archivio, UnAltraAreaScriveLaRigaEChiude) {
    giocatore(db, 1, "A");
    db.esegui("INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente) VALUES (1, 'Lampo', 1500)");
    registraFinestre(t.app());
    frmNuovoZudadedu &f = finestra();
    f.show();
    f.mnuCorrezioneDatiIndividuali_Click();
    scegli(f, "A");
    // The phone is a column of Anagrafe and the rating one of ArchivioElo, so leaving must write
    // both tables. No other player is chosen afterwards, so a change of row cannot be what saves
    // them.
    scrivi(f.txtFields[7], "333");
    scrivi(f.txtFields[28], "1510");
    t.ui().annullaFile();  // the main window's chooser, with no current tournament
    // After this click the window behind f has been unloaded, so the checks ask the database and
    // forms() and no longer touch f.
    f.findChild<QToolButton *>("cmdTorneo")->click();
    EXPECT_EQ(valore("SELECT Telefono FROM Anagrafe"), QVariant("333"));
    EXPECT_EQ(valore("SELECT EloCorrente FROM ArchivioElo"), QVariant(1510));
    EXPECT_FALSE(t.app().forms().caricata("frmNuovoZudadedu"));
    ASSERT_TRUE(t.app().forms().caricata("frmTorneo"));
}

TEST_F(Archivio, LaFilaDeiPulsanti) {
    frmNuovoZudadedu &f = finestra();
    // cmdDatabase is off because it leads to this very window, as the session below shows. The
    // names are object names, and a misspelt one stops the test at ASSERT_TRUE before a null
    // pointer is used.
    const struct {
        const char *nome;
        bool attivo;
    } casi[] = {{"cmdChallenge", true},     {"cmdPulisciVideo", true},   {"cmdTorneo", true},
                {"cmdDatabase", false},     {"cmdFestival", true},       {"cmdSquadre", true},
                {"cmdEsci", true},          {"cmdStampa", false},        {"cmdNuovoFile", false},
                {"cmdAppendiFile", false},  {"cmdApriClipboard", true},  {"cmdStampaClipboard", false},
                {"cmdNuovoHTML", false},    {"cmdSitoInternet", false},  {"cmdDiminuisci", false},
                {"cmdAumenta", true}};
    for (const auto &c : casi) {
        auto *b = f.findChild<QToolButton *>(c.nome);
        ASSERT_TRUE(b) << c.nome;
        EXPECT_EQ(b->isEnabled(), c.attivo) << c.nome;
    }
    EXPECT_EQ(f.findChild<QToolButton *>("cmdNuovoHTML")->toolTip(), "");
    EXPECT_EQ(f.findChild<QToolButton *>("cmdAumenta")->toolTip(), "Aumenta");
}

TEST(ScenarioArchivio, UnaSessioneNellArchivio) {
    InstallazioneTemp inst;
    {
        // The block closes both databases before the scenario opens the same files.
        Database db(inst.percorso("archivi\\database.mdb"));
        // The two ROSSI MARIO differ by birth date, and the national list below has them in
        // reverse order. Matching by name alone could give player 1 the 1850 of player 2.
        const QVariantList righe[] = {{1, "ROSSI MARIO", QDate(2010, 5, 1), 1500},
                                      {2, "ROSSI MARIO", QDate(1980, 7, 2), 1800},
                                      {3, "BIANCHI LUCA", QDate(2016, 1, 1), 1400},
                                      {4, "VERDI ANNA", QDate(2000, 3, 3), 1600},
                                      {5, "NERI ADA", QDate(2006, 4, 4), 0}};
        for (const QVariantList &r : righe)
            db.esegui("INSERT INTO Anagrafe (idCodice, CognomeNome, DataDiNascita, EloItalia) VALUES (?, ?, ?, ?)", r);
        // The youth list's name appears in two spellings, and both have to count as the same list.
        // Player 4 is only in Lampo and takes no part in the youth average.
        const QVariantList liste[] = {{1, "Giov_Crl", 1480}, {2, "giov_crl", 1770}, {3, "Giov_Crl", 1390},
                                      {5, "giov_crl", 1000}, {4, "Lampo", 1600}};
        for (const QVariantList &r : liste)
            db.esegui("INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente) VALUES (?, ?, ?)", r);
        db.esegui("INSERT INTO Circoli (SiglaCircolo, DenominazioneCircolo) VALUES ('AA', 'Primo')");
        Database l(inst.percorso("archivi\\EloUfficiali.mdb"));
        const QVariantList nazionale[] = {{"ROSSI MARIO", QDate(1980, 7, 2), 1850, "1N", "R2"},
                                          {"ROSSI MARIO", QDate(2010, 5, 1), 1550, "2N", "R1"},
                                          {"BIANCHI LUCA", QDate(2016, 1, 1), 1440, "3N", "B1"},
                                          {"VERDI ANNA", QDate(2000, 3, 3), 1650, "CM", "V1"},
                                          {"NERI ADA", QDate(2006, 4, 4), 1000, "NC", "N1"}};
        for (const QVariantList &r : nazionale)
            l.esegui("INSERT INTO Elofsi (CognomeNome, [Data di nascita], EloItalia, Categoria, IDElo) "
                     "VALUES (?, ?, ?, ?, ?)",
                     r);
    }
    // The clock is fixed because the age bands depend on the day. Answers such as file-cancel and
    // answer OK stand before the click that needs them. Choosing VERDI ANNA is what writes the
    // province typed for BIANCHI LUCA.
    const EsitoScenario e = eseguiScenario(QStringLiteral(R"(clock 21/12/2026 10:30:00
file-cancel
click cmdDatabase
wait-window frmNuovoZudadedu
click mnuCorrezioneDatiIndividuali
dump cmbScheda
choose cmbScheda "BIANCHI LUCA"
set txtFields(6) mi
choose cmbScheda "VERDI ANNA"
answer OK
click mnuCalcoloFasciaEta
click mnuCaricamentoEloItalia
click mnuRiallineamentoEloItalia
dump msgGriglia
tick lstOpzioniRiallineamento 2 1
click cmdExportArchivio
click mnuArchivioCircoli
click cmdAdd
click cmdUpdate
dump dbgCircoli
)"),
                                           inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains("BIANCHI LUCA\nNERI ADA\nROSSI MARIO\nROSSI MARIO\nVERDI ANNA\n"))
        << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains("PROMPT msgbox Fine operazione | FATTO!")) << e.uscita.toStdString();
    // Youth list after loading: (1550-1480) + (1850-1770) + (1440-1390) + (1000-1000) = 200 over 4.
    EXPECT_TRUE(e.uscita.contains("\tGiovanile\t200\t4\t50\n")) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains("AA\tPrimo")) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains("\nAB\t")) << e.uscita.toStdString();
    Database db(inst.percorso("archivi\\database.mdb"));
    const auto di = [&](int codice, const char *campo) {
        return db.apriRecordset(QStringLiteral("SELECT %1 FROM Anagrafe WHERE idCodice = ?").arg(campo), {codice})
            .campo(0);
    };
    EXPECT_EQ(di(3, "SiglaProvincia"), QVariant("MI"));
    // Index 0 is a filler, so that the player's code is the index. In 2026 the players turn 16,
    // 46, 10, 26 and 20, which gives A, S, P, S and U.
    const char *fasce[] = {"", "A", "S", "P", "S", "U"};
    const int elo[] = {0, 1550, 1850, 1440, 1650, 1000};
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(di(c, "FasciaEta"), QVariant(fasce[c])) << c;
        EXPECT_EQ(di(c, "EloItalia"), QVariant(elo[c])) << c;
    }
    const auto giovanile = [&](int codice) {
        return db.apriRecordset("SELECT EloCorrente FROM ArchivioElo WHERE idCodice = ? AND idArchivio = 'giov_crl'",
                                {codice})
            .campo(0);
    };
    // The average difference of 50 is added to each youth rating: 1480 gives 1530, 1770 gives
    // 1820, 1390 gives 1440 and 1000 gives 1050. Code 4 is skipped, having no row in this list.
    const int mossi[] = {0, 1530, 1820, 1440, 0, 1050};
    for (int c : {1, 2, 3, 5}) EXPECT_EQ(giovanile(c), QVariant(mossi[c])) << c;
}

}  // namespace
