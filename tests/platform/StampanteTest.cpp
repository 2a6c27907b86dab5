/*
 * Checks the printing classes by giving them small jobs and looking at what comes out. A job sets
 * the font and the current point, prints text and lines from there, breaks pages and ends the
 * document, with coordinates in twips, 1/20 of a point. StampanteRegistrata keeps what it is told
 * in operazioni, so its tests compare exact positions. QtStampante writes a PDF, which its tests
 * read back, in part through the external program pdftotext; where that is missing, the checks
 * that need it are skipped.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/OperazioniStampa.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "platform/StampanteRegistrata.h"
#include "platform/ui/QtStampante.h"

using namespace talmor;
using Tipo = StampanteRegistrata::Tipo;

namespace {

using Attesa = test::OperazioneAttesa;

void confronta(const std::vector<StampanteRegistrata::Operazione> &fatte, const std::vector<Attesa> &attese) {
    test::confrontaOperazioni(fatte, attese);
}

}  // namespace

TEST(StampanteRegistrata, RecordsAPrintJobWithItsCoordinates) {
    StampanteRegistrata p;
    p.setOrientamento(Orientamento::Orizzontale);
    p.setFont("Arial", 10);
    // The last argument, true, makes this a rectangle, recorded with its second corner in x2 and
    // y2, which are checked on their own at the end.
    p.linea(100, 100, 16000, 11000, true);
    p.setFont("Arial", 18);
    p.setCurrentX(500);
    p.setCurrentY(600);
    p.stampa("Torneo   Città");  // a line break: 18 × 25 twips lower, back to x 0
    EXPECT_EQ(p.currentY(), 1050);
    EXPECT_EQ(p.currentX(), 0);
    p.setFont("Arial", 10);
    // 1050 + 625 = 1675 for the heading. Its line at size 10 is 250 twips high, so the next row is
    // at 1675 + 250 + 250 = 2175.
    p.setCurrentY(p.currentY() + 625);
    p.setCurrentX(500);
    p.stampa("Classifica");
    p.setCurrentY(p.currentY() + 250);
    p.setCurrentX(600);
    // With false the line stays open: y remains 2175 and x moves to the end of the text, so the
    // second column goes on the same row, at 600 + 1500 = 2100.
    p.stampa("1", false);
    p.setCurrentX(600 + 10 * 1200 / 8);
    p.stampa("Rossi", false);
    EXPECT_EQ(p.currentX(), 2100 + larghezzaTestoTwips("Rossi", "Arial", 10));
    EXPECT_EQ(p.currentY(), 2175);
    // A page break is recorded on the page it closes, 1, and puts the current point back at 0, 0.
    // The end of the document is recorded on page 2 and then sets the page number back to 1.
    p.nuovaPagina();
    EXPECT_EQ(p.pagina(), 2);
    p.stampa("Pagina 2");
    p.fineDocumento();
    EXPECT_EQ(p.pagina(), 1);

    confronta(p.operazioni, {
                                {Tipo::Rettangolo, 100, 100, "", 10, 1},
                                {Tipo::Testo, 500, 600, "Torneo   Città", 18, 1},
                                {Tipo::Testo, 500, 1675, "Classifica", 10, 1},
                                {Tipo::Testo, 600, 2175, "1", 10, 1},
                                {Tipo::Testo, 2100, 2175, "Rossi", 10, 1},
                                {Tipo::NuovaPagina, 0, 0, "", 10, 1},
                                {Tipo::Testo, 0, 0, "Pagina 2", 10, 2},
                                {Tipo::FineDocumento, 0, 0, "", 10, 2},
                            });
    EXPECT_EQ(p.operazioni[0].x2, 16000);
    EXPECT_EQ(p.operazioni[0].y2, 11000);
    EXPECT_EQ(p.operazioni[1].font, "Arial");
    for (const auto &o : p.operazioni) EXPECT_EQ(o.orientamento, Orientamento::Orizzontale);
}

TEST(StampanteRegistrata, FollowsBasicsRulesForTextLinesAndPages) {
    StampanteRegistrata p;
    p.setFont("Arial", 8);  // lines of 200 twips
    p.setCurrentX(500);
    p.setCurrentY(100);
    // The texts land at y 100, 300 and 500. CR LF counts as one break, and with false there is no
    // line feed after Tre.
    p.stampa("uno\r\ndue\nTre", false);  // each line break starts a line at x 0
    EXPECT_EQ(p.currentX(), larghezzaTestoTwips("Tre", "Arial", 8));
    EXPECT_EQ(p.currentY(), 500);
    p.stampa("");  // an empty Print only moves down
    EXPECT_EQ(p.currentY(), 700);
    confronta(p.operazioni, {{Tipo::Testo, 500, 100, "uno", 8, 1},
                             {Tipo::Testo, 0, 300, "due", 8, 1},
                             {Tipo::Testo, 0, 500, "Tre", 8, 1}});

    // Height counts the lines, 2 × 200 = 400, while width is that of the widest line and not of
    // the whole string.
    EXPECT_EQ(p.altezzaTesto("a\nb"), 400);
    EXPECT_EQ(p.larghezzaTesto("ii\nWW\nm"), larghezzaTestoTwips("WW", "Arial", 8));
    p.linea(10, 20, 30, 40);
    EXPECT_EQ(p.currentX(), 30);
    EXPECT_EQ(p.currentY(), 40);

    EXPECT_EQ(p.larghezzaPagina(), 11906);
    EXPECT_EQ(p.altezzaPagina(), 16838);
    p.setOrientamento(Orientamento::Orizzontale);
    EXPECT_EQ(p.larghezzaPagina(), 16838);
    EXPECT_EQ(p.altezzaPagina(), 11906);
    p.setCopie(0);
    EXPECT_EQ(p.copie(), 1);
}

TEST(QtStampante, PrintsToAPdfFile) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString pdf = cartella.filePath("prova.pdf");
    // The line height depends on the font in use, so it is measured inside the block and kept out
    // here, where it gives the expected position of Rossi once the printer is gone.
    double riga = 0;
    {
        auto p = QtStampante::suFilePdf(pdf);
        p->setOrientamento(Orientamento::Orizzontale);
        p->setFont("DejaVu Sans", 10);
        EXPECT_EQ(p->larghezzaPagina(), 16838);
        EXPECT_EQ(p->altezzaPagina(), 11906);
        riga = p->altezzaTesto("Xg");
        EXPECT_GT(riga, 150);  // about 1.2 em of 200 twips, whatever the font's exact metrics
        EXPECT_LT(riga, 350);
        EXPECT_GT(p->larghezzaTesto("WWWW"), p->larghezzaTesto("iiii"));

        p->linea(100, 100, 16000, 11000, true);
        p->setCurrentX(500);
        p->setCurrentY(600);
        p->stampa("Elenco giocatori");
        // The step down is the very height altezzaTesto gives. The step back to x 0 is why Rossi
        // then ends at its own width.
        EXPECT_EQ(p->currentY(), 600 + riga);
        p->stampa("Rossi", false);
        EXPECT_EQ(p->currentX(), p->larghezzaTesto("Rossi"));
        p->nuovaPagina();
        p->stampa("Pagina 2");
        p->fineDocumento();
    }
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(5), "%PDF-");

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QProcess pr;
    // With -bbox pdftotext gives each page and word with its box in points; the final dash sends
    // this to standard output.
    pr.start(pdftotext, {"-bbox", pdf, "-"});
    ASSERT_TRUE(pr.waitForFinished());
    const QString testo = QString::fromUtf8(pr.readAllStandardOutput());
    // Two landscape A4 pages in points; each word with the top left corner of its box.
    EXPECT_EQ(testo.count(R"(<page width="842.000000" height="595.000000">)"), 2) << testo.toStdString();
    const struct {
        const char *parola;
        double x, y;  // twips: the text's top at CurrentY
    } attese[] = {{"Elenco", 500, 600}, {"Rossi", 0, 600 + riga}, {"Pagina", 0, 0}};
    for (const auto &a : attese) {
        const QRegularExpression re(
            QStringLiteral(R"re(xMin="([0-9.]+)" yMin="([-0-9.]+)"[^>]*>%1<)re").arg(a.parola));
        const QRegularExpressionMatch m = re.match(testo);
        ASSERT_TRUE(m.hasMatch()) << a.parola;
        // Points × 20 are twips; the tolerance of 5 twips is a quarter of a point.
        EXPECT_NEAR(m.captured(1).toDouble() * 20, a.x, 5) << a.parola;
        EXPECT_NEAR(m.captured(2).toDouble() * 20, a.y, 5) << a.parola;
    }
}

TEST(QtStampante, APrinterThatCannotStartFailsWithError482) {
    QtStampante p(QStringLiteral("stampante-che-non-esiste"));
    try {
        // The error may come from the printing or from the end of the document, so both calls are
        // inside the try.
        p.stampa("x");
        p.fineDocumento();
        FAIL() << "printed on a printer that does not exist";
    } catch (const ErroreBasic &e) {
        EXPECT_EQ(e.numero(), errn::PrinterError);
    }
}

// A PDF file set takes the place of the printer from the next job on, until it is taken away.
TEST(QtStampante, APdfFileSetTakesThePlaceOfThePrinter) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    auto lavoro = [](Stampante &p) {
        p.stampa("x");
        p.fineDocumento();
    };
    auto pdf = [](const QString &percorso) {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
    };
    QtStampante stampante(QStringLiteral("stampante-che-non-esiste"));
    stampante.setFilePdf(cartella.filePath("scelto.pdf"));
    stampante.setDispositivo(QStringLiteral("stampante-che-non-esiste"));  // the file stays the output
    lavoro(stampante);
    EXPECT_TRUE(pdf(cartella.filePath("scelto.pdf")));
    // A null name takes the file away, so the next job goes to the printer that does not exist.
    stampante.setFilePdf(QString());
    EXPECT_THROW(lavoro(stampante), ErroreBasic);

    // A printer made for a PDF file goes back to its own file.
    auto suFile = QtStampante::suFilePdf(cartella.filePath("proprio.pdf"));
    EXPECT_TRUE(suFile->stampanteDisponibile());
    suFile->setFilePdf(cartella.filePath("altro.pdf"));
    lavoro(*suFile);
    EXPECT_TRUE(pdf(cartella.filePath("altro.pdf")));
    EXPECT_FALSE(QFile::exists(cartella.filePath("proprio.pdf")));
    suFile->setFilePdf(QString());
    lavoro(*suFile);
    EXPECT_TRUE(pdf(cartella.filePath("proprio.pdf")));
}

// The line width is kept with each line until the end of the document.
TEST(StampanteRegistrata, KeepsTheLineWidthOfEachLine) {
    StampanteRegistrata p;
    p.linea(0, 0, 100, 100);
    p.setSpessoreLinea(6);
    p.linea(0, 0, 100, 100, true);
    p.fineDocumento();
    p.linea(0, 0, 100, 100);
    // The end of the document is entry 2, so the line after it is entry 3. Its width is 0 again
    // because ending the document drops the 6 set before.
    ASSERT_EQ(p.operazioni.size(), 4u);
    EXPECT_EQ(p.operazioni[0].spessore, 0);
    EXPECT_EQ(p.operazioni[1].spessore, 6);
    EXPECT_EQ(p.operazioni[3].spessore, 0);
}

// A page break followed by the end of the document puts out no empty page.
TEST(QtStampante, APageBreakBeforeTheEndLeavesNoEmptyPage) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString pdf = cartella.filePath("prova.pdf");
    {
        auto p = QtStampante::suFilePdf(pdf);
        p->stampa("Pagina 1");
        p->setSpessoreLinea(6);
        p->linea(500, 500, 5000, 500);
        p->nuovaPagina();
        p->stampa("Pagina 2");
        p->nuovaPagina();
        p->fineDocumento();
    }
    QProcess pr;
    pr.start(pdftotext, {pdf, "-"});
    ASSERT_TRUE(pr.waitForFinished());
    const QString testo = QString::fromUtf8(pr.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so an empty third page would give three.
    EXPECT_EQ(testo.count(u'\f'), 2) << testo.toStdString();
    EXPECT_TRUE(testo.contains("Pagina 2"));
}
