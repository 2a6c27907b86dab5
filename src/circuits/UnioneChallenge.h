#pragma once
// "Unione di due Challenges" without its widgets: a new circuit made of every tournament and player
// of a first circuit, then those of a second circuit whose key the new files do not hold yet.
// Circuits are named here by their real path without extension (the answer of a file dialog less
// ".dt2" or ".ch2"); their files are that path and ".ch2", ".pt2", ".dt2", ".mdb".
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace talmor {

// A dialog's answer as a circuit: its last four characters dropped when they are ".dt2" or ".ch2"
// in any case; otherwise the answer whole.
QString challengeDaRisposta(const QString &risposta);
// The four files of a circuit, in the order .ch2, .pt2, .dt2, .mdb.
QStringList fileDellaChallenge(const QString &challenge);
// The circuit's NomeChallenge: the part after the last separator ("\" or "/") and ".ch2".
QString nomeChallengeDaPercorso(const QString &challenge);

// The keys: a tournament's first three characters, a player's characters 35 to 39, as stored.
QByteArray chiaveTorneoChallenge(const QByteArray &record);
QByteArray chiaveGiocatoreChallenge(const QByteArray &record);
// A key that links nothing: a scheduled tournament (blank or never written), an unlinked player
// (blank, zero bytes or a code that reads 0). Records with such keys are always added.
bool chiaveVuota(const QByteArray &chiave);

// The records of `primo` in order, then each record of `secondo` whose key is empty or held by no
// record taken so far.
std::vector<QByteArray> unisciRecord(const std::vector<QByteArray> &primo, const std::vector<QByteArray> &secondo,
                                     const std::function<QByteArray(const QByteArray &)> &chiave);

// Why the merge cannot go on before anything is touched: the new circuit is one of the sources
// (paths compared without regard to case). The message to show (critical), or empty.
QString rifiutoUnione(const QString &primo, const QString &secondo, const QString &nuova);
// True when any of the new circuit's four files exists (the replacement is then asked).
bool unioneSovrascrive(const QString &nuova);

// Steps 2 to 4: the new circuit's four files deleted, then its tournament list and player file
// written from the sources (a source whose file is missing contributes nothing and is not made).
// Errors: 75 when a file cannot be deleted or written, 76 when the folder is missing.
void unisciChallenges(const QString &primo, const QString &secondo, const QString &nuova);

}  // namespace talmor
