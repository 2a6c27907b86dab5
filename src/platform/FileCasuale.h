#pragma once
// Random-access files of fixed-length records (Basic Open ... For Random ... Len = n, Get, Put, LOF)
// and the atomic replacement of a file by a rewritten copy (the last step of every KillFile
// rewrite).
//
// Paths here are real paths (Installazione::percorso maps the program's spelling). Errors are
// ErroreBasic with Basic's numbers: 76 path not found (the folder does not exist), 53 file not found
// (opening an existing file only, or copying from a missing one), 62 input past end (reading past the
// end of a file opened as existing only), 75 path/file access (cannot open,
// a folder in the way, writing a file opened read-only), 57 device I/O (a read or write that fails),
// 63 bad record number (below 1), 59 bad record length (Put of more bytes than a record).
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QFile;

namespace talmor {

class LayoutRecord;
class Record;

class FileCasuale {
public:
    enum class Apertura {
        CreaSeManca,    // as Basic: a missing file is created empty
        SoloEsistente,  // a missing file is error 53 and nothing is created; reading a record that
                        // lies wholly past the end is error 62, so a short file is never taken for
                        // one of empty records
    };

    // Opens for reading and writing (read-only when the file allows nothing else; a write is then 75).
    FileCasuale(const QString &percorso, int lunghezzaRecord, Apertura apertura = Apertura::CreaSeManca);
    ~FileCasuale();  // closes
    FileCasuale(FileCasuale &&) noexcept;
    FileCasuale &operator=(FileCasuale &&) noexcept;
    FileCasuale(const FileCasuale &) = delete;
    FileCasuale &operator=(const FileCasuale &) = delete;

    const QString &percorso() const { return percorso_; }
    int lunghezzaRecord() const { return lunghezzaRecord_; }
    bool aperto() const;

    // Record n from 1: exactly lunghezzaRecord() bytes; what lies past the end of the file reads as NUL
    // bytes. A record wholly past the end is all NULs, or error 62 in a file opened SoloEsistente.
    QByteArray leggi(int n);
    // Writes at the place of record n. Writing past the end extends the file, any gap filled with NUL
    // bytes. Fewer bytes than a record write only those bytes (the rest of the record stays as it was,
    // as Basic's Put of a short string); more is error 59. Bytes after the last whole record are kept
    // unless this write covers them.
    void scrivi(int n, const QByteArray &byte);
    // Records through a layout of the same length (a different length is a std::logic_error).
    Record leggiRecord(int n, const LayoutRecord &layout);
    void scriviRecord(int n, const Record &record);
    // Writes consecutive whole records from the place of record n in one write, as scrivi() of each
    // in turn would leave the file (the gap before n filled with NULs). A size that is not a multiple
    // of lunghezzaRecord() is error 59.
    void scriviRecordConsecutivi(int n, const QByteArray &byte);

    qint64 lunghezza() const;  // bytes (Basic LOF)
    int numeroRecord() const;  // lunghezza() / lunghezzaRecord(), rounded down
    // The file becomes n records long: later bytes are dropped, a shorter file is extended with NULs.
    void tronca(int n);
    void chiudi();  // idempotent; the destructor also closes

private:
    QFile &file();
    const QFile &file() const;

    QString percorso_;
    int lunghezzaRecord_;
    bool soloLettura_ = false;
    bool soloEsistente_ = false;
    std::unique_ptr<QFile> file_;
};

// Replaces (or creates) `destinazione` with a copy of `sorgente`, atomically: the copy is written
// to a new file beside the destination, flushed to disk, and renamed over it in one step, so a
// failure at any point leaves the destination as it was (never missing, never half-written).
// Errors: 53 when sorgente is missing, 76 when the destination's folder is missing, 75 when the
// copy cannot be written or renamed, 57 when sorgente cannot be read.
void sostituisciFile(const QString &sorgente, const QString &destinazione);

// The KillFile protocol for a random file of lunghezzaRecord-byte records at `percorso`:
// 1. delete any killFile left over (a missing one is not an error);
// 2. open the source file and killFile (both random, lunghezzaRecord; the source must exist: a
//    missing one is error 53 and nothing is made) and call copia(source, kill), which writes into kill, from
//    record 1 upwards, the records that are to become the rewritten file;
// 3. close both; replace the source file with killFile through sostituisciFile (atomic: the source
//    is never missing); delete killFile.
// When copia or the replacement throws, the source file is as it was, killFile is deleted, and the
// exception goes on to the caller.
void riscriviTramiteKillFile(const QString &percorso, const QString &killFile, int lunghezzaRecord,
                             const std::function<void(FileCasuale &sorgente, FileCasuale &kill)> &copia);

}  // namespace talmor
