#include "pairing/TurnoItaliana.h"

#include <vector>

#include "core/FileDelTorneo.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"

namespace talmor {

using namespace basic;

QString funTurnoItaliana(const std::int16_t &UltimoTurno, const std::int16_t &NumeroGiocatori) {
    const int n = NumeroGiocatori;
    const int c = UltimoTurno + 1;
    if (n < 2 || n % 2 != 0 || c < 1) return {};
    const int giri = n - 1;  // rounds in a cycle
    const int meta = n / 2;

    // Which cycle the round falls in, and its position t (1 .. N - 1) in that cycle.
    int ciclo, t;
    if (c % giri == 0) {
        ciclo = c / giri;
        t = giri;
    } else {
        ciclo = c / giri + 1;
        t = c % giri;
    }

    std::vector<int> bianco(meta + 1), nero(meta + 1);  // 1-based boards
    if (t == 1) {
        for (int i = 1; i <= meta; ++i) {
            bianco[i] = i;
            nero[i] = n + 1 - i;
        }
    } else if (t % 2 != 0) {
        // Odd position: player N has Black on board 1; White runs up from (t + 1) / 2 and Black
        // down from the number below it, wrapping from 1 to N - 1.
        int v = (t + 1) / 2;
        for (int i = 1; i <= meta; ++i) bianco[i] = i + v - 1;
        nero[1] = n;
        for (int i = 2; i <= meta; ++i) {
            --v;
            if (v == 0) v = giri;
            nero[i] = v;
        }
    } else {
        // Even position: player N has White on board 1; Black runs down from (t + N) / 2 and White
        // up from the number above it, wrapping from N - 1 to 1.
        int v = (t + n) / 2;
        for (int i = 1; i <= meta; ++i) nero[i] = v + 1 - i;
        bianco[1] = n;
        for (int i = 2; i <= meta; ++i) {
            if (i + v - 1 >= n) v -= giri;
            bianco[i] = i + v - 1;
        }
    }
    if (ciclo % 2 == 0) std::swap(bianco, nero);

    QString s;
    s.reserve(6 * meta);
    for (int i = 1; i <= meta; ++i) {
        s += QString::number(bianco[i]).rightJustified(3);
        s += QString::number(nero[i]).rightJustified(3);
    }
    return s;
}

void scriviRigheTurno(const Installazione &inst, const Stato &stato, const QStringList &righe) {
    FileTestoScrittura f(FileDelTorneo::corrente(inst, stato).turno(stato.TurnoInCorso + 1),
                         FileTestoScrittura::Modo::Nuovo);
    for (const QString &r : righe) f.scriviRiga(r);
    f.chiudi();
}

bool scriviTurnoItaliana(const Installazione &inst, const Stato &stato) {
    const QString s = funTurnoItaliana(stato.TurnoInCorso, stato.NumeroGiocatori);
    if (s.isEmpty()) return false;
    QStringList righe;
    for (int i = 0; i < stato.NumeroGiocatori; ++i) righe << s.mid(3 * i, 3);
    scriviRigheTurno(inst, stato, righe);
    return true;
}

}  // namespace talmor
