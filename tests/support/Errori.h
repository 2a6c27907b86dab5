#pragma once
// The Basic error number a call ends with, 0 when it ends normally.
#include <functional>

#include "platform/Errore.h"

inline int numeroErrore(const std::function<void()> &f) {
    try {
        f();
    } catch (const talmor::ErroreBasic &e) {
        return e.numero();
    }
    return 0;
}
