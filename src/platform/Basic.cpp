#include "platform/Basic.h"

namespace talmor::basic {

QString Str(double v) {
    QString s = QString::number(v, 'g', 15);
    if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
    if (s.startsWith(QLatin1String("-0."))) s.remove(1, 1);
    return v < 0 ? s : QStringLiteral(" ") + s;
}

}  // namespace talmor::basic
