#pragma once
// Small fixtures of the official lists for the tests: national and rapid records, FIDE lines, and
// the rows of a table as text.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/Db.h"
#include "platform/TabellaModel.h"

namespace talmor::test {

// The fields of a RecordEloFSI that the imports read; each is written at its offset, blank-padded.
struct Fsi {
    const char *nome = "";
    const char *provincia = "";
    const char *categoria = "";
    const char *elo = "";
    const char *kappa = "";
    const char *fide = "";
    const char *nascita = "";
    const char *lista = "";
    const char *codice = "";
};

inline QByteArray recordFsi(const Fsi &f) {
    QByteArray r(100, ' ');
    const auto metti = [&](int offset, int larghezza, const char *v) {
        r.replace(offset, larghezza, QByteArray(v).leftJustified(larghezza, ' ', true));
    };
    metti(0, 25, f.nome);
    metti(25, 3, f.provincia);
    metti(28, 2, f.categoria);
    metti(32, 4, f.elo);
    metti(36, 2, f.kappa);
    metti(38, 4, f.fide);
    metti(45, 6, f.nascita);
    metti(52, 6, f.lista);
    metti(58, 20, f.codice);
    return r;
}

// A line of the FIDE list with its columns moved by the number's size as the list does: name from
// 8 + s, title 39 + s, federation 41 + s, rating 44 + s, games 48 + s, birth day, month and year
// 51 + s, 53 + s, 55 + s, flag 60 + s. The columns hold once the commas are taken out: a comma in the
// name comes on top of its 30 characters.
struct Fide {
    const char *id = "";
    const char *nome = "";
    const char *titolo = "";
    const char *nazione = "";
    const char *elo = "";
    const char *partite = "";
    const char *nascita = "";  // six characters: day, month, year
    const char *flag = "";
};

inline QByteArray rigaFide(const Fide &f) {
    const double n = QByteArray(f.id).trimmed().toDouble();
    const int s = n > 9999999 ? 1 : n < 1000000 ? -1 : 0;
    QByteArray r(60 + s, ' ');
    const auto metti = [&](int posizione, int larghezza, const char *v) {
        r.replace(posizione + s - 1, larghezza, QByteArray(v).leftJustified(larghezza, ' ', true));
    };
    r.replace(0, int(qstrlen(f.id)), f.id);
    const QByteArray nome = QByteArray(" ") + f.nome;
    metti(8, 30, QByteArray(nome).replace(",", "").constData());
    metti(39, 2, f.titolo);
    metti(41, 3, f.nazione);
    metti(44, 4, f.elo);
    metti(48, 3, f.partite);
    metti(51, 6, f.nascita);
    metti(60, 1, f.flag);
    if (const int v = int(nome.indexOf(',')); v >= 0 && v < 30) r.insert(7 + s + v, ',');
    return r;
}

// Every row of a table in table order, the named columns as shown text joined by "|" (Null as "<N>").
inline QStringList righe(const Database &db, const QString &tabella, const QStringList &colonne) {
    QStringList out;
    for (Recordset rs = db.apriRecordset(tabella); !rs.Eof(); rs.MoveNext()) {
        QStringList r;
        for (const QString &c : colonne) {
            const QVariant v = rs.campo(c);
            r << (v.isValid() ? TabellaModel::testo(v) : QStringLiteral("<N>"));
        }
        out << r.join(u'|');
    }
    return out;
}

}  // namespace talmor::test
