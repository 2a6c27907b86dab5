#pragma once
// The circuit window's menu bar and row of picture buttons, as tables: every entry with its
// parent, object name, caption and shortcut, in menu order. The window builds them from here;
// each pane enables the entries whose command it carries.
#include <vector>

#include "core/ui/BarraPulsanti.h"

namespace talmor {

struct VoceMenuChallenge {
    const char *padre;  // object name of the menu that holds it; "" for the menu bar
    const char *nome;   // object name; "-" for a separator
    const char *testo;  // caption, "&" before the access key
    const char *scorciatoia = "";
};

const std::vector<VoceMenuChallenge> &vociMenuChallenge();
// The sixteen buttons of the light-blue strip, left to right.
const std::vector<PulsanteBarra> &pulsantiBarraChallenge();

}  // namespace talmor
