#pragma once
// Positions and sizes of controls in twips (15 twips a device-independent pixel).
#include <QWidget>

namespace talmor {

constexpr int kTwipsPerPixel = 15;

inline int pixel(int twips) { return twips / kTwipsPerPixel; }
inline int twips(int pixel) { return pixel * kTwipsPerPixel; }

inline void posizionaTwips(QWidget *w, int sinistra, int alto, int larghezza, int altezza) {
    w->setGeometry(pixel(sinistra), pixel(alto), pixel(larghezza), pixel(altezza));
}

}  // namespace talmor
