#pragma once
// The teams of a team tournament: the team file tornei\<NomeFile>.sqd (one RecordSquadra a team,
// record number = team number), the data screen's saves and deletion, the random draw of the team
// numbers, and the recovery of player files whose board field holds a digit.
//
// Team members are the records of the player file whose NumeroSquadra reads as their team's number
// (decimal digits, left-aligned; "0" or empty for none). Every function opens the files it needs
// and closes them before it returns. Errors are ErroreBasic (53 a file that must exist is missing,
// 52 a tournament name that is not a valid stem).
#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include "platform/Record.h"

namespace talmor {

class Casuale;
class FileDelTorneo;
class Installazione;
struct Stato;

// The ten boxes of the data screen and the withdrawal option.
struct DatiSquadra {
    QString NomeSquadra, CittaSquadra, ProvinciaSquadra, EnteRappresentato, ResponsabileSquadra, IndirizzoSquadra,
        TelefonoSquadra, CellulareSquadra, EmailSquadra, SedeGioco;
    bool ritirata = false;
};

// The team number of a player record (0 for none).
int squadraDi(const Record &giocatore);

// Every team record in number order. A missing team file is error 53.
std::vector<Record> leggiSquadre(const FileDelTorneo &file);
// The number of team records; 0 when the team file is missing.
int numeroSquadre(const FileDelTorneo &file);
// The ten fields as stored and StatoSquadra "R".
DatiSquadra datiSquadra(const Record &squadra);

// The name test of both saves: the name cut or blank-padded to 40 characters, compared with every
// team's NomeSquadra without regard to case. The numbers of the teams it matches, lowest first.
std::vector<int> squadreConNome(const std::vector<Record> &squadre, const QString &nome);

// The record of a new team: zero bytes, then the nine boxes as typed (not the venue) and
// StatoSquadra "R" or "A".
Record recordNuovaSquadra(const DatiSquadra &d);
// Appends the new team; its number.
int aggiungiSquadra(const FileDelTorneo &file, const DatiSquadra &d);
// Record n (n from 1 to the number of teams + 1, the next free number appending a team) takes the
// nine boxes, the venue and the withdrawal; its per-round fields, rank and filler are kept.
void correggiSquadra(const FileDelTorneo &file, int n, const DatiSquadra &d);

// True once a round is paired: the record's TurnoInCorso above 0, or a team record holding an
// opponent. Renumbering teams then would make the stored pairings name other teams.
bool turnoGiaAbbinato(const FileDelTorneo &file);
// True when a player record holds an opponent in SorteggioAvversario (a missing file holds none).
bool giocatoriConAvversari(const FileDelTorneo &file);

// The player file's number of records (0 when it is missing) made the count: NumeroGiocatori of
// the state and the record's field (its digits, left-aligned; no other field is written).
void allineaNumeroGiocatori(const Installazione &inst, Stato &stato);

// Deletes team a (1 to the number of teams; a number above them leaves the team file as it was):
// the team file is rewritten without it through KillFile, its players are removed from the player
// file (also through KillFile), the members of later teams take their team's new number, and the
// count follows the player file.
void cancellaSquadra(const Installazione &inst, Stato &stato, int a);

// The exchanges of the draw among n teams: 4n repetitions, each drawing b = CInt(n * Rnd) (a 0
// ends the repetition) and then c the same way; the pairs (b, c) in the order they are made.
std::vector<std::pair<int, int>> scambiSorteggio(int n, Casuale &casuale);
// Team number t after the exchanges (other numbers, 0 included, are kept).
int squadraDopoScambi(int t, const std::vector<std::pair<int, int>> &scambi);
// The random draw: the exchanges computed first, then the team file and the player file written
// once each, with the bytes that exchanging records b and c (and the players' team numbers) one
// pair at a time gives. A missing team file or player file counts as empty.
void sorteggioSquadre(const FileDelTorneo &file, Casuale &casuale);

// Player records whose board field holds a digit 1 to 9 take the letter 16 codes higher ("3" gives
// "C"); no other record is written. The number of records changed.
int recuperoVecchiTracciati(const FileDelTorneo &file);

// The team tournaments of the folder tornei, as the chooser of "Apri torneo" lists them: the team
// files ("Coppa.sqd", as the folder spells them, in name order) whose stem is a tournament stem and
// whose tournament record's TipoAccoppiamento begins with a team type letter (E, F). The individual
// tournaments' empty team files are left out.
QStringList fileTorneiSquadre(const Installazione &inst);
// Whether the tournament `nome` is a team tournament: its record's type letter is E or F.
bool torneoASquadre(const Installazione &inst, const QString &nome);

// A damaged file of the team tournament, found before a command reads it: the file as the program
// spells it ("tornei\Coppa.sqd") and what is wrong with it.
struct DannoSquadre {
    QString file;
    QString motivo;
};
// The checks: the team file's length is a multiple of 512 ("Lunghezza non multipla di 512 byte");
// every team's PuntiScacchieraTurno holds, round by round, a number of points from 0 to the boards
// of a match or nothing (a character of code 65 or below); every round file from 1 to `turnoInCorso`
// that exists pairs no team with itself. The first damage found, none when the files are sound (a
// missing team file is none: the commands say so themselves). Reads only.
std::optional<DannoSquadre> fileSquadreDanneggiati(const FileDelTorneo &file, int turnoInCorso);
// "Attenzione - File danneggiato: " and the file, the damage, "Non si può proseguire", a line each.
QString testoDannoSquadre(const DannoSquadre &d);

// Loads the team tournament named by NomeFile into the state as the team window does: as
// caricaFileDT2, but a TipoTabellaElo field that does not begin with a digit 0 to 3 (blank or never
// written too) keeps the previous caption. False, the state untouched, when no record is readable.
bool caricaTorneoSquadre(const Installazione &inst, Stato &stato);

}  // namespace talmor
