#include "registration/ui/PannelloIscrizioni.h"

namespace talmor {

PannelloIscrizioni::PannelloIscrizioni(frmTorneo &f) : PannelloTorneo(f) {}

}  // namespace talmor
