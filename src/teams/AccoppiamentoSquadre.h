#pragma once
// The pairing of a team round: the round robin of type E, the first round of type F (2i - 1 against
// 2i), the Italo-Swiss round of type F (frmAccoppiamentoISSquadre) and the manual round.
//
// Every pairing is computed whole before anything is written; memorizzaTurnoSquadre then writes, in
// this order, the round into the tournament record and the state (TurnoInCorso and TurnoAttivo),
// the round file of team numbers and each paired team's colour and opponent. Nothing goes into the
// player records: the match store writes them. Errors are ErroreBasic (53 a missing file, 62 a file
// that ends inside a pair, 52 a tournament name that is not a valid stem).
#include <QChar>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include "pairing/FileTurno.h"

namespace talmor {

class FileDelTorneo;
class Installazione;
struct Stato;

// ---- Italo-Swiss over plain data -------------------------------------------------------------

// A team's past rounds k = 1 .. r - 1 as its record holds them (index k - 1).
struct StoriaSquadra {
    QString colori;              // "b" White, "n" Black, anything else none
    std::vector<int> avversari;  // the opponent's number, 0 for none
    QString punti;               // Chr(65 + 2 x board points); below "A" no result
    bool ritirata = false;       // StatoSquadra "R"
};

struct ParametriIS {
    int turno = 2;              // the round to pair, r >= 2
    int scacchiere = 4;         // boards per match
    bool puntiSquadra = false;  // SquadrePuntiSquadra not 0: match points rank first
    int inizio = 1;             // S: White of the last match of round r - 1 (outside 1 .. N: 1)
};

// The ordering value V of a team over its past rounds.
int valoreIS(const StoriaSquadra &s, const ParametriIS &p);

// The pairing (White, Black) of every table, or the message that says why none exists.
struct EsitoIS {
    std::vector<Scacchiera> tavoli;
    QString errore;
};
// Teams 1 .. N are squadre[0 .. N - 1]. With an odd N and a withdrawn team, the highest-numbered
// withdrawn team rests; an odd N without one is refused.
EsitoIS accoppiaItaloSvizzeroSquadre(const std::vector<StoriaSquadra> &squadre, const ParametriIS &p);

// The choice of the backtracking: among all sets of u / 2 pairs (indices into `coppie`) that
// together hold each of the u teams once, the one whose sorted indices come first in lexicographic
// order. Teams are 0 .. u - 1. Searched depth first over increasing pair indices, skipping pairs
// that meet a team already covered. Nothing when no such set exists.
std::optional<std::vector<int>> primaCopertura(int u, const std::vector<std::pair<int, int>> &coppie);

// The histories of teams 1 .. N for round r from the team file, and S from round r - 1's file
// (1 when that file is missing or empty or its last White is outside 1 .. N).
std::vector<StoriaSquadra> storieSquadre(const FileDelTorneo &file, int turno);

// The load of frmAccoppiamentoISSquadre: pairs round `turno` of the tournament from its files and,
// when a pairing exists, writes the exchange file tornei\killfile.txt anew (White, Black, table by
// table). The message, with nothing written, when none exists.
std::optional<QString> frmAccoppiamentoISSquadre(const Installazione &inst, const FileDelTorneo &file, int turno);
// The exchange file's pairs, read to its end.
std::vector<Scacchiera> leggiFileScambio(const Installazione &inst);
// "tornei\killfile.txt", as spelt.
QString fileScambioIS();

// ---- The automatic and manual round -----------------------------------------------------------

// "Accoppiamento impossibile: occorrono almeno due squadre".
extern const QString kMenoDiDueSquadre;

// What the automatic round found: the round and its tables, or the message that stops it.
struct TurnoAutomatico {
    enum class Esito { Pronto, UltimoTurno, TipoIncompatibile, Impossibile } esito = Esito::Pronto;
    int turno = 0;
    std::vector<Scacchiera> tavoli;
    bool italoSvizzero = false;  // the round list follows before the end message
    QString messaggio;           // for Impossibile
};
// Computes the next round from the record and the team file; writes only the exchange file of an
// Italo-Swiss round. Type E with an odd N pairs the table of N + 1 teams and skips the matches
// against team N + 1.
TurnoAutomatico calcolaTurnoAutomatico(const Installazione &inst, const FileDelTorneo &file);

// Writes round r: TurnoInCorso and TurnoAttivo of the state and the record, the round file, then
// for each table record W "b" and B's three digits, record B "n" and W's. Every other byte of the
// records is kept; a failure puts every file and the state back as they were.
void memorizzaTurnoSquadre(const FileDelTorneo &file, Stato &stato, int turno, const std::vector<Scacchiera> &tavoli);

// The manual round's proposals: the numbers of round r's file in order (table i: 2i - 1 White,
// 2i Black), 0 for each one the file lacks or cannot give.
std::vector<Scacchiera> proposteTurnoManuale(const FileDelTorneo &file, int turno, int tavoli);

// A manual entry as a team number: a whole number (blanks around it allowed), else nothing.
std::optional<int> numeroDigitato(const QString &testo);

}  // namespace talmor
