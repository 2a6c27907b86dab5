/*
 * Reads and writes Windows-1252 text files one item or one line at a time. The reader gets its
 * bytes through two steps, a look and a take, over a block buffer, and the take counts line ends
 * so that an error can name its line. The writer converts each text and hands the bytes straight
 * to its file. Both open the file in the constructor and throw when that fails, so a finished
 * object starts with an open file.
 */
#include "platform/FileTesto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "platform/Errore.h"
#include "platform/Testo.h"

namespace talmor {

namespace {

using erroriFile::errore;
using erroriFile::richiediCartella;

constexpr qint64 blocco = 1 << 16;

}  // namespace

ErroreInRiga::ErroreInRiga(int numero, const QString &percorso, int riga, const QString &dettaglio)
    : ErroreBasic(ErroreBasic::suFile(
          numero,
          percorso + (riga > 0 ? QStringLiteral(", riga ") + QString::number(riga) : QString()) +
              (dettaglio.isEmpty() ? QString() : QStringLiteral(": ") + dettaglio),
          percorso, riga)),
      dettaglio_(dettaglio) {}

FileTestoLettura::FileTestoLettura(const QString &percorso)
    : percorso_(percorso), file_(std::make_unique<QFile>(percorso)) {
    // The folder is checked first, since a missing folder would otherwise be reported as a missing
    // file.
    richiediCartella(percorso);
    const QFileInfo info(percorso);
    if (!info.exists()) errore(errn::FileNotFound, "File non trovato", percorso);
    if (info.isDir() || !file_->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        errore(errn::PathFileAccess, "Errore di accesso al percorso/file", percorso);
}

FileTestoLettura::~FileTestoLettura() {
    chiudi();
}

void FileTestoLettura::chiudi() {
    if (file_->isOpen()) file_->close();
    // Unread bytes are dropped as well, so after closing guarda() finds nothing and eof() is true.
    // The count of lines stays.
    buffer_.clear();
    pos_ = 0;
}

int FileTestoLettura::guarda() {
    // The cast keeps bytes from 128 up positive, so that none is taken for the -1 that marks the
    // end.
    if (pos_ < buffer_.size()) return static_cast<unsigned char>(buffer_[pos_]);
    if (!file_->isOpen()) return -1;
    buffer_ = file_->read(blocco);
    pos_ = 0;
    if (buffer_.isEmpty()) {
        if (file_->error() != QFileDevice::NoError) errore(errn::DeviceIO, "Errore di I/O", percorso_);
        return -1;
    }
    return static_cast<unsigned char>(buffer_[0]);
}

int FileTestoLettura::prendi() {
    const int c = guarda();
    if (c < 0) return c;
    // The look after a CR may refill the buffer. Since c is a copy, a CR LF split between two
    // blocks still counts as one line.
    ++pos_;
    // A line ends at LF, at CR LF (counted at its LF), and at a CR alone.
    if (c == '\n' || (c == '\r' && guarda() != '\n')) ++lineeFinite_;
    return c;
}

void FileTestoLettura::saltaFineRiga() {
    const int c = guarda();
    if (c == '\r') {
        prendi();
        if (guarda() == '\n') prendi();
    } else if (c == '\n') {
        prendi();
    }
}

bool FileTestoLettura::eof() {
    return guarda() < 0;
}

QString FileTestoLettura::leggiVoce() {
    if (eof()) throw ErroreInRiga(errn::InputPastEnd, percorso_, riga());
    while (guarda() == ' ' || guarda() == '\t') prendi();
    QByteArray voce;
    if (guarda() == '"') {
        prendi();
        // Without a closing quote the item takes the rest of the file, because only a quote or the
        // end stops this loop.
        for (int c = prendi(); c >= 0 && c != '"'; c = prendi()) voce.append(char(c));
        while (guarda() == ' ' || guarda() == '\t') prendi();
        // Up to the delimiter: a comma or a line end, consumed.
        for (int c = guarda(); c >= 0; c = guarda()) {
            if (c == ',') {
                prendi();
                break;
            }
            if (c == '\r' || c == '\n') {
                saltaFineRiga();
                break;
            }
            prendi();
        }
        return daCp1252(voce);
    }
    for (int c = guarda(); c >= 0; c = guarda()) {
        if (c == ',') {
            prendi();
            break;
        }
        if (c == '\r' || c == '\n') {
            saltaFineRiga();
            break;
        }
        voce.append(char(prendi()));
    }
    return daCp1252(voce);
}

QString FileTestoLettura::leggiRiga() {
    if (eof()) throw ErroreInRiga(errn::InputPastEnd, percorso_, riga());
    QByteArray riga;
    for (int c = guarda(); c >= 0 && c != '\r' && c != '\n'; c = guarda()) riga.append(char(prendi()));
    saltaFineRiga();
    return daCp1252(riga);
}

// ---------------------------------------------------------------------------------------------

FileTestoScrittura::FileTestoScrittura(const QString &percorso, Modo modo)
    : percorso_(percorso), file_(std::make_unique<QFile>(percorso)) {
    richiediCartella(percorso);
    const QIODevice::OpenMode m = modo == Modo::Nuovo ? QIODevice::WriteOnly | QIODevice::Truncate
                                                      : QIODevice::WriteOnly | QIODevice::Append;
    if (QFileInfo(percorso).isDir() || !file_->open(m))
        errore(errn::PathFileAccess, "Errore di accesso al percorso/file", percorso);
}

FileTestoScrittura::~FileTestoScrittura() {
    // Not chiudi(), which can throw: an exception leaving a destructor ends the program.
    if (file_->isOpen()) file_->close();
}

void FileTestoScrittura::scrivi(const QString &testo) {
    if (!file_->isOpen())
        throw std::logic_error("FileTestoScrittura: file chiuso: " + percorso_.toStdString());
    const QByteArray b = aCp1252(testo);
    if (file_->write(b) != b.size()) errore(errn::DeviceIO, "Errore di I/O", percorso_);
}

void FileTestoScrittura::scriviRiga(const QString &testo) {
    scrivi(testo + QStringLiteral("\r\n"));
}

void FileTestoScrittura::chiudi() {
    if (!file_->isOpen()) return;
    // QFile::close() ignores a failed flush, so the flush is done and its result kept first. The
    // file is closed before the throw, and a second call then returns at once.
    const bool ok = file_->flush();
    file_->close();
    if (!ok || file_->error() != QFileDevice::NoError) errore(errn::DeviceIO, "Errore di I/O", percorso_);
}

}  // namespace talmor
