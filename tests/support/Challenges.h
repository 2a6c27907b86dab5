#pragma once
// A small builder of circuits for tests: players, tournaments, base data, the pointer and the
// database, written through the real layouts and writers.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Record.h"

namespace talmor::test {

class InstallazioneTemp;

struct ChallengeProva {
    QString nome = QStringLiteral("prova");  // the circuit's name, without ".ch2"
    QString titolo1, titolo2, titolo3;
    int giocatori = 0;                       // players "GIOCATORE 1" ... with codes 1, 2 ...
    std::vector<Record> recordGiocatori;     // used instead of `giocatori` when not empty
    std::vector<Record> tornei;              // records of the tournament list (RecordTorneo)
    int gareValide = 4;
    int giocatoriCircolo = 3;
    QString archivioElo = QStringLiteral("vescora");
    QString tipoTabellaElo = QStringLiteral("Tabella Intera");
    // The lines of the base data as written, in place of the ones made from the values above.
    std::optional<QStringList> righeDatiBase;
    bool puntatore = true;                   // basi\ultimo.ch2 names the circuit
    bool database = false;                   // Challenges\<nome>.mdb copied from the template
};

// A circuit player with name and code and whatever `riempi` sets; every other field never written.
Record giocatoreChallenge(const QString &nome, int codice, const std::function<void(Record &)> &riempi = {});
// A circuit player with the named fields set as text (set: padded, cut) and entries 1, 2 ... of
// RisultatiGara holding the given performances in their first 4 characters, the rest blank.
Record giocatoreChallengeCon(const QString &nome, int codice,
                             const std::vector<std::pair<const char *, QString>> &campi,
                             const QStringList &performance = {});
// A record of the circuit's list of tournaments (RecordTorneo) with idTorneo, DataInizio, Provincia
// and NomeFile set, every other field never written.
Record voceTorneoChallenge(const QString &codice, const QString &data, const QString &provincia, const QString &nome);
// Adds a club to table Circoli of the installation's local archive.
void aggiungiCircoloArchivio(const InstallazioneTemp &inst, const QString &sigla, const QString &nome);
// Writes the circuit's files.
void scriviChallenge(const InstallazioneTemp &inst, const ChallengeProva &c);
// Reads every record of Challenges\<nome>.ch2.
std::vector<Record> leggiGiocatoriChallenge(const InstallazioneTemp &inst, const QString &nome);

}  // namespace talmor::test
