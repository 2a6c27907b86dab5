/*
 * Holds the fixed table of tournament types and the search by letter. Callers get references into
 * static data, built at the first call and unchanged afterwards, so they can keep them while the
 * program runs.
 */
#include "core/TipiTorneo.h"

namespace talmor {

namespace {
using A = Accoppiamento;
using S = Spareggio;
}  // namespace

const std::vector<TipoTorneo> &tipiAccoppiamento() {
    // The columns are independent of each other, so one cannot be derived from another. E and F
    // score with Buchholz although their pairing is not supported; U ends the pairing silently
    // where B gives the message; T has an icon but no homologation name. For U the list text and
    // the description also differ.
    static const std::vector<TipoTorneo> tipi = {
        {QChar('A'), QStringLiteral("A - Individuale Italo Svizzero"),
         QStringLiteral("A - Individuale Italo Svizzero"), false, S::Buchholz, A::ItaloSvizzero,
         QStringLiteral("itasvi.ico"), QStringLiteral("Individuale Italo Svizzero")},
        {QChar('B'), QStringLiteral("B - Individuale Scheveningen"),
         QStringLiteral("B - Individuale Scheveningen"), false, S::Nessuno, A::NonSupportato, QString(),
         QString()},
        {QChar('C'), QStringLiteral("C - Individuale Eliminazione pura senza rientro"),
         QStringLiteral("C - Individuale Eliminazione pura senza rientro"), false, S::Nessuno,
         A::NonSupportato, QString(), QString()},
        {QChar('D'), QStringLiteral("D - Individuale Eliminazione pura con rientro"),
         QStringLiteral("D - Individuale Eliminazione pura con rientro"), false, S::Nessuno, A::NonSupportato,
         QString(), QString()},
        {QChar('E'), QStringLiteral("E - Squadre all'italiana"), QStringLiteral("E - Squadre all'italiana"),
         true, S::Buchholz, A::NonSupportato, QString(), QString()},
        {QChar('F'), QStringLiteral("F - Squadre italo-svizzero"),
         QStringLiteral("F - Squadre italo-svizzero"), true, S::Buchholz, A::NonSupportato, QString(),
         QString()},
        {QChar('I'), QStringLiteral("I - Individuale Italiana"), QStringLiteral("I - Individuale Italiana"),
         false, S::SonnebornBerger, A::Italiana, QStringLiteral("flag_ita.ico"),
         QStringLiteral("Individuale Italiana")},
        {QChar('S'), QStringLiteral("S - Individuale Svizzero"), QStringLiteral("S - Individuale Svizzero"),
         false, S::Buchholz, A::Svizzero, QStringLiteral("flag_svi.ico"),
         QStringLiteral("Individuale Svizzero")},
        {QChar('T'), QStringLiteral("T - Ind.Svizzero Accelerato"),
         QStringLiteral("T - Ind.Svizzero Accelerato"), false, S::Nessuno, A::SvizzeroAccelerato,
         QStringLiteral("flag_svi.ico"), QString()},
        {QChar('U'), QStringLiteral("U - Ind.Svizz.Iper-Accelerato"),
         QStringLiteral("U - Ind.Svizzero Iper-Accelerato"), false, S::Nessuno, A::Nessuno, QString(),
         QString()},
    };
    return tipi;
}

const TipoTorneo &tipoTorneo(const QString &lettera) {
    // Static because a reference to it is returned. Its NUL letter lets a caller tell it from a
    // real type.
    static const TipoTorneo sconosciuto{QChar(),    QString(),        QString(), false,
                                        S::Nessuno, A::NonSupportato, QString(), QString()};
    // Also guards the index below against an empty text. Longer texts are refused even when their
    // first letter is known.
    if (lettera.size() != 1) return sconosciuto;
    for (const TipoTorneo &t : tipiAccoppiamento())
        if (t.lettera == lettera[0]) return t;
    return sconosciuto;
}

QString testoTipoAccoppiamento(QChar lettera) {
    // A single character always passes the length test, so an unknown letter falls through to the
    // empty text of the unknown entry.
    return tipoTorneo(QString(lettera)).testo;
}

}  // namespace talmor
