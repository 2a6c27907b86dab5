// The web page of a report: its name, its lines byte for byte with the texts from data escaped, the
// folder html created when missing, the button of the report view, and the page in a real browser.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextEdit>
#include <QToolButton>

#include "core/ui/Avvio.h"
#include "core/ui/PannelloReport.h"
#include "core/ui/frmTorneo.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"
#include "platform/ui/FlexGrid.h"
#include "reports/PaginaHtml.h"
#include "support/Browser.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// A header row and two rows: an accented name, a decimal comma, "½", markup characters, an empty column.
void grigliaPiccola(GridData &g) {
    // The first row holds the headings and each AddItem puts another row below it, so the page
    // gets three table rows.
    g.setRows(1);
    // The bars separate the columns, and a leading < or > only aligns a column and never reaches
    // the page. The blanks after Giocatore do belong to the heading and must be written out, and
    // the fourth heading is a single blank.
    g.setFormatString(QStringLiteral("<n.|<Giocatore                |>Punti| "));
    // Tabs separate the cells. The one at the end leaves the fourth column empty, and the page
    // still needs a cell there with no text in it.
    g.AddItem(QStringLiteral("1\tNiccolò Forlì\t4,5\t"));
    g.AddItem(QStringLiteral("2\t<b>&\t½\t"));
}

// The outer blanks must not reach the page: the first title is expected as Coppa "Città" with its
// quotes escaped, the third as 2026. The title of the report itself is not trimmed in this way.
const TitoliPagina kTitoli{QStringLiteral("  Coppa \"Città\"  "), QStringLiteral("Forlì"),
                           QStringLiteral("2026 ")};

// The expected page, line by line.
QByteArray paginaAttesa() {
    // Raw literals keep the quotes and the backslash of the background path as they are. Nineteen
    // lines come before the first table row, a row takes one line per cell plus two, and two lines
    // close the page: 19 + 3 * 6 + 2 = 39.
    const char *righe[] = {
        R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Frameset//EN">)",
        "<HTML>",
        "<HEAD>",
        "</HEAD>",
        R"(<BODY background="grafiche\sfondo.jpg">)",
        "<B>",
        "<table width=100% border=0 cellspacing=0><tr>",
        R"(<th width=33% align="left" bgcolor=#0033FF><B><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)",
        "Coppa &quot;Città&quot;</FONT></b></TH>",
        R"(<th width=34% align="center" bgcolor=#0033FF><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)",
        "Forlì</b></FONT></th>",
        R"(<th width=33% align="right" bgcolor=#0033FF><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)",
        "2026</b></font></th>",
        "</TABLE>",
        "<TABLE width=100% border=0 cellspacing=0><tr>",
        R"(<th width=100% align= "Center" bgcolor=#0033FF><B><FONT SIZE= "3" Color = "#99FF66"FACE = "Arial"><B>)",
        " Classifica al turno 3 </FONT></B></TH></TABLE>",
        "<P>",
        R"(<TABLE bordercolor="#FFFF00"bgcolor="#E4E4E4" border="1" > )",
        "<TR>",
        R"(<TD><em><strong><FONT color="#0000FF" size= 2 face="Arial">n.</FONT></em></TD>)",
        R"(<TD><em><strong><FONT color="#0000FF" size= 2 face="Arial">Giocatore                </FONT></em></TD>)",
        R"(<TD><em><strong><FONT color="#0000FF" size= 2 face="Arial">Punti</FONT></em></TD>)",
        R"(<TD><em><strong><FONT color="#0000FF" size= 2 face="Arial"> </FONT></em></TD>)",
        "</TR>",
        "<TR>",
        R"(<TD><FONT color="#0000FF" size= 2 face="Arial">1</FONT></TD>)",
        R"(<TD><FONT color="#0000FF" size= 2 face="Arial">Niccolò Forlì</FONT></TD>)",
        R"(<TD><FONT color="#0000FF" size= 2 face="Arial">4,5</FONT></TD>)",
        R"(<TD><FONT color="#0000FF" size= 2 face="Arial"></FONT></TD>)",
        "</TR>",
        "<TR>",
        R"(<TD><FONT color="#0000FF" size= 2 face="Arial">2</FONT></TD>)",
        R"(<TD><FONT color="#0000FF" size= 2 face="Arial">&lt;b&gt;&amp;</FONT></TD>)",
        R"(<TD><FONT color="#0000FF" size= 2 face="Arial">½</FONT></TD>)",
        R"(<TD><FONT color="#0000FF" size= 2 face="Arial"></FONT></TD>)",
        "</TR>",
        "</TABLE>",
        "</BODY></HTML>",
    };
    QByteArray b;
    // The literals are UTF-8, so each is decoded and then encoded again in Windows-1252 before the
    // bytes are compared. Every line ends in CR LF, the last one too, so a page without the final
    // line end would not match.
    for (const char *r : righe) b += aCp1252(QString::fromUtf8(r)) + "\r\n";
    return b;
}

// The blank at each end is kept inside the page but dropped from the file name, which comes out as
// coppa_classifica_al_turno_3.html.
const QString kTitoloClassifica = QStringLiteral(" Classifica al turno 3 ");

}  // namespace

TEST(PaginaHtml, PageNames) {
    struct Caso {
        const char *nomeFile, *titolo, *pagina;
    } casi[] = {
        {"Open2005", "Elenco Giocatori", "open2005_elenco_giocatori.html"},
        {"open2005", "  ELENCO giocatori  ", "open2005_elenco_giocatori.html"},
        {"open2005", "Calendario della manifestazione.", "open2005_calendario_della_manifestazione..html"},
        {"Open 2005", "Classifica al turno 3", "open_2005_classifica_al_turno_3.html"},
        {"Coppa", "CITTÀ E PROVINCE", "coppa_città_e_province.html"},
        // Never a path out of the folder html.
        {"Coppa", "Premi 1/2: under\\16", "coppa_premi_1_2__under_16.html"},
        {"Coppa", "Classifica\r\nfinale\t", "coppa_classifica__finale_.html"},
        {"Coppa", "../../basi/Ultimo.plr", "coppa_.._.._basi_ultimo.plr.html"},
        {"Coppa", "", "coppa_.html"},
    };
    // In "Premi 1/2: under\16" the slash, the colon, the blank and the backslash each become one
    // underscore, which gives premi_1_2__under_16. Blanks at the ends of a title are trimmed,
    // while a tab at the end is turned into an underscore. Dots stay, since without separators
    // they cannot lead to another folder.
    for (const Caso &c : casi) {
        const QString nome = nomePaginaHtml(QString::fromUtf8(c.nomeFile), QString::fromUtf8(c.titolo));
        EXPECT_EQ(nome, QString::fromUtf8(c.pagina)) << c.titolo;
        // The exact name is checked above; this also holds it to the program's own rule for valid
        // file names.
        EXPECT_TRUE(nomeFileValido(nome)) << c.titolo;
    }
}

TEST(PaginaHtml, PageLinesByteForByteWithEscapedData) {
    InstallazioneTemp inst;
    Installazione in(inst.cartella());
    GridData g;
    grigliaPiccola(g);
    const QString percorso =
        scriviPaginaHtml(in, nomePaginaHtml("Coppa", kTitoloClassifica), kTitoli, kTitoloClassifica, g);
    // The returned path must be the file just written, because callers hand it on, as the browser
    // test below does.
    EXPECT_EQ(percorso, inst.percorso("html\\coppa_classifica_al_turno_3.html"));
    const QByteArray pagina = inst.leggi("html\\coppa_classifica_al_turno_3.html");
    // Comparing bytes rather than decoded text also catches a wrong encoding or a wrong line end.
    EXPECT_EQ(pagina, paginaAttesa());
    // Windows-1252: one byte for each accented letter and for the half point.
    EXPECT_TRUE(pagina.contains("Niccol\xF2 Forl\xEC</FONT>"));
    EXPECT_TRUE(pagina.contains(">\xBD</FONT>"));

    // A grid of its heading row alone: one row of heading cells.
    GridData vuota;
    vuota.setRows(1);
    vuota.setFormatString(QStringLiteral("<n.|<Giocatore"));
    const QStringList righe = righePaginaHtml(kTitoli, QStringLiteral("Elenco"), vuota);
    // The same 19 opening lines, one row of two cells in 4 lines, and 2 closing lines make 25. The
    // size is asserted first so that the slices below fall inside the list.
    ASSERT_EQ(righe.size(), 25);
    // Index 19 is the first line after the opening of the report's table. Heading cells carry em
    // and strong, which data cells do not.
    EXPECT_EQ(righe.mid(19, 4),
              (QStringList{
                  "<TR>", R"(<TD><em><strong><FONT color="#0000FF" size= 2 face="Arial">n.</FONT></em></TD>)",
                  R"(<TD><em><strong><FONT color="#0000FF" size= 2 face="Arial">Giocatore</FONT></em></TD>)",
                  "</TR>"}));
    EXPECT_EQ(righe.mid(23), (QStringList{"</TABLE>", "</BODY></HTML>"}));

    // The ampersand has to be escaped before the other characters, or in one pass: otherwise the
    // one in an already escaped < would be escaped a second time.
    EXPECT_EQ(testoHtml(QStringLiteral(R"(a<script>alert("x&y")</script>)")),
              QStringLiteral("a&lt;script&gt;alert(&quot;x&amp;y&quot;)&lt;/script&gt;"));
}

TEST(PaginaHtml, NeverWrittenFieldsLeaveNoByteZero) {
    // QChar(0) is a real character in a QString and does not end it, so these three would go into
    // the page unless they are removed.
    const QString nul(3, QChar(0));
    GridData g;
    g.setFormatString(QStringLiteral("<Class.|<Rit."));
    // One cell holds nothing but zeros and the other has them after its text, so both an empty
    // result and a cut tail are covered.
    g.AddItem(nul + QStringLiteral("\t") + QStringLiteral("R") + nul);
    TitoliPagina titoli = kTitoli;
    titoli.titolo2 += nul;
    // The zeros come in by three ways, a heading title, the report title and the cells, and every
    // line of the page is searched for them.
    for (const QString &riga : righePaginaHtml(titoli, QStringLiteral("Classifica") + nul, g))
        EXPECT_FALSE(riga.contains(QChar(0))) << riga.toStdString();
    EXPECT_EQ(testoHtml(QStringLiteral("a") + nul + QStringLiteral("<")), QStringLiteral("a&lt;"));
}

TEST(PaginaHtml, MissingFolderCreatedAndPageReplaced) {
    InstallazioneTemp inst;
    Installazione in(inst.cartella());
    // The folder is removed first, so the write below succeeds only if it creates the folder
    // itself.
    ASSERT_TRUE(QDir(inst.percorso("html")).removeRecursively());
    GridData g;
    grigliaPiccola(g);
    const QString nome = nomePaginaHtml("Coppa", kTitoloClassifica);
    scriviPaginaHtml(in, nome, kTitoli, kTitoloClassifica, g);
    EXPECT_EQ(inst.leggi("html\\" + nome), paginaAttesa());

    // Saved again: the page holds the second grid only.
    g.RemoveItem(2);
    scriviPaginaHtml(in, nome, kTitoli, kTitoloClassifica, g);
    QByteArray attesa;
    // The expected bytes are built from the lines function here, with the same encoding and line
    // ends as the handwritten page. A longer first page left under the shorter second one would
    // show up as extra bytes.
    for (const QString &r : righePaginaHtml(kTitoli, kTitoloClassifica, g)) attesa += aCp1252(r) + "\r\n";
    EXPECT_EQ(inst.leggi("html\\" + nome), attesa);
    // Row 2 was the one with the markup characters. This proves that the expected page really lost
    // it, which the comparison above cannot tell alone.
    EXPECT_FALSE(attesa.contains("&lt;b&gt;"));

    // A file where the folder should be: the error reaches the caller.
    ASSERT_TRUE(QDir(inst.percorso("html")).removeRecursively());
    // An empty file now takes the name html, so no folder can be created there.
    inst.scrivi("html", "");
    EXPECT_THROW(scriviPaginaHtml(in, nome, kTitoli, kTitoloClassifica, g), ErroreBasic);
}

namespace {

frmTorneo &avviaConReport(AppTest &t) {
    // The tournament is written before the program starts. Its name supplies the coppa_ of the
    // page name, and its titles give the same heading as kTitoli once that is trimmed.
    scriviTorneo(
        t.installazione,
        {.nome = "Coppa", .titolo1 = "Coppa \"Città\"", .titolo2 = "Forlì", .titolo3 = "2026", .turni = 5});
    EXPECT_TRUE(avviaProgramma(t.app()));
    frmTorneo &f = *t.app().forms().trova<frmTorneo>();
    PannelloReport &r = f.pannello<PannelloReport>();
    r.subApriFinestraStampe(kTitoloClassifica);
    // The small grid is put straight into the view's data, so the button must produce the very
    // page that the direct calls produce.
    grigliaPiccola(r.msgStampe()->dati());
    r.msgStampe()->show();
    return f;
}

}  // namespace

TEST(PaginaHtml, FromTheReportViewWithoutAMessage) {
    AppTest t;
    frmTorneo &f = avviaConReport(t);
    auto *html = f.findChild<QToolButton *>(QStringLiteral("cmdNuovoHTML"));
    ASSERT_TRUE(html->isEnabled());
    EXPECT_EQ(html->toolTip(), QStringLiteral("Crea nuovo file HTML"));
    html->click();
    EXPECT_TRUE(t.ui().prompts().empty());
    // The click has done its work by the time it returns, so the file can be read at once. Name,
    // titles and grid are all taken from the open window here.
    EXPECT_EQ(t.installazione.leggi("html\\coppa_classifica_al_turno_3.html"), paginaAttesa());
    EXPECT_FALSE(f.pannello<PannelloReport>().msgStampe()->isHidden());

    // A page that cannot be written: still no message, the view as it was.
    ASSERT_TRUE(QDir(t.installazione.percorso("html")).removeRecursively());
    t.installazione.scrivi("html", "");
    html->click();
    EXPECT_TRUE(t.ui().prompts().empty());
    EXPECT_FALSE(f.pannello<PannelloReport>().msgStampe()->isHidden());
    EXPECT_FALSE(f.pannello<PannelloReport>().txtTesto()->isHidden());
}

TEST(PaginaHtml, OpensInHeadlessChromium) {
    // Without the browser the test is reported as skipped, not as failed.
    if (!chromiumDisponibile()) GTEST_SKIP() << "chromium is not on PATH";

    // The html folder is left in place here, because the page names its background picture by a
    // path relative to itself.
    InstallazioneTemp inst;
    Installazione in(inst.cartella());
    GridData g;
    grigliaPiccola(g);
    g.AddItem(QStringLiteral("3\tÉtienne Dupré\t3,5\t"));
    const QString pagina =
        scriviPaginaHtml(in, nomePaginaHtml("Coppa", kTitoloClassifica), kTitoli, kTitoloClassifica, g);

    const QImage img = schermataChromium(pagina, QSize(800, 500));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(800, 500));
    // The map counts pixels by colour, keyed as 0xRRGGBB. Looking up a colour that is absent gives
    // 0, so the checks below fail cleanly.
    std::map<unsigned, int> colori = coloriSchermata(img);
    EXPECT_GT(colori.size(), 10u);
    EXPECT_GT(colori[0x0033FF], 1000);  // the bands of the heading lines and the title
    EXPECT_GT(colori[0xE4E4E4], 1000);  // the ground of the report's table
    // Below the table the page shows its background picture, not the browser's white.
    const QColor fondo = img.pixelColor(img.width() - 5, img.height() - 5);
    // The tolerance of 4 leaves room for the picture's compression and still excludes white, which
    // is 5 away in red, 11 in green and 30 in blue.
    EXPECT_NEAR(fondo.red(), 250, 4);
    EXPECT_NEAR(fondo.green(), 244, 4);
    EXPECT_NEAR(fondo.blue(), 225, 4);
}
