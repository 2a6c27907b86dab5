#include "reports/ui/PannelloStampe.h"

namespace talmor {

PannelloStampe::PannelloStampe(frmTorneo &f) : PannelloTorneo(f) {}

}  // namespace talmor
