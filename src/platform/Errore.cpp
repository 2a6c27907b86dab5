#include "platform/Errore.h"

#include "platform/Basic.h"

namespace talmor {

ErroreBasic::ErroreBasic(int numero, const QString &descrizione)
    : std::runtime_error(("Errore " + QString::number(numero) + ": " + descrizione).toStdString()),
      numero_(numero), descrizione_(descrizione) {}

QString testoErroreStandard(int numero) {
    return QStringLiteral("Attenzione - Errore n. ") + basic::Str(numero) + QStringLiteral("\n") +
           QStringLiteral("Non si può proseguire");
}

}  // namespace talmor
