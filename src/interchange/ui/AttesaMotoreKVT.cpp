/*
 * Waits for the engine as attendiMotore does, except that a null handle counts as ended and gives
 * true.
 */
#include "interchange/ui/AttesaMotoreKVT.h"

#include <QCursor>

#include "platform/Ambiente.h"
#include "platform/ui/Clessidra.h"

namespace talmor {

bool attendiMotoreKVT(ProcessoAvviato *processo, int millisecondi) {
    if (!processo) return true;
    Clessidra clessidra;
    return processo->attendiFine(millisecondi);
}

}  // namespace talmor
