/*
 * Maps the program's relative paths to real ones by walking the folder tree one component at a
 * time, and builds listing and deletion by pattern on top of that. The Installazione methods that
 * take a pattern split it off first, map only the folder part through percorsoSenzaCaso, then pass
 * the result to the free Dir and Kill, which expect real paths and do no mapping. Kill deletes
 * from the list Dir returns, so both follow one matching rule. Nothing is cached: the disk is read
 * again at each call.
 */
#include "platform/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>

#include "platform/Errore.h"
#include "platform/FileCasuale.h"

namespace talmor {

namespace {

[[noreturn]] void errore(int numero, const char *testo, const QString &percorso) {
    throw ErroreBasic(numero, QLatin1String(testo) + QStringLiteral(": ") + percorso);
}

// Leading, doubled and trailing separators vanish, so "\tornei\\a" gives "tornei", "a" and a path
// that starts with a separator still lands under the base.
QStringList componenti(const QString &relativo) {
    QString r = relativo;
    r.replace(u'\\', u'/');
    return r.split(u'/', Qt::SkipEmptyParts);
}

// Splits a Windows-style path into its folder part and its last component.
void dividi(const QString &percorso, QString &cartella, QString &ultimo) {
    QString p = percorso;
    p.replace(u'\\', u'/');
    const qsizetype k = p.lastIndexOf(u'/');
    // "x.txt" (k = -1) and "/x.txt" (k = 0) both give an empty folder; Kill looks at the leading
    // slash again to tell them apart.
    cartella = k < 0 ? QString() : p.left(k);
    ultimo = k < 0 ? p : p.mid(k + 1);
}

// Only the last "*" is remembered: on a mismatch it takes one more character and matching resumes
// just after it. "abcbd" against "a*bd": the star starts empty, "b" fits, "c" against "d" fails;
// the star grows to "b", then "bc", and "bd" fits the rest.
bool corrisponde(const QString &n, qsizetype i, const QString &m, qsizetype j) {
    // Iterative wildcard match with backtracking to the last "*".
    qsizetype stella = -1, dopoStella = 0;
    while (i < n.size()) {
        // A "*" in the pattern is kept out of this branch, or a name that really contains "*"
        // would use it up as a plain character.
        if (j < m.size() && (m[j] == u'?' || (m[j] != u'*' && m[j].toCaseFolded() == n[i].toCaseFolded()))) {
            ++i;
            ++j;
        } else if (j < m.size() && m[j] == u'*') {
            stella = j++;
            dopoStella = i;
        } else if (stella >= 0) {
            j = stella + 1;
            i = ++dopoStella;
        } else {
            return false;
        }
    }
    while (j < m.size() && m[j] == u'*') ++j;
    return j == m.size();
}

}  // namespace

// ---------------------------------------------------------------------------------------------

Installazione::Installazione(QString cartella, QString cartellaTemporanea)
    : cartella_(QDir::cleanPath(QDir(cartella).absolutePath())),
      cartellaTemporanea_(cartellaTemporanea.isEmpty()
                              ? cartella_ + QStringLiteral("/scratch")
                              : QDir::cleanPath(QDir(cartellaTemporanea).absolutePath())) {}

QString Installazione::percorso(const QString &relativo) const {
    return percorsoSenzaCaso(cartella_, relativo);
}

QString Installazione::killFile() const {
    if (!QDir().mkpath(cartellaTemporanea_))
        errore(errn::PathNotFound, "Impossibile trovare il percorso", cartellaTemporanea_);
    return cartellaTemporanea_ + QStringLiteral("/KillFile");
}

QStringList Installazione::dir(const QString &modelloRelativo) const {
    QString cartella, modello;
    dividi(modelloRelativo, cartella, modello);
    return Dir(percorso(cartella), modello);
}

void Installazione::kill(const QString &modelloRelativo) const {
    QString cartella, modello;
    dividi(modelloRelativo, cartella, modello);
    // The pattern is joined on again because Kill splits its argument itself; percorso never sees
    // the wildcards.
    Kill(percorso(cartella) + u'/' + modello);
}

QString percorsoSenzaCaso(const QString &base, const QString &relativo) {
    QString corrente = QDir::cleanPath(base);
    // Once this turns false it stays false, so the remaining components are appended as given
    // without looking at the disk.
    bool esiste = QFileInfo(corrente).isDir();
    for (const QString &c : componenti(relativo)) {
        if (c == QLatin1String(".")) continue;
        if (c == QLatin1String(".."))
            throw std::logic_error("percorso con \"..\": " + relativo.toStdString());
        const QString esatto = corrente + u'/' + c;
        if (esiste && !QFileInfo::exists(esatto)) {
            // Without Hidden, dot files would go unmatched, and without System, so would broken
            // links on Unix.
            const QStringList voci = QDir(corrente).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            const auto it = std::find_if(voci.begin(), voci.end(), [&](const QString &v) {
                return v.compare(c, Qt::CaseInsensitive) == 0;
            });
            if (it != voci.end()) {
                corrente += u'/' + *it;
                esiste = QFileInfo(corrente).isDir();
                continue;
            }
            esiste = false;
        }
        corrente = esatto;
        esiste = esiste && QFileInfo(corrente).isDir();
    }
    return corrente;
}

bool nomeFileValido(const QString &stem) {
    const QString t = stem.trimmed();
    if (t.isEmpty() || t == QLatin1String(".") || t == QLatin1String("..")) return false;
    // The loop runs on the stem as given, not on the trimmed copy, so a tab or line end at its
    // edges is still refused.
    for (QChar c : stem)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) return false;
    return true;
}

bool corrispondeModello(const QString &nome, const QString &modello) {
    // Needed because the general match would demand a dot. Only this exact pattern is special:
    // "a*.*" still needs one.
    if (modello == QLatin1String("*.*")) return true;
    return corrisponde(nome, 0, modello, 0);
}

QStringList Dir(const QString &cartella, const QString &modello) {
    QStringList out;
    const QDir d(cartella);
    if (!d.exists()) return out;
    for (const QString &n : d.entryList(QDir::Files | QDir::NoDotAndDotDot))
        if (corrispondeModello(n, modello)) out.append(n);
    // The second comparison makes the order total; without it names differing only in case would
    // come out in no fixed order, since std::sort is not stable.
    std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) {
        const int k = a.compare(b, Qt::CaseInsensitive);
        return k != 0 ? k < 0 : a < b;
    });
    return out;
}

void Kill(const QString &percorso) {
    QString cartella, modello;
    dividi(percorso, cartella, modello);
    if (cartella.isEmpty() && percorso.startsWith(u'/')) cartella = QStringLiteral("/");
    if (cartella.isEmpty()) cartella = QStringLiteral(".");
    if (!QFileInfo(cartella).isDir()) errore(errn::PathNotFound, "Impossibile trovare il percorso", percorso);
    const QStringList nomi = Dir(cartella, modello);
    if (nomi.isEmpty()) errore(errn::FileNotFound, "File non trovato", percorso);
    // The list is complete before the first removal. A failure stops the loop, and the files
    // already removed stay removed.
    for (const QString &n : nomi)
        if (!QFile::remove(cartella + u'/' + n))
            errore(errn::PathFileAccess, "Errore di accesso al percorso/file", cartella + u'/' + n);
}

void MkDir(const QString &percorso) {
    const QFileInfo info(percorso);
    if (!info.absoluteDir().exists()) errore(errn::PathNotFound, "Impossibile trovare il percorso", percorso);
    // A plain file of that name also counts as already there. Only the last folder is created,
    // hence the parent check first.
    if (info.exists() || !QDir().mkdir(percorso))
        errore(errn::PathFileAccess, "Errore di accesso al percorso/file", percorso);
}

void FileCopy(const QString &sorgente, const QString &destinazione) {
    sostituisciFile(sorgente, destinazione);
}

}  // namespace talmor
