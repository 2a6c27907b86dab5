#pragma once
// The program's look: its fonts and the captions of its command buttons.
//
// The window layouts and the printed documents were drawn for Arial (and MS Sans Serif on screen),
// Times New Roman (and MS Serif) and Courier New; Liberation Sans, Liberation Serif and Liberation Mono (Debian's
// fonts-liberation, installed by scripts/install-deps.sh) have their letter widths, so texts fit
// where they were placed. Where those faces are missing, Qt's own fallback applies.
//
// The cells of a grid keep one pixel of margin. A command button of the layouts breaks a caption wider than itself into lines at its blanks, as
// the buttons the layouts were drawn with do ("Conferma Iscrizione" on two lines of a button 480
// twips high); StileProgramma draws them so.
#include <QProxyStyle>

namespace talmor {

// The face of the windows: Liberation Sans.
inline const char *const kFontFinestre = "Liberation Sans";

// The application style with push-button captions broken into lines when they are wider than the
// button; a caption that fits stays on one line, drawn as the base style draws it.
class StileProgramma : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement elemento, const QStyleOption *opzione, QPainter *p,
                     const QWidget *w = nullptr) const override;
    void drawItemText(QPainter *p, const QRect &r, int flags, const QPalette &pal, bool abilitato,
                      const QString &testo, QPalette::ColorRole ruolo = QPalette::NoRole) const override;
    // A grid's cell text starts one pixel from the cell's edge, as in the grids the layouts were
    // drawn with, so that a narrow column (the crosstable's " 10°" in 300 twips) shows it whole.
    int pixelMetric(PixelMetric metrica, const QStyleOption *opzione = nullptr,
                    const QWidget *w = nullptr) const override;
};

// Whether the caption `testo` (with its "&" access key marks) fits the rectangle `area` in the font
// metrics `fm`: on one line, or, for a push button of StileProgramma, broken at its blanks.
bool didascaliaPulsanteEntra(const QFontMetrics &fm, const QString &testo, const QRect &area, bool aCapo);

// Maps the names the layouts and documents use ("MS Sans Serif", "Arial", "Times New Roman",
// "MS Serif", "Courier New") to the Liberation faces when the named face itself is not installed; makes
// Liberation Sans, at the desktop's size, the application's font and StileProgramma its style; and
// sets the screen's twips per pixel for that font (platform/Twips.h). Call once the QApplication
// exists and before any window is made.
void adottaAspettoProgramma();

}  // namespace talmor
