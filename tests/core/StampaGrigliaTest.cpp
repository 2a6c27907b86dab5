// The report grid on paper, through the recording printer: page geometry, page breaks and footers;
// and the sizing of the grid.
#include <gtest/gtest.h>

#include "support/OperazioniStampa.h"
#include "core/StampaGriglia.h"
#include "platform/Ambiente.h"
#include "platform/GridData.h"
#include "platform/StampanteRegistrata.h"
#include "support/InstallazioneTemp.h"

using namespace talmor;
using Tipo = StampanteRegistrata::Tipo;

namespace {

using Attesa = test::OperazioneAttesa;

void confronta(const std::vector<StampanteRegistrata::Operazione> &fatte, const std::vector<Attesa> &attese) {
    test::confrontaOperazioni(fatte, attese, Orientamento::Orizzontale);
}

// A grid of `righe` rows: column 0 1200 twips wide, column 1 800; row 0 the headers.
void griglia(GridData &g, int righe) {
    g.setRows(righe);
    g.setCols(2);
    g.setColWidth(0, 1200);
    g.setColWidth(1, 800);
    g.setTextMatrix(0, 0, QStringLiteral("n."));
    g.setTextMatrix(0, 1, QStringLiteral("Giocatore"));
    for (int r = 1; r < righe; ++r) {
        g.setTextMatrix(r, 0, QString::number(r));
        g.setTextMatrix(r, 1, QStringLiteral("G") + QString::number(r));
    }
}

const TitoliStampa kTitoli{QStringLiteral("Open "), QStringLiteral("Roma"), QStringLiteral("2026")};
const QString kTreTitoli = QStringLiteral("Open    Roma   2026");  // the first title's trailing blank kept
const QString kTitolo = QStringLiteral("Elenco\r\nGiocatori");

}  // namespace

TEST(StampaGriglia, OnePageAtTenPoints) {
    GridData g;
    griglia(g, 3);
    StampanteRegistrata p;
    OrologioFisso orologio(test::istanteTest());
    stampaGrigliaReport(p, g, kTitoli, kTitolo, QStringLiteral("Arial"), 10, orologio, 1);
    // Titles at y 600 in 18 points (a 450-twip line); the title 625 below the next line's position;
    // rows 250 apart, the header row followed by a line break; a 1200-twip column advances 1500.
    confronta(p.operazioni,
              {
                  {Tipo::Rettangolo, 100, 100, {}, 10, 1},
                  {Tipo::Testo, 500, 600, kTreTitoli, 18, 1},
                  {Tipo::Testo, 500, 1675, QStringLiteral("Elenco  Giocatori"), 10, 1},
                  {Tipo::Testo, 600, 2800, QStringLiteral("n."), 10, 1},
                  {Tipo::Testo, 2100, 2800, QStringLiteral("Giocatore"), 10, 1},
                  {Tipo::Testo, 600, 3300, QStringLiteral("1"), 10, 1},
                  {Tipo::Testo, 2100, 3300, QStringLiteral("G1"), 10, 1},
                  {Tipo::Testo, 600, 3550, QStringLiteral("2"), 10, 1},
                  {Tipo::Testo, 2100, 3550, QStringLiteral("G2"), 10, 1},
                  {Tipo::Testo, 500, 10500,
                   QStringLiteral("21/12/26  10:30:00           Elenco  Giocatori    ") + kTreTitoli, 8, 1},
                  {Tipo::Testo, 12000, 10500, QStringLiteral("Pagina  1"), 8, 1},
                  {Tipo::FineDocumento, 0, 0, {}, 8, 1},
              });
    EXPECT_EQ(p.operazioni[0].x2, 16000);
    EXPECT_EQ(p.operazioni[0].y2, 11000);
}

TEST(StampaGriglia, PageBreaksCarryTheShortFooterAndTheHeaderRowAgain) {
    // From y 3050 after the header row, row 28 lies at 10050: past 10000, so a break follows it
    // when rows remain.
    GridData g;
    griglia(g, 31);
    StampanteRegistrata p;
    OrologioFisso orologio(test::istanteTest());
    stampaGrigliaReport(p, g, kTitoli, kTitolo, QStringLiteral("Arial"), 10, orologio, 1);

    std::vector<StampanteRegistrata::Operazione> pagina1, pagina2;
    for (const auto &o : p.operazioni) (o.pagina == 1 ? pagina1 : pagina2).push_back(o);
    // The end of page 1: row 28, the footer with the title's line break kept, the page number.
    ASSERT_GE(pagina1.size(), 6u);
    confronta({pagina1.end() - 6, pagina1.end()},
              {
                  {Tipo::Testo, 600, 10050, QStringLiteral("28"), 10, 1},
                  {Tipo::Testo, 2100, 10050, QStringLiteral("G28"), 10, 1},
                  {Tipo::Testo, 500, 10500, QStringLiteral("Elenco"), 8, 1},
                  {Tipo::Testo, 0, 10700, QStringLiteral("Giocatori    ") + kTreTitoli, 8, 1},
                  {Tipo::Testo, 10000, 10700, QStringLiteral("Pagina  1"), 8, 1},
                  {Tipo::NuovaPagina, 0, 0, {}, 8, 1},
              });
    // Page 2: the frame, the header row at (500, 500) and a line break, the last rows, the last footer.
    confronta(pagina2,
              {
                  {Tipo::Rettangolo, 100, 100, {}, 10, 2},
                  {Tipo::Testo, 500, 500, QStringLiteral("n."), 10, 2},
                  {Tipo::Testo, 2000, 500, QStringLiteral("Giocatore"), 10, 2},
                  {Tipo::Testo, 600, 1000, QStringLiteral("29"), 10, 2},
                  {Tipo::Testo, 2100, 1000, QStringLiteral("G29"), 10, 2},
                  {Tipo::Testo, 600, 1250, QStringLiteral("30"), 10, 2},
                  {Tipo::Testo, 2100, 1250, QStringLiteral("G30"), 10, 2},
                  {Tipo::Testo, 500, 10500,
                   QStringLiteral("21/12/26  10:30:00           Elenco  Giocatori    ") + kTreTitoli, 8, 2},
                  {Tipo::Testo, 12000, 10500, QStringLiteral("Pagina  2"), 8, 2},
                  {Tipo::FineDocumento, 0, 0, {}, 8, 2},
              });

    // When the row past the limit is the last, no page follows.
    GridData esatta;
    griglia(esatta, 29);
    StampanteRegistrata q;
    stampaGrigliaReport(q, esatta, kTitoli, kTitolo, QStringLiteral("Arial"), 10, orologio, 1);
    for (const auto &o : q.operazioni) EXPECT_NE(o.tipo, Tipo::NuovaPagina);
}

TEST(StampaGriglia, EachCopyIsACompleteJob) {
    GridData g;
    griglia(g, 2);
    StampanteRegistrata p;
    OrologioFisso orologio(test::istanteTest());
    stampaGrigliaReport(p, g, kTitoli, kTitolo, QStringLiteral("Arial"), 12, orologio, 2);
    ASSERT_EQ(p.operazioni.size(), 20u);
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.operazioni[i].tipo, p.operazioni[i + 10].tipo);
        EXPECT_EQ(p.operazioni[i].x, p.operazioni[i + 10].x);
        EXPECT_EQ(p.operazioni[i].y, p.operazioni[i + 10].y);
        EXPECT_EQ(p.operazioni[i].testo, p.operazioni[i + 10].testo);
        EXPECT_EQ(p.operazioni[i].dimensione, p.operazioni[i + 10].dimensione);
        EXPECT_EQ(p.operazioni[i].pagina, p.operazioni[i + 10].pagina);
    }
    EXPECT_EQ(p.operazioni[9].tipo, Tipo::FineDocumento);
    // At 12 points the rows are 300 apart and the 1200-twip column advances 1800.
    EXPECT_EQ(p.operazioni[4].x, 2400);
    EXPECT_EQ(p.operazioni[5].y - p.operazioni[3].y, 300 + 300);  // the header's line break, then a row
}

TEST(StampaGriglia, GridHeightAndColumnWidths) {
    struct Caso {
        int righe, altezzaRiga, attesa;
    } casi[] = {{12, 250, 3100}, {24, 250, 5620}, {1, 240, 340}};
    for (const Caso &c : casi) {
        GridData g;
        g.setRows(c.righe);
        for (int r = 0; r < c.righe; ++r) g.setRowHeight(r, c.altezzaRiga);
        EXPECT_EQ(altezzaGrigliaReport(g), c.attesa) << c.righe;
    }

    GridData g;
    g.setRows(3);
    g.setCols(2);
    g.setFormatString(QStringLiteral("<n.|<S"));
    g.setTextMatrix(1, 1, QStringLiteral("  Sonn.  "));
    g.setTextMatrix(2, 1, QStringLiteral("1"));
    larghezzeColonneReport(g);
    EXPECT_EQ(g.ColWidth(1), larghezzaTestoTwips(QStringLiteral("Sonn.   "), g.FontName(), g.FontSize()));
    EXPECT_EQ(g.ColWidth(0), larghezzaTestoTwips(QStringLiteral("n.   "), g.FontName(), g.FontSize()));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 1);
}

TEST(StampaGriglia, TheFullFooterOnEveryPage) {
    // As the page break above, with the full footer: in the chosen size on the page that breaks, the
    // title on one line, "Pagina" at x 12000; the last page's footer in 8 points.
    GridData g;
    griglia(g, 31);
    StampanteRegistrata p;
    OrologioFisso orologio(test::istanteTest());
    stampaGrigliaReport(p, g, kTitoli, kTitolo, QStringLiteral("Arial"), 10, orologio, 1, PiedeReport::Completo);
    const QString piede = QStringLiteral("21/12/26  10:30:00           Elenco  Giocatori    ") + kTreTitoli;
    std::vector<StampanteRegistrata::Operazione> pagina1, pagina2;
    for (const auto &o : p.operazioni) (o.pagina == 1 ? pagina1 : pagina2).push_back(o);
    ASSERT_GE(pagina1.size(), 5u);
    confronta({pagina1.end() - 5, pagina1.end()},
              {
                  {Tipo::Testo, 600, 10050, QStringLiteral("28"), 10, 1},
                  {Tipo::Testo, 2100, 10050, QStringLiteral("G28"), 10, 1},
                  {Tipo::Testo, 500, 10500, piede, 10, 1},
                  {Tipo::Testo, 12000, 10500, QStringLiteral("Pagina  1"), 10, 1},
                  {Tipo::NuovaPagina, 0, 0, {}, 10, 1},
              });
    ASSERT_GE(pagina2.size(), 6u);
    confronta({pagina2.begin(), pagina2.begin() + 3},
              {
                  {Tipo::Rettangolo, 100, 100, {}, 10, 2},
                  {Tipo::Testo, 500, 500, QStringLiteral("n."), 10, 2},
                  {Tipo::Testo, 2000, 500, QStringLiteral("Giocatore"), 10, 2},
              });
    confronta({pagina2.end() - 3, pagina2.end()},
              {
                  {Tipo::Testo, 500, 10500, piede, 8, 2},
                  {Tipo::Testo, 12000, 10500, QStringLiteral("Pagina  2"), 8, 2},
                  {Tipo::FineDocumento, 0, 0, {}, 8, 2},
              });
}

// Titles too long for the frame: the heading line shrinks to fit inside it, the lines below keep
// their places, and the footer stops before the page number.
TEST(StampaGriglia, LongTitlesStayInsideTheFrame) {
    GridData g;
    griglia(g, 2);
    StampanteRegistrata p;
    OrologioFisso orologio(test::istanteTest());
    const TitoliStampa lunghi{QStringLiteral("Campionato Provinciale Giovanile"), QStringLiteral("Circolo Scacchistico Romano"),
                              QStringLiteral("Fase finale a squadre e individuale")};
    const QString tre = lunghi.titolo1 + QStringLiteral("   ") + lunghi.titolo2 + QStringLiteral("   ") + lunghi.titolo3;
    ASSERT_GT(larghezzaTestoTwips(tre, QStringLiteral("Arial"), 18), 15400);  // past the frame in 18 points
    stampaGrigliaReport(p, g, lunghi, kTitolo, QStringLiteral("Arial"), 10, orologio, 1);
    ASSERT_GE(p.operazioni.size(), 4u);
    const auto &titoli = p.operazioni[1];
    EXPECT_EQ(titoli.testo, tre);
    EXPECT_LT(titoli.dimensione, 18);
    EXPECT_GE(titoli.dimensione, 10);
    EXPECT_LE(500 + larghezzaTestoTwips(titoli.testo, QStringLiteral("Arial"), titoli.dimensione), 15900);
    EXPECT_EQ(p.operazioni[2].y, 1675);  // the report's title where 18 points put it
    for (const auto &o : p.operazioni)
        if (o.tipo == Tipo::Testo && o.y == 10500 && o.x == 500)
            EXPECT_LE(500 + larghezzaTestoTwips(o.testo, QStringLiteral("Arial"), o.dimensione), 11900) << o.testo.toStdString();
}
