#pragma once
// The event window's menu bar and row of picture buttons as tables, in order. The window builds
// both from them; each command is enabled by the code that carries it.
#include <vector>

#include "core/ui/BarraPulsanti.h"
#include "core/ui/MenuTorneo.h"

namespace talmor {

const std::vector<VoceMenu> &vociMenuFestival();
const std::vector<PulsanteBarra> &pulsantiBarraFestival();

}  // namespace talmor
