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

// A control given its object name and its place in twips together, so that none is left without
// the name that tests and scenarios drive it by.
template <class W>
W *controlloTwips(W *w, const char *nome, int sinistra, int alto, int larghezza, int altezza) {
    w->setObjectName(QString::fromUtf8(nome));
    posizionaTwips(w, sinistra, alto, larghezza, altezza);
    return w;
}

}  // namespace talmor
