#pragma once
// The pointer files under basi\ that name the current object of each area (one line each), and the
// recent list basi\Precedenti.txt (up to four tournament paths, newest first).
#include <QString>
#include <QStringList>

#include <optional>

namespace talmor {

class Installazione;

namespace puntatori {
inline const QString kUltimoTorneo = QStringLiteral("basi\\Ultimo.plr");
inline const QString kUltimoSquadre = QStringLiteral("basi\\UltimoSquadre.plr");
inline const QString kUltimaManifestazione = QStringLiteral("Basi\\Ultimo.fst");
inline const QString kPrecedenti = QStringLiteral("basi\\Precedenti.txt");
}  // namespace puntatori

// The name in a pointer file: its first comma-separated item. Missing when the file is missing or
// empty, or when the name is not a valid file name (it goes into paths).
std::optional<QString> leggiPuntatore(const Installazione &inst, const QString &file);
// Rewrites the pointer file with the one line `valore`.
void scriviPuntatore(const Installazione &inst, const QString &file, const QString &valore);

// The four entries of the recent list, read item by item; missing ones are empty.
QStringList leggiPrecedenti(const Installazione &inst);
// Puts `percorso` at the top of the recent list, keeping the first three old entries; returns the
// four new entries as written.
QStringList aggiornaPrecedenti(const Installazione &inst, const QString &percorso);

// The stem of the tournament in a chosen path: the part after its last "\" or "/", without its last
// four characters (a point and a three-letter extension).
QString nomeDaPercorso(const QString &percorso);

}  // namespace talmor
