#pragma once
// The team standings, the team crosstable and the team card, computed from the files of the current
// team tournament without widgets: each gives its report grid (format string, columns, rows of cells)
// and the team window's pane shows it on the report surface.
//
// Every function opens the files it needs through the door and closes them before it returns;
// errors are ErroreBasic (53 when the tournament record or the team file is missing; a missing player
// file holds no players).
#include <QString>
#include <QStringList>

#include <vector>

namespace talmor {

class FileDelTorneo;
struct Stato;

// A report grid: the format string, the number of columns and the data rows (row 1 on), each with
// that many cells.
struct GrigliaSquadre {
    QString formato;
    int colonne = 0;
    std::vector<QStringList> righe;
};

// ---- Team standings ----------------------------------------------------------------------------

// What the standings order a team by: match points, board points and the two tie-breaks.
struct ValoriClassificaSquadra {
    int squadra = 0;
    double puntiSquadra = 0, puntiIndividuali = 0, t1 = 0, t2 = 0;
};

// The teams in rank order. With `puntiSquadraPrima` match points, then board points, then T1, then
// T2; otherwise board points, then match points, then T1, then T2. Each criterion decides only when
// every one before it is equal; teams equal on all four keep the order given (the team order).
std::vector<ValoriClassificaSquadra> ordinaClassificaSquadre(std::vector<ValoriClassificaSquadra> valori,
                                                             bool puntiSquadraPrima);

struct ClassificaSquadre {
    GrigliaSquadre griglia;             // rows in rank order, column 0 the rank, column 1 the team
    std::vector<int> squadre;           // the team numbers in rank order
    int colonnaPuntiPrincipali = 12;    // 11 with match points first ("1"), 12 otherwise
};

// "Classifiche per squadre".
extern const QString kTitoloClassificaSquadre;

// Loads TurnoInCorso and NumeroTurni (whole numbers) and TipoAccoppiamento (the letter) of the
// tournament record into the state, then builds the standings on them: 16 + boards columns, a row a
// team. SquadrePuntiSquadra "1" ranks and takes the tie-breaks on match points; any other value on
// board points. Type "E": Sonneborn-Berger in column 13, column 14 empty; any other type Buchholz
// less the weakest and the weakest opponent.
ClassificaSquadre classificaSquadre(const FileDelTorneo &file, Stato &stato);

// Writes each team's rank (1 for the first of `ordine`) into ClassificaSquadra as digits,
// left-aligned; every other byte of the records is kept.
void memorizzaClassificaSquadre(const FileDelTorneo &file, const std::vector<int> &ordine);

// ---- Team crosstable ---------------------------------------------------------------------------

// "Tabellone Squadre".
extern const QString kTitoloTabelloneSquadre;

// R = NumeroTurni of the state, R + 7 columns, a row a team: number, name, province, an empty
// column, for each round the colour, the opponent's three digits, a blank and the points text
// ("b005 2.5"), then the board and match points summed here over rounds 1 to R (regional format),
// and ClassificaSquadra trimmed followed by "°". A round without points adds nothing.
GrigliaSquadre tabelloneSquadre(const FileDelTorneo &file, const Stato &stato);

// ---- Team card ---------------------------------------------------------------------------------

struct CartellinoSquadra {
    QString nome;            // NomeSquadra as stored, 40 characters
    GrigliaSquadre griglia;  // a row a round, 1 to NumeroTurni
};

// "Cartellino Squadra".
extern const QString kTitoloCartellinoSquadra;

// Number of teams of the file (0 when it is empty).
int numeroSquadreDelFile(const FileDelTorneo &file);

// The card of team `squadra` (1 to the number of teams): boards B of the record, B + 6 columns, a
// row a round 1 to NumeroTurni of the state: the round and the opponent's name only when the round
// has an opponent, the colour, the opponent's digits as stored, the points text, the match points,
// and in column 5 + b the round's result character of the team's member whose board character is
// b's (a later record overwriting an earlier one).
CartellinoSquadra cartellinoSquadra(const FileDelTorneo &file, const Stato &stato, int squadra);

// The team the arrows step to: one before (below 1 the last) or one after (above the last, 1).
int squadraSuccessiva(int squadra, int numeroSquadre, bool avanti);

}  // namespace talmor
