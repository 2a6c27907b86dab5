// The circuit report surface's writers: printout, text document, web page and sort.
#include <gtest/gtest.h>

#include "circuits/RelazioneChallenge.h"
#include "platform/GridData.h"
#include "platform/StampanteRegistrata.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using namespace talmor::test;

namespace {
// A grid of `righe` data rows under the headings, columns of the given widths.
void riempi(GridData &g, const QStringList &intestazioni, const std::vector<int> &larghezze,
            const std::vector<QStringList> &righe) {
    // The headings fix the column count, and row 0 holds them, so the grid gets one row more than
    // `righe`. Both sizes are set before the loops because these run up to g.Cols().
    g.setCols(int(intestazioni.size()));
    g.setRows(1 + int(righe.size()));
    for (int c = 0; c < g.Cols(); ++c) {
        g.setTextMatrix(0, c, intestazioni[c]);
        // `larghezze` needs at least one width per heading, as the index is unchecked.
        g.setColWidth(c, larghezze[std::size_t(c)]);
    }
    // Data row r lands in grid row r + 1. A row shorter than the headings leaves its last cells
    // empty, because value(c) returns an empty string past the end.
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (int c = 0; c < g.Cols(); ++c) g.setTextMatrix(int(r) + 1, c, righe[r].value(c));
}
// A fixed day keeps the expected date lines independent of the clock.
const QDate kOggi(2026, 12, 21);
}  // namespace

TEST(DocumentoChallenge, CellsTrimmedCutOrPaddedNarrowColumnsAbsentCommasAsPoints) {
    GridData g;
    riempi(g, {"N", "Nome", "X", "Punti"}, {300, 600, 60, 450}, {{"1", "  ROSSI MARIO  ", "zz", "1,5"}});
    // The expected line fits one character per 75 units of width: 300 gives 4, 600 gives 8 and 450
    // gives 6, while 60 is less than one character and the column vanishes. The name is trimmed
    // before it is cut, so it starts at "ROSSI" and ends at "MA".
    EXPECT_EQ(rigaDocumentoChallenge(g, 1), "1   ROSSI MA1.5   ");
    const QStringList nuovo = righeNuovoDocumentoChallenge(g, {"A", "B", "C"}, "Elenco", kOggi);
    // A new document puts the data straight after the headings. The appended form checked below
    // has a blank line between them instead.
    EXPECT_EQ(nuovo, (QStringList{"A  B  C", "", "Elenco", "", "Aggiornato al 21/12/2026", "",
                                  rigaDocumentoChallenge(g, 0), rigaDocumentoChallenge(g, 1), ""}));
    // Appending with a label: the label block; without: row 0 comes first.
    EXPECT_EQ(righeAggiuntaDocumentoChallenge(g, "Elenco", kOggi),
              (QStringList{"Elenco", "", "Aggiornato al 21/12/2026", "", "", "", rigaDocumentoChallenge(g, 0), "",
                           rigaDocumentoChallenge(g, 1), ""}));
    // With no label the six lines before the headings go, date included, and the rest stays as it
    // was.
    EXPECT_EQ(righeAggiuntaDocumentoChallenge(g, "", kOggi),
              (QStringList{rigaDocumentoChallenge(g, 0), "", rigaDocumentoChallenge(g, 1), ""}));
}

TEST(PaginaChallenge, EscapesDataWritesTheTournamentDoctypeAndNamesThePage) {
    GridData g;
    riempi(g, {"N", "Nome"}, {300, 900}, {{"1", "<b>&"}, {"2", ""}});
    // The titles are trimmed and the two empty ones leave no blanks behind, so only "Coppa
    // &lt;1&gt;" is expected. The label is trimmed in the same way.
    const QStringList r = righePaginaChallenge({" Coppa <1> ", "", ""}, " Elenco & co ", g);
    EXPECT_EQ(r[0], R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Frameset//EN">)");
    EXPECT_EQ(r[12], "Coppa &lt;1&gt;</FONT></b></TH>");
    EXPECT_EQ(r[18], R"(<th width=100% align= "Center" bgcolor=#0033FF><B><FONT SIZE= "5" Color = "#99FF66"FACE = "Arial"<B>)");
    EXPECT_EQ(r[19], "Elenco &amp; co</FONT></B></TH></TABLE><BR>");
    EXPECT_EQ(r.mid(21), (QStringList{R"(<TABLE border="1">)", "<TR>", "<TD><B>N</B></TD>", "<TD><B>Nome</B></TD>",
                                      "</TR>", "</B>", "<TR>", "<TD>1</TD>", "<TD>&lt;b&gt;&amp;</TD>", "</TR>", "<TR>",
                                      "<TD>2</TD>", "<TD></TD>", "</TR>", "</TABLE>", "</BODY></HTML>"}));
    EXPECT_EQ(nomePaginaChallenge("Gran Premio", "Classifica Generale"),
              "html\\gran_premio_classifica_generale.html");

    // A missing folder html is made and the page written; Windows-1252 with CR LF.
    InstallazioneTemp inst;
    // The folder is removed first, so the write succeeds only if the writer makes it again.
    QDir(inst.percorso("html")).removeRecursively();
    scriviPaginaChallenge(Installazione(inst.cartella()), "html\\p.html", {"è", "x"});
    // "è" is the single byte E8 here, where UTF-8 would give two. The last line ends in CR LF as
    // well.
    EXPECT_EQ(inst.leggi("html\\p.html"), QByteArray("\xE8\r\nx\r\n"));
}

TEST(StampaChallenge, HeadingsRowsByWidthsAndPageBreaksAfterTheFooter) {
    GridData g;
    std::vector<QStringList> righe;
    // The headings stand at y 1200 and each row is 200 lower, so row n is at 1200 + 200n: row 44
    // at 10000, row 45 at 10200. That makes 45 the smallest number of rows that needs a second
    // page.
    for (int i = 1; i <= 45; ++i) righe.push_back({QString::number(i), "NOME MOLTO LUNGO " + QString::number(i)});
    riempi(g, {"N", "Nome"}, {350, 700}, righe);
    StampanteRegistrata p;
    stampaGrigliaChallenge(p, g, {"A", "B", "C"}, "Elenco", kOggi, 1);
    using T = StampanteRegistrata::Tipo;
    std::vector<StampanteRegistrata::Operazione> testi;
    // Only texts that show something are kept, so the indexes below count visible cells and lines,
    // not every printer operation.
    for (const auto &o : p.operazioni)
        if (o.tipo == T::Testo && !o.testo.isEmpty()) testi.push_back(o);
    ASSERT_GE(testi.size(), 5u);
    EXPECT_EQ(testi[0].testo, "Elenco");
    EXPECT_EQ(testi[0].y, 600);
    EXPECT_EQ(testi[1].testo, "A B C");
    EXPECT_EQ(testi[1].y, 800);
    EXPECT_EQ(testi[2].testo, "Aggiornamento al 21/12/2026");
    EXPECT_EQ(testi[3].testo, "N");
    EXPECT_EQ(testi[3].x, 600);
    EXPECT_EQ(testi[3].y, 1200);
    EXPECT_EQ(testi[4].x, 950);  // the previous x plus the previous width
    EXPECT_EQ(testi[4].font, "MS Serif");
    EXPECT_EQ(testi[4].dimensione, 8);
    EXPECT_EQ(testi[4].orientamento, Orientamento::Orizzontale);
    // Row 44 falls at y 10000; row 45 would pass it: the footer at x 600, then the row at y 600 of page 2.
    const QString piede1 = "Elenco       Aggiornamento al 21/12/2026       Pagina n. 1";
    std::size_t i = 0;
    while (i < testi.size() && testi[i].testo != piede1) ++i;
    // The search may end without a match. This stops the test there, before i + 1 is read.
    ASSERT_LT(i + 2, testi.size());
    EXPECT_EQ(testi[i].x, 600);
    EXPECT_EQ(testi[i].pagina, 1);
    // Each row prints two cells, so i - 1 is the name in row 44 and i - 2 its number, both on the
    // same line.
    EXPECT_EQ(testi[i - 2].y, 10000);  // the last row of page 1
    EXPECT_EQ(testi[i + 1].testo, "45");
    EXPECT_EQ(testi[i + 1].y, 600);
    EXPECT_EQ(testi[i + 1].pagina, 2);
    EXPECT_EQ(testi.back().testo, "Elenco       Aggiornamento al 21/12/2026       Pagina n. 2");
    // The closing footer is at y 10000 although page 2 holds a single row, so its place doesn't
    // follow the last row.
    EXPECT_EQ(testi.back().y, 10000);
    for (const auto &o : testi)
        if (o.pagina == 2) { EXPECT_NE(o.testo, "Nome"); }  // headings not repeated
    EXPECT_EQ(p.operazioni.back().tipo, T::FineDocumento);
}

TEST(OrdinaChallenge, DatesByThemselvesEmptyCellsLastThenTheMediumForm) {
    GridData g;
    riempi(g, {"N", "Data", "Nome"}, {300, 900, 900},
           {{"9", "03/04/1999", "A"}, {"9", "", "B"}, {"9", "05/06/2005", "C"}, {"9", "01/01/30", "D"}});
    ordinaGrigliaChallenge(g, 1);
    // Newest first, with column 0 renumbered from 1 over the old "9". The year 30 counts as 1930:
    // read as 2030 it would come before 2005.
    EXPECT_EQ(g.riga(1), (QStringList{"1", "05-giu-05", "C"}));
    EXPECT_EQ(g.riga(2), (QStringList{"2", "03-apr-99", "A"}));
    EXPECT_EQ(g.riga(3), (QStringList{"3", "01-gen-30", "D"}));
    EXPECT_EQ(g.riga(4), (QStringList{"4", "", "B"}));
    // The medium form reads as a date again: the same order the second time.
    ordinaGrigliaChallenge(g, 1);
    EXPECT_EQ(g.TextMatrix(1, 2), "C");
    EXPECT_EQ(g.TextMatrix(4, 2), "B");

    // A heading that starts with a point sorts upwards, the others downwards. Case is ignored, or
    // "B" would not fall between "a" and "c". "Punti" compares by value: as text, "9" would come
    // before "10".
    struct Caso {
        QString intestazione;
        QStringList attesi;
    } casi[] = {{".Nome", {"a", "B", "c"}}, {"Nome", {"c", "B", "a"}}, {"Punti", {"10", "9", "2,5"}}};
    for (const Caso &c : casi) {
        GridData h;
        const bool punti = c.intestazione == "Punti";
        riempi(h, {"N", c.intestazione}, {300, 900},
               punti ? std::vector<QStringList>{{"7", "9"}, {"7", "2,5"}, {"7", "10"}}
                     : std::vector<QStringList>{{"7", "B"}, {"7", "c"}, {"7", "a"}});
        ordinaGrigliaChallenge(h, 1);
        EXPECT_EQ((QStringList{h.TextMatrix(1, 1), h.TextMatrix(2, 1), h.TextMatrix(3, 1)}), c.attesi);
        // Every row starts with "7" in column 0, so 1, 2, 3 can only come from the renumbering
        // after the sort.
        EXPECT_EQ((QStringList{h.TextMatrix(1, 0), h.TextMatrix(2, 0), h.TextMatrix(3, 0)}),
                  (QStringList{"1", "2", "3"}));
    }
}
