#pragma once
// The homologation tables of an event, built inside its database Festival\<event>.mdb from the
// member tournaments: tblDatiTornei (a row a member), tblArbitri (a row a member, its arbiter) and
// tblGiocatoriFestival (a row a player of every member, with the index CognomeNomeIndex), and the
// event's dates and place in the first row of tblDatiFestival.
//
// The whole build, drops included, runs in one transaction of the event database: any error rolls
// the database back to the tables and rows it had, and so does a build that meets a ticked table
// already there without leave to replace it.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace talmor {

class Installazione;
class Record;

// The tables to build ("Tabella Arbitri", "Tabella giocatori", "Tabella dati tornei").
struct TabelleOmologazione {
    bool arbitri = true;
    bool giocatori = true;
    bool datiTornei = true;
};

// The widths of the two columns whose text may be longer than they hold.
inline constexpr int kLarghezzaTurniAssenza = 50;
inline constexpr int kLarghezzaCircolo = 30;

// The birth date of a six-character DataNascita (day, month, two-digit year): that date when
// "dd/mm/yy" is one (years 1930-2029), else 1 January of the year when the last two characters read
// above 0, else none (Null).
std::optional<QDate> dataNascitaOmologazione(const QString &dataNascita);

// The absent rounds of a Risultato: "-", then "-" and the round in the signed-number form for each
// round 1-30 whose code counts as an absence ("b": rounds 3 and 5 give "-- 3- 5"); cut back to the
// last whole entry that fits the column's 50 characters.
QString turniAssenza(const QString &risultato);

// Whether a player record goes into the player table: not the absent dummy (OpzioneElo "L") nor a
// forfeit dummy (a name beginning "ZZ" in any case).
bool giocatoreDaOmologare(const Record &giocatore);

// The values of a player's row of tblGiocatoriFestival, by column, in the table's order; `torneo` is
// the member's 20-character Denominazione, `circolo` the club's name as funNomeCircolo gives it.
QVariantList rigaGiocatoreOmologazione(const Record &giocatore, int sorteggio, const QString &torneo,
                                      const QString &circolo);

enum class EsitoOmologazione {
    Costruite,         // the ticked tables built, the event's dates and place written
    TabelleEsistenti,  // a ticked table exists and sostituisci was false: nothing changed
};

// The build on the current event (Basi\Ultimo.fst). With `sostituisci` the ticked tables that exist
// are dropped first (in the order tblDatiTornei, tblArbitri, tblGiocatoriFestival); without it a
// ticked table that exists leaves everything as it was and gives TabelleEsistenti.
// Errors (everything rolled back first): 3024 without an event or its database; 53 or 62 for a
// member whose record file is missing or empty, 52 for a member stem that is no valid name; 13 for a
// member's start or end date that is not a date; 3163 for a text longer than its column; 3021 when
// tblDatiFestival has no row to rewrite.
EsitoOmologazione creaTabelleOmologazione(const Installazione &inst, const TabelleOmologazione &scelte,
                                          bool sostituisci);

// The column names of the three tables, in the tables' order (for the data window and tests).
QStringList colonneDatiTornei();
QStringList colonneArbitri();
QStringList colonneGiocatoriFestival();

}  // namespace talmor
