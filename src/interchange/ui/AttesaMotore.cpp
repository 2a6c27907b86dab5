/*
 * Blocks the caller until the engine ends or the time runs out, with a null handle counting as not
 * ended.
 */
#include "interchange/ui/AttesaMotore.h"

#include <QCursor>

#include "platform/Ambiente.h"
#include "platform/ui/Clessidra.h"

namespace talmor {

bool attendiMotore(ProcessoAvviato *processo, int millisecondi) {
    if (!processo) return false;
    Clessidra clessidra;
    return processo->attendiFine(millisecondi);
}

}  // namespace talmor
