// The circuit's own pages: the results index page of a working list and the circuit index page with
// the back box in every page, on folders laid out by hand, and the window's "Sito Internet" button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>

#include "circuits/reports/SitoChallenge.h"
#include "circuits/ui/frmChallenge.h"
#include "core/FileDelTorneo.h"
#include "core/RecordTorneo.h"
#include "platform/FileCasuale.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "support/Challenges.h"
#include "support/InstallazioneTemp.h"
#include "support/RigheCrLf.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// The values that vary between the tournaments of these tests. Records are filled by position in
// braces, so the order of the members matters, and nome also serves as the file name.
struct DatiTorneo {
    QString nome, inizio, fine, localita, denominazione, provincia;
};

// Writes the tournament as record 1 of its own dt3 file, 512 bytes long, in the folder tornei. The
// results page finds it there by the name given in its list.
void scriviRecordTorneo(const InstallazioneTemp &inst, const DatiTorneo &d) {
    Record r(layoutRecordTorneo());
    r.set("NomeFile", d.nome);
    r.set("DataInizio", d.inizio);
    r.set("DataFine", d.fine);
    r.set("Localita", d.localita);
    r.set("Denominazione", d.denominazione);
    r.set("Provincia", d.provincia);
    FileCasuale f(inst.percorso("tornei\\" + d.nome + ".dt3"), 512);
    f.scriviRecord(1, r);
}

QByteArray golden(const char *nome) {
    // The path starts from the source folder set at build time, so the test does not depend on
    // where it is run. If the file cannot be opened, the check fails and the empty result makes
    // the page comparison fail as well.
    QFile f(QStringLiteral(TALMOR_SOURCE_DIR "/tests/circuits/SitoChallenge/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

// Every file of the folder html with its bytes.
std::map<QString, QByteArray> cartellaHtml(const InstallazioneTemp &inst) {
    // Keyed by file name, so two of these maps are equal when the folder has the same files with
    // the same bytes. A file added or left behind shows up too. A missing folder gives an empty
    // map.
    std::map<QString, QByteArray> r;
    const QDir d(inst.percorso("html"));
    for (const QString &n : d.entryList(QDir::Files)) r[n] = inst.leggi("html\\" + n);
    return r;
}

// The first and third titles have outer blanks on purpose: the pages are expected to show "Grand
// Prix" and "2004" without them.
const TitoliChallenge kTitoli{QStringLiteral(" Grand Prix "), QStringLiteral("Lazio"), QStringLiteral("2004 ")};

// The opening lines of both pages: the page start (`br`: the index's "<BR>" after it) and the
// heading band with the three title lines as written.
QList<QByteArray> apertura(bool br, const QByteArray &t1, const QByteArray &t2, const QByteArray &t3) {
    // These lines are compared byte for byte, so the spacing and the letter case of the tags count
    // as much as the text. The titles must be passed in already escaped.
    QList<QByteArray> r = {
        R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Frameset//EN">)",
        "<HTML>",
        "<HEAD>",
        "</HEAD>",
        R"(<BODY background="grafiche\sfondo.jpg">)",
    };
    if (br) r << "<BR>";
    // The plus binds tighter than the append, so a title and its closing tags form a single line.
    // The opening has 14 lines, or 15 with the break; ten more make the 24 of the results page.
    r << "<table width=100% border=0 cellspacing=0><tr>"
      << R"(<th width=33% align="left" bgcolor=#0033FF><B><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)"
      << t1 + "</FONT></b></TH>"
      << R"(<th width=34% align="center" bgcolor=#0033FF><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)"
      << t2 + "</b></FONT></th>"
      << R"(<th width=33% align="right" bgcolor=#0033FF><FONT SIZE="2" COLOR="#99FF66" FACE="Arial"><B>)"
      << t3 + "</b></font></th></TABLE>"
      << "<TABLE width=100% border=0 cellspacing=0><tr>"
      << R"(<th width=100% align= "Center" bgcolor=#0033FF><B><FONT SIZE= "5" Color = "#99FF66"FACE = "Arial"<B>)";
    return r;
}

// The 24 opening lines of the results index page.
const QList<QByteArray> kAperturaRisultati = apertura(false, "Grand Prix", "Lazio", "2004") + QList<QByteArray>{
    "Risultati e classifiche tornei.</FONT></B></TH></TABLE>",
    "<P>",
    R"(<TABLE width="80%" border="2" valign="top" align="center" cellpadding="0" bordercolor="#FF0000">)",
    "<tr>",
    R"(<td bgcolor=#FF0000 align="center">)",
    R"(<strong><font color="#FFFF00" face="Arial">Elenco tornei disponibili)",
    "</font></strong></A></td>",
    "</tr>",
    "</TABLE>",
    R"(<TABLE width="80%" border="2" valign="top" align="center" cellpadding="0" bordercolor="#FF0000">)",
};

}  // namespace

TEST(IndiceRisultati, RowsNewestFirstFromEachTournamentRecordEscaped) {
    // Expected order: Ala Open, then the "E" tournament with the same date, which stays behind it
    // as in the list, then B, then C. Two-digit years are not compared as plain numbers: 99 is
    // older than 04, and 51 older still. The entry without a name gets no row.
    InstallazioneTemp inst;
    scriviRecordTorneo(inst, {"Ala Open", "05/03/04", "06/03/04", " Ala ", "Open ", "RM"});
    scriviRecordTorneo(inst, {"B", "12/11/99", "14/11/99", "Roma", "Coppa & <Amici>", "RM"});
    scriviRecordTorneo(inst, {"C", "xx/xx/xx", "", "Rieti", "Torneo C", "RI"});
    scriviRecordTorneo(inst, {"Open & \"E\"", "05/03/04", "05/03/04", "Latina", "Lampo", "ZZ"});
    // In record order: A, B, C (start no date), D (scheduled), E (same date as A).
    scriviIndiceRisultati(Installazione(inst.cartella()), "GP", kTitoli,
                          {{"Ala Open", "05/03/04"}, {"B", "12/11/99"}, {"C", "01/01/51"}, {"", ""},
                           {"Open & \"E\"", "05/03/04"}});
    // The circuit name is put in small letters for the file name, GP giving gp_.
    const QByteArray pagina = inst.leggi("html\\gp_indicechallenge.html");
    // The whole page is compared here. The checks that follow pick out single lines, so a failure
    // also tells which rule was broken.
    EXPECT_EQ(pagina, golden("indicechallenge.expected"));
    const QList<QByteArray> r = righeCrLf(pagina);
    // 24 opening lines, 32 for each of the four tournaments that have a file, and the closing
    // line.
    ASSERT_EQ(r.size(), 24 + 4 * 32 + 1);
    EXPECT_EQ(r.mid(0, 24), kAperturaRisultati);
    // Dates come out with backslashes in place of the slashes.
    EXPECT_EQ(r[24 + 9], "<A>05\\03\\04</A>");
    EXPECT_EQ(r[24 + 14], "<A>06\\03\\04</A>");
    // The link is the tournament's file name in small letters with blanks turned into underscores,
    // followed by _index.html. The text is venue and title from the record, each without outer
    // blanks and followed by one blank.
    EXPECT_EQ(r[24 + 19], "<A HREF= \"ala_open_index.html\">Ala Open </A>");
    // Second row, link of the tournament with an ampersand and quotes in its name. Left unescaped,
    // the quotes would close the link address too early.
    EXPECT_EQ(r[24 + 32 + 4], "<A HREF= \"open_&amp;_&quot;e&quot;_index.html\"> X </A>");
    EXPECT_EQ(r[24 + 64 + 19], "<A HREF= \"b_index.html\">Roma Coppa &amp; &lt;Amici&gt; </A>");
    EXPECT_EQ(r.back(), "</TABLE></BODY></HTML>");
}

TEST(IndiceRisultati, NoTournamentGivesTheOpeningAndTheClosingLine) {
    // An empty list and a list made of entries without a name must give the same page.
    for (const QList<VoceRisultati> &elenco : {QList<VoceRisultati>{}, QList<VoceRisultati>{{"", ""}, {"", ""}}}) {
        InstallazioneTemp inst;
        QDir(inst.percorso("html")).removeRecursively();  // the folder is made when missing
        scriviIndiceRisultati(Installazione(inst.cartella()), "GP", kTitoli, elenco);
        QList<QByteArray> atteso = kAperturaRisultati;
        atteso << "</TABLE></BODY></HTML>";
        EXPECT_EQ(righeCrLf(inst.leggi("html\\gp_indicechallenge.html")), atteso);
    }
}

TEST(IndiceRisultati, TitleLinesAreEscaped) {
    InstallazioneTemp inst;
    scriviIndiceRisultati(Installazione(inst.cartella()), "GP", {"Rossi & Figli <GP>", "", ""}, {});
    EXPECT_EQ(righeCrLf(inst.leggi("html\\gp_indicechallenge.html"))[7], "Rossi &amp; Figli &lt;GP&gt;</FONT></b></TH>");
}

TEST(IndiceRisultati, AMissingRecordFileIsAnError) {
    InstallazioneTemp inst;
    // A listed tournament whose dt3 file cannot be found stops the page with an exception; its row
    // is not silently left out.
    EXPECT_ANY_THROW(scriviIndiceRisultati(Installazione(inst.cartella()), "GP", kTitoli, {{"Manca", "01/01/04"}}));
}

TEST(SitoChallenge, PageLabels) {
    // A label is the file name without the circuit prefix and without its last five characters,
    // with underscores as blanks and a capital first. Five suits ".html"; with shorter endings a
    // letter of the name goes too, so foto.jpg gives Fot. What is left of gp_ab is too short to
    // cut and stays whole. The prefix matches in either letter case.
    const struct {
        const char *circuito, *pagina, *etichetta;
    } casi[] = {
        {"GP", "gp_indicechallenge.html", "Risultati e classifiche tornei"},
        {"GP", "gp_elenco_tornei_omologati.html", "Elenco tornei omologati"},
        {"GP", "gp_statistiche_per_regione.html", "Statistiche per regione"},
        {"GP", "gp_foto.jpg", "Fot"},
        {"GP", "gp_ab", "Ab"},
        {"gp", "gp_b_classifica.htm", "B classific"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(etichettaPaginaChallenge(c.circuito, c.pagina), c.etichetta) << c.pagina;
}

TEST(SitoChallenge, IndexWithoutPagesAndInAMissingFolder) {
    InstallazioneTemp inst;
    QDir(inst.percorso("html")).removeRecursively();
    scriviSitoChallenge(Installazione(inst.cartella()), "GP", {"Rossi & Figli", "B", "C"});
    // The folder is made again and holds the index alone.
    EXPECT_EQ(cartellaHtml(inst).size(), 1u);
    const QList<QByteArray> atteso = apertura(true, "Rossi &amp; Figli", "B", "C") + QList<QByteArray>{
        "Pagina della competizione</FONT></B></TH></TABLE><BR>",
        R"(<img src="grafiche\logochallenge.jpg"alt="" width="260" height="260" border="1" align="right">)",
        "<TABLE align= center border=2 bordercolor=#FF0000>",
        "<TR><TD bgcolor= #DEF3BD>",
        "<strong><font color= #0033FF face=Arial>",
        R"(<A HREF= "gp_index.html">Home</A><BR>)",  // the page itself: the site's front page
        "</TD></STRONG></FONT></TR>",
        "</TABLE></BODY></HTML>",
    };
    EXPECT_EQ(righeCrLf(inst.leggi("html\\gp_index.html")), atteso);
}

TEST(SitoChallenge, ListsEveryPageAndBoxesOnlyUnmarkedWebPages) {
    InstallazioneTemp inst;
    // Carries the marker line already, so the run must take it for a page that has its box and
    // leave it alone.
    const QByteArray marcata = "<HTML>\r\n<!-- Inserito>\r\n</BODY></HTML>\r\n";
    // The length is given because the data contains a zero byte, where a plain text constructor
    // would stop. The mixed line ends would reveal a file rewritten as text.
    const QByteArray foto = QByteArray("\xff\xd8\r\n\0\n\r", 7);
    inst.scrivi("html\\gp_marcata.html", marcata);
    inst.scrivi("html\\gp_foto.jpg", foto);
    inst.scrivi("html\\gp_vuota.html", "");
    inst.scrivi("html\\GP_Una.HTM", "</BODY></HTML>\r\n");
    inst.scrivi("html\\gp_b_classifica_generale.html", "<HTML>\r\n</BODY></HTML>\r\n");
    // An earlier index: it has to be replaced and must not appear in the list as a page of its
    // own.
    inst.scrivi("html\\gp_index.html", "<HTML>\r\nvecchio\r\n</HTML>\r\n");
    // Begins with gpx and not with gp_, so it does not belong to the circuit: it is neither listed
    // nor changed.
    inst.scrivi("html\\gpx_altro.html", "<HTML>\r\n</HTML>\r\n");
    inst.scrivi("html\\a&b_x.html", "<HTML>\r\n</HTML>\r\n");
    scriviSitoChallenge(Installazione(inst.cartella()), "GP", kTitoli);

    const QList<QByteArray> indice = righeCrLf(inst.leggi("html\\gp_index.html"));
    // 18 lines up to the table, four for each of the five pages, then five with the Home link and
    // the closing.
    ASSERT_EQ(indice.size(), 18 + 4 * 5 + 5);
    // Dir's order, names without regard to case; the page's own name in the link.
    const QList<QByteArray> link = {
        R"(<A HREF= "gp_b_classifica_generale.html">B classifica generale</A>)",
        R"(<A HREF= "gp_foto.jpg">Fot</A>)",
        R"(<A HREF= "gp_marcata.html">Marcata</A>)",
        R"(<A HREF= "GP_Una.HTM">Un</A>)",  // five characters dropped, as of ".html"
        R"(<A HREF= "gp_vuota.html">Vuota</A>)",
    };
    for (int i = 0; i < link.size(); ++i) {
        EXPECT_EQ(indice[18 + 4 * i], "<TR><TD bgcolor=#DEF3BD>");
        EXPECT_EQ(indice[18 + 4 * i + 1], "<strong><font color= #0033FF face=Arial>");
        EXPECT_EQ(indice[18 + 4 * i + 2], link[i]);
        EXPECT_EQ(indice[18 + 4 * i + 3], "</TD></STRONG></FONT></TR>");
    }

    // The box ends with the marker line, and that is how a later run knows the page was done. It
    // goes just before the page's last line, so a page of one line gets it at the very top.
    const QByteArray box =
        "<TABLE width=\"80%\" border=\"2\" valign=\"top\" align=\"center\" cellpadding=\"0\" bordercolor=\"#FF0000\">\r\n"
        "<tr>\r\n"
        "<td bgcolor=#FF0000 align=\"center\">\r\n"
        "<strong><font color=\"#FFFF00\" face=\"Arial\"><A HREF= \"gp_index.html\">Indice generale competizione\r\n"
        "</font></strong></A></td>\r\n"
        "</tr>\r\n"
        "</TABLE>\r\n"
        "<!-- Inserito>\r\n";
    EXPECT_EQ(inst.leggi("html\\gp_b_classifica_generale.html"), "<HTML>\r\n" + box + "</BODY></HTML>\r\n");
    EXPECT_EQ(inst.leggi("html\\GP_Una.HTM"), box + "</BODY></HTML>\r\n");  // a one-line page
    EXPECT_EQ(inst.leggi("html\\gp_marcata.html"), marcata);
    // An empty page has no last line to put the box before and stays empty, though it is still
    // listed.
    EXPECT_EQ(inst.leggi("html\\gp_vuota.html"), "");
    // The picture is listed in the index, but its bytes must not change.
    EXPECT_EQ(inst.leggi("html\\gp_foto.jpg"), foto);
    EXPECT_EQ(inst.leggi("html\\gpx_altro.html"), "<HTML>\r\n</HTML>\r\n");
    EXPECT_FALSE(inst.esiste("html\\killfile.html"));

    // A second run changes no byte: no second box, the index the same.
    const auto prima = cartellaHtml(inst);
    // This run meets its own output: marked pages and an index already present. Comparing the
    // whole folder also shows that no extra file is left behind.
    scriviSitoChallenge(Installazione(inst.cartella()), "GP", kTitoli);
    EXPECT_EQ(cartellaHtml(inst), prima);
}

TEST(SitoChallenge, FileNamesInLinksAreEscaped) {
    InstallazioneTemp inst;
    // The name holds both an ampersand and a quote, and the circuit "R&D" must find it although
    // the file is in small letters.
    inst.scrivi("html\\r&d_x\"y.html", "<HTML>\r\n</HTML>\r\n");
    scriviSitoChallenge(Installazione(inst.cartella()), "R&D", kTitoli);
    const QList<QByteArray> indice = righeCrLf(inst.leggi("html\\r&d_index.html"));
    EXPECT_EQ(indice[20], R"(<A HREF= "r&amp;d_x&quot;y.html">X&quot;y</A>)");
    EXPECT_TRUE(inst.leggi("html\\r&d_x\"y.html").contains(R"(<A HREF= "r&amp;d_index.html">Indice generale)"));
}

TEST(SitoChallenge, TheWindowButtonWritesTheIndexQuietly) {
    AppTest t;
    // The circuit is written before the form is loaded, and its three titles are the ones the
    // index must show.
    scriviChallenge(t.installazione, {.nome = "GP", .titolo1 = "Uno", .titolo2 = "Due", .titolo3 = "Tre"});
    t.installazione.scrivi("html\\gp_classifica_generale.html", "<HTML>\r\n</BODY></HTML>\r\n");
    frmChallenge &f = t.app().forms().carica<frmChallenge>();
    auto *b = f.findChild<QAbstractButton *>("cmdSitoInternet");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->toolTip(), "Sito Internet");
    ASSERT_TRUE(b->isEnabled());
    // Counts the prompts already there, so the last check concerns the click alone: writing the
    // site must ask and announce nothing.
    const size_t domande = t.ui().prompts().size();
    b->click();
    const QList<QByteArray> indice = righeCrLf(t.installazione.leggi("html\\gp_index.html"));
    EXPECT_EQ(indice[8], "Uno</FONT></b></TH>");
    EXPECT_EQ(indice[20], R"(<A HREF= "gp_classifica_generale.html">Classifica generale</A>)");
    // The button does the whole job: besides writing the index it puts the box in the existing
    // page.
    EXPECT_TRUE(t.installazione.leggi("html\\gp_classifica_generale.html").contains("<!-- Inserito>"));
    EXPECT_EQ(t.ui().prompts().size(), domande);
}
