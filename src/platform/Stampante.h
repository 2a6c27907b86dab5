#pragma once
// The printer of the Basic runtime (`Printer`), in twips (1440 a inch). Position, font and page
// state live here; drawing goes to a back end: QtStampante (a real printer or a PDF file) or
// StampanteRegistrata (tests: keeps every operation with its coordinates).
#include <QString>

class QImage;

#include <vector>

namespace talmor {

enum class Orientamento { Verticale = 1, Orizzontale = 2 };  // vbPRORPortrait, vbPRORLandscape

class Stampante {
public:
    virtual ~Stampante() = default;

    // Page set-up and font, as the Basic properties of the same meaning.
    virtual void setOrientamento(Orientamento o) = 0;
    virtual Orientamento orientamento() const = 0;
    virtual void setFont(const QString &nome, double dimensione, bool grassetto = false, bool corsivo = false) = 0;
    virtual QString fontNome() const = 0;
    virtual double fontDimensione() const = 0;
    virtual bool fontGrassetto() const = 0;
    // FontUnderline: set on its own; setFont leaves it as it is. The end of the document brings it
    // back off.
    virtual void setSottolineato(bool si) = 0;
    virtual bool fontSottolineato() const = 0;
    virtual void setCopie(int copie) = 0;
    virtual int copie() const = 0;
    virtual QString nomeDispositivo() const = 0;
    // Selects the printer by name (empty: the system's current printer) for the next job.
    virtual void setDispositivo(const QString &nome) = 0;
    // Sends the jobs, from the next one on, to the PDF file at `percorso` (a real path) in place of
    // the printer, whatever printer setDispositivo names; empty: to the printer again.
    virtual void setFilePdf(const QString &percorso) = 0;
    virtual QString filePdf() const = 0;
    // Whether the system has a printer to send jobs to.
    virtual bool stampanteDisponibile() const = 0;

    // CurrentX / CurrentY in twips.
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;

    // Print text at the current position. With aCapo (Basic `Printer.Print s`) the position moves to
    // the start of the next line (x 0, y + text height); without (`Printer.Print s;`) x advances by
    // the text's width.
    virtual void stampa(const QString &testo, bool aCapo = true) = 0;
    // Printer.Line (x1, y1)-(x2, y2) [, , B]
    virtual void linea(double x1, double y1, double x2, double y2, bool rettangolo = false) = 0;
    // DrawWidth: the width of the lines and boxes drawn from now on, in the printer's own device
    // pixels (6 is 0.25 mm at 600 dpi); 0, the default, draws them 15 twips wide. The end of the
    // document brings back 0, so one printout's width never reaches the next.
    virtual void setSpessoreLinea(int pixel) = 0;
    virtual int spessoreLinea() const = 0;
    // Printer.PaintPicture: the picture stretched over the box with its top left corner at (x, y),
    // `larghezza` × `altezza` twips. The current position does not move.
    virtual void immagine(const QImage &figura, double x, double y, double larghezza, double altezza) = 0;
    virtual void nuovaPagina() = 0;   // NewPage: page number + 1, position 0, 0
    virtual void fineDocumento() = 0; // EndDoc: the job is sent; the next output starts page 1
    // KillDoc: the job is abandoned and nothing of it is printed; the next output starts page 1.
    virtual void annullaDocumento() = 0;
    virtual int pagina() const = 0;   // Page: the current page number, from 1

    virtual double larghezzaTesto(const QString &testo) const = 0;  // TextWidth in twips
    virtual double altezzaTesto(const QString &testo) const = 0;    // TextHeight in twips
    virtual double larghezzaPagina() const = 0;                     // ScaleWidth in twips
    virtual double altezzaPagina() const = 0;                       // ScaleHeight in twips
};

}  // namespace talmor
