/*
 * Reads and writes fixed-length records by number over an unbuffered QFile, and rewrites whole
 * files through a temporary copy. Record n starts at byte (n - 1) * lunghezzaRecord_, and the read
 * and write methods check their arguments before they reach the open file through file(), which
 * throws std::logic_error once it is closed. The opening mode decides what a read past the end
 * gives, and soloLettura_ makes later changes fail. riscriviTramiteKillFile joins the two halves:
 * it opens two FileCasuale, lets the caller copy between them, closes both and hands the result to
 * sostituisciFile.
 */
#include "platform/FileCasuale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

#include "platform/Errore.h"
#include "platform/Record.h"

namespace talmor {

namespace {

using erroriFile::errore;
using erroriFile::richiediCartella;

}  // namespace

FileCasuale::FileCasuale(const QString &percorso, int lunghezzaRecord, Apertura apertura)
    : percorso_(percorso),
      lunghezzaRecord_(lunghezzaRecord),
      soloEsistente_(apertura == Apertura::SoloEsistente),
      file_(std::make_unique<QFile>(percorso)) {
    // Checked before the disk is touched; numeroRecord and scriviRecordConsecutivi divide by this
    // length, so zero must not get through.
    if (lunghezzaRecord < 1) throw std::logic_error("FileCasuale: lunghezza di record non valida");
    richiediCartella(percorso);
    const QFileInfo info(percorso);
    if (info.isDir()) errore(errn::PathFileAccess, "Errore di accesso al percorso/file", percorso);
    if (!info.exists() && apertura == Apertura::SoloEsistente)
        errore(errn::FileNotFound, "File non trovato", percorso);
    // ReadWrite creates a missing file and keeps the content of an existing one.
    if (!file_->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        // info answered exists() before the first open and caches it, so the read-only retry is
        // for a file that was already there.
        if (info.exists() && file_->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            soloLettura_ = true;
        else
            errore(errn::PathFileAccess, "Errore di accesso al percorso/file", percorso);
    }
}

FileCasuale::~FileCasuale() {
    chiudi();
}
// The moves are defaulted here because QFile is only forward-declared in the header. A moved-from
// object has a null file_, which aperto() and chiudi() both test for.
FileCasuale::FileCasuale(FileCasuale &&) noexcept = default;
FileCasuale &FileCasuale::operator=(FileCasuale &&) noexcept = default;

bool FileCasuale::aperto() const {
    return file_ && file_->isOpen();
}

QFile &FileCasuale::file() {
    if (!aperto()) throw std::logic_error("FileCasuale: file chiuso: " + percorso_.toStdString());
    return *file_;
}

const QFile &FileCasuale::file() const {
    if (!aperto()) throw std::logic_error("FileCasuale: file chiuso: " + percorso_.toStdString());
    return *file_;
}

QByteArray FileCasuale::leggi(int n) {
    if (n < 1) errore(errn::BadRecordNumber, "Numero di record non valido", percorso_);
    QFile &f = file();
    QByteArray r(lunghezzaRecord_, '\0');
    // Widened before multiplying: with 128-byte records, record 20000001 starts at byte
    // 2560000000, beyond a 32-bit int.
    const qint64 pos = qint64(n - 1) * lunghezzaRecord_;
    // With 100-byte records and a 250-byte file, record 3 starts at 200 and comes back as 50 bytes
    // plus 50 NULs; record 4 starts at 300 and is wholly past the end.
    if (pos >= f.size()) {
        if (soloEsistente_) errore(errn::InputPastEnd, "Input oltre la fine del file", percorso_);
        return r;
    }
    if (!f.seek(pos)) errore(errn::DeviceIO, "Errore di I/O", percorso_);
    qint64 letti = 0;
    // A single read may return fewer bytes than asked for, so it repeats until the record is full
    // or the file ends.
    while (letti < lunghezzaRecord_) {
        const qint64 k = f.read(r.data() + letti, lunghezzaRecord_ - letti);
        if (k < 0) errore(errn::DeviceIO, "Errore di I/O", percorso_);
        if (k == 0) break;  // end of file: the rest stays NUL
        letti += k;
    }
    return r;
}

void FileCasuale::scrivi(int n, const QByteArray &byte) {
    if (n < 1) errore(errn::BadRecordNumber, "Numero di record non valido", percorso_);
    if (byte.size() > lunghezzaRecord_)
        errore(errn::BadRecordLength, "Lunghezza di record non valida", percorso_);
    QFile &f = file();
    if (soloLettura_) errore(errn::PathFileAccess, "Errore di accesso al percorso/file", percorso_);
    const qint64 pos = qint64(n - 1) * lunghezzaRecord_;
    const qint64 dimensione = f.size();
    // A record that starts exactly at the end is a plain append and needs no filling. With
    // 100-byte records and a 130-byte file, record 4 first grows the file to 300 bytes, then
    // writes from there.
    if (pos > dimensione) {
        // Fill the gap explicitly: the content of a seek past the end is not defined everywhere.
        if (!f.resize(pos)) errore(errn::DeviceIO, "Errore di I/O", percorso_);
    }
    if (!f.seek(pos) || f.write(byte) != byte.size()) errore(errn::DeviceIO, "Errore di I/O", percorso_);
}

Record FileCasuale::leggiRecord(int n, const LayoutRecord &layout) {
    if (layout.lunghezza() != lunghezzaRecord_)
        throw std::logic_error("FileCasuale: il layout " + layout.nome() + " non ha la lunghezza del record");
    return Record(layout, leggi(n));
}

void FileCasuale::scriviRecord(int n, const Record &record) {
    if (record.lunghezza() != lunghezzaRecord_)
        throw std::logic_error("FileCasuale: il record " + record.layout().nome() +
                               " non ha la lunghezza del file");
    scrivi(n, record.byte());
}

void FileCasuale::scriviRecordConsecutivi(int n, const QByteArray &byte) {
    if (n < 1) errore(errn::BadRecordNumber, "Numero di record non valido", percorso_);
    if (byte.size() % lunghezzaRecord_ != 0)
        errore(errn::BadRecordLength, "Lunghezza di record non valida", percorso_);
    // No records means no change: the file is not extended to the place of record n, whereas
    // scrivi() with empty bytes would fill the gap.
    if (byte.isEmpty()) return;
    QFile &f = file();
    if (soloLettura_) errore(errn::PathFileAccess, "Errore di accesso al percorso/file", percorso_);
    const qint64 pos = qint64(n - 1) * lunghezzaRecord_;
    if (pos > f.size() && !f.resize(pos)) errore(errn::DeviceIO, "Errore di I/O", percorso_);
    if (!f.seek(pos) || f.write(byte) != byte.size()) errore(errn::DeviceIO, "Errore di I/O", percorso_);
}

qint64 FileCasuale::lunghezza() const {
    return file().size();
}

// A partial record at the end is not counted, though leggi() can still return it padded: 250 bytes
// of 100-byte records count as 2.
int FileCasuale::numeroRecord() const {
    return int(lunghezza() / lunghezzaRecord_);
}

void FileCasuale::tronca(int n) {
    if (n < 0) errore(errn::BadRecordNumber, "Numero di record non valido", percorso_);
    QFile &f = file();
    if (soloLettura_) errore(errn::PathFileAccess, "Errore di accesso al percorso/file", percorso_);
    if (!f.resize(qint64(n) * lunghezzaRecord_)) errore(errn::DeviceIO, "Errore di I/O", percorso_);
}

void FileCasuale::chiudi() {
    if (file_ && file_->isOpen()) file_->close();
}

// ---------------------------------------------------------------------------------------------

void sostituisciFile(const QString &sorgente, const QString &destinazione) {
    QFile da(sorgente);
    // The source is checked before the destination, so when both are missing the caller gets 53
    // and not 76.
    if (!QFileInfo(sorgente).isFile()) errore(errn::FileNotFound, "File non trovato", sorgente);
    richiediCartella(destinazione);
    if (QFileInfo(destinazione).isDir())
        errore(errn::PathFileAccess, "Errore di accesso al percorso/file", destinazione);
    if (!da.open(QIODevice::ReadOnly))
        errore(errn::PathFileAccess, "Errore di accesso al percorso/file", sorgente);
    QSaveFile a(destinazione);
    // The new file is written beside the destination and renamed over it on commit; never a copy
    // straight into the destination, even when the folder does not allow the temporary file.
    a.setDirectWriteFallback(false);
    if (!a.open(QIODevice::WriteOnly))
        errore(errn::PathFileAccess, "Errore di accesso al percorso/file", destinazione);
    QByteArray blocco;
    while (true) {
        blocco = da.read(1 << 16);
        // An empty block means either the end of the source or a failed read; error() tells them
        // apart, so a truncated copy is not committed.
        if (blocco.isEmpty()) {
            if (da.error() != QFileDevice::NoError) {
                a.cancelWriting();
                errore(errn::DeviceIO, "Errore di I/O", sorgente);
            }
            break;
        }
        if (a.write(blocco) != blocco.size()) {
            a.cancelWriting();
            errore(errn::PathFileAccess, "Errore di accesso al percorso/file", destinazione);
        }
    }
    // Until commit succeeds the destination keeps its old content; leaving by an exception before
    // this point discards the temporary file.
    if (!a.commit()) errore(errn::PathFileAccess, "Errore di accesso al percorso/file", destinazione);
}

void riscriviTramiteKillFile(const QString &percorso, const QString &killFile, int lunghezzaRecord,
                             const std::function<void(FileCasuale &sorgente, FileCasuale &kill)> &copia) {
    // killFile must name a different file from percorso, since whatever is there is deleted before
    // the source is opened.
    QFile::remove(killFile);  // step 1: a missing KillFile is not an error
    try {
        {
            // Opened before killFile, so a missing source throws before killFile is created.
            // SoloEsistente also makes a copia that reads past the end fail with 62 instead of
            // copying empty records.
            FileCasuale sorgente(percorso, lunghezzaRecord, FileCasuale::Apertura::SoloEsistente);
            FileCasuale kill(killFile, lunghezzaRecord);
            kill.tronca(0);  // in case a leftover could not be deleted
            copia(sorgente, kill);
        }  // both closed here
        // Runs after the inner block because Windows does not normally let a file be replaced
        // while it is open.
        sostituisciFile(killFile, percorso);
    } catch (...) {
        // If copia threw, unwinding has already closed both files, so killFile can be deleted even
        // where open files cannot.
        QFile::remove(killFile);
        throw;
    }
    // The result is ignored: the source is already replaced, and a leftover is dealt with at the
    // start of the next rewrite.
    QFile::remove(killFile);
}

}  // namespace talmor
