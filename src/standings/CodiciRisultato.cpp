#include "standings/CodiciRisultato.h"

namespace talmor {

const std::vector<CodiceRisultato> &codiciRisultato() {
    const QString kMezzo(QChar(0xBD));  // "½", the byte 0xBD in the files
    static const std::vector<CodiceRisultato> codici = {
        {QChar('1'), 1.0, true, true, 1.0, +1, QStringLiteral("1"), QStringLiteral("1 - 0")},
        {QChar('0'), 0.0, false, true, 0.0, -1, QStringLiteral("0"), QStringLiteral("0 - 1")},
        {QChar(0xBD), 0.5, false, true, 0.5, 0, kMezzo, kMezzo + QStringLiteral(" - ") + kMezzo},
        {QChar('a'), 1.0, true, false, 1.0, +1, QStringLiteral("1F"), QStringLiteral("1 - 0 Forfait")},
        {QChar('b'), 0.0, false, false, 0.0, -1, QStringLiteral("0F"), QStringLiteral("0 - 1 Forfait"), true},
        {QChar('A'), 1.0, true, false, 0.0, 0, QStringLiteral("1B"), QStringLiteral("1 - 0 Bye")},
        {QChar('B'), 0.0, false, false, 0.0, 0, QStringLiteral("0B"), QStringLiteral("0 - 1 Bye")},
        {QChar('x'), 0.5, false, false, 0.5, 0, kMezzo + QStringLiteral("S"),
         kMezzo + QStringLiteral(" - ") + kMezzo + QStringLiteral(" Aggiorn.")},
    };
    return codici;
}

const CodiceRisultato *codiceRisultato(QChar codice) {
    for (const CodiceRisultato &c : codiciRisultato())
        if (c.codice == codice) return &c;
    return nullptr;
}

const CodiceRisultato *codiceRisultato(const QString &codice) {
    return codice.size() == 1 ? codiceRisultato(codice[0]) : nullptr;
}

}  // namespace talmor
