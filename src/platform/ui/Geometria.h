#pragma once
// Positions and sizes of controls in twips, at the screen's twips per pixel (platform/Twips.h).
#include <QFont>
#include <QFontMetricsF>
#include <QWidget>

#include "platform/Twips.h"

namespace talmor {

inline int pixel(int twips) { return int(twips / twipsPerPixel()); }
inline int twips(int pixel) { return qRound(pixel * twipsPerPixel()); }

// The screen's mapping for the program's font `f`. Its average character is measured as the
// layouts' screen font's was: the width of the 52 letters, upper and lower case, over 52.
inline double twipsPerPixelPerFont(const QFont &f) {
    const QString lettere = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return twipsPerPixelPerCarattere(QFontMetricsF(f).horizontalAdvance(lettere) / lettere.size());
}

// The pixels of a rectangle in twips: each edge at the pixel it falls in, so that controls that
// touch in twips touch on the screen and never overlap by a pixel of rounding.
inline QRect rettangoloPixel(int sinistra, int alto, int larghezza, int altezza) {
    const int x = pixel(sinistra), y = pixel(alto);
    return QRect(x, y, pixel(sinistra + larghezza) - x, pixel(alto + altezza) - y);
}

inline void posizionaTwips(QWidget *w, int sinistra, int alto, int larghezza, int altezza) {
    w->setGeometry(rettangoloPixel(sinistra, alto, larghezza, altezza));
}

// A control given its object name and its place in twips together, so that none is left without
// the name that tests and scenarios drive it by.
template <class W>
W *controlloTwips(W *w, const char *nome, int sinistra, int alto, int larghezza, int altezza) {
    w->setObjectName(QString::fromUtf8(nome));
    posizionaTwips(w, sinistra, alto, larghezza, altezza);
    return w;
}

}  // namespace talmor
