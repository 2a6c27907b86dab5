#include "interchange/Sorgenti.h"

#include <QFile>

#include <algorithm>

#include "platform/Errore.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "platform/Testo.h"

namespace talmor {

QString cartellaDelPercorso(const QString &percorso) {
    const qsizetype i = std::max(percorso.lastIndexOf(u'\\'), percorso.lastIndexOf(u'/'));
    return percorso.left(i + 1);
}

QString percorsoSenzaEstensione(const QString &percorso) {
    const qsizetype cartella = cartellaDelPercorso(percorso).size();
    const qsizetype punto = percorso.lastIndexOf(u'.');
    return punto >= cartella ? percorso.left(punto) : percorso;
}

QString fileAccanto(const QString &percorso, const QString &nome) {
    QString cartella = cartellaDelPercorso(percorso);
    if (cartella.isEmpty()) cartella = QStringLiteral(".");
    return percorsoSenzaCaso(cartella, nome);
}

QByteArray leggiFileIntero(const QString &percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) throw ErroreBasic(53);
    return f.readAll();
}

void setInizioCampo(Record &r, std::string_view campo, const QString &testo) {
    QByteArray b = r.getByte(campo);
    const QByteArray t = aCp1252(testo).left(b.size());
    b.replace(0, t.size(), t);
    r.setByte(campo, b);
}

}  // namespace talmor
