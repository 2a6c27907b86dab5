#pragma once
// "Accoppiamenti e Risultati": the boards of the last paired round with both players and the board's
// result as text, built without widgets from the round file and the player file.
#include <QChar>
#include <QString>

namespace talmor {

class FileCasuale;
class FileTestoLettura;
class GridData;
class Installazione;
struct Stato;

inline const QString kFormatoAccoppiamenti = QStringLiteral(
    "<n. | |<Sort.|<Giocatore bianco                    |<ct.  |<ELO   |Punti| "
    "|<Sort.|<Giocatore nero                      |<ct.  |<ELO   |Punti| |<Risultato       ");

// "Accoppiamenti e risultati turno n." and the round in the signed-number form.
QString titoloAccoppiamenti(int turno);

// The board's text for White's result code: "1 - 0", "½ - ½", "0 - 1", "1 - 0 Bye", "0 - 1 Bye",
// "1 - 0 Forfait", "0 - 1 Forfait" ("0 - 0 Forfait" when Black's code is "b" too), "½ - ½ Aggiorn.";
// empty for a game not played yet. Black's code counts only for the double forfeit.
QString testoRisultatoScacchiera(QChar codiceBianco, QChar codiceNero);

// Declares the grid of the pairing lists: 15 columns, the heading row only, kFormatoAccoppiamenti.
void dichiaraGrigliaAccoppiamenti(GridData &griglia);

// Reads `scacchiere` boards of round `turno` from its round file, White's then Black's pairing number
// each, and writes board k into grid row primaRiga + k - 1 (rows that the grid already has): board
// number, White's pairing number, name, category, rating and points, the same of Black, the result
// text from the players' codes at position `turno` of Risultato (testoRisultatoScacchiera). A side
// without a player (0) has its number only; a board with a missing side shows the forfeit ("0 - 0",
// "0 - 1" or "1 - 0 Forfait"); a board still without a result shows "____ - ____", or
// " 0f  -  1f ", " 1f  -  0f ", " 0f  -  0f " for the withdrawn side(s). A round file that ends too
// soon is error 62; the records are read from `giocatori`.
void scriviScacchiereTurno(GridData &griglia, int primaRiga, int turno, int scacchiere,
                           FileTestoLettura &fileTurno, FileCasuale &giocatori);

// Fills the grid with the heading row and one row for each of the first NumeroGiocatori / 2 boards
// (rounded down) of round TurnoInCorso, in board order: board number, White's pairing number, name,
// category, rating and points, the same of Black, the result text. A side without a player (0) has
// its number only; a board with a missing side shows the forfeit ("0 - 0", "0 - 1" or "1 - 0 Forfait");
// a board still without a result shows "____ - ____", or " 0f  -  1f ", " 1f  -  0f ", " 0f  -  0f "
// for the withdrawn side(s). In an odd field the round file's extra board, the player left on no
// board, is not listed: the round store leaves that player out of the round ("b"), as the result
// entry does.
// Returns false, the grid holding its heading row only, when the round file does not exist (no round
// paired yet), and when the round store would refuse one of its lines (leggiTurnoControllato: a line
// that is not a number, a number of no player, a player on two boards), the store's message then in
// *rifiuto. Other failures are ErroreBasic: a round file that ends too soon is 62, a missing player
// file 53. Reads both files; writes nothing.
bool riempiAccoppiamenti(const Installazione &inst, const Stato &stato, GridData &griglia,
                         QString *rifiuto = nullptr);

}  // namespace talmor
