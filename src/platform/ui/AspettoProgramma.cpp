#include "platform/ui/AspettoProgramma.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOption>
#include <QTableView>

#include "platform/ui/Geometria.h"

namespace talmor {

namespace {

// The caption as drawn: "&&" is an ampersand, a single "&" marks the access key and takes no room.
QString senzaAcceleratore(QString t) {
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// Set while the base style draws a push button's label, whose caption then may break.
thread_local bool etichettaPulsante = false;

}  // namespace

void StileProgramma::drawControl(ControlElement elemento, const QStyleOption *opzione, QPainter *p,
                                 const QWidget *w) const {
    if (elemento != CE_PushButtonLabel) return QProxyStyle::drawControl(elemento, opzione, p, w);
    etichettaPulsante = true;
    QProxyStyle::drawControl(elemento, opzione, p, w);
    etichettaPulsante = false;
}

// The base style's caption of a push button comes here: broken at its blanks when it is too wide.
void StileProgramma::drawItemText(QPainter *p, const QRect &r, int flags, const QPalette &pal, bool abilitato,
                                  const QString &testo, QPalette::ColorRole ruolo) const {
    if (etichettaPulsante && p && QFontMetrics(p->font()).horizontalAdvance(senzaAcceleratore(testo)) > r.width())
        flags |= Qt::TextWordWrap;
    QProxyStyle::drawItemText(p, r, flags, pal, abilitato, testo, ruolo);
}

int StileProgramma::pixelMetric(PixelMetric metrica, const QStyleOption *opzione, const QWidget *w) const {
    // The item view's text margin is this metric plus one.
    if (metrica == PM_FocusFrameHMargin && qobject_cast<const QTableView *>(w)) return 0;
    return QProxyStyle::pixelMetric(metrica, opzione, w);
}

bool didascaliaPulsanteEntra(const QFontMetrics &fm, const QString &testo, const QRect &area, bool aCapo) {
    const QString t = senzaAcceleratore(testo);
    if (fm.horizontalAdvance(t) <= area.width()) return true;
    if (!aCapo) return false;
    // Broken at its blanks: every word within the width, and the lines within the height.
    for (const QString &parola : t.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(parola) > area.width()) return false;
    return fm.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, t).height() <= area.height();
}

void adottaAspettoProgramma() {
    static const struct {
        const char *nome, *sostituto;
    } kSostituti[] = {
        {"MS Sans Serif", kFontFinestre},
        {"Arial", kFontFinestre},
        {"Times New Roman", "Liberation Serif"},
        {"MS Serif", "Liberation Serif"},  // the board slips' face, drawn like Times New Roman
        {"Courier New", "Liberation Mono"},
    };
    for (const auto &s : kSostituti) {
        const QString nome = QString::fromLatin1(s.nome), sostituto = QString::fromLatin1(s.sostituto);
        if (!QFont::substitutes(nome).contains(sostituto)) QFont::insertSubstitution(nome, sostituto);
    }
    if (!dynamic_cast<StileProgramma *>(QApplication::style())) QApplication::setStyle(new StileProgramma);
    QFont f = QApplication::font();
    f.setFamilies({QString::fromLatin1(kFontFinestre)});
    QApplication::setFont(f);
    impostaTwipsPerPixel(twipsPerPixelPerFont(QApplication::font()));
}

}  // namespace talmor
