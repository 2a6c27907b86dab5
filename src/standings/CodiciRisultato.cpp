/*
 * Holds the fixed table of result codes and finds an entry by its one-character code, with null
 * for an unknown code.
 */
#include "standings/CodiciRisultato.h"

namespace talmor {

const std::vector<CodiceRisultato> &codiciRisultato() {
    const QString kMezzo(QChar(0xBD));  // "½", the byte 0xBD in the files
    // Built on the first call and kept, so the pointers codiceRisultato hands out stay valid. Case
    // matters in the codes: 'a' is the entry "1F", 'A' is "1B".
    static const std::vector<CodiceRisultato> codici = {
        {QChar('1'), 1.0, true, true, 1.0, +1, QStringLiteral("1"), QStringLiteral("1 - 0"), 1.0},
        {QChar('0'), 0.0, false, true, 0.0, -1, QStringLiteral("0"), QStringLiteral("0 - 1"), 0.0},
        {QChar(0xBD), 0.5, false, true, 0.5, 0, kMezzo, kMezzo + QStringLiteral(" - ") + kMezzo, 0.5},
        {QChar('a'), 1.0, true, false, 1.0, +1, QStringLiteral("1F"), QStringLiteral("1 - 0 Forfait"), 1.0},
        {QChar('b'), 0.0, false, false, 0.0, -1, QStringLiteral("0F"), QStringLiteral("0 - 1 Forfait"), 0.0, true},
        {QChar('A'), 1.0, true, false, 0.0, 0, QStringLiteral("1B"), QStringLiteral("1 - 0 Bye"), 0.0},
        {QChar('B'), 0.0, false, false, 0.0, 0, QStringLiteral("0B"), QStringLiteral("0 - 1 Bye"), 0.0},
        {QChar('x'), 0.5, false, false, 0.5, 0, kMezzo + QStringLiteral("S"),
         kMezzo + QStringLiteral(" - ") + kMezzo + QStringLiteral(" Aggiorn."), 0.5},
    };
    return codici;
}

const CodiceRisultato *codiceRisultato(QChar codice) {
    for (const CodiceRisultato &c : codiciRisultato())
        if (c.codice == codice) return &c;
    return nullptr;
}

// Text of another length, the empty one included, gives null before codice[0] is read; "1F" is a
// label here, not a code.
const CodiceRisultato *codiceRisultato(const QString &codice) {
    return codice.size() == 1 ? codiceRisultato(codice[0]) : nullptr;
}

}  // namespace talmor
