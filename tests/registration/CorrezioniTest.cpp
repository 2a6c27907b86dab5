// The corrections screen of stored players and the correction of a single game, driven through the
// main window as the arbiter would.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>

#include "core/RecordGiocatore.h"
#include "core/ui/Avvio.h"
#include "core/ui/frmTorneo.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "registration/ui/PannelloCorrezioni.h"
#include "registration/ui/PannelloIscrizioni.h"
#include "reports/ui/PannelloStampe.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Eight players; the alphabetically first is player 2. Round 1: 1-2 "1"/"0", 3 won by forfeit
// against 4, the rest unpaired.
class Correzioni : public ::testing::Test {
protected:
    // The files and the database rows are written before avviaProgramma, so the program starts
    // with them in place. A failing ASSERT here is fatal, and Google Test then skips the test
    // body, so no test runs with a null form.
    void SetUp() override {
        scriviTorneo(t.installazione,
                     {.giocatori = 8, .turni = 5, .turnoInCorso = 1, .turnoAttivo = 1, .tipo = "S"});
        // The position in this array plus one is the player's number: index 0 is player 1 and
        // index 1, BIANCHI LUCA, is player 2. The tests depend on the numbers and on the
        // alphabetical order, so a new name belongs at the end and must not sort before BIANCHI.
        const char *nomi[] = {"ROSSI MARIO", "BIANCHI LUCA", "VERDI ANNA", "NERI PAOLO",
                              "GIALLI ADA",  "MORI SARA",    "ZETA ZENO",  "ZZ FORFAIT"};
        std::vector<Record> r;
        for (const char *n : nomi) r.push_back(giocatore(QString::fromUtf8(n)));
        // Writes round 1 of player g, counted from 1. The opponent takes three characters per
        // round and the colour and result one each, so only the head of each field is replaced and
        // the later rounds go back as they were read. gioca(1, "002", "b", "1") changes r[0] to
        // opponent 002, colour b, result 1.
        auto gioca = [&r](int g, const char *avv, const char *col, const char *ris) {
            QString a = r[g - 1].get("SorteggioAvversario"), c = r[g - 1].get("Colore"),
                    s = r[g - 1].get("Risultato");
            a.replace(0, 3, QString::fromUtf8(avv));
            c[0] = QLatin1Char(*col);
            s[0] = QLatin1Char(*ris);
            r[g - 1].set("SorteggioAvversario", a);
            r[g - 1].set("Colore", c);
            r[g - 1].set("Risultato", s);
        };
        // Each game is entered twice, once from either side, because a record holds only its own
        // half. In the colour field "b" and "n" are the two colours; in the result field "a" and
        // "b" are the two halves of the forfeited game.
        gioca(1, "002", "b", "1");
        gioca(2, "001", "n", "0");
        gioca(3, "004", "b", "a");
        gioca(4, "003", "n", "b");
        // One special mark per player, each used by a later test: a stored status letter on 2, a
        // withdrawal on 3, and on 4 a club code that is not among the clubs inserted below.
        r[1].set("OpzioneElo", QStringLiteral("C"));
        r[2].set("Ritirato", QStringLiteral("R"));
        r[3].set("Circolo", QStringLiteral("ZZ"));
        scriviGiocatori(t.installazione, "Prova", r);

        // The clubs must be in the table before the program starts and the corrections screen is
        // opened, since the opening test expects the club grid to be filled already.
        Database db(t.installazione.percorso("archivi\\database.mdb"));
        const QString ins = QStringLiteral(
            "INSERT INTO Circoli (SiglaCircolo, DenominazioneCircolo, CittaCircolo, ProvinciaCircolo) VALUES "
            "(?,?,?,?)");
        db.esegui(ins, {QStringLiteral("RM"), QStringLiteral("Roma Scacchi"), QStringLiteral("Roma"),
                        QStringLiteral("RM")});
        // MI is inserted after RM and with blanks around its name, so the grid can show it first
        // and trimmed only by sorting and trimming for itself.
        db.esegui(ins, {QStringLiteral("MI"), QStringLiteral("  Scacchi Milano "), QStringLiteral("Milano"),
                        QStringLiteral("MI")});

        ASSERT_TRUE(avviaProgramma(t.app()));
        f = t.app().forms().trova<frmTorneo>();
        ASSERT_NE(f, nullptr);
        f->azione(QStringLiteral("mnuCorrezioneDatiIndividuali"))->trigger();
    }

    // These shortcuts go through f at each call instead of keeping references, and so can be used
    // only once SetUp has found the form.
    PannelloCorrezioni &c() { return f->pannello<PannelloIscrizioni>().correzioni(); }
    GridData &scheda() { return f->pannello<PannelloIscrizioni>().msgAnagrafe()->dati(); }
    GridData &tabellino() { return f->pannello<PannelloStampe>().msgTabellinoIndividuale()->dati(); }
    // Reads the player file again at each call, so a test compares what was stored on disk and not
    // what the window holds. Players count from 1 and at() throws for a number outside the file.
    Record record(int n) { return leggiGiocatori(t.installazione, "Prova").at(std::size_t(n - 1)); }
    // Returns the raw bytes of a field at its full width. Text would not do here: the tests must
    // tell a zero byte, meaning never written, from a blank or a dot.
    QByteArray campo(int n, const char *nome) {
        const Record r = record(n);
        return r.byte().mid(r.layout().offset(nome), r.layout().larghezza(nome));
    }
    // Picks a player as the arbiter would. The chooser is sorted by name, so the index is looked
    // up from the player number held as item data. Qt emits activated only for a user's choice,
    // not for setCurrentIndex, hence the signal sent by hand.
    void mostra(int n) {
        QComboBox *cmb = c().cmbSelezione();
        const int i = cmb->findData(n);
        cmb->setCurrentIndex(i);
        emit cmb->activated(i);
    }
    // The answer is queued before the double click, because the input box opens and is answered
    // within the click itself. Column 1 holds the value of the card row.
    void correggiRiga(int riga, const QString &risposta) {
        t.ui().rispondiInput(risposta);
        f->pannello<PannelloIscrizioni>().msgAnagrafe()->doppioClick(riga, 1);
    }
    // Same order as for the card: answer first, then the double click. The row is the round;
    // columns 4, 5 and 6 are opponent, colour and result.
    void correggiPartita(int turno, int colonna, const QString &risposta) {
        t.ui().rispondiInput(risposta);
        f->pannello<PannelloStampe>().msgTabellinoIndividuale()->doppioClick(turno, colonna);
    }
    // Finds the button by its object name anywhere below the form. A name that does not exist
    // gives a null pointer and the test crashes instead of failing, so the names must match the
    // form exactly.
    void premi(const char *nome) { f->findChild<QAbstractButton *>(QString::fromUtf8(nome))->click(); }

    AppTest t;
    // Borrowed from the application inside t and not deleted here; it stays null until SetUp has
    // started the program.
    frmTorneo *f = nullptr;
};

}  // namespace

TEST_F(Correzioni, OpeningShowsTheAlphabeticallyFirstPlayerAndStoresNothing) {
    // The forfeit entry ZZ FORFAIT is a record like the others and is counted in the eight.
    EXPECT_EQ(c().cmbSelezione()->count(), 8);
    EXPECT_EQ(c().cmbSelezione()->currentText().trimmed(), QStringLiteral("BIANCHI LUCA"));
    EXPECT_EQ(f->Interessato, 2);
    EXPECT_EQ(scheda().TextMatrix(0, 0), QStringLiteral("Sorteggio n.  2"));
    // The name is shown with its padding: twelve letters and thirteen blanks make the field width
    // of 25.
    EXPECT_EQ(scheda().TextMatrix(0, 1), QStringLiteral("Dato Originale (BIANCHI LUCA             )"));
    EXPECT_EQ(f->pannello<PannelloIscrizioni>().cmbStatusElo()->currentText(),
              QStringLiteral("C=Italiano promozione a punteggio"));
    EXPECT_EQ(f->pannello<PannelloIscrizioni>().cmbStatusElo()->count(), 10);
    EXPECT_FALSE(c().chkRitirato()->isChecked());
    EXPECT_EQ(c().chkRitirato()->text(), QStringLiteral("In gioco"));
    EXPECT_FALSE(c().fraRitirato()->isHidden());
    EXPECT_EQ(c().txtSpiegazioni()->toPlainText().split('\n').size(), 8);
    // Unwritten fields as shown: row 22 a number, row 23 the letter's code minus 64.
    EXPECT_EQ(scheda().TextMatrix(22, 1), QStringLiteral("0"));
    EXPECT_EQ(scheda().TextMatrix(23, 1), QStringLiteral("-64"));
    // A code with no row in Circoli is shown with dashes in place of the club's name.
    EXPECT_EQ(scheda().TextMatrix(6, 1), QStringLiteral(".. (------------)"));
    // The club grid: header, then by province and town, names trimmed.
    const GridData &club = c().msgSceltaCircoli()->dati();
    // An ASSERT, because the rows read next exist only if the count is right: one header and two
    // clubs.
    ASSERT_EQ(club.Rows(), 3);
    EXPECT_EQ(club.riga(0),
              (QStringList{"", "SiglaCircolo", "DenominazioneCircolo", "CittaCircolo", "ProvinciaCircolo"}));
    EXPECT_EQ(club.riga(1), (QStringList{"", "MI", "Scacchi Milano", "Milano", "MI"}));
    EXPECT_EQ(club.ColWidth(0), 1);
    // Showing a player stores neither his status nor his withdrawal mark.
    EXPECT_EQ(campo(2, "OpzioneElo"), QByteArray("C"));
    // Player 3 has a withdrawal mark but no status. Filling the check box and the status list from
    // his record must not count as an edit, or just looking at him would write to the file.
    mostra(3);
    EXPECT_TRUE(c().chkRitirato()->isChecked());
    EXPECT_EQ(c().chkRitirato()->text(), QStringLiteral("Ritirato"));
    EXPECT_EQ(campo(3, "Ritirato"), QByteArray("R"));
    EXPECT_EQ(campo(3, "OpzioneElo"), QByteArray(1, '\0'));
    // The zero byte matches no status letter, so the list is left without a selection and not on
    // its first entry.
    EXPECT_EQ(f->pannello<PannelloIscrizioni>().cmbStatusElo()->currentIndex(), -1);
}

// The cases run one after another on player 2 without a reset, so each correction is made on a
// record already changed by the earlier ones. The rename comes last because it moves the player
// within the chooser.
TEST_F(Correzioni, EveryCardRowIsStoredIntoItsField) {
    struct Caso {
        int riga;
        const char *risposta;
        const char *campo;
        QByteArray atteso;
        const char *mostrato;  // nullptr: the stored field as it is
    };
    // Text answers are put in upper case in the Windows code page, then cut or blank-padded to the
    // field: "u16" becomes "U1", "città di castello" becomes thirteen bytes with \xC0 for À, "7"
    // becomes "7  ". The board number of row 23 is stored as the character with code 64 plus the
    // number: 2 gives 66, the letter B, and 191 gives 255, the last code one byte can hold. 3.5
    // rounds to 4 and gives D, while 2.5 rounds to 2 and gives B again.
    const Caso casi[] = {
        {2, "cm", "Categoria", "CM", nullptr},
        {3, "s", "FasciaEta", "S", nullptr},
        {4, "u16", "FasciaGiovanile", "U1", nullptr},
        {5, "f", "Sesso", "F", nullptr},
        {6, "rm", "Circolo", "RM", "RM (Roma Scacchi)"},
        {7, "via roma 1", "Indirizzo", "VIA ROMA 1               ", nullptr},
        {8, "00100", "CodicePostale", "00100", nullptr},
        {9, "città di castello", "Citta", "CITT\xC0 DI CAST", nullptr},
        {10, "rmx", "SiglaProvincia", "RM", nullptr},
        {11, "06 1234", "Telefono", "06 1234     ", nullptr},
        {12, "050390", "DataNascita", "050390", nullptr},
        {13, "1850", "EloCorrente", "1850 ", nullptr},
        {14, "30", "KappaCorrente", "30", nullptr},
        {15, "1700", "EloItalia", "1700", nullptr},
        {16, "20", "KappaEloItalia", "20", nullptr},
        {17, "abc123", "CodiceIndividualeFSI", "ABC123  ", nullptr},
        {18, "123456", "CodiceIndividuale", "123456", nullptr},
        {19, "2345678", "CodiceFIDE", "2345678      ", nullptr},
        {20, "1900", "EloFide", "1900", nullptr},
        {21, "ita", "NazioneFIDE", "ITA", "ITA - Italia"},
        {22, "7", "NumeroSquadra", "7  ", "7"},
        {23, "2", "OrdineScacchiera", "B", "2"},
        {23, "2.5", "OrdineScacchiera", "B", "2"},  // a half rounds to the even number
        {23, "3.5", "OrdineScacchiera", "D", "4"},
        {23, "191", "OrdineScacchiera", "\xFF", "191"},
        {24, "gruppo a", "GruppoClassifica", "GRUPPO A  ", nullptr},
        {25, "12345678", "CodiceScuola", "12345", nullptr},
        {1, "aaron piero", "CognomeNome", "AARON PIERO              ", nullptr},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.riga);
        SCOPED_TRACE(k.risposta);
        correggiRiga(k.riga, QString::fromUtf8(k.risposta));
        // The last entry of the prompt list is the box just answered, as an accepted correction is
        // followed by no message.
        EXPECT_EQ(t.ui().prompts().back().titolo, QStringLiteral("Correzione dati Anagrafici"));
        EXPECT_EQ(t.ui().prompts().back().posizione, (PosizioneTwips{5800, 1900}));
        EXPECT_EQ(campo(2, k.campo), k.atteso);
        // The card must remain on the corrected player after each store, also when the new name
        // changes his place in the chooser.
        EXPECT_EQ(scheda().TextMatrix(0, 0), QStringLiteral("Sorteggio n.  2"));
        // The shown text differs from the stored one where a code is completed or converted, as in
        // "RM (Roma Scacchi)" for RM or 2 for B; the other rows are checked by their stored bytes
        // alone.
        if (k.mostrato) {
            EXPECT_EQ(scheda().TextMatrix(k.riga, 1), QString::fromUtf8(k.mostrato));
        }
    }
    // The prompt names the row; the default answer is the shown value without surrounding blanks.
    correggiRiga(7, QString());
    EXPECT_EQ(t.ui().prompts().back().testo, QStringLiteral("Correzione dato: Indirizzo"));
    // The renamed player takes his alphabetical place in the rebuilt chooser, shown first.
    EXPECT_EQ(c().cmbSelezione()->currentText().trimmed(), QStringLiteral("AARON PIERO"));
    // The chooser's first item still carries number 2: a rename changes the order of the names,
    // not the player's number or his place in the file.
    EXPECT_EQ(c().cmbSelezione()->itemData(0).toInt(), 2);
    EXPECT_EQ(record(1).get("CognomeNome").trimmed(), QStringLiteral("ROSSI MARIO"));  // nobody else changed
}

TEST_F(Correzioni, RefusedOrEmptyAnswersLeaveTheRecordAsItWas) {
    const QByteArray prima = record(2).byte();
    // Cancel, and a board number whose letter would lie outside the character codes.
    for (const char *risposta : {"", "192", "-65", "99999999"}) {
        SCOPED_TRACE(risposta);
        correggiRiga(risposta[0] ? 23 : 2, QString::fromUtf8(risposta));
        const QByteArray dopo = record(2).byte();
        const auto &l = record(2).layout();
        EXPECT_EQ(dopo.mid(l.offset("OrdineScacchiera"), 1), prima.mid(l.offset("OrdineScacchiera"), 1));
        EXPECT_EQ(dopo.mid(l.offset("Categoria"), 2), prima.mid(l.offset("Categoria"), 2));
    }
    // Pressing Cancel is simulated separately from an empty answer; both must leave the category
    // alone.
    t.ui().annullaInput();
    f->pannello<PannelloIscrizioni>().msgAnagrafe()->doppioClick(2, 1);
    EXPECT_EQ(record(2).byte().mid(record(2).layout().offset("Categoria"), 2),
              prima.mid(record(2).layout().offset("Categoria"), 2));
    // The unknown club keeps its code when its default answer is accepted.
    mostra(4);
    EXPECT_EQ(scheda().TextMatrix(6, 1), QStringLiteral("ZZ (------------)"));
    // The whole shown text is sent back, dashes included, and the two-byte field must still hold
    // only the code.
    correggiRiga(6, QStringLiteral("ZZ (------------)"));
    EXPECT_EQ(campo(4, "Circolo"), QByteArray("ZZ"));
}

TEST_F(Correzioni, TheClubIsChosenFromTheGridForThePlayerOfTheHeading) {
    mostra(5);
    // Row 2 is the RM club, since MI sorts before it and row 0 is the header. The choice goes
    // straight into the record of the shown player, without an input box.
    c().msgSceltaCircoli()->doppioClick(2, 1);
    EXPECT_EQ(campo(5, "Circolo"), QByteArray("RM"));
    EXPECT_EQ(scheda().TextMatrix(6, 1), QStringLiteral("RM (Roma Scacchi)"));
    EXPECT_TRUE(t.ui().prompts().empty());
}

TEST_F(Correzioni, TheStatusLetterAndTheWithdrawalGoToTheShownPlayerOnly) {
    mostra(6);
    QComboBox *status = f->pannello<PannelloIscrizioni>().cmbStatusElo();
    // Index 9 is the last of the ten statuses, stored as its letter L. The neighbours 5 and 7 are
    // read as well, because a record position wrong by one would write into one of them.
    status->setCurrentIndex(9);
    emit status->activated(9);
    EXPECT_EQ(campo(6, "OpzioneElo"), QByteArray("L"));
    EXPECT_EQ(campo(5, "OpzioneElo"), QByteArray(1, '\0'));
    EXPECT_EQ(campo(7, "OpzioneElo"), QByteArray(1, '\0'));

    c().chkRitirato()->click();
    EXPECT_EQ(campo(6, "Ritirato"), QByteArray("R"));
    EXPECT_EQ(c().chkRitirato()->text(), QStringLiteral("Ritirato"));
    c().chkRitirato()->click();
    // Taking the withdrawal back writes a dot and does not restore the zero byte of a field never
    // written. Player 5, never clicked, still has the zero byte.
    EXPECT_EQ(campo(6, "Ritirato"), QByteArray("."));
    EXPECT_EQ(c().chkRitirato()->text(), QStringLiteral("In gioco"));
    EXPECT_EQ(campo(5, "Ritirato"), QByteArray(1, '\0'));
}

TEST_F(Correzioni, NextAndPreviousWrapAroundTheField) {
    mostra(8);
    // Paging follows the player numbers, not the alphabet: from 8 forward to 1, back to 8, then to
    // 7.
    premi("cmdAumenta");
    EXPECT_EQ(f->Interessato, 1);
    EXPECT_EQ(scheda().TextMatrix(0, 0), QStringLiteral("Sorteggio n.  1"));
    premi("cmdDiminuisci");
    EXPECT_EQ(f->Interessato, 8);
    premi("cmdDiminuisci");
    EXPECT_EQ(scheda().TextMatrix(0, 0), QStringLiteral("Sorteggio n.  7"));
    // The chooser still names player 8, picked by mostra, while the card shows player 7. Code that
    // needs the shown player must therefore take Interessato and not the chooser.
    EXPECT_EQ(c().cmbSelezione()->currentText().trimmed(),
              QStringLiteral("ZZ FORFAIT"));  // unchanged by paging
}

TEST_F(Correzioni, ASingleGameIsCorrectedOnTheShownPlayerOnly) {
    mostra(1);
    // Joins what the first two rounds of a player hold: six characters of opponents, two colours
    // and two results. Rounds 1 and 2 are the ones corrected below, so a change mirrored onto an
    // opponent would show up here.
    auto partite = [this](int n) {
        return campo(n, "SorteggioAvversario").left(6) + campo(n, "Colore").left(2) +
               campo(n, "Risultato").left(2);
    };
    const QByteArray vecchioAvversario = partite(2), nuovoAvversario = partite(7);

    // "7" is stored as "007", three digits with leading zeros. The prompt checked next still names
    // BIANCHI LUCA, as it was built before the opponent changed.
    correggiPartita(1, 4, QStringLiteral("7"));
    EXPECT_EQ(
        t.ui().prompts().back().testo,
        QStringLiteral("Turno 1\r\n Avversario BIANCHI LUCA             \r\nCorrezione dato avversario"));
    EXPECT_EQ(t.ui().prompts().back().titolo, QStringLiteral("Correzione dati Turni-Risultati"));
    EXPECT_EQ(t.ui().prompts().back().posizione, (PosizioneTwips{10, 3900}));
    EXPECT_EQ(campo(1, "SorteggioAvversario").left(3), QByteArray("007"));
    EXPECT_EQ(tabellino().TextMatrix(1, 4), QStringLiteral("007"));
    // Round 2 is the second byte of the colour field, hence mid(1, 1); the opponent field would
    // need an offset of 3.
    correggiPartita(2, 5, QStringLiteral("n"));
    EXPECT_EQ(campo(1, "Colore").mid(1, 1), QByteArray("n"));
    correggiPartita(1, 6, QStringLiteral("="));
    // "=" is a typing shortcut for the draw: it is stored as byte BD, which is ½ in the Windows
    // code page, and shown as that sign.
    EXPECT_EQ(campo(1, "Risultato").left(1), QByteArray("\xBD"));
    EXPECT_EQ(tabellino().TextMatrix(1, 6), QStringLiteral("½"));
    correggiPartita(2, 6, QStringLiteral(" "));
    // A blank is a valid answer that clears the result. It is stored as a blank and shown as an
    // empty cell, unlike an empty answer, which is refused.
    EXPECT_EQ(campo(1, "Risultato").mid(1, 1), QByteArray(" "));
    EXPECT_EQ(tabellino().TextMatrix(2, 6), QString());
    // Neither the old nor the new opponent is touched.
    EXPECT_EQ(partite(2), vecchioAvversario);
    EXPECT_EQ(partite(7), nuovoAvversario);
}

TEST_F(Correzioni, ResultsAreTakenAsCodesOrAsTheirOwnDisplayTexts) {
    mostra(3);
    ASSERT_EQ(tabellino().TextMatrix(1, 6), QStringLiteral("1F"));
    struct Caso {
        const char *risposta;
        char codice;
    };
    // Codes distinguish upper and lower case, so an answer must not be converted as on the card:
    // "A" stores A, while "1F" is the display text of a. The two-character answers are looked up
    // among the display texts; "½S" gives x.
    const Caso casi[] = {{"1F", 'a'},   {"A", 'A'}, {"0B", 'B'}, {"½S", 'x'},
                         {"½", '\xBD'}, {"0", '0'}, {"b", 'b'}};
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.risposta);
        correggiPartita(1, 6, QString::fromUtf8(k.risposta));
        EXPECT_EQ(campo(3, "Risultato").left(1), QByteArray(1, k.codice));
        EXPECT_NE(t.ui().ultimoMessaggio(), QStringLiteral("Attenzione: Dato non valido!"));
    }
    // Confirming the proposed display text unchanged keeps the code.
    correggiPartita(1, 6, tabellino().TextMatrix(1, 6));
    EXPECT_EQ(campo(3, "Risultato").left(1), QByteArray("b"));
}

TEST_F(Correzioni, InvalidGameDataAreRefusedWithTheColumnsMessage) {
    mostra(1);
    // Compares 150 bytes from the colour field on, so a refused answer that still altered
    // something next to its own field would be noticed.
    const QByteArray prima = record(1).byte().mid(record(1).layout().offset("Colore"), 150);
    struct Caso {
        int colonna;
        const char *risposta;
        const char *titolo;
    };
    // 9 is one more than the eight players, and 2.5 must be refused, not rounded as a board number
    // is. "bn" and "10" must be refused too, not cut to their first character, and a capital B is
    // not accepted as a colour.
    const Caso casi[] = {
        {4, "9", "Correzione dati partite - avversari"},   {4, "-1", "Correzione dati partite - avversari"},
        {4, "2.5", "Correzione dati partite - avversari"}, {4, "", "Correzione dati partite - avversari"},
        {4, "abc", "Correzione dati partite - avversari"}, {5, "B", "Correzione dati partite - colore"},
        {5, "bn", "Correzione dati partite - colore"},     {5, "", "Correzione dati partite - colore"},
        {6, "X", "Correzione dati partite - risultato"},   {6, ".", "Correzione dati partite - risultato"},
        {6, "10", "Correzione dati partite - risultato"},  {6, "", "Correzione dati partite - risultato"},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.risposta);
        // Two answers are queued since each case opens two boxes: the input box takes the text,
        // then the message box takes OK.
        t.ui().rispondiInput(QString::fromUtf8(k.risposta));
        t.ui().rispondi(Risposta::OK);
        f->pannello<PannelloStampe>().msgTabellinoIndividuale()->doppioClick(1, k.colonna);
        // The message box follows the input box, so it is the last prompt. The title is the part
        // that depends on the column; the text is the same for the three columns.
        const Prompt &m = t.ui().prompts().back();
        EXPECT_EQ(m.tipo, QStringLiteral("msgbox"));
        EXPECT_EQ(m.testo, QStringLiteral("Attenzione: Dato non valido!"));
        EXPECT_EQ(m.titolo, QString::fromUtf8(k.titolo));
        EXPECT_EQ(m.icona, Icona::Esclamazione);
        EXPECT_EQ(record(1).byte().mid(record(1).layout().offset("Colore"), 150), prima);
    }
    // With the current cell in a fixed column nothing is asked; typing 0 means no opponent.
    const size_t domande = t.ui().prompts().size();
    tabellino().setRow(1);
    tabellino().setCol(2);
    emit f->pannello<PannelloStampe>().msgTabellinoIndividuale()->DblClick();
    EXPECT_EQ(t.ui().prompts().size(), domande);
    correggiPartita(1, 4, QStringLiteral("0"));
    EXPECT_EQ(campo(1, "SorteggioAvversario").left(3), QByteArray("000"));
}

namespace {

// Every text box, label and list of the window, each with the text it holds that has a character of code 0.
QStringList testiConNul(const QWidget &w) {
    QStringList trovati;
    auto controlla = [&trovati](const QObject *o, const QString &testo) {
        if (testo.contains(QChar(0))) trovati << o->objectName() + QStringLiteral(": ") + testo;
    };
    for (const QLineEdit *e : w.findChildren<QLineEdit *>()) controlla(e, e->text());
    for (const QLabel *l : w.findChildren<QLabel *>()) controlla(l, l->text());
    for (const QTextEdit *e : w.findChildren<QTextEdit *>()) controlla(e, e->toPlainText());
    for (const QComboBox *c : w.findChildren<QComboBox *>())
        for (int i = 0; i < c->count(); ++i) controlla(c, c->itemText(i));
    for (const QListWidget *l : w.findChildren<QListWidget *>())
        for (int i = 0; i < l->count(); ++i) controlla(l, l->item(i)->text());
    return trovati;
}

}  // namespace

TEST_F(Correzioni, NeverWrittenFieldsShowNoCodeZeroAndAcceptedAsShownKeepTheirBytes) {
    // Player 5's name is written short and padded with zero bytes; its address, city and telephone were
    // never written.
    std::vector<Record> r = leggiGiocatori(t.installazione, "Prova");
    QByteArray b = r[4].byte();
    const int at = r[4].layout().offset("CognomeNome"), w = r[4].layout().larghezza("CognomeNome");
    // Fills the name up to its width with zero bytes where the program would store blanks, then
    // rebuilds the record from the changed bytes. b is kept as the expected record for the whole
    // test.
    b.replace(at, w, QByteArray("GIALLI ADA").leftJustified(w, '\0'));
    r[4] = Record(r[4].layout(), b);
    scriviGiocatori(t.installazione, "Prova", r);
    // The file was rewritten behind the running program, so the menu command is triggered again to
    // load the screen from it.
    f->azione(QStringLiteral("mnuCorrezioneDatiIndividuali"))->trigger();
    mostra(5);
    EXPECT_EQ(testiConNul(*f), QStringList());
    // findText matches the whole text by default, so this also proves that the padding was taken
    // off the entry: a trailing zero or blank would give -1.
    ASSERT_GE(c().cmbSelezione()->findText(QStringLiteral("GIALLI ADA")), 0);

    const struct {
        int riga;
        const char *mostrato;  // what the correction box shows, accepted as it stands
    } casi[] = {{1, "GIALLI ADA"}, {7, ""}, {9, ""}, {11, ""}};
    for (const auto &k : casi) {
        SCOPED_TRACE(k.riga);
        // Clears the prompts of the previous row, so that exactly one box is expected and front()
        // is the one of this row.
        t.ui().azzera();
        correggiRiga(k.riga, QString::fromUtf8(k.mostrato));
        ASSERT_EQ(t.ui().prompts().size(), 1u);
        EXPECT_EQ(t.ui().prompts().front().testoIniziale, QString::fromUtf8(k.mostrato));
        // Compares the whole record. Storing the accepted text in the usual way would replace the
        // zero bytes with blanks, and a field never written would then look written.
        EXPECT_EQ(record(5).byte(), b);
        EXPECT_EQ(testiConNul(*f), QStringList());
    }
}

// The category, the FSI code and the FIDE code go to the federation's transmission file, whose
// fields a comma would split: typed with a comma they are refused and the record stays as it was.
TEST_F(Correzioni, ACommaInACodeForTheFederationFileIsRefused) {
    mostra(2);
    // The whole file is compared, so a refused answer may change neither the field nor a byte
    // elsewhere.
    const QByteArray prima = t.installazione.leggi("tornei\\Prova.plr");
    struct Caso {
        int riga;
        const char *risposta, *campo, *accettato;
    } casi[] = {{2, "1,N", "Categoria", "1N"},
                {17, "123,45", "CodiceIndividualeFSI", "12345"},
                {19, "IT,2", "CodiceFIDE", "2"}};
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.campo);
        t.ui().azzera();
        t.ui().rispondi(Risposta::OK);
        correggiRiga(k.riga, QString::fromUtf8(k.risposta));
        EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("Attenzione: Dato non valido!"));
        EXPECT_EQ(t.installazione.leggi("tornei\\Prova.plr"), prima);
    }
    // Without the comma the same rows take the answer.
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.campo);
        t.ui().azzera();
        correggiRiga(k.riga, QString::fromUtf8(k.accettato));
        // A single prompt means that the input box was not followed by a refusal; if it was, the
        // message is printed with the failure.
        EXPECT_TRUE(t.ui().prompts().size() == 1u) << t.ui().ultimoMessaggio().toStdString();
        EXPECT_EQ(campo(2, k.campo).trimmed(), QByteArray(k.accettato));
    }
}
