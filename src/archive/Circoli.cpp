/*
 * Finds an unused two-letter club code and turns a search choice into SQL with its bound value.
 * Only the code search reads the database; the record source is just built here for the caller to
 * open.
 */
#include "archive/Circoli.h"

#include <QSet>

#include "platform/Db.h"

namespace talmor {

std::optional<QString> codiceLiberoCircolo(const Database &archivio) {
    // Upper-cased, so a stored "ab" also blocks AB. With AA, ab and AD taken, the result is AC.
    QSet<QString> presi;
    for (Recordset rs = archivio.apriRecordset(QStringLiteral("SELECT SiglaCircolo FROM Circoli")); !rs.Eof();
         rs.MoveNext())
        presi.insert(rs.campo(0).toString().toUpper());
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b) {
            const QString codice = QString(QChar(a)) + QChar(b);
            if (!presi.contains(codice)) return codice;
        }
    return std::nullopt;
}

SorgenteCircoli sorgenteCircoli(RicercaCircoli ricerca, const QString &testo) {
    // "MI" becomes "MI*", a match on the beginning of the field; an empty text leaves "*" alone.
    const QVariantList motivo = {testo + u'*'};
    switch (ricerca) {
        case RicercaCircoli::Codice:
            return {QStringLiteral("SELECT * FROM Circoli WHERE SiglaCircolo LIKE ?"), motivo};
        case RicercaCircoli::Provincia:
            return {QStringLiteral("SELECT * FROM Circoli WHERE ProvinciaCircolo LIKE ?"), motivo};
        case RicercaCircoli::Regione:
            // The inner join drops clubs whose province has no row in ProvReg.
            return {QStringLiteral("SELECT * FROM Circoli INNER JOIN ProvReg ON ProvReg.Sigla = Circoli.ProvinciaCircolo "
                                   "WHERE Regione LIKE ? ORDER BY ProvinciaCircolo"),
                    motivo};
        case RicercaCircoli::Tutti:
            break;
    }
    // Tutti gives the bare table name and no parameters.
    return {QStringLiteral("Circoli"), {}};
}

int lunghezzaRicercaCircoli(RicercaCircoli ricerca) {
    switch (ricerca) {
        case RicercaCircoli::Codice:
        case RicercaCircoli::Provincia:
            return 2;
        case RicercaCircoli::Regione:
            return 20;
        case RicercaCircoli::Tutti:
            break;
    }
    return 1;
}

}  // namespace talmor
