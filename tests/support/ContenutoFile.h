#pragma once
// The bytes of a file as a test reads them back.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace talmor::test {

// The whole file, or "<missing>" when it cannot be read: a comparison with what was meant to be
// written fails on a file that is not there, whatever the bytes expected.
inline QByteArray contenutoFile(const QString &percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace talmor::test
