/*
 * Puts the base class's drawing calls on a QPrinter through a QPainter made on demand. pittore()
 * opens a job with the output, paper and copies chosen by then, or hands back the painter already
 * at work. Text and lines go through disegno(), which first turns the pages counted in
 * pagineInAttesa_. chiudiDocumento() and abbandonaDocumento() drop the painter, so the next
 * drawing opens a new job. Failures to start, to turn a page or to finish surface as ErroreBasic.
 */
#include "platform/ui/QtStampante.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPrinterInfo>

#include "platform/Errore.h"

namespace talmor {

namespace {

constexpr double kTwipsPerPollice = 1440;
constexpr double kSpessoreLinea = 15;  // twips: one screen pixel, the width of line width 0

[[noreturn]] void erroreStampante(const QString &cosa) {
    throw ErroreBasic(errn::PrinterError, cosa);
}

}  // namespace

QtStampante::QtStampante(const QString &nomeStampante)
    : StampanteBase(nomeStampante), printer_(QPrinter::HighResolution) {
    if (!nomeStampante.isEmpty()) printer_.setPrinterName(nomeStampante);
    // The name is read back from the printer, so it is filled in even when the system's default
    // was taken.
    nomeStampante_ = printer_.printerName();
    setNomeDispositivo(nomeStampante_);
}

QtStampante::QtStampante(SuPdf, const QString &percorso)
    : StampanteBase(percorso), printer_(QPrinter::HighResolution), suPdf_(true), pdfProprio_(percorso) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(percorso);
}

std::unique_ptr<QtStampante> QtStampante::suFilePdf(const QString &percorso) {
    return std::unique_ptr<QtStampante>(new QtStampante(SuPdf{}, percorso));
}

QtStampante::~QtStampante() {
    // A job still open is ended, not aborted: what was drawn so far goes to the output.
    if (pittore_ && pittore_->isActive()) pittore_->end();
}

void QtStampante::setDispositivo(const QString &nome) {
    if (suPdf_) return;
    printer_.setPrinterName(nome.isEmpty() ? QPrinterInfo::defaultPrinterName() : nome);
    nomeStampante_ = printer_.printerName();
    setNomeDispositivo(nomeStampante_);
}

bool QtStampante::stampanteDisponibile() const {
    return suPdf_ || !QPrinterInfo::availablePrinterNames().isEmpty();
}

// Runs only while no job is open, because QPrinter does not change its format or file during
// printing.
void QtStampante::impostaUscita() {
    const QString pdf = filePdf().isEmpty() ? pdfProprio_ : filePdf();
    if (!pdf.isEmpty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(pdf);
    } else if (!printer_.outputFileName().isEmpty()) {
        // Back from a PDF file to the printer.
        printer_.setOutputFileName(QString());
        printer_.setOutputFormat(QPrinter::NativeFormat);
        // nomeStampante_ is kept through the PDF jobs, so the way back leads to the printer last
        // named.
        printer_.setPrinterName(nomeStampante_);
    }
}

QString QtStampante::uscita() const {
    return printer_.outputFileName().isEmpty() ? printer_.printerName() : printer_.outputFileName();
}

void QtStampante::impostaPagina() {
    // Full page puts the origin at the corner of the sheet instead of the printable area, so
    // positions count from the paper's edge.
    printer_.setFullPage(true);
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer_.setPageOrientation(orientamento() == Orientamento::Orizzontale ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait);
}

QPainter &QtStampante::pittore() {
    if (!pittore_ || !pittore_->isActive()) {
        impostaUscita();
        impostaPagina();
        printer_.setCopyCount(copie());
        pittore_ = std::make_unique<QPainter>();
        if (!pittore_->begin(&printer_)) {
            // The failed painter is dropped before the throw, and the next drawing tries to open
            // the job again.
            pittore_.reset();
            erroreStampante(uscita().isEmpty() ? QStringLiteral("Nessuna stampante disponibile")
                                               : QStringLiteral("Impossibile avviare la stampa su ") + uscita());
        }
    }
    // At 1200 dpi the scale is 1200 / 1440 = 0.833, so 1440 twips cover 1200 dots, one inch.
    // scale() multiplies into the current transform, hence the reset before it.
    const double scala = printer_.resolution() / kTwipsPerPollice;
    pittore_->resetTransform();
    pittore_->scale(scala, scala);
    return *pittore_;
}

QPainter &QtStampante::disegno() {
    QPainter &p = pittore();
    // Breaks are put out one by one: two in a row leave a blank page between the drawings.
    for (; pagineInAttesa_ > 0; --pagineInAttesa_) {
        // A change of orientation applies from the new page on.
        printer_.setPageOrientation(orientamento() == Orientamento::Orizzontale ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
        if (!printer_.newPage()) {
            pagineInAttesa_ = 0;
            erroreStampante(QStringLiteral("Impossibile passare a una nuova pagina"));
        }
    }
    return p;
}

QFont QtStampante::fontQt() const {
    QFont f(fontNome());
    // A point is 20 twips, so 12 points give 240. QFont refuses a pixel size of 0 or less, hence
    // the minimum of 1.
    f.setPixelSize(qMax(1, qRound(fontDimensione() * 20)));  // the painter's pixels are twips
    f.setBold(fontGrassetto());
    f.setItalic(fontCorsivo());
    f.setUnderline(fontSottolineato());
    // Letters one by one, as a printer driver draws them: no ligatures ("fi" stays two letters, so
    // the text read back from a PDF is the text printed).
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

void QtStampante::disegnaTesto(double x, double y, const QString &riga) {
    QPainter &p = disegno();
    const QFont f = fontQt();
    p.setFont(f);
    p.setPen(Qt::black);
    // drawText() wants the baseline, while y is the top of the line. The font is sized in pixels,
    // so its ascent comes out in twips too.
    p.drawText(QPointF(x, y + QFontMetricsF(f, &printer_).ascent()), riga);
}

void QtStampante::disegnaLinea(double x1, double y1, double x2, double y2, bool rettangolo) {
    QPainter &p = disegno();
    // A width above 0 counts printer dots: 5 dots at 600 dpi are 5 * 1440 / 600 = 12 twips, which
    // the painter's scale turns back into 5 dots.
    const double spessore =
        spessoreLinea() > 0 ? spessoreLinea() * kTwipsPerPollice / printer_.resolution() : kSpessoreLinea;
    p.setPen(QPen(Qt::black, spessore));
    p.setBrush(Qt::NoBrush);
    // The corners may come in any order: normalized() swaps them where width or height would be
    // negative.
    if (rettangolo)
        p.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    else
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtStampante::disegnaImmagine(const QImage &figura, double x, double y, double larghezza,
                                  double altezza) {
    pittore().drawImage(QRectF(x, y, larghezza, altezza), figura);
}

void QtStampante::paginaSuccessiva() {
    ++pagineInAttesa_;
}

void QtStampante::chiudiDocumento() {
    pagineInAttesa_ = 0;
    if (!pittore_ || !pittore_->isActive()) return;
    // The result is kept until the painter is gone, so that even after a failure the next drawing
    // finds no job open.
    const bool fatto = pittore_->end();
    pittore_.reset();
    if (!fatto) erroreStampante(QStringLiteral("Impossibile completare la stampa"));
}

void QtStampante::abbandonaDocumento() {
    pagineInAttesa_ = 0;
    if (!pittore_ || !pittore_->isActive()) return;
    // abort() has to come before end(), which would complete the job. The file is removed last,
    // once end() has finished with it.
    const bool annullato = printer_.abort();
    pittore_->end();
    pittore_.reset();
    if (!annullato && !printer_.outputFileName().isEmpty()) QFile::remove(printer_.outputFileName());
}

double QtStampante::larghezzaRiga(const QString &riga) const {
    return QFontMetricsF(fontQt(), &printer_).horizontalAdvance(riga);
}

double QtStampante::altezzaRiga() const {
    return QFontMetricsF(fontQt(), &printer_).height();
}

}  // namespace talmor
