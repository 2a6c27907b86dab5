#pragma once
// One match of a team round as the results screen works on it: the values of its result texts, the
// codes the store keeps for them, the stored line-up read back, and the store itself into the team
// file and the player file. Every function opens the files it needs and closes them before it
// returns; errors are ErroreBasic (53 a missing file).
#include <QString>

#include <vector>

#include "platform/Record.h"

namespace talmor {

class FileDelTorneo;

// A result cell's value in the match totals: exactly "½" one half, otherwise the number the text
// begins with ("1f" 1, "0f" 0; "a", "x", ".", empty 0).
double valoreRisultato(const QString &testo);
// A total box read as a number whose decimal separator is a comma or a point ("2,5", "2.5").
double totaleDaTesto(const QString &testo);
// The code stored for a result text: "1f" "a", "0f" "b", any other text its first character, an
// empty text nothing (the empty string).
QString codiceDaRisultato(const QString &testo);
// The text shown for a stored code: "a" "1f", "b" "0f", any other as stored.
QString risultatoDaCodice(const QString &codice);
// The colour letter of the first-listed team's player on board b: "b" on odd boards and "n" on even
// ones when the option "Bianco 1a scacchiera" holds "1", the reverse otherwise.
QChar colorePrimaSquadra(int scacchiera, bool biancoPrimaScacchiera);

// A match has a stored result at round `turno` when either team's points character there is "A" or
// above (a match never stored holds NUL, a blank or nothing there).
bool squadraConRisultato(const Record &squadra, int turno);

// A member of a team: his record number in the player file and the record.
struct MembroIncontro {
    int numero = 0;
    Record record;
};
// Every record of the player file whose team number is `squadra`, in record order (none when the
// file is missing).
std::vector<MembroIncontro> membriSquadra(const FileDelTorneo &file, int squadra);

// A player of the stored line-up: his board, side, record number, name and shown result.
struct PostoMemorizzato {
    int scacchiera = 0;
    bool bianca = true;
    int numero = 0;
    QString nome, risultato;
};
// The members of either team whose board character at round `turno` names a board 1 to `scacchiere`.
std::vector<PostoMemorizzato> formazioneMemorizzata(const FileDelTorneo &file, int turno, int bianca, int nera,
                                                    int scacchiere);

// One place of a board: the player's record number (0 for nobody) and the result text.
struct PostoScacchiera {
    int numero = 0;
    QString risultato;
};
struct IncontroDaMemorizzare {
    int turno = 0;
    int bianca = 0, nera = 0;  // the team numbers, first-listed team first
    double totaleBianca = 0, totaleNera = 0;
    bool biancoPrimaScacchiera = true;  // SquadreColoreScacchiera "1"
    std::vector<PostoScacchiera> bianchi, neri;  // board 1 first
};
// Writes the match: the two team records' round fields (points Chr(65 + 2 × total), "b"/"n", the
// opponent in three digits), then round `turno` of every member of both teams blanked (" ", " ", ".",
// three blanks), then board by board, the white place before the black one, each placed player's
// code, colour, board character and the other place's number ("000" when empty).
void memorizzaIncontro(const FileDelTorneo &file, const IncontroDaMemorizzare &m);

}  // namespace talmor
