#include "core/ui/PannelloDatiTorneo.h"

namespace talmor {

PannelloDatiTorneo::PannelloDatiTorneo(frmTorneo &f) : PannelloTorneo(f) {}

}  // namespace talmor
