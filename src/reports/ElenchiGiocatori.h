#pragma once
// The player lists of the report view, built without widgets from the player file, and the
// conversions every list applies to the stored fields.
#include <QString>

namespace talmor {

class GridData;
class Installazione;
struct Stato;

// "Elenco per sorteggio": the title of its report view.
inline const QString kTitoloElencoGiocatori = QStringLiteral("Elenco Giocatori");
inline const QString kFormatoElencoGiocatori =
    QStringLiteral("<n.|<Giocatore|<ct|<ELO|<K|<FIDE|<Città|<Pr.|<Circolo|<Scuola|<Sex|<D.Nascita|<Codice");

// Fills the grid with the header row and one row for each player 1 to NumeroGiocatori, in
// pairing-number order: number, name, category, rating, K factor, FIDE rating, town, province, club
// name, school, sex, birth date, archive code. Reads the player file (a missing one is error 53
// unless the tournament has no players) and the club and school tables; writes nothing.
void riempiElencoPerSorteggio(const Installazione &inst, const Stato &stato, GridData &griglia);

// A player's name as the lists show it: the first letter of each blank-separated word upper-case,
// the others lower-case, trailing blanks kept.
QString nomeGiocatoreElenco(const QString &cognomeNome);
// A stored birth date (six digits day, month, year) with slashes: "010290" -> "01/02/90".
QString dataNascitaElenco(const QString &dataNascita);
// A school as the lists show it: its type, a blank and its name (a single blank for no school).
QString scuolaElenco(const Installazione &inst, const QString &codiceScuola);

}  // namespace talmor
