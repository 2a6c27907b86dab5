#pragma once
// Entry ratings of unrated players: every player whose EloCorrente reads 0 or less and whose K is
// not 0 gets his performance over the counted games as an estimated rating, stored as a negative
// EloCorrente, in passes over the player file until the estimates settle.
#include <QString>

#include "rating/VariazioniElo.h"

namespace talmor {

class GiocatoriInMemoria;
class GridData;
class Installazione;
class TabellaElo;
struct Stato;

// The column-format string of the entry-ratings grid.
inline const QString kFormatoEloIngresso = QStringLiteral(
    "<n. |<Sort.|<Giocatore                          |<ct. |>ELO     |<Kappa    |<Gioc. |<Punti |<Media "
    "avv.|<T.Perf.Rating    ");
// The passes stop after this many even while the estimates still move: in some sets of results they
// grow at every pass and the summed change never falls below 4 (a player with an earlier estimate
// whose only game was a win against an unrated player whose only game was that loss: +800 for one,
// -736 for the other, both rise by 64 a pass).
constexpr int kMassimoPassateIngresso = 100;

// The titles of the two reports: "Calcolo Elo di ingresso", and "Calcolo variazioni Elo." with the
// mode's text on a second line; when the entry-rating passes were stopped by their bound, a last
// line says so.
QString titoloEloIngresso(bool interrotto);
QString titoloVariazioniElo(const QString &tipoTabellaElo, bool interrotto);

struct EsitoEloIngresso {
    int passate = 0;           // passes made
    bool interrotto = false;   // stopped by kMassimoPassateIngresso, not because the estimates settled
    GeometriaGriglia griglia;  // the grid's width and height after the last pass
};

// Passes while the summed change S of the last pass is 4 or more (S starts at 999, so at least one
// pass is made, and a negative S ends them): in each pass every estimated player, in record order,
// has his games counted as the rating changes count them (an estimate written earlier in the same
// pass already counts), and one with a counted game gets Int(sum / G + 0.5) minus 736 without
// points, else plus the table's difference for his percentage, at least 1, written at once as
// "-" and its digits into EloCorrente; S adds that performance plus the EloCorrente read at the
// start of his turn (0 or the previous estimate, negative). The grid shows the last pass: a row for
// each estimated player, columns 7 to 9 empty without a counted game. Nothing is read or written
// while the tournament is not loaded. Errors: the table's (TabellaElo.h) and the player file's.
EsitoEloIngresso subCalcolaPerformanceDiIngresso(const Installazione &inst, const Stato &stato,
                                                 GridData &griglia);
// The same over records in memory, with the grid or none (then the result's height is 0): the
// estimates are written into the records, which are marked changed; each record is read once,
// opponents beyond NumeroGiocatori from the file (62 past its end).
EsitoEloIngresso subCalcolaPerformanceDiIngresso(const TabellaElo &tabella, const Stato &stato,
                                                 GiocatoriInMemoria &giocatori, GridData *griglia);

}  // namespace talmor
