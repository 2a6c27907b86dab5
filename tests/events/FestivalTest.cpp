// The event store and the event window: creating and opening events, adding and removing members,
// the member grid and strip, and the moves to the main window and the base-data window.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <map>

#include "core/RecordTorneo.h"
#include "core/ui/Avvio.h"
#include "core/ui/frmDatiTorneo.h"
#include "core/ui/frmTorneo.h"
#include "events/Festival.h"
#include "events/ui/frmFestival.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "platform/Record.h"
#include "platform/Percorsi.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "support/Fotografia.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// A tournament record tornei\<stem>.dt3 with the given fields.
void scriviRecord(AppTest &t, const QString &stem, const std::map<std::string, QString> &campi) {
    // A field that campi does not name keeps the value of a fresh record. NomeFile is set before
    // the loop, so an entry of that name in campi would replace the stem.
    Record r(layoutRecordTorneo());
    r.set("NomeFile", stem);
    for (const auto &[nome, valore] : campi) r.set(nome, valore);
    t.installazione.scrivi(QStringLiteral("tornei\\") + stem + QStringLiteral(".dt3"), r.byte());
}

// Loading the window already reads basi\Ultimo.fst and fills the grid and the strip, so a test
// that wants an event open from the start must write its files before this call.
frmFestival &finestra(AppTest &t) { return t.app().forms().carica<frmFestival>(); }

// An ASSERT leaves only the function it stands in. When the action is missing or disabled the test
// is marked as failed, but the caller goes on with its next line.
void trigger(frmFestival &f, const char *nome) {
    QAction *a = f.azione(QString::fromUtf8(nome));
    ASSERT_NE(a, nullptr) << nome;
    ASSERT_TRUE(a->isEnabled()) << nome;
    a->trigger();
}

// A new event through the window, with its name typed into the box.
frmFestival &nuovoEvento(AppTest &t, const QString &nome) {
    frmFestival &f = finestra(t);
    // The reply has to wait in the queue before the trigger, because the prompt is raised and
    // answered while the action runs.
    t.ui().rispondiInput(nome);
    trigger(f, "mnuNuovoFestival");
    return f;
}

// Adds a member as the user would, by choosing its record in the file dialog. Only the file choice
// is queued here: a caller that expects a message as well, such as a refused duplicate, must queue
// that answer before calling.
void aggiungi(AppTest &t, frmFestival &f, const QString &stem) {
    t.ui().rispondiFile(t.installazione.percorso(QStringLiteral("tornei\\") + stem + QStringLiteral(".dt3")));
    trigger(f, "mnuAggiungiTorneo");
}

// Removal takes two steps. The menu action fills and shows lstElenco, then a click on an entry
// asks for confirmation and acts on the answer r. The entry must exist exactly as spelled in voce,
// or the helper stops before it queues an answer.
void elimina(AppTest &t, frmFestival &f, const QString &voce, Risposta r) {
    trigger(f, "mnuEliminaTorneo");
    auto items = f.lstElenco()->findItems(voce, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << voce.toStdString();
    t.ui().rispondi(r);
    // Emitting the signal stands in for the mouse click, so the list need not be painted or have a
    // position on screen.
    emit f.lstElenco()->itemClicked(items.first());
}

// Reads one column from the event file itself through a connection of its own, so a test checks
// what was stored and not what the window shows. Values come in the order in which the table
// returns its rows.
QStringList colonna(AppTest &t, const QString &evento, const QString &tabella, const QString &campo) {
    Database db(t.installazione.percorso(QStringLiteral("Festival\\") + evento + QStringLiteral(".mdb")));
    QStringList v;
    for (Recordset rs = db.apriRecordset(tabella); !rs.Eof(); rs.MoveNext()) v << rs.campo(campo).toString();
    return v;
}

// The event Festa of two playable tournaments, open_a (5 rounds) and open_b (7 rounds).
frmFestival &dueMembri(AppTest &t) {
    // The numbers of rounds differ on purpose: after a move to the main window, NumeroTurni tells
    // which of the two records was loaded. The order of adding also matters, as open_a takes strip
    // column 1 and open_b column 2.
    scriviTorneo(t.installazione, {.nome = "open_a", .turni = 5}, false);
    scriviTorneo(t.installazione, {.nome = "open_b", .turni = 7}, false);
    frmFestival &f = nuovoEvento(t, QStringLiteral("Festa"));
    aggiungi(t, f, QStringLiteral("open_a"));
    aggiungi(t, f, QStringLiteral("open_b"));
    return f;
}

}  // namespace

TEST(Festival, ANewEventIsACopyOfTheTemplateAndBecomesCurrent) {
    AppTest t;
    frmFestival &f = nuovoEvento(t, QStringLiteral("Estate2025"));
    const auto &p = t.ui().prompts().back();
    EXPECT_EQ(p.tipo, QStringLiteral("input"));
    EXPECT_EQ(p.testo, QStringLiteral("Inserisci Nome File da Utilizzare"));
    EXPECT_EQ(p.titolo, QStringLiteral("Nuovo Festival"));
    EXPECT_EQ(p.testoIniziale, QStringLiteral("NomeFile"));
    // The comparison is byte for byte, so it also shows that opening the new event in the window
    // writes nothing into it.
    EXPECT_EQ(t.installazione.leggi(QStringLiteral("Festival\\Estate2025.mdb")),
              t.installazione.leggi(QStringLiteral("archivi\\tariffafsi.mdb")));
    // The pointer file holds the bare name, without folder or extension, ended by a carriage
    // return and a line feed.
    EXPECT_EQ(t.installazione.leggi(QStringLiteral("basi\\Ultimo.fst")), QByteArray("Estate2025\r\n"));
    EXPECT_EQ(f.txtTitoloFestival()->text(), QStringLiteral("Estate2025"));
    // The one row is the heading. Members start at row 1, so an event with n members has n + 1
    // rows.
    EXPECT_EQ(f.msgInformazioniTornei()->dati().Rows(), 1);
    EXPECT_TRUE(f.msgScegliTorneo()->isHidden());
}

TEST(Festival, TheTemplateHoldsTheEmptyTablesAndTheFifteenFeeRows) {
    AppTest t;
    Database db(t.installazione.percorso(QStringLiteral("archivi\\tariffafsi.mdb")));
    EXPECT_EQ(db.apriRecordset(QStringLiteral("tblNomeFileTornei")).RecordCount(), 0);
    EXPECT_EQ(db.apriRecordset(QStringLiteral("tblDatiFestival")).RecordCount(), 0);
    // The template must not carry this table, although the other event tables are there from the
    // start.
    EXPECT_FALSE(db.esisteTabella(QStringLiteral("tblDatiTornei")));
    QStringList righe;
    double omologazione = 0, esenzione = 0;
    for (Recordset rs = db.apriRecordset(QStringLiteral("tblOneriOmologazione")); !rs.Eof(); rs.MoveNext()) {
        const QString tipo = rs.campo(QStringLiteral("TipoQuota")).toString();
        // The two columns are joined by a slash to check both at once. A row without a detail ends
        // in the slash, as in "Totale/".
        righe << tipo + QStringLiteral("/") + rs.campo(QStringLiteral("Dettaglio")).toString();
        EXPECT_EQ(rs.campo(QStringLiteral("Numero")), QVariant(0)) << tipo.toStdString();
        EXPECT_EQ(rs.campo(QStringLiteral("Importo")).toDouble(), 0.0);
        // A null would also convert to 0.0 and pass the check above, so the presence of a stored
        // zero is tested separately.
        EXPECT_FALSE(rs.campo(QStringLiteral("Importo")).isNull());
        if (tipo == QLatin1String("Quota Omologazione")) omologazione = rs.campo(QStringLiteral("Quota")).toDouble();
        if (tipo == QLatin1String("Esenzione")) esenzione = rs.campo(QStringLiteral("Quota")).toDouble();
    }
    // The list is compared in sequence, so the order of the rows in the template is part of what
    // is fixed here, not just their presence.
    EXPECT_EQ(righe, (QStringList{"Quota Omologazione/", "Promozioni/da NC a 3N", "Promozioni/da NC a 2N",
                                  "Promozioni/da 2S a 3N", "Promozioni/da 2S a 2N", "Promozioni/da 1S a 3N",
                                  "Promozioni/da 1S a 2N", "Promozioni/da 3N a 2N", "Tesseramento/Ordinario",
                                  "Tesseramento/Junior", "Tesseramento/Agonistico", "Tesseramento/Integrazione",
                                  "Tassa FIDE/", "Esenzione/", "Totale/"}));
    EXPECT_GT(omologazione, 0);
    // The exemption carries the same quota as the approval fee with the sign turned, so one of
    // each adds up to zero. The amount itself is left open, and only its sign and this relation
    // are fixed.
    EXPECT_EQ(esenzione, -omologazione);
}

TEST(Festival, ReplacingAnExistingEvent) {
    for (Risposta r : {Risposta::No, Risposta::Yes}) {
        AppTest t;
        // The old content is not a database at all. It serves as a marker: if it is still there,
        // the file was not touched.
        t.installazione.scrivi(QStringLiteral("Festival\\Estate2025.mdb"), "vecchio");
        frmFestival &f = finestra(t);
        t.ui().rispondiInput(QStringLiteral("Estate2025"));
        // Two answers are waiting at this point. The name goes to the input box, and r goes to the
        // question that follows because the file exists.
        t.ui().rispondi(r);
        trigger(f, "mnuNuovoFestival");
        const auto &p = t.ui().prompts().back();
        EXPECT_EQ(p.testo, QStringLiteral("Nome file già presente in archivio\nSostituisco?"));
        EXPECT_EQ(p.pulsanti, Pulsanti::YesNo);
        EXPECT_EQ(p.icona, Icona::Critica);
        // The second button is the default, so pressing Enter without reading keeps the old event.
        EXPECT_EQ(p.predefinito, 2);
        if (r == Risposta::No) {
            EXPECT_EQ(t.installazione.leggi(QStringLiteral("Festival\\Estate2025.mdb")), QByteArray("vecchio"));
            // A refusal also leaves the pointer unwritten: the event that was not replaced does
            // not become the current one.
            EXPECT_FALSE(t.installazione.esiste(QStringLiteral("basi\\Ultimo.fst")));
        } else {
            EXPECT_EQ(t.installazione.leggi(QStringLiteral("Festival\\Estate2025.mdb")),
                      t.installazione.leggi(QStringLiteral("archivi\\tariffafsi.mdb")));
        }
    }
}

TEST(Festival, UnusableNewNamesWriteNothing) {
    struct Caso {
        const char *risposta;
        // An empty name counts as a cancelled box and ends without a message. A name with a path
        // in it, one with a comma and one of blanks only are each refused with an error.
        bool messaggio;
    } casi[] = {{"", false}, {"..\\archivi\\database", true}, {"a,b", true}, {"   ", true}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.risposta);
        AppTest t;
        const auto prima = fotografia(t.installazione);
        // Answers are matched by kind and not by the order of queueing: this OK is queued before
        // the name, yet the name is asked for first.
        if (c.messaggio) t.ui().rispondi(Risposta::OK);
        nuovoEvento(t, QString::fromUtf8(c.risposta));
        // One prompt is the input box alone, two are the box and the error. The exact count also
        // catches a question too many.
        ASSERT_EQ(t.ui().prompts().size(), c.messaggio ? 2u : 1u);
        if (c.messaggio) {
            EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("Nome File irregolare\nNon si può proseguire"));
            EXPECT_EQ(t.ui().prompts().back().icona, Icona::Critica);
        }
        // The snapshots cover the whole installation, so a half-made event file or a changed
        // pointer would show up as a difference.
        EXPECT_EQ(differenze(prima, fotografia(t.installazione)), QStringList());
    }
}

TEST(Festival, OpeningAnEventTakesTheChosenFileNameLessItsExtension) {
    AppTest t;
    nuovoEvento(t, QStringLiteral("Estate2025"));
    // The second event is now the current one, so opening Estate2025 below has to change the
    // pointer for the test to pass.
    nuovoEvento(t, QStringLiteral("Inverno"));
    frmFestival &f = finestra(t);
    t.ui().rispondiFile(t.installazione.percorso(QStringLiteral("Festival\\Estate2025.mdb")));
    trigger(f, "mnuApriFestival");
    const auto &p = t.ui().prompts().back();
    EXPECT_EQ(p.titolo, QStringLiteral("Scelta Competizione a gare plurim."));
    EXPECT_EQ(p.filtro, QStringLiteral("File festival .mdb (*.mdb) |*.mdb|"));
    EXPECT_EQ(QFileInfo(p.cartella).fileName(), QStringLiteral("Festival"));
    EXPECT_EQ(t.installazione.leggi(QStringLiteral("basi\\Ultimo.fst")), QByteArray("Estate2025\r\n"));
    EXPECT_EQ(f.txtTitoloFestival()->text(), QStringLiteral("Estate2025"));
    // Cancel changes nothing.
    t.ui().annullaFile();
    trigger(f, "mnuApriFestival");
    EXPECT_EQ(t.installazione.leggi(QStringLiteral("basi\\Ultimo.fst")), QByteArray("Estate2025\r\n"));
}

TEST(Festival, TheFirstMemberSeedsTheEventDataAndLaterOnesDoNot) {
    AppTest t;
    scriviRecord(t, QStringLiteral("open_a"),
                 {{"Denominazione", "Open A"}, {"DataInizio", "12/05/24"}, {"DataFine", "14/05/24"},
                  {"Localita", "Forli"}, {"Provincia", "FC"}, {"Responsabile", "Rossi Mario"},
                  {"TelResponsabile", "0543123456"}, {"CircoloOrganizzatore", "ZZ"}});
    // This record lacks most of the fields, so if a later member did overwrite the event data, the
    // values checked below would be lost.
    scriviRecord(t, QStringLiteral("open_b"), {{"Denominazione", "Open B"}});
    frmFestival &f = nuovoEvento(t, QStringLiteral("Estate2025"));
    aggiungi(t, f, QStringLiteral("open_a"));
    const auto &p = t.ui().prompts().back();
    EXPECT_EQ(p.titolo, QStringLiteral("Scelta torneo."));
    EXPECT_EQ(p.filtro, QStringLiteral("File Torneo Morvel (*.dt3)|*.dt3|"));
    EXPECT_EQ(p.indiceFiltro, 1);
    aggiungi(t, f, QStringLiteral("open_b"));
    EXPECT_EQ(colonna(t, "Estate2025", "tblNomeFileTornei", "NomeFile"), (QStringList{"open_a", "open_b"}));
    Database db(t.installazione.percorso(QStringLiteral("Festival\\Estate2025.mdb")));
    Recordset rs = db.apriRecordset(QStringLiteral("tblDatiFestival"));
    // The check for a single row comes first because it is what shows that the second member added
    // no row of its own.
    ASSERT_EQ(rs.RecordCount(), 1);
    // Texts are stored with the padding of their fixed-width record fields: "Open A" becomes 20
    // characters, the telephone number 14. The column names differ from the record's in places, as
    // Responsabile feeds NomeResponsabile. ITA is filled in although the test sets no nation, and
    // the organiser code ZZ ends up as a line of dashes.
    const std::pair<const char *, QString> attesi[] = {
        {"Denominazione", QStringLiteral("Open A").leftJustified(20)},
        {"DataInizio", QStringLiteral("12/05/24")},
        {"DataFine", QStringLiteral("14/05/24")},
        {"Localita", QStringLiteral("Forli").leftJustified(20)},
        {"Provincia", QStringLiteral("FC")},
        {"NazioneFIDE", QStringLiteral("ITA")},
        {"NomeResponsabile", QStringLiteral("Rossi Mario").leftJustified(20)},
        {"TelefonoResponsabile", QStringLiteral("0543123456").leftJustified(14)},
        {"CircoloOrganizzatore", QStringLiteral("------------")},
    };
    for (const auto &[campo, valore] : attesi) EXPECT_EQ(rs.campo(QString::fromUtf8(campo)).toString(), valore) << campo;
    // The note is stored as a null and not as an empty text, a difference that toString alone
    // would hide.
    EXPECT_TRUE(rs.campo(QStringLiteral("Note")).isNull());
    // The grid and the strip show both members in order.
    const GridData &g = f.msgInformazioniTornei()->dati();
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("open_a"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("open_b"));
    EXPECT_EQ(g.RowHeight(1), 500);
    const GridData &s = f.msgScegliTorneo()->dati();
    // Column 0 of the strip is a narrow blank, so the member in grid row n stands in strip column
    // n.
    EXPECT_EQ(s.riga(0), (QStringList{"", QStringLiteral("Open A").leftJustified(20), QStringLiteral("Open B").leftJustified(20)}));
    EXPECT_EQ(s.ColWidth(0), 10);
    EXPECT_EQ(s.ColWidth(2), 1000);
    // The width follows the number of members: 1000 twips for each column plus 400, so two members
    // give 2 * 1000 + 400 = 2400.
    EXPECT_EQ(f.msgScegliTorneo()->larghezzaTwips(), 2400);
    EXPECT_FALSE(f.msgScegliTorneo()->isHidden());
    EXPECT_GE(f.msgScegliTorneo()->altoTwips(), 6800);
}

TEST(Festival, AStemInOtherLettersIsTheSameMemberAndRemovalIsByExactStem) {
    AppTest t;
    scriviRecord(t, QStringLiteral("Coppa"), {});
    frmFestival &f = nuovoEvento(t, QStringLiteral("Festa"));
    aggiungi(t, f, QStringLiteral("Coppa"));
    // The bytes are kept so that each refusal below can be shown to leave the file as it was,
    // beyond the list of members being equal.
    const QByteArray evento = t.installazione.leggi(QStringLiteral("Festival\\Festa.mdb"));
    // Names of files match without regard to case: "COPPA" names the files of the member "Coppa".
    for (const char *altro : {"COPPA", "coppa", "Coppa"}) {
        const size_t prima = t.ui().prompts().size();
        t.ui().rispondi(Risposta::OK);
        t.ui().rispondiFile(t.installazione.cartella() + QStringLiteral("/tornei/") + QString::fromLatin1(altro) +
                            QStringLiteral(".dt3"));
        trigger(f, "mnuAggiungiTorneo");
        // The two new prompts are the file dialog and the message. The count is relative to prima
        // because the prompts of earlier rounds stay in the list.
        ASSERT_EQ(t.ui().prompts().size(), prima + 2) << altro;
        EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("Torneo già presente nella competizione"));
        EXPECT_EQ(t.ui().prompts().back().titolo, kTitoloApplicazione);
        EXPECT_EQ(colonna(t, "Festa", "tblNomeFileTornei", "NomeFile"), (QStringList{"Coppa"}));
        EXPECT_EQ(t.installazione.leggi(QStringLiteral("Festival\\Festa.mdb")), evento) << altro;
    }

    // An event made before may hold both spellings: the removal takes the exact one only.
    {
        // The row is inserted straight into the table, which goes round the check for duplicates
        // in the window. The inner block closes the connection before the window works on the same
        // file.
        Database db(t.installazione.percorso(QStringLiteral("Festival\\Festa.mdb")));
        db.esegui(QStringLiteral("INSERT INTO tblNomeFileTornei (NomeFile) VALUES ('COPPA')"));
    }
    // The removal list is filled each time the action runs, so there is no need to reload the
    // window after the insertion above.
    elimina(t, f, QStringLiteral("Coppa"), Risposta::No);
    const auto &p = t.ui().prompts().back();
    EXPECT_EQ(p.testo, QStringLiteral("Stai eliminando il torneo con nomefile Coppa"));
    EXPECT_EQ(p.pulsanti, Pulsanti::YesNo);
    EXPECT_EQ(p.icona, Icona::Critica);
    EXPECT_EQ(p.predefinito, 2);
    // The list is hidden after the question whatever the answer, so a second attempt must start
    // again from the menu.
    EXPECT_TRUE(f.lstElenco()->isHidden());
    EXPECT_EQ(colonna(t, "Festa", "tblNomeFileTornei", "NomeFile"), (QStringList{"Coppa", "COPPA"}));
    elimina(t, f, QStringLiteral("Coppa"), Risposta::Yes);
    EXPECT_EQ(colonna(t, "Festa", "tblNomeFileTornei", "NomeFile"), (QStringList{"COPPA"}));
    // The heading and the remaining member COPPA make two rows.
    EXPECT_EQ(f.msgInformazioniTornei()->dati().Rows(), 2);
    // One member is left: 1000 + 400 = 1400 twips.
    EXPECT_EQ(f.msgScegliTorneo()->larghezzaTwips(), 1400);
}

TEST(Festival, AfterEveryMemberIsRemovedTheNextFirstMemberSeedsASecondRow) {
    AppTest t;
    scriviRecord(t, QStringLiteral("open_a"), {{"Denominazione", "Primo"}});
    scriviRecord(t, QStringLiteral("open_b"), {{"Denominazione", "Secondo"}});
    frmFestival &f = nuovoEvento(t, QStringLiteral("Festa"));
    aggiungi(t, f, QStringLiteral("open_a"));
    elimina(t, f, QStringLiteral("open_a"), Risposta::Yes);
    EXPECT_TRUE(f.msgScegliTorneo()->isHidden());
    aggiungi(t, f, QStringLiteral("open_b"));
    // Removing a member takes away its row in tblNomeFileTornei but leaves the event data. What
    // decides on seeding is whether the event has members at that moment, so open_b adds a second
    // row to tblDatiFestival next to the one from open_a.
    EXPECT_EQ(colonna(t, "Festa", "tblDatiFestival", "Denominazione"),
              (QStringList{QStringLiteral("Primo").leftJustified(20), QStringLiteral("Secondo").leftJustified(20)}));
}

TEST(Festival, TheRemovalListHasALineAMemberPlusOne) {
    AppTest t;
    scriviRecord(t, QStringLiteral("open_a"), {});
    frmFestival &f = nuovoEvento(t, QStringLiteral("Festa"));
    // The same window is used for both rounds: first the event has no members, then one is added,
    // so the list must be filled anew and resized.
    for (int membri : {0, 1}) {
        if (membri) aggiungi(t, f, QStringLiteral("open_a"));
        trigger(f, "mnuEliminaTorneo");
        EXPECT_FALSE(f.lstElenco()->isHidden());
        EXPECT_EQ(f.lstElenco()->count(), membri);
        // Each line takes 210 twips and one spare line is added: 210 with no members, 420 with
        // one. An empty event therefore still shows a list of one line's height.
        EXPECT_EQ(twips(f.lstElenco()->height()), 210 * membri + 210) << membri;
        // The clear-screen step hides it.
        f.findChild<QToolButton *>(QStringLiteral("cmdPulisciVideo"))->click();
        EXPECT_TRUE(f.lstElenco()->isHidden());
    }
}

TEST(Festival, MembersWithoutARecordOrWithAStemThatCannotBeAPath) {
    AppTest t;
    // The pointer and the event file are written by hand because this event has to hold members
    // that the file dialog could not give, and both must be in place before the window loads.
    t.installazione.scrivi(QStringLiteral("basi\\Ultimo.fst"), "Festa\r\n");
    FileCopy(t.installazione.percorso(QStringLiteral("archivi\\tariffafsi.mdb")),
             t.installazione.percorso(QStringLiteral("Festival\\Festa.mdb")));
    {
        Database db(t.installazione.percorso(QStringLiteral("Festival\\Festa.mdb")));
        // Taken as a path from the tornei folder, "../x" would lead to x.dt3 in the folder above.
        for (const char *m : {"Manca", "../x"}) db.esegui("INSERT INTO tblNomeFileTornei (NomeFile) VALUES (?)", {m});
    }
    // A readable record is placed just where "../x" would lead. The blank cells below then show
    // that the file was not opened, and not merely that it was absent.
    t.installazione.scrivi(QStringLiteral("x.dt3"), Record(layoutRecordTorneo()).byte());
    const auto prima = fotografia(t.installazione);
    frmFestival &f = finestra(t);
    const GridData &g = f.msgInformazioniTornei()->dati();
    ASSERT_EQ(g.Rows(), 3);
    // The running number and the stem come from the event itself, so they are shown even when
    // there is no record to read.
    EXPECT_EQ(g.riga(1).mid(0, 2), (QStringList{"1", "Manca"}));
    EXPECT_EQ(g.riga(2).mid(0, 2), (QStringList{"2", "../x"}));
    for (int r : {1, 2})
        for (int c = 2; c < 15; ++c) EXPECT_EQ(g.TextMatrix(r, c), QString()) << r << c;
    // A member without a readable record still gets a blank column in the strip. Without it the
    // columns after it would shift and a click would reach the wrong member.
    EXPECT_EQ(f.msgScegliTorneo()->dati().riga(0), (QStringList{"", "", ""}));
    // The stem that cannot be a path is never opened: its clicks do nothing.
    f.msgScegliTorneo()->clicca(0, 2);
    // Both ways out of the event window are tried on the same member, the strip by its column 2
    // and the grid by its row 2.
    f.msgInformazioniTornei()->doppioClick(2, 1);
    EXPECT_FALSE(t.installazione.esiste(QStringLiteral("basi\\Ultimo.plr")));
    EXPECT_EQ(t.app().forms().trova<frmDatiTorneo>(), nullptr);
    EXPECT_EQ(t.app().forms().trova<frmTorneo>(), nullptr);
    EXPECT_EQ(differenze(prima, fotografia(t.installazione)), QStringList());
    // Missing and unusable records are passed over silently while the window loads.
    EXPECT_TRUE(t.ui().prompts().empty());
}

TEST(Festival, RecordDatesInTheMediumForm) {
    // The year keeps its two digits and the months are short Italian names. Blanks and null
    // characters both give the empty mask. A text that is no date is cut by position into
    // characters 1-2, 4-5 and 7-8 joined by slashes: "1-5-2024" gives "1-", "-2" and "24", hence
    // "1-/-2/24". The impossible 31/02/24 comes out of the same cut unchanged.
    const std::pair<QString, QString> casi[] = {
        {"12/05/24", "12-mag-24"},      {"01/12/99", "01-dic-99"},
        {"        ", "  /  /  "},       {QString(8, QChar(u'\0')), "  /  /  "},
        {"31/02/24", "31/02/24"},       {"1-5-2024", "1-/-2/24"},
    };
    for (const auto &[campo, atteso] : casi) EXPECT_EQ(dataMembro(campo), atteso) << campo.toStdString();
}

TEST(Festival, TheGridRowOfAMember) {
    Record r(layoutRecordTorneo());
    r.set("Denominazione", "Open");
    r.set("DataInizio", "12/05/24");
    r.set("Localita", "Cesena");
    r.set("NumeroGiocatori", " 42");
    const struct {
        const char *tipo;
        const char *descrizione;
        const char *icona;
    } tipi[] = {{"S", "S - Individuale Svizzero", "ICONE\\flag_svi.ico"},
                {"T", "T - Ind.Svizzero Accelerato", "ICONE\\flag_svi.ico"},
                {"A", "A - Individuale Italo Svizzero", "ICONE\\itasvi.ico"},
                {"I", "I - Individuale Italiana", "ICONE\\flag_ita.ico"},
                {"E", "E - Squadre all'italiana", ""},
                {"", "", ""}};
    for (const auto &c : tipi) {
        SCOPED_TRACE(c.tipo);
        // Each case works on a copy, so the type set in one round cannot carry over to the last
        // case, which leaves the field unset.
        Record m = r;
        if (*c.tipo) m.set("TipoAccoppiamento", c.tipo);
        RigaMembro riga = rigaMembro(3, QStringLiteral("Open"), m);
        // The count is asserted before the cells are read by index, since an index past the end
        // would be invalid.
        ASSERT_EQ(riga.celle.size(), 15);
        EXPECT_EQ(riga.celle[0], QStringLiteral("3"));
        EXPECT_EQ(riga.celle[2], QStringLiteral("12-mag-24"));
        // DataFine is not set in the record, so its cell shows the empty mask and not an empty
        // text.
        EXPECT_EQ(riga.celle[3], QStringLiteral("  /  /  "));
        EXPECT_EQ(riga.celle[4], QStringLiteral("Cesena").leftJustified(20));
        EXPECT_EQ(riga.celle[7], QString::fromUtf8(c.descrizione));
        EXPECT_EQ(riga.celle[9], QString());  // never written
        // The number keeps the padding of its record field on both sides: " 42" was put in and
        // comes back with a blank after it.
        EXPECT_EQ(riga.celle[10], QStringLiteral(" 42 "));
        // Types S and T share one icon. Type E has a description but no icon, and a record without
        // a type has neither.
        EXPECT_EQ(riga.icona, QString::fromUtf8(c.icona));
        EXPECT_EQ(riga.striscia, QStringLiteral("Open").leftJustified(20));
    }
}

TEST(Festival, TheIconsAreShippedAndShownInTheGrid) {
    AppTest t;
    for (const char *icona : {"flag_svi.ico", "itasvi.ico", "flag_ita.ico"})
        EXPECT_TRUE(t.installazione.esiste(QStringLiteral("ICONE\\") + QString::fromUtf8(icona))) << icona;
    scriviRecord(t, QStringLiteral("open_a"), {{"TipoAccoppiamento", "S"}});
    frmFestival &f = nuovoEvento(t, QStringLiteral("Festa"));
    aggiungi(t, f, QStringLiteral("open_a"));
    // The picture sits in column 7, the same cell as the description of the type, and the grid
    // holds its full path in the installation where rigaMembro gives a relative one.
    EXPECT_EQ(f.msgInformazioniTornei()->dati().cellPicture(1, 7),
              t.installazione.percorso(QStringLiteral("ICONE\\flag_svi.ico")));
}

TEST(Festival, AStripClickMakesTheMemberCurrentAndShowsTheMainWindow) {
    AppTest t;
    frmFestival &f = dueMembri(t);
    // The strip tests register the windows before the click that leads to the main window. The
    // double click on the grid further down does without this.
    registraFinestre(t.app());
    // Column 0 is the blank one and stands for no member, so the click must neither write the
    // pointer nor load the main window.
    f.msgScegliTorneo()->clicca(0, 0);
    EXPECT_FALSE(t.installazione.esiste(QStringLiteral("basi\\Ultimo.plr")));
    EXPECT_EQ(t.app().forms().trova<frmTorneo>(), nullptr);
    f.msgScegliTorneo()->clicca(0, 2);
    // A strip click sets the current tournament in two places, the pointer file on disk and the
    // state in memory, and they must agree.
    EXPECT_EQ(t.installazione.leggi(QStringLiteral("basi\\Ultimo.plr")), QByteArray("open_b\r\n"));
    EXPECT_EQ(t.app().stato.NomeFile, QStringLiteral("open_b"));
    frmTorneo *torneo = t.app().forms().trova<frmTorneo>();
    ASSERT_NE(torneo, nullptr);
    EXPECT_FALSE(torneo->isHidden());
    // Seven rounds belong to open_b, while open_a has five, so the record of the clicked member
    // was really read.
    EXPECT_EQ(t.app().stato.NumeroTurni, 7);
    // The event window is unloaded by the move, so the reference f must not be used from here on.
    EXPECT_EQ(t.app().forms().trova<frmFestival>(), nullptr);
}

TEST(Festival, AStripClickOnAMemberWithoutItsRecordChangesNothing) {
    AppTest t;
    frmFestival &f = dueMembri(t);
    registraFinestre(t.app());
    // The record is deleted after the window has loaded, so the strip still offers the member and
    // the absence is only met at the click.
    QFile::remove(t.installazione.percorso(QStringLiteral("tornei\\open_b.dt3")));
    t.installazione.scrivi(QStringLiteral("basi\\Ultimo.plr"), "open_a\r\n");
    // Another tournament is made current both on disk and in memory, so that the checks below can
    // tell an untouched state from an empty one.
    t.app().stato.NomeFile = QStringLiteral("open_a");
    t.ui().rispondi(Risposta::OK);
    f.msgScegliTorneo()->clicca(0, 2);
    ASSERT_FALSE(t.ui().prompts().empty());
    EXPECT_EQ(t.ui().ultimoMessaggio(),
              QStringLiteral("Attenzione - Errore n.  53\nManca il file tornei\\open_b.dt3\nNon si può proseguire"));
    EXPECT_EQ(t.ui().prompts().back().icona, Icona::Critica);
    EXPECT_EQ(t.installazione.leggi(QStringLiteral("basi\\Ultimo.plr")), QByteArray("open_a\r\n"));
    EXPECT_EQ(t.app().stato.NomeFile, QStringLiteral("open_a"));
    EXPECT_EQ(t.app().forms().trova<frmTorneo>(), nullptr);
    // The event window stays loaded after the error, so the user can choose another member.
    EXPECT_NE(t.app().forms().trova<frmFestival>(), nullptr);
}

TEST(Festival, AGridDoubleClickOpensTheBaseDataOfThatMemberWithoutThePointer) {
    AppTest t;
    frmFestival &f = dueMembri(t);
    f.show();
    f.msgInformazioniTornei()->doppioClick(2, 3);
    EXPECT_EQ(t.app().stato.NomeFile, QStringLiteral("open_b"));
    frmDatiTorneo *d = t.app().forms().trova<frmDatiTorneo>();
    ASSERT_NE(d, nullptr);
    // Unlike a strip click, the double click sets the tournament in memory only and leaves
    // basi\Ultimo.plr unwritten.
    EXPECT_FALSE(t.installazione.esiste(QStringLiteral("basi\\Ultimo.plr")));
    d->txtLuogo->setText(QStringLiteral("RAVENNA"));
    d->cmdAccetta_Click();
    // Accepting the base data brings the new place into row 2 of the event grid, which stays
    // loaded meanwhile. The value has the padding of its record field, as it has after a normal
    // load.
    EXPECT_EQ(f.msgInformazioniTornei()->dati().TextMatrix(2, 4), QStringLiteral("RAVENNA").leftJustified(20));
}

TEST(Festival, WithoutACurrentEvent) {
    AppTest t;
    scriviRecord(t, QStringLiteral("open_a"), {});
    // Taken after the record is written and before the window loads, so the final comparison
    // covers loading as well as the two failed actions.
    const auto prima = fotografia(t.installazione);
    frmFestival &f = finestra(t);
    EXPECT_EQ(f.txtTitoloFestival()->text(), QString());
    EXPECT_EQ(f.msgInformazioniTornei()->dati().Rows(), 1);
    EXPECT_TRUE(f.msgScegliTorneo()->isHidden());
    t.ui().rispondi(Risposta::OK);
    // The file dialog still comes first and takes its answer. The lack of an event is reported
    // only after a file has been chosen.
    aggiungi(t, f, QStringLiteral("open_a"));
    // The error names the pointer that names no event.
    const QString senzaEvento = QStringLiteral("Attenzione - Errore n.  3024\nFile basi\\Ultimo.fst\nNon si può proseguire");
    EXPECT_EQ(t.ui().ultimoMessaggio(), senzaEvento);
    t.ui().rispondi(Risposta::OK);
    trigger(f, "mnuEliminaTorneo");
    EXPECT_EQ(t.ui().ultimoMessaggio(), senzaEvento);
    // The removal stops at the error, before the list is shown.
    EXPECT_TRUE(f.lstElenco()->isHidden());
    EXPECT_EQ(differenze(prima, fotografia(t.installazione)), QStringList());
}

TEST(Festival, TheShellEnablesOnlyWhatItCarries) {
    AppTest t;
    frmFestival &f = finestra(t);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Gestione manifestazioni scacchistiche a gare plurime."));
    QStringList abilitate, tutte;
    for (QAction *a : f.findChildren<QAction *>()) {
        // Entries that only open a submenu and actions without a name are not commands, so they
        // are left out of the count.
        if (a->menu() || a->objectName().isEmpty()) continue;
        tutte << a->objectName();
        if (a->isEnabled()) abilitate << a->objectName();
    }
    // Thirteen named commands are the two taken out next and the eleven in the list after them, so
    // every one of them must be enabled.
    EXPECT_EQ(tutte.size(), 13);
    // the corrections and the recalculation across members
    for (const char *n : {"mnuAggiornamentoAutomatico", "mnuCorrezioniPlurime"})
        EXPECT_TRUE(abilitate.removeOne(QString::fromUtf8(n))) << n;
    // Sorting makes the comparison independent of the order in which the menus are built.
    abilitate.sort();
    EXPECT_EQ(abilitate, (QStringList{"mnuAggiungiTorneo", "mnuApriFestival", "mnuArchivioAccess",
                                      // the event reports and the receipts
                                      "mnuClassificaPerProvincia", "mnuClassificaPerRegione",
                                      "mnuCorreggiArchivioAccess", "mnuElencoPartecipanti", "mnuEliminaTorneo",
                                      "mnuNuovoFestival", "mnuRicevuteIscrizioni", "mnuRiepilogoNumeri"}));
    EXPECT_NE(f.findChild<QAction *>(QStringLiteral("mnuTitoloArchivioAccess")), nullptr);
    QStringList pulsanti, spenti;
    for (QToolButton *b : f.findChildren<QToolButton *>()) {
        // Tool buttons whose names lack this prefix, such as those Qt makes for its own use, are
        // skipped.
        if (!b->objectName().startsWith(QLatin1String("cmd"))) continue;
        pulsanti << b->objectName() + QStringLiteral("=") + b->toolTip();
        if (!b->isEnabled()) spenti << b->objectName();
    }
    EXPECT_EQ(pulsanti.size(), 16);
    // This list is deliberately not sorted: the first and last entries fix the order in which the
    // buttons are found, together with their tool tips.
    EXPECT_EQ(pulsanti.first(), QStringLiteral("cmdFrecciaSx1=Diminuisci"));
    EXPECT_EQ(pulsanti.last(), QStringLiteral("cmdFrecciaDx1=Aumenta"));
    EXPECT_FALSE(pulsanti.join(QLatin1Char(' ')).contains(QStringLiteral("cmdFestival")));
    QStringList attesi{"cmdFrecciaSx1", "cmdStampaDocumento", "cmdCreaDocumentoTxt", "cmdAggiungiTesto",
                       "cmdStampaClipboard", "cmdLibero1", "cmdNuovoHTML"};
    spenti.sort();
    attesi.sort();
    // Seven of the sixteen buttons are disabled. Comparing the whole list also catches a button
    // that is disabled by mistake.
    EXPECT_EQ(spenti, attesi);
    for (const char *n : {"fraRicevute", "fraScegliTabelleDaAggiornare", "lstElenco", "lstElencoDati", "msgStampe",
                          "txtEtichettaStampe", "txtTestoDaStampare"}) {
        QWidget *w = f.findChild<QWidget *>(QString::fromUtf8(n));
        // Each widget must exist as well as be hidden, as a missing one would otherwise crash the
        // next line.
        ASSERT_NE(w, nullptr) << n;
        EXPECT_TRUE(w->isHidden()) << n;
    }
}

TEST(Festival, AnEventRunAsAScenario) {
    InstallazioneTemp inst;
    for (const char *nome : {"open_a", "open_b"}) {
        Record r(layoutRecordTorneo());
        r.set("NomeFile", QString::fromUtf8(nome));
        r.set("Denominazione", QStringLiteral("Den ") + QString::fromUtf8(nome));
        r.set("Localita", QStringLiteral("Cesena"));
        r.set("TipoAccoppiamento", QStringLiteral("S"));
        r.setCifre("NumeroTurni", 5LL);
        // The number agrees with the two players written for the same tournament below, so the
        // record and the players file tell the same story when the tournament is opened.
        r.setNumero("NumeroGiocatori", 2LL);
        r.setCifre("TurnoInCorso", 0LL);
        r.setCifre("TurnoAttivo", 0LL);
        r.set("TipoTabellaElo", QStringLiteral("0 "));
        inst.scrivi(QStringLiteral("tornei\\") + QString::fromUtf8(nome) + QStringLiteral(".dt3"), r.byte());
        scriviGiocatori(inst, QString::fromUtf8(nome), {giocatore("ROSSI MARIO"), giocatore("VERDI LUCA")});
    }
    // The pointer starts at open_a, so finding open_b in it at the end shows that the strip click
    // changed it.
    inst.scrivi(QStringLiteral("basi\\Ultimo.plr"), "open_a\r\n");
    // Each input, file and answer line stands before the step that uses it: "answer Yes" is queued
    // before the removal menu and used when the entry is chosen. With open_a gone, open_b moves up
    // to strip column 1, which is why the script clicks cell 0 1 and not 0 2.
    EsitoScenario e = eseguiScenario(QStringLiteral("click cmdFestival\n"
                                                    "input Estate2025\n"
                                                    "click mnuNuovoFestival\n"
                                                    "file tornei/open_a.dt3\n"
                                                    "click mnuAggiungiTorneo\n"
                                                    "file tornei/open_b.dt3\n"
                                                    "click mnuAggiungiTorneo\n"
                                                    "dump msgInformazioniTornei\n"
                                                    "answer Yes\n"
                                                    "click mnuEliminaTorneo\n"
                                                    "choose lstElenco open_a\n"
                                                    "dump msgScegliTorneo\n"
                                                    "cell msgScegliTorneo 0 1\n"
                                                    "wait-window frmTorneo\n"
                                                    "dump sbStatusBar\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // The records set no dates, so both date cells show the empty mask between the stem and the
    // place.
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("1\topen_a\t  /  /  \t  /  /  \tCesena")));
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("2\topen_b\t")));
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("\tS - Individuale Svizzero\t")));
    // The row starts with a tab because the blank column 0 is dumped too. The line break right
    // after the name shows that open_b is the only member left in the strip.
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("\n\t") + QStringLiteral("Den open_b").leftJustified(20) + QStringLiteral("\n")))
        << e.uscita.toStdString();
    // The status bar is dumped last, so the end of the output is its text, which closes with the
    // current tournament.
    EXPECT_TRUE(e.uscita.trimmed().endsWith(QStringLiteral("| open_b"))) << e.uscita.toStdString();
    EXPECT_EQ(inst.leggi(QStringLiteral("basi\\Ultimo.plr")), QByteArray("open_b\r\n"));
    Database db(inst.percorso(QStringLiteral("Festival\\Estate2025.mdb")));
    Recordset rs = db.apriRecordset(QStringLiteral("tblDatiFestival"));
    ASSERT_EQ(rs.RecordCount(), 1);
    // The event data still come from open_a, its first member, although that tournament was
    // removed from the event during the scenario.
    EXPECT_EQ(rs.campo(QStringLiteral("Denominazione")).toString(), QStringLiteral("Den open_a").leftJustified(20));
}
