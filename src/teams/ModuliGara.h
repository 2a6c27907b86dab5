#pragma once
// "Stampa moduli gara": the match forms of the current round of a team tournament. The list names
// each match of the round file (table, team numbers, team names) in one 120-character line; the form
// of a ticked table is one landscape page with the table and round, the two teams, a grid of one row
// a board for the captains to fill in, both full rosters in board order in the margins, the
// signature lines and the closing notice. Positions are twips from the page's top left corner.
//
// Layouts over plain data, and wrappers that read the tournament's files (opened only to be read).
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace talmor {

class FileDelTorneo;
class Stampante;

// The list line of a match, 120 characters blank-filled, its pieces written in this order over the
// characters they cover: the table number from column 1, the white team's number from 11, the
// black's from 36, the white team's trimmed name from 16, the black's from 41 (numbers as bare
// digits). So a white name longer than 20 characters covers the black number.
QString rigaModuloGara(int tavolo, int bianco, int nero, const QString &nomeBianco, const QString &nomeNero);

// The list lines of round `turno`: every pair of its round file to the end, table by table, names
// from the team file (none for a number that is no team of the file). No lines when the round file
// is missing; other failures are ErroreBasic (53 no team file, 62 a pair cut short).
std::optional<QStringList> righeModuliGara(const FileDelTorneo &file, int turno);

// One form's data. A side whose number is no team of the file has no name and no roster.
struct ModuloGara {
    int tavolo = 0;
    int turno = 0;
    int scacchiere = 0;     // NumeroGiocatoriSquadra, boards per match
    bool ordinato = false;  // SquadreElencoOrdinato is 1: the board order binds
    QString titolo1, titolo2, titolo3;  // the stored 30-character fields
    int bianco = 0, nero = 0;
    QString nomeBianco, nomeNero;  // the stored 40-character NomeSquadra fields
    // Board and "NAME (CAT ELO)", boards 1 to 99 in order, reserves included.
    std::vector<std::pair<int, QString>> rosaBianco, rosaNero;
};

// The height of a grid row: 500 twips up to 11 boards; from 12 on Int(5600 / boards), so that the
// grid ends above the signature lines at y 9500 (by y 9300).
int altezzaRigaModuloGara(int scacchiere);

// One form at the printer's current page: landscape, the lines, then the texts; the board numbers in
// the font in force when it starts, then Arial 10, 16, 12 and 8.25 points. No new page, no end.
void stampaPaginaModuloGara(Stampante &stampante, const ModuloGara &modulo);

// The forms of the ticked tables of round `turno` (`spuntate[t - 1]` for table t; the ticks are taken
// by position), read pair by pair from the round file, a new page between forms and the document
// ended after the last; nothing reaches the printer when no table is ticked. Returns the number of
// forms, or nothing when the round file is missing (nothing printed). Other failures are ErroreBasic
// (53 the tournament record or team file missing, 62 a pair cut short); a document begun is ended.
std::optional<int> stampaModuliGara(Stampante &stampante, const FileDelTorneo &file, int turno,
                                    const std::vector<bool> &spuntate);

}  // namespace talmor
