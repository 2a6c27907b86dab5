/*
 * Moves the print position and page number by the rules of Basic's Print, Line, NewPage and
 * EndDoc, leaving drawing and measuring to the back end's virtual methods. Those hooks run before
 * the state changes, so a back end still sees the position, page and line width the operation
 * belongs to.
 */
#include "platform/StampanteBase.h"

#include <QRegularExpression>
#include <algorithm>

namespace talmor {

namespace {

QStringList righe(const QString &testo) {
    // CR LF comes first in the pattern so that it counts as one break, not two.
    static const QRegularExpression aCapo(QStringLiteral("\r\n|\r|\n"));
    return testo.split(aCapo);
}

}  // namespace

void StampanteBase::setFont(const QString &nome, double dimensione, bool grassetto, bool corsivo) {
    fontNome_ = nome;
    fontDimensione_ = dimensione;
    grassetto_ = grassetto;
    corsivo_ = corsivo;
}

void StampanteBase::stampa(const QString &testo, bool aCapo) {
    const QStringList parti = righe(testo);
    for (qsizetype i = 0; i < parti.size(); ++i) {
        if (i > 0) {
            x_ = 0;
            y_ += altezzaRiga();
        }
        // An empty line draws nothing but still takes its height.
        if (!parti.at(i).isEmpty()) disegnaTesto(x_, y_, parti.at(i));
    }
    if (aCapo) {
        x_ = 0;
        y_ += altezzaRiga();
    } else {
        // Only the last line counts: "AB\nC" without aCapo ends one line lower, at x equal to the
        // width of "C".
        x_ += larghezzaRiga(parti.last());
    }
}

void StampanteBase::linea(double x1, double y1, double x2, double y2, bool rettangolo) {
    disegnaLinea(x1, y1, x2, y2, rettangolo);
    x_ = x2;
    y_ = y2;
}

void StampanteBase::nuovaPagina() {
    paginaSuccessiva();
    ++pagina_;
    x_ = y_ = 0;
}

void StampanteBase::fineDocumento() {
    chiudiDocumento();
    nuovoDocumento();
}

void StampanteBase::annullaDocumento() {
    abbandonaDocumento();
    nuovoDocumento();
}

void StampanteBase::nuovoDocumento() {
    // Font, copies, orientation and device carry over to the next job.
    pagina_ = 1;
    spessoreLinea_ = 0;
    sottolineato_ = false;
    x_ = y_ = 0;
}

double StampanteBase::larghezzaTesto(const QString &testo) const {
    double massimo = 0;
    for (const QString &r : righe(testo)) massimo = std::max(massimo, larghezzaRiga(r));
    return massimo;
}

double StampanteBase::altezzaTesto(const QString &testo) const {
    return righe(testo).size() * altezzaRiga();
}

double StampanteBase::larghezzaPagina() const {
    return orientamento_ == Orientamento::Verticale ? kLatoCortoA4 : kLatoLungoA4;
}

double StampanteBase::altezzaPagina() const {
    return orientamento_ == Orientamento::Verticale ? kLatoLungoA4 : kLatoCortoA4;
}

}  // namespace talmor
