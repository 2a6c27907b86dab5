#pragma once
// The row of picture buttons that every area window carries along its top (frame fraBarraPulsanti):
// the buttons that go to the other areas, the reset, the report outputs and the exit.
#include <QString>

#include <vector>

class QWidget;
class QToolButton;

namespace talmor {

class Finestra;

struct PulsanteBarra {
    const char *nome;
    const char *suggerimento;     // tool tip
    const char *figura = nullptr;  // the picture ICONE\<figura>.png, when it is not named after the button
};

// The buttons of the main window, left to right.
const std::vector<PulsanteBarra> &pulsantiBarraTorneo();

// A picture button `lato` pixels square: its object name, tool tip (none when empty) and picture
// ICONE\<figura>.png of the installation folder (named after the button when `figura` is null). It
// takes no keyboard focus, so a key pressed after a message box never clicks it.
QToolButton *creaPulsanteFigura(Finestra &f, QWidget *genitore, const char *nome, const char *suggerimento,
                                const char *figura, int lato);

// Builds the frame fraBarraPulsanti of the window, with one 495 x 495 twip button for each entry,
// its picture ICONE\<button name>.png (or ICONE\<figura>.png) of the installation folder.
QWidget *creaBarraPulsanti(Finestra &f, const std::vector<PulsanteBarra> &pulsanti, QWidget *genitore);

// Makes the window's central widget: the frame fraBarraPulsanti with `pulsanti` along the top and,
// under it, the body that is returned. Controls placed on the body in twips have their origin at
// the body's top left corner, below the menu bar and the row of picture buttons.
QWidget *creaCorpoSottoBarra(Finestra &f, const std::vector<PulsanteBarra> &pulsanti);

// Connects the area buttons of the bar (cmdTorneo, cmdSquadre, cmdFestival, cmdChallenge,
// cmdDatabase) to the switch to their area, and cmdEsci to the end of the program. The button of
// the window's own area is disabled.
void collegaAree(Finestra &f);

// Shows the area window `destinazione` (made anew when not loaded) and then unloads `origine`.
void vaiAdArea(Finestra &origine, const QString &destinazione);

}  // namespace talmor
