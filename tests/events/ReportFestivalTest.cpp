// The event window's report surface: sorting, the text document and its viewer, the printout and
// the web page, on a test report of three rows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>

#include "events/ReportFestival.h"
#include "events/ui/PannelloReportFestival.h"
#include "events/ui/frmFestival.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/StampanteRegistrata.h"
#include "platform/ui/FlexGrid.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// Three rows under a header: an ascending name column, a descending points column.
void riempi(GridData &g) {
    g.setCols(2);
    g.setRows(4);
    g.setTextMatrix(0, 0, QStringLiteral(".Nome"));
    g.setTextMatrix(0, 1, QStringLiteral("Punti"));
    // The rows start out of order in both columns. By name they sort to Azzurri, Bianchi, Verdi;
    // by points, downwards, to 12,5, 7, 3. A plain text comparison of the points would give 7, 3,
    // 12,5, so these values tell a numeric sort from a textual one.
    const char *righe[][2] = {{"Bianchi", "12,5"}, {"Verdi", "3"}, {"Azzurri", "7"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) g.setTextMatrix(r + 1, c, QString::fromUtf8(righe[r][c]));
    // At 75 units a character, this column holds 7 characters and the next one 3. The text
    // document below depends on these widths, so changing them changes its expected lines.
    g.setColWidth(0, 75 * 7);  // "Bianchi" exactly, "Azzurri" exactly
    g.setColWidth(1, 75 * 3);  // "12,5" is cut
}

// The form with the report surface already open and filled. The test application owns the form,
// and f and p merely point into it, so they are valid as long as this object lives.
struct Superficie {
    AppTest t;
    frmFestival *f = nullptr;
    PannelloReportFestival *p = nullptr;
    Superficie() {
        // The event is set up on disk before the form is loaded: the last-event file names Estate
        // and the database copied below carries the same name. The expected Estate.txt, Estate.pdf
        // and Estate_elenco_partecipanti.html all rest on this name.
        t.installazione.scrivi(QStringLiteral("basi\\Ultimo.fst"), "Estate\r\n");
        FileCopy(t.installazione.percorso(QStringLiteral("archivi\\tariffafsi.mdb")),
                 t.installazione.percorso(QStringLiteral("Festival\\Estate.mdb")));
        f = &t.app().forms().carica<frmFestival>();
        p = &f->pannello<PannelloReportFestival>();
        // This label comes back as the heading in the text document and, in lower case with
        // underscores, in the web page's file name. The rows are then written straight into the
        // grid's own data.
        p->subApriFinestraStampe(QStringLiteral("Elenco partecipanti"));
        riempi(p->msgStampe()->dati());
    }
    // The name must be the object name of a button under the form. Qt's click() does nothing on a
    // disabled button, so a test that clicks one sees no effect and no error.
    void clic(const char *nome) { f->findChild<QAbstractButton *>(QString::fromUtf8(nome))->click(); }
};

}  // namespace

TEST(ReportFestival, ASortKeepsTheHeaderAndFollowsItsPoint) {
    GridData g;
    riempi(g);
    // The leading point in ".Nome" makes this column sort upwards; "Punti" has none and sorts
    // downwards. Row 0 must stay in place, point included, because the next sort reads its
    // direction from there.
    ordinaReportFestival(g, 0);
    EXPECT_EQ(g.riga(0), (QStringList{".Nome", "Punti"}));
    EXPECT_EQ(g.riga(1)[0], QStringLiteral("Azzurri"));
    EXPECT_EQ(g.riga(3)[0], QStringLiteral("Verdi"));
    ordinaReportFestival(g, 1);
    EXPECT_EQ(g.riga(0), (QStringList{".Nome", "Punti"}));
    // This sort starts from the order the first one left: 7, 12,5, 3. The expected result holds
    // just when the points are compared as numbers.
    EXPECT_EQ((QStringList{g.TextMatrix(1, 1), g.TextMatrix(2, 1), g.TextMatrix(3, 1)}), (QStringList{"12,5", "7", "3"}));
}

TEST(ReportFestival, OpeningTheSurfaceEnablesTheTextButtonsAndClearingHidesIt) {
    Superficie w;
    for (const char *n : {"cmdStampaDocumento", "cmdCreaDocumentoTxt", "cmdAggiungiTesto"})
        EXPECT_TRUE(w.f->findChild<QAbstractButton *>(QString::fromUtf8(n))->isEnabled()) << n;
    // The web page button stays disabled after the surface opens, unlike the three text buttons
    // above.
    EXPECT_FALSE(w.f->findChild<QAbstractButton *>(QStringLiteral("cmdNuovoHTML"))->isEnabled());
    // isHidden looks at the widget's own state, so these checks do not need the window to be on
    // screen, as isVisible would.
    EXPECT_FALSE(w.p->msgStampe()->isHidden());
    EXPECT_EQ(w.p->txtEtichettaStampe()->text(), QStringLiteral("Elenco partecipanti"));
    // A click on the header sorts (the grid is driven as a person would).
    w.p->msgStampe()->clicca(0, 1);
    // Row 2 held 3 before the click. After the downward sort the column reads 12,5, 7, 3, so the 7
    // here shows that the header click reached the sort.
    EXPECT_EQ(w.p->msgStampe()->dati().TextMatrix(2, 1), QStringLiteral("7"));
    w.clic("cmdPulisciVideo");
    EXPECT_TRUE(w.p->msgStampe()->isHidden());
    EXPECT_TRUE(w.p->txtEtichettaStampe()->isHidden());
    // Clearing the surface also brings the tournament information grid back into view.
    EXPECT_FALSE(w.f->msgInformazioniTornei()->isHidden());
}

TEST(ReportFestival, TheTextDocumentUnderAnEditedTitleAndItsViewer) {
    Superficie w;
    w.f->txtTitoloFestival()->setText(QStringLiteral("Festa d'estate "));
    // The answer is queued before the click, because the message box opens and must be answered
    // while click() is still running.
    w.t.ui().rispondi(Risposta::OK);
    w.clic("cmdCreaDocumentoTxt");
    EXPECT_EQ(w.t.ui().ultimoMessaggio(), QStringLiteral("FATTO!"));
    // The file is named after the event, while its first line is the edited title with its
    // trailing blank kept. Cells are cut or padded to the column's characters: "Punti" becomes
    // "Pun", "3" becomes "3  ", and "12,5" comes out as "12." with a point for the comma.
    EXPECT_EQ(w.t.installazione.leggi(QStringLiteral("txt\\Estate.txt")),
              QByteArray("Festa d'estate \r\n\r\n\r\nElenco partecipanti\r\n\r\n"
                         ".Nome  Pun\r\n\r\nBianchi12.\r\nVerdi  3  \r\nAzzurri7  \r\n"));
    // The viewer opens the document the edited title names.
    w.clic("cmdApriClipboard");
    ASSERT_EQ(w.t.processi().avvii.size(), 1u);
    // The viewer takes its name from the title box, not from the event, and drops the trailing
    // blank that the document itself kept.
    EXPECT_EQ(w.t.processi().avvii[0].programma, w.t.installazione.percorso(QStringLiteral("txt\\Festa d'estate.txt")));
    // A title that cannot be a file name: error 52, nothing started.
    w.f->txtTitoloFestival()->setText(QStringLiteral("../x"));
    w.t.ui().rispondi(Risposta::OK);
    w.clic("cmdApriClipboard");
    EXPECT_EQ(w.t.ui().ultimoMessaggio(), QStringLiteral("Attenzione - Errore n.  52\nNon si può proseguire"));
    // The count is still the one from the first, successful click.
    EXPECT_EQ(w.t.processi().avvii.size(), 1u);
}

TEST(ReportFestival, AppendingToAMissingDocumentInAMissingFolderCreatesIt) {
    Superficie w;
    // Removing the whole folder means the command has to create both the folder and the file.
    QDir(w.t.installazione.percorso(QStringLiteral("txt"))).removeRecursively();
    w.t.ui().rispondi(Risposta::OK);
    w.clic("cmdAggiungiTesto");
    EXPECT_EQ(w.t.ui().ultimoMessaggio(), QStringLiteral("FATTO!"));
    // Appended text opens with two line ends that set it apart from what precedes it, and they are
    // written even when the file is new. The title is the event's name, since nobody edited the
    // box.
    EXPECT_TRUE(w.t.installazione.leggi(QStringLiteral("txt\\Estate.txt")).startsWith("\r\n\r\nEstate\r\n"));
}

// Without a system printer the printer dialog opens on txt\Estate.pdf; a printer that fails says so.
TEST(ReportFestival, WithoutAPrinterThePdfIsOfferedAFailingPrinterSaysSo) {
    Superficie w;
    w.t.stampante().senzaStampanti = true;
    // Answers are queued for two dialogs, the font and then the printer, and both are used up by
    // the single click below.
    w.t.ui().rispondiFont(SceltaFont{QStringLiteral("Arial"), 10});
    w.t.ui().rispondiStampante(1);
    w.clic("cmdStampaDocumento");
    // Prompt 0 is the font dialog and prompt 1 the printer dialog. The path offered in the dialog
    // must also be the one that reaches the printer.
    ASSERT_EQ(w.t.ui().prompts().size(), 2u);
    EXPECT_EQ(w.t.ui().prompts()[1].filePdf, w.t.installazione.percorso(QStringLiteral("txt\\Estate.pdf")));
    EXPECT_EQ(w.t.stampante().filePdf(), w.t.installazione.percorso(QStringLiteral("txt\\Estate.pdf")));

    w.t.stampante().guasta = true;
    w.t.ui().rispondiFont(SceltaFont{QStringLiteral("Arial"), 10});
    w.t.ui().rispondi(Risposta::OK);
    w.clic("cmdStampaDocumento");
    // Prompts add up over the test: the second print contributes the font dialog at index 2 and
    // the failure message at index 3. The printer dialog is therefore not shown a second time.
    ASSERT_EQ(w.t.ui().prompts().size(), 4u);
    EXPECT_EQ(w.t.ui().prompts()[3].testo, QStringLiteral("Stampa non riuscita: Impossibile avviare la stampa"));
}

TEST(ReportFestival, ACancelledFontDialogPrintsNothing) {
    Superficie w;
    w.t.ui().annullaFont();
    w.clic("cmdStampaDocumento");
    EXPECT_EQ(w.t.ui().prompts().back().tipo, QStringLiteral("font"));
    // Cancelling the font dialog ends the command before anything is sent to the printer, and the
    // last prompt still being the font dialog shows that no message follows either.
    EXPECT_TRUE(w.t.stampante().operazioni.empty());
    // Printed: no message follows.
    w.t.ui().rispondiFont(SceltaFont{QStringLiteral("Arial"), 10});
    w.clic("cmdStampaDocumento");
    EXPECT_EQ(w.t.ui().prompts().back().tipo, QStringLiteral("font"));
    EXPECT_FALSE(w.t.stampante().operazioni.empty());
    // A successful print must close its document, so the end-of-document operation comes last.
    EXPECT_EQ(w.t.stampante().operazioni.back().tipo, StampanteRegistrata::Tipo::FineDocumento);
}

namespace {
using Op = StampanteRegistrata::Operazione;
using Tipo = StampanteRegistrata::Tipo;

// Prints a numbered list of the given length on a recording printer and returns the operations in
// the order they were made. The tests then find each element by its position in that list, so one
// extra or missing operation shifts the indexes.
std::vector<Op> stampa(int righe, double dimensione) {
    GridData g;
    g.setCols(2);
    g.setRows(righe + 1);
    g.setColWidth(0, 800);
    g.setColWidth(1, 800);
    for (int r = 0; r <= righe; ++r) {
        g.setTextMatrix(r, 0, r ? QString::number(r) : QStringLiteral("N."));
        g.setTextMatrix(r, 1, r ? QStringLiteral("x") : QStringLiteral("Nome"));
    }
    StampanteRegistrata p;
    // The footer prints date and time, so a fixed clock is needed for its text to be predictable.
    OrologioFisso orologio(istanteTest());
    stampaReportFestival(p, g, QStringLiteral("Elenco"), QStringLiteral("Estate"), QStringLiteral("Arial"),
                         dimensione, orologio);
    return p.operazioni;
}
}  // namespace

TEST(ReportFestival, ThePrintoutHeadingRowsAndPageBreaks) {
    const std::vector<Op> ops = stampa(3, 10);
    ASSERT_GE(ops.size(), 4u);
    EXPECT_EQ(ops[0].tipo, Tipo::Rettangolo);
    // The frame is wider than it is high, which matches the landscape orientation checked next.
    EXPECT_EQ((std::vector<double>{ops[0].x, ops[0].y, ops[0].x2, ops[0].y2}),
              (std::vector<double>{100, 100, 16000, 11000}));
    EXPECT_EQ(ops[0].orientamento, Orientamento::Orizzontale);
    EXPECT_EQ(ops[1].testo, QStringLiteral("Elenco    Estate"));
    EXPECT_EQ((std::vector<double>{ops[1].x, ops[1].y, ops[1].dimensione}), (std::vector<double>{500, 600, 18}));
    // 18 points: the line is 450 twips; then 625 down for 10 points.
    EXPECT_EQ((std::vector<double>{ops[2].x, ops[2].y, ops[2].dimensione}), (std::vector<double>{500, 1675, 10}));
    // The header row: 250 + 625 + 250 down; the second cell 800 × 10 / 8 further.
    EXPECT_EQ((std::vector<double>{ops[3].x, ops[3].y}), (std::vector<double>{600, 2800}));
    EXPECT_EQ((std::vector<double>{ops[4].x, ops[4].y}), (std::vector<double>{1600, 2800}));
    // The first data row after the header's line end: 2800 + 250 + 250.
    EXPECT_EQ(ops[5].y, 3300);
    // A document ends with three operations: footer text, page number, end of document. Counting
    // from the back finds them whatever the number of rows.
    const Op &piede = ops[ops.size() - 3];
    EXPECT_EQ(piede.testo, QStringLiteral("21/12/26  10:30:00           Elenco    Estate"));
    // The footer keeps its own size 8 and its height of 10500, although the report was asked for
    // at size 10.
    EXPECT_EQ((std::vector<double>{piede.x, piede.y, piede.dimensione}), (std::vector<double>{500, 10500, 8}));
    EXPECT_EQ(ops[ops.size() - 2].testo, QStringLiteral("Pagina  1"));
    EXPECT_EQ(ops[ops.size() - 2].x, 12000);

    // Rows past y 9700 at size 10: footer, new page, frame, header row at (500, 500).
    const std::vector<Op> lunghe = stampa(30, 10);
    // The first page break is the anchor. Before it come the last cell, the footer and the page
    // number; after it the frame and the header row. The title is not repeated, so the header row
    // moves up from 2800 to 500.
    auto nuova = std::find_if(lunghe.begin(), lunghe.end(), [](const Op &o) { return o.tipo == Tipo::NuovaPagina; });
    ASSERT_NE(nuova, lunghe.end());
    EXPECT_EQ((nuova - 1)->testo, QStringLiteral("Pagina  1"));
    EXPECT_EQ((nuova - 2)->y, 10500);
    EXPECT_EQ((nuova + 1)->tipo, Tipo::Rettangolo);
    EXPECT_EQ((std::vector<double>{(nuova + 2)->x, (nuova + 2)->y}), (std::vector<double>{500, 500}));
    EXPECT_EQ((nuova + 2)->testo, QStringLiteral("N."));
    // Rows are 250 apart from 3300, so row 27 stands at 3300 + 26 × 250 = 9800. Row 26, at 9550,
    // does not yet cause a break.
    EXPECT_EQ((nuova - 3)->y, 9800);  // the last row of page 1 ended below 9700
}

TEST(ReportFestival, APageBreakRightAfterTheLastRow) {
    // 27 data rows at size 10: the last ends at 9800, past 9700.
    const std::vector<Op> ops = stampa(27, 10);
    ASSERT_GE(ops.size(), 6u);
    // Read from the back: end of document, page number, footer, the two header cells, frame, new
    // page. The second page thus carries a header row and no data, because the break follows the
    // last row at once.
    const size_t n = ops.size();
    EXPECT_EQ(ops[n - 1].tipo, Tipo::FineDocumento);
    EXPECT_EQ(ops[n - 2].testo, QStringLiteral("Pagina  2"));
    EXPECT_EQ(ops[n - 3].y, 10500);
    EXPECT_EQ(ops[n - 4].testo, QStringLiteral("Nome"));
    EXPECT_EQ(ops[n - 4].y, 500);
    EXPECT_EQ(ops[n - 6].tipo, Tipo::Rettangolo);
    EXPECT_EQ(ops[n - 7].tipo, Tipo::NuovaPagina);
}

TEST(ReportFestival, ThePageNameKeepsTheEventsCase) {
    // The label loses its outer blanks and becomes lower case, inner blanks turn into underscores,
    // and an underscore joins the two parts.
    EXPECT_EQ(nomePaginaFestival(QStringLiteral("Estate 2025"), QStringLiteral(" Elenco partecipanti ")),
              QStringLiteral("Estate_2025_elenco_partecipanti.html"));
}

TEST(ReportFestival, ThePageLines) {
    GridData g;
    // Cells (0, 1) and (1, 2) are left unset and (1, 1) holds blanks, to cover empty cells in the
    // header and in a data row.
    g.setCols(3);
    g.setRows(2);
    g.setTextMatrix(0, 0, QStringLiteral(".Nome"));
    g.setTextMatrix(0, 2, QStringLiteral("<i>"));
    g.setTextMatrix(1, 0, QStringLiteral("<b>"));
    g.setTextMatrix(1, 1, QStringLiteral("   "));
    // The event is trimmed here while the label keeps its outer blanks, and "&", "<" and ">" are
    // escaped. An empty header cell stays empty, but an unset or blank data cell becomes "-".
    const QStringList r = righePaginaFestival(QStringLiteral(" Estate & co "), QStringLiteral(" Elenco "), g);
    const QString td = QStringLiteral(R"(<TD><FONT color="#0000FF" size= 2 face="Arial">)");
    const QString th = QStringLiteral(R"(<TD><em><strong><FONT color="#0000FF" size= 2 face="Arial">)");
    const QStringList attese{
        R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Frameset//EN">)",
        "<HTML>",
        "<HEAD>",
        "</HEAD>",
        R"(<BODY background="grafiche\sfondo.jpg">)",
        "<B>",
        "<table width=100% border=0 cellspacing=0><tr>",
        R"(<th width=33% align="left" bgcolor=#0033FF><B><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)",
        "</FONT></b></TH>",
        R"(<th width=34% align="center" bgcolor=#0033FF><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)",
        "</b></FONT></th>",
        R"(<th width=33% align="right" bgcolor=#0033FF><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)",
        "Estate &amp; co</b></font></th>",
        "</TABLE>",
        "<TABLE width=100% border=0 cellspacing=0><tr>",
        R"(<th width=100% align= "Center" bgcolor=#0033FF><B><FONT SIZE= "3" Color = "#99FF66"FACE = "Arial"<B>)",
        " Elenco </FONT></B></TH></TABLE>",
        "<P>",
        R"(<TABLE bordercolor="#FFFF00"bgcolor="#E4E4E4" border="1" > )",
        "<TR>",
        th + ".Nome</FONT></em></TD>",
        th + "</FONT></em></TD>",
        th + "&lt;i&gt;</FONT></em></TD>",
        "</TR>",
        "<TR>",
        td + "&lt;b&gt;</FONT></TD>",
        td + "-</FONT></TD>",
        td + "-</FONT></TD>",
        "</TR>",
        "</TABLE>",
        "</BODY></HTML>",
    };
    EXPECT_EQ(r, attese);
}

TEST(ReportFestival, ThePageIsWrittenIntoAFolderMadeWhenMissing) {
    Superficie w;
    QDir(w.t.installazione.percorso(QStringLiteral("html"))).removeRecursively();
    // Opening the surface leaves this button disabled, and a click on it would be ignored, so the
    // test enables it by hand.
    w.f->findChild<QAbstractButton *>(QStringLiteral("cmdNuovoHTML"))->setEnabled(true);
    w.clic("cmdNuovoHTML");
    EXPECT_TRUE(w.t.installazione.esiste(QStringLiteral("html\\Estate_elenco_partecipanti.html")));
    // Unlike the text document, the page is written without a closing message, and the surface
    // stays open afterwards.
    EXPECT_TRUE(w.t.ui().prompts().empty());
    EXPECT_FALSE(w.p->msgStampe()->isHidden());
}
