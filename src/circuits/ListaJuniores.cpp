/*
 * Decodes a dBase III table held in memory into text cells and lays them out as grid rows.
 * leggiDbf checks the header, collects the field widths from the descriptors and cuts each record
 * by them, while cella turns each slice into text. Failures travel as ErroreBasic up to
 * leggiListaJuniores, which turns them into a number beside a lone heading row that
 * riempiGrigliaJuniores can still show.
 */
#include "circuits/ListaJuniores.h"

#include <QDate>
#include <QFile>

#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/GridData.h"
#include "platform/Testo.h"

namespace talmor {

namespace {

constexpr int kLunghezzaDescrittore = 32;
constexpr char kFineDescrittori = 0x0D;

struct Campo {
    QString nome;
    char tipo;
    int larghezza;
};

// Lowest byte first, as dBase stores its numbers: the bytes 2C 01 give 1 * 256 + 44 = 300.
quint32 intero(const QByteArray &b, int inizio, int byte) {
    quint32 v = 0;
    for (int i = byte - 1; i >= 0; --i) v = (v << 8) | quint8(b.at(inizio + i));
    return v;
}

QString cella(const Campo &c, const QByteArray &valore) {
    switch (c.tipo) {
    case 'C': {
        // Only the end is stripped; leading blanks belong to the text, unlike in the numeric
        // fields below.
        QString t = daCp1252(valore);
        while (!t.isEmpty() && (t.back() == u' ' || t.back() == QChar(0))) t.chop(1);
        return t;
    }
    case 'N':
    case 'F': return daCp1252(valore).trimmed();
    case 'D': {
        const QDate d = QDate::fromString(QString::fromLatin1(valore), QStringLiteral("yyyyMMdd"));
        return d.isValid() ? basic::CStr(d) : QString();
    }
    case 'L': {
        const char v = valore.isEmpty() ? '?' : valore.at(0);
        if (QByteArray("TtYy").contains(v)) return QStringLiteral("Vero");
        if (QByteArray("FfNn").contains(v)) return QStringLiteral("Falso");
        return {};
    }
    default: return {};  // memo and any other kind: no text in the table itself
    }
}

}  // namespace

TabellaDbf leggiDbf(const QByteArray &byte) {
    auto errato = [] { return ErroreBasic(kErroreFormatoDbf); };
    // The minimum of 33 bytes also keeps the fixed header offsets read below within the data.
    if (byte.size() < kLunghezzaDescrittore + 1) throw errato();
    const quint8 versione = quint8(byte.at(0));
    if (versione != 0x03 && versione != 0x83) throw errato();
    const quint32 quanti = intero(byte, 4, 4);
    const int intestazione = int(intero(byte, 8, 2));
    const int lunghezzaRecord = int(intero(byte, 10, 2));
    if (intestazione > byte.size() || lunghezzaRecord < 1) throw errato();

    std::vector<Campo> campi;
    int occupati = 1;  // the deletion flag
    for (int p = kLunghezzaDescrittore;; p += kLunghezzaDescrittore) {
        if (p >= intestazione || p >= byte.size()) throw errato();
        // Tested before a whole descriptor is required, because the terminator is a single byte.
        if (byte.at(p) == kFineDescrittori) break;
        if (p + kLunghezzaDescrittore > intestazione) throw errato();
        QByteArray nome = byte.mid(p, 11);
        if (const qsizetype z = nome.indexOf('\0'); z >= 0) nome.truncate(z);
        // The width goes through quint8 so that a byte of 200 stays 200 instead of turning
        // negative.
        campi.push_back({daCp1252(nome).trimmed(), byte.at(p + 11), quint8(byte.at(p + 16))});
        occupati += campi.back().larghezza;
    }
    // Guarantees that the slices cut below stay inside their record: widths 20 and 8 need 1 + 28 =
    // 29 bytes.
    if (occupati > lunghezzaRecord) throw errato();

    TabellaDbf t;
    for (const Campo &c : campi) t.campi << c.nome;
    qint64 inizio = intestazione;
    for (quint32 r = 0; r < quanti && inizio + lunghezzaRecord <= byte.size(); ++r, inizio += lunghezzaRecord) {
        // A deleted record still uses up one of the header's count.
        if (byte.at(inizio) == '*') continue;
        QStringList celle;
        int p = int(inizio) + 1;
        for (const Campo &c : campi) {
            celle << cella(c, byte.mid(p, c.larghezza));
            p += c.larghezza;
        }
        t.record.push_back(celle);
    }
    return t;
}

ListaJuniores leggiListaJuniores(const Installazione &inst, const QString &modoOperativo) {
    ListaJuniores l;
    // Row 0 exists before anything can fail, so even an error leaves a heading row.
    l.righe.push_back({QString()});
    try {
        if (!nomeFileValido(modoOperativo)) throw ErroreBasic(errn::FileNotFound);
        QFile f(inst.percorso(QStringLiteral("fsi\\") + modoOperativo));
        if (!f.open(QIODevice::ReadOnly)) throw ErroreBasic(errn::FileNotFound);
        const TabellaDbf t = leggiDbf(f.readAll());
        l.righe[0] << t.campi;
        l.righe.reserve(t.record.size() + 1);
        for (const QStringList &r : t.record) l.righe.push_back(QStringList{QString()} + r);
    } catch (const ErroreBasic &e) {
        l.righe.resize(1);
        l.errore = e.numero();
    }
    return l;
}

void riempiGrigliaJuniores(GridData &g, const ListaJuniores &lista) {
    int colonne = 1;
    for (const QStringList &r : lista.righe) colonne = std::max(colonne, int(r.size()));
    g.setRows(std::max<int>(1, int(lista.righe.size())));
    // Two columns at least, so that one remains beside the fixed column.
    g.setCols(std::max(colonne, 2));
    g.setFixedRows(1);
    g.setFixedCols(1);
    for (int r = 0; r < int(lista.righe.size()); ++r)
        for (int c = 0; c < lista.righe[size_t(r)].size(); ++c) g.setTextMatrix(r, c, lista.righe[size_t(r)][c]);
}

}  // namespace talmor
