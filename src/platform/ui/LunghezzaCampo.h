#pragma once
// A text box that takes no more characters than its record field holds.
#include <QLineEdit>

namespace talmor {

// Limits `casella` to `larghezza` characters. A box filled with its field as stored carries the
// blanks that pad it, which would leave no room for a character more: they go when the box takes
// the focus, so that the arbiter types on right after the text.
void limitaAlCampo(QLineEdit *casella, int larghezza);

}  // namespace talmor
