#include "rating/ui/PannelloElo.h"

namespace talmor {

PannelloElo::PannelloElo(frmTorneo &f) : PannelloTorneo(f) {}

}  // namespace talmor
