#pragma once
// A text box that takes no more characters than its record field holds, where the blanks that pad
// the stored text make room for what is typed.
#include <QLineEdit>
#include <QValidator>

namespace talmor {

// Over `larghezza` characters, an edit first gives up the blanks that follow the cursor at the end
// of the text (the padding of a field shown as stored), then the characters just typed before the
// cursor: a full box refuses a keystroke and a long paste is cut, as with a plain maximum length.
class LunghezzaCampo : public QValidator {
public:
    LunghezzaCampo(int larghezza, QObject *genitore) : QValidator(genitore), larghezza_(larghezza) {}
    State validate(QString &testo, int &posizione) const override;

private:
    int larghezza_;
};

// Limits `casella` to `larghezza` characters through a LunghezzaCampo.
void limitaAlCampo(QLineEdit *casella, int larghezza);

}  // namespace talmor
