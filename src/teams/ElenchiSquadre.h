#pragma once
// The team window's listings: every player of the tournament with his team and boards, the team
// list (each team's heading row and its players in board order), and the teams' venues and managers.
// The functions fill the report grid from the records given; the callers read the files. Never-
// written bytes of a field are blanks in the cells (testoCellaSquadre).
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/Record.h"

namespace talmor {

class GridData;

inline const QString kTitoloElencoGiocatoriSquadre = QStringLiteral("Elenco Giocatori");
inline const QString kTitoloElencoSquadre = QStringLiteral("Elenco Squadre");
inline const QString kTitoloResponsabiliSede = QStringLiteral("Responsabili squadre e sedi gioco");

// The player list's 14 columns, and the contacts list's 7.
extern const QString kFormatoElencoGiocatoriSquadre;
extern const QString kFormatoResponsabiliSede;

// Colours of the team list: the name cell of a player row, and the cells of a heading row.
inline const QColor kSfondoGiocatoreSquadra = QColor(192, 255, 255);
inline const QColor kSfondoTestataSquadra = QColor(255, 255, 192);
// Heights of the team list's rows: a heading, and a row without a name (hidden).
constexpr int kAltezzaTestataSquadra = 700;
constexpr int kAltezzaRigaNascosta = 1;

// The 14 cells of player n: number, name, category, ratings, town and province as stored; the team
// as the three stored characters of NumeroSquadra, " - " and its NomeSquadra (empty when the number
// reads 0; no name for a team the file lacks); the board as the code of OrdineScacchiera less 64;
// the birth date as day "/" month "/" year; FasciaGiovanile, CodiceIndividuale and ScacchieraTurno.
QStringList celleElencoGiocatori(int n, const Record &giocatore, const std::vector<Record> &squadre);

// "Elenco Giocatori": the format string, then row i the cells of record i (rows = records + 1), the
// boards played in "Courier".
void riempiElencoGiocatori(GridData &griglia, const std::vector<Record> &giocatori,
                           const std::vector<Record> &squadre);

// "Elenco Squadre" from the player list on the grid: the players sorted by team × 1000 + board
// (stably), a heading row before each team's players ("W" rows, 700 twips high, coloured), the rows
// without a name hidden (1 twip), columns "N.Sc." and "Squadra" moved to the end and dropped. A team
// without players has its heading alone, before the next team that has players, or at the end with
// ten asterisks when no team above it has players.
void elencoSquadre(GridData &griglia, const std::vector<Record> &squadre);

// "Responsabili squadre e sedi gioco": row t team t's name, venue, manager, address, telephone,
// mobile and e-mail, as stored.
void riempiResponsabiliSede(GridData &griglia, const std::vector<Record> &squadre);

}  // namespace talmor
