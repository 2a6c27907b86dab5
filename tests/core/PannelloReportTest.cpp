// The report view of the main window: opening and sizing it, printing it, choosing the printer.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>

#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Errore.h"
#include "platform/StampanteRegistrata.h"
#include "platform/ui/FlexGrid.h"
#include "support/InstallazioneTemp.h"
#include "support/Scenario.h"
#include "support/TestoPdf.h"
#include "support/Tornei.h"
#include "support/FinestraTorneo.h"

using namespace talmor;
using namespace talmor::test;
using Tipo = StampanteRegistrata::Tipo;

namespace {

// Writes the tournament before opening the window, so that the window starts with these titles.
// PrintsEveryCopyChosenThenSaysDone finds the same three titles again in the printed heading.
frmTorneo &avvia(AppTest &t) {
    scriviTorneo(t.installazione, {.titolo1 = "Open", .titolo2 = "Roma", .titolo3 = "2026", .turni = 5});
    return avviaFinestraTorneo(t);
}

// Looks the button up by its Qt object name. The name must belong to a QToolButton under the
// window: findChild gives null for an unknown name, and the result is used at once.
bool abilitato(frmTorneo &f, const char *nome) {
    return f.findChild<QToolButton *>(QString::fromUtf8(nome))->isEnabled();
}

// A report of a header row and one data row in the view.
void unReport(PannelloReport &r, const QString &titolo) {
    // Opening comes first because it empties the grid: rows put in earlier would be lost.
    r.subApriFinestraStampe(titolo);
    GridData &g = r.msgStampe()->dati();
    // One row is left for the header, so the item added below becomes row 1.
    g.setRows(1);
    // In a format string "|" parts the columns and "<" aligns a column to the left; in AddItem a
    // tab parts the cells.
    g.setFormatString(QStringLiteral("<n.|<Giocatore"));
    g.AddItem(QStringLiteral("1\tRossi Mario"));
    // Height and widths are worked out from the rows and texts in the grid, so both calls must
    // follow the filling.
    r.subControlloAltezzaStampe();
    r.subLarghezzaColonneStampa();
    r.msgStampe()->show();
}

// Counts the documents brought to their end, adding 1 for each FineDocumento. Two copies give 2,
// since each copy is recorded as a document of its own.
int lavori(const StampanteRegistrata &p) {
    int n = 0;
    for (const auto &o : p.operazioni) n += o.tipo == Tipo::FineDocumento;
    return n;
}

// A printer whose driver fails at the first text.
class StampanteGuasta : public StampanteRegistrata {
protected:
    // Throws in place of recording the text, so the failure comes while the printout is already
    // under way.
    void disegnaTesto(double, double, const QString &) override { throw ErroreBasic(errn::PrinterError); }
};

}  // namespace

// The grid is filled and shown before the view is opened, so that finding it empty and hidden
// afterwards proves that opening resets it.
TEST(PannelloReport, OpensTheViewEmptyWithItsTitle) {
    AppTest t;
    frmTorneo &f = avvia(t);
    PannelloReport &r = f.pannello<PannelloReport>();
    for (const char *n : {"cmdStampa", "cmdNuovoHTML"}) EXPECT_FALSE(abilitato(f, n)) << n;
    r.msgStampe()->dati().setTextMatrix(1, 1, QStringLiteral("vecchio"));
    r.msgStampe()->show();

    r.subApriFinestraStampe(QStringLiteral("Classifica\r\ndopo il turno  3"));
    EXPECT_FALSE(r.txtTesto()->isHidden());
    EXPECT_EQ(r.testoTitolo(), QStringLiteral("Classifica\r\ndopo il turno  3"));
    // Twips become pixels at 15 to the pixel, by integer division: 4000 / 15 gives 266 and 670 /
    // 15 gives 44.
    EXPECT_EQ(r.txtTesto()->geometry(), QRect(0, 0, 4000 / 15, 670 / 15));
    // Opening leaves the grid hidden although it was shown just before; a report shows it once it
    // is filled, as unReport does.
    EXPECT_TRUE(r.msgStampe()->isHidden());
    EXPECT_EQ(r.msgStampe()->dati().TextMatrix(1, 1), QString());
    EXPECT_EQ(r.msgStampe()->sinistraTwips(), 10);
    EXPECT_EQ(r.msgStampe()->altoTwips(), 750);
    EXPECT_EQ(r.msgStampe()->larghezzaTwips(), 11550);
    EXPECT_TRUE(f.pctSfondo()->isHidden());
    for (const char *n : {"cmdStampa", "cmdNuovoHTML"}) EXPECT_TRUE(abilitato(f, n)) << n;
    // An open report enables printing and the HTML button, but these two stay disabled.
    for (const char *n : {"cmdAumenta", "cmdDiminuisci"}) EXPECT_FALSE(abilitato(f, n)) << n;

    // The reset closes the view again.
    f.subPulisciVideo();
    EXPECT_TRUE(r.txtTesto()->isHidden());
    for (const char *n : {"cmdStampa", "cmdNuovoHTML"}) EXPECT_FALSE(abilitato(f, n)) << n;
}

// The grid's height follows its rows up to a limit, its width stays the same, and a column is as
// wide as its longest text needs.
TEST(PannelloReport, SizesTheGrid) {
    AppTest t;
    PannelloReport &r = avvia(t).pannello<PannelloReport>();
    r.subApriFinestraStampe(QStringLiteral("Prova"));
    GridData &g = r.msgStampe()->dati();
    struct Caso {
        int righe, attesa;
    } casi[] = {{12, 3100}, {24, 5620}};  // rows of 250 twips: 3000 and 6000 in all
    // 12 rows take 3000 twips and get 100 more, so 3100. 24 rows would need 6100, but the height
    // stops at 5620.
    for (const Caso &c : casi) {
        g.setRows(c.righe);
        // The heights are set by hand so that the sums do not depend on the row height the font
        // would give.
        for (int i = 0; i < c.righe; ++i) g.setRowHeight(i, 250);
        r.subControlloAltezzaStampe();
        EXPECT_EQ(r.msgStampe()->altezzaTwips(), c.attesa) << c.righe;
        EXPECT_EQ(r.msgStampe()->larghezzaTwips(), 11550);
    }

    // Cutting the grid back to its header removes the rows of the height cases before the column
    // is measured.
    g.setRows(1);
    g.setFormatString(QStringLiteral("<n.|<S"));
    g.AddItem(QStringLiteral("1\tSonn."));
    r.subLarghezzaColonneStampa();
    // Columns count from 0, so this is the second one. Its widest text is "Sonn.", measured with
    // three blanks added. The expected width is measured in the grid's own font rather than
    // written as a number, because it changes with the fonts installed.
    EXPECT_EQ(g.ColWidth(1), larghezzaTestoTwips(QStringLiteral("Sonn.   "), g.FontName(), g.FontSize()));
}

// Follows the number of copies from the printer dialog, through Stato, to the documents printed.
// The dialogs take the prepared answers, so each answer is queued before the step that asks for
// it.
TEST(PannelloReport, PrintsEveryCopyChosenThenSaysDone) {
    AppTest t;
    frmTorneo &f = avvia(t);
    PannelloReport &r = f.pannello<PannelloReport>();
    unReport(r, QStringLiteral("Elenco"));

    t.ui().rispondiStampante(2);
    r.mnuSceltaStampante_Click();
    EXPECT_EQ(t.app().stato.CopieStampa, 2);

    // Bold is chosen here on purpose: the printout must take the name and size of the font and
    // leave the bold out.
    t.ui().rispondiFont(SceltaFont{QStringLiteral("Times New Roman"), 10, true, false});
    t.ui().rispondi(Risposta::OK);
    // Going through the button also tests its connection to the print method. A click does nothing
    // on a disabled button, so the report must already be open.
    f.findChild<QToolButton *>(QStringLiteral("cmdStampa"))->click();

    // Prompt 0 is the printer dialog, 1 the font dialog and 2 the closing message. The test stops
    // here on another count, since the lines below index into the list.
    ASSERT_EQ(t.ui().prompts().size(), 3u);
    EXPECT_EQ(t.ui().prompts()[1].tipo, QStringLiteral("font"));
    EXPECT_EQ(t.ui().prompts()[1].testo, QStringLiteral("Arial"));  // the font the dialog offers first
    const Prompt &fatto = t.ui().prompts()[2];
    EXPECT_EQ(fatto.testo, QStringLiteral("FATTO!"));
    EXPECT_EQ(fatto.titolo, QStringLiteral("Fine operazione"));
    EXPECT_EQ(fatto.icona, Icona::Esclamazione);
    EXPECT_EQ(fatto.pulsanti, Pulsanti::OK);

    const StampanteRegistrata &p = t.stampante();
    EXPECT_EQ(lavori(p), 2);
    // The dialog's font without its effects, the titles as held (30 characters each), landscape.
    const auto &titoli = p.operazioni[1];
    // Each title is padded with blanks to 30 characters and three blanks stand between them, so
    // the line is 96 characters long even with short titles.
    EXPECT_EQ(titoli.testo, QStringLiteral("Open").leftJustified(30) + QStringLiteral("   ") +
                                QStringLiteral("Roma").leftJustified(30) + QStringLiteral("   ") +
                                QStringLiteral("2026").leftJustified(30));
    EXPECT_EQ(titoli.font, QStringLiteral("Times New Roman"));
    EXPECT_FALSE(titoli.grassetto);
    EXPECT_EQ(titoli.orientamento, Orientamento::Orizzontale);
    // The first header cell comes fourth among the recorded operations. An operation added before
    // it would shift this index and the one of the titles.
    EXPECT_EQ(p.operazioni[3].testo, QStringLiteral("n."));
    EXPECT_EQ(p.operazioni[3].y, 2800);
}

// Two endings of the same command: a cancelled font dialog leaves no trace, while a printer error
// ends in a critical message instead of the usual closing one.
TEST(PannelloReport, CancelEndsQuietlyAFailingPrinterSaysSo) {
    AppTest t;
    frmTorneo &f = avvia(t);
    unReport(f.pannello<PannelloReport>(), QStringLiteral("Elenco"));

    t.ui().annullaFont();
    f.pannello<PannelloReport>().cmdStampa_Click();
    EXPECT_TRUE(t.stampante().operazioni.empty());

    // The printer is replaced only now because the check above reads the operations of the first
    // one.
    t.app().setStampante(std::make_unique<StampanteGuasta>());
    t.ui().rispondiFont(SceltaFont{QStringLiteral("Arial"), 10});
    t.ui().rispondi(Risposta::OK);
    f.findChild<QToolButton *>(QStringLiteral("cmdStampa"))->click();

    ASSERT_EQ(t.ui().prompts().size(), 3u);  // the two font dialogs, the failure and no "FATTO!"
    EXPECT_EQ(t.ui().prompts()[0].tipo, QStringLiteral("font"));
    EXPECT_EQ(t.ui().prompts()[1].tipo, QStringLiteral("font"));
    // 482 is the number carried by the errn::PrinterError that StampanteGuasta throws.
    EXPECT_EQ(t.ui().prompts()[2].testo, QStringLiteral("Stampa non riuscita: Errore n.  482"));
    EXPECT_EQ(t.ui().prompts()[2].icona, Icona::Critica);
    EXPECT_EQ(t.ui().prompts()[2].titolo, kTitoloApplicazione);
}

// Without a system printer the printout offers the printer dialog on the PDF file txt\<NomeFile>.pdf;
// the output chosen there stays for the later printouts, and a cancelled dialog prints nothing.
TEST(PannelloReport, WithoutAPrinterThePdfFileIsOfferedAndKept) {
    AppTest t;
    frmTorneo &f = avvia(t);
    unReport(f.pannello<PannelloReport>(), QStringLiteral("Elenco"));
    // From here on the program finds no system printer, which is what brings up the printer dialog
    // during a printout.
    t.stampante().senzaStampanti = true;
    // The proposed name comes from the tournament's file name, here Prova.
    const QString proposto = t.installazione.percorso(QStringLiteral("txt\\Prova.pdf"));

    t.ui().rispondiFont(SceltaFont{QStringLiteral("Arial"), 10});
    t.ui().annullaStampante();
    f.pannello<PannelloReport>().cmdStampa_Click();
    ASSERT_EQ(t.ui().prompts().size(), 2u);
    EXPECT_EQ(t.ui().prompts()[1].tipo, QStringLiteral("printer"));
    EXPECT_EQ(t.ui().prompts()[1].filePdf, proposto);
    EXPECT_TRUE(t.stampante().operazioni.empty());
    // A cancelled proposal must not be kept, or the next printout would go to that file without
    // asking.
    EXPECT_EQ(t.app().stato.FileStampaPdf, QString());

    // The first round asks for the output and keeps it; the second must print to the same file
    // without the printer dialog.
    for (int volta = 0; volta < 2; ++volta) {
        // Clears the prompts of the step before, so that the list compared below holds this
        // round's alone.
        t.ui().azzera();
        t.ui().rispondiFont(SceltaFont{QStringLiteral("Arial"), 10});
        if (volta == 0) t.ui().rispondiStampante(1);  // OK on the file proposed
        t.ui().rispondi(Risposta::OK);
        f.pannello<PannelloReport>().cmdStampa_Click();
        QStringList tipi;
        for (const Prompt &p : t.ui().prompts()) tipi << p.tipo;
        EXPECT_EQ(tipi, volta == 0 ? QStringList({"font", "printer", "msgbox"}) : QStringList({"font", "msgbox"}));
        EXPECT_EQ(t.ui().ultimoMessaggio(), QStringLiteral("FATTO!"));
        EXPECT_EQ(t.app().stato.FileStampaPdf, proposto);
        EXPECT_EQ(t.stampante().filePdf(), proposto);
        // The printer is not cleared between the rounds, so its documents add up: 1 after the
        // first, 2 after the second.
        EXPECT_EQ(lavori(t.stampante()), volta + 1);
    }
    // "Scelta stampante" opens on the file kept.
    t.ui().azzera();
    // Cancelling is enough here, since the file is read from the prompt itself and not from the
    // answer.
    t.ui().annullaStampante();
    f.azione(QStringLiteral("mnuSceltaStampante"))->trigger();
    EXPECT_EQ(t.ui().prompts().back().filePdf, proposto);
}

// The output "Stampa su file (PDF)" chosen in "Scelta stampante" takes the standings printed from
// the report view.
TEST(PannelloReport, ScenarioPrintsTheStandingsToThePdfFileChosen) {
    InstallazioneTemp inst;
    scriviTorneoUnTurno(inst, QStringLiteral("Coppa"), {},
                        {QStringLiteral("ROSSI MARIO"), QStringLiteral("BIANCHI ANNA"), QStringLiteral("VERDI LUCA"),
                         QStringLiteral("NERI PAOLA")});
    // The pointer file names the tournament to open at the start, so the script can go straight to
    // the menus.
    inst.scrivi(QStringLiteral("basi\\Ultimo.plr"), "Coppa\r\n");
    // In the script too, each answer stands before the click that opens its dialog: the printer
    // line before mnuSceltaStampante, the font and the OK before cmdStampa.
    EsitoScenario e = eseguiScenario(QStringLiteral("printer 1 txt/Classifica.pdf\n"
                                                    "click mnuSceltaStampante\n"
                                                    "click mnuClassifica\n"
                                                    "font Arial 10\n"
                                                    "answer OK\n"
                                                    "click cmdStampa\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_EQ(e.uscita, QStringLiteral("PROMPT printer  | \n"
                                       "PROMPT font  | Arial\n"
                                       "PROMPT msgbox Fine operazione | FATTO!\n"));
    // The chosen file takes the place of txt\Stampa.pdf, which must not appear beside it.
    EXPECT_FALSE(inst.esiste(QStringLiteral("txt\\Stampa.pdf")));
    const std::optional<QString> letto = testoPdf(inst.percorso(QStringLiteral("txt\\Classifica.pdf")));
    ASSERT_TRUE(letto) << "pdftotext is not installed or did not finish";
    // Runs of blanks are reduced to one, so the expected lines do not depend on the spacing
    // between columns.
    const QString testo = spaziSingoli(*letto);
    // Place and draw number differ: Rossi Mario has number 1 but comes third. The blank before
    // each place keeps " 1 2" from matching inside a longer number such as "11 2".
    for (const char *atteso : {"COPPA", "n. Sort. Giocatore ct. ELO", " 1 2 Bianchi Anna 1600 ",
                               " 2 3 Verdi Luca 1700 ", " 3 1 Rossi Mario 1500 ", " 4 4 Neri Paola 1800 ",
                               " Classifica al turno 1 COPPA Pagina 1"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();
}

// The name and the copies are held in Stato. A cancelled dialog must change neither, and a
// confirmed one also passes the name to the printer object.
TEST(PannelloReport, ChoosingThePrinterKeepsItForLaterPrintouts) {
    AppTest t;
    frmTorneo &f = avvia(t);
    Stato &s = t.app().stato;
    s.StampanteCorrente = QStringLiteral("Laser");

    t.ui().annullaStampante();
    f.azione(QStringLiteral("mnuSceltaStampante"))->trigger();
    EXPECT_EQ(s.StampanteCorrente, QStringLiteral("Laser"));
    EXPECT_EQ(s.CopieStampa, 1);

    // 3 is the number of copies; the printer itself stays the one the dialog opened on.
    t.ui().rispondiStampante(3);
    f.azione(QStringLiteral("mnuSceltaStampante"))->trigger();
    EXPECT_EQ(t.ui().prompts().back().testo, QStringLiteral("Laser"));  // the dialog opens on it
    EXPECT_EQ(s.StampanteCorrente, QStringLiteral("Laser"));
    EXPECT_EQ(s.CopieStampa, 3);
    EXPECT_EQ(t.stampante().nomeDispositivo(), QStringLiteral("Laser"));
}
