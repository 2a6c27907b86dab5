#pragma once
// The wall charts and the crosstable: the whole tournament in one report grid, built without widgets
// from the values stored in the player records. They read the records and write nothing; the callers
// bring the standing values and positions up to date first.
#include <QString>
#include <vector>

namespace talmor {

class GridData;
class Installazione;
class Record;
struct Stato;

inline const QString kTitoloTabelloneSorteggio = QStringLiteral("Tabellone per sorteggio");
inline const QString kTitoloTabelloneClassifica = QStringLiteral("Tabellone per classifica");
// The wall chart's grid is this wide, in twips.
constexpr int kLarghezzaTabellone = 10000;

// The wall chart's format string for `turni` rounds: "<n.|<Giocatore|<ct.|<ELO|", "|< r°" for each
// round (a blank before the number), "|<Tot.|<cl.|>V.Elo". Column 4 has an empty heading, so the
// grid has turni + 8 columns.
QString formatoTabellone(int turni);

// One round cell: the three characters of the opponent, the colour character and the display text
// of the result of round `turno` ("012b1", "003n0F", "000x1B"; "012b" without a result).
QString cellaTurnoTabellone(const Record &giocatore, int turno);

// The rating change a chart shows: VariazioneEloIntera when `tipoTabellaElo` begins with "1" or
// "3", VariazioneEloTagliata otherwise.
QString variazioneEloTabellone(const Record &giocatore, const QString &tipoTabellaElo);

// The pairing-order chart of `giocatori` (record i - 1 is pairing number i) over rounds 1 to
// `turni`: the heading row of formatoTabellone, then row i for player i.
void riempiTabellone(const std::vector<Record> &giocatori, int turni, const QString &tipoTabellaElo,
                     GridData &griglia);
// The same from the player file of the state's tournament, records 1 to NumeroGiocatori, rounds 1
// to TurnoInCorso (53 when players are counted and the file is missing).
void riempiTabelloneSorteggio(const Installazione &inst, const Stato &stato, GridData &griglia);

// Turns a pairing-order chart into the standings-order chart: "cl." first, "sort." (the pairing
// number) second, then name, category, rating, the empty column, the rounds, "Tot." and "V.Elo"
// (left-aligned), the old "cl." column dropped; the rows sorted by position as a number ("9°"
// before "10°"), stably. Widths are left to the caller.
void riordinaTabellonePerClassifica(GridData &griglia);

// The crosstable's title at round `turnoInCorso`: "Tabella incrociata al turno n. 2".
QString titoloTabellaIncrociata(int turnoInCorso);

// The crosstable of `giocatori` (record i - 1 is pairing number i) in standings order over rounds 1
// to `turni`: N + 1 rows, N + 7 columns with fixed widths; row p and column 3 + q are the players
// at positions p and q. A player whose position is not 1 to N has no row; an opponent without a
// position (none, "000", or a number of no player) leaves no mark; a pair that met twice shows its
// last game. "X" on the diagonal.
void riempiTabellaIncrociata(const std::vector<Record> &giocatori, int turni, const QString &tipoTabellaElo,
                             GridData &griglia);
// The same from the player file of the state's tournament (records 1 to NumeroGiocatori).
void riempiTabellaIncrociata(const Installazione &inst, const Stato &stato, GridData &griglia);

}  // namespace talmor
