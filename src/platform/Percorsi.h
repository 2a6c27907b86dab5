#pragma once
// The installation folder and the paths under it, as the program spells them.
//
// The program writes paths Windows-style and in varying case (`tornei\Prova.dt3`, `Basi\Ultimo.plr`,
// `basi\ultimo.plr`); on a case-sensitive file system Installazione::percorso maps such a path to the
// real file. File stems that come from users or data are checked with nomeFileValido before they
// become part of a path. Also Basic's Dir (list by wildcard pattern), Kill (delete by pattern),
// MkDir and FileCopy.
#include <QString>
#include <QStringList>

namespace talmor {

class Installazione {
public:
    // cartella: the installation folder (made absolute and clean). cartellaTemporanea: the folder of
    // the scratch file KillFile; by default the sub-folder "scratch" of the installation, so that
    // every installation (every test's temporary copy) has its own.
    explicit Installazione(QString cartella, QString cartellaTemporanea = {});

    const QString &cartella() const { return cartella_; }

    // A path as the program spells it, relative to the installation folder, to the real path:
    // "\" and "/" both separate components; each component is matched without regard to case against
    // what exists in the folder reached so far (the exact spelling first, else the first
    // case-insensitive match in name order); from the first component that does not exist on, the
    // given spelling is kept. "." components are dropped; ".." is a programming error
    // (std::logic_error). An empty path gives the installation folder.
    QString percorso(const QString &relativo) const;

    // The scratch file's real path: "KillFile" in the scratch folder, which is created if missing
    // (76 when it cannot be).
    QString killFile() const;

    // Dir and Kill for a pattern relative to the installation ("tornei\*.dt3", "txt\Prova.*"):
    // the folder part is mapped by percorso, the last component is the pattern.
    QStringList dir(const QString &modelloRelativo) const;
    void kill(const QString &modelloRelativo) const;

private:
    QString cartella_;
    QString cartellaTemporanea_;
};

// The mapping of Installazione::percorso from any existing base folder.
QString percorsoSenzaCaso(const QString &base, const QString &relativo);

// A file stem that comes from the user or from data (a tournament name, an export name, a name read
// from a pointer file): not empty, not blank (only white space), no "/" or "\", no control character
// (NUL, tab, line ends, DEL, U+0080-U+009F), and not "." or ".." as a whole (blanks around ignored).
bool nomeFileValido(const QString &stem);

// Windows wildcard match of a file name, without regard to case: "*" any run of characters
// (also none), "?" exactly one character; "*.*" matches every name, also one without a dot.
bool corrispondeModello(const QString &nome, const QString &modello);

// Basic Dir: the names (not paths) of the files in `cartella` (a real path) that match the pattern,
// sorted without regard to case (ties in case-sensitive order). Folders and hidden files are not
// listed. A missing folder gives an empty list.
QStringList Dir(const QString &cartella, const QString &modello);

// Basic Kill: deletes the files matching the last component of `percorso` (a real path; wildcards
// allowed there, matched without regard to case). Nothing matching: 53; the folder missing: 76; a
// file that cannot be deleted: 75.
void Kill(const QString &percorso);

// Basic MkDir: the parent missing: 76; the folder already there or not creatable: 75.
void MkDir(const QString &percorso);

// Basic FileCopy, done as sostituisciFile (FileCasuale.h): the destination is replaced atomically.
void FileCopy(const QString &sorgente, const QString &destinazione);

}  // namespace talmor
