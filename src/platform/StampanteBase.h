#pragma once
// The state every printer shares (position, font, copies, orientation, page number) and the rules of
// Basic's Print, Line, NewPage and EndDoc; a back end only draws and measures. The page is A4 with
// nothing cut off: ScaleWidth × ScaleHeight is 11906 × 16838 twips upright, 16838 × 11906 lying,
// with (0, 0) the top left corner of the sheet.
#include "platform/Stampante.h"

namespace talmor {

class StampanteBase : public Stampante {
public:
    static constexpr double kLatoCortoA4 = 11906, kLatoLungoA4 = 16838;  // twips

    void setOrientamento(Orientamento o) override { orientamento_ = o; }
    Orientamento orientamento() const override { return orientamento_; }
    void setFont(const QString &nome, double dimensione, bool grassetto = false,
                 bool corsivo = false) override;
    QString fontNome() const override { return fontNome_; }
    double fontDimensione() const override { return fontDimensione_; }
    bool fontGrassetto() const override { return grassetto_; }
    bool fontCorsivo() const { return corsivo_; }
    void setSottolineato(bool si) override { sottolineato_ = si; }
    bool fontSottolineato() const override { return sottolineato_; }
    void setCopie(int copie) override { copie_ = copie < 1 ? 1 : copie; }
    int copie() const override { return copie_; }
    QString nomeDispositivo() const override { return nomeDispositivo_; }
    // Here only the name is kept; a back end that drives a real device selects it too.
    void setDispositivo(const QString &nome) override { nomeDispositivo_ = nome; }
    void setFilePdf(const QString &percorso) override { filePdf_ = percorso; }
    QString filePdf() const override { return filePdf_; }

    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }

    // A line break inside the text (CR LF, CR or LF) starts the next line at x 0, one line lower.
    void stampa(const QString &testo, bool aCapo = true) override;
    // The position ends at (x2, y2), as after Basic's Line.
    void linea(double x1, double y1, double x2, double y2, bool rettangolo = false) override;
    void setSpessoreLinea(int pixel) override { spessoreLinea_ = pixel < 0 ? 0 : pixel; }
    int spessoreLinea() const override { return spessoreLinea_; }
    void immagine(const QImage &figura, double x, double y, double larghezza, double altezza) override {
        disegnaImmagine(figura, x, y, larghezza, altezza);
    }
    void nuovaPagina() override;
    void fineDocumento() override;
    void annullaDocumento() override;
    int pagina() const override { return pagina_; }

    double larghezzaTesto(const QString &testo) const override;  // the widest of its lines
    double altezzaTesto(const QString &testo) const override;    // its lines × one line's height
    double larghezzaPagina() const override;
    double altezzaPagina() const override;

protected:
    explicit StampanteBase(QString nomeDispositivo) : nomeDispositivo_(std::move(nomeDispositivo)) {}
    void setNomeDispositivo(const QString &n) { nomeDispositivo_ = n; }

    // Drawing in twips of the page: text with its top at y, one line at a time.
    virtual void disegnaTesto(double x, double y, const QString &riga) = 0;
    virtual void disegnaLinea(double x1, double y1, double x2, double y2, bool rettangolo) = 0;
    virtual void disegnaImmagine(const QImage &figura, double x, double y, double larghezza, double altezza) = 0;
    virtual void paginaSuccessiva() = 0;  // called before the page number grows
    virtual void chiudiDocumento() = 0;
    virtual void abbandonaDocumento() = 0;  // the job dropped, nothing of it put out
    // Measures of one line in the current font, in twips.
    virtual double larghezzaRiga(const QString &riga) const = 0;
    virtual double altezzaRiga() const = 0;

private:
    void nuovoDocumento();  // the state a job starts from: page 1, line width 0, no underline, 0, 0

    QString nomeDispositivo_;
    QString filePdf_;
    Orientamento orientamento_ = Orientamento::Verticale;
    QString fontNome_ = QStringLiteral("Arial");
    double fontDimensione_ = 10;
    bool grassetto_ = false, corsivo_ = false, sottolineato_ = false;
    int copie_ = 1;
    double x_ = 0, y_ = 0;
    int pagina_ = 1;
    int spessoreLinea_ = 0;
};

}  // namespace talmor
