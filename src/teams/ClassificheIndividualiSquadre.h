#pragma once
// The standings of a team tournament's players and the player crosstable, as the team window shows
// them. The individual standings are computed by the main window's standings engine; what is here
// turns its grid into the team window's: the columns rearranged, each player's team and the board he
// played in every round added, or his roster board in place of the boards. The crosstable lists the
// player records with their rounds, points, rank, team and boards.
//
// The functions are pure over the grid and the records given; the callers read the files. Never-
// written bytes of a field are blanks in the cells (testoCellaSquadre).
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/Record.h"

namespace talmor {

class FileDelTorneo;
class GridData;

// The 17 columns of "Classifiche individuali".
extern const QString kFormatoClassificaIndividuale;
// Its column of the boards played ("Scacchiera per turno", in Courier), and the header that
// "Classifica con scacchiera" gives it in place of that one.
constexpr int kColonnaScacchiere = 10;
inline const QString kIntestazioneScacchieraRosa = QStringLiteral("Scacc.");

struct RigheSquadre {
    std::vector<QStringList> righe;  // the data rows, from row 1
    std::vector<bool> courier;       // per row: the boards' cell in the "Courier" font
};

// The team grid from the main window's standings grid (a header row, then one row a player, 20
// columns): rows = the number of player records; row i takes row i of the main grid (all empty
// beyond its rows); columns 4 ← 9, 5 ← 4, 6 ← 5, 7 ← 6, 15 ← 18, 16 ← 19, then 17 columns kept. For
// a row whose column 1 reads as a positive record number of `giocatori`: column 9 the NomeSquadra of
// his team (empty for a player without a team or with a team the team file lacks), column 10 his
// ScacchieraTurno in Courier. Other rows keep what was copied.
RigheSquadre classificaIndividuale(const GridData &principale, const std::vector<Record> &giocatori,
                                   const std::vector<Record> &squadre);

// "Classifica con scacchiera": column 10 of every row the roster board of the row's player, one
// blank, the board and "a" (" 3a" for "C"); empty for a row without a record number or a player
// whose OrdineScacchiera holds no board letter (nothing from "A" on).
void colonnaScacchieraRosa(std::vector<QStringList> &righe, const std::vector<Record> &giocatori);

// "Tabella risultati Giocatori": the format string for rounds 1 .. turni (turni + 9 columns).
QString formatoTabelloneGiocatori(int turni);
// The result text of a round: "1f" for "a", "0f" for "b", "½f" for "x", any other code unchanged.
QString testoRisultatoTabellone(const QString &codice);
// Rows 1 .. numeroGiocatori: player i is record i (a record past the file's end reads as never
// written); rounds 1 .. turni; "Squadra" and "N.Scacchiera" (Courier) only for a player with a team.
RigheSquadre tabelloneGiocatori(const std::vector<Record> &giocatori, const std::vector<Record> &squadre,
                                int numeroGiocatori, int turni);

// Every record of the player file; error 53 when it is missing.
std::vector<Record> leggiGiocatoriSquadre(const FileDelTorneo &file);

}  // namespace talmor
