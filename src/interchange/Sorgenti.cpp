/*
 * Helps the importers find, read and check files that lie outside the installation. The path
 * functions build on cartellaDelPercorso, so both kinds of slash are treated alike everywhere, and
 * setInizioCampo puts imported text into a record. They keep no state and can be called in any
 * order.
 */
#include "interchange/Sorgenti.h"

#include <QFile>

#include <algorithm>

#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "platform/Testo.h"

namespace talmor {

int numeroGiocatoriSorgente(const QString &campo, bool conGiocatori, const QString &percorso, int riga) {
    const QString cifre = campo.trimmed();
    // Four digits at most keep toInt far from overflow: " 24 " gives 24, while "+8" and "00012"
    // are refused.
    const bool soloCifre = !cifre.isEmpty() && cifre.size() <= 4 &&
                           std::all_of(cifre.begin(), cifre.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const int n = soloCifre ? cifre.toInt() : 0;
    if (!soloCifre || (n == 0 && conGiocatori)) {
        QString mostrato = campo;
        mostrato.replace(QChar(0), u' ');
        throw ErroreInRiga(errn::TypeMismatch, percorso, riga,
                           QStringLiteral("numero dei giocatori non valido ('%1')").arg(mostrato));
    }
    return n;
}

QString cartellaDelPercorso(const QString &percorso) {
    const qsizetype i = std::max(percorso.lastIndexOf(u'\\'), percorso.lastIndexOf(u'/'));
    return percorso.left(i + 1);
}

QString percorsoSenzaEstensione(const QString &percorso) {
    const qsizetype cartella = cartellaDelPercorso(percorso).size();
    const qsizetype punto = percorso.lastIndexOf(u'.');
    // A dot inside the folder is no extension: in "C:\v1.2\open" the dot is at 5 and the folder is
    // 8 long, so the path stays whole. With no dot, -1 fails the test too.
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
    // As many bytes are replaced as are put in, so the field keeps its width.
    b.replace(0, t.size(), t);
    r.setByte(campo, b);
}

}  // namespace talmor
