#pragma once
// The bytes of every file of an installation folder, to check which files a command made or changed.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <map>

#include "support/InstallazioneTemp.h"

namespace talmor::test {

// Every file of the installation folder with its bytes, by its path inside the folder; the lock of
// the running program is left out.
inline std::map<QString, QByteArray> fotografia(const InstallazioneTemp &inst) {
    std::map<QString, QByteArray> r;
    const QDir radice(inst.cartella());
    QDirIterator it(inst.cartella(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (it.fileName() == QLatin1String("talmor.lck")) continue;
        QFile f(p);
        r[radice.relativeFilePath(p)] = it.fileInfo().isDir() ? QByteArray("<cartella>")
                                        : f.open(QIODevice::ReadOnly) ? f.readAll()
                                                                      : QByteArray("<illeggibile>");
    }
    return r;
}

// "nuovo p", "cambiato p" and "sparito p" for each file that differs between the two pictures.
inline QStringList differenze(const std::map<QString, QByteArray> &prima, const std::map<QString, QByteArray> &dopo) {
    QStringList d;
    for (const auto &[p, b] : dopo)
        if (!prima.count(p)) d << "nuovo " + p;
        else if (prima.at(p) != b) d << "cambiato " + p;
    for (const auto &[p, b] : prima)
        if (!dopo.count(p)) d << "sparito " + p;
    return d;
}

}  // namespace talmor::test
