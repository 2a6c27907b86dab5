#pragma once
// The one way back of a step that may be declined or fail after files changed: the files' bytes and
// the tournament state are kept when the step starts and put back unless the step confirms.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "core/Stato.h"

namespace talmor {

class CopiaDiRitorno {
public:
    // Keeps the bytes of each file (real paths; a missing file is kept as missing) and the state.
    CopiaDiRitorno(Stato &stato, const QStringList &percorsi);
    // Puts everything back unless conferma() was called; a failure to put back is not raised here.
    ~CopiaDiRitorno();
    CopiaDiRitorno(const CopiaDiRitorno &) = delete;
    CopiaDiRitorno &operator=(const CopiaDiRitorno &) = delete;

    // The step has gone through: nothing is put back.
    void conferma() { confermata_ = true; }
    // Puts the files back as they were (a file that was missing is removed) and the state, except
    // ModoOperativo, which belongs to the window that is open; raises ErroreBasic 57 when a file
    // cannot be written back. Nothing more is put back afterwards.
    void ripristina();

private:
    Stato &stato_;
    Stato prima_;
    std::vector<std::pair<QString, std::optional<QByteArray>>> file_;
    bool confermata_ = false;
};

// Raises ErroreBasic 75 (path/file access error) naming the first of the files (real paths) that
// cannot be written: an existing one that is read-only or no file (a folder in its place), or a
// missing one whose folder cannot take it. A step calls it before it writes any of them.
void verificaScrivibili(const QStringList &percorsi);

}  // namespace talmor
