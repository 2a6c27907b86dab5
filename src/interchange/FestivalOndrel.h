#pragma once
// The tournament as an Ondrel festival set, both ways ("A O&ndrel Festival" and
// "Da &Ondrel Festival"); the layouts are in Ondrel.h.
//
// Export: the current tournament goes into group A of a set whose base path is the chosen path
// without its extension: SIGLA.5 in its folder, then <base>.Cfg, <base>.A, <base>.AEL and
// <base>.FID, each written new and closed before the next. Every file of the tournament is read
// first, so a missing round file (53) or player file (53) writes nothing.
//
// Import: one group of a set, chosen by its group file; everything is read and checked before the
// frame of ImportaTorneo.h deletes or writes anything.
#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "interchange/Ondrel.h"
#include "platform/Record.h"
#include "platform/Ui.h"

namespace talmor {

class FileDelTorneo;
class Installazione;
struct Stato;

// The limits of the set's tables: at most 210 players (105 boards) and 30 rounds.
inline constexpr int kMassimoGiocatoriOndrel = 210;

// The export's refusal of a tournament beyond the limits, before anything is read or written.
std::optional<Messaggio> rifiutoEsportazioneFestival(const Stato &stato);

// Writes the set for the tournament of the state; `percorso` is the real path chosen in the save
// dialog. Raises what reading the tournament's files or writing the set raises.
void esportaFestivalOndrel(const Installazione &inst, const Stato &stato, const QString &percorso);

// One group of a set, read whole.
struct FestivalLetto {
    QChar lettera;            // A to E
    QString titoloGruppo;     // item 2g - 1 of the configuration file
    GruppoOndrel gruppo;      // the group file, with the ratings and K factors of the rating file
    QStringList fide;         // group A: the FIDE file's items, without blanks around them
    int codiceTipo = 0;       // the White of the last board of the pairs block (0 without pairs)
};

// Reads the group file chosen at `percorso` (a real path) and its companions. Returns the message
// that refuses the choice: "Attenzione: File selezionato non valido." for a name not ending in a
// letter A to E, "Non trovato file da convertire" for a configuration file that cannot be opened,
// the limit messages for more than 210 players or opponents above 210 or more than 30 rounds.
// Raises 53 for a missing group file and 62 for one that ends before its last player line or a
// player line shorter than its rounds. A rating file that cannot be read leaves ratings and K 0;
// group A without its FIDE file leaves EloFide empty.
std::optional<Messaggio> leggiFestivalOndrel(const QString &percorso, FestivalLetto &letto);

// The player record as the import writes it: the name, province and category upper-cased, the rounds
// as read, the rating and K in digits, `eloFide` (zero bytes when empty), and the import's fillers.
Record recordGiocatoreDaFestival(const GiocatoreOndrel &g, const QString &eloFide);

// Writes the tournament NomeFile from what was read: the state, FileDt2, record 1 of the tournament
// record file (the counts always; the name, titles, type, list, mode "2" and "00/00/00" dates only
// when `aggiornaAnagrafica`), the player file and the round file of the current round (none for
// round 0): boards 1 to Int(N / 2) and, with N odd, the White of the last board.
void scriviFestivalOndrel(const Installazione &inst, Stato &stato, const FestivalLetto &letto,
                          bool aggiornaAnagrafica);

}  // namespace talmor
