/*
 * Merges two circuits into a third by copying raw records and comparing only the bytes of their
 * keys. unisciChallenges loads both sources, lets unisciRecord join the tournaments and the
 * players separately, deletes the files of the new circuit and then writes the two results. It
 * makes no check of its own on the names, so rifiutoUnione and unioneSovrascrive have to be
 * consulted before it.
 */
#include "circuits/UnioneChallenge.h"

#include <QFile>
#include <QFileInfo>

#include <unordered_set>

#include "circuits/Challenge.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"

namespace talmor {

namespace {

// The start is counted from 0, so 34 is the 35th character of the record.
constexpr int kInizioCodiceGiocatore = 34, kLarghezzaCodiceGiocatore = 5;
constexpr int kLarghezzaCodiceTorneo = 3;

QString conEstensione(const QString &challenge, const char *estensione) {
    return challenge + QLatin1String(estensione);
}

// Every record of the file, none when it is missing (nothing is made).
std::vector<QByteArray> leggiTutti(const QString &percorso) {
    std::vector<QByteArray> record;
    if (!QFileInfo(percorso).isFile()) return record;
    FileCasuale f(percorso, kLunghezzaRecordChallenge, FileCasuale::Apertura::SoloEsistente);
    const int n = f.numeroRecord();
    record.reserve(size_t(n));
    for (int i = 1; i <= n; ++i) record.push_back(f.leggi(i));
    return record;
}

void scriviTutti(const QString &percorso, const std::vector<QByteArray> &record) {
    FileCasuale f(percorso, kLunghezzaRecordChallenge);
    for (size_t i = 0; i < record.size(); ++i) f.scrivi(int(i + 1), record[i]);
}

}  // namespace

// Only the comparison is in lower case; the name keeps its letters, so "Estate.CH2" gives
// "Estate".
QString challengeDaRisposta(const QString &risposta) {
    const QString coda = risposta.right(4).toLower();
    if (coda == QLatin1String(".dt2") || coda == QLatin1String(".ch2")) return risposta.left(risposta.size() - 4);
    return risposta;
}

// unisciChallenges picks files by position, 0 for the players and 1 for the tournaments, so this
// order must not change.
QStringList fileDellaChallenge(const QString &challenge) {
    return {conEstensione(challenge, ".ch2"), conEstensione(challenge, ".pt2"), conEstensione(challenge, ".dt2"),
            conEstensione(challenge, ".mdb")};
}

QString nomeChallengeDaPercorso(const QString &challenge) {
    const qsizetype separatore = std::max(challenge.lastIndexOf(u'\\'), challenge.lastIndexOf(u'/'));
    return challenge.mid(separatore + 1) + QStringLiteral(".ch2");
}

QByteArray chiaveTorneoChallenge(const QByteArray &record) { return record.left(kLarghezzaCodiceTorneo); }

QByteArray chiaveGiocatoreChallenge(const QByteArray &record) {
    return record.mid(kInizioCodiceGiocatore, kLarghezzaCodiceGiocatore);
}

bool chiaveVuota(const QByteArray &chiave) {
    QByteArray c = chiave;
    // trimmed does not remove zero bytes, so they are turned into blanks first; a key never
    // written then counts as empty.
    c.replace('\0', ' ');
    c = c.trimmed();
    if (c.isEmpty()) return true;
    // A code that reads 0 links no player ("0", "00"); a tournament code is never all digits 0
    // unless the list proposes "000", which the readers take as a code like any other.
    return chiave.size() == kLarghezzaCodiceGiocatore && basic::Val(QString::fromLatin1(c)) == 0 &&
           c.count('0') == c.size();
}

std::vector<QByteArray> unisciRecord(const std::vector<QByteArray> &primo, const std::vector<QByteArray> &secondo,
                                     const std::function<QByteArray(const QByteArray &)> &chiave) {
    std::vector<QByteArray> uniti = primo;
    uniti.reserve(primo.size() + secondo.size());
    std::unordered_set<QByteArray> chiavi;
    chiavi.reserve(primo.size() + secondo.size());
    // Records of the first circuit are all kept, even when they share a key; their keys are only
    // noted here.
    for (const QByteArray &r : primo) chiavi.insert(chiave(r));
    for (const QByteArray &r : secondo) {
        const QByteArray k = chiave(r);
        // insert reports true only for a new key, so repeats within the second circuit are dropped
        // too. With 001 and 002 in the first and 002, 003, 003 and a blank in the second, the
        // result is 001, 002, 003 and the blank.
        if (chiaveVuota(k) || chiavi.insert(k).second) uniti.push_back(r);
    }
    return uniti;
}

QString rifiutoUnione(const QString &primo, const QString &secondo, const QString &nuova) {
    auto uguale = [&nuova](const QString &origine) {
        // Both paths are made absolute first, so a relative and a full name of the same circuit
        // are recognised as equal.
        return QFileInfo(origine).absoluteFilePath().compare(QFileInfo(nuova).absoluteFilePath(), Qt::CaseInsensitive) == 0;
    };
    if (uguale(primo) || uguale(secondo))
        return QStringLiteral("Attenzione - Challenge di destinazione uguale a una di origine\nNon si può proseguire");
    return {};
}

bool unioneSovrascrive(const QString &nuova) {
    for (const QString &f : fileDellaChallenge(nuova))
        if (QFileInfo::exists(f)) return true;
    return false;
}

void unisciChallenges(const QString &primo, const QString &secondo, const QString &nuova) {
    const QStringList da1 = fileDellaChallenge(primo), da2 = fileDellaChallenge(secondo);
    const QStringList a = fileDellaChallenge(nuova);
    // Both sources read before anything of the new circuit is touched.
    const std::vector<QByteArray> tornei = unisciRecord(leggiTutti(da1[1]), leggiTutti(da2[1]), chiaveTorneoChallenge);
    const std::vector<QByteArray> giocatori =
        unisciRecord(leggiTutti(da1[0]), leggiTutti(da2[0]), chiaveGiocatoreChallenge);
    // All four files go, although only .pt2 and .ch2 are written again, so no .dt2 or .mdb of a
    // replaced circuit stays beside the new records. A failed deletion stops the merge before
    // anything is written, but files already deleted are gone.
    for (const QString &f : a)
        if (QFileInfo::exists(f) && !QFile::remove(f)) throw ErroreBasic(errn::PathFileAccess);
    scriviTutti(a[1], tornei);
    scriviTutti(a[0], giocatori);
}

}  // namespace talmor
