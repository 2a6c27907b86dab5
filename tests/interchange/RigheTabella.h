#pragma once
// The rows of a table or query in a test, read back as texts.
#include <QStringList>

#include "platform/Db.h"

namespace talmor::test {

// Every row of `sorgente` (a table name or a SELECT), the named columns of each as texts joined by "|".
inline QStringList righeTabella(const Database &db, const QString &sorgente, const QStringList &colonne) {
    QStringList righe;
    for (Recordset rs = db.apriRecordset(sorgente); !rs.Eof(); rs.MoveNext()) {
        QStringList valori;
        for (const QString &c : colonne) valori << rs.campo(c).toString();
        righe << valori.join(u'|');
    }
    return righe;
}

}  // namespace talmor::test
