/*
 * Reads the dates and times of the rounds from the tournament database and turns them into grid
 * text. The stored order of the rows is what ties a day to its round, since no round number is
 * read: riempiCalendario counts the days from 1 and lets celleCalendario make the texts of each
 * row.
 */
#include "reports/CalendarioGioco.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include "core/FileDelTorneo.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/GridData.h"
#include "reports/InteroTorneoItaliana.h"

namespace talmor {

using namespace basic;

std::vector<GiornoCalendario> leggiCalendario(const Installazione &inst, const Stato &stato) {
    return leggiCalendario(FileDelTorneo::corrente(inst, stato));
}

std::vector<GiornoCalendario> leggiCalendario(const FileDelTorneo &file) {
    // Database refuses a missing file with 3024 and creates nothing.
    const Database db(file.database());
    Recordset rs = db.apriRecordset(QStringLiteral("tblCalendario"));
    std::vector<GiornoCalendario> giorni;
    for (; !rs.Eof(); rs.MoveNext())
        giorni.push_back({rs.campo(QStringLiteral("Data")), rs.campo(QStringLiteral("Orario"))});
    return giorni;
}

// The type of the value decides, not its content: a date held as plain text falls to the default
// case and gives an empty cell, as Null does.
QString testoDataCalendario(const QVariant &data) {
    static const QString modello = QStringLiteral("dddd, d mmm yyyy");
    switch (data.typeId()) {
        case QMetaType::QDate:
            return Format(data.toDate(), modello);
        case QMetaType::QDateTime:
            return Format(data.toDateTime().date(), modello);
        case QMetaType::QTime:
            return Format(QDate(1899, 12, 30), modello);
        default:
            return QString();
    }
}

std::optional<QTime> orarioDelTesto(const QString &testo) {
    // The minutes need two digits, so "9:5" does not match and is later shown as stored, "ore
    // 9:5".
    static const QRegularExpression ora(QStringLiteral("^\\s*(\\d{1,2})[.:](\\d{2})(?:[.:](\\d{2}))?\\s*$"));
    const QRegularExpressionMatch m = ora.match(testo);
    if (!m.hasMatch()) return std::nullopt;
    // Without seconds the third capture is empty and toInt gives 0, so "9:30" becomes 9:30:00.
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The pattern checks digits, not ranges: "12:75" gets this far and is turned down here.
    if (!t.isValid()) return std::nullopt;
    return t;
}

QString testoOrarioCalendario(const QVariant &orario) {
    if (orario.isNull()) return QString();
    const QString testo = orario.toString();
    if (Trim(testo).isEmpty()) return QString();
    if (const std::optional<QTime> t = orarioDelTesto(testo))
        return QStringLiteral("ore ") + Format(*t, QStringLiteral("Short Time"));
    return QStringLiteral("ore ") + testo;
}

QStringList celleCalendario(int turno, const GiornoCalendario &giorno) {
    return {testoTurnoNumero(turno), testoDataCalendario(giorno.data), testoOrarioCalendario(giorno.orario)};
}

void riempiCalendario(const std::vector<GiornoCalendario> &giorni, GridData &g) {
    g.setCols(4);
    g.setRows(int(giorni.size()) + 1);
    g.setFixedRows(1);
    g.setFormatString(kFormatoCalendario);
    for (int k = 1; k <= int(giorni.size()); ++k) {
        const QStringList celle = celleCalendario(k, giorni[k - 1]);
        // Cells start at column 1. For k = 2 the day is giorni[1], and its date, celle[1], goes to
        // row 2, column 2.
        for (int c = 0; c < celle.size(); ++c) g.setTextMatrix(k, c + 1, celle[c]);
    }
}

}  // namespace talmor
