#pragma once
// The Italo-Swiss pairing of the next round (tournament type "A").
//
// Round 1 pairs the players in their starting order: 1 against 2, 3 against 4, ... From round 2 on
// the procedure of the working table pairs by score: the top scorer still free meets the next free
// player of the same score whom he has not met, falling to lower scores in half-point steps; a
// player without an opponent undoes a growing number of the boards made just before him; colours
// are decided afterwards from the two players' colour histories.
//
// The procedure can reach a dead end although a pairing without rematches exists. It stays the
// first try; when it dead-ends, a complete search pairs the round (players taken in score order, each
// meeting the closest score still possible without a rematch, the colour histories as a preference
// among equal scores) and finds a pairing whenever one exists. An odd number of active players is
// completed by the withdrawn player with the lowest pairing number; with nobody withdrawn it cannot
// be paired.
#include <QString>
#include <vector>

#include "pairing/FileTurno.h"

namespace talmor {

class Installazione;
class Record;
struct Stato;

// One player as the pairing reads him from his record.
struct GiocatoreItaloSvizzero {
    std::vector<int> avversari;  // opponent of rounds 1, 2, ... (0 for none), as SorteggioAvversario
    QString colori;              // Colore: round r at index r - 1; "b" White, "n" Black, others no game
    double punti = 0;            // TotalePunti
    bool ritirato = false;       // Ritirato "R"
};

struct AccoppiamentoItaloSvizzero {
    std::vector<Scacchiera> scacchiere;  // boards 1 to Int(N/2), 0 against 0 for an empty board
    bool ricercaCompleta = false;        // the procedure dead-ended and the complete search paired
    QString errore;                      // not empty: no pairing, and the reason
};

// Pairs round turnoInCorso + 1 (turnoInCorso 0 to 29) of the players giocatori[0] (pairing number 1) to giocatori[N - 1].
// inizioScansione is the pairing number where the search for the first top player begins (the
// (N - 1)-th number of the previous round file; outside 1..N the search begins at 1).
AccoppiamentoItaloSvizzero accoppiaItaloSvizzero(const std::vector<GiocatoreItaloSvizzero> &giocatori,
                                                 int turnoInCorso, int inizioScansione);

// The colours of one board of the procedure: `primo` is the player who was placed first (the top
// player), `secondo` his opponent; returns the board White first. Either may be 0 (no player).
Scacchiera coloriScacchiera(const std::vector<GiocatoreItaloSvizzero> &giocatori, int turnoInCorso, int primo,
                            int secondo);

// The pairing of round TurnoInCorso + 1 of the current tournament, from its player file (records 1
// to NumeroGiocatori) and the previous round file, written into the round file of that round. Changes
// no player record and nothing of the state. The main window's subAccoppiamentoItaloSvizzero runs it,
// shows "Fine torneo!" or the message, or else runs the store step subVediTurnoDopoAccoppiamento.
struct EsitoItaloSvizzero {
    enum class Tipo {
        Accoppiato,  // the round file is written
        FineTorneo,  // TurnoInCorso has reached NumeroTurni: nothing written
        Impossibile  // no pairing: `messaggio` says why, nothing written
    };
    Tipo tipo = Tipo::Accoppiato;
    QString messaggio;
    std::vector<Scacchiera> scacchiere;
    bool ricercaCompleta = false;
};
EsitoItaloSvizzero accoppiamentoItaloSvizzero(const Installazione &inst, const Stato &stato);

// A player record's fields as the pairing reads them, rounds 1 to turnoInCorso.
GiocatoreItaloSvizzero giocatoreDaRecord(const Record &giocatore, int turnoInCorso);

}  // namespace talmor
