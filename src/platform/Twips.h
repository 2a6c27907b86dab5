#pragma once
// The screen's twips per device-independent pixel. The layouts in twips were drawn for an 8-point
// screen font of about 6 pixels' average character width at 96 dpi, at 15 twips a pixel; the program
// scales the mapping by its own font's average character width, so that every caption fits its
// control as the layout sizes it and every proportion stays. Tests keep 15 unless they set it. The
// printer has its own mapping (1440 twips an inch) and does not use this one.
#include <QtGlobal>

namespace talmor {

constexpr double kTwipsPerPixelDisegno = 15;  // the mapping the layouts were drawn for
constexpr double kLarghezzaMediaDisegno = 6;  // pixels: the average letter of that screen font

namespace dettaglio {
inline double twipsPerPixelSchermo = kTwipsPerPixelDisegno;
}

inline double twipsPerPixel() { return dettaglio::twipsPerPixelSchermo; }

// Sets the mapping; a value that is not positive leaves it as it is.
inline void impostaTwipsPerPixel(double t) {
    if (t > 0) dettaglio::twipsPerPixelSchermo = t;
}

// The mapping for a font whose average character is `larghezzaMedia` pixels wide.
inline double twipsPerPixelPerCarattere(double larghezzaMedia) {
    return larghezzaMedia > 0 ? kTwipsPerPixelDisegno * kLarghezzaMediaDisegno / larghezzaMedia : kTwipsPerPixelDisegno;
}

}  // namespace talmor
