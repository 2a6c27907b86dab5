#pragma once
// A small builder of tournaments for tests: records written through the real layouts.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "platform/Record.h"

namespace talmor::test {

class InstallazioneTemp;

struct TorneoProva {
    QString nome = QStringLiteral("Prova");
    QString titolo1, titolo2, titolo3;
    int giocatori = 0;
    int turni = 0;
    int turnoInCorso = 0;
    int turnoAttivo = 0;
    QString tipo = QStringLiteral("A");
    QString modoElo = QStringLiteral("0 ");
    QString archivioElo;
};

// Writes tornei\<nome>.dt3 (and, when `puntatore`, basi\Ultimo.plr naming it).
void scriviTorneo(const InstallazioneTemp &inst, const TorneoProva &t, bool puntatore = true);

// A tournament of four players with round 1 played: tornei\<nome>.dt3 with NomeFile `nome`, Titolo1
// the name in capitals, Swiss pairing ("S"), 4 players, TurnoInCorso and TurnoAttivo 1, no Elo
// table ("0 ") and whatever `riempi` sets; tornei\<nome>.plr with the players named `giocatori`, Elo
// 1500, 1600, 1700, 1800, where 2 beats 1 and 3 beats 4 (the first of each pair white) and, when
// `codici` is given, the k-th player's CodiceIndividuale is codici[k].
void scriviTorneoUnTurno(const InstallazioneTemp &inst, const QString &nome, const std::function<void(Record &)> &riempi,
                         const QStringList &giocatori, const QList<int> &codici = {});

// A player record with the fields a new registration gives (name, thirty "." results) and whatever
// `riempi` sets.
Record giocatore(const QString &nome, const std::function<void(Record &)> &riempi = {});
// The player file of the tournament as the program spells it (tornei\<nome>.plr).
QString fileGiocatori(const InstallazioneTemp &inst, const QString &nome);
// Writes the player file tornei\<nome>.plr from the records, in order.
void scriviGiocatori(const InstallazioneTemp &inst, const QString &nome, const std::vector<Record> &giocatori);
// Reads every record of tornei\<nome>.plr.
std::vector<Record> leggiGiocatori(const InstallazioneTemp &inst, const QString &nome);

}  // namespace talmor::test
