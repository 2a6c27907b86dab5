#pragma once
// The general standings: every player of the tournament ranked by points, then the tie-breaks of
// the tournament's type, then wins; after the last round a pair of tied players is separated by
// their direct game, then by their results against common opponents. Positions, the winner and the
// average rating are written back.
#include <QString>

#include <vector>

namespace talmor {

class GridData;
class Installazione;
struct Stato;

// The ranking of one player, compared criterion by criterion: each decides only when the ones before
// it are equal. `spareggio` is 1 for the winner of a last-round tie-break.
struct ChiaveClassifica {
    double punti = 0;
    double buholzTagliato = 0;  // Buchholz minus the lowest opponent score; Sonneborn-Berger for "I"
    double scarto = 0;          // the lowest opponent score, for "S", "A", "E", "F"; else 0
    double vittorie = 0;
    int spareggio = 0;
    auto operator<=>(const ChiaveClassifica &) const = default;
};

// The key in the single-number form shown while the standings are computed.
double valoreChiave(const ChiaveClassifica &k);

struct RigaClassifica {
    int sorteggio = 0;
    ChiaveClassifica chiave;
    QString segno;  // the mark of a last-round tie-break: "+", "-", "C+", "C-", "NS"; empty otherwise
};

// Ranks the players of the current tournament from the values the scoring run has written, writes
// PosizioneClassifica of every player, Vincitore and MediaElo of the tournament record, and returns
// the rows in final order.
std::vector<RigaClassifica> calcolaClassifica(const Installazione &inst, const Stato &stato);

// Fills the standings grid: a heading row and one row per player in final order, 20 columns.
void riempiGrigliaClassifica(const Installazione &inst, const Stato &stato, const std::vector<RigaClassifica> &righe,
                             GridData &griglia);

}  // namespace talmor
