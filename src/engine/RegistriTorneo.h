#pragma once
// The tournament's own records, read beside the exchange files where a file cannot tell the engine
// what the Swiss rules need: the KVT file shows a forfeit as a game, the Ondrel files carry no
// withdrawal mark, and neither carries a bye asked for the round to be paired.
//
// The bridges write the exchange files in the folders kvt\ and ondrel\ of the installation; the
// tournament's files lie in its folder tornei\, the current tournament named by basi\Ultimo.plr.
// The engine only reads them, and uses them only when they are the same players with the same
// opponents as the exchange file: otherwise it pairs from the exchange file alone.
#include <QChar>
#include <QString>

#include <optional>
#include <vector>

#include "engine/StoriaGiocatori.h"

namespace talmor::engine {

// One round of a player as his record holds it.
struct TurnoRegistrato {
    int avversario = 0;  // the round's SorteggioAvversario entry; 0 for "000" and for anything not a number
    QChar colore;        // the round's Colore character
    QChar risultato;     // the round's Risultato character (a CodiceRisultato)
};

struct GiocatoreRegistrato {
    QString nome;                        // CognomeNome as stored
    bool ritirato = false;               // Ritirato "R"
    std::vector<TurnoRegistrato> turni;  // rounds 1 to 30
};

// Players 1 to `giocatori` of the current tournament of the installation whose folder holds
// `cartellaScambio` (the engine's folder kvt or ondrel): the tournament named by basi\Ultimo.plr,
// its player file tornei\<nome>.plr. Missing when the pointer, a valid name in it or the player
// file is missing, or the file holds fewer records.
std::optional<std::vector<GiocatoreRegistrato>> registriTorneoCorrente(const QString &cartellaScambio, int giocatori);

// Whether the records are the exchange file's players: one record a player, in order, the same
// name (the record's CognomeNome cut to `larghezzaNome` characters, the blanks after either
// ignored) and, in every round of the file, the same opponent.
// `nomi` are the file's names in the order of `storie`.
bool stessiGiocatori(const std::vector<GiocatoreRegistrato> &registri, const std::vector<StoriaGiocatore> &storie,
                     const std::vector<QString> &nomi, int larghezzaNome);

// The round as the rules count it, from a record's round: with an opponent, a forfeit ("a" or "A"
// won, "b" or "B" lost) or else a game with the record's colour; without one, a bye the pairing
// gave for a win's points ("A", "1"), a half-point bye ("½", "x"), or an absence.
TurnoStorico turnoDaRegistro(const TurnoRegistrato &t);

// The dummy of an odd field (a player named as one: pairing/Sorteggi.h nomeFittizio) is not a
// player: he is not paired, and a round against him is the bye the pairing gave his opponent
// (points as scored, no colour, no meeting). `nomi` are the players' names in the order of
// `storie`. Returns the dummy's pairing number, the lowest when there are more; 0 when none.
int togliFittizio(std::vector<StoriaGiocatore> &storie, const std::vector<QString> &nomi);

// The file's history completed from the records (stessiGiocatori holds): each player withdrawn as
// his record says, each round of the file counted as his record counts it (turnoDaRegistro), and
// a bye asked for round `turno` ("½", "A" or "B" already in that round of his record, no opponent)
// takes him out of that round (he is then marked `ritirato`: not paired, his games still count).
void completaDaiRegistri(std::vector<StoriaGiocatore> &storie, const std::vector<GiocatoreRegistrato> &registri,
                         int turno);

// Round `turno` of `turniTotali` for the players of an exchange file found in the engine's folder
// `cartella`, by the Swiss core: the history completed from the tournament's records when they are
// the file's players (stessiGiocatori, names cut to `larghezzaNome`), the dummy taken out
// (togliFittizio) and, when there is one, written back as the opponent of the player with the bye,
// who has White. ErroreMotore when no pairing exists.
std::vector<Scacchiera> turnoSvizzeroDaScambio(const QString &cartella, std::vector<StoriaGiocatore> storie,
                                               const std::vector<QString> &nomi, int larghezzaNome, int turno,
                                               int turniTotali);

}  // namespace talmor::engine
