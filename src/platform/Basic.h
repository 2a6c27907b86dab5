#pragma once
// Number and text forms of the Basic runtime that records, messages and files rely on.
#include <QString>

namespace talmor::basic {

// Str: the signed-number form, a blank before a number that is not negative (" 4.5", "-3", " .5").
QString Str(double v);

}  // namespace talmor::basic
