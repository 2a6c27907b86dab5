#pragma once
// The list of the matches of the current round of a team tournament: for each match the white and
// the black team with their board and match points so far, and the match's result once one is
// stored (or the text of an unplayed match or of a withdrawal).
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace talmor {

class FileDelTorneo;
struct Stato;

// The grid's 15 columns.
extern const QString kFormatoTurnoSquadre;
// "Accoppiamenti e risultati squadre turno n. " and the round.
QString titoloTurnoSquadre(int turno);

// TurnoInCorso of the tournament record read as a whole number (53 when the record is missing).
int turnoInCorsoDelRecord(const FileDelTorneo &file);

// One side's points in the result column: the whole part, ".", "0" for a whole value or "5" for a
// half, always with a point ("2.5", "3.0", "10.5"); no points (a value below 0) read as "0.0".
QString testoPuntiRisultato(double punti);

struct ListaTurnoSquadre {
    std::vector<QStringList> righe;  // one a match, 15 cells each, in table order
    int altezza = 0;                 // the grid's height in twips
};

// The list of round TurnoInCorso of the state: Int(teams / 2) matches of its round file (later lines
// are not read), the points counted to that round. Never-written bytes of the team records are
// blanks in the cells. No list when the round file is missing; other failures are ErroreBasic (62 a
// round file with fewer numbers than the matches, 63 a team number below 1, 53 no team file).
std::optional<ListaTurnoSquadre> listaTurnoSquadre(const FileDelTorneo &file, const Stato &stato);

}  // namespace talmor
