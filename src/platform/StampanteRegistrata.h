#pragma once
// A printer for tests: nothing is drawn, every operation is kept in order with its coordinates and
// the font in effect. Text widths come from the fixed measure larghezzaTestoTwips; a line is the font
// size in points × 20 × kFattoreRiga twips high (250 twips at 10 points).
#include <QSize>
#include <vector>

#include "platform/StampanteBase.h"

namespace talmor {

class StampanteRegistrata : public StampanteBase {
public:
    static constexpr double kFattoreRiga = 1.25;

    enum class Tipo { Testo, Linea, Rettangolo, Immagine, NuovaPagina, FineDocumento, AnnullaDocumento };
    struct Operazione {
        Tipo tipo = Tipo::Testo;
        double x = 0, y = 0;    // text: its top left corner; line and box: the first point
        double x2 = 0, y2 = 0;  // line and box: the second point
        double larghezza = 0, altezza = 0;  // picture: its size (x, y: its top left corner)
        QSize pixel;                        // picture: its size in pixels
        QString testo;          // one line of text
        QString font;
        double dimensione = 0;
        bool grassetto = false;
        bool sottolineato = false;
        int pagina = 1;  // the page the operation falls on
        int spessore = 0;  // the line width in force (Stampante::spessoreLinea)
        Orientamento orientamento = Orientamento::Verticale;
    };

    explicit StampanteRegistrata(QString nome = QStringLiteral("Stampante registrata"))
        : StampanteBase(std::move(nome)) {}

    std::vector<Operazione> operazioni;
    // A system without printers, for the tests of what the program offers then.
    bool senzaStampanti = false;
    // A printer that cannot start a job: every text is error 482 "Impossibile avviare la stampa", and
    // nothing is kept.
    bool guasta = false;
    bool stampanteDisponibile() const override { return !senzaStampanti; }

protected:
    void disegnaTesto(double x, double y, const QString &riga) override;
    void disegnaLinea(double x1, double y1, double x2, double y2, bool rettangolo) override;
    void disegnaImmagine(const QImage &figura, double x, double y, double larghezza, double altezza) override;
    void paginaSuccessiva() override;
    void chiudiDocumento() override;
    void abbandonaDocumento() override;
    double larghezzaRiga(const QString &riga) const override;
    double altezzaRiga() const override;

private:
    Operazione nuova(Tipo t) const;
};

}  // namespace talmor
