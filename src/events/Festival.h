#pragma once
// The store of multi-tournament events. An event is a name (a plain file stem), the pointer file
// Basi\Ultimo.fst that names the current one, and its database Festival\<name>.mdb, made as a copy
// of the template archivi\tariffafsi.mdb. The database lists the member tournaments in
// tblNomeFileTornei (one NomeFile a row, in the order they were added: the table's row ids) and
// holds the event's own data in tblDatiFestival (its first row counts).
//
// Every function re-reads the current event from the pointer file. Without a current event (no
// pointer, a name that is not a valid file stem, or a database that is not there) the ones that open
// the database raise 3024 and make nothing. A member is removed by its stem exactly, letter case
// included (the database compares text without regard to case, so the comparisons are made here);
// a stem is refused as a new member when a member's stem names the same files, in any letter case.
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "platform/Errore.h"

namespace talmor {

class Database;
class Installazione;
class Record;

// An event name that may become a path and go into the pointer file: a valid file stem
// (nomeFileValido) without a comma (the pointer file is read up to its first comma).
bool nomeFestivalValido(const QString &nome);

// The database of the event `nome`, as the program spells it ("Festival\Estate.mdb") and as its
// real path. Error 52 for a name that nomeFestivalValido refuses.
QString scrittoDatabaseFestival(const QString &nome);
QString percorsoDatabaseFestival(const Installazione &inst, const QString &nome);

// The current event's name, from Basi\Ultimo.fst; missing when there is none.
std::optional<QString> festivalCorrente(const Installazione &inst);
// The error when there is no current event: 3024 naming the pointer Basi\Ultimo.fst.
ErroreBasic erroreSenzaFestival(const Installazione &inst);
// The current event's database, opened; 3024 when there is no current event (erroreSenzaFestival).
Database apriFestivalCorrente(const Installazione &inst);

// Whether the database of the event `nome` exists (error 52 for an invalid name).
bool esisteFestival(const Installazione &inst, const QString &nome);
// Makes the event `nome`: the template copied over Festival\<nome>.mdb (replacing one there), then
// the name written into the pointer file. 52 for an invalid name, 53 without the template; nothing
// is written then.
void creaFestival(const Installazione &inst, const QString &nome);
// Makes `nome` the current event (the pointer file). 52 for an invalid name.
void apriFestival(const Installazione &inst, const QString &nome);

// The member stems of the current event, as stored, in member order. 3024 without an event.
QStringList membriFestival(const Installazione &inst);

// The row of tblDatiFestival that the event's first member seeds, from its tournament record:
// the record's fields at their full width (a never-written field gives empty text), "ITA" and the
// name of the organising club.
struct DatiFestival {
    QString Denominazione, DataInizio, DataFine, Localita, Provincia, NazioneFIDE, NomeResponsabile,
        TelefonoResponsabile, CircoloOrganizzatore;
};
DatiFestival datiFestivalDaRecord(const Record &torneo, const QString &nomeCircolo);

enum class EsitoAggiunta { Aggiunto, GiaPresente };
// Adds the tournament `stem` to the current event's members (at the end). The first member (the table
// empty) also appends the event's data row from record 1 of tornei\<stem>.dt3 (53 when missing); a
// stem already listed, in any letter case and without the blanks around it, is GiaPresente and
// nothing is written. 3024 without an event, 52 for a
// stem that is not a valid tournament stem.
EsitoAggiunta aggiungiMembro(const Installazione &inst, const QString &stem);
// Deletes every member row whose NomeFile is exactly `voce`; returns how many. 3024 without an event.
int eliminaMembro(const Installazione &inst, const QString &voce);

// What the event window shows of one member: the 15 cells of its grid row, the icon of column 7
// (as spelt in the installation, "ICONE\flag_svi.ico"; empty for none) and its strip cell. A member whose stem is not a
// valid tournament stem, or whose record is missing or empty, has its number and stem alone;
// `apribile` is false for the first kind, which is never opened.
struct RigaMembro {
    QStringList celle;
    QString icona;
    QString striscia;
    bool apribile = false;
};
// The grid cells of member number `n` (from 1) with stem `stem` from its record (none: missing).
// `fittizi` forfeit dummies of its player file are taken off the record's NumeroGiocatori ("Part."),
// which is shown as stored when there are none.
RigaMembro rigaMembro(int n, const QString &stem, const std::optional<Record> &torneo, int fittizi = 0);
// Every member of the current event, in member order, each read from its record (only existing files
// are opened; nothing is made). Missing when there is no current event.
std::optional<std::vector<RigaMembro>> righeMembriFestival(const Installazione &inst);

// A record date ("12/05/24") as the member grid shows it: characters 1-2, 4-5 and 7-8 rebuilt as
// day/month/year (a never-written character as a blank) and shown in the medium date form
// ("12-mag-24"); the rebuilt text when it is not a date ("  /  /  " for a blank field).
QString dataMembro(const QString &campo);

}  // namespace talmor
