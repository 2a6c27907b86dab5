#pragma once
// Maintenance of the player file: names normalised, and the file compacted to exactly
// NumeroGiocatori records through the scratch file KillFile.
#include <QString>
#include <QStringList>

#include <optional>

namespace talmor {

class Installazione;
class Record;
struct Stato;

// A name normalised: upper case, "_", "-", "." and "," as blanks, runs of blanks as one blank, no
// trailing blanks; one leading blank kept when the name begins with blanks.
QString nomeNormalizzato(const QString &cognomeNome);

// Normalises CognomeNome of every record of the player file (counted from its length).
void subNormalizzaNomi(const Installazione &inst, const Stato &stato);

// Keeps records 1 to NumeroGiocatori of the player file and drops the rest. The file is replaced at
// once by its rewritten copy, so a failure never leaves the tournament without its players. A
// NumeroGiocatori beyond the file's records keeps the records there are.
void subCompattamentoFiles(const Installazione &inst, const Stato &stato);
// Why "Compattamento Files" must not run, or nothing when it may: it runs only on a tournament that
// loaded, whose NumeroGiocatori lies between 1 and the player file's record count, so a damaged count
// never empties the file, and only when no record past NumeroGiocatori stands in a stored round
// (giocatoreInTurnoMemorizzato), so that no game of a stored round is dropped. The refusal names both
// numbers.
std::optional<QString> compattamentoRifiutato(const Installazione &inst, const Stato &stato);

// True when player n stands in a round already stored (a colour "b", "n" or "x" in rounds 1 to
// TurnoInCorso): deleting him would leave the stored opponent numbers naming the wrong players.
bool giocatoreInTurnoMemorizzato(const Installazione &inst, const Stato &stato, int n);
// The first of rounds 1 to `turnoInCorso` in which the record stands (a colour "b", "n" or "x"), 0
// when none.
int primoTurnoMemorizzato(const Record &giocatore, int turnoInCorso);
// Deletes player n: the later players move down by one number, NumeroGiocatori drops by one and is
// saved, and the player file is compacted.
void eliminaGiocatore(const Installazione &inst, Stato &stato, int n);

// The card rows that the forcing screen can force, and those it shows locked.
bool rigaForzabile(int riga);
bool rigaBloccata(int riga);
// Writes every non-empty forced value (card rows 1 to 21, forceable rows only) into its field of
// every record of the player file (counted from its length); other fields stay as they are.
void applicaForzamento(const Installazione &inst, const Stato &stato, const QStringList &valori);

// The grouping key of every player from his club, his province, or his province's region.
enum class Raggruppamento { Circolo, Provincia, Regione };
void forzaGruppoClassifica(const Installazione &inst, const Stato &stato, Raggruppamento tipo);

}  // namespace talmor
