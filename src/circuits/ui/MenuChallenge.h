#pragma once
// The circuit window's menu bar and row of picture buttons, as tables: every entry with its
// parent, object name, caption and shortcut, in menu order. The window builds them from here;
// each pane enables the entries whose command it carries.
#include <vector>

#include "core/ui/BarraPulsanti.h"
#include "core/ui/MenuTorneo.h"

namespace talmor {

const std::vector<VoceMenu> &vociMenuChallenge();
// The sixteen buttons of the light-blue strip, left to right.
const std::vector<PulsanteBarra> &pulsantiBarraChallenge();

}  // namespace talmor
