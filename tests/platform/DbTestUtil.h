#pragma once
// Helpers of the database tests: readable values in failure messages, the error number of a call.
#include <QString>
#include <QVariant>
#include <functional>
#include <ostream>

#include "platform/Errore.h"
#include "support/StampaValori.h"

namespace talmor {

// The ErroreBasic number that f throws, 0 when it throws none.
inline int erroreDi(const std::function<void()> &f) {
    try {
        f();
    } catch (const ErroreBasic &e) {
        return e.numero();
    }
    return 0;
}

}  // namespace talmor
