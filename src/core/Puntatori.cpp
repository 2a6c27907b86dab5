/*
 * Reads and rewrites the small text files that remember the current objects and the recent
 * tournaments. Reading is forgiving, since a missing or unreadable file counts as having no items,
 * while errors in writing reach the caller.
 */
#include "core/Puntatori.h"

#include <QFileInfo>

#include "core/FileDelTorneo.h"
#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"

namespace talmor {

namespace {
// Up to n items of a small text file, read item by item; a missing file gives none.
QStringList leggiVoci(const Installazione &inst, const QString &file, int n) {
    QStringList voci;
    QString p = inst.percorso(file);
    if (!QFileInfo(p).isFile()) return voci;
    try {
        FileTestoLettura f(p);
        while (voci.size() < n && !f.eof()) voci << f.leggiVoce();
    } catch (const ErroreBasic &) {
        // An unreadable file counts as missing.
    }
    return voci;
}
}  // namespace

std::optional<QString> leggiPuntatore(const Installazione &inst, const QString &file) {
    QStringList v = leggiVoci(inst, file, 1);
    // The name later becomes part of a path, so it must pass the tournament name rules, even when
    // it names an event.
    if (v.isEmpty() || v[0].isEmpty() || !FileDelTorneo::nomeTorneoValido(v[0])) return std::nullopt;
    return v[0];
}

void scriviPuntatore(const Installazione &inst, const QString &file, const QString &valore) {
    FileTestoScrittura f(inst.percorso(file));
    f.scriviRiga(valore);
    f.chiudi();
}

QStringList leggiPrecedenti(const Installazione &inst) {
    QStringList v = leggiVoci(inst, puntatori::kPrecedenti, 4);
    while (v.size() < 4) v << QString();
    return v;
}

QStringList aggiornaPrecedenti(const Installazione &inst, const QString &percorso) {
    // The old entries are read before the writer opens the same file. Three are taken, and padded
    // if fewer, so that with the new one the list has four.
    QStringList vecchi = leggiVoci(inst, puntatori::kPrecedenti, 3);
    while (vecchi.size() < 3) vecchi << QString();
    QStringList nuovi{percorso};
    nuovi << vecchi;
    FileTestoScrittura f(inst.percorso(puntatori::kPrecedenti));
    for (const QString &r : nuovi) f.scriviRiga(r);
    f.chiudi();
    return nuovi;
}

QString nomeDaPercorso(const QString &percorso) {
    // Without a separator both searches give -1 and the whole text is the name. "tornei\Prova.dt3"
    // leaves "Prova.dt3", and dropping four characters gives "Prova".
    int i = std::max(percorso.lastIndexOf(QLatin1Char('\\')), percorso.lastIndexOf(QLatin1Char('/')));
    QString nome = percorso.mid(i + 1);
    return nome.size() <= 4 ? QString() : nome.left(nome.size() - 4);
}

}  // namespace talmor
