#pragma once
// The national rating figures of the open tournament over rounds 1 to TurnoAttivo: counted games,
// average opponent rating, full and cut performance, expected score, rating change and new rating
// of every player, written into the player records and laid out in the report grid.
#include <QString>

#include <functional>
#include <vector>

namespace talmor {

class FileCasuale;
class GiocatoriInMemoria;
class GridData;
class Installazione;
class Record;
class TabellaElo;
struct Stato;

// The size the report grid takes for a computation's table, in twips.
struct GeometriaGriglia {
    int larghezza = 0;
    int altezza = 0;
};

// A rating as the computations take it from EloCorrente: the field read as a number, as a whole
// number; positive when rated, negative when estimated (an entry rating), 0 when unrated.
long eloCorrente(const Record &giocatore);

// The games of one player that the national figures count: rounds 1 to turnoAttivo with an opponent
// (not "000" nor the player's own number `numero`: a round against himself is no game) whose
// EloCorrente is not 0 and a result "1", "½" or "0". Opponents are read from the player file; their
// ratings are taken by absolute value.
struct PartiteContate {
    int giocate = 0;              // G
    double punti = 0;             // P
    double sommaAvversari = 0;    // the opponents' ratings added up
    std::vector<long> avversari;  // the opponent's rating of each counted game, in round order
};
PartiteContate contaPartite(FileCasuale &giocatori, const Record &giocatore, int numero, int turnoAttivo);
// The same, with the opponents' current ratings given by pairing number.
PartiteContate contaPartite(const std::function<long(int)> &eloDi, const Record &giocatore, int numero,
                            int turnoAttivo);

// A performance from the counted games before its floor: the average opponent rating minus 736 for
// a player without points, else plus the table's difference for his percentage (error 9 when the
// table has no entry for it). `media` is the average opponent rating, rounded half up.
long performanceIntera(const TabellaElo &tabella, const PartiteContate &p, long media);

// The column-format string of the table of rating changes.
inline const QString kFormatoVariazioniElo = QStringLiteral(
    "<n. |<Sort.|<Cod.  |<Giocatore                          |<ct. |>ELO     |<Kappa|<Gioc. |<P.O. "
    "|<P.A.  |<diff.  |<Variaz.     |<Media|<PRA int.|<PRA tagl.|<Nuovo Elo");
// The change text of the player placed first whose change would be negative; the record fields keep
// its first five characters, "0 (1°".
inline const QString kVariazioneVincitore = QStringLiteral("0 (1° Cl.)");

// True for the rating-calculation modes whose expected score of each game is limited to 0.11 … 0.89
// (modes 2 and 3; the mode is the number at the start of the text, a text without one being mode 0).
bool eloTagliato(const QString &tipoTabellaElo);

// The change text of a rating change: "+12", " 0", "-5".
QString testoVariazione(long variazione);

// For every player 1 to NumeroGiocatori, the figures of his counted games;
// a player with a counted game gets PerformanceRatingIntera, PerformanceRatingTagliata,
// VariazioneEloIntera, VariazioneEloTagliata, NumeroPartiteVariazioneElo and MediaEloAvversari
// rewritten (plain digits, the change text), a player without one is not written. The grid gets the
// 16 columns of kFormatoVariazioniElo and a row per player in record order. Returns the grid's size.
// Nothing is read or written while the tournament is not loaded. Errors: the table's (TabellaElo.h),
// the player file's, and 6 for a rating difference outside 16 bits.
GeometriaGriglia subCalcolaVariazioniElo(const Installazione &inst, const Stato &stato, GridData &griglia);
// The same over records in memory, the grid already laid out as above (16 columns, a row per player)
// or none: the records it changes are marked changed. Each record is read once; an opponent beyond
// NumeroGiocatori is taken from the file (62 past its end).
void subCalcolaVariazioniElo(const TabellaElo &tabella, const Stato &stato, GiocatoriInMemoria &giocatori,
                             GridData *griglia);

}  // namespace talmor
