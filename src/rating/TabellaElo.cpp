/*
 * Reads the rating table from its text file, keeps it in memory and answers the two lookups,
 * expected score by rating difference and performance difference by percentage. di checks the file
 * on every call and goes through leggi when its copy no longer matches; leggi has elementi split
 * and validate the items before it fills the two lists. The free functions at the end fetch the
 * table through di each time, so code with many lookups should hold the shared pointer instead.
 */
#include "rating/TabellaElo.h"

#include <algorithm>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "platform/Errore.h"
#include "platform/Percorsi.h"

namespace talmor {

namespace {

constexpr int kVociDifferenze = 101;
constexpr int kVociPercentuali = 101;
constexpr int kElementi = 3 * kVociDifferenze + 2 * kVociPercentuali;  // 505

bool separatore(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',';
}
bool bianco(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The first `quanti` items of the file as 16-bit integers. An item ends at a comma, a blank or a line
// end; blanks and line ends around a comma belong to it, so "1, 2" and "1\r\n2" are two items, while
// two commas in a row leave an empty item, which is no number.
std::vector<std::int16_t> elementi(const QByteArray &byte, int quanti) {
    std::vector<std::int16_t> r;
    r.reserve(quanti);
    qsizetype i = 0;
    const qsizetype n = byte.size();
    while (int(r.size()) < quanti) {
        while (i < n && bianco(byte[i])) ++i;
        // Checked before each item, so a comma after the last number in a short file counts as the
        // end of the data, not as an empty item.
        if (i == n) throw ErroreBasic(errn::InputPastEnd, QStringLiteral("tabella Elo incompleta"));
        const qsizetype inizio = i;
        while (i < n && !separatore(byte[i])) ++i;
        const QByteArray voce = byte.mid(inizio, i - inizio);
        while (i < n && bianco(byte[i])) ++i;
        // At most one comma is consumed per item. In "5,,7" the second comma therefore starts an
        // empty item, which is rejected below.
        if (i < n && byte[i] == ',') ++i;
        bool ok = !voce.isEmpty();
        // A sign is accepted in first place only, so "1.5" and "1-2" fail here; a lone "-" passes
        // this loop and fails in toLong.
        for (qsizetype k = 0; ok && k < voce.size(); ++k)
            ok = (voce[k] >= '0' && voce[k] <= '9') || (k == 0 && (voce[k] == '-' || voce[k] == '+'));
        const long valore = ok ? voce.toLong(&ok) : 0;
        // The range is checked before the cast, which would otherwise change the value silently.
        if (!ok || valore < -32768 || valore > 32767)
            throw ErroreBasic(errn::TypeMismatch, QStringLiteral("tabella Elo: \"") +
                                                      QString::fromLatin1(voce) +
                                                      QStringLiteral("\" non è un intero"));
        r.push_back(static_cast<std::int16_t>(valore));
    }
    return r;
}

}  // namespace

TabellaElo TabellaElo::leggi(const QString &percorso) {
    QFile f(percorso);
    if (!QFileInfo::exists(percorso)) throw ErroreBasic(errn::FileNotFound, percorso);
    if (!f.open(QIODevice::ReadOnly)) throw ErroreBasic(errn::PathFileAccess, percorso);
    const QByteArray byte = f.readAll();
    // readAll returns whatever it got when reading fails, so the error state has to be asked for
    // separately.
    if (f.error() != QFileDevice::NoError) throw ErroreBasic(errn::DeviceIO, percorso);
    const std::vector<std::int16_t> v = elementi(byte, kElementi);

    TabellaElo t;
    t.differenze_.reserve(kVociDifferenze);
    t.percentuali_.reserve(kVociPercentuali);
    int k = 0;
    // k runs on through both loops: the triples take items 0 to 302, the pairs 303 to 504.
    for (int i = 0; i < kVociDifferenze; ++i, k += 3) t.differenze_.push_back({v[k], v[k + 1], v[k + 2]});
    for (int i = 0; i < kVociPercentuali; ++i, k += 2) t.percentuali_.push_back({v[k], v[k + 1]});
    return t;
}

std::shared_ptr<const TabellaElo> TabellaElo::di(const Installazione &inst) {
    struct Copia {
        QString percorso;
        qint64 dimensione = -1;
        QDateTime modifica;
        std::shared_ptr<const TabellaElo> tabella;
    };
    // One slot for the whole process: a table from another path replaces the one held. Callers
    // that still hold the old table keep it alive through their shared pointer.
    static Copia copia;

    const QString percorso = inst.percorso(kPercorsoTabellaElo);
    const QFileInfo info(percorso);
    if (!info.exists() || !info.isFile()) throw ErroreBasic(errn::FileNotFound, percorso);
    if (copia.tabella && copia.percorso == percorso && copia.dimensione == info.size() &&
        copia.modifica == info.lastModified())
        return copia.tabella;
    // If leggi throws, the slot stays as it was and the next call checks the file again.
    auto tabella = std::make_shared<const TabellaElo>(leggi(percorso));
    copia = {percorso, info.size(), info.lastModified(), tabella};
    return tabella;
}

double TabellaElo::probabilitaAttesa(std::int16_t d) const {
    // Both ends are inclusive, so where bands overlap the earlier one wins. A stored 64 is
    // returned as 0.64.
    for (const BandaDifferenze &b : differenze_)
        if (b.basso <= d && d <= b.alto) return b.percentuale / 100.0;
    throw ErroreBasic(errn::SubscriptOutOfRange,
                      QStringLiteral("differenza %1 fuori dalla tabella Elo").arg(int(d)));
}

std::optional<int> TabellaElo::differenzaPerformance(double percentuale) const {
    // The entries are whole numbers compared exactly, so 50.0 finds the entry 50 but 66.7 finds
    // nothing. The caller has to round the percentage first.
    for (const VocePercentuale &v : percentuali_)
        if (v.percentuale == percentuale) return v.differenza;
    return std::nullopt;
}

std::int16_t differenzaElo(long long differenza) {
    return static_cast<std::int16_t>(std::clamp<long long>(differenza, -32768, 32767));
}

double funProbabilitaAttesa(const Installazione &inst, std::int16_t differenza) {
    return TabellaElo::di(inst)->probabilitaAttesa(differenza);
}

double funPerformanceDaPercentuale(const Installazione &inst, double media, double percentuale) {
    // Fetched before the test for 0, so a missing table is an error even when the result would not
    // need it.
    std::shared_ptr<const TabellaElo> t = TabellaElo::di(inst);
    if (percentuale == 0) return 0;
    std::optional<int> d = t->differenzaPerformance(percentuale);
    return d ? media + *d : 0;
}

}  // namespace talmor
