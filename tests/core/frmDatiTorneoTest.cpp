// The tournament base-data window: creating a tournament, correcting it, the pointer files, the
// tournament database and the messages.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <QLineEdit>

#include "core/RecordTorneo.h"
#include "core/ui/Avvio.h"
#include "core/ui/frmDatiTorneo.h"
#include "core/ui/frmTorneo.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"
#include "support/FinestraTorneo.h"

using namespace talmor;
using namespace talmor::test;
using talmor::basic::Trim;

namespace {

// Drives the base-data window as a user would: a temporary installation is filled with tournament
// and player files, the main window is opened on it, and the data window is reached by menu or by
// its static openers. The tests fill the boxes, queue the answers to the messages and press the
// accept button. They then compare what reached the disk, in the fixed-width record, the pointer
// files and the tournament database, with the state the application holds. Two tests run the same
// steps as a text scenario instead.
frmTorneo &avvia(AppTest &t) { return avviaFinestraTorneo(t); }

// Parses the first 512 bytes of the tournament's .dt3 file. Reading from disk rather than from the
// window makes the checks see what was really stored, with the padding of each field.
Record recordTorneo(AppTest &t, const QString &nome) {
    return Record(layoutRecordTorneo(), t.installazione.leggi("tornei\\" + nome + ".dt3").left(512));
}

// Presses the button, and the checks, questions and writes all happen before click returns.
// Answers must therefore be queued beforehand. After a successful acceptance the window is no
// longer among the application's forms, so a caller has to look it up again instead of using the
// old pointer.
void accetta(frmDatiTorneo &w) { w.cmdAccetta->click(); }

}  // namespace

// Follows a new tournament through its whole life in the window: the values it starts from, the
// record written, the files beside it, the pointer, the reloaded state and the database.
TEST(frmDatiTorneo, NewTournamentInheritsTheCurrentOneButNameCountsAndDates) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Vecchio", .titolo1 = "Open", .giocatori = 0, .turni = 7, .tipo = "S",
                                   .modoElo = "2 ", .archivioElo = "giov_crl"});
    frmTorneo &f = avvia(t);
    f.azione("mnuDatiNuovoTorneo")->trigger();
    frmDatiTorneo *w = t.app().forms().trova<frmDatiTorneo>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Inserimento-Correzione Dati Base Torneo"));
    // Inherited text comes with the padding of its record field: 4 characters and 26 blanks fill
    // the 30 of the first title, as 8 and 12 fill the 20 of the archive name below.
    EXPECT_EQ(w->txtTitoloTorneo1->text(), QStringLiteral("Open") + QString(26, ' '));
    EXPECT_EQ(w->cmbTipoTorneo->currentText(), QStringLiteral("S - Individuale Svizzero"));
    EXPECT_EQ(w->cmbTipoTabellaElo->currentText(), QStringLiteral("2 - Elo Tagliato Performance Intera"));
    EXPECT_EQ(w->cmbArchivioEloInUso->currentText(), QStringLiteral("giov_crl") + QString(12, ' '));
    EXPECT_EQ(w->txtNomeFileTorneo->text(), QString());
    EXPECT_EQ(w->txtNumeroTurni->text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtNumeroGiocatori->text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtDataInizio->text(), QStringLiteral("21/12/26"));
    EXPECT_EQ(w->txtDataFine->text(), QStringLiteral("21/12/26"));
    EXPECT_FALSE(w->txtNumeroGiocatoriSquadra->isHidden());
    // No group configuration was put in the installation, so the list shows this notice in place
    // of a file name.
    EXPECT_EQ(w->cmbGruppoClassifica->currentText(), QStringLiteral("Nessun gruppo presente."));
    // Opening the window created no file.
    EXPECT_FALSE(t.installazione.esiste("tornei\\.dt3"));

    w->txtNomeFileTorneo->setText("Natale");
    w->txtNumeroTurni->setText("5");
    // Both titles are typed with leading blanks because the two are stored differently: the first
    // loses them, the second keeps them.
    w->txtTitoloTorneo1->setText("   Natale 2026");
    w->txtTitoloTorneo2->setText("  Verona");
    w->txtProvincia->setText("vr");
    w->txtCircoloOrganizzatore->setText("ab");
    w->txtQualificaArbitro->setText("an");
    // An emptied validity gives two different results: a blank in the record, but "N" in the
    // database row.
    w->cmbValidita->setEditText("");
    accetta(*w);
    EXPECT_TRUE(t.ui().prompts().empty());

    Record r = recordTorneo(t, "Natale");
    EXPECT_EQ(r.get("NomeFile"), QStringLiteral("Natale") + QString(34, ' '));
    EXPECT_EQ(r.get("Titolo1"), QStringLiteral("Natale 2026") + QString(19, ' '));
    // The two leading blanks stay and count towards the width: 2 + 6 + 22 = 30.
    EXPECT_EQ(r.get("Titolo2"), QStringLiteral("  Verona") + QString(22, ' '));
    EXPECT_EQ(r.get("DataInizio"), QStringLiteral("21/12/26"));
    EXPECT_EQ(r.get("NumeroTurni"), QStringLiteral("5 "));
    EXPECT_EQ(r.get("NumeroGiocatori"), QStringLiteral("0   "));
    EXPECT_EQ(r.get("TurnoInCorso"), QStringLiteral("0 "));
    EXPECT_EQ(r.get("TurnoAttivo"), QStringLiteral("0 "));
    EXPECT_EQ(r.get("TipoAccoppiamento"), QStringLiteral("S"));
    EXPECT_EQ(r.get("TipoTabellaElo"), QStringLiteral("2 "));
    // The province, the club code and the arbiter's qualification were typed in lower case and are
    // stored in capitals.
    EXPECT_EQ(r.get("Provincia"), QStringLiteral("VR"));
    EXPECT_EQ(r.get("CircoloOrganizzatore"), QStringLiteral("AB"));
    EXPECT_EQ(r.get("QualificaArbitro"), QStringLiteral("AN "));
    EXPECT_EQ(r.get("Validita"), QStringLiteral(" "));
    EXPECT_EQ(r.get("StatusAggiornamentoElo"), QStringLiteral("N"));
    EXPECT_EQ(r.get("SquadreColoreScacchiera"), QString(QChar(0)));  // "0" boards per team: not written
    // The window has no winner to give, so the field must still be in its never-written state,
    // which is not the same as a field filled with blanks.
    EXPECT_TRUE(r.maiScritto("Vincitore"));

    // The empty team file, the pointer and the reloaded main window.
    EXPECT_TRUE(t.installazione.esiste("tornei\\Natale.sqd"));
    EXPECT_EQ(t.installazione.leggi("tornei\\Natale.sqd").size(), 0);
    EXPECT_EQ(t.installazione.leggi("basi\\Ultimo.plr"), QByteArray("Natale\r\n"));
    EXPECT_EQ(t.app().stato.NomeFile, QStringLiteral("Natale"));
    EXPECT_EQ(t.app().stato.NumeroTurni, 5);
    EXPECT_EQ(t.app().forms().trova<frmDatiTorneo>(), nullptr);

    // The database: five calendar rows of the start date, and one base-data row.
    Database db(t.installazione.percorso("tornei\\Natale.mdb"));
    Recordset cal = db.apriRecordset("tblCalendario");
    // One row for each round, so the 5 typed in the rounds box decides the count.
    EXPECT_EQ(cal.RecordCount(), 5);
    EXPECT_EQ(cal.campo("Data").toDate(), QDate(2026, 12, 21));
    EXPECT_EQ(cal.campo("Orario").toString(), QStringLiteral("15.00"));
    Recordset base = db.apriRecordset("tblDatiBaseTorneo");
    ASSERT_EQ(base.RecordCount(), 1);
    // The database text is not padded to the 30 characters of the record: the title is followed by
    // a single blank, and the empty third title below is just that blank.
    EXPECT_EQ(base.campo("Titolo1").toString(), QStringLiteral("Natale 2026 "));
    EXPECT_EQ(base.campo("Titolo3").toString(), QStringLiteral(" "));
    EXPECT_EQ(base.campo("Validita").toString(), QStringLiteral("N"));
    EXPECT_EQ(base.campo("Composizione").toString(), QStringLiteral("X"));
    EXPECT_EQ(base.campo("TipoAccoppiamento").toString(), QStringLiteral("S - Individuale Svizzero"));
    EXPECT_EQ(base.campo("NumeroTurni").toInt(), 5);
    EXPECT_EQ(base.campo("DataInizio").toDate(), QDate(2026, 12, 21));
    EXPECT_EQ(base.campo("Provincia").toString(), QStringLiteral("VR"));
    // One blank more than the 20 characters of the record's field.
    EXPECT_EQ(base.campo("Localita").toString(), QString(21, ' '));
    // The same status is the letter N in the record and the number 0 here.
    EXPECT_EQ(base.campo("StatusAggiornamentoElo").toInt(), 0);
}

// Runs each way into the window against a tournament type and checks which of the two pointers and
// whether the empty team file result from accepting. The type is set on the current tournament,
// and the window takes it from there.
TEST(frmDatiTorneo, PointerFilesByEntryAndCurrentType) {
    struct Caso {
        frmDatiTorneo::Ingresso ingresso;
        const char *tipo;
        bool ultimo, ultimoSquadre, fileSquadre;
    } casi[] = {
        {frmDatiTorneo::Ingresso::Nuovo, "A", true, false, true},
        {frmDatiTorneo::Ingresso::Nuovo, "E", true, true, true},
        {frmDatiTorneo::Ingresso::Correzione, "A", true, false, false},
        // A team tournament accepted is the current one of both areas.
        {frmDatiTorneo::Ingresso::Correzione, "E", true, true, false},
        {frmDatiTorneo::Ingresso::AltraArea, "A", true, false, true},
        {frmDatiTorneo::Ingresso::AltraArea, "F", true, true, true},
    };
    for (const Caso &c : casi) {
        AppTest t;
        scriviTorneo(t.installazione, {.nome = "Base", .turni = 3, .tipo = c.tipo});
        scriviTorneo(t.installazione, {.nome = "Altro", .turni = 3}, false);
        avvia(t);
        // Pointing elsewhere after the main window has loaded Base makes a pointer that reads Base
        // afterwards the work of the acceptance alone. Written before avvia, it would have changed
        // the tournament being loaded.
        t.installazione.scrivi("basi\\Ultimo.plr", "Altro\r\n");
        frmDatiTorneo &w = c.ingresso == frmDatiTorneo::Ingresso::Nuovo ? frmDatiTorneo::apriNuovo(t.app())
                           : c.ingresso == frmDatiTorneo::Ingresso::Correzione
                               ? frmDatiTorneo::apriCorrezione(t.app())
                               : frmDatiTorneo::apri(t.app());
        // A correction already holds the name, and its box is disabled; the other two ways in need
        // it typed.
        if (c.ingresso != frmDatiTorneo::Ingresso::Correzione) w.txtNomeFileTorneo->setText("Base");
        accetta(w);
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(int(c.ingresso)));
        // Comparing the outcome of the equality with the expected flag lets one line check both
        // that a pointer was written and that it was left alone.
        EXPECT_EQ(t.installazione.leggi("basi\\Ultimo.plr") == "Base\r\n", c.ultimo);
        EXPECT_EQ(t.installazione.leggi("basi\\UltimoSquadre.plr") == "Base\r\n", c.ultimoSquadre);
        EXPECT_EQ(t.installazione.esiste("tornei\\Base.sqd"), c.fileSquadre);
    }
}

TEST(frmDatiTorneo, CorrectionChangesOnlyTheFieldsOfTheWindow) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Prova", .titolo1 = "Uno", .turni = 9, .tipo = "A"});
    QByteArray b = t.installazione.leggi("tornei\\Prova.dt3");
    // The replacement is exactly as long as the field, 11 characters and 14 blanks for 25 bytes,
    // so no later field of the record moves.
    b.replace(162, 25, QByteArray("ROSSI MARIO              "));  // Vincitore
    b.replace(145, 4, QByteArray("1850"));                       // MediaElo
    t.installazione.scrivi("tornei\\Prova.dt3", b);
    frmTorneo &f = avvia(t);
    f.azione("mnuCorrezioneDatiTorneo")->trigger();
    frmDatiTorneo *w = t.app().forms().trova<frmDatiTorneo>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->txtNumeroGiocatoriSquadra->isHidden());
    // The name identifies the files on disk, so a correction cannot change it.
    EXPECT_FALSE(w->txtNomeFileTorneo->isEnabled());
    w->txtTitoloTorneo3->setText("Terzo");
    accetta(*w);
    Record r = recordTorneo(t, "Prova");
    // The winner and the average below were put in the file by hand and have no part in the
    // correction, so they must come through the rewrite of the record untouched.
    EXPECT_EQ(r.get("Vincitore"), QStringLiteral("ROSSI MARIO              "));
    EXPECT_EQ(r.get("MediaElo"), QStringLiteral("1850"));
    EXPECT_EQ(r.get("Titolo3"), QStringLiteral("Terzo") + QString(25, ' '));
    EXPECT_EQ(r.get("NumeroTurni"), QStringLiteral("9 "));
    EXPECT_FALSE(t.installazione.esiste("tornei\\Prova.sqd"));
    // A second acceptance leaves one base-data row, with the second values.
    f.azione("mnuCorrezioneDatiTorneo")->trigger();
    // The first acceptance closed its window, so the pointer has to be fetched again before use.
    w = t.app().forms().trova<frmDatiTorneo>();
    w->txtTitoloTorneo3->setText("Quarto");
    accetta(*w);
    Database db(t.installazione.percorso("tornei\\Prova.mdb"));
    Recordset base = db.apriRecordset("tblDatiBaseTorneo");
    EXPECT_EQ(base.RecordCount(), 1);
    EXPECT_EQ(base.campo("Titolo3").toString(), QStringLiteral("Quarto "));
    // Still one row for each of the 9 rounds after two acceptances: the calendar is replaced and
    // not added to, which would give 18.
    EXPECT_EQ(db.apriRecordset("tblCalendario").RecordCount(), 9);
}

// Each bad name or round count must stop the acceptance with its own message. "31" fits the two
// characters of the field and is refused for its value, "5x" because it is not a number.
TEST(frmDatiTorneo, NameMessagesAndCountChecks) {
    struct Caso {
        const char *nome, *turni;
        const char *messaggio;
    } casi[] = {
        {"", "5", "Nome File Torneo assente\nNon si può proseguire"},
        {"   ", "5", "Nome File Torneo assente\nNon si può proseguire"},
        {"Pro.va", "5", "Nome File Torneo irregolare\nNon si può proseguire"},
        {"a,b", "5", "Nome File Torneo irregolare\nNon si può proseguire"},
        {"a/b", "5", "Nome File Torneo irregolare\nNon si può proseguire"},
        {"Prova", "31", "Dato 'Num.Turni' non valido\nNon si può proseguire"},
        {"Prova", "5x", "Dato 'Num.Turni' non valido\nNon si può proseguire"},
    };
    for (const Caso &c : casi) {
        AppTest t;
        scriviTorneo(t.installazione, {.nome = "Base", .turni = 3});
        avvia(t);
        frmDatiTorneo &w = frmDatiTorneo::apriNuovo(t.app());
        w.txtNomeFileTorneo->setText(QString::fromUtf8(c.nome));
        w.txtNumeroTurni->setText(QString::fromUtf8(c.turni));
        t.ui().rispondi(Risposta::OK);
        accetta(w);
        // An assertion that stops the test, since the next lines index the first prompt.
        ASSERT_EQ(t.ui().prompts().size(), 1u) << c.nome;
        EXPECT_EQ(t.ui().prompts()[0].testo, QString::fromUtf8(c.messaggio));
        EXPECT_EQ(t.ui().prompts()[0].titolo, kTitoloApplicazione);
        EXPECT_NE(t.app().forms().trova<frmDatiTorneo>(), nullptr);  // the window stays open
        // This matters for the two round-count cases, whose name is valid: the count has to be
        // checked before the record is written.
        EXPECT_FALSE(t.installazione.esiste("tornei\\Prova.dt3"));
    }
}

TEST(frmDatiTorneo, ReplaceQuestionWithBothAnswers) {
    for (Risposta r : {Risposta::No, Risposta::Yes}) {
        AppTest t;
        scriviTorneo(t.installazione, {.nome = "Prova", .titolo1 = "Vecchio", .giocatori = 2, .turni = 5});
        // The stored players are what bring up the question; the correction of a tournament
        // without any goes through unasked.
        scriviGiocatori(t.installazione, "Prova", {giocatore("A"), giocatore("B")});
        frmTorneo &f = avvia(t);
        f.azione("mnuCorrezioneDatiTorneo")->trigger();
        frmDatiTorneo *w = t.app().forms().trova<frmDatiTorneo>();
        w->txtTitoloTorneo1->setText("Nuovo");
        t.ui().rispondi(r);
        accetta(*w);
        ASSERT_EQ(t.ui().prompts().size(), 1u);
        const Prompt &p = t.ui().prompts()[0];
        EXPECT_EQ(p.testo, QStringLiteral("Nome file già presente in archivio\nSostituisco?"));
        EXPECT_EQ(p.titolo, QStringLiteral("Memorizzazione dati torneo"));
        EXPECT_EQ(p.pulsanti, Pulsanti::YesNo);
        EXPECT_EQ(p.icona, Icona::Critica);
        // The second button, No, is the default, so pressing Enter without reading does not
        // overwrite the tournament.
        EXPECT_EQ(p.predefinito, 2);
        Record rec = recordTorneo(t, "Prova");
        EXPECT_EQ(Trim(rec.get("Titolo1")), r == Risposta::Yes ? QStringLiteral("Nuovo") : QStringLiteral("Vecchio"));
        // Two player records of 512 bytes each, present after either answer.
        EXPECT_EQ(t.installazione.leggi("tornei\\Prova.plr").size(), 1024);  // a correction keeps the players
        // No leaves the window open with what was typed; Yes stores it and closes the window.
        EXPECT_EQ(t.app().forms().trova<frmDatiTorneo>() != nullptr, r == Risposta::No);
    }
}

// Reusing the name of a tournament that has players must not let the old players or the old round
// file pass into the new one.
TEST(frmDatiTorneo, ANewTournamentReplacingOneWithPlayersStartsClean) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Prova", .giocatori = 2, .turni = 5, .turnoInCorso = 1});
    scriviGiocatori(t.installazione, "Prova", {giocatore("A"), giocatore("B")});
    // A second kind of leftover, so that removing only the player file would not be enough.
    t.installazione.scrivi("tornei\\Prova.1", "1\r\n2\r\n");
    frmTorneo &f = avvia(t);
    f.azione("mnuDatiNuovoTorneo")->trigger();
    frmDatiTorneo *w = t.app().forms().trova<frmDatiTorneo>();
    w->txtNomeFileTorneo->setText("Prova");
    t.ui().rispondi(Risposta::Yes);
    accetta(*w);
    EXPECT_FALSE(t.installazione.esiste("tornei\\Prova.plr"));
    EXPECT_FALSE(t.installazione.esiste("tornei\\Prova.1"));
    EXPECT_EQ(t.app().stato.NumeroGiocatori, 0);
    Database db(t.installazione.percorso("tornei\\Prova.mdb"));
    // The rounds box of a new tournament starts at 0 and is not touched here, so the calendar has
    // no rows even though the replaced tournament had 5 rounds.
    EXPECT_EQ(db.apriRecordset("tblCalendario").RecordCount(), 0);
}

TEST(frmDatiTorneo, CorrectionRefusesAPlayerCountThatDisagreesWithThePlayerFile) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Prova", .giocatori = 2, .turni = 5});
    scriviGiocatori(t.installazione, "Prova", {giocatore("A"), giocatore("B")});
    avvia(t);
    frmDatiTorneo &w = frmDatiTorneo::apriCorrezione(t.app());
    // The player file holds two records, so 3 disagrees with it and the acceptance stops at this
    // count.
    w.txtNumeroGiocatori->setText("3");
    t.ui().rispondi(Risposta::OK);
    accetta(w);
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_EQ(t.ui().prompts()[0].testo, QStringLiteral("Dato 'Num. Gioc.' non valido\nNon si può proseguire"));
}

// "Turno att." set back below the stored round asks first; No writes nothing, Yes goes on to the
// replace question. Kept or raised, the round asks nothing more.
TEST(frmDatiTorneo, SettingTheCurrentRoundBackAsksFirst) {
    struct Caso {
        const char *turno;
        std::vector<Risposta> risposte;
        // The questions expected, in the order they are asked; a No to the first ends the list
        // there.
        QStringList domande;
        // The round as the record holds it afterwards, padded to the two characters of its field.
        const char *registrato;
    } casi[] = {
        {"1", {Risposta::No}, {"Riportare il turno attivo da 5 a 1?"}, "5 "},
        {"1", {Risposta::Yes, Risposta::Yes},
         {"Riportare il turno attivo da 5 a 1?", "Nome file già presente in archivio\nSostituisco?"}, "1 "},
        {"5", {Risposta::Yes}, {"Nome file già presente in archivio\nSostituisco?"}, "5 "},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.risposte.size());
        AppTest t;
        scriviTorneo(t.installazione, {.nome = "Prova", .giocatori = 2, .turni = 7, .turnoInCorso = 5, .turnoAttivo = 5});
        // With players stored, the replace question comes too, after the one about the round.
        scriviGiocatori(t.installazione, "Prova", {giocatore("A"), giocatore("B")});
        avvia(t);
        frmDatiTorneo &w = frmDatiTorneo::apriCorrezione(t.app());
        w.txtTurnoInCorso->setText(QString::fromUtf8(c.turno));
        for (Risposta r : c.risposte) t.ui().rispondi(r);
        accetta(w);
        QStringList domande;
        for (const Prompt &p : t.ui().prompts()) domande << p.testo;
        // Comparing whole lists checks the number and order of the questions as well as their
        // texts, so an extra question fails the test.
        EXPECT_EQ(domande, c.domande);
        const Prompt &prima = t.ui().prompts()[0];
        // When the round is kept at 5 the first prompt is the replace question, so these checks
        // apply only to the cases that set it back.
        if (QString::fromUtf8(c.turno) == "1") {
            EXPECT_EQ(prima.pulsanti, Pulsanti::YesNo);
            EXPECT_EQ(prima.predefinito, 2);
            EXPECT_EQ(prima.titolo, QStringLiteral("Memorizzazione dati torneo"));
        }
        EXPECT_EQ(recordTorneo(t, "Prova").get("TurnoInCorso"), QString::fromUtf8(c.registrato));
    }
}

// Checks how the two lists are filled: the archives from the distinct names used in the ratings
// table, the groups from the text files in their folder.
TEST(frmDatiTorneo, ListsOfArchivesAndGroupConfigurations) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Prova", .turni = 5});
    {
        Database db(t.installazione.percorso("archivi\\database.mdb"));
        // Two of the three rows name the same archive, which must appear once in the list.
        for (auto [codice, archivio] : {std::pair{1, "vescora"}, std::pair{2, "lampo"}, std::pair{3, "vescora"}})
            db.esegui("INSERT INTO ArchivioElo (IdCodice, idArchivio, EloCorrente, KappaCorrente) VALUES (?, ?, 1500, 20)",
                      {codice, QString::fromUtf8(archivio)});
    }
    t.installazione.scrivi("Gruppi_Classifica\\Zeta.txt", "");
    t.installazione.scrivi("Gruppi_Classifica\\alfa.txt", "");
    // The same base name with another extension, to show that only .txt files are listed.
    t.installazione.scrivi("Gruppi_Classifica\\alfa.grp", "");
    avvia(t);
    frmDatiTorneo &w = frmDatiTorneo::apriNuovo(t.app());
    QStringList archivi;
    for (int i = 0; i < w.cmbArchivioEloInUso->count(); ++i) archivi << w.cmbArchivioEloInUso->itemText(i);
    // Sorted here because the order in which the window lists the archives is not part of the
    // check.
    archivi.sort();
    EXPECT_EQ(archivi, (QStringList{"lampo", "vescora"}));
    ASSERT_EQ(w.cmbGruppoClassifica->count(), 2);
    // alfa comes before Zeta, so letter case does not count in the order; by character code the
    // capital Z would come first.
    EXPECT_EQ(w.cmbGruppoClassifica->itemText(0), QStringLiteral("alfa.txt"));
    EXPECT_EQ(w.cmbGruppoClassifica->currentText(), QStringLiteral("Zeta.txt"));
}

TEST(frmDatiTorneo, EndDateTakesTheStartDateWhenItIsNoDate) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Prova", .turni = 5});
    avvia(t);
    frmDatiTorneo &w = frmDatiTorneo::apriNuovo(t.app());
    for (auto [fine, attesa] : {std::pair{"00/00/00", "03/01/27"}, std::pair{"boh", "03/01/27"},
                                std::pair{"05/01/27", "05/01/27"}}) {
        // The start date is set again on each pass, and the end date differs: two texts that are
        // no date take 03/01/27, while the valid 05/01/27 stays.
        w.txtDataInizio->setText("03/01/27");
        w.txtDataFine->setText(fine);
        // The handler is called directly, so the test does not depend on real focus changes.
        w.txtDataInizio_LostFocus();
        EXPECT_EQ(w.txtDataFine->text(), QString::fromUtf8(attesa));
    }
}

TEST(frmDatiTorneo, NewTournamentAsAScenario) {
    InstallazioneTemp inst;
    // With no current tournament the program begins by asking for a file, so the script has to
    // cancel that request before it can reach the menu.
    EsitoScenario e = eseguiScenario(QStringLiteral("file-cancel\n"
                                                    "click mnuDatiNuovoTorneo\n"
                                                    "set txtNomeFileTorneo Prova\n"
                                                    "click cmdAccetta\n"
                                                    "dump sbStatusBar\n"),
                                     inst.cartella());
    EXPECT_EQ(e.codice, 0) << e.uscita.toStdString();
    // Only the end is compared, because the output begins with the line of the file request. The
    // round numbers are padded on the left to two characters.
    EXPECT_TRUE(e.uscita.endsWith(QStringLiteral(" |    |  | Turno n.  0 di  0 | Prova\n"))) << e.uscita.toStdString();
}

// The count typed in "Num. Gioc." is not the tournament's: the player file's is, so a new
// tournament takes its players whatever the box held.
TEST(frmDatiTorneo, NewTournamentWithAPlayerCountTypedTakesItsPlayers) {
    InstallazioneTemp inst;
    QString script = QStringLiteral("file-cancel\n"
                                    "click mnuDatiNuovoTorneo\n"
                                    "set txtNomeFileTorneo Prova\n"
                                    "set txtNumeroTurni 5\n"
                                    "set txtNumeroGiocatori 18\n"
                                    "click cmdAccetta\n"
                                    "dump sbStatusBar\n"
                                    "click mnuIscrizioni\n");
    // Adds the steps for one player at a time, opening the individual form again for each name.
    for (const char *nome : {"rossi mario", "verdi ugo", "neri pia"})
        script += QStringLiteral("click cmdIscrizioneIndividuale\n"
                                 "set frmDatiIndividualiGiocatore.txtCognomeNome \"%1\"\n"
                                 "click cmdAccettaDati\n")
                      .arg(QString::fromUtf8(nome));
    EsitoScenario e = eseguiScenario(script, inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // The whole output is compared, so any further prompt, such as a complaint about the 18 typed,
    // would fail the test.
    EXPECT_EQ(e.uscita, QStringLiteral("PROMPT file-open Scelta torneo. | \n"
                                       " |    |  | Turno n.  0 di  5 | Prova\n"));
    EXPECT_EQ(inst.leggi("tornei\\Prova.plr").size(), 3 * 512);
    const QStringList nomi = [&] {
        QStringList l;
        for (const Record &g : leggiGiocatori(inst, "Prova")) l << Trim(g.get("CognomeNome"));
        return l;
    }();
    // The names come back in the order of entry and in capitals.
    EXPECT_EQ(nomi, (QStringList{"ROSSI MARIO", "VERDI UGO", "NERI PIA"}));
    Record r(layoutRecordTorneo(), inst.leggi("tornei\\Prova.dt3").left(512));
    // The count follows the three players entered; the 18 typed has left no trace.
    EXPECT_EQ(Trim(r.get("NumeroGiocatori")), QStringLiteral("3"));
}

TEST(frmDatiTorneo, BoxesTakeNoMoreCharactersThanTheirFields) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Prova", .turni = 9, .tipo = "A"});
    frmTorneo &f = avvia(t);
    f.azione("mnuCorrezioneDatiTorneo")->trigger();
    frmDatiTorneo *w = t.app().forms().trova<frmDatiTorneo>();
    ASSERT_NE(w, nullptr);
    struct Caso {
        QLineEdit *casella;
        const char *campo;
        // The expected width is written out here and compared with the record layout as well, so a
        // change in either the layout or the box shows up.
        int larghezza;
    } casi[] = {{w->txtCircoloOrganizzatore, "CircoloOrganizzatore", 2}, {w->txtProvincia, "Provincia", 2},
                {w->txtTitoloTorneo1, "Titolo1", 30},     {w->txtLuogo, "Localita", 20},
                {w->txtArbitro, "Arbitro", 20},           {w->txtQualificaArbitro, "QualificaArbitro", 3},
                {w->txtNumeroTurni, "NumeroTurni", 2},     {w->txtTitoloPerStampe, "Denominazione", 20}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(layoutRecordTorneo().larghezza(c.campo), c.larghezza);
        c.casella->clear();
        // The text has 33 characters, more than the widest field's 30, so every box has to cut it.
        // The limit counts characters, so the accented letter is one although it takes two bytes
        // in UTF-8.
        c.casella->insert(QString::fromUtf8("CS Forlì e dintorni della Romagna"));  // as typed
        EXPECT_EQ(c.casella->text(), QString::fromUtf8("CS Forlì e dintorni della Romagna").left(c.larghezza));
    }
    // The combos whose entries fit their fields take no more than the field either.
    const std::pair<QComboBox *, int> combo[] = {
        {w->cmbRegolamento, 10}, {w->cmbComposizioneTorneo, 14}, {w->cmbArchivioEloInUso, 20}};
    // The tournament type is not in this list because its entries, such as "S - Individuale
    // Svizzero", are longer than the single letter stored.
    for (const auto &[c, larghezza] : combo) {
        SCOPED_TRACE(c->objectName().toStdString());
        // lineEdit() is null for a combo that is not editable, so these three must stay editable.
        c->lineEdit()->clear();
        c->lineEdit()->insert(QString::fromUtf8("CS Forlì e dintorni della Romagna"));
        EXPECT_EQ(c->currentText(), QString::fromUtf8("CS Forlì e dintorni della Romagna").left(larghezza));
    }
    // A date is typed whole, with a four-digit year at most: it is read as a date before the record
    // takes it.
    w->txtDataInizio->clear();
    w->txtDataInizio->insert("21/12/2026");
    EXPECT_EQ(w->txtDataInizio->text(), QStringLiteral("21/12/2026"));
    w->txtDataFine->clear();
    // Cut after ten characters, which is a full date with a four-digit year; the time typed after
    // it is lost.
    w->txtDataFine->insert("21/12/2026 ore 15");
    EXPECT_EQ(w->txtDataFine->text(), QStringLiteral("21/12/2026"));
}

// A date that is not a date is refused before anything is written; a date is stored in the
// record's form, day/month/two-digit year.
TEST(frmDatiTorneo, DatesAreRefusedUnlessTheyAreDates) {
    struct Caso {
        const char *inizio, *fine;
        const char *registrati;  // the record's two dates, or nullptr for "Data non valida"
    } casi[] = {
        {"domani", "21/12/26", nullptr},
        {"21/12/26", "32/13/27", nullptr},
        {"31/02/27", "", nullptr},
        {"21/12/2026", "1/2/27", "21/12/2601/02/27"},
        {"", "", "                "},
    };
    // The cases cover a word, an impossible month and a well-formed date that the calendar does
    // not have, 31 February. Two empty boxes are accepted and stored as blanks.
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.inizio);
        AppTest t;
        scriviTorneo(t.installazione, {.nome = "Base", .turni = 3});
        avvia(t);
        frmDatiTorneo &w = frmDatiTorneo::apriNuovo(t.app());
        w.txtNomeFileTorneo->setText("Prova");
        w.txtDataInizio->setText(QString::fromUtf8(c.inizio));
        w.txtDataFine->setText(QString::fromUtf8(c.fine));
        // An answer is queued only where a message is expected; the other cases must finish
        // without any.
        if (!c.registrati) t.ui().rispondi(Risposta::OK);
        accetta(w);
        if (!c.registrati) {
            ASSERT_EQ(t.ui().prompts().size(), 1u);
            EXPECT_EQ(t.ui().prompts()[0].testo, QStringLiteral("Data non valida"));
            EXPECT_EQ(t.ui().prompts()[0].icona, Icona::Critica);
            EXPECT_NE(t.app().forms().trova<frmDatiTorneo>(), nullptr);
            EXPECT_FALSE(t.installazione.esiste("tornei\\Prova.dt3"));
            // A refused date leaves no record, so there is nothing to read back.
            continue;
        }
        EXPECT_TRUE(t.ui().prompts().empty());
        const Record r = recordTorneo(t, "Prova");
        // The two 8-character fields are joined for one comparison: 21/12/2026 becomes 21/12/26
        // and 1/2/27 becomes 01/02/27, giving "21/12/2601/02/27".
        EXPECT_EQ(r.get("DataInizio") + r.get("DataFine"), QString::fromUtf8(c.registrati));
    }
}

// Fields written only in part (a text, then the zero bytes of a field never written) show their
// text without the zero bytes; the record keeps them until the window writes the field.
TEST(frmDatiTorneo, CorrectionShowsNoCodeZero) {
    AppTest t;
    scriviTorneo(t.installazione, {.nome = "Prova", .turni = 5});
    QByteArray b = t.installazione.leggi("tornei\\Prova.dt3");
    const LayoutRecord &l = layoutRecordTorneo();
    // Four letters and 26 zero bytes fill the 30 of the field, as 4 and 16 fill the 20 of the next
    // one, so the rest of the record keeps its offsets.
    b.replace(l.offset("Titolo2"), 30, QByteArray("Open") + QByteArray(26, '\0'));
    b.replace(l.offset("Localita"), 20, QByteArray("Roma") + QByteArray(16, '\0'));
    t.installazione.scrivi("tornei\\Prova.dt3", b);
    avvia(t);
    frmDatiTorneo &w = frmDatiTorneo::apriCorrezione(t.app());
    EXPECT_EQ(w.txtTitoloTorneo2->text(), QStringLiteral("Open"));
    EXPECT_EQ(w.txtLuogo->text(), QStringLiteral("Roma"));
    // Accepted with those two boxes untouched, the fields keep their stored bytes; a changed one is
    // written as typed.
    w.txtArbitro->setText(QStringLiteral("Bianchi"));
    accetta(w);
    const QByteArray dopo = t.installazione.leggi("tornei\\Prova.dt3");
    // Had the window written back the shown text, blanks would have taken the place of the zero
    // bytes.
    EXPECT_EQ(dopo.mid(l.offset("Titolo2"), 30), QByteArray("Open") + QByteArray(26, '\0'));
    EXPECT_EQ(dopo.mid(l.offset("Localita"), 20), QByteArray("Roma") + QByteArray(16, '\0'));
    EXPECT_EQ(dopo.mid(l.offset("Arbitro"), 7), QByteArray("Bianchi"));
}
