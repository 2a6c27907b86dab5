#include "platform/Errore.h"

#include "platform/Basic.h"

#include <QDir>
#include <QFileInfo>

namespace talmor {

ErroreBasic::ErroreBasic(int numero, const QString &descrizione)
    : std::runtime_error(("Errore " + QString::number(numero) + ": " + descrizione).toStdString()),
      numero_(numero), descrizione_(descrizione) {}

namespace erroriFile {
void errore(int numero, const char *testo, const QString &percorso) {
    throw ErroreBasic(numero, QLatin1String(testo) + QStringLiteral(": ") + percorso);
}

void richiediCartella(const QString &percorso) {
    if (!QFileInfo(percorso).absoluteDir().exists())
        errore(errn::PathNotFound, "Impossibile trovare il percorso", percorso);
}
}  // namespace erroriFile

QString testoErroreStandard(int numero) {
    return QStringLiteral("Attenzione - Errore n. ") + basic::Str(numero) + QStringLiteral("\n") +
           QStringLiteral("Non si può proseguire");
}

}  // namespace talmor
