/*
 * Follows the event pointer to its database and lists the member tournaments, turning a missing
 * pointer, a missing file or a database error into a missing result.
 */
#include "core/Manifestazione.h"

#include <QFileInfo>

#include "core/Puntatori.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"

namespace talmor {

std::optional<QStringList> membriManifestazione(const Installazione &inst) {
    std::optional<QString> evento = leggiPuntatore(inst, puntatori::kUltimaManifestazione);
    if (!evento) return std::nullopt;
    QString percorso = inst.percorso(QStringLiteral("Festival\\") + *evento + QStringLiteral(".mdb"));
    if (!QFileInfo(percorso).isFile()) return std::nullopt;
    try {
        Database db(percorso);
        Recordset rs = db.apriRecordset(QStringLiteral("tblNomeFileTornei"));
        QStringList membri;
        for (; !rs.Eof(); rs.MoveNext()) membri << rs.campo(QStringLiteral("NomeFile")).toString();
        return membri;
    } catch (const ErroreBasic &) {
        // Names gathered before a failure are dropped, so the caller gets either the whole list or
        // none.
        return std::nullopt;
    }
}

}  // namespace talmor
