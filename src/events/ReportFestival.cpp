/*
 * Turns one report grid, whose row 0 is the header, into three forms: lines of a text document, a
 * landscape printout and lines of a web page. The text and web forms are built as lists of lines
 * apart from any writing, while the printout goes straight to the printer and is steered by its
 * current position. Sorting rearranges the grid itself, so it shows in whatever is produced from
 * that grid afterwards.
 */
#include "events/ReportFestival.h"

#include <QDateTime>

#include "core/DocumentoTesto.h"
#include "core/StampaGriglia.h"
#include "platform/Ambiente.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/Stampante.h"
#include "platform/Testo.h"
#include "reports/PaginaHtml.h"

namespace talmor {

using namespace basic;

void ordinaReportFestival(GridData &g, int colonna) {
    // A grid without data rows or a column outside the grid leaves everything as it is, selection
    // included.
    if (g.Rows() <= g.FixedRows() || colonna < 0 || colonna >= g.Cols()) return;
    const bool crescente = g.TextMatrix(0, colonna).startsWith(QLatin1Char('.'));
    g.setCol(colonna);
    // The selection marks the rows to sort, so it has to be complete before setSort. With one
    // fixed row and five rows in all it runs from row 1 to row 4, and the header stays on top.
    g.setRow(g.FixedRows());
    g.setRowSel(g.Rows() - 1);
    g.setSort(crescente ? Ordinamento::GeneraleCrescente : Ordinamento::GeneraleDecrescente);
}

QStringList righeDocumentoFestival(const GridData &g, const QString &intestazione, const QString &titolo) {
    // These five lines stand before any row, so a grid of three rows gives 5 + 3 + 1 = 9 lines,
    // and a grid without rows just these five.
    QStringList righe{senzaNul(intestazione), QString(), QString(), senzaNul(titolo), QString()};
    for (int r = 0; r < g.Rows(); ++r) {
        righe << rigaDocumentoTesto(g, r);
        if (r == 0) righe << QString();
    }
    return righe;
}

// The file is neither opened nor closed here: a caller may write several blocks one after another
// and has to close it.
void scriviDocumentoFestival(FileTestoScrittura &file, const GridData &g, const QString &intestazione,
                             const QString &titolo) {
    for (const QString &r : righeDocumentoFestival(g, intestazione, titolo)) file.scriviRiga(r);
}

QString scrittoDocumentoFestival(const QString &nome) {
    // The check comes before the name becomes part of a path, so no path is built from a refused
    // name.
    if (!nomeFileValido(nome)) throw ErroreBasic(errn::BadFileName);
    return QStringLiteral("txt\\") + nome + QStringLiteral(".txt");
}

namespace {

// The page: a frame, and a page break once a row ends more than 9700 twips from the top.
constexpr double kSinistraCornice = 100, kAltoCornice = 100, kDestraCornice = 16000, kBassoCornice = 11000;
// Tested after a row is printed, so the last row of a page may itself end below it; 800 twips
// remain from here to the footer at 10500.
constexpr double kLimiteRighe = 9700;
constexpr double kSinistraTesto = 500, kSinistraRighe = 600;
constexpr double kAltoIntestazione = 600, kAltoRipresa = 500, kAltoPiede = 10500, kPaginaPiede = 12000;
constexpr double kDimensioneIntestazione = 18, kDimensionePiede = 8;

// Prints in its own small font and then sets the row font again, so the caller can go on. The
// position is not restored: the caller must set it before printing more.
void piede(Stampante &p, const QString &font, double dimensione, const QString &intestazione,
           const Orologio &orologio) {
    // Read once, so that date and time belong to the same instant even around midnight.
    const QDateTime adesso = orologio.adesso();
    p.setFont(font, kDimensionePiede);
    p.setCurrentX(kSinistraTesto);
    p.setCurrentY(kAltoPiede);
    p.stampa(adesso.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral("  ") +
                 adesso.toString(QStringLiteral("HH:mm:ss")) + Space(11) + intestazione,
             false);
    p.setCurrentX(kPaginaPiede);
    p.stampa(QStringLiteral("Pagina ") + Str(p.pagina()));
    p.setFont(font, dimensione);
}

void cornice(Stampante &p) { p.linea(kSinistraCornice, kAltoCornice, kDestraCornice, kBassoCornice, true); }

}  // namespace

void stampaReportFestival(Stampante &p, const GridData &g, const QString &titolo, const QString &evento,
                          const QString &font, double dimensione, const Orologio &orologio) {
    const QString intestazione = titolo + QStringLiteral("    ") + evento;
    // Both distances are in twips and grow with the font: at 8 points the gap after a heading is
    // 500 and the extra space before a row 200; at 10 points they are 625 and 250.
    const double stacco = 62.5 * dimensione, passo = 25 * dimensione;
    p.setFont(font, dimensione);
    p.setOrientamento(Orientamento::Orizzontale);
    cornice(p);
    p.setFont(font, kDimensioneIntestazione);
    p.setCurrentX(kSinistraTesto);
    p.setCurrentY(kAltoIntestazione);
    p.stampa(intestazione);
    p.setFont(font, dimensione);
    p.setCurrentY(p.currentY() + stacco);
    p.setCurrentX(kSinistraTesto);
    p.stampa(intestazione);
    p.setCurrentY(p.currentY() + stacco);
    for (int r = 0; r < g.Rows(); ++r) {
        p.setCurrentY(p.currentY() + passo);
        stampaRigaGriglia(p, g, r, kSinistraRighe, dimensione);
        if (r == 0) p.stampa(QString());
        // The footer belongs to the full page and must come before nuovaPagina. A row ending
        // exactly at 9700 does not break the page. The new page repeats the frame and the header
        // row, but not the heading.
        if (p.currentY() > kLimiteRighe) {
            piede(p, font, dimensione, intestazione, orologio);
            p.nuovaPagina();
            p.setFont(font, dimensione);
            cornice(p);
            p.setCurrentX(kSinistraTesto);
            p.setCurrentY(kAltoRipresa);
            stampaRigaGriglia(p, g, 0, kSinistraTesto, dimensione);
            p.stampa(QString());
        }
    }
    if (p.currentY() != kAltoRipresa) piede(p, font, dimensione, intestazione, orologio);
    p.fineDocumento();
}

QString nomePaginaFestival(const QString &evento, const QString &titolo) {
    return nomePaginaHtmlPrefissoIntatto(evento, titolo);
}

QStringList righePaginaFestival(const QString &evento, const QString &titolo, const GridData &g) {
    // The tournament pages' layout with the event's name in the third heading cell, the first two
    // empty; a data cell that is empty or blank shows "-".
    GridData celle;
    // The dashes go into a copy, so the caller's grid keeps its blank cells for the other outputs.
    celle.setRows(g.Rows());
    celle.setCols(g.Cols());
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c) {
            const QString t = g.TextMatrix(r, c);
            // Row 0 is exempt: a blank header cell stays blank. A cell with other text is copied
            // as it is, outer blanks included.
            celle.setTextMatrix(r, c, r > 0 && Trim(senzaNul(t)).isEmpty() ? QStringLiteral("-") : t);
        }
    QStringList righe = righePaginaHtml(TitoliPagina{QString(), QString(), evento}, titolo, celle);
    // The title band of the event pages closes its font tag without ">" before "<B>".
    const QString bandaTitolo = QStringLiteral(
        R"(<th width=100% align= "Center" bgcolor=#0033FF><B><FONT SIZE= "3" Color = "#99FF66"FACE = "Arial"<B>)");
    // Just the first line with this opening is replaced; without one the lines go back as built.
    for (QString &riga : righe)
        if (riga.startsWith(QLatin1String("<th width=100% align= "))) {
            riga = bandaTitolo;
            break;
        }
    return righe;
}

}  // namespace talmor
