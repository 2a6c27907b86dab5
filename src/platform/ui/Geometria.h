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

inline void posizionaTwips(QWidget *w, int sinistra, int alto, int larghezza, int altezza) {
    w->setGeometry(pixel(sinistra), pixel(alto), pixel(larghezza), pixel(altezza));
}

}  // namespace talmor
