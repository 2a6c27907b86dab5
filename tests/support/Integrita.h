#pragma once
// SQLite's integrity check of a database, run on the program's own connection (with its collation).
#include <sqlite3.h>

#include <QString>

#include "platform/Db.h"
#include "platform/DbConnessione.h"

namespace talmor::test {

// The first line of PRAGMA integrity_check: "ok" when every table and index is whole.
inline QString integrita(const Database &db) {
    Istruzione i(db.connessione(), QStringLiteral("PRAGMA integrity_check"));
    if (!i.passo()) return QString();
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(i.s(), 0)));
}

}  // namespace talmor::test
