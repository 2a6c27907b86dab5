#pragma once
// Builds a window's menu bar from its table of entries (VoceMenu, in menu order): an entry that a
// later entry names as its parent is a submenu (object name "<name>_menu" on the QMenu, "<name>" on
// its action), "-" a separator, any other entry a command, disabled until the code that carries its
// command enables it, with its shortcut when the table gives one. An entry without a parent and
// without entries of its own stands on the menu bar itself.
#include <vector>

#include "core/ui/MenuTorneo.h"

class QMainWindow;

namespace talmor {

void creaMenuDaTabella(QMainWindow &finestra, const std::vector<VoceMenu> &voci);

}  // namespace talmor
