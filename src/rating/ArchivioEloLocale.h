#pragma once
// Posting a finished tournament into the local archive archivi\database.mdb: its TorneiAggiornati
// row, for every posted player (archive code > 0, K > 0) his ArchivioElo row of the tournament's
// list brought up to date, his Anagrafe stamp and his Aggiornamenti row, and one
// RisultatiIndividuali row per side for every game between two archive players. The per-player
// figures are read from the grid of the report "Variazioni &Elo" (VariazioniElo.h), by column.
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

#include "platform/Record.h"

namespace talmor {

class Database;
class GridData;
class Installazione;
class Orologio;
struct Stato;

// A player of the tournament without a rating row of its list in the archive.
struct GiocatoreNonCollegato {
    int numero = 0;      // record number
    QString cognomeNome;  // the 25-character field as stored
};

// Records 1 to the player file's length / 512 (the dummy record of an odd field too) that are not
// linked: code 0, or no ArchivioElo row of (code, NomeArchivioElo), the list id compared without
// regard to case. The code and the list go into the query as bound parameters.
std::vector<GiocatoreNonCollegato> giocatoriNonCollegati(const Installazione &inst, const Stato &stato,
                                                         const Database &archivio);
// The question that lists them, a line each: the record number in the signed-number form, a blank,
// the name, a line break.
QString domandaNonCollegati(const std::vector<GiocatoreNonCollegato> &giocatori);

// What the posting reads of one row of the report grid: g (column 7) and the cells of columns 8
// ("P.O."), 11 ("Variaz."), 12 ("Media"), 13 ("PRA int.") and 15 ("Nuovo Elo") as text.
struct FigureReport {
    int numero = 0;  // column 1, the record number
    long giocate = 0;
    QString punti, variazione, media, performance, nuovoElo;
};
FigureReport figureReport(const GridData &griglia, int riga);

// The counters of an ArchivioElo row that the posting changes.
struct RigaArchivioElo {
    long elo = 0;
    long valutazioni = 0, valutazioniPeriodo = 0;
    long mediaAvversari = 0, partiteMedia = 0, puntiMedia = 0;
};
// The row after a tournament: both counts + g; the rating from "Nuovo Elo", at least 1, kept when
// g is 0; the opponents' average weighted with the games behind it (kept when there are none);
// those games at most 50; the points + "P.O." read leniently, which stops at the decimal comma.
RigaArchivioElo aggiornaRigaArchivioElo(const RigaArchivioElo &prima, const FigureReport &f);

// The players named in TorneiAggiornati: the CognomeNome of the record whose PosizioneClassifica
// reads 1, 2, 3 (the last in record order when several share one); nothing when none has it.
struct Classificati {
    std::optional<QString> primo, secondo, terzo;
};
Classificati classificati(const std::vector<Record> &giocatori);

// The columns of the TorneiAggiornati row taken from the tournament record, in the table's names:
// texts at the field's full width; numbers read leniently; DataInizio, DataFine only when they read
// as dates and OrarioInizio only when it reads as a time; EloItalia only when the field upper-cased
// is "SI"; the placed players that there are.
std::vector<std::pair<QString, QVariant>> colonneTorneoAggiornato(const Record &torneo, const Classificati &c);

// The time of day a text reads as ("15:30", "9:05:10"), or nothing.
std::optional<QTime> leggiOrario(const QString &testo);

// Marks the tournament record as posted: StatusAggiornamentoElo "S", every other byte kept. Returns
// the previous mark, or nothing (and writes nothing) when it is "S" already.
std::optional<QString> marcaTorneoAggiornato(const Installazione &inst, const Stato &stato);
// Puts a mark back into the tournament record, every other byte kept.
void scriviMarcaAggiornamento(const Installazione &inst, const Stato &stato, const QString &marca);

// Writes the posting into the archive in one transaction: the TorneiAggiornati row, then the posted
// players in the order of the rows of `griglia` (the report "Variazioni &Elo"), then the games of
// rounds 1 to NumeroTurni. Every DataAggiornamento is the clock's time when its row is written.
// On any error the transaction is rolled back, `marcaPrecedente` is written back into the
// tournament record (so the tournament can be posted again) and the error goes on to the caller.
// Errors: the archive's (Db.h), the tournament files' (53, 62).
void registraTorneoInArchivio(const Installazione &inst, const Stato &stato, const GridData &griglia,
                              Database &archivio, const Orologio &orologio, const QString &marcaPrecedente);

}  // namespace talmor
