#pragma once
// The export of a tournament into its database tornei\<NomeFile>.mdb: the players' data, their
// standing values and their recorded results copied into the tables tblDatiAnagrafici,
// tblDatiClassificaIndividuali and tblRisultatiIndividuali, which nothing in the program reads back.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

#include "platform/Record.h"

namespace talmor {

class Database;
class Installazione;
struct Stato;

// The rows of one export table: its columns, in the order they are set, and one value list a row.
struct TabellaEsportata {
    QString nome;
    QStringList colonne;
    std::vector<QVariantList> righe;
};

// The birth date text of the export: the field without the blanks around it, "111111" appended,
// cut into day "/" month "/" year ("0503" gives "05/03/11", an empty field "11/11/11").
QString dataNascitaEsportata(const QString &campo);

// The three tables from the player records (record 1 first) and the last round to export
// (TurnoAttivo): one row a player in the first two; in the third one row for each player and each
// round 1 to turnoAttivo whose result is not ".", player by player and round by round. Text columns
// take the fields as stored, number columns the fields read leniently.
std::vector<TabellaEsportata> tabelleEsportazione(const std::vector<Record> &giocatori, int turnoAttivo);

// Writes the rows into the table in its stored row order: row n rewritten in place when the table
// holds it, added otherwise; the table's rows after the last one written are deleted. A missing
// table or column, or a value the column refuses, is the database's ErroreBasic, with the rows
// before it written.
void scriviTabellaEsportata(Database &db, const TabellaEsportata &tabella);

// The export of the current tournament (NomeFile, TurnoAttivo of the state): a missing database is
// made first from the template, as at the tournament's creation (its calendar dated from the
// record's starting date, else `oggi`). 53 when the player file is missing.
void esportaDatabaseTorneo(const Installazione &inst, const Stato &stato, const QDate &oggi);

}  // namespace talmor
