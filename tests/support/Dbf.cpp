/*
 * Builds a dBase III table in memory: a header, one 32-byte descriptor per field, then rows of
 * fixed width, with each offset worked out from the field list.
 */
#include "support/Dbf.h"

#include "platform/Testo.h"

namespace talmor::test {

namespace {
void intero(QByteArray &b, int posizione, quint32 v, int byte) {
    for (int i = 0; i < byte; ++i) b[posizione + i] = char((v >> (8 * i)) & 0xFF);
}
}  // namespace

QByteArray dbf(const std::vector<CampoDbf> &campi, const std::vector<RecordDbf> &righe) {
    // Two fields give 32 + 64 + 1 = 97 bytes, the last of them for the closing 0x0D.
    const int intestazione = 32 + 32 * int(campi.size()) + 1;
    int lunghezzaRecord = 1;
    for (const CampoDbf &c : campi) lunghezzaRecord += c.larghezza;
    QByteArray b(intestazione, '\0');
    b[0] = 0x03;
    b[1] = 126;  // last update 2026-12-21
    b[2] = 12;
    b[3] = 21;
    intero(b, 4, quint32(righe.size()), 4);
    intero(b, 8, quint32(intestazione), 2);
    intero(b, 10, quint32(lunghezzaRecord), 2);
    for (size_t i = 0; i < campi.size(); ++i) {
        const int p = 32 + 32 * int(i);
        // Cutting at 10 leaves the eleventh byte zero, which ends the name.
        const QByteArray nome = aCp1252(campi[i].nome).left(10);
        for (int k = 0; k < nome.size(); ++k) b[p + k] = nome[k];
        b[p + 11] = campi[i].tipo;
        b[p + 16] = char(campi[i].larghezza);
    }
    b[intestazione - 1] = 0x0D;
    for (const RecordDbf &r : righe) {
        b += r.eliminato ? '*' : ' ';
        for (size_t i = 0; i < campi.size(); ++i) {
            const QString v = int(i) < r.valori.size() ? r.valori[int(i)] : QString();
            const QByteArray t = aCp1252(v).left(campi[i].larghezza);
            // The cut above keeps this length from going negative; a row with too few values gets
            // blanks for the rest.
            const QByteArray riempimento(campi[i].larghezza - t.size(), ' ');
            b += campi[i].tipo == 'N' ? riempimento + t : t + riempimento;
        }
    }
    b += char(0x1A);
    return b;
}

}  // namespace talmor::test
