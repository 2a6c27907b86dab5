#pragma once
// The menu bar of the main window as one table: every entry with its parent, object name and
// caption, in menu order. The window builds its menus from it; each subsystem's pane enables the
// entries whose command it carries.
#include <QString>

#include <vector>

class QMainWindow;

namespace talmor {

struct VoceMenu {
    const char *padre;  // object name of the menu that holds it; "" for the menu bar
    const char *nome;   // object name; "-" for a separator
    const char *testo;  // caption, "&" before the access key
    const char *scorciatoia = "";  // key sequence of the entry ("Ctrl+N"), "" for none
};

const std::vector<VoceMenu> &vociMenuTorneo();

// The commands of the panes that work without a loaded tournament: a new tournament, the printer,
// the official lists, a tournament imported or recovered from other files, the Ondrel notice. Every
// other command of a pane needs one: it is disabled while none is loaded and refused if run.
bool comandoSenzaTorneo(const QString &nome);

}  // namespace talmor
