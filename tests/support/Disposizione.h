#pragma once
// Checks of a window as an arbiter sees it: no visible control lies over the menu bar or the row
// of picture buttons; no two visible controls overlap unless one contains the other or the layout
// places them so; every visible caption of a label, button, check box and option button fits its
// control with the control's font (a push button's caption also broken into lines, as the program's
// style draws it); every picture button has its picture. A secondary window has its owner, and every
// window lies wholly on the screen. The few cases that a layout itself causes are listed in the
// table of Disposizione.cpp.
#include <QStringList>

class QWidget;

namespace talmor::test {

// One line per problem ("<window>: <control> over <control>", "... caption does not fit"), none
// when the window passes.
QStringList problemiDisposizione(const QWidget &finestra);

}  // namespace talmor::test
