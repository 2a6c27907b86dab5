#pragma once
// Helpers of the database tests: readable values in failure messages, the error number of a call.
#include <QString>
#include <QVariant>
#include <functional>
#include <ostream>

#include "platform/Errore.h"

inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QVariant &v, std::ostream *os) {
    *os << (v.isValid() ? QStringLiteral("%1(%2)").arg(QString::fromLatin1(v.typeName()), v.toString())
                        : QStringLiteral("Null"))
               .toStdString();
}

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
