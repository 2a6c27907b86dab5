#pragma once
// The intake of a tournament's final standings into the circuit, without its widgets: the checks
// made before anything is written, the computation of everything the circuit receives (its player
// file, its base data, the closed list record and the rows of its database), and the writing of all
// of it at once.
//
// All or nothing: the rows go into the circuit database inside one transaction, each rewritten file
// is written beside its original; only when all is written is the transaction committed and each
// file put in place (sostituisciFile). An error before that leaves every circuit file and table as
// it was.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

#include "circuits/Challenge.h"
#include "platform/Record.h"

namespace talmor {

// The title of every message of the intake.
extern const QString kTitoloAggiornamentoTornei;
// Added, after a line break, to every refusal.
extern const QString kNonSiPuoProseguire;

// The refusal before the confirmation question: a tournament already taken in, marked "V" in the
// list. The circuit database is the other witness (torneoNelDatabase).
std::optional<QString> rifiutoTorneoChiuso(const Record &torneo);
// The same refusal when the circuit database's table Tornei already holds a row of this tournament:
// a row whose NomeFileTorneo gives the same stem as the list record's NomeFile (stemDelTorneo of the
// trimmed field, without regard to case), whatever the list's Status and code say, so that an
// emptied or rebuilt list, or the tournament listed again under another code, never takes it in
// twice. Errors: those of the database (3024 missing, 3078 without the table Tornei).
std::optional<QString> rifiutoTorneoNelDatabase(const FileChallenge &fc, const Record &torneo);
// The player file that the question names: NomeFile trimmed, then ".plr".
QString fileGiocatoriDelTorneo(const Record &torneo);
// The refusals after the question: a trimmed NomeFile longer than 35 characters; a blank code, or
// one that another record of the list (every one but record n) has, the three characters compared
// exactly.
std::optional<QString> rifiutoDopoDomanda(const std::vector<Record> &tornei, int n);
// The tournament's stem from the player file name: the part after the last "\", less a final ".plr"
// and then a final ".dt3" (either in any case), so "Open.2024" stays "Open.2024".
QString stemDelTorneo(const QString &fileGiocatori);
// The first tournament player whose code reads above 99999 (it would not fit the circuit's five
// characters and never match), as his trimmed name; nothing when every code fits.
std::optional<QString> giocatoreConCodiceTroppoLungo(const std::vector<Record> &giocatoriTorneo);

// The refusal of a tournament in which no round was played: no player of its player file has a
// result in any round (a result code of CodiciRisultato.h).
std::optional<QString> rifiutoTorneoSenzaTurni(const std::vector<Record> &giocatoriTorneo);
// The participants that the intake cannot take: the trimmed names, in file order, of the players
// (not the dummy of an odd field, nomeFittizio of pairing/Sorteggi.h) whose code reads 0.
QStringList giocatoriSenzaCodice(const std::vector<Record> &giocatoriTorneo);
// True when the intake would take nobody into the circuit: participants there are, none with a code.
bool nessunoDaCaricare(const std::vector<Record> &giocatoriTorneo);
// The question asked then: "N giocatori senza codice di archivio non saranno caricati. Continuo?".
QString domandaSenzaCodice(int quanti);

// A row of PerformancesIndividuali: column names and values, in order.
struct RigaDatabase {
    std::vector<std::pair<QString, QVariant>> colonne;
};

// Everything the circuit receives from one intake.
struct EsitoCaricamento {
    std::vector<Record> giocatori;    // every record of the circuit player file after the intake
    DatiBaseChallenge dati;           // the base data after the intake
    Record torneo;                    // the list record, closed
    std::vector<RigaDatabase> prestazioni;  // PerformancesIndividuali, one per coded player
    RigaDatabase rigaTornei;          // the row of Tornei
};

// The intake's computation on the records in memory:
// - `torneo`: the chosen list record; `giocatoriTorneo`: the tournament's player file after the
//   standings engine ran; `giocatoriChallenge`: the circuit player file; `dati`: the base data.
// - Winner: the last player read whose position reads 1. Class leaders of P, G, C and A: a player of
//   that class whose position reads other than 0 and is strictly lower than the best so far (ties go
//   to the first read); "---------" for a class without one.
// - Entries (performance cut for exactly "Tabella Tagliata", else full; the circuit code; the
//   position; "S" at 12 when qualified), MediaElo over the players with a performance, rows for the
//   players whose code reads other than 0, the match by the code's value through an index (the
//   first record of a code), new players appended in player-file order, class letters, the merge of
//   every circuit player with N = NumeroGareValide, wins and class wins by code, and the list record
//   closed ("V", counts, winners, DataOmologazione ddmmyy of `adesso`).
// - The dummy of an odd field (nomeFittizio) is no participant: it is left out of every count
//   (NumPartecipanti, NumeroPartecipazioni, MediaElo), of the winners and of the rows.
// Errors: 6 when a count or a score does not fit its field.
EsitoCaricamento calcolaCaricamento(const Record &torneo, const std::vector<Record> &giocatoriTorneo,
                                    std::vector<Record> giocatoriChallenge, DatiBaseChallenge dati,
                                    const QDateTime &adesso);

// Reads the circuit player file (none when it is missing; nothing is created).
std::vector<Record> leggiGiocatoriDellaChallenge(const FileChallenge &fc);

// Writes the intake of list record n all at once (see the top of this file).
void scriviCaricamento(const FileChallenge &fc, int n, const EsitoCaricamento &esito);

}  // namespace talmor
