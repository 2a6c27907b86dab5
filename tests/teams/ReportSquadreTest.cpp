// The team window's report surface and its outputs (printout, text document, viewer, web page) and
// the round list "Turno In Corso" on it, driven as the arbiter drives them.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextEdit>
#include <QToolButton>

#include "platform/GridData.h"
#include "platform/StampanteRegistrata.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Geometria.h"
#include "support/Scenario.h"
#include "support/ScriptedUi.h"
#include "support/TestoPdf.h"
#include "teams/TorneoSquadre.h"
#include "teams/ui/PannelloReportSquadre.h"
#include "teams/ui/frmSquadre.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The outputs that open and close together with the report surface. cmdApriClipboard and
// cmdStampaClipboard are left out because they follow rules of their own.
const char *const kUscite[] = {"cmdStampaDocumento", "cmdCreaDocumentoText", "cmdAggiungiTesto", "cmdNuovoHTML"};

// "Coppa", four teams, four boards, round 2 paired: round 1 stored 2½–1½ (1 v 4) and 3–1 (2 v 3),
// round 2 1 v 2 stored 2–2, 3 v 4 not stored.
void torneoCoppa(const InstallazioneTemp &inst) {
    scriviTorneoSquadre(inst, "Coppa", 3, 2, "4",
                        {
                            {"Scacchi Roma", "RM", {2.5, 2}, {4, 2}},
                            {"Torre Milano", "MI", {3, 2}, {3, 1}},
                            {"Alfiere Napoli", "NA", {1}, {2, 4}},
                            {"Cavallo Torino", "TO", {1.5}, {1, 3}},
                        });
    // Two lines make a match, white first: 1 v 4 and 2 v 3, in step with the opponents given
    // above.
    inst.scrivi("tornei\\Coppa.1", "1\r\n4\r\n2\r\n3\r\n");
    inst.scrivi("tornei\\Coppa.2", "1\r\n2\r\n3\r\n4\r\n");
    inst.scrivi("basi\\UltimoSquadre.plr", "Coppa\r\n");
    inst.scrivi("basi\\Ultimo.plr", "Coppa\r\n");
}

// Runs the real team window on a temporary installation, with scripted answers to the dialogs and
// a printer that records its operations. Tests open a report through report(), press buttons by
// name and then look at prompts, printer operations and written files.
class ReportSquadre : public testing::Test {
protected:
    ReportSquadre() {
        // The tournament is written before the window is loaded, so that its files are there from
        // the start.
        torneoCoppa(t.installazione);
        f = &t.app().forms().carica<frmSquadre>();
        r = &f->pannello<PannelloReportSquadre>();
    }
    // findChild gives null for a name that does not exist, and clic would then dereference it, so
    // the names must match the form's exactly.
    QToolButton *pulsante(const char *nome) const { return f->findChild<QToolButton *>(nome); }
    void clic(const char *nome) const { pulsante(nome)->click(); }
    GridData &griglia() const { return f->msgStampe()->dati(); }
    // A report of the given rows (row 0 the headers) opened on the surface, as a report builds it.
    void report(const QString &titolo, const std::vector<QStringList> &righe) const {
        // Has to come first: opening the surface cuts the grid to one empty cell and hides it,
        // which would undo whatever was filled in before.
        r->subApriStampa(titolo);
        griglia().setRows(int(righe.size()));
        // The header row sets the number of columns, so no later row may be longer; a shorter one
        // leaves its last cells empty.
        griglia().setCols(int(righe[0].size()));
        for (int i = 0; i < int(righe.size()); ++i)
            for (int c = 0; c < righe[i].size(); ++c) griglia().setTextMatrix(i, c, righe[i][c]);
        // Called once the texts are in and before the grid is shown. The text document pads its
        // columns by these widths.
        r->subLarghezzaColonneStampa();
        f->msgStampe()->show();
    }

    // Owns the application and its installation; f and r merely point into the window it holds and
    // are valid as long as it is.
    AppTest t;
    frmSquadre *f = nullptr;
    PannelloReportSquadre *r = nullptr;
};

}  // namespace

TEST_F(ReportSquadre, OpeningTheSurface) {
    EXPECT_TRUE(pulsante("cmdApriClipboard")->isEnabled());
    for (const char *n : kUscite) EXPECT_FALSE(pulsante(n)->isEnabled()) << n;
    EXPECT_FALSE(pulsante("cmdStampaClipboard")->isEnabled());
    // Makes the grid larger and fills a cell, so that the checks below can see it emptied and cut
    // back to one cell.
    griglia().setRows(5);
    griglia().setCols(3);
    griglia().setTextMatrix(2, 2, "x");
    r->subApriStampa("Tabellone Squadre");
    EXPECT_EQ(griglia().Rows(), 1);
    EXPECT_EQ(griglia().Cols(), 1);
    EXPECT_EQ(griglia().TextMatrix(0, 0), "");
    EXPECT_EQ(f->msgStampe()->sinistraTwips(), 10);
    EXPECT_EQ(f->msgStampe()->altoTwips(), 700);
    EXPECT_EQ(f->msgStampe()->larghezzaTwips(), 11900);
    EXPECT_EQ(f->msgStampe()->altezzaTwips(), 6550);
    // Opening leaves the grid hidden but the title visible: the report itself shows the grid when
    // it is filled.
    EXPECT_TRUE(f->msgStampe()->isHidden());
    EXPECT_FALSE(f->txtEtichettaStampe()->isHidden());
    EXPECT_EQ(f->txtEtichettaStampe()->text(), "Tabellone Squadre");
    for (const char *n : kUscite) EXPECT_TRUE(pulsante(n)->isEnabled()) << n;
    // Clearing the screen must close the four outputs again while the viewer button stays usable.
    f->cmdPulisciVideo_Click();
    for (const char *n : kUscite) EXPECT_FALSE(pulsante(n)->isEnabled()) << n;
    EXPECT_TRUE(pulsante("cmdApriClipboard")->isEnabled());
}

TEST_F(ReportSquadre, AnEditedTitleGoesIntoEveryOutput) {
    // The cells are chosen for the outputs: "<b>&" needs escaping in the web page, "2,5" shows how
    // each output treats the decimal comma.
    report("Tabellone Squadre", {{"n.", "Squadra"}, {"1", "<b>&"}, {"2", "2,5"}});
    // The title box, not the title the report was opened with, is the source for what follows.
    f->txtEtichettaStampe()->setText("Tabellone Finale");
    // The answer is queued before the click, because the print command asks for the font while it
    // runs.
    t.ui().rispondiFont({"Arial", 10});
    clic("cmdStampaDocumento");
    clic("cmdCreaDocumentoText");
    clic("cmdNuovoHTML");
    // One prompt for three outputs: printing asks for the font, the text document and the page are
    // written without a word.
    EXPECT_TRUE(t.ui().prompts().size() == 1 && t.ui().prompts()[0].tipo == "font");  // no other message
    bool stampato = false;
    for (const auto &o : t.stampante().operazioni) stampato |= o.testo.contains("Tabellone Finale");
    EXPECT_TRUE(stampato);
    const QByteArray doc = t.installazione.leggi("txt\\Coppa.txt");
    EXPECT_TRUE(doc.contains("\r\n\r\nTabellone Finale\r\n\r\n")) << doc.toStdString();
    // The text document turns the decimal comma into a point; the web page, checked below, keeps
    // it.
    EXPECT_TRUE(doc.contains("2.5")) << doc.toStdString();
    // The file name joins tournament and title in lower case with underscores for spaces, so the
    // edited title decides it too.
    ASSERT_TRUE(t.installazione.esiste("html\\coppa_tabellone_finale.html"));
    const QByteArray pagina = t.installazione.leggi("html\\coppa_tabellone_finale.html");
    EXPECT_TRUE(pagina.contains("\r\nTabellone Finale</FONT></B></TH></TABLE>\r\n"));
    EXPECT_TRUE(pagina.contains(">&lt;b&gt;&amp;</FONT>"));
    EXPECT_TRUE(pagina.contains(">2,5</FONT>"));
    EXPECT_FALSE(f->msgStampe()->isHidden());
}

// Without a system printer the printer dialog opens on txt\Coppa.pdf and the output chosen stays; a
// printer that fails says so.
TEST_F(ReportSquadre, WithoutAPrinterThePdfIsOfferedAFailingPrinterSaysSo) {
    report("Tabellone Squadre", {{"n."}, {"1"}});
    t.stampante().senzaStampanti = true;
    // The queued answers follow the order of the dialogs: first the font, then the printer.
    t.ui().rispondiFont({"Arial", 10});
    t.ui().rispondiStampante(1);
    clic("cmdStampaDocumento");
    ASSERT_EQ(t.ui().prompts().size(), 2u);
    EXPECT_EQ(t.ui().prompts()[1].filePdf, t.installazione.percorso("txt\\Coppa.pdf"));
    EXPECT_EQ(t.stampante().filePdf(), t.installazione.percorso("txt\\Coppa.pdf"));
    EXPECT_FALSE(t.stampante().operazioni.empty());

    // Prompts add up over the test: font and printer from the first print, then font and message
    // box from this one. The printer dialog does not open again, so the total is 4 and the message
    // is at index 3.
    t.stampante().guasta = true;
    t.ui().rispondiFont({"Arial", 10});
    t.ui().rispondi(Risposta::OK);
    clic("cmdStampaDocumento");
    ASSERT_EQ(t.ui().prompts().size(), 4u);
    EXPECT_EQ(t.ui().prompts()[3].testo, "Stampa non riuscita: Impossibile avviare la stampa");
    EXPECT_EQ(t.ui().prompts()[3].icona, Icona::Critica);
}

TEST_F(ReportSquadre, PrintingCancelledOrFailingShowsNothing) {
    report("Tabellone Squadre", {{"n."}});
    t.ui().annullaFont();
    clic("cmdStampaDocumento");
    // Cancelling the font dialog must end the command before anything reaches the printer. It also
    // leaves the record empty, so the footers counted below come from the second print alone.
    EXPECT_TRUE(t.stampante().operazioni.empty());
    EXPECT_EQ(t.ui().prompts().size(), 1u);
    // On a page that breaks the full footer, in the chosen size.
    std::vector<QStringList> righe(40, QStringList{"r"});
    report("Tabellone Squadre", righe);
    t.ui().rispondiFont({"Arial", 10});
    clic("cmdStampaDocumento");
    // Counts the full footers by their opening text: date, time and title.
    int piedi = 0;
    for (const auto &o : t.stampante().operazioni)
        if (o.testo.startsWith("21/12/26  10:30:00           Tabellone Squadre    ")) {
            ++piedi;
            // Forty rows run over to a second page. The footer at the page break is in the chosen
            // size 10, the one on the last page in size 8.
            EXPECT_EQ(o.dimensione, o.pagina == 1 ? 10 : 8);
        }
    EXPECT_EQ(piedi, 2);
    // The cancelled font dialog and the answered one; no failure message came between.
    EXPECT_EQ(t.ui().prompts().size(), 2u);
}

TEST_F(ReportSquadre, TextDocumentNewAppendAndItsFailure) {
    report("Elenco", {{"n.", "Squadra"}});
    // Appending works without a document: it creates one, and the block still begins with the two
    // empty lines that part it from earlier text.
    clic("cmdAggiungiTesto");
    const QByteArray doc = t.installazione.leggi("txt\\Coppa.txt");
    EXPECT_TRUE(doc.startsWith("\r\n\r\nCoppa Italia")) << doc.toStdString();
    // A grid of the header row only: the block ends with the header line.
    EXPECT_TRUE(doc.endsWith("\r\nElenco\r\n\r\n" + QString("n.").leftJustified(griglia().ColWidth(0) / 75).toLatin1() +
                             QString("Squadra").leftJustified(griglia().ColWidth(1) / 75).toLatin1() + "\r\n"))
        << doc.toStdString();
    // A new document replaces the appended one and starts at once with the heading, without the
    // two empty lines.
    clic("cmdCreaDocumentoText");
    EXPECT_TRUE(t.installazione.leggi("txt\\Coppa.txt").startsWith("Coppa Italia"));
    EXPECT_TRUE(t.ui().prompts().empty());

    // A document that cannot be written: the standard error report, the grid as it was.
    QFile::remove(t.installazione.percorso("txt\\Coppa.txt"));
    // A folder with the document's name makes opening it for writing fail. The folder inside keeps
    // it from being removed as an empty one.
    QDir().mkpath(t.installazione.percorso("txt\\Coppa.txt"));
    QDir(t.installazione.percorso("txt\\Coppa.txt")).mkpath("dentro");
    t.ui().rispondi(Risposta::OK);
    clic("cmdCreaDocumentoText");
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_TRUE(t.ui().prompts()[0].testo.startsWith("Attenzione - Errore n.")) << t.ui().prompts()[0].testo.toStdString();
    EXPECT_FALSE(f->msgStampe()->isHidden());
}

TEST_F(ReportSquadre, TheViewerShowsTheDocumentLinesAsTheyStand) {
    // No document exists yet: the viewer reports that and must leave both the title and the text
    // box hidden.
    t.ui().rispondi(Risposta::OK);
    clic("cmdApriClipboard");
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_EQ(t.ui().prompts()[0].testo, "Nessun file di testo disponibile");
    EXPECT_EQ(t.ui().prompts()[0].titolo, "TALMOR");
    EXPECT_TRUE(f->txtEtichettaStampe()->isHidden());
    EXPECT_TRUE(f->txtTestoDaStampare()->isHidden());

    // A comma, leading spaces and quotes are what a field-by-field read would split, trim or
    // strip; whole lines must come through unchanged.
    t.installazione.scrivi("txt\\Coppa.txt", "Coppa, 2005\r\n   1  Rossi\r\n\"citato\"\r\n");
    clic("cmdApriClipboard");
    // The text starts with an empty line, and the document's last line end adds no further line.
    EXPECT_EQ(f->txtTestoDaStampare()->toPlainText(), "\nCoppa, 2005\n   1  Rossi\n\"citato\"");
    EXPECT_FALSE(f->txtTestoDaStampare()->isHidden());
    EXPECT_EQ(f->txtEtichettaStampe()->text(), "Contenuto della clipboard");
    EXPECT_TRUE(f->msgStampe()->isHidden());
    // With the text on view the outputs that work on the grid are closed, except the web page, and
    // printing the text becomes possible.
    for (const char *n : {"cmdStampaDocumento", "cmdCreaDocumentoText", "cmdAggiungiTesto"})
        EXPECT_FALSE(pulsante(n)->isEnabled()) << n;
    EXPECT_TRUE(pulsante("cmdNuovoHTML")->isEnabled());
    EXPECT_TRUE(pulsante("cmdStampaClipboard")->isEnabled());
    f->cmdPulisciVideo_Click();
    // Unlike the four outputs, this button is not closed by clearing the screen.
    EXPECT_TRUE(pulsante("cmdStampaClipboard")->isEnabled());
}

TEST_F(ReportSquadre, TheRoundListAndItsMissingRound) {
    f->azione("mnuStampaTurno")->trigger();
    EXPECT_EQ(t.app().stato.TurnoInCorso, 2);
    EXPECT_EQ(f->txtEtichettaStampe()->text(), "Accoppiamenti e risultati squadre turno n. 2");
    EXPECT_FALSE(f->msgStampe()->isHidden());
    // A header and the two matches of the round.
    EXPECT_EQ(griglia().Rows(), 3);
    EXPECT_EQ(griglia().Cols(), 15);
    // The grid is shrunk to its rows, 270 twips each, in place of the 6550 it has on opening.
    EXPECT_EQ(f->msgStampe()->altezzaTwips(), 3 * 270);
    // The match score is written with a point, even though the totals in the same row use a comma.
    EXPECT_EQ(griglia().TextMatrix(1, 14), "2.0 - 2.0");
    // Column 12 holds the match points of the second team: team 4 lost round 1 by 1½–2½ and round
    // 2 is not stored, so 0.
    EXPECT_EQ(griglia().TextMatrix(2, 12), "0");

    // The record's round is taken: round 0 has no round file.
    {
        // The block closes the file before the command runs, so the window reads the changed
        // record.
        FileCasuale d(t.installazione.percorso("tornei\\Coppa.dt3"), 512);
        Record rec = d.leggiRecord(1, layoutRecordTorneo());
        rec.set("TurnoInCorso", "0");
        d.scriviRecord(1, rec);
    }
    t.ui().rispondi(Risposta::OK);
    f->azione("mnuStampaTurno")->trigger();
    ASSERT_EQ(t.ui().prompts().size(), 1u);
    EXPECT_EQ(t.ui().prompts()[0].testo, "Non è presente il turno richiesto.");
    EXPECT_EQ(t.ui().prompts()[0].icona, Icona::Critica);
    EXPECT_EQ(t.ui().prompts()[0].titolo, "TALMOR");
    // The round from the record is kept in the state even though its file was not found.
    EXPECT_EQ(t.app().stato.TurnoInCorso, 0);
    // The surface was already opened when the round turned out to be missing, so the title shows
    // while the grid stays hidden.
    EXPECT_TRUE(f->msgStampe()->isHidden());
    EXPECT_FALSE(f->txtEtichettaStampe()->isHidden());
}

// The arbiter's road: the round list, both text outputs, the viewer, the printout and the page.
TEST(ReportSquadreScenario, RoundListDocumentPrintoutAndPage) {
    InstallazioneTemp inst;
    torneoCoppa(inst);
    // The round list is opened a second time because the viewer hides the grid and closes the
    // printout button. The font answer is queued just before the click that asks for it.
    const EsitoScenario e = eseguiScenario(QStringLiteral("click cmdSquadre\n"
                                                          "click mnuStampaTurno\n"
                                                          "dump msgStampe\n"
                                                          "click cmdCreaDocumentoText\n"
                                                          "click cmdAggiungiTesto\n"
                                                          "click cmdApriClipboard\n"
                                                          "dump txtTestoDaStampare\n"
                                                          "click mnuStampaTurno\n"
                                                          "font Arial 10\n"
                                                          "click cmdStampaDocumento\n"
                                                          "click cmdNuovoHTML\n"),
                                           inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    auto riga = [](QStringList c) { return c.join('\t') + '\n'; };
    const QString roma = QString("Scacchi Roma").leftJustified(40), milano = QString("Torre Milano").leftJustified(40),
                  napoli = QString("Alfiere Napoli").leftJustified(40), torino = QString("Cavallo Torino").leftJustified(40);
    // Totals run over both rounds. Team 1 has 2½ + 2 = 4,5 board points and 2 + 1 = 3 match
    // points; team 2 has 3 + 2 = 5 and also 3. The match not stored shows blanks for its score.
    EXPECT_TRUE(e.uscita.contains(riga({"1", "", "1", roma, "RM", "4,5", "3", "", "2", milano, "MI", "5", "3", "",
                                        "2.0 - 2.0"}) +
                                  riga({"2", "", "3", napoli, "NA", "1", "0", "", "4", torino, "TO", "1,5", "0", "",
                                        "____ - ____"})))
        << e.uscita.toStdString();

    const QByteArray doc = inst.leggi("txt\\Coppa.txt");
    // Once from the new document and once from the appended block, which shows that appending kept
    // the first text.
    EXPECT_EQ(doc.count("Accoppiamenti e risultati squadre turno n. 2\r\n"), 2);
    // The viewer: an empty line, then the document's lines.
    QString vista = QString::fromLatin1(doc);
    // The last line end is cut, as the viewer shows no line after it; the other line ends become
    // plain newlines for the comparison.
    vista.chop(2);
    EXPECT_TRUE(e.uscita.contains("\n" + vista.replace("\r\n", "\n") + "\n")) << e.uscita.toStdString();

    const std::optional<QString> letto = testoPdf(inst.percorso("txt\\Stampa.pdf"));
    // Without an extracted text there is nothing to search, so the test stops here.
    ASSERT_TRUE(letto) << "pdftotext is not installed or did not finish";
    const QString testo = spaziSingoli(*letto);
    for (const char *atteso : {"Coppa Italia Roma 2026", "Squadra bianca", "Scacchi Roma", "Cavallo Torino",
                               "2.0 - 2.0", "____ - ____", "Accoppiamenti e risultati squadre turno n. 2 Coppa Italia",
                               "Pagina 1"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();

    // Just the spaces of the title become underscores: the point in "n. 2" stays, giving "n._2".
    const QString nome = QStringLiteral("coppa_accoppiamenti_e_risultati_squadre_turno_n._2.html");
    QFile oro(QStringLiteral(TALMOR_SOURCE_DIR "/tests/teams/pagine/") + nome);
    ASSERT_TRUE(oro.open(QIODevice::ReadOnly));
    // Compared byte for byte with the stored page, so a deliberate change to the page's markup
    // needs that file renewed as well.
    EXPECT_EQ(inst.leggi("html\\" + nome), oro.readAll());
}
