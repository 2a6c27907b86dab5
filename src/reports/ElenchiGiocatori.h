#pragma once
// The player lists of the report view, built without widgets from the player file, and the
// conversions every list applies to the stored fields.
#include <QString>

namespace talmor {

class GridData;
class Installazione;
struct Stato;
struct DatiScuola;

// "Elenco per sorteggio": the title of its report view.
inline const QString kTitoloElencoGiocatori = QStringLiteral("Elenco Giocatori");
inline const QString kFormatoElencoGiocatori =
    QStringLiteral("<n.|<Giocatore|<ct|<ELO|<K|<FIDE|<Città|<Pr.|<Circolo|<Scuola|<Sex|<D.Nascita|<Codice");

// Fills the grid with the header row and one row for each player 1 to NumeroGiocatori, in
// pairing-number order: number, name, category, rating, K factor, FIDE rating, town, province, club
// name, school, sex, birth date, archive code. Reads the player file (a missing one is error 53
// unless the tournament has no players) and the club and school tables; writes nothing.
void riempiElencoPerSorteggio(const Installazione &inst, const Stato &stato, GridData &griglia);

// "Elenco sorteggio dati Elo".
inline const QString kTitoloElencoDatiElo = QStringLiteral("Elenco Giocatori Dati Elo");
inline const QString kFormatoElencoDatiElo =
    QStringLiteral("<n.|<Giocatore|<ct.|<Naz.|<Citta|<ELO FIDE|<Cod.FIDE|<Elo|<Kappa|<Cod. FSI|<Data Nasc.");
// Fills the grid with the header row and one row for every record the player file holds (records
// stored beyond NumeroGiocatori too), in pairing-number order: number, name, category, FIDE country,
// town, FIDE rating, FIDE code, rating, K factor, federation code, birth date as stored.
void riempiElencoDatiElo(const Installazione &inst, const Stato &stato, GridData &griglia);

// "Dati Anagrafici".
inline const QString kTitoloElencoAnagrafico = QStringLiteral("Elenco Anagrafico Giocatori");
inline const QString kFormatoElencoAnagrafico =
    QStringLiteral("<Giocatore|<Nascita|<Indirizzo|<CAP|<Città|<Prov.|<Telefono|<Circolo|<Scuola");
// Fills the grid with the header row and one row for each player 1 to NumeroGiocatori, in
// pairing-number order (the view sorts them by name): name, birth date, address, postcode, town,
// province, telephone, club name, school.
void riempiElencoAnagrafico(const Installazione &inst, const Stato &stato, GridData &griglia);

// Sorts every row below the header by column `colonna` in the grid's generic ascending order
// (numbers by value, other texts alphabetically), stably. A grid of the header alone stays as it is.
void ordinaRighePerColonna(GridData &griglia, int colonna);

// A player's name as the lists show it: nomeCapitalizzato (core/RecordGiocatore.h).
QString nomeGiocatoreElenco(const QString &cognomeNome);
// A stored birth date (six digits day, month, year) with slashes: "010290" -> "01/02/90".
QString dataNascitaElenco(const QString &dataNascita);
// A school as the lists show it: its type, a blank and its name (a single blank for no school).
QString scuolaElenco(const DatiScuola &scuola);

}  // namespace talmor
