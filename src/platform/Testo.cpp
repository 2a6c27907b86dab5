/*
 * Converts text both ways through one 32-entry table: decoding indexes it by the byte, encoding
 * searches it for the character, and codes outside 0x80-0x9F keep their own value. The
 * whole-string conversions loop over the two single-character functions, so a change to the table
 * alters both directions together.
 */
#include "platform/Testo.h"

namespace talmor {

namespace {

// Characters of the bytes 0x80-0x9F; the undefined ones keep their own code.
constexpr char16_t alti[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

QChar carattereCp1252(unsigned char codice) {
    if (codice >= 0x80 && codice <= 0x9F) return QChar(alti[codice - 0x80]);
    return QChar(char16_t(codice));
}

int codiceCp1252(QChar c) {
    const char16_t u = c.unicode();
    // U+0080 to U+009F must go through the table: U+0081 is found at index 1 and gives 0x81, but
    // U+0080 is no entry and gives -1.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (alti[i] == u) return 0x80 + i;
    return -1;
}

bool inCp1252(const QString &testo) {
    for (QChar c : testo)
        if (codiceCp1252(c) < 0) return false;
    return true;
}

QByteArray aCp1252(const QString &testo) {
    QByteArray r;
    r.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        const int k = codiceCp1252(c);
        if (k >= 0) {
            r.append(char(k));
            continue;
        }
        r.append('?');
        // One "?" for a whole surrogate pair (one code point).
        if (c.isHighSurrogate() && i + 1 < testo.size() && testo[i + 1].isLowSurrogate()) ++i;
    }
    return r;
}

QString daCp1252(const char *byte, qsizetype n) {
    // The characters start out undefined, so the loop has to write all n of them.
    QString r(n, Qt::Uninitialized);
    QChar *d = r.data();
    for (qsizetype i = 0; i < n; ++i) d[i] = carattereCp1252(static_cast<unsigned char>(byte[i]));
    return r;
}

QString senzaNul(const QString &testo) {
    // Text without NULs returns as a shared copy, with no new buffer.
    if (!testo.contains(QChar(0))) return testo;
    QString r = testo;
    r.remove(QChar(0));
    return r;
}

QString daCp1252(const QByteArray &byte) {
    return daCp1252(byte.constData(), byte.size());
}

}  // namespace talmor
