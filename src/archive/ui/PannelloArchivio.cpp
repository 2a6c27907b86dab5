#include "archive/ui/PannelloArchivio.h"

namespace talmor {

PannelloArchivio::PannelloArchivio(frmTorneo &f) : PannelloTorneo(f) {}

}  // namespace talmor
