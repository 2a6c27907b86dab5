#pragma once
// The rounds of a team tournament as the files hold them: the round file read as pairs of team
// numbers, the board character that ScacchieraTurno records for each board, and the number of boards
// per match of the tournament record.
#include <QChar>
#include <QString>

#include <optional>
#include <vector>

#include "pairing/FileTurno.h"

namespace talmor {

class FileDelTorneo;
class Record;

// Boards a match can have: the per-round fields of the records hold one character a board.
constexpr int kMassimoScacchiere = 30;

// The character of board b (1 to 30) in ScacchieraTurno: boards 1 to 9 their digit, 10 to 30 the
// characters that follow "9" in code order (":" 10, ";" 11 ... "N" 30), Chr(48 + b); so "." and a
// blank still mean "not played". A board outside 1 to 30 has no character: QChar().
QChar carattereScacchiera(int scacchiera);
// The board of a ScacchieraTurno character, or nothing for "." , a blank, NUL and any other.
std::optional<int> scacchieraDaCarattere(QChar c);

// Boards per match: field NumeroGiocatoriSquadra of the tournament record read as a number; below 1
// (empty, never written, not a number) it is 4, the base-data window's default, above 30 it is 30.
int scacchierePerIncontro(const Record &torneo);
// The same from record 1 of the tournament's .dt3 (53 when the file is missing).
int scacchierePerIncontro(const FileDelTorneo &file);

// Round `turno` of a team tournament: one match a pair of lines, the white team's number and then the
// black team's (0 for none), table by table. With `coppie` only the first that many pairs are read,
// otherwise every pair to the end of the file. Each line is read as Basic's Input # reads a number
// and rounded. Errors: 53 the round file is missing, 62 the file ends before a pair (or before the
// `coppie` pairs) is complete.
std::vector<Scacchiera> leggiTurnoSquadre(const FileDelTorneo &file, int turno,
                                          std::optional<int> coppie = std::nullopt);
// The same reading of any file of that layout (a real path), such as the Italo-Swiss exchange file.
std::vector<Scacchiera> leggiCoppieSquadre(const QString &percorso, std::optional<int> coppie = std::nullopt);

}  // namespace talmor
