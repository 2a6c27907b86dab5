#pragma once
// Late entrants: players registered after the first round was paired are added to that round, the
// field renumbered by rating (Swiss) or kept as registered (Italo-Swiss), an odd field completed by a
// dummy player "ZZ FORFAIT".
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include "core/Stato.h"
#include "platform/Record.h"

namespace talmor {

class Installazione;

// The dummy that makes the field even: withdrawn and rated 0 for the Swiss ending, name, category and
// province only for the Italo-Swiss one; every other byte 0.
Record fittizioSvizzero();
Record fittizioItaloSvizzero();

// Writes NumeroGiocatori (digits, no blank) into the field of the tournament record, and nothing else.
void scriviNumeroGiocatori(const Installazione &inst, const Stato &stato);

// "Svizzero": TurnoInCorso 0 in the state, the dummy appended when the field is odd, every record's
// PosizioneOriginale set to its number, the records in descending order of the greater of EloCorrente
// and EloFide (equal keys keep their order), the round file of round 1 rewritten in the new numbers
// with the players from m + 1 paired two by two in registration order, and NumeroGiocatori written.
void inserisciRitardatariSvizzero(const Installazione &inst, Stato &stato, int m);
// "Italo Svizzero": nobody renumbered; the first m numbers of the round file of round 1 kept and the
// players from m + 1 paired two by two after them.
void inserisciRitardatariItaloSvizzero(const Installazione &inst, Stato &stato, int m);
// "Rinuncia" without the screen: NumeroGiocatori back to m, the player file compacted to m records,
// NumeroGiocatori written.
void rinunciaRitardatari(const Installazione &inst, Stato &stato, int m);

// The files that an ending writes: the player file, the round file of round 1 and the tournament
// record; kept byte for byte before it and put back when the round is not stored after it.
QStringList fileDeiRitardatari(const Installazione &inst, const Stato &stato);

}  // namespace talmor
