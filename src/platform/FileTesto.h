#pragma once
// Sequential text files in Windows-1252 (Basic Open ... For Input / Output / Append, Input #,
// Line Input #, Print #, EOF).
//
// Paths are real paths (Installazione::percorso maps the program's spelling). Errors are ErroreBasic:
// 53 file not found (reading a missing file), 76 path not found (the folder does not exist), 75
// path/file access (cannot open), 62 input past end of file, 57 device I/O (a failed read or write).
#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/Errore.h"

class QFile;

namespace talmor {

// An error that a reader of a text file knows the place of: an error about the file (its real path,
// ErroreBasic::suFile) at the line, from 1 (0 when the file is not read by lines), with what is wrong
// there in words when the reader says it. Raised by FileTestoLettura for input past the end (62), and
// by readers that refuse what a line holds.
class ErroreInRiga : public ErroreBasic {
public:
    ErroreInRiga(int numero, const QString &percorso, int riga, const QString &dettaglio = {});
    // What is wrong there, in words (may be empty).
    QString dettaglio() const { return dettaglio_; }

private:
    QString dettaglio_;
};

// Open ... For Input.
class FileTestoLettura {
public:
    explicit FileTestoLettura(const QString &percorso);
    ~FileTestoLettura();
    FileTestoLettura(const FileTestoLettura &) = delete;
    FileTestoLettura &operator=(const FileTestoLettura &) = delete;

    // Input #: the next comma-separated item, as text.
    // - Blanks (spaces and tabs) at the start of the item are skipped.
    // - An item that begins with a double quote runs to the next double quote (commas and line ends
    //   inside are kept, the quotes are not); after it, blanks are skipped and the comma or line end
    //   that follows is consumed (anything else before them is dropped).
    // - Any other item runs to the next comma or line end (CR LF, CR or LF), which is consumed;
    //   the item keeps its trailing blanks. An empty line, or nothing before a comma, is "".
    // - Called at end of file: ErroreInRiga(62) with the file and the line that is missing.
    QString leggiVoce();
    // Line Input #: the rest of the line without its end (CR LF, CR or LF); at end of file:
    // ErroreInRiga(62).
    QString leggiRiga();
    // EOF: no byte left to read.
    bool eof();
    // The line, from 1, on which the next read begins: the line ends consumed so far plus one.
    int riga() const { return lineeFinite_ + 1; }
    const QString &percorso() const { return percorso_; }
    void chiudi();

private:
    int guarda();          // next byte 0..255, -1 at end of file
    int prendi();          // same, and consumes it
    void saltaFineRiga();  // consumes CR LF, CR or LF if one is next

    QString percorso_;
    std::unique_ptr<QFile> file_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    int lineeFinite_ = 0;
};

// Open ... For Output (a new or emptied file) or For Append.
class FileTestoScrittura {
public:
    enum class Modo { Nuovo, Accoda };
    explicit FileTestoScrittura(const QString &percorso, Modo modo = Modo::Nuovo);
    ~FileTestoScrittura();  // closes; a failure there is not reported (call chiudi() to see it)
    FileTestoScrittura(const FileTestoScrittura &) = delete;
    FileTestoScrittura &operator=(const FileTestoScrittura &) = delete;

    // Print #n, testo: the text and CR LF.
    void scriviRiga(const QString &testo = {});
    // Print #n, testo; : the text without a line end.
    void scrivi(const QString &testo);
    // Writes out what is buffered and closes; 57 when that fails. Idempotent.
    void chiudi();

private:
    QString percorso_;
    std::unique_ptr<QFile> file_;
};

}  // namespace talmor
