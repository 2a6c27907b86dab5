#pragma once
// The printer on paper or in a PDF file, through QPrinter and QPainter, on A4. The painter works in
// twips of the whole sheet (full page, scaled by resolution / 1440); text is drawn with its top at CurrentY,
// and widths and heights come from the font's real metrics. The job starts with the first output and
// is sent by fineDocumento(); a printer that cannot start it, or take a page, fails with error 482.
// A new page is started only when something is drawn on it, so a page break followed by the end of
// the document puts out no empty page. A PDF file set with setFilePdf takes the place of the printer
// from the next job on.
#include <QFont>
#include <QPrinter>
#include <memory>

#include "platform/StampanteBase.h"

class QPainter;

namespace talmor {

class QtStampante : public StampanteBase {
public:
    // The printer of that name; empty: the system's current printer.
    explicit QtStampante(const QString &nomeStampante = {});
    // A PDF file in place of a printer.
    static std::unique_ptr<QtStampante> suFilePdf(const QString &percorso);
    ~QtStampante() override;

    // The named printer (empty: the system's current one) from the next job on; a PDF file stays
    // the output it was made for.
    void setDispositivo(const QString &nome) override;
    // A printer made for a PDF file always has its output; any other, when the system lists a printer.
    bool stampanteDisponibile() const override;

protected:
    void disegnaTesto(double x, double y, const QString &riga) override;
    void disegnaLinea(double x1, double y1, double x2, double y2, bool rettangolo) override;
    void disegnaImmagine(const QImage &figura, double x, double y, double larghezza, double altezza) override;
    void paginaSuccessiva() override;
    void chiudiDocumento() override;
    // QPrinter::abort; a PDF file, which cannot be aborted, is removed.
    void abbandonaDocumento() override;
    double larghezzaRiga(const QString &riga) const override;
    double altezzaRiga() const override;

private:
    struct SuPdf {};
    QtStampante(SuPdf, const QString &percorso);
    QPainter &pittore();  // starts the job when none is open
    QPainter &disegno();  // the same, on the page that the page breaks asked for
    void impostaPagina();
    void impostaUscita();  // the PDF file set, the own PDF file, or the printer named
    QString uscita() const;  // the PDF file or the printer the jobs go to, for the messages
    QFont fontQt() const;

    QPrinter printer_;
    std::unique_ptr<QPainter> pittore_;
    bool suPdf_ = false;
    QString pdfProprio_;     // the file of a printer made for a PDF file
    QString nomeStampante_;  // the printer last named
    int pagineInAttesa_ = 0;  // page breaks not yet put out
};

}  // namespace talmor
