// The import window of the official lists: its entry in the archive window, the three buttons with
// their dialogs and questions, the refused ...BAK list, errors, and an import while the viewer is open.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "ListeProva.h"
#include "archive/ListeUfficiali.h"
#include "archive/ui/ControlloDati.h"
#include "archive/ui/frmEloUfficiali.h"
#include "archive/ui/frmImportArchivi.h"
#include "archive/ui/frmNuovoZudadedu.h"
#include "support/InstallazioneTemp.h"
#include "support/Integrita.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// A test writes list files into the temporary installation, queues the answers to the coming
// dialogs, clicks a button, then checks the recorded prompts and the tables. The answers have to
// be queued before the click, because the whole import runs inside it.
class ImportArchivi : public ::testing::Test {
protected:
    frmImportArchivi &finestra() { return t.app().forms().carica<frmImportArchivi>(); }
    void clicca(const char *pulsante) { finestra().findChild<QPushButton *>(pulsante)->click(); }
    // Makes a new Database on the same file at each call, so the checks read what the import
    // stored in the file and do not depend on an object the window holds.
    Database db() { return Database(t.installazione.percorso(kEloUfficiali)); }
    // Whatever the imports did, the tables and their indexes are whole at the end.
    void TearDown() override {
        // A test that leaves no lists database behind has nothing to check.
        if (QFile::exists(t.installazione.percorso(kEloUfficiali))) {
            EXPECT_EQ(integrita(db()), QStringLiteral("ok"));
        }
    }
    QStringList nomi(const char *tabella, const char *colonna) { return righe(db(), tabella, {colonna}); }
    // The prompts from the n-th on, as "kind|title|text".
    QStringList prompt(size_t da = 0) {
        // The start index lets a test skip the prompts it has already checked one by one. An index
        // at or past the end gives an empty list.
        QStringList out;
        for (size_t i = da; i < t.ui().prompts().size(); ++i) {
            const Prompt &p = t.ui().prompts()[i];
            out << p.tipo + u'|' + p.titolo + u'|' + p.testo;
        }
        return out;
    }
    // The end-of-operation message closes the prompts, once the shared procedure shows it.
    void fineOperazione(const QStringList &visti) {
        // Passes with no prompt left or with exactly this one message; an error message or a
        // second prompt fails and is printed. The caller must cut off the earlier prompts:
        // prompt(1) after a file dialog, prompt(2) after a question and a file dialog.
        EXPECT_TRUE(visti.isEmpty() || visti == QStringList{"msgbox|Fine operazione|FATTO!"})
            << visti.join('\n').toStdString();
    }

    AppTest t;
};

}  // namespace

TEST_F(ImportArchivi, OpensFromTheArchiveWindowWithItsThreeButtons) {
    auto &archivio = t.app().forms().carica<frmNuovoZudadedu>();
    auto *voce = archivio.findChild<QAction *>("mnuImportArchiviElo");
    // Stops the test here if the menu entry is missing, since the next lines use the pointer.
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->text(), "Import archivi Elo da sito web FSI");
    EXPECT_EQ(archivio.findChild<QMenu *>("mnuUtilita")->title(), "Utilità");
    voce->trigger();
    auto *f = t.app().forms().trova<frmImportArchivi>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->isHidden());
    EXPECT_EQ(f->windowTitle(), "Coversione archivi Elo da sito web FSI.");
    QStringList pulsanti;
    auto *colonna = f->centralWidget()->layout();
    // Walking the layout rather than calling findChildren checks the order of the buttons too.
    // Items that are not push buttons, or hold no widget, give a null cast and are skipped.
    for (int i = 0; i < colonna->count(); ++i)
        if (auto *b = qobject_cast<QPushButton *>(colonna->itemAt(i)->widget()))
            pulsanti << b->objectName() + u'=' + b->text();
    EXPECT_EQ(pulsanti,
              (QStringList{"cmdImportaEloItalia=Importa Elo Italia", "cmdImportaEloRapid=Importa Elo Rapid",
                           "cmdImportaEloFIDE=Importa Elo FIDE"}));
    EXPECT_NE(f->findChild<QLabel *>("lblAvvertenze"), nullptr);
    EXPECT_TRUE(t.ui().prompts().empty());
}

TEST_F(ImportArchivi, NationalAndRapidImportsThroughTheirDialogs) {
    t.installazione.scrivi("ondrel\\Elofsi.elo", recordFsi({.nome = "ROSSI MARIO", .codice = "0012345"}));
    // The rapid list writes the code as "12345" where the national one has "0012345". Both must
    // meet in one row, so the codes are compared once filled with zeros to seven digits. Code "7"
    // matches no row and is added as "0000007".
    t.installazione.scrivi("ondrel\\Rapid.elo",
                           recordFsi({.nome = "ROSSI MARIO", .elo = "1700", .codice = "12345"}) +
                               recordFsi({.nome = "NUOVO", .codice = "7"}));
    t.ui().rispondiFile(t.installazione.percorso("ondrel\\Elofsi.elo"));
    t.ui().rispondi(Risposta::OK);
    clicca("cmdImportaEloItalia");
    // A reference into the recorded prompts, so it is used only before azzera clears them.
    const Prompt &dialogo = t.ui().prompts().at(0);
    EXPECT_EQ(dialogo.tipo, "file-open");
    EXPECT_EQ(dialogo.titolo, "Ricerca archivio EloFSI.");
    EXPECT_EQ(dialogo.filtro, "File Torneo Morvel (EloFSI.elo)|Elofsi.elo|");
    EXPECT_EQ(dialogo.cartella, t.installazione.percorso("ondrel"));
    EXPECT_EQ(dialogo.testo, "");
    fineOperazione(prompt(1));
    EXPECT_EQ(nomi("Elofsi", "CognomeNome"), QStringList{"ROSSI MARIO"});

    t.ui().azzera();
    // The rapid import asks its question before it opens the file dialog, so it needs a Yes as
    // well as a file.
    t.ui().rispondi(Risposta::Yes);
    t.ui().rispondiFile(t.installazione.percorso("ondrel\\Rapid.elo"));
    t.ui().rispondi(Risposta::OK);
    clicca("cmdImportaEloRapid");
    const Prompt &domanda = t.ui().prompts().at(0);
    EXPECT_EQ(domanda.titolo, "ImportazioneEloRapid");
    EXPECT_EQ(domanda.testo,
              "L'importazione dell'Elo Rapid deve essere effettuata dopo quella dell'Elo-Italia\nContinuo?");
    EXPECT_EQ(domanda.pulsanti, Pulsanti::YesNo);
    EXPECT_EQ(domanda.icona, Icona::Esclamazione);
    EXPECT_EQ(domanda.predefinito, 1);
    EXPECT_EQ(t.ui().prompts().at(1).titolo, "Ricerca archivio EloFSI.");
    fineOperazione(prompt(2));
    // ROSSI MARIO keeps his single row and gains the 1700. NUOVO was given no rating, and his
    // EloRapid is stored as four blanks, not as null.
    EXPECT_EQ(righe(db(), "Elofsi", {"CognomeNome", "EloRapid", "IDElo"}),
              (QStringList{"ROSSI MARIO|1700|0012345", "NUOVO|    |0000007"}));
}

TEST_F(ImportArchivi, CancelAndNoChangeNothing) {
    t.installazione.scrivi("ondrel\\Elofsi.elo", recordFsi({.nome = "ROSSI MARIO"}));
    t.installazione.scrivi("ondrel\\Elofi3.txt", rigaFide({.id = "1234567", .nome = "ROSSI"}));
    Database d = db();
    // Both lists are filled by calling the import functions directly, so no prompt is recorded
    // before the cancelled clicks.
    importaEloItalia(d, t.installazione.percorso("ondrel\\Elofsi.elo"));
    importaEloFIDE(d, t.installazione.percorso("ondrel\\Elofi3.txt"),
                   t.installazione.percorso("ondrel\\Elofi3.BAK"));
    // The import just above left this copy behind. Without removing it, the last check could not
    // tell whether a cancelled import had written one.
    QFile::remove(t.installazione.percorso("ondrel\\Elofi3.BAK"));
    t.ui().annullaFile();
    clicca("cmdImportaEloItalia");
    t.ui().rispondi(Risposta::No);
    clicca("cmdImportaEloRapid");
    t.ui().rispondi(Risposta::Yes);
    t.ui().annullaFile();
    clicca("cmdImportaEloRapid");
    t.ui().annullaFile();
    clicca("cmdImportaEloFIDE");
    // Four clicks give five prompts: the No ends the first rapid import at its question, while the
    // Yes leads on to a file dialog that is then cancelled.
    EXPECT_EQ(prompt(), (QStringList{"file-open|Ricerca archivio EloFSI.|",
                                     "msgbox|ImportazioneEloRapid|L'importazione dell'Elo Rapid deve essere "
                                     "effettuata dopo quella dell'Elo-Italia\nContinuo?",
                                     "msgbox|ImportazioneEloRapid|L'importazione dell'Elo Rapid deve essere "
                                     "effettuata dopo quella dell'Elo-Italia\nContinuo?",
                                     "file-open|Ricerca archivio EloFSI.|",
                                     "file-open|Scelta File Elo FIDE - testo|"}));
    EXPECT_EQ(t.ui().prompts().back().filtro, "File Elofi3.txt |Elofi3.txt|");
    EXPECT_EQ(t.ui().prompts().back().cartella, t.installazione.percorso("ondrel"));
    EXPECT_EQ(nomi("Elofsi", "CognomeNome"), QStringList{"ROSSI MARIO"});
    EXPECT_EQ(nomi("EloFIDE", "NAME"), QStringList{"ROSSI"});
    EXPECT_FALSE(t.installazione.esiste("ondrel\\Elofi3.BAK"));
}

// The chosen file ends in "bak" and the copy in "BAK", so the names must be compared without
// regard to case. Writing the copy over its own source would destroy the list being imported.
TEST_F(ImportArchivi, AFideListNamedLikeItsCopyIsRefused) {
    // The comma and the double blank matter: had the comma-free copy been written over this file,
    // the byte comparison at the end would show it.
    const QByteArray lista = rigaFide({.id = "1234567", .nome = "ROSSI,  MARIO"});
    t.installazione.scrivi("ondrel\\Elofi3.bak", lista);
    t.ui().rispondiFile(t.installazione.percorso("ondrel\\Elofi3.bak"));
    t.ui().rispondi(Risposta::OK);
    clicca("cmdImportaEloFIDE");
    // Two prompts are required before the second is read: the file dialog and the refusal.
    ASSERT_EQ(t.ui().prompts().size(), 2u);
    const Prompt &p = t.ui().prompts()[1];
    EXPECT_EQ(p.testo,
              "Il file Elofi3.bak ha lo stesso nome della sua copia senza virgole: rinominarlo prima di "
              "importarlo\n"
              "Non si può proseguire");
    EXPECT_EQ(p.icona, Icona::Critica);
    EXPECT_EQ(t.installazione.leggi("ondrel\\Elofi3.bak"), lista);
    EXPECT_TRUE(nomi("EloFIDE", "NAME").isEmpty());
}

TEST_F(ImportArchivi, AnErrorIsReportedAndTheOldListStays) {
    t.installazione.scrivi("ondrel\\Elofi3.txt", rigaFide({.id = "1234567", .nome = "VECCHIO"}));
    t.ui().rispondiFile(t.installazione.percorso("ondrel\\Elofi3.txt"));
    t.ui().rispondi(Risposta::OK);
    clicca("cmdImportaEloFIDE");
    // The good row comes before the broken line. NUOVO must be missing afterwards as well, which
    // shows that a failed import is undone as a whole and not just from the failing line on.
    t.installazione.scrivi("ondrel\\Elofi3.txt",
                           rigaFide({.id = "2345678", .nome = "NUOVO"}) + "\r\n123456789 X");
    t.ui().azzera();
    t.ui().rispondiFile(t.installazione.percorso("ondrel\\Elofi3.txt"));
    t.ui().rispondi(Risposta::OK);
    clicca("cmdImportaEloFIDE");
    EXPECT_EQ(prompt(1), QStringList{"msgbox|TALMOR|Attenzione - Errore n.  3163\nNon si può proseguire"});
    EXPECT_EQ(t.ui().prompts().back().icona, Icona::Critica);
    EXPECT_EQ(nomi("EloFIDE", "NAME"), QStringList{"VECCHIO"});
    // The copy of the broken list stays on disk, as every copy does.
    EXPECT_EQ(t.installazione.leggi("ondrel\\Elofi3.BAK"),
              rigaFide({.id = "2345678", .nome = "NUOVO"}) + "\r\n123456789 X");
}

TEST_F(ImportArchivi, TheOpenViewerDoesNotHoldBackTheImport) {
    QByteArray vecchia, nuova;
    for (int i = 0; i < 250; ++i) {
        // The temporary byte arrays behind constData() live until the end of this full statement,
        // so the pointers are valid while rigaFide runs. Do not move them into a variable that
        // outlives the statement.
        vecchia +=
            rigaFide({.id = QByteArray::number(1000000 + i).constData(),
                      .nome = QByteArray("VECCHIO ").append(QByteArray::number(1000 + i)).constData()}) +
            "\r\n";
        // Numbers from 1000 to 1249 all have four digits, so name order and number order agree in
        // both lists.
        nuova += rigaFide({.id = QByteArray::number(2000000 + i).constData(),
                           .nome = QByteArray("NUOVO ").append(QByteArray::number(1000 + i)).constData()}) +
                 "\r\n";
    }
    t.installazione.scrivi("ondrel\\Elofi3.txt", vecchia);
    // This connection also stays open during the import started from the window, next to the
    // viewer's own sources.
    Database d = db();
    importaEloFIDE(d, t.installazione.percorso("ondrel\\Elofi3.txt"),
                   t.installazione.percorso("ondrel\\Elofi3.BAK"));

    // The viewer shows a row of its second page, both sources open.
    auto &viewer = t.app().forms().carica<frmEloUfficiali>();
    viewer.show();
    auto *avanti = viewer.Data2()->findChild<QAbstractButton *>("cmdSuccessivo");
    // The viewer opens on VECCHIO 1000, so 120 steps forward lead to VECCHIO 1120.
    for (int i = 0; i < 120; ++i) avanti->click();
    EXPECT_EQ(viewer.findChild<QLineEdit *>("txtNAME")->text(), "VECCHIO 1120");

    t.installazione.scrivi("ondrel\\Elofi3.txt", nuova);
    t.ui().rispondiFile(t.installazione.percorso("ondrel\\Elofi3.txt"));
    t.ui().rispondi(Risposta::OK);
    clicca("cmdImportaEloFIDE");
    fineOperazione(prompt(1));

    // Committed to the file: another connection reads the new list.
    sqlite3 *altro = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(t.installazione.percorso(kEloUfficiali)).constData(), &altro),
              SQLITE_OK);
    sqlite3_stmt *s = nullptr;
    // The count is what proves that the old rows are gone: had the new ones been added to them it
    // would be 500, while min(NAME) would still be "NUOVO 1000", as N sorts before V.
    sqlite3_prepare_v2(altro, "SELECT count(*), min(NAME) FROM EloFIDE", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 250);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(s, 1)), "NUOVO 1000");
    // The text pointer from the row is valid until this call, so it is compared first. The
    // statement must be finalized before sqlite3_close, which otherwise refuses with SQLITE_BUSY.
    sqlite3_finalize(s);
    sqlite3_close(altro);

    // The viewer keeps working; a search shows the new list.
    viewer.txtSelezione()->setText("NUO");
    EXPECT_EQ(viewer.findChild<QLineEdit *>("txtNAME")->text(), "NUOVO 1000");
}

TEST_F(ImportArchivi, AFileWithoutAListIsRefusedAndTheOldListStays) {
    Database d = db();
    t.installazione.scrivi("ondrel\\Elofsi.elo", recordFsi({.nome = "VECCHIO", .codice = "1"}));
    t.installazione.scrivi("ondrel\\Elofi3.txt", rigaFide({.id = "1234567", .nome = "VECCHIO"}));
    importaEloItalia(d, t.installazione.percorso("ondrel\\Elofsi.elo"));
    importaEloFIDE(d, t.installazione.percorso("ondrel\\Elofi3.txt"), t.installazione.percorso("ondrel\\Elofi3.BAK"));
    // Both tables are noted before the first case, and each case is checked against both, so an
    // import that is refused must not touch the other list either.
    const QStringList primaFsi = nomi("Elofsi", "CognomeNome"), primaFide = nomi("EloFIDE", "NAME");
    // A file of 99 letters is too short for one record. The files of 100 and 200 blanks are long
    // enough but hold no name, which is refused just the same.
    struct Caso {
        const char *nome;
        const char *pulsante;
        const char *file;
        QByteArray contenuto;
        QString titolo, testo;
    } casi[] = {
        {"FIDE: two lines of text", "cmdImportaEloFIDE", "ondrel\\Elofi3.txt", "Lista giocatori\r\n0000000000 X\r\n",
         "Importa Elo FIDE", "Il file scelto non contiene una lista Elo FIDE."},
        {"national: shorter than a record", "cmdImportaEloItalia", "ondrel\\Elofsi.elo", QByteArray(99, 'A'),
         "Importa Elo Italia", "Il file scelto non contiene una lista Elo Italia."},
        {"national: records without a name", "cmdImportaEloItalia", "ondrel\\Elofsi.elo", QByteArray(200, ' '),
         "Importa Elo Italia", "Il file scelto non contiene una lista Elo Italia."},
        {"rapid: records without a name", "cmdImportaEloRapid", "ondrel\\Elofsi.elo", QByteArray(100, ' '),
         "Importa Elo Rapid", "Il file scelto non contiene una lista Elo Rapid."},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        t.installazione.scrivi(c.file, c.contenuto);
        t.ui().azzera();
        // Of the three imports, the rapid one alone asks a question first and so needs this extra
        // answer.
        if (QByteArray(c.pulsante) == "cmdImportaEloRapid") t.ui().rispondi(Risposta::Yes);
        t.ui().rispondiFile(t.installazione.percorso(c.file));
        t.ui().rispondi(Risposta::OK);
        clicca(c.pulsante);
        // The refusal is taken as the last prompt because its index varies: the rapid import has a
        // question and a file dialog before it, the others just the dialog.
        const Prompt &p = t.ui().prompts().back();
        EXPECT_EQ(p.testo, c.testo);
        EXPECT_EQ(p.titolo, c.titolo);
        EXPECT_EQ(p.icona, Icona::Critica);
        EXPECT_EQ(nomi("Elofsi", "CognomeNome"), primaFsi);
        EXPECT_EQ(nomi("EloFIDE", "NAME"), primaFide);
    }
}

TEST_F(ImportArchivi, AFideListWhoseNamesFollowTheSevenDigitsAtOnceIsImported) {
    Database d = db();
    t.installazione.scrivi("ondrel\\Elofi3.txt", rigaFide({.id = "7654321", .nome = "VECCHIO"}));
    importaEloFIDE(d, t.installazione.percorso("ondrel\\Elofi3.txt"), t.installazione.percorso("ondrel\\Elofi3.BAK"));
    // The usual form, with a blank after the number, is imported first, so the test covers both
    // forms and also shows the old row being replaced.
    ASSERT_EQ(nomi("EloFIDE", "NAME"), QStringList{"VECCHIO"});

    // The name at position 8, right after the number: the blank of the helper's line goes, and one
    // more blank at the end of the name's columns keeps the later fields in place.
    QByteArray riga = rigaFide({.id = "1234567", .nome = "Rossi,  Mario", .nazione = "ITA", .elo = "2100"});
    // Guards the edit below: if the helper's line had no blank at index 7, remove would take away
    // a letter of the name.
    ASSERT_EQ(riga.at(7), ' ');
    riga.remove(7, 1);
    // Removing index 7 moved what followed one place to the left. A blank put in at index 30 moves
    // the rest back, so the text from index 31 on stands where it did.
    riga.insert(30, ' ');
    ASSERT_TRUE(riga.startsWith("1234567Rossi,  Mario"));
    t.installazione.scrivi("ondrel\\Elofi3.txt", riga + "\r\n");
    t.ui().rispondiFile(t.installazione.percorso("ondrel\\Elofi3.txt"));
    t.ui().rispondi(Risposta::OK);
    clicca("cmdImportaEloFIDE");
    fineOperazione(prompt(1));
    // The name loses its comma and its two blanks become one. ITA and 2100 come out whole only if
    // the columns after the name were read at their usual places.
    EXPECT_EQ(righe(db(), "EloFIDE", {"ID_NUMBER", "NAME", "COUNTRY", "RO"}),
              QStringList{"1234567|Rossi Mario|ITA|2100"});
}
