/*
 * Draws the report grid on the printer at absolute positions in twips and works out the grid's own
 * height and column widths. The print routine runs one job per copy: frame, titles and heading,
 * then row after row, with a footer and a fresh page whenever the current y passes the limit. The
 * helpers pass position and font along through the printer itself, so each step relies on the y
 * and font the previous one left, and the font is set again after a footer or the titles change
 * it.
 */
#include "core/StampaGriglia.h"

#include <algorithm>
#include <cmath>

#include "platform/Ambiente.h"
#include "platform/Basic.h"
#include "platform/GridData.h"
#include "platform/Stampante.h"

namespace talmor {

using namespace basic;

namespace {

// The page: a frame, and a page break once a row ends more than 10000 twips from the top.
constexpr double kSinistraCornice = 100, kAltoCornice = 100, kDestraCornice = 16000, kBassoCornice = 11000;
// Compared with the y of the row just printed; the gap down to the footer at 10500 leaves room for
// that row's own height.
constexpr double kLimiteRighe = 10000;
constexpr double kSinistraTesto = 500, kSinistraRighe = 600;
constexpr double kAltoIntestazione = 600, kAltoRipresa = 500, kAltoPiede = 10500;
constexpr double kPaginaPiede = 10000, kPaginaUltimoPiede = 12000;
constexpr double kDimensioneTitoli = 18, kDimensionePiede = 8;
constexpr double kMargineCornice = 100;  // what a line leaves free before the frame or the page number

QString treTitoli(const TitoliStampa &t) {
    return t.titolo1 + QStringLiteral("   ") + t.titolo2 + QStringLiteral("   ") + t.titolo3;
}

// The text as far as it fits `larghezza` twips in the printer's current font.
QString entro(const Stampante &p, QString testo, double larghezza) {
    while (!testo.isEmpty() && p.larghezzaTesto(testo) > larghezza) testo.chop(1);
    // Empty when not even one character fits.
    return testo;
}

// The three titles in 18 points at the top, inside the frame: a line too long for it is printed in
// the size that fits (not below the body's), and cut at the frame if it is still too long. The lines
// below keep their places.
void titoliNellaCornice(Stampante &p, const QString &font, const TitoliStampa &titoli, double minima) {
    const QString testo = treTitoli(titoli);
    const double spazio = kDestraCornice - kMargineCornice - kSinistraTesto;
    p.setFont(font, kDimensioneTitoli);
    // Measured in 18 points, before the font may shrink: the y set at the end uses this line
    // height, so the text below starts at the same place whatever size was chosen.
    const double y = p.currentY(), riga = p.altezzaTesto(testo), larghezza = p.larghezzaTesto(testo);
    if (larghezza > spazio)
        p.setFont(font, std::max(minima, std::floor(kDimensioneTitoli * spazio / larghezza * 2) / 2));
    p.stampa(entro(p, testo, spazio));
    p.setCurrentY(y + riga);
}

QString numeroPagina(const Stampante &p) {
    return QStringLiteral("Pagina ") + Str(p.pagina());
}

void cornice(Stampante &p) {
    p.linea(kSinistraCornice, kAltoCornice, kDestraCornice, kBassoCornice, true);
}

}  // namespace

// Positions come from the column widths and not from the printed text, so columns line up from row
// to row. At 8 points a column takes its grid width; at 12 points a width of 1000 becomes 1500.
void stampaRigaGriglia(Stampante &p, const GridData &g, int r, double x, double dimensione) {
    for (int c = 0; c < g.Cols(); ++c) {
        p.setCurrentX(x);
        p.stampa(g.TextMatrix(r, c), false);
        x += dimensione * g.ColWidth(c) / 8;
    }
}

namespace {

// The full footer at the foot of the page, in `dimensione` points.
void piedeCompleto(Stampante &p, const QString &font, double dimensione, const QString &suUnaRiga,
                   const TitoliStampa &titoli, const Orologio &orologio) {
    // Read once, so that the date and the time printed belong to the same moment.
    const QDateTime adesso = orologio.adesso();
    p.setFont(font, dimensione);
    p.setCurrentX(kSinistraTesto);
    p.setCurrentY(kAltoPiede);
    // Cut to 12000 - 100 - 500 = 11400 twips to stay clear of the page number. It ends no line, so
    // the page number lands on the same y.
    p.stampa(entro(p,
                   adesso.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral("  ") +
                       adesso.toString(QStringLiteral("HH:mm:ss")) + Space(11) + suUnaRiga + QStringLiteral("    ") +
                       treTitoli(titoli),
                   kPaginaUltimoPiede - kMargineCornice - kSinistraTesto),
             false);
    p.setCurrentX(kPaginaUltimoPiede);
    p.stampa(numeroPagina(p));
}

}  // namespace

void stampaGrigliaReport(Stampante &p, const GridData &g, const TitoliStampa &titoli, const QString &titolo,
                         const QString &font, double dimensione, const Orologio &orologio, int copie,
                         PiedeReport piede) {
    p.setOrientamento(Orientamento::Orizzontale);
    QString suUnaRiga = titolo;
    // A line break inside the text would move the current y and push the rows down. A CR LF pair
    // becomes two blanks.
    suUnaRiga.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Both distances grow with the font: at 8 points a row advances 200 twips and the heading gap
    // is 500, at 12 points they are 300 and 750.
    const double passo = dimensione * 25, stacco = dimensione * 62.5;

    for (int copia = 0; copia < std::max(copie, 1); ++copia) {
        p.setFont(font, dimensione);
        cornice(p);
        p.setCurrentX(kSinistraTesto);
        p.setCurrentY(kAltoIntestazione);
        titoliNellaCornice(p, font, titoli, dimensione);
        p.setFont(font, dimensione);
        p.setCurrentY(p.currentY() + stacco);
        p.setCurrentX(kSinistraTesto);
        p.stampa(suUnaRiga);
        p.setCurrentY(p.currentY() + stacco);

        for (int r = 0; r < g.Rows(); ++r) {
            p.setCurrentY(p.currentY() + passo);
            stampaRigaGriglia(p, g, r, kSinistraRighe, dimensione);
            // The row printer leaves y on the header's line; ending that line here sets the first
            // data row further below the header than the rows are from each other.
            if (r == 0) p.stampa(QString());
            // The last row never breaks the page, since the next one would hold nothing but the
            // repeated header.
            if (p.currentY() > kLimiteRighe && r < g.Rows() - 1) {
                if (piede == PiedeReport::Completo) {
                    piedeCompleto(p, font, dimensione, suUnaRiga, titoli, orologio);
                } else {
                    p.setFont(font, kDimensionePiede);
                    p.setCurrentX(kSinistraTesto);
                    p.setCurrentY(kAltoPiede);
                    p.stampa(entro(p, titolo + QStringLiteral("    ") + treTitoli(titoli),
                                   kPaginaPiede - kMargineCornice - kSinistraTesto),
                             false);
                    p.setCurrentX(kPaginaPiede);
                    p.stampa(numeroPagina(p));
                }
                p.nuovaPagina();
                // The footer may have left the font at 8 points, and the new page needs its own
                // frame before the header row is repeated.
                p.setFont(font, dimensione);
                cornice(p);
                p.setCurrentY(kAltoRipresa);
                stampaRigaGriglia(p, g, 0, kSinistraTesto, dimensione);
                p.stampa(QString());
            }
        }

        // Comes after the loop, so a grid without rows still gets its footer and a finished job.
        piedeCompleto(p, font, kDimensionePiede, suUnaRiga, titoli, orologio);
        p.fineDocumento();
    }
}

int altezzaGrigliaReport(const GridData &g) {
    int altezza = 100;
    for (int r = 0; r < g.Rows(); ++r) altezza += g.RowHeight(r);
    // With rows of 240 twips, 10 rows give 2500, while 30 rows would give 7300 and are held at
    // 5620.
    return std::min(altezza, 5620);
}

void larghezzeColonneReport(GridData &g) {
    for (int c = 0; c < g.Cols(); ++c) {
        int larghezza = 0;
        // The three blanks keep neighbouring columns apart and give a column of empty cells some
        // width. Without rows the width stays 0.
        for (int r = 0; r < g.Rows(); ++r)
            larghezza =
                std::max(larghezza, larghezzaTestoTwips(Trim(g.TextMatrix(r, c)) + QStringLiteral("   "),
                                                        g.FontName(), g.FontSize()));
        g.setColWidth(c, larghezza);
    }
    // An empty grid has no last cell: the index would be -1.
    if (g.Rows() > 0 && g.Cols() > 0) {
        g.setRow(g.Rows() - 1);
        g.setCol(g.Cols() - 1);
    }
}

}  // namespace talmor
