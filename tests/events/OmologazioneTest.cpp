// The homologation tables built from an event's members, the homologation data window and the
// federation fees.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <map>

#include "archive/ui/ControlloDati.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "events/DirittiFSI.h"
#include "events/Festival.h"
#include "events/Omologazione.h"
#include "events/ui/PannelloOmologazione.h"
#include "events/ui/frmFestival.h"
#include "events/ui/frmGestidatiFestival.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/Record.h"
#include "platform/ui/FlexGrid.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// A member tournament: its record with dates and type, and `n` players named GIOCATORE 01...
void membro(AppTest &t, const QString &stem, int n, const QString &tipo = QStringLiteral("S"),
            const QString &inizio = QStringLiteral("10/05/24"), const QString &fine = QStringLiteral("12/05/24")) {
    // `n` goes into NumeroGiocatori and sets how many players are written. The .dt3 and .plr files
    // share the stem, which is how later steps tie them to one tournament.
    Record r(layoutRecordTorneo());
    r.set("NomeFile", stem);
    r.set("Denominazione", stem.toUpper());
    r.set("DataInizio", inizio);
    r.set("DataFine", fine);
    r.set("Localita", QStringLiteral("LUOGO ") + stem.toUpper());
    r.set("Provincia", QStringLiteral("MI"));
    r.set("Arbitro", QStringLiteral("ARBITRO ") + stem.toUpper());
    r.set("QualificaArbitro", QStringLiteral("AN"));
    r.set("TipoAccoppiamento", tipo);
    r.setCifre("NumeroTurni", 5LL);
    r.setNumero("NumeroGiocatori", static_cast<long long>(n));
    r.setCifre("TurnoInCorso", 0LL);
    r.setCifre("TurnoAttivo", 0LL);
    r.set("TipoTabellaElo", QStringLiteral("0 "));
    t.installazione.scrivi(QStringLiteral("tornei\\") + stem + QStringLiteral(".dt3"), r.byte());
    std::vector<Record> g;
    // The number is padded to two digits, so 1 gives "GIOCATORE 01" and name order equals draw
    // order up to 99 players.
    for (int i = 1; i <= n; ++i) g.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i, 2, 10, QChar('0'))));
    // With `n` 0 no player file is written at all, which leaves a test free to supply its own .plr
    // or to try the missing file.
    if (n > 0) scriviGiocatori(t.installazione, stem, g);
}

// The event Festa with the given members, made and filled through the store.
void evento(AppTest &t, const QStringList &membri) {
    // aggiungiMembro is given no event name, so the event has to be created first. The callers
    // write the member's files before they call this.
    creaFestival(t.app().installazione(), QStringLiteral("Festa"));
    for (const QString &m : membri) aggiungiMembro(t.app().installazione(), m);
}

// The database is opened again at every call, so a test reads what has been stored and not what a
// window still holds in its fields. Recordsets taken from this temporary are used after it is
// gone, so they must not depend on its lifetime.
Database db(AppTest &t) { return Database(t.installazione.percorso(QStringLiteral("Festival\\Festa.mdb"))); }

int righe(AppTest &t, const char *tabella) {
    return db(t).apriRecordset(QString::fromLatin1(tabella)).RecordCount();
}

// Takes the first field of each row in the order the query returns them. A NULL comes back as an
// invalid QVariant, and a query without rows gives an empty list, on which first() must not be
// called.
QVariantList colonna(AppTest &t, const QString &sql) {
    QVariantList v;
    for (Recordset rs = db(t).apriRecordset(sql); !rs.Eof(); rs.MoveNext()) v << rs.campo(0);
    return v;
}

frmFestival &finestra(AppTest &t) { return t.app().forms().carica<frmFestival>(); }

void crea(AppTest &, frmFestival &f) {
    // The click runs the build before it returns, so an answer to a message box has to be queued
    // with rispondi before this helper is called.
    f.azione(QStringLiteral("mnuArchivioAccess"))->trigger();
    f.pannello<PannelloOmologazione>().fraScegliTabelleDaAggiornare()->findChild<QAbstractButton *>(
        QStringLiteral("cmdCreaDatabase"))->click();
}

}  // namespace

TEST(Omologazione, BirthDatesAndAbsentRounds) {
    // The six digits are day, month and two-digit year. Years up to 29 fall in 2000 and from 30 in
    // 1900: "010130" is 1930 while "310229" is in 2029. A day and month that make no date, such as
    // 31 February or 0000, become 1 January of the year, but six zeros or blanks give no date.
    const struct {
        const char *nascita;
        QDate attesa;
    } date[] = {{"150385", QDate(1985, 3, 15)}, {"000085", QDate(1985, 1, 1)}, {"000000", QDate()},
                {"310229", QDate(2029, 1, 1)},  {"010130", QDate(1930, 1, 1)}, {"      ", QDate()}};
    for (const auto &c : date) {
        SCOPED_TRACE(c.nascita);
        // value_or turns a missing result into a null QDate, so the rows without a date can share
        // the comparison with the others.
        EXPECT_EQ(dataNascitaOmologazione(QString::fromLatin1(c.nascita)).value_or(QDate()), c.attesa);
    }
    // Builds thirty results of "1" and puts "b", an absence, at the given rounds. Rounds count
    // from 1, hence the i - 1.
    auto risultato = [](std::initializer_list<int> b) {
        QString r(30, QLatin1Char('1'));
        for (int i : b) r[i - 1] = QLatin1Char('b');
        return r;
    };
    // The text starts as "-" and each absence adds "- " and its round number: rounds 3 and 5 give
    // "-" + "- 3" + "- 5".
    EXPECT_EQ(turniAssenza(risultato({})), QStringLiteral("-"));
    EXPECT_EQ(turniAssenza(risultato({3, 5})), QStringLiteral("-- 3- 5"));
    EXPECT_EQ(turniAssenza(risultato({1, 10})), QStringLiteral("-- 1- 10"));
    // "B" (a bye) and "a" are no absences.
    EXPECT_EQ(turniAssenza(QStringLiteral("aBx0")), QStringLiteral("-"));
    // Nine rounds of three characters and five of four, after the first dash, make 1 + 27 + 20 =
    // 48. Round 15 would bring it to 52 and is left out whole, not cut in the middle.
    const QString quindici = turniAssenza(risultato({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(quindici.size(), 48);
    EXPECT_TRUE(quindici.endsWith(QStringLiteral("- 14")));
}

TEST(Omologazione, WhichPlayersAreCopiedAndHow) {
    // A name beginning with ZZ keeps a player out in capitals or small letters, but one Z is not
    // enough, as ZANI shows. ASSENTE is the row that carries "L" in OpzioneElo.
    const struct {
        const char *nome, *opzione;
        bool copiato;
    } casi[] = {{"ROSSI MARIO", " ", true}, {"ASSENTE", "L", false}, {"ZZ FORFAIT", " ", false},
                {"zz rossi", " ", false},  {"ZANI LUCA", " ", true}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        Record g = giocatore(QString::fromLatin1(c.nome), [&](Record &r) { r.set("OpzioneElo", c.opzione); });
        EXPECT_EQ(giocatoreDaOmologare(g), c.copiato);
    }
    // The record holds text throughout: a blank nation has to become ITA, "+12" the number 12 and
    // " 1650" the number 1650.
    Record g = giocatore(QStringLiteral("ROSSI"), [](Record &r) {
        r.set("NazioneFIDE", QStringLiteral("   "));
        r.set("VariazioneEloIntera", QStringLiteral("+12"));
        r.set("EloCorrente", QStringLiteral(" 1650"));
    });
    const QStringList colonne = colonneGiocatoriFestival();
    // The club is passed with 45 characters to show that the row keeps the first 30.
    QVariantList v = rigaGiocatoreOmologazione(g, 4, QStringLiteral("OPEN"), QString(45, QLatin1Char('C')));
    // The values have no names of their own, so each is found at the index of its name in
    // colonneGiocatoriFestival; both lists must keep the same order. `v` is captured by reference,
    // so after the second row is built the same lambda reads that one.
    auto di = [&](const char *c) { return v[colonne.indexOf(QLatin1String(c))]; };
    EXPECT_EQ(di("NazioneFIDE"), QVariant(QStringLiteral("ITA")));
    EXPECT_EQ(di("VariazioneEloItalia"), QVariant(12));
    EXPECT_EQ(di("EloItalia"), QVariant(1650));
    EXPECT_EQ(di("Sorteggio"), QVariant(4));
    EXPECT_EQ(di("CognomeNome").toString(), QStringLiteral("ROSSI").leftJustified(25));
    EXPECT_EQ(di("Circolo").toString(), QString(30, QLatin1Char('C')));
    EXPECT_EQ(di("AssenteGiustificato"), QVariant(true));
    EXPECT_EQ(di("EsenteOmologazione"), QVariant(false));
    // A nation that is filled in is kept; ITA stands in for blanks alone.
    g.set("NazioneFIDE", QStringLiteral("SUI"));
    v = rigaGiocatoreOmologazione(g, 4, QStringLiteral("OPEN"), QString());
    EXPECT_EQ(di("NazioneFIDE"), QVariant(QStringLiteral("SUI")));
}

TEST(Omologazione, AFirstBuildOfTwoMembersOpensTheDataWindow) {
    AppTest t;
    // The two periods overlap without one enclosing the other, so the event's first day must come
    // from open_b (8 May) and its last from open_a (12 May).
    membro(t, QStringLiteral("open_a"), 10, QStringLiteral("A"), QStringLiteral("10/05/24"), QStringLiteral("12/05/24"));
    membro(t, QStringLiteral("open_b"), 12, QStringLiteral("T"), QStringLiteral("08/05/24"), QStringLiteral("11/05/24"));
    evento(t, {QStringLiteral("open_a"), QStringLiteral("open_b")});
    frmFestival &f = finestra(t);
    crea(t, f);
    EXPECT_EQ(righe(t, "tblDatiTornei"), 2);
    EXPECT_EQ(righe(t, "tblArbitri"), 2);
    // The players of both members go into one table: 10 + 12 = 22.
    EXPECT_EQ(righe(t, "tblGiocatoriFestival"), 22);
    // Type "A" is translated into words, while "T" leaves the column NULL.
    EXPECT_EQ(colonna(t, QStringLiteral("SELECT TipoAccoppiamento FROM tblDatiTornei")),
              (QVariantList{QStringLiteral("Individuale Italo Svizzero"), QVariant()}));
    EXPECT_EQ(colonna(t, QStringLiteral("SELECT RuoloNelTorneo FROM tblArbitri")).first(),
              QVariant(QStringLiteral("Arbitro Principale")));
    Recordset dati = db(t).apriRecordset(QStringLiteral("tblDatiFestival"));
    // The member records hold two-digit years; the event's dates read back with four.
    EXPECT_EQ(dati.campo(QStringLiteral("DataInizio")).toString(), QStringLiteral("08/05/2024"));
    EXPECT_EQ(dati.campo(QStringLiteral("DataFine")).toString(), QStringLiteral("12/05/2024"));
    EXPECT_EQ(dati.campo(QStringLiteral("Localita")).toString().trimmed(), QStringLiteral("LUOGO OPEN_B"));
    EXPECT_TRUE(f.msgInformazioniTornei()->isHidden());
    // trova returns null when the form is not there, so a non-null result already shows that the
    // build opened the window.
    auto *w = t.app().forms().trova<frmGestidatiFestival>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(w->SSTab1->currentIndex(), 3);
    EXPECT_EQ(w->lblNumeroTornei->text(), QStringLiteral("Numero tornei nel festival  2"));
    // Row 1 of the fee grid is the homologation fee and column 3 its number, one for each of the
    // 22 players.
    EXPECT_EQ(w->msgTasseFSI->dati().TextMatrix(1, 3), QStringLiteral("22"));
}

TEST(Omologazione, ASecondBuildAsksAndNoKeepsEverything) {
    // Each answer gets an installation of its own, since the Yes run replaces the data that the No
    // run must find untouched.
    for (Risposta r : {Risposta::No, Risposta::Yes}) {
        AppTest t;
        membro(t, QStringLiteral("open_a"), 3);
        evento(t, {QStringLiteral("open_a")});
        // This first build goes straight to the function without a window, so the one prompt the
        // test looks at comes from the second build.
        ASSERT_EQ(creaTabelleOmologazione(t.app().installazione(), {}, false), EsitoOmologazione::Costruite);
        // The mark is not in the player files, so it survives only if the table is kept; a rebuild
        // leaves the column NULL.
        db(t).esegui(QStringLiteral("UPDATE tblGiocatoriFestival SET Documento = 'Straniero'"));
        frmFestival &f = finestra(t);
        t.ui().rispondi(r);
        crea(t, f);
        EXPECT_EQ(t.ui().prompts().front().testo,
                  QStringLiteral("Le tabelle richieste sono già state create\nCancello i dati precedenti?"));
        EXPECT_EQ(colonna(t, QStringLiteral("SELECT Documento FROM tblGiocatoriFestival")).first(),
                  r == Risposta::No ? QVariant(QStringLiteral("Straniero")) : QVariant());
        // Three rows after either answer: Yes replaces the old rows and does not add the same
        // players again.
        EXPECT_EQ(righe(t, "tblGiocatoriFestival"), 3);
    }
}

TEST(Omologazione, OnlyTheTickedTablesAreReplaced) {
    AppTest t;
    membro(t, QStringLiteral("open_a"), 2, QStringLiteral("S"), QStringLiteral("10/05/24"), QStringLiteral("12/05/24"));
    membro(t, QStringLiteral("open_b"), 3, QStringLiteral("S"), QStringLiteral("01/05/24"), QStringLiteral("20/05/24"));
    evento(t, {QStringLiteral("open_a"), QStringLiteral("open_b")});
    // The empty braces take the default choice, which builds the tournaments, arbiters and players
    // tables together.
    creaTabelleOmologazione(t.app().installazione(), {}, false);
    // Marks in two tables tell them apart afterwards: the one that is rebuilt loses its mark.
    db(t).esegui(QStringLiteral("UPDATE tblArbitri SET Giudizio = 'Ottimo'"));
    db(t).esegui(QStringLiteral("UPDATE tblGiocatoriFestival SET Note = 'x'"));
    // The second flag picks the players table. With the last argument false an existing table
    // stops the call and is reported; with true it is replaced.
    EXPECT_EQ(creaTabelleOmologazione(t.app().installazione(), {false, true, false}, false), EsitoOmologazione::TabelleEsistenti);
    creaTabelleOmologazione(t.app().installazione(), {false, true, false}, true);
    EXPECT_EQ(colonna(t, QStringLiteral("SELECT Giudizio FROM tblArbitri")),
              (QVariantList{QStringLiteral("Ottimo"), QStringLiteral("Ottimo")}));
    // All 2 + 3 players are there again, without the note.
    EXPECT_EQ(colonna(t, QStringLiteral("SELECT Note FROM tblGiocatoriFestival")), QVariantList(5, QVariant()));
    EXPECT_EQ(righe(t, "tblDatiTornei"), 2);
    Recordset dati = db(t).apriRecordset(QStringLiteral("tblDatiFestival"));
    // open_b runs from 1 to 20 May and encloses open_a, so both ends of the event are its dates.
    EXPECT_EQ(dati.campo(QStringLiteral("DataInizio")).toString(), QStringLiteral("01/05/2024"));
    EXPECT_EQ(dati.campo(QStringLiteral("DataFine")).toString(), QStringLiteral("20/05/2024"));
}

TEST(Omologazione, AnErrorLeavesTheEventDatabaseAsItWas) {
    AppTest t;
    membro(t, QStringLiteral("open_a"), 3);
    // The blank start date belongs to the second member, so the failure comes when the first one
    // is valid and could already have been stored.
    membro(t, QStringLiteral("open_b"), 3, QStringLiteral("S"), QStringLiteral("        "));
    evento(t, {QStringLiteral("open_a"), QStringLiteral("open_b")});
    frmFestival &f = finestra(t);
    // The error box opens inside the click, so its answer must be waiting.
    t.ui().rispondi(Risposta::OK);
    crea(t, f);
    ASSERT_FALSE(t.ui().prompts().empty());
    EXPECT_TRUE(t.ui().prompts().back().testo.startsWith(QStringLiteral("Errore n. 13\n")));
    // Neither table remains, not even with the rows of open_a: the build takes effect as a whole
    // or not at all.
    EXPECT_FALSE(db(t).esisteTabella(QStringLiteral("tblGiocatoriFestival")));
    EXPECT_FALSE(db(t).esisteTabella(QStringLiteral("tblDatiTornei")));
    EXPECT_EQ(t.app().forms().trova<frmGestidatiFestival>(), nullptr);
}

TEST(Omologazione, PlayerFilesAndEventsWithoutMembers) {
    {
        AppTest t;
        // The tournament record says 0 players, yet nine rows are expected below: the number comes
        // from the length of the player file and not from NumeroGiocatori. The incomplete record
        // at the end is dropped.
        membro(t, QStringLiteral("open_a"), 0);
        // 5000 bytes: nine whole records and a piece.
        t.installazione.scrivi(QStringLiteral("tornei\\open_a.plr"), QByteArray(5000, ' '));
        evento(t, {QStringLiteral("open_a")});
        creaTabelleOmologazione(t.app().installazione(), {}, false);
        EXPECT_EQ(righe(t, "tblGiocatoriFestival"), 9);
    }
    {
        AppTest t;
        // Here there is no .plr file. That counts as no players and is no error, and the
        // tournament still gets its row.
        membro(t, QStringLiteral("open_a"), 0);
        evento(t, {QStringLiteral("open_a")});
        creaTabelleOmologazione(t.app().installazione(), {}, false);
        EXPECT_EQ(righe(t, "tblGiocatoriFestival"), 0);
        EXPECT_EQ(righe(t, "tblDatiTornei"), 1);
    }
    {
        AppTest t;
        membro(t, QStringLiteral("open_a"), 1);
        evento(t, {QStringLiteral("open_a")});
        eliminaMembro(t.app().installazione(), QStringLiteral("open_a"));
        // The event's dates are read before the build because, with no member to take dates from,
        // the build must leave them as they are.
        const QVariantList prima = colonna(t, QStringLiteral("SELECT DataInizio FROM tblDatiFestival"));
        creaTabelleOmologazione(t.app().installazione(), {}, false);
        EXPECT_EQ(righe(t, "tblGiocatoriFestival"), 0);
        EXPECT_EQ(righe(t, "tblArbitri"), 0);
        EXPECT_EQ(colonna(t, QStringLiteral("SELECT DataInizio FROM tblDatiFestival")), prima);
    }
}

TEST(Omologazione, TheFeeCount) {
    // Twenty players, of whom two share one promotion, one has another, three need a Junior card
    // and one is exempt. The exempt player still counts in the homologation fee; the exemption is
    // a row of its own.
    std::vector<GiocatoreOneri> g(20);
    g[0].promozione = g[1].promozione = QStringLiteral("da NC a 3N");
    g[2].promozione = QStringLiteral("da 2S a 2N");
    g[3].tessera = g[4].tessera = g[5].tessera = QStringLiteral("Junior");
    g[6].esente = true;
    // The fields are kind, detail, number, unit fee and amount. "Ordinario" starts with an amount
    // of 9 to show that a row nobody matches is set back to 0, while "Tassa FIDE" keeps the number
    // it came with.
    std::vector<RigaOnere> r = {{"Quota Omologazione", "", 0, 3, 0}, {"Promozioni", "da NC a 3N", 0, 5, 0},
                                {"Promozioni", "da 2S a 2N", 0, 8, 0}, {"Promozioni", "da 1S a 2N", 0, 8, 0},
                                {"Tesseramento", "Junior", 0, 10, 0},  {"Tesseramento", "Ordinario", 0, 40, 9},
                                {"Tassa FIDE", "", 2, 20, 40},         {"Esenzione", "", 0, -3, 0},
                                {"Totale", "", 0, 0, 0}};
    // Each counted row gets number times fee, for example 3 Junior cards at 10 make 30 and 1
    // exemption at -3 makes -3. The last row becomes the sum, here 145.
    calcolaOneri(r, g);
    const double numeri[] = {20, 2, 1, 0, 3, 0, 2, 1};
    const double importi[] = {60, 10, 8, 0, 30, 0, 40, -3};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].numero, numeri[i]);
        EXPECT_EQ(r[i].importo, importi[i]);
    }
    EXPECT_EQ(r[8].importo, 60 + 10 + 8 + 30 + 40 - 3);
    // The FIDE amount is not worked out again from 2 times 20, and with one amount missing the
    // total is missing too, not a partial sum.
    r[6].importo.reset();
    calcolaOneri(r, g);
    EXPECT_FALSE(r[8].importo.has_value());

    EXPECT_EQ(contaDocumentiSostitutivi({QStringLiteral("Autocertificazione"), QStringLiteral("Straniero"),
                                         QStringLiteral("Nuova tessera"), QStringLiteral("   "), QVariant()}),
              2);
    // Rows 0 and 15 of the grid, the header and the total, have no players behind them and so no
    // query.
    EXPECT_FALSE(sorgenteDettaglioOneri(15, QStringLiteral("")).has_value());
    EXPECT_FALSE(sorgenteDettaglioOneri(0, QStringLiteral("")).has_value());
    // The quote in the detail would end a string literal if it were pasted into the statement. It
    // has to travel as a parameter, which the check on the SQL text confirms.
    const auto junior = sorgenteDettaglioOneri(10, QStringLiteral("Junior' OR 1=1"));
    ASSERT_TRUE(junior.has_value());
    EXPECT_EQ(junior->parametri, QVariantList{QStringLiteral("Junior' OR 1=1")});
    EXPECT_FALSE(junior->sql.contains(QStringLiteral("Junior")));
}

namespace {

// The event of two members of 10 and 12 players built, the data window open on it.
frmGestidatiFestival &finestraDati(AppTest &t) {
    // Both members number their players from 1 with the same names, so a draw number alone does
    // not identify a row in these tests.
    membro(t, QStringLiteral("open_a"), 10);
    membro(t, QStringLiteral("open_b"), 12);
    evento(t, {QStringLiteral("open_a"), QStringLiteral("open_b")});
    creaTabelleOmologazione(t.app().installazione(), {}, false);
    return frmGestidatiFestival::apri(t.app());
}

QVariant valore(AppTest &t, const char *colonnaGiocatore, int sorteggio, const char *torneo = "OPEN_A") {
    // A column name can't be bound and is put into the text; the values are bound. The tournament
    // is matched with a trailing * because the stored name is filled up with blanks.
    Recordset rs = db(t).apriRecordset(
        QStringLiteral("SELECT %1 FROM tblGiocatoriFestival WHERE Sorteggio = ? AND Torneo LIKE ?").arg(QLatin1String(colonnaGiocatore)),
        {sorteggio, QString::fromLatin1(torneo) + u'*'});
    // A missing row and a NULL field give the same result here.
    return rs.Eof() ? QVariant() : rs.campo(0);
}

void scegli(QComboBox *c, const QString &voce) {
    // A failed assertion leaves this helper but not the test that called it.
    const int k = c->findText(voce);
    ASSERT_GE(k, 0) << voce.toStdString();
    c->setCurrentIndex(k);
    // Setting the index from code does not emit activated, which Qt keeps for choices of the user,
    // so it is emitted by hand to reach the window's handler.
    emit c->activated(k);
}

}  // namespace

TEST(Omologazione, TheCardListAndTheMembershipBox) {
    AppTest t;
    frmGestidatiFestival &w = finestraDati(t);
    // Positions count from 0 and draw numbers from 1: position 2 is player 3 of open_a.
    w.Data1->dati().vai(2);
    scegli(w.cmbScegliTipoTessera, QStringLiteral("Agonistico"));
    EXPECT_EQ(w.Data1->dati().posizione(), 2);
    // The choice is stored at once, without a call of scrivi, and fills three columns together.
    // The yes/no column reads back as -1 for true.
    EXPECT_EQ(valore(t, "TipoTesseramentoDaFare", 3), QVariant(QStringLiteral("Agonistico")));
    EXPECT_EQ(valore(t, "Documento", 3), QVariant(QStringLiteral("Nuova tessera")));
    EXPECT_EQ(valore(t, "FareTesseramento", 3), QVariant(-1));
    EXPECT_TRUE(w.chkNuovaTessera->isChecked());
    EXPECT_FALSE(w.cmbScegliDocumento->isEnabled());
    EXPECT_EQ(w.msgTasseFSI->dati().TextMatrix(11, 3), QStringLiteral("1"));
    EXPECT_TRUE(w.cmbScegliTipoTessera->currentText().isEmpty());

    // Clearing the box changes the fields on the form; scrivi is needed before the database shows
    // it. The emptied columns then hold three blanks, not NULL.
    w.chkNuovaTessera->click();
    w.Data1->scrivi();
    EXPECT_EQ(valore(t, "TipoTesseramentoDaFare", 3), QVariant(QStringLiteral("   ")));
    EXPECT_EQ(valore(t, "Documento", 3), QVariant(QStringLiteral("   ")));
    EXPECT_TRUE(w.cmbScegliDocumento->isEnabled());

    w.Data1->dati().vai(4);
    scegli(w.cmbScegliDocumento, QStringLiteral("Autocertificazione"));
    EXPECT_EQ(w.txtAllegati->text(), QStringLiteral("1"));
    w.chkNuovaTessera->click();  // ticked
    w.chkNuovaTessera->click();  // cleared: the document stays
    w.Data1->scrivi();
    EXPECT_EQ(valore(t, "Documento", 5), QVariant(QStringLiteral("Autocertificazione")));

    // "Straniero" leaves the number of enclosures at 1, while "Ricevuta Circolo" below raises it
    // to 2.
    w.Data1->dati().vai(6);
    scegli(w.cmbScegliDocumento, QStringLiteral("Straniero"));
    EXPECT_EQ(w.txtAllegati->text(), QStringLiteral("1"));
    w.Data1->dati().vai(7);
    scegli(w.cmbScegliDocumento, QStringLiteral("Ricevuta Circolo"));
    EXPECT_EQ(w.txtAllegati->text(), QStringLiteral("2"));
}

TEST(Omologazione, PromotionsExemptionsAndMoves) {
    AppTest t;
    frmGestidatiFestival &w = finestraDati(t);
    w.Data1->dati().vai(9);
    scegli(w.cmbSceltaPromozioni, QStringLiteral("da NC a 3N"));
    EXPECT_EQ(valore(t, "PromozioneOttenuta", 10), QVariant(QStringLiteral("da NC a 3N")));
    // After a promotion the window goes back to the first player, unlike the card list, which
    // stays on its row.
    EXPECT_EQ(w.Data1->dati().posizione(), 0);
    EXPECT_EQ(w.msgTasseFSI->dati().TextMatrix(2, 3), QStringLiteral("1"));

    // The total is read before the exemption, whose negative amount must lower it.
    const double totale = w.msgTasseFSI->dati().TextMatrix(15, 5).toDouble();
    w.Data1->dati().vai(4);
    w.chkEsenzioneQuota->click();
    EXPECT_EQ(valore(t, "EsenteOmologazione", 5), QVariant(-1));
    EXPECT_EQ(colonna(t, QStringLiteral("SELECT Count(*) FROM tblGiocatoriFestival WHERE EsenteOmologazione = True")),
              QVariantList{1});
    EXPECT_EQ(w.msgTasseFSI->dati().TextMatrix(14, 3), QStringLiteral("1"));
    EXPECT_LT(w.msgTasseFSI->dati().TextMatrix(15, 5).toDouble(), totale);

    // Position 21 is the last of the 22 players: forward from there wraps to the first, and back
    // from the first wraps to the last.
    w.Data1->dati().vai(21);
    w.findChild<QAbstractButton *>(QStringLiteral("cmdAvanti"))->click();
    EXPECT_EQ(w.Data1->dati().posizione(), 0);
    w.findChild<QAbstractButton *>(QStringLiteral("cmdIndietro"))->click();
    EXPECT_EQ(w.Data1->dati().posizione(), 21);

    scegli(w.cmbQualificaArbitro, QStringLiteral("   "));
    w.Data2->scrivi();
    EXPECT_EQ(colonna(t, QStringLiteral("SELECT TitoloArbitro FROM tblArbitri")).first(), QVariant(QStringLiteral("   ")));
}

TEST(Omologazione, TheFeeDetail) {
    AppTest t;
    frmGestidatiFestival &w = finestraDati(t);
    // The draw numbers are listed out of order and belong to one member, so the detail has to
    // select the three rows and sort them by name.
    db(t).esegui(QStringLiteral("UPDATE tblGiocatoriFestival SET TipoTesseramentoDaFare = 'Junior' WHERE Sorteggio IN (3, 1, 2) AND Torneo LIKE 'OPEN_B*'"));
    // The update went past the window, so the fees are worked out again before the grid is used.
    w.subCalcolaDirittiFSI();
    // The total row shows no detail, so the grid must still be hidden when row 10, the Junior
    // card, is clicked next.
    w.msgTasseFSI->clicca(15, 1);
    EXPECT_TRUE(w.msgDettagli->isHidden());
    w.msgTasseFSI->clicca(10, 1);
    EXPECT_FALSE(w.msgDettagli->isHidden());
    const GridData &d = w.msgDettagli->dati();
    // One header row and the three players.
    ASSERT_EQ(d.Rows(), 4);
    EXPECT_EQ(d.TextMatrix(1, 1).trimmed(), QStringLiteral("GIOCATORE 01"));
    EXPECT_EQ(d.TextMatrix(3, 1).trimmed(), QStringLiteral("GIOCATORE 03"));
    EXPECT_EQ(d.ColWidth(0), 1);
    EXPECT_EQ(d.ColWidth(1), 2000);
    EXPECT_EQ(d.ColWidth(9), 1500);
}

TEST(Omologazione, TheDataWindowWithoutTables) {
    AppTest t;
    membro(t, QStringLiteral("open_a"), 2);
    evento(t, {QStringLiteral("open_a")});
    t.ui().rispondi(Risposta::OK);
    frmGestidatiFestival &w = frmGestidatiFestival::apri(t.app());
    EXPECT_EQ(t.ui().prompts().back().testo, QStringLiteral("Tabelle di omologazione assenti: eseguire prima Crea"));
    EXPECT_FALSE(w.txtFields[0]->isEnabled());
    // The event's own table exists from the creation of the event, so Data6 can open even though
    // the homologation tables are absent.
    EXPECT_TRUE(w.Data6->dati().aperta());
}

TEST(Omologazione, ScenarioOfTheAgonisticCard) {
    AppTest t;
    membro(t, QStringLiteral("open_a"), 2);
    membro(t, QStringLiteral("open_b"), 3);
    evento(t, {QStringLiteral("open_a"), QStringLiteral("open_b")});
    t.installazione.scrivi(QStringLiteral("basi\\Ultimo.plr"), "open_a\r\n");
    // The scenario gets nothing but the folder, so all it needs is on disk by now. The window is
    // awaited before its controls are used, and the tab titles have to match those on screen
    // letter by letter.
    const EsitoScenario e = eseguiScenario(QStringLiteral(
        "click cmdFestival\n"
        "click mnuArchivioAccess\n"
        "click cmdCreaDatabase\n"
        "wait-window frmGestidatiFestival\n"
        "choose SSTab1 \"Dati giocatori\"\n"
        "choose cmbScegliTipoTessera Agonistico\n"
        "choose SSTab1 \"Chisura torneo\"\n"
        "dump msgTasseFSI\n"
        "cell msgTasseFSI 11 1\n"
        "dump msgDettagli\n"), t.installazione.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // The dump separates cells with tabs; the 1 is the count of Agonistico cards, in the same row
    // 11 that is clicked for the detail.
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("\tTesseramento\tAgonistico\t1\t")));
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("GIOCATORE 01")));
}

TEST(Omologazione, TheJudgementAndTheNotesTakeSeveralLines) {
    AppTest t;
    membro(t, QStringLiteral("open_a"), 2);
    evento(t, {QStringLiteral("open_a")});
    crea(t, finestra(t));
    frmGestidatiFestival &w = frmGestidatiFestival::apri(t.app());
    ASSERT_NE(w.txtGiudizio, nullptr);
    ASSERT_NE(w.txtNote, nullptr);
    EXPECT_EQ(w.txtGiudizio->toPlainText(), QStringLiteral("Non pertinente"));

    // Typed with line breaks; stored with CR LF, as a multi-line box of the desktop stores them.
    w.txtNote->setPlainText(QStringLiteral("Prima riga\nSeconda riga\n\nQuarta"));
    w.txtGiudizio->setPlainText(QStringLiteral("Ottimo\nlavoro"));
    // The notes belong to the event and are written through Data6; the judgement belongs to the
    // arbiter and is written through Data2.
    ASSERT_TRUE(w.Data6->scrivi());
    ASSERT_TRUE(w.Data2->scrivi());
    EXPECT_EQ(colonna(t, QStringLiteral("SELECT Note FROM tblDatiFestival")),
              QVariantList{QStringLiteral("Prima riga\r\nSeconda riga\r\n\r\nQuarta")});
    EXPECT_EQ(colonna(t, QStringLiteral("SELECT Giudizio FROM tblArbitri")), QVariantList{QStringLiteral("Ottimo\r\nlavoro")});
    // Shown again as lines.
    w.Data2->primo();
    EXPECT_EQ(w.txtGiudizio->toPlainText(), QStringLiteral("Ottimo\nlavoro"));

    // No more than the column holds (Giudizio 255): the box goes back to what it had.
    w.txtGiudizio->setPlainText(QString(256, QLatin1Char('x')));
    // A text of 256 characters is refused whole, not cut to 255, so the next write stores the
    // earlier judgement again.
    EXPECT_EQ(w.txtGiudizio->toPlainText(), QStringLiteral("Ottimo\nlavoro"));
    ASSERT_TRUE(w.Data2->scrivi());
    EXPECT_EQ(colonna(t, QStringLiteral("SELECT Giudizio FROM tblArbitri")), QVariantList{QStringLiteral("Ottimo\r\nlavoro")});
}
