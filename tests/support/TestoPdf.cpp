/*
 * Runs the external pdftotext and decodes what it writes to standard output, while a second
 * function evens out column padding so that tests can compare phrases.
 */
#include "support/TestoPdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace talmor::test {

std::optional<QString> testoPdf(const QString &percorso) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), percorso, QStringLiteral("-")});
    // With no argument the wait lasts at most 30 seconds.
    if (!p.waitForFinished()) return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString spaziSingoli(QString testo) {
    static const QRegularExpression spazi(QStringLiteral(" +"));
    return testo.replace(spazi, QStringLiteral(" "));
}

}  // namespace talmor::test
