#pragma once
// "Elenco sorteggiato per premi": every record of the player file in a drawn order, numbered 1 to N,
// for drawing prizes among the participants; built without widgets.
#include <QString>
#include <vector>

namespace talmor {

class Casuale;
class GridData;
class Installazione;
struct Stato;

inline const QString kTitoloElencoSorteggiato = QStringLiteral("Elenco Sorteggiato Giocatori");

// The drawn order of records 1 to n: element i is the record that takes draw number i + 1. Each
// draw takes one of the records not yet drawn, every one with the same chance (Casuale::intero), so
// every order is equally likely. Empty for n <= 0.
std::vector<int> ordineSorteggioPremi(int n, Casuale &casuale);

// Fills the grid: seven columns, the headings "N.", "Giocatore", "Categoria", "Citta", "Provincia",
// "Nascita", "S" in row 0, then one row per record of the player file (those after NumeroGiocatori
// included) in draw order: the draw number, the name with capital initials, Categoria, Citta,
// SiglaProvincia, DataNascita and Sesso as stored. A tournament without players whose player file
// does not exist yet gives the heading row only; otherwise a missing file is error 53. Reads the
// player file; creates and writes nothing.
void riempiElencoSorteggiato(const Installazione &inst, const Stato &stato, Casuale &casuale,
                             GridData &griglia);

}  // namespace talmor
