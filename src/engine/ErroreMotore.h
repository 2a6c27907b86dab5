#pragma once
// Why the engine wrote no answer: one line for its error output.
#include <QString>

namespace talmor::engine {

struct ErroreMotore {
    QString testo;
};

}  // namespace talmor::engine
