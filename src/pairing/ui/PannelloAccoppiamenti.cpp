#include "pairing/ui/PannelloAccoppiamenti.h"

namespace talmor {

PannelloAccoppiamenti::PannelloAccoppiamenti(frmTorneo &f) : PannelloTorneo(f) {}

}  // namespace talmor
