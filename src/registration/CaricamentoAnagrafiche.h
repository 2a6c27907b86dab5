#pragma once
// Loading player data from the local archive archivi\database.mdb into the player file: the
// automatic link by exact name, the list of archive players for the arbiter's own choice, the link
// of one player, and the final copy of every linked player's archive data.
//
// A player is linked when CodiceIndividuale, read as a number, is not 0: the code is the archive
// player's idCodice. Nothing is ever written to the archive.
#include <QString>

#include <functional>

namespace talmor {

class GridData;
class Installazione;
class Record;
struct Stato;

// The mode of a run that keeps every player's EloCorrente and KappaCorrente.
inline const QString kModoNonVariareElo = QStringLiteral("NonVariareElo");

// The link code of a player record (0: not linked).
long long codiceCollegamento(const Record &giocatore);

// The automatic pass: every unlinked player whose name, without surrounding blanks, equals an
// archive name exactly (letter case included) is linked to the first archive row of that name. A
// code that a player of the tournament already holds, or that this pass has given to an earlier
// player, is never given again: that player is left for the arbiter. `avanzamento(i)` runs after
// record i has been read. Returns the number of players linked.
int collegamentoAutomatico(const Installazione &inst, const Stato &stato,
                           const std::function<void(int)> &avanzamento = {});

// The first unlinked player after record `dopo` (0 when there is none); `nome` receives his
// CognomeNome as stored, trailing blanks included.
int primoNonCollegato(const Installazione &inst, const Stato &stato, int dopo, QString *nome = nullptr);

// Links player n to `codice` (0 unlinks): the code's digits, left-aligned.
void collegaGiocatore(const Installazione &inst, const Stato &stato, int n, long long codice);

// The final load: every linked player's record receives the archive data of his code (personal data
// from Anagrafe, EloCorrente and KappaCorrente from the tournament's list in ArchivioElo unless the
// mode is kModoNonVariareElo); every record is written back. ModoOperativo is emptied at the end.
void caricamentoFinale(const Installazione &inst, Stato &stato);

// The selection list: 7 columns, the fixed column 0 empty, then CognomeNome, Categoria, Citta,
// SiglaProvincia, DataDiNascita, idCodice of every Anagrafe row; row 0 holds the column names.
// The rows come as the table gives them (the caller sorts them).
void caricaElencoArchivio(const Installazione &inst, GridData &g);

// The row of the selection list to propose for `nome` (kept with its trailing blanks): the first row
// from 1 whose name (column 1) is greater than or equal to the name in upper case, comparing
// character codes; -1 when no row is. `ordinata` says that column 1 never decreases in that
// comparison (ordinataPerCodici), so the row can be found by halving.
int rigaPiuVicina(const GridData &g, const QString &nome, bool ordinata = false);
// Whether the names of column 1, from row 1 on, never decrease comparing character codes.
bool ordinataPerCodici(const GridData &g);

}  // namespace talmor
