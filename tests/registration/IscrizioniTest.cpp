// Registration from the main window: the screen, the confirmation of the card, the archive combo,
// and the new-player window with its checks.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "archive/ui/frmEloUfficiali.h"
#include "core/Stato.h"
#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/ui/ComboSemplice.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "registration/FileGiocatori.h"
#include "registration/Iscrizione.h"
#include "registration/ui/PannelloIscrizioni.h"
#include "registration/ui/frmDatiIndividualiGiocatore.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"
#include "support/FinestraTorneo.h"

using namespace talmor;
using namespace talmor::test;

namespace {

const QString kGiaPresente = QStringLiteral("Giocatore già presente. Continuare?");

frmTorneo &avvia(AppTest &t) { return avviaFinestraTorneo(t); }

// Triggers the menu action and returns the panel. The panel is returned even when the opening is
// refused, so a test can check that its controls are hidden. One test opens the screen again and
// goes on reading the reference from the first call, so the panel has to outlive a reopening.
PannelloIscrizioni &apri(frmTorneo &f) {
    f.azione(QStringLiteral("mnuIscrizioni"))->trigger();
    return f.pannello<PannelloIscrizioni>();
}

// Returns the whole row, column 0 included. Column 0 holds the player's number, so callers that
// want the data skip it with mid(1, ...).
QStringList riga(const GridData &g, int r) {
    QStringList c;
    for (int k = 0; k < g.Cols(); ++k) c << g.TextMatrix(r, k);
    return c;
}

// Starts at row 1 because row 0 holds the column titles. A list without players therefore has
// Rows() equal to 1 and gives an empty list here.
QStringList colonna(const GridData &g, int c) {
    QStringList v;
    for (int r = 1; r < g.Rows(); ++r) v << g.TextMatrix(r, c);
    return v;
}

// Writes straight into the grid's data, in column 1 where the card keeps its values. This works
// although the card grid is disabled, and no editor or length limit stands between the test and
// the stored text. Rows run from 1 to 25, while valoriScheda() counts from 0, so row 18 of the
// card is element 17 there.
void scriviScheda(PannelloIscrizioni &p, int riga, const QString &valore) {
    p.msgAnagrafe()->dati().setTextMatrix(riga, 1, valore);
}

// Fills the archive that the screen reads. The rows are deliberately uneven: the players and the
// clubs go in against their sorted order, so that a sorted combo or list proves the sorting, and
// only one player has a rating in the "LOC" list. It has to run before the screen is opened, as
// the tests expect the combo to be filled by then.
void archivio(const InstallazioneTemp &inst) {
    Database db(inst.percorso(QStringLiteral("archivi\\database.mdb")));
    const QString ins = QStringLiteral(
        "INSERT INTO Anagrafe (idCodice, CognomeNome, Sesso, Indirizzo, CAP, Citta, SiglaProvincia, "
        "Telefono, "
        "DataDiNascita, FasciaEta, Categoria, idCircolo, EloItalia, KappaEloItalia) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The ratings here differ from those of the "LOC" row below (1850 and 20 against 1900 and 15),
    // so a test can tell which table each value on the card came from.
    db.esegui(ins, {123, "D'ANGELO MARIO", "M", "Via Roma 1", "00100", "Roma", "RM", "06123",
                    QDate(1990, 3, 5), "S", "1N", "RM", 1850, 20});
    db.esegui(ins, {45, "BIANCHI ANNA", "F", "", "20100", "Milano", "MI", "", QDate(2001, 12, 24), "U", "NC",
                    "MI", 1440, 30});
    // Only player 123 gets a row here. Player 45 has none, which gives the case of a player
    // missing from the tournament's rating list.
    db.esegui(QStringLiteral("INSERT INTO ArchivioElo (idCodice, idArchivio, EloCorrente, KappaCorrente) "
                             "VALUES (?, ?, ?, ?)"),
              {123, "LOC", 1900, 15});
    db.esegui(QStringLiteral("INSERT INTO Circoli (SiglaCircolo, DenominazioneCircolo) VALUES (?, ?)"),
              {"RM", "Scacchi Roma"});
    db.esegui(QStringLiteral("INSERT INTO Circoli (SiglaCircolo, DenominazioneCircolo) VALUES (?, ?)"),
              {"AL", "Circolo Alessandria"});
    // A club whose code is blank. The club list of the new-player window is expected to leave it
    // out and show two entries, not three.
    db.esegui(QStringLiteral("INSERT INTO Circoli (SiglaCircolo, DenominazioneCircolo) VALUES (?, ?)"),
              {"  ", "Senza"});
}

// The registration screen of an empty tournament on the local list "LOC", over the archive above.
PannelloIscrizioni &apriConArchivio(AppTest &t) {
    // The archive and the tournament are written first, since starting the window and opening the
    // screen read them.
    archivio(t.installazione);
    scriviTorneo(t.installazione, {.nome = "Prova", .archivioElo = "LOC"});
    return apri(avvia(t));
}

}  // namespace

// Checks the whole state of the screen when there are no players: card, report, list, status
// combo, archive combo, and the ratings window that opens along with it. No prompt may appear on
// the way.
TEST(Iscrizioni, OpeningAnEmptyTournamentShowsTheScreen) {
    AppTest t;
    archivio(t.installazione);
    scriviTorneo(t.installazione, {.nome = "Prova"});
    frmTorneo &f = avvia(t);
    PannelloIscrizioni &p = apri(f);

    // The title cell of the card doubles as a message line. It shows the number of players here,
    // and the next draw number once an archive player has been loaded.
    EXPECT_EQ(p.msgAnagrafe()->dati().TextMatrix(0, 0), QStringLiteral("Giocatori inseriti 0"));
    EXPECT_FALSE(p.msgAnagrafe()->isHidden());
    // The card is visible but disabled, so the user cannot type into it directly; its values come
    // from the archive combo or from the new-player window.
    EXPECT_FALSE(p.msgAnagrafe()->isEnabled());
    EXPECT_EQ(f.pannello<PannelloReport>().txtTesto()->toPlainText(),
              QStringLiteral("Iscritti finora n.  0"));
    const GridData &l = p.msgDatiIndividualiTorneo()->dati();
    EXPECT_EQ(l.Rows(), 1);
    EXPECT_EQ(l.Cols(), 20);
    EXPECT_EQ(l.FormatString(),
              QStringLiteral("n.  |<Cognome Nome               |<Cat. |<Eta|<FTG|<Sex|<Circolo|<Indirizzo    "
                             "          |<CAP     |<Citta                |<Pr.|<Telefono    "
                             "|<D.Nasc.|<1°Elo|<1° K|<2°Elo|<Codice|<Status|<Nazione|<E.FIDE"));
    EXPECT_EQ(l.TextMatrix(0, 17), QStringLiteral("Status"));
    EXPECT_FALSE(p.msgDatiIndividualiTorneo()->isHidden());

    QStringList stati;
    for (int i = 0; i < p.cmbStatusElo()->count(); ++i) stati << p.cmbStatusElo()->itemText(i);
    EXPECT_EQ(stati, testiOpzioneElo());
    EXPECT_EQ(stati.size(), 10);
    EXPECT_EQ(p.cmbStatusElo()->currentText(), QStringLiteral("A=Italiano Elo Italia"));
    EXPECT_FALSE(p.cmbStatusElo()->isHidden());

    // The archive combo: sorted, name + ten blanks cut to 26, category, province; the code as data.
    ASSERT_EQ(p.cmbDatiArchivio()->count(), 2);
    // Both names stay under the limit, so nothing is cut here: 12 letters and ten blanks make 22
    // characters, and the category follows at once. The columns therefore do not line up between
    // entries.
    EXPECT_EQ(p.cmbDatiArchivio()->itemText(0),
              QStringLiteral("BIANCHI ANNA") + QString(10, u' ') + QStringLiteral("NC (MI)"));
    EXPECT_EQ(p.cmbDatiArchivio()->itemText(1),
              QStringLiteral("D'ANGELO MARIO") + QString(10, u' ') + QStringLiteral("1N (RM)"));
    // The archive code travels as item data, because the visible text does not contain it and two
    // players could share the same text.
    EXPECT_EQ(p.cmbDatiArchivio()->itemData(1).toInt(), 123);
    EXPECT_FALSE(p.cmbDatiArchivio()->isHidden());
    EXPECT_FALSE(p.fraIscrizioni()->isHidden());

    frmEloUfficiali *v = t.app().forms().trova<frmEloUfficiali>();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->isHidden());
    EXPECT_TRUE(t.ui().prompts().empty());
}

TEST(Iscrizioni, ArchiveEntryText) {
    // The 30-letter name is cut to its first 26 characters, so none of the ten blanks survive and
    // the category touches the name. A one-letter category is padded to two characters, and a
    // missing province leaves two blanks between the brackets.
    EXPECT_EQ(voceArchivio(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"), QStringLiteral("C"), QString()),
              QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZC  (  )"));
    // Day, month and the last two digits of the year are kept, without the slashes. The century is
    // lost, so 1990 and 2090 would give the same text.
    EXPECT_EQ(dataSeiCifre(QStringLiteral("05/03/1990")), QStringLiteral("050390"));
}

// Follows one confirmation through all the places it touches: the players' file, the player count,
// the list, the card and the report. One player exists beforehand, which shows that the new record
// is appended and does not replace anything.
TEST(Iscrizioni, ConfirmingTheCardAppendsTheNextRecordAsTyped) {
    AppTest t;
    archivio(t.installazione);
    scriviTorneo(t.installazione, {.nome = "Prova", .giocatori = 1});
    scriviGiocatori(t.installazione, "Prova", {giocatore(QStringLiteral("ZETA ZENO"))});
    frmTorneo &f = avvia(t);
    PannelloIscrizioni &p = apri(f);
    ASSERT_EQ(p.msgDatiIndividualiTorneo()->dati().Rows(), 2);

    // Mixed-case values, one per row, each as long as its field allows at most.
    QStringList valori;
    for (int r = 1; r <= 25; ++r) {
        // The row number makes the values differ and the length cycles from 3 to 6: row 3 gives
        // "aB3xyz", row 4 gives "aB4" and row 25 gives "aB25". The mixed case would reveal any
        // conversion to capitals on the way to the file.
        valori << QStringLiteral("aB%1xyzwvutsrqponmlkjihgfedcba").arg(r).left(3 + r % 4);
        scriviScheda(p, r, valori.last());
    }
    // Index 9 is the last of the ten statuses. Its text begins with "L", and that letter alone
    // goes into the record.
    p.cmbStatusElo()->setCurrentIndex(9);
    p.cmdConfermaIscrizione()->click();
    EXPECT_TRUE(t.ui().prompts().empty());

    const std::vector<Record> g = leggiGiocatori(t.installazione, "Prova");
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(t.app().stato.NumeroGiocatori, 2);
    for (int r = 1; r <= 25; ++r) {
        // righeScheda() counts from 0 and the card from 1, hence r - 1. The table links each card
        // row to its record field, so the loop also catches two rows that have been swapped.
        const RigaScheda &rs = righeScheda()[r - 1];
        const int w = g[1].layout().larghezza(rs.campo);
        // Fields have a fixed width: the expected text is padded with blanks, or cut when the
        // value is longer than the field. The width is asked of the record's layout so that the
        // test does not repeat it.
        EXPECT_EQ(g[1].get(rs.campo), valori[r - 1].leftJustified(w, u' ', true)) << r;
    }
    EXPECT_EQ(g[1].get("OpzioneElo"), QStringLiteral("L"));
    // A new record starts with 30 dots in its results field, not with blanks.
    EXPECT_EQ(g[1].get("Risultato"), QString(30, u'.'));

    // The list in name order, the new row with the whole status text; the card emptied.
    const GridData &l = p.msgDatiIndividualiTorneo()->dati();
    // The number is the position in the file, not in the list. The new player is number 2 but its
    // name, "aB1x", sorts before "ZETA ZENO", so the column reads 2, 1.
    EXPECT_EQ(colonna(l, 0), QStringList({"2", "1"}));
    // List columns 1 to 15 follow card rows 1 to 15, but column 16 takes card row 18, the
    // individual code. Rows 16 and 17 are not among these columns.
    EXPECT_EQ(riga(l, 1).mid(1, 16), valori.mid(0, 15) + QStringList{valori[17]});
    EXPECT_EQ(l.TextMatrix(1, 17), QStringLiteral("L=Assente (fittizio inserito a pareggio)"));
    EXPECT_EQ(l.TextMatrix(1, 19), valori[19]);
    EXPECT_EQ(p.msgAnagrafe()->dati().TextMatrix(0, 0), QStringLiteral("Giocatori inseriti 2"));
    EXPECT_EQ(p.valoriScheda(), QStringList(25, QString()));
    EXPECT_EQ(f.pannello<PannelloReport>().txtTesto()->toPlainText(),
              QStringLiteral("Iscritti finora n.  2"));

    // Reopened, the list shows the stored letter.
    apri(f);
    EXPECT_EQ(p.msgDatiIndividualiTorneo()->dati().TextMatrix(1, 17), QStringLiteral("L"));
}

// A name made only of blanks counts as empty. The refusal must leave the other rows of the card in
// place, so that the user can add the name without entering the rest again.
TEST(Iscrizioni, EmptyNameIsRefused) {
    AppTest t;
    archivio(t.installazione);
    scriviTorneo(t.installazione, {.nome = "Prova"});
    frmTorneo &f = avvia(t);
    PannelloIscrizioni &p = apri(f);
    scriviScheda(p, 1, QStringLiteral("   "));
    scriviScheda(p, 2, QStringLiteral("NC"));
    // The answer is queued before the click, because the prompt is raised and answered while the
    // click is being handled.
    t.ui().rispondi(Risposta::OK);
    p.cmdConfermaIscrizione()->click();
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    const Prompt &m = t.ui().prompts()[0];
    EXPECT_EQ(m.testo, QStringLiteral("Seleziona o inserisci un giocatore"));
    EXPECT_EQ(m.titolo, kTitoloApplicazione);
    EXPECT_EQ(m.pulsanti, Pulsanti::OK);
    EXPECT_EQ(m.icona, Icona::Nessuna);
    EXPECT_TRUE(leggiGiocatori(t.installazione, "Prova").empty());
    EXPECT_EQ(p.msgAnagrafe()->dati().TextMatrix(2, 1), QStringLiteral("NC"));
}

// Two players with the same name are already registered, so up to two questions follow. The first
// No ends the matter: {No} asks once and keeps 2 records, {Yes, No} asks twice and still keeps 2,
// and only {Yes, Yes} reaches 3.
TEST(Iscrizioni, DuplicateQuestionOncePerEqualRow) {
    struct Caso {
        std::vector<Risposta> risposte;
        size_t registrati;
    };
    for (const Caso &c : {Caso{{Risposta::No}, 2u}, Caso{{Risposta::Yes, Risposta::No}, 2u},
                          Caso{{Risposta::Yes, Risposta::Yes}, 3u}}) {
        AppTest t;
        archivio(t.installazione);
        scriviTorneo(t.installazione, {.nome = "Prova", .giocatori = 2});
        scriviGiocatori(
            t.installazione, "Prova",
            {giocatore(QStringLiteral("D'ANGELO MARIO")), giocatore(QStringLiteral("D'ANGELO MARIO"))});
        frmTorneo &f = avvia(t);
        PannelloIscrizioni &p = apri(f);
        for (Risposta r : c.risposte) t.ui().rispondi(r);
        // Lower case and a trailing blank: the comparison with the stored name has to ignore both,
        // or no question would be asked at all.
        scriviScheda(p, 1, QStringLiteral("d'angelo mario "));
        p.subConfermaIscrizione();

        // As many prompts as answers means that the questions stop at the first No and that no
        // further one follows the last Yes.
        ASSERT_EQ(t.ui().prompts().size(), c.risposte.size());
        for (const Prompt &m : t.ui().prompts()) {
            EXPECT_EQ(m.testo, kGiaPresente);
            EXPECT_EQ(m.pulsanti, Pulsanti::YesNo);
            EXPECT_EQ(m.icona, Icona::Critica);
            EXPECT_EQ(m.predefinito, 2);
            EXPECT_EQ(m.titolo, kTitoloApplicazione);
        }
        const std::vector<Record> g = leggiGiocatori(t.installazione, "Prova");
        ASSERT_EQ(g.size(), c.registrati);
        EXPECT_EQ(t.app().stato.NumeroGiocatori, static_cast<int>(c.registrati));
        if (c.registrati == 3u) {
            // Ignoring case is for the comparison only; the name is stored as typed and padded to
            // the 25 characters of the field.
            EXPECT_EQ(g[2].get("CognomeNome"), QStringLiteral("d'angelo mario ").leftJustified(25));
            EXPECT_EQ(p.msgDatiIndividualiTorneo()->dati().Rows(), 4);
        } else {
            // After a No the card still holds the name exactly as entered, trailing blank
            // included.
            EXPECT_EQ(p.msgAnagrafe()->dati().TextMatrix(1, 1), QStringLiteral("d'angelo mario "));
        }
    }
}

// The late-entrants mode is a permit for a single opening. The test opens the screen three times:
// refused without the mode, accepted with it, and refused again because the accepted opening has
// cleared the mode.
TEST(Iscrizioni, RefusedOnceTheFirstRoundIsPairedExceptOnceForLateEntrants) {
    AppTest t;
    archivio(t.installazione);
    scriviTorneo(t.installazione, {.nome = "Prova", .turni = 5, .turnoInCorso = 1});
    frmTorneo &f = avvia(t);
    // Tries one opening and tells whether it was refused. Earlier prompts are cleared first, so
    // the first prompt found belongs to this attempt. When there is none the opening went through,
    // and the queued OK has not been used.
    auto rifiutato = [&] {
        t.ui().azzera();
        t.ui().rispondi(Risposta::OK);
        PannelloIscrizioni &p = apri(f);
        if (t.ui().prompts().empty()) return false;
        const Prompt &m = t.ui().prompts()[0];
        EXPECT_EQ(m.testo, QStringLiteral("Il torneo selezionato è in corso\nInizializzarne uno nuovo"));
        EXPECT_EQ(m.titolo, QStringLiteral("Messaggio di errore."));
        EXPECT_EQ(m.icona, Icona::Critica);
        EXPECT_EQ(m.pulsanti, Pulsanti::OK);
        EXPECT_TRUE(p.msgAnagrafe()->isHidden());
        EXPECT_TRUE(p.fraIscrizioni()->isHidden());
        return true;
    };
    EXPECT_TRUE(rifiutato());
    EXPECT_EQ(t.app().stato.ModoOperativo, QString());

    // Set directly in the shared state, from which the opening reads it and then resets it to an
    // empty string.
    t.app().stato.ModoOperativo = kModoRitardatari;
    EXPECT_FALSE(rifiutato());
    EXPECT_FALSE(f.pannello<PannelloIscrizioni>().fraIscrizioni()->isHidden());
    EXPECT_EQ(t.app().stato.ModoOperativo, QString());
    t.ui().azzera();

    EXPECT_TRUE(rifiutato());
}

// Loads two archive players one after the other without emptying the card in between. This shows
// which rows a choice overwrites, which it leaves alone, and what the second player inherits from
// the first.
TEST(Iscrizioni, ArchiveComboFillsTheCard) {
    AppTest t;
    PannelloIscrizioni &p = apriConArchivio(t);
    QComboBox *c = p.cmbDatiArchivio();
    // Markers in four rows. Rows 4, 17 and 19 must survive the choice, since the archive supplies
    // nothing for them; row 14 must be overwritten, because this player has a rating row with a K
    // value.
    for (int r : {4, 14, 17, 19}) scriviScheda(p, r, QStringLiteral("keep"));

    c->setCurrentIndex(1);  // D'ANGELO MARIO, with a row of the tournament's list
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex(), so the
    // test emits it to start the loading.
    emit c->activated(1);
    // Elements 12 and 13 (1900, 15) come from the tournament's rating list, elements 14 and 15
    // (1850, 20) from the player's own archive row. The birth date 5 March 1990 arrives as 050390.
    QStringList attesa = {"D'ANGELO MARIO", "1N",   "S",    "keep",  "M",      "RM",   "Via Roma 1",
                          "00100",          "Roma", "RM",   "06123", "050390", "1900", "15",
                          "1850",           "20",   "keep", "123",   "keep"};
    attesa << QStringList(6, QString());
    EXPECT_EQ(p.valoriScheda(), attesa);
    EXPECT_EQ(p.msgAnagrafe()->dati().TextMatrix(0, 0), QStringLiteral("Sorteggio n.  1"));
    // Choosing a player also passes the first five characters of the name to the search box of the
    // ratings window.
    EXPECT_EQ(t.app().forms().trova<frmEloUfficiali>()->txtSelezione()->text(), QStringLiteral("D'ANG"));

    c->setCurrentIndex(0);  // BIANCHI ANNA: no rating row, row 14 keeps what it held
    emit c->activated(0);
    const QStringList v = p.valoriScheda();
    // With no row in the rating list the rating becomes -1, whereas the K value in the next row is
    // not touched and still shows the 15 of the player loaded before.
    EXPECT_EQ(v[12], QStringLiteral("-1"));
    EXPECT_EQ(v[13], QStringLiteral("15"));
    EXPECT_EQ(v[11], QStringLiteral("241201"));
    EXPECT_EQ(v[17], QStringLiteral("45"));

    p.cmdConfermaIscrizione()->click();
    const std::vector<Record> g = leggiGiocatori(t.installazione, "Prova");
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].get("CognomeNome"), QStringLiteral("BIANCHI ANNA").leftJustified(25));
    EXPECT_EQ(g[0].get("CodiceIndividuale"), QStringLiteral("45    "));
    EXPECT_EQ(p.msgDatiIndividualiTorneo()->dati().TextMatrix(1, 16), QStringLiteral("45"));
    // Confirming empties the combo along with the card, so the next player starts from a clear
    // choice.
    EXPECT_EQ(c->currentText(), QString());
}

// The archive combo is a sorted simple combo: its list is open beneath the box without a click, a
// click on an entry loads the card, typing only selects the first entry that begins with the text.
TEST(Iscrizioni, ArchiveComboIsASimpleComboBrowsedInItsOpenList) {
    AppTest t;
    PannelloIscrizioni &p = apriConArchivio(t);
    ComboSemplice *c = p.cmbDatiArchivio();

    EXPECT_EQ(c->geometry(), QRect(pixel(7200), pixel(1600), pixel(4455), pixel(1740)));
    EXPECT_EQ(c->font().family(), QStringLiteral("Courier"));
    EXPECT_EQ(c->font().pointSizeF(), 9.75);
    EXPECT_TRUE(c->font().fixedPitch());
    EXPECT_TRUE(c->lista()->isVisible());
    EXPECT_EQ(c->lista()->model()->rowCount(), 2);
    EXPECT_EQ(c->currentIndex(), -1);
    EXPECT_EQ(c->currentText(), QString());

    // Typing selects D'ANGELO MARIO in the list and loads nothing.
    QTest::keyClicks(c->lineEdit(), QStringLiteral("d'a"));
    // The search ignores case: "d'a" finds the entry in capitals. The text in the box stays as
    // typed and is not completed from the list.
    EXPECT_EQ(c->currentIndex(), 1);
    EXPECT_TRUE(c->lista()->selectionModel()->isRowSelected(1, {}));
    EXPECT_EQ(c->currentText(), QStringLiteral("d'a"));
    EXPECT_EQ(p.valoriScheda(), QStringList(25, QString()));
    EXPECT_EQ(t.app().forms().trova<frmEloUfficiali>()->txtSelezione()->text(), QString());

    // A click on the entry loads it, as the old drop-down's choice did.
    QListView *l = c->lista();
    // The click goes to the viewport, since that is the widget of an item view which receives the
    // mouse events. The point is the centre of the entry's visible rectangle, so the list has to
    // be open and laid out.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(1, 0)).center());
    EXPECT_EQ(p.valoriScheda().first(), QStringLiteral("D'ANGELO MARIO"));
    EXPECT_EQ(p.valoriScheda()[17], QStringLiteral("123"));
    EXPECT_EQ(c->currentText(),
              QStringLiteral("D'ANGELO MARIO") + QString(10, u' ') + QStringLiteral("1N (RM)"));
    EXPECT_EQ(t.app().forms().trova<frmEloUfficiali>()->txtSelezione()->text(), QStringLiteral("D'ANG"));
    EXPECT_TRUE(t.ui().prompts().empty());
}

namespace {

// Opens the new-player window with its button and looks it up among the open forms. The window is
// already there when click() returns, so the test can fill it in. The check is an EXPECT because
// the ASSERT macros of googletest work only in functions that return void.
frmDatiIndividualiGiocatore &nuovo(PannelloIscrizioni &p, AppTest &t) {
    p.cmdIscrizioneIndividuale()->click();
    frmDatiIndividualiGiocatore *w = t.app().forms().trova<frmDatiIndividualiGiocatore>();
    EXPECT_NE(w, nullptr);
    return *w;
}

}  // namespace

TEST(NuovoGiocatore, InitialValuesAndClubList) {
    AppTest t;
    archivio(t.installazione);
    scriviTorneo(t.installazione, {.nome = "Prova"});
    frmTorneo &f = avvia(t);
    frmDatiIndividualiGiocatore &w = nuovo(apri(f), t);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Dati Individuali Giocatore"));
    EXPECT_FALSE(w.isHidden());
    EXPECT_EQ(w.cmbCategoria->currentText(), QStringLiteral("NC"));
    EXPECT_EQ(w.cmbCategoria->count(), 15);
    // The first category is a text of five blanks, not an empty string.
    EXPECT_EQ(w.cmbCategoria->itemText(0), QStringLiteral("     "));
    EXPECT_EQ(QStringList({w.txtSesso->text(), w.txtCAP->text(), w.txtEloItalia->text(), w.txtKappa->text(),
                           w.txtEloFIDE->text(), w.txtCodiceElo->text(), w.txtCognomeNome->text()}),
              QStringList({"M", "00000", "1440", "30", "0", "0", ""}));
    EXPECT_EQ(w.txtCognomeNome->maxLength(), 25);

    ASSERT_EQ(w.lstElencoCircoli->count(), 2);
    // Each entry is the club's code, a blank and its name, ordered by code: AL comes first
    // although RM was inserted earlier.
    EXPECT_EQ(w.lstElencoCircoli->item(0)->text(), QStringLiteral("AL Circolo Alessandria"));
    w.lstElencoCircoli->setCurrentRow(1);
    // setCurrentRow() does not emit itemClicked, and the click is what copies the code and the
    // name into the two boxes.
    emit w.lstElencoCircoli->itemClicked(w.lstElencoCircoli->item(1));
    EXPECT_EQ(w.txtCircolo->text(), QStringLiteral("RM"));
    EXPECT_EQ(w.txtNomeCircolo->text(), QStringLiteral("Scacchi Roma"));

    w.cmdRinuncia->click();
    // A closed window is no longer found among the open forms, which is how these tests recognise
    // closing. The reference w must not be used after this point.
    EXPECT_EQ(t.app().forms().trova<frmDatiIndividualiGiocatore>(), nullptr);
    EXPECT_TRUE(leggiGiocatori(t.installazione, "Prova").empty());
}

// A comma in the category or the FSI card number, which go to the federation's transmission file,
// is refused at the acceptance: nothing is registered and the window stays open.
TEST(NuovoGiocatore, ACommaInACodeForTheFederationFileIsRefused) {
    for (const char *campo : {"categoria", "tessera"}) {
        SCOPED_TRACE(campo);
        AppTest t;
        archivio(t.installazione);
        scriviTorneo(t.installazione, {.nome = "Prova"});
        frmTorneo &f = avvia(t);
        frmDatiIndividualiGiocatore &w = nuovo(apri(f), t);
        w.txtCognomeNome->setText(QStringLiteral("rossi luca"));
        // The category combo is editable, so a value outside its list can get in; setEditText()
        // takes that route.
        if (QByteArray(campo) == "categoria") w.cmbCategoria->setEditText(QStringLiteral("1,N"));
        else w.txtNumeroTesseraFSI->setText(QStringLiteral("12,456"));
        t.ui().rispondi(Risposta::OK);
        w.cmdAccettaDati->click();
        ASSERT_EQ(t.ui().prompts().size(), 1u);
        EXPECT_EQ(t.ui().prompts()[0].testo, QStringLiteral("Attenzione: Dato non valido!"));
        EXPECT_NE(t.app().forms().trova<frmDatiIndividualiGiocatore>(), nullptr);
        EXPECT_TRUE(leggiGiocatori(t.installazione, "Prova").empty());
        EXPECT_EQ(t.app().stato.NumeroGiocatori, 0);
    }
}

// One click on the accept button does two steps: the window writes its values to the card, then
// the card is confirmed as if by its own button. The inputs are in lower case to show which of
// them are turned into capitals.
TEST(NuovoGiocatore, AcceptingTheInitialValuesRegistersAtOnce) {
    AppTest t;
    archivio(t.installazione);
    scriviTorneo(t.installazione, {.nome = "Prova"});
    frmTorneo &f = avvia(t);
    PannelloIscrizioni &p = apri(f);
    // Rows the window does not write keep what the card holds (here an archive player's).
    scriviScheda(p, 15, QStringLiteral("1850"));
    // Row 18 is the individual code and row 15 the Italian rating. The window writes neither, so
    // both must reach the record unchanged.
    scriviScheda(p, 18, QStringLiteral("123"));
    frmDatiIndividualiGiocatore &w = nuovo(p, t);
    w.txtCognomeNome->setText(QStringLiteral("rossi luca"));
    w.txtSesso->setText(QStringLiteral("f"));
    w.txtFasciaEta->setText(QStringLiteral("s"));
    w.txtCircolo->setText(QStringLiteral("rm"));
    w.txtIndirizzo->setText(QStringLiteral("via po 3"));
    w.txtCitta->setText(QStringLiteral("torino"));
    w.txtProvincia->setText(QStringLiteral("t"));
    w.txtNumeroTesseraFSI->setText(QStringLiteral("123456"));
    w.cmbCategoria->setEditText(QStringLiteral("wf"));
    w.cmdAccettaDati->click();

    EXPECT_TRUE(t.ui().prompts().empty());
    EXPECT_EQ(t.app().forms().trova<frmDatiIndividualiGiocatore>(), nullptr);
    const std::vector<Record> g = leggiGiocatori(t.installazione, "Prova");
    ASSERT_EQ(g.size(), 1u);
    const Record &r = g[0];
    EXPECT_EQ(r.get("CognomeNome"), QStringLiteral("ROSSI LUCA").leftJustified(25));
    // The category is the exception: it is stored as typed, while name, sex, age group, club,
    // address, city and province are turned into capitals.
    EXPECT_EQ(r.get("Categoria"), QStringLiteral("wf"));
    EXPECT_EQ(r.get("FasciaEta"), QStringLiteral("S"));
    EXPECT_EQ(r.get("Sesso"), QStringLiteral("F"));
    EXPECT_EQ(r.get("Circolo"), QStringLiteral("RM"));
    EXPECT_EQ(r.get("Indirizzo"), QStringLiteral("VIA PO 3").leftJustified(25));
    EXPECT_EQ(r.get("Citta"), QStringLiteral("TORINO").leftJustified(13));
    EXPECT_EQ(r.get("SiglaProvincia"), QStringLiteral("T "));
    EXPECT_EQ(r.get("CodicePostale"), QStringLiteral("00000"));
    // The window's Italian rating box ends up in EloCorrente, not in EloItalia. The latter still
    // holds the 1850 placed on the card beforehand, as checked below.
    EXPECT_EQ(r.get("EloCorrente"), QStringLiteral("1440 "));
    EXPECT_EQ(r.get("KappaCorrente"), QStringLiteral("30"));
    EXPECT_EQ(r.get("EloFide"), QStringLiteral("0   "));
    EXPECT_EQ(r.get("CodiceIndividualeFSI"), QStringLiteral("123456  "));
    EXPECT_EQ(r.get("EloItalia"), QStringLiteral("1850"));
    EXPECT_EQ(r.get("CodiceIndividuale"), QStringLiteral("123   "));
    EXPECT_EQ(r.get("OpzioneElo"), QStringLiteral("A"));
}

// Every case starts from a fresh installation and changes one box of an otherwise acceptable
// window, so at most one question can appear. Yes registers the player in spite of the odd value;
// No keeps the window open and registers nothing. The pairs 3000 and 3001 mark the upper limit of
// the Italian rating, and -150 shows that a negative one passes.
TEST(NuovoGiocatore, EachValidationQuestionWithYesAndNo) {
    struct Caso {
        const char *casella;
        const char *valore;
        const char *domanda;  // empty: the value passes
    };
    const Caso casi[] = {
        {"txtSesso", "x", "Validazione dati: dato 'Sesso' non valido. Continuare  ?"},
        {"txtCAP", "", "Validazione dati: dato 'C.A.P.' non valido. Continuare  ?"},
        {"txtCAP", "12a45", "Validazione dati: dato 'C.A.P.' non valido. Continuare  ?"},
        {"txtEloItalia", "3001", "Validazione dati: dato 'Elo Italia' non valido. Continuare  ?"},
        {"txtEloItalia", "abc", "Validazione dati: dato 'Elo Italia' non valido. Continuare  ?"},
        {"txtEloItalia", "3000", ""},
        {"txtEloItalia", "-150", ""},
        {"txtEloFIDE", "3500", "Validazione dati: dato 'Elo FIDE' non valido. Continuare  ?"},
        {"txtEloFIDE", "", "Validazione dati: dato 'Elo FIDE' non valido. Continuare  ?"},
        {"txtProvincia", "z", ""},
    };
    for (const Caso &c : casi) {
        for (Risposta risposta : {Risposta::Yes, Risposta::No}) {
            const bool domanda = *c.domanda != '\0';
            // A value that passes raises no question, so a second run with No would have nothing
            // to answer. Seven cases run twice and three run once, 17 runs in all.
            if (!domanda && risposta == Risposta::No) continue;
            SCOPED_TRACE(std::string(c.casella) + " '" + c.valore + "' " +
                         (risposta == Risposta::Yes ? "Yes" : "No"));
            AppTest t;
            archivio(t.installazione);
            scriviTorneo(t.installazione, {.nome = "Prova"});
            frmTorneo &f = avvia(t);
            PannelloIscrizioni &p = apri(f);
            frmDatiIndividualiGiocatore &w = nuovo(p, t);
            w.txtCognomeNome->setText(QStringLiteral("Verdi Ugo"));
            w.txtSesso->setText(QStringLiteral("f"));
            // Finds the box by its Qt object name, so the names in the table must match those
            // given to the widgets. It runs after the two lines above, so for txtSesso the "x"
            // replaces the "f".
            w.findChild<QLineEdit *>(QString::fromUtf8(c.casella))->setText(QString::fromUtf8(c.valore));
            if (domanda) t.ui().rispondi(risposta);
            w.cmdAccettaDati->click();

            if (domanda) {
                ASSERT_EQ(t.ui().prompts().size(), 1u);
                const Prompt &m = t.ui().prompts()[0];
                EXPECT_EQ(m.testo, QString::fromUtf8(c.domanda));
                EXPECT_EQ(m.pulsanti, Pulsanti::YesNo);
                EXPECT_EQ(m.icona, Icona::Domanda);
                EXPECT_EQ(m.predefinito, 2);
                EXPECT_EQ(m.titolo, kTitoloApplicazione);
            } else {
                EXPECT_TRUE(t.ui().prompts().empty());
            }
            const size_t registrati = leggiGiocatori(t.installazione, "Prova").size();
            if (risposta == Risposta::No) {
                EXPECT_EQ(registrati, 0u);
                ASSERT_NE(t.app().forms().trova<frmDatiIndividualiGiocatore>(), nullptr);
                // The boxes are turned into capitals before the question is asked, so the "f"
                // reads "F" even after a No. The case that tests this very box is left out,
                // because it holds the "x".
                if (std::string(c.casella) != "txtSesso") {
                    EXPECT_EQ(w.txtSesso->text(), QStringLiteral("F"));
                }
                // The card is still empty: the window writes to it only after its questions have
                // been passed.
                EXPECT_EQ(p.valoriScheda(), QStringList(25, QString()));
            } else {
                EXPECT_EQ(registrati, 1u);
                EXPECT_EQ(t.app().forms().trova<frmDatiIndividualiGiocatore>(), nullptr);
            }
        }
    }
}

// Here the refusal comes from the card, not from the window. The window has already copied its
// values and closed when the missing name is noticed, so the city and the default rating stay on
// the card while nothing is registered.
TEST(NuovoGiocatore, EmptyNameClosesTheWindowAndTheCardKeepsTheRows) {
    AppTest t;
    archivio(t.installazione);
    scriviTorneo(t.installazione, {.nome = "Prova"});
    frmTorneo &f = avvia(t);
    PannelloIscrizioni &p = apri(f);
    frmDatiIndividualiGiocatore &w = nuovo(p, t);
    w.txtCitta->setText(QStringLiteral("pisa"));
    t.ui().rispondi(Risposta::OK);
    w.cmdAccettaDati->click();
    EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("Seleziona o inserisci un giocatore"));
    EXPECT_EQ(t.app().forms().trova<frmDatiIndividualiGiocatore>(), nullptr);
    EXPECT_EQ(p.valoriScheda()[8], QStringLiteral("PISA"));
    EXPECT_EQ(p.valoriScheda()[12], QStringLiteral("1440"));
    EXPECT_TRUE(leggiGiocatori(t.installazione, "Prova").empty());
}

// With the team area active, accepting only closes the window: the card stays empty, no player is
// stored and no answer needs to be queued.
TEST(NuovoGiocatore, TeamAreaOpenWritesNothing) {
    AppTest t;
    archivio(t.installazione);
    scriviTorneo(t.installazione, {.nome = "Prova"});
    frmTorneo &f = avvia(t);
    PannelloIscrizioni &p = apri(f);
    frmDatiIndividualiGiocatore &w = nuovo(p, t);
    w.txtCognomeNome->setText(QStringLiteral("Neri Pia"));
    // Set after the window has been opened, so the flag must be read at the moment of acceptance.
    t.app().stato.AreaSquadreAttiva = 1;
    w.cmdAccettaDati->click();
    EXPECT_EQ(t.app().forms().trova<frmDatiIndividualiGiocatore>(), nullptr);
    EXPECT_EQ(p.valoriScheda(), QStringList(25, QString()));
    EXPECT_TRUE(leggiGiocatori(t.installazione, "Prova").empty());
}

// Runs the whole registration from a script, six players through the new-player window and two
// from the archive, then checks both the file and the printed list.
TEST(Iscrizioni, ScenarioEightPlayersTypedAndFromTheArchive) {
    InstallazioneTemp inst;
    archivio(inst);
    scriviTorneo(inst, {.nome = "Otto", .turni = 7});
    QString script = QStringLiteral("click mnuIscrizioni\n");
    const char *const digitati[] = {"rossi mario", "verdi ugo", "neri pia",
                                    "gialli eva",  "bruni ada", "conti leo"};
    for (const char *nome : digitati)
        script += QStringLiteral(
                      "click cmdIscrizioneIndividuale\nset frmDatiIndividualiGiocatore.txtCognomeNome \"%1\"\nclick cmdAccettaDati\n")
                      .arg(QString::fromUtf8(nome));
    for (const char *voce : {"BIANCHI ANNA", "D'ANGELO MARIO"})
        script +=
            QStringLiteral("choose cmbDatiArchivio \"%1\"\nclick cmdConfermaIscrizione\n")
                .arg(QString::fromUtf8(voce) + QString(10, u' ') + (voce[0] == 'B' ? "NC (MI)" : "1N (RM)"));
    script += QStringLiteral("dump txtTesto\ndump msgDatiIndividualiTorneo\n");
    EsitoScenario e = eseguiScenario(script, inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("Iscritti finora n.  8"))) << e.uscita.toStdString();

    const std::vector<Record> g = leggiGiocatori(inst, "Otto");
    QStringList nomi;
    for (const Record &r : g) nomi << r.get("CognomeNome").trimmed();
    // The file keeps the order of registration, which gives the players their numbers 1 to 8. The
    // names typed in lower case arrive in capitals.
    EXPECT_EQ(nomi, QStringList({"ROSSI MARIO", "VERDI UGO", "NERI PIA", "GIALLI EVA", "BRUNI ADA",
                                 "CONTI LEO", "BIANCHI ANNA", "D'ANGELO MARIO"}));
    EXPECT_EQ(g[7].get("CodiceIndividuale"), QStringLiteral("123   "));

    // The registered list reads in name order, each row with the player's number.
    qsizetype da = 0;
    for (const char *r : {"7\tBIANCHI ANNA\t", "5\tBRUNI ADA\t", "6\tCONTI LEO\t", "8\tD'ANGELO MARIO\t",
                          "4\tGIALLI EVA\t", "3\tNERI PIA\t", "1\tROSSI MARIO\t", "2\tVERDI UGO\t"}) {
        // Each search starts where the previous row was found, so a row that is present but out of
        // order also fails. A missing row gives -1, which fails the comparison too.
        const qsizetype i = e.uscita.indexOf(QString::fromUtf8(r), da);
        EXPECT_GT(i, da) << r << "\n" << e.uscita.toStdString();
        // After a miss the old position is kept, so the remaining rows are still searched from a
        // valid place.
        da = std::max(i, da);
    }
}

// The first confirmation follows mere typing: "bia" selects an entry but loads nothing, so the
// card is empty and the prompt appears. The second follows a real choice and registers the player.
// The script therefore clicks confirm twice and only one record results.
TEST(Iscrizioni, ScenarioTypingInTheArchiveComboLoadsNothingAndChoosingLoads) {
    InstallazioneTemp inst;
    archivio(inst);
    scriviTorneo(inst, {.nome = "Prova"});
    const QString bianchi = QStringLiteral("BIANCHI ANNA") + QString(10, u' ') + QStringLiteral("NC (MI)");
    const QString script = QStringLiteral(
                               "click mnuIscrizioni\ndump cmbDatiArchivio\n"
                               "set cmbDatiArchivio bia\nanswer OK\nclick cmdConfermaIscrizione\n"
                               "choose cmbDatiArchivio \"%1\"\nclick cmdConfermaIscrizione\n")
                               .arg(bianchi);
    EsitoScenario e = eseguiScenario(script, inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // The dump of the combo is the first output of the script, so the text must begin with the
    // sorted entries, one to a line.
    EXPECT_TRUE(e.uscita.startsWith(bianchi + QStringLiteral("\nD'ANGELO MARIO"))) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("| Seleziona o inserisci un giocatore")))
        << e.uscita.toStdString();
    const std::vector<Record> g = leggiGiocatori(inst, "Prova");
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].get("CodiceIndividuale"), QStringLiteral("45    "));
}
