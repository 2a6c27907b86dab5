#pragma once
// The circuit listings without widgets: the approved and the scheduled tournaments of the list, the
// participants, the qualifications taken in the database, a player's card and the federation card
// numbers from the junior list. Each fills a grid from records already read; the lookups (club
// names, regions, schools) come from the caller, which remembers them for one command.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace talmor {

class Database;
class GridData;
class Record;

using Ricerca = std::function<QString(const QString &)>;

// ---------------------------------------------------------------------------------------------
// Tournament listings.
inline const QString kEtichettaTorneiOmologati = QStringLiteral("Elenco tornei omologati");
inline const QString kEtichettaTorneiProgrammati = QStringLiteral("Elenco tornei in programma");
extern const QString kFormatoTorneiOmologati;
extern const QString kFormatoTorneiProgrammati;

// The date of a start field as the listings show it: characters 1-2, "/", 4-5, "/", 7-8.
QString dataTorneoCostruita(const QString &dataInizio);
// The sort key of a start field: four-digit year, month and day (years 00-29 of this century, as
// leggiData reads them), "0" for a text that is no date, so it sorts as the oldest.
QString chiaveDataTorneo(const QString &dataInizio);
// The winner's name: the field from its first character whose code is above 64, empty when none.
QString vincitoreTorneo(const QString &vincitore);

// Fills the listing of the coded tournaments (programmati false) or of the scheduled ones: one row a
// kept record in file order, then, when there is a data row, the sort (approved: date and place
// descending; scheduled: date ascending, stably), the numbers 1, 2 ... in column 0, the medium date
// and, for the scheduled listing, the weekday in column 1.
void riempiElencoTornei(GridData &griglia, const std::vector<Record> &tornei, bool programmati,
                        const Ricerca &nomeCircolo, const Ricerca &regione);

// ---------------------------------------------------------------------------------------------
// Participant and qualification listings.
inline const QString kEtichettaPartecipanti = QStringLiteral("Elenco partecipanti");
inline const QString kEtichettaQualificazioni =
    QStringLiteral("Elenco qualificazioni conseguite per il Campionato Italiano Under 16");
extern const QString kFormatoPartecipanti;
extern const QString kFormatoQualificazioni;
constexpr int kColonnaNomePartecipante = 2;

// One row a player record, sorted by name ascending (stably), column 0 " 1", " 2" ... . `scuola`
// gives the school cell for a trimmed school code above 0 (TipoScuola, a blank, Denominazione).
void riempiElencoPartecipanti(GridData &griglia, const std::vector<Record> &giocatori, const Ricerca &nomeCircolo,
                              const Ricerca &regione, const Ricerca &scuola);

struct Qualificazione {
    QString idGiocatore, idTorneo;
};
// The rows of "SELECT * FROM PerformancesIndividuali WHERE Qualificazione = True", in the order the
// database returns them.
std::vector<Qualificazione> leggiQualificazioni(const Database &db);
// One row a qualification, the player and the tournament found by trimmed code (the last record
// that matches), then sorted by name ascending, stably.
void riempiElencoQualificazioni(GridData &griglia, const std::vector<Qualificazione> &qualificazioni,
                                const std::vector<Record> &giocatori, const std::vector<Record> &tornei);

// ---------------------------------------------------------------------------------------------
// The individual card.
extern const QString kFormatoScheda;
// "Scheda individuale " and the trimmed name: the title of the card's page.
QString etichettaScheda(const Record &giocatore);
// The card: row 0 the player, row 1 the captions (yellow in columns 1-6), one row an entry until
// the first whose position is blank or never written; the tournament matched by its exact code.
void riempiScheda(GridData &griglia, const Record &giocatore, const std::vector<Record> &tornei,
                  const QString &nomeCircolo);
// Columns, rows, the format string when `formato`, and every cell's text; no colours.
void copiaTesti(const GridData &da, GridData &a, bool formato = true);

// ---------------------------------------------------------------------------------------------
// The membership check.
inline const QString kIntestazioneTessera = QStringLiteral(".N.Tess. FSI");
// The progress after junior row i of `totale`: the bar's value for a bar `larghezza` twips wide
// and the caption "Controllo tesseramenti = " with the whole percentage as a signed number and "%".
int valoreControllo(int i, int totale, int larghezza);
QString didascaliaControllo(int i, int totale);
// Sorts the data rows of a grid by one column, ascending, generic comparison (stably).
void ordinaGenerale(GridData &griglia, int colonna);
// Adds the card-number column to the participant listing and writes, for each junior row 1 .. R-1
// of `juniores` in its order, field 5 into every participant whose trimmed name equals the trimmed
// "field 1 + blank + field 2", exactly (a later junior row overwrites). `avanza(i, R - 1)` after
// each junior row.
void aggiungiTessere(GridData &partecipanti, const GridData &juniores, const std::function<void(int, int)> &avanza);

}  // namespace talmor
