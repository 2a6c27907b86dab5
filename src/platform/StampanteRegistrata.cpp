/*
 * Records each print operation as an entry in operazioni instead of drawing it. StampanteBase
 * works out positions and calls the hooks here; each one takes a snapshot of the current state
 * from nuova() and adds its own coordinates or content.
 */
#include "platform/StampanteRegistrata.h"

#include <QImage>

#include "platform/Errore.h"
#include "platform/GridData.h"

namespace talmor {

StampanteRegistrata::Operazione StampanteRegistrata::nuova(Tipo t) const {
    Operazione o;
    o.tipo = t;
    o.font = fontNome();
    o.dimensione = fontDimensione();
    o.grassetto = fontGrassetto();
    o.sottolineato = fontSottolineato();
    o.pagina = pagina();
    o.spessore = spessoreLinea();
    o.orientamento = orientamento();
    return o;
}

void StampanteRegistrata::disegnaTesto(double x, double y, const QString &riga) {
    // Thrown before the entry is added, so the text leaves no trace in operazioni and stampa()
    // stops without moving past that line.
    if (guasta) throw ErroreBasic(errn::PrinterError, QStringLiteral("Impossibile avviare la stampa"));
    Operazione o = nuova(Tipo::Testo);
    o.x = x;
    o.y = y;
    o.testo = riga;
    operazioni.push_back(o);
}

void StampanteRegistrata::disegnaLinea(double x1, double y1, double x2, double y2, bool rettangolo) {
    Operazione o = nuova(rettangolo ? Tipo::Rettangolo : Tipo::Linea);
    o.x = x1;
    o.y = y1;
    o.x2 = x2;
    o.y2 = y2;
    operazioni.push_back(o);
}

void StampanteRegistrata::disegnaImmagine(const QImage &figura, double x, double y, double larghezza,
                                          double altezza) {
    Operazione o = nuova(Tipo::Immagine);
    o.x = x;
    o.y = y;
    o.larghezza = larghezza;
    o.altezza = altezza;
    // Only the picture's pixel size is kept, not its contents.
    o.pixel = figura.size();
    operazioni.push_back(o);
}

void StampanteRegistrata::paginaSuccessiva() {
    operazioni.push_back(nuova(Tipo::NuovaPagina));
}

void StampanteRegistrata::chiudiDocumento() {
    // Recorded before the base class resets its state, so the entry carries the number of the
    // job's last page.
    operazioni.push_back(nuova(Tipo::FineDocumento));
}

void StampanteRegistrata::abbandonaDocumento() {
    operazioni.push_back(nuova(Tipo::AnnullaDocumento));
}

double StampanteRegistrata::larghezzaRiga(const QString &riga) const {
    return larghezzaTestoTwips(riga, fontNome(), fontDimensione());
}

double StampanteRegistrata::altezzaRiga() const {
    // At 12 points: 12 × 20 × 1.25 = 300 twips.
    return fontDimensione() * 20 * kFattoreRiga;
}

}  // namespace talmor
