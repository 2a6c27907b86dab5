/*
 * Keeps files and state in memory and puts them back in the destructor or on request. The flag
 * confermata_ decides: conferma() and ripristina() both set it, and once it is set the destructor
 * does nothing. verificaScrivibili stands apart, as a check to make before the first write.
 */
#include "core/CopiaDiRitorno.h"

#include <QFile>
#include <QFileInfo>

#include "platform/Errore.h"

namespace talmor {

namespace {

std::optional<QByteArray> leggiSeEsiste(const QString &percorso) {
    QFile f(percorso);
    if (!QFileInfo(percorso).isFile() || !f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

void rimetti(const QString &percorso, const std::optional<QByteArray> &byte) {
    // No bytes means there was no file, so one made since is removed. A file that was there but
    // empty has a value of zero bytes and is written back empty.
    if (!byte) {
        if (QFileInfo(percorso).isFile()) QFile::remove(percorso);
        return;
    }
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(*byte) != byte->size())
        throw ErroreBasic(errn::DeviceIO, percorso);
}

}  // namespace

CopiaDiRitorno::CopiaDiRitorno(Stato &stato, const QStringList &percorsi) : stato_(stato), prima_(stato) {
    for (const QString &p : percorsi) file_.emplace_back(p, leggiSeEsiste(p));
}

CopiaDiRitorno::~CopiaDiRitorno() {
    if (confermata_) return;
    try {
        ripristina();
    } catch (const ErroreBasic &) {
        // The step's own error is the one reported; a file that cannot be put back stays as it is.
    }
}

void CopiaDiRitorno::ripristina() {
    // Set before the work starts, so that when rimetti throws, the destructor does not try the
    // same files a second time.
    confermata_ = true;
    const QString modo = stato_.ModoOperativo;
    // The state goes first because it cannot be stopped by a file error; it is back even when a
    // write below fails.
    stato_ = prima_;
    stato_.ModoOperativo = modo;
    for (const auto &[percorso, byte] : file_) rimetti(percorso, byte);
}

void verificaScrivibili(const QStringList &percorsi) {
    for (const QString &p : percorsi) {
        const QFileInfo info(p);
        const bool scrivibile = info.exists() ? info.isFile() && info.isWritable()
                                              : QFileInfo(info.absolutePath()).isDir() &&
                                                    QFileInfo(info.absolutePath()).isWritable();
        if (!scrivibile) throw ErroreBasic(errn::PathFileAccess, p);
    }
}

}  // namespace talmor
