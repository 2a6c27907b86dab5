#pragma once
// The export of a tournament's players into the local archive archivi\database.mdb: the players
// without a player code become new Anagrafe rows with the first free code, which is written back
// into their player record, and every exported player gets an ArchivioElo row in the tournament's
// rating list (NomeArchivioElo) when he has none there yet.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <set>
#include <vector>

#include "platform/Record.h"

namespace talmor {

class FileDelTorneo;
class Installazione;
struct Stato;

// Every record of the tournament's player file, as many as its length gives (53 when missing).
std::vector<Record> tuttiIGiocatori(const FileDelTorneo &file);

// An entry of the export list: its text and the signed record number beside it.
struct VoceEsportaArchivio {
    QString testo;
    int dato = 0;
    friend bool operator==(const VoceEsportaArchivio &, const VoceEsportaArchivio &) = default;
};

// The entries for the player records (record 1 first): first each record whose CodiceIndividuale
// reads as 0 (its name as stored, + its record number), then each record with a code whose
// EloCorrente reads below 1 (the name followed by " (Solo nuovo tipo Elo)", the record number
// negated). Every record counts, a dummy player too.
std::vector<VoceEsportaArchivio> vociEsportaArchivio(const std::vector<Record> &giocatori);
// The same for the player file of the current tournament (records by its length; 53 when missing).
std::vector<VoceEsportaArchivio> vociEsportaArchivio(const Installazione &inst, const Stato &stato);

// The code of a new player: the first of 1, 2, 3 ... up to the highest code in use that is not in
// use, else the highest + 1 (1 when none is in use).
int primoCodiceLibero(const std::set<int> &usati);

// The archive's birth date of a birth field ddmmyy: day, month and two-digit year each read as a
// number and taken as 11 when 0 or less, years 30-99 of the 1900s and 00-29 of the 2000s; nothing
// when they make no date of the calendar (31 February).
std::optional<QDate> dataNascitaArchivio(const QString &campo);

// Exports the entries of these signed record numbers, in this order, into the archive. Each entry
// is whole or not at all: its Anagrafe and ArchivioElo rows are written in one transaction, then a
// new player's record gets his code (digits, left-aligned) and "45" as KappaCorrente; his rating is
// not changed. `adesso` dates the new rows. An error (ErroreBasic: 3024 no archive, 53 no player
// file, a database error of the rows) stops the export at that entry; the entries before it stay
// done.
void esportaNuoviGiocatori(const Installazione &inst, const Stato &stato, const std::vector<int> &dati,
                           const QDateTime &adesso);

}  // namespace talmor
