#pragma once
// The menu bar of the main window as one table: every entry with its parent, object name and
// caption, in menu order. The window builds its menus from it; each subsystem's pane enables the
// entries whose command it carries.
#include <vector>

namespace talmor {

struct VoceMenu {
    const char *padre;  // object name of the menu that holds it; "" for the menu bar
    const char *nome;   // object name; "-" for a separator
    const char *testo;  // caption, "&" before the access key
};

const std::vector<VoceMenu> &vociMenuTorneo();

}  // namespace talmor
