// The circuit window: load, opening a circuit, the base-data mask, the area switches, and the
// report surface's commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "circuits/ui/PannelloReportChallenge.h"
#include "core/ui/Avvio.h"
#include "circuits/ui/frmChallenge.h"
#include "circuits/ui/frmMascheraInput.h"
#include "platform/GridData.h"
#include "platform/StampanteRegistrata.h"
#include "platform/ui/FlexGrid.h"
#include "support/Challenges.h"
#include "support/Fotografia.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"

using namespace talmor;
using namespace talmor::test;

namespace {
frmChallenge &carica(AppTest &t) { return t.app().forms().carica<frmChallenge>(); }
// The circuit "Gran Premio" loaded with its report view on "Classifica Generale": a heading, no row.
frmChallenge &caricaConReport(AppTest &t) {
    scriviChallenge(t.installazione, {.nome = "Gran Premio", .giocatori = 1});
    frmChallenge &f = carica(t);
    PannelloReportChallenge &p = f.pannello<PannelloReportChallenge>();
    // The print view is opened first, then given its label and grid. The label matters later: its
    // text becomes part of the name of the HTML page.
    p.subApriFinestraStampe();
    p.txtEtichettaStampe()->setText("Classifica Generale");
    // Only the columns are set, so the grid holds its heading and counts as empty for print and
    // text. A row added later fills the two columns with tab-separated text, as in "1\tROSSI".
    p.msgStampe()->dati().setFormatString("<N  |<Nome        ");
    return f;
}
// Joins the contents of the pointer and the circuit files into one value, so a single comparison
// shows that a refused save wrote nothing. A missing file gives "-|" and an empty one "|", so
// creating an empty file also counts as a change.
QByteArray stato(AppTest &t) {
    QByteArray s;
    for (const char *f : {"basi\\ultimo.ch2", "Challenges\\x.dt2", "Challenges\\x.mdb", "Challenges\\nuovo.dt2",
                          "Challenges\\nuovo.mdb", "Challenges\\x.ch2"})
        s += t.installazione.esiste(f) ? t.installazione.leggi(f) + "|" : QByteArray("-|");
    return s;
}
}  // namespace

TEST(frmChallenge, LoadsThePointedCircuitOrOpensEmptyWithoutOne) {
    {
        // Each block has an AppTest of its own, so the second one starts from an installation
        // where no circuit was written.
        AppTest t;
        // The second title is left out on purpose: the status bar must keep its place, giving "Uno
        // |  | Tre" and not two titles side by side.
        scriviChallenge(t.installazione, {.nome = "x", .titolo1 = "Uno", .titolo3 = "Tre", .giocatori = 3});
        frmChallenge &f = carica(t);
        EXPECT_EQ(f.NomeChallenge, "x.ch2");
        EXPECT_EQ(f.NumeroPartecipanti, 3);
        EXPECT_EQ(f.NumeroGareValide, 4);
        EXPECT_EQ(f.ArchivioElo, "vescora");
        EXPECT_EQ(f.testoStatusBar(), "Uno |  | Tre");
        EXPECT_FALSE(f.findChild<QToolButton *>("cmdChallenge")->isEnabled());
        EXPECT_EQ(f.findChild<QToolButton *>("cmdFestival")->toolTip(), "Vai a gestione manifestazioni pluritorneo");
        EXPECT_TRUE(f.azione("mnuReportInternetHTML")->isEnabled());
        EXPECT_EQ(f.azione("mnuApriChallenge")->shortcut(), QKeySequence("Ctrl+O"));
        EXPECT_EQ(f.azione("mnuNuovaChallenge")->shortcut(), QKeySequence("Ctrl+N"));
        // Ctrl+N belongs to the new-circuit command. If mnuFileNew carried it too, Qt would treat
        // the shortcut as ambiguous and trigger neither action.
        EXPECT_TRUE(f.azione("mnuFileNew")->shortcut().isEmpty());
    }
    {
        AppTest t;
        frmChallenge &f = carica(t);
        EXPECT_EQ(f.NomeChallenge, "");
        EXPECT_EQ(f.NumeroPartecipanti, 0);
        EXPECT_EQ(f.testoStatusBar(), " |  | ");
        // Loading without a circuit must not create a player file as a side effect.
        EXPECT_TRUE(QDir(t.installazione.percorso("Challenges")).entryList(QDir::Files).filter(".ch2").isEmpty());
        // A command needing the circuit's files: the standard report of error 53.
        t.ui().rispondi(Risposta::OK);
        f.azione("mnuCorrezioneDatiBase")->trigger();
        EXPECT_EQ(t.ui().ultimoMessaggio(),
                  "Attenzione - Errore n.  53\nManca il file basi\\ultimo.ch2\nNon si può proseguire");
    }
}

TEST(frmChallenge, OpenTakesTheNameFromAnyFolderAndTheCircuitFromChallenges) {
    AppTest t;
    // With puntatore false the circuit exists but nothing points to it, so the values checked
    // below can come only from the open command.
    scriviChallenge(t.installazione, {.nome = "x", .titolo1 = "Ics", .giocatori = 2, .puntatore = false});
    frmChallenge &f = carica(t);
    // Only the file name counts: x.dt2 chosen in "other" leads to Challenges\x.dt2, and the
    // pointer receives the name with the other extension, x.ch2.
    t.ui().rispondiFile(t.installazione.percorso("other") + "/x.dt2");
    f.azione("mnuApriChallenge")->trigger();
    EXPECT_EQ(t.ui().prompts().back().titolo, "Scelta Challenge");
    EXPECT_EQ(t.ui().prompts().back().filtro, "File Challenge .dt2 (*.dt2) |*.dt2|");
    EXPECT_EQ(f.NomeChallenge, "x.ch2");
    EXPECT_EQ(f.NumeroPartecipanti, 2);
    EXPECT_EQ(t.installazione.leggi("basi\\ultimo.ch2"), "x.ch2\r\n");
    EXPECT_EQ(f.testoStatusBar(), "Ics |  | ");
    // A name that cannot go into the pointer.
    t.ui().rispondiFile(t.installazione.percorso("Challenges") + "/a,b.dt2");
    // Answers are queued before the command, because the message is raised and answered inside
    // trigger().
    t.ui().rispondi(Risposta::OK);
    f.azione("mnuApriChallenge")->trigger();
    EXPECT_EQ(t.ui().ultimoMessaggio(), "Nome File Challenge irregolare\nNon si può proseguire");
    EXPECT_EQ(t.installazione.leggi("basi\\ultimo.ch2"), "x.ch2\r\n");
}

TEST(frmChallenge, NewCircuitMaskSavesOrRefusesWithoutWriting) {
    AppTest t;
    scriviChallenge(t.installazione, {.nome = "x", .titolo1 = "Ics", .giocatori = 3, .database = true});
    frmChallenge &f = carica(t);
    // Triggers the menu command and looks the mask up again each time. The refused cases leave
    // their mask open, so the command also has to work with one already there.
    auto maschera = [&]() -> frmMascheraInput & {
        f.azione("mnuNuovaChallenge")->trigger();
        return *t.app().forms().trova<frmMascheraInput>();
    };
    frmMascheraInput &m = maschera();
    EXPECT_EQ(m.altezzaTwips(), 5700);
    // The boxes follow the lines of the base data, box 0 being the first. A new circuit starts
    // with 0 players although x has 3, while the titles and the file name are proposed from the
    // open circuit.
    EXPECT_EQ(m.txtInput(0)->text(), "0");
    EXPECT_EQ(m.txtInput(3)->text(), "Ics");
    EXPECT_EQ(m.txtInput(10)->text(), "x.ch2");
    EXPECT_EQ(m.lblInput(10)->text(), "Nome File Challenge");
    EXPECT_EQ(m.lblInput(2)->text(), "Numero Giocatori per classifica circoili");

    struct Caso {
        int casella;
        const char *valore;
        const char *messaggio;
    } casi[] = {
        {10, "../x", "Nome File Challenge irregolare\nNon si può proseguire"},
        {10, "a,b", "Nome File Challenge irregolare\nNon si può proseguire"},
        {1, "25", "Dato 'Numero gare valide per la classifica' non valido\nNon si può proseguire"},
        {1, "abc", "Dato 'Numero gare valide per la classifica' non valido\nNon si può proseguire"},
    };
    // Taken once, before the first case, so a write by any of the refused saves would still show
    // in the later comparisons.
    const QByteArray prima = stato(t);
    for (const Caso &c : casi) {
        frmMascheraInput &n = maschera();
        n.txtInput(c.casella)->setText(c.valore);
        t.ui().rispondi(Risposta::OK);
        // The click returns after the message has been answered, so the prompt, the files and the
        // mask can be checked at once.
        n.findChild<QPushButton *>("cmdSalvaDatiBase")->click();
        EXPECT_EQ(t.ui().ultimoMessaggio(), c.messaggio);
        EXPECT_EQ(t.ui().prompts().back().icona, Icona::Critica);
        EXPECT_EQ(stato(t), prima);
        EXPECT_TRUE(t.app().forms().trova<frmMascheraInput>());
    }
    // An existing database, and No: nothing written, the mask open.
    frmMascheraInput &e = maschera();
    // The mask comes back with x.ch2 as its name and valid values again, in spite of the "abc"
    // typed in the last case. Since x has a database, saving reaches the question about replacing
    // it.
    t.ui().rispondi(Risposta::No);
    e.findChild<QPushButton *>("cmdSalvaDatiBase")->click();
    EXPECT_EQ(t.ui().ultimoMessaggio(), "Nome file già presente in archivio\nSostituisco?");
    EXPECT_EQ(t.ui().prompts().back().predefinito, 2);
    EXPECT_EQ(stato(t), prima);
    EXPECT_TRUE(t.app().forms().trova<frmMascheraInput>());
    // "Rinuncia" changes nothing.
    e.findChild<QPushButton *>("cmdRinuncia")->click();
    EXPECT_EQ(stato(t), prima);
    // A new name.
    frmMascheraInput &s = maschera();
    // The name is typed without an extension. Saving derives the pointer entry nuovo.ch2 and the
    // .dt2, .mdb and .ch2 files from it.
    s.txtInput(10)->setText("nuovo");
    s.findChild<QPushButton *>("cmdSalvaDatiBase")->click();
    EXPECT_EQ(t.installazione.leggi("basi\\ultimo.ch2"), "nuovo.ch2\r\n");
    EXPECT_TRUE(t.installazione.esiste("Challenges\\nuovo.dt2"));
    EXPECT_TRUE(t.installazione.esiste("Challenges\\nuovo.mdb"));
    // A new circuit has its player file, empty, from the start.
    EXPECT_EQ(t.installazione.leggi("Challenges\\nuovo.ch2"), "");
    EXPECT_EQ(f.NomeChallenge, "nuovo.ch2");
    EXPECT_EQ(f.NumeroPartecipanti, 0);
}

TEST(frmChallenge, AMissingPlayerFileIsNamedByEveryCommandAndNothingIsMade) {
    AppTest t;
    scriviChallenge(t.installazione, {.nome = "x", .giocatori = 2, .tornei = {voceTorneoChallenge("001", "", "RM", "a")},
                                      .database = true});
    // The circuit is written whole and then loses just this file, so the error can only concern
    // the player file. The snapshot is taken after the removal, which therefore does not appear
    // among the differences.
    ASSERT_TRUE(QFile::remove(t.installazione.percorso("Challenges\\x.ch2")));
    const auto prima = fotografia(t.installazione);
    const QString messaggio = "Attenzione - Errore n.  53\nManca il file Challenges\\x.ch2\nNon si può proseguire";
    // The load itself already reports the missing file, so its answer has to be ready before
    // carica.
    t.ui().rispondi(Risposta::OK);
    frmChallenge &f = carica(t);
    EXPECT_EQ(t.ui().ultimoMessaggio(), messaggio);
    EXPECT_EQ(f.NomeChallenge, "");
    for (const char *voce : {"mnuStampeClassifica", "mnuElencoPartecipanti", "mnuElaborazioniCaricatorneo",
                             "mnuStampeDatiPartecipazione", "mnuReportInternet", "mnuStampeElencoQualificati"}) {
        t.ui().rispondi(Risposta::OK);
        f.azione(voce)->trigger();
        // Each command must use up its own answer. Without this check a command that stayed silent
        // would pass, because the last message would still be the same text from the command
        // before.
        EXPECT_EQ(t.ui().rispostePendenti(), 0u) << voce;
        EXPECT_EQ(t.ui().ultimoMessaggio(), messaggio) << voce;
    }
    EXPECT_EQ(differenze(prima, fotografia(t.installazione)), QStringList{});
}

TEST(frmChallenge, ABaseNumberOutOfRangeNamesFileAndLineAndTheCorrectionRewritesIt) {
    struct Caso {
        int riga;        // 1-based line of the base data
        // The limits are those of a 16-bit integer, -32768 to 32767: 40000 is above, -32769 is one
        // below, and 99999999999 does not fit 32 bits either.
        const char *valore;
    } casi[] = {{1, "40000"}, {3, "-32769"}, {8, "99999999999"}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.valore);
        AppTest t;
        QStringList righe = {"2", "4", "3", "T1", "T2", "T3", "vescora", "1", "6", "Tabella Intera"};
        righe[c.riga - 1] = c.valore;
        scriviChallenge(t.installazione, {.nome = "x", .giocatori = 2, .righeDatiBase = righe, .database = true});
        const auto prima = fotografia(t.installazione);
        t.ui().rispondi(Risposta::OK);
        frmChallenge &f = carica(t);
        EXPECT_EQ(t.ui().ultimoMessaggio(), "Attenzione - Errore n.  6\nNumero fuori dai limiti nel file Challenges\\x.dt2, riga " +
                                                QString::number(c.riga) + "\nNon si può proseguire");
        EXPECT_EQ(differenze(prima, fotografia(t.installazione)), QStringList{});
        // "Correzione Dati Base" shows the line as it is and saves it mended.
        f.azione("mnuCorrezioneDatiBase")->trigger();
        frmMascheraInput &m = *t.app().forms().trova<frmMascheraInput>();
        EXPECT_EQ(m.txtInput(c.riga - 1)->text(), c.valore);
        m.txtInput(c.riga - 1)->setText("5");
        m.findChild<QPushButton *>("cmdSalvaDatiBase")->click();
        EXPECT_EQ(t.ui().rispostePendenti(), 0u);
        righe[c.riga - 1] = "5";
        // The whole file is compared, so the nine lines not touched must come back unchanged, each
        // ended by CR LF.
        EXPECT_EQ(t.installazione.leggi("Challenges\\x.dt2"), (righe.join("\r\n") + "\r\n").toLatin1());
        EXPECT_EQ(f.NomeChallenge, "x.ch2");
        EXPECT_EQ(f.NumeroPartecipanti, 2);
        EXPECT_EQ(f.testoStatusBar(), "T1 | T2 | T3");
        QStringList cambiati = differenze(prima, fotografia(t.installazione));
        EXPECT_EQ(cambiati, QStringList{"cambiato Challenges/x.dt2"});
    }
}

TEST(frmChallenge, CorrectionKeepsTheCountAndSelectsIntegraForAnyOtherTable) {
    AppTest t;
    // The tenth line is neither "Tabella Intera" nor "Tabella Tagliata", so the mask has to fall
    // back on optNo.
    scriviChallenge(t.installazione, {.nome = "x", .righeDatiBase = QStringList{
        "7", "5", "2", "T1", "T2", "T3", "lampo", "4", "60", "xyz"}});
    frmChallenge &f = carica(t);
    f.azione("mnuCorrezioneDatiBase")->trigger();
    frmMascheraInput &m = *t.app().forms().trova<frmMascheraInput>();
    // The correction mask is 450 twips lower than the 5700 of a new circuit, and its file name box
    // is hidden: a correction cannot rename the circuit.
    EXPECT_EQ(m.altezzaTwips(), 5250);
    EXPECT_EQ(m.txtInput(0)->text(), "7");
    EXPECT_TRUE(m.findChild<QRadioButton *>("optNo")->isChecked());
    // isHidden() tells whether the box itself was hidden, whereas isVisible() would also be false
    // if its window were not shown.
    EXPECT_TRUE(m.txtInput(10)->isHidden());
}

TEST(frmChallenge, TheArchiveButtonClosesThisWindowFirstAndTheProgramRuns) {
    AppTest t;
    // Makes the other windows known to the program by name, so that the archive window can be
    // opened and found as "frmNuovoZudadedu".
    registraFinestre(t.app());
    frmChallenge &f = carica(t);
    f.show();
    f.findChild<QToolButton *>("cmdDatabase")->click();
    // The click has unloaded the window, so f must not be used from here on.
    EXPECT_FALSE(t.app().forms().trova<frmChallenge>());
    ASSERT_TRUE(t.app().forms().caricata("frmNuovoZudadedu"));
    EXPECT_FALSE(t.app().forms().trova("frmNuovoZudadedu")->isHidden());
    // For a moment no area window is left open; that must not end the program.
    EXPECT_FALSE(t.app().terminata());
}

// The printer dialog of each printout opens on the output kept: without a system printer on
// txt\<circuit>.pdf; the PDF file chosen stays, and a printer that fails says so.
TEST(frmChallenge, PrintingOffersThePdfWithoutAPrinterAndSaysWhenItFails) {
    AppTest t;
    frmChallenge &f = caricaConReport(t);
    PannelloReportChallenge &p = f.pannello<PannelloReportChallenge>();
    // Without a data row the print command would stop at its warning and never reach the printer
    // dialog.
    p.msgStampe()->dati().AddItem("1\tROSSI");
    const QString pdf = t.installazione.percorso("txt\\Gran Premio.pdf");
    t.stampante().senzaStampanti = true;
    t.ui().rispondiStampante(2);
    f.findChild<QToolButton *>("cmdStampaDocumento")->click();
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_EQ(t.ui().prompts()[0].filePdf, pdf);
    EXPECT_EQ(t.stampante().filePdf(), pdf);
    int lavori = 0;
    // Adds one for each document ended. The 2 given as the dialog's answer must come out as two
    // separate documents.
    for (const auto &o : t.stampante().operazioni) lavori += o.tipo == StampanteRegistrata::Tipo::FineDocumento;
    EXPECT_EQ(lavori, 2);

    t.stampante().guasta = true;
    t.ui().rispondiStampante(1);
    t.ui().rispondi(Risposta::OK);
    f.findChild<QToolButton *>("cmdStampaDocumento")->click();
    // One prompt from the first print, then the second dialog and the failure message make three.
    // The dialog again proposes the PDF kept from before.
    ASSERT_EQ(t.ui().prompts().size(), 3u);
    EXPECT_EQ(t.ui().prompts()[1].filePdf, pdf);
    EXPECT_EQ(t.ui().prompts()[2].testo, "Stampa non riuscita: Impossibile avviare la stampa");
}

TEST(frmChallenge, AnEmptyReportStopsPrintAndTextButThePageIsWritten) {
    AppTest t;
    frmChallenge &f = caricaConReport(t);
    PannelloReportChallenge &p = f.pannello<PannelloReportChallenge>();
    for (const char *b : {"cmdStampaDocumento", "cmdCreaDocumentoTxt", "cmdAggiungiTesto"}) {
        t.ui().rispondi(Risposta::OK);
        f.findChild<QToolButton *>(b)->click();
        EXPECT_EQ(t.ui().ultimoMessaggio(), "ATTENZIONE: Non è stata scelta una stampa!");
        EXPECT_EQ(t.ui().prompts().back().titolo, "Stampa Files di testo");
    }
    EXPECT_TRUE(t.stampante().operazioni.empty());
    EXPECT_FALSE(t.installazione.esiste("txt\\Gran Premio.txt"));
    // The page needs no row. Its name joins circuit and label in lower case with underscores:
    // "Gran Premio" and "Classifica Generale" give gran_premio_classifica_generale.
    f.findChild<QToolButton *>("cmdNuovoHTML")->click();
    EXPECT_TRUE(t.installazione.esiste("html\\gran_premio_classifica_generale.html"));
    // With a row the document is written and "FATTO!" follows.
    p.msgStampe()->dati().AddItem("1\tROSSI");
    t.ui().rispondi(Risposta::OK);
    f.findChild<QToolButton *>("cmdCreaDocumentoTxt")->click();
    EXPECT_EQ(t.ui().ultimoMessaggio(), "FATTO!");
    EXPECT_TRUE(t.installazione.leggi("txt\\Gran Premio.txt").contains("ROSSI"));
    // The clear-screen step disables the outputs but the page and unloads the detail window.
    f.PulisciVideo();
    EXPECT_FALSE(f.findChild<QToolButton *>("cmdCreaDocumentoTxt")->isEnabled());
    EXPECT_TRUE(f.findChild<QToolButton *>("cmdNuovoHTML")->isEnabled());
    // The ROSSI row is gone and the heading, which Rows() counts, remains.
    EXPECT_EQ(p.msgStampe()->dati().Rows(), 1);
}

TEST(frmChallenge, ScenarioOfANewCircuitAndItsCorrection) {
    InstallazioneTemp inst;
    scriviChallenge(inst, {.nome = "prova", .giocatori = 3});
    // The file line comes before the click that opens the file dialog, since the answer must
    // already be waiting. The title contains a comma to test how it is written and read back.
    EsitoScenario e = eseguiScenario(QStringLiteral(
        "file-cancel\n"
        "click cmdChallenge\n"
        "wait-window frmChallenge\n"
        "click mnuNuovaChallenge\n"
        "set txtInput(1) 5\n"
        "set txtInput(3) \"Circuito Giovanile, 2025\"\n"
        "choose optSi\n"
        "file Challenges/giovani.ch2\n"
        "click cmdScegliFileDati\n"
        "click cmdSalvaDatiBase\n"
        "dump sbStatusBar\n"
        "click mnuCorrezioneDatiBase\n"
        "dump txtInput(3)\n"
        "click cmdRinuncia\n"), inst.cartella());
    EXPECT_EQ(e.codice, 0) << e.uscita.toStdString();
    // The two dumps follow each other: the status bar after saving, then box 3 of the correction
    // mask, which shows the title without quotes.
    EXPECT_TRUE(e.uscita.contains("Circuito Giovanile, 2025 |  | \nCircuito Giovanile, 2025\n")) << e.uscita.toStdString();
    EXPECT_EQ(inst.leggi("basi\\ultimo.ch2"), "giovani.ch2\r\n");
    // Splitting at the line feed leaves the carriage return on each line and an empty piece after
    // the last, hence 11 pieces for ten lines.
    const QList<QByteArray> righe = inst.leggi("Challenges\\giovani.dt2").split('\n');
    EXPECT_EQ(righe.size(), 11);  // ten lines and the end
    // Index 3 is the fourth line, the first title. It is quoted in the file so that its comma is
    // not taken for a separator.
    EXPECT_EQ(righe[3], "\"Circuito Giovanile, 2025\"\r");
    // The choice of optSi is stored as this text in the tenth line.
    EXPECT_EQ(righe[9], "Tabella Tagliata\r");
}
