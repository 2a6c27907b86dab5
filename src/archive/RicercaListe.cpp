/*
 * Builds each view's request from table, sort column and name pattern; empty fields leave the
 * opening views unfiltered and the national list without a sort column.
 */
#include "archive/RicercaListe.h"

#include "platform/Basic.h"

namespace talmor {

RichiesteListe richiesteIniziali() {
    return {{QStringLiteral("Elofsi"), {}, {}}, {QStringLiteral("EloFIDE"), QStringLiteral("Name"), {}}};
}

std::optional<RichiesteListe> richiesteRicerca(const QString &testo) {
    const QString prefisso = basic::Trim(testo);
    if (basic::Len(prefisso) < 3) return std::nullopt;
    // The trailing star makes a prefix pattern: " Ros " becomes "Ros*".
    const QString motivo = prefisso + u'*';
    return RichiesteListe{{QStringLiteral("elofsi"), QStringLiteral("CognomeNome"), motivo},
                          {QStringLiteral("eloFIDE"), QStringLiteral("NAME"), motivo}};
}

}  // namespace talmor
