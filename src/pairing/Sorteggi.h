#pragma once
// The initial draws: the starting order of a tournament, made by reordering the records of its
// player file so that each player's record number (his pairing number) is his place in the order.
// Whole 512-byte records move; nothing inside a record changes and no stored opponent number or
// round file is renumbered, which is why a draw is refused once a round has been paired.
#include <QString>
#include <optional>
#include <vector>

#include "platform/Record.h"
#include "platform/Ui.h"

namespace talmor {

class Casuale;
class Installazione;
struct Stato;

// The two draws by rating: by EloCorrente alone, or by the higher of EloCorrente and EloFide.
enum class ChiaveSorteggio { EloPrincipale, EloPrincipaleESecondario };

// The dummy player that makes an odd field even for a draw by rating: "ZZ - FORFAIT", withdrawn,
// rated 0. The draw by EloCorrente marks its province and category "**"; the draw by the higher
// rating gives province ".." and no category. Every other field is never written.
Record recordForfaitSorteggio(ChiaveSorteggio chiave);

// Whether a player name is that of a dummy added to make an odd field even: "ZZ - FORFAIT" of the
// draws by rating or "ZZ FORFAIT" of the late entries, blanks around it ignored. The dummy is not a
// player of a Swiss round: the one paired with it has the bye.
bool nomeFittizio(const QString &cognomeNome);

// The last line of every refusal of an odd field: the way out, a draw that adds that dummy.
inline const QString kUscitaCampoDispari =
    QStringLiteral("Eseguire un sorteggio (Sorteggi), che aggiunge il giocatore fittizio \"ZZ - FORFAIT\".");

// A player's sort key: the value of EloCorrente (a negative, estimated rating sorts below 0), or
// the higher of it and EloFide. Empty and never-written fields count as 0.
double chiaveSorteggio(const Record &giocatore, ChiaveSorteggio chiave);

// The order of positions 0..n-1 by descending key; equal keys keep their relative order.
std::vector<int> ordineDecrescente(const std::vector<double> &chiavi);

// The message that refuses a draw: any draw once a round has been paired (TurnoInCorso above 0) or
// a result entered (TurnoAttivo above 0) would scramble the stored opponents. Nothing otherwise.
std::optional<Messaggio> sorteggioRifiutato(const Stato &stato);

// Reorders players 1 to NumeroGiocatori into `ordine` (ordine[i] is the old number of the player who
// becomes number i + 1; a permutation of 1..N), through KillFile: the player file is replaced in one
// step, records after NumeroGiocatori stay where they are.
void riordinaGiocatori(const Installazione &inst, const Stato &stato, const std::vector<int> &ordine);

// The random draw: each place of the starting order, from the first, takes one of the players not
// yet drawn, every one with the same chance. No dummy is added; NumeroGiocatori does not change.
// Returns the order applied (as riordinaGiocatori takes it).
std::vector<int> sorteggioCasuale(const Installazione &inst, const Stato &stato, Casuale &casuale);

// A draw by rating: players 1 to NumeroGiocatori sorted by descending key, equal keys in their
// previous order; then, when their number is odd, the dummy appended as the new last player,
// NumeroGiocatori raised and the tournament record saved.
void sorteggioEloDecrescente(const Installazione &inst, Stato &stato, ChiaveSorteggio chiave);

}  // namespace talmor
