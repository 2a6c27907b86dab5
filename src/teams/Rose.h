#pragma once
// The rosters of a team tournament: the members of each team in board order, with the commands of
// the roster screen that add, insert, correct and delete them and take a player's data from the
// local archive. A member is a player record whose NumeroSquadra holds its team's number and whose
// OrdineScacchiera holds the character of code 64 + board ("A" board 1).
//
// After every change the count NumeroGiocatori (state and record field) is the player file's number
// of records. Errors are ErroreBasic: 6 for a 1000th player, 53 a file that must exist is missing.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace talmor {

class Installazione;
class Record;
struct Stato;

// The five entry boxes of the screen and the archive code of the player last taken from the archive.
struct DatiMembro {
    QString nome, categoria, elo, provincia, nascita;
    QString codice;  // empty when no archive player was taken since the last save
};

// The team box's entry for team i: " 7 - " and the name without surrounding blanks.
QString voceSquadra(int i, const Record &squadra);
// The board box's 31 entries: "Correzione Dati Precedenti", then " 1a - Scacchiera" ... " 30a - Scacchiera".
QStringList vociScacchiera();
// The number at the start of a box's text (the team or the board chosen); 0 for none.
int numeroDaVoce(const QString &testo);
// The board of a member: the code of OrdineScacchiera less 64.
int scacchieraDi(const Record &giocatore);

struct VoceRosa {
    QString testo;  // board in three digits, " - ", CognomeNome as stored
    int record;
};
struct Rosa {
    std::vector<VoceRosa> voci;  // in player-file order (the list sorts them)
    int prossima = 1;            // the board after the team's highest
};
// The roster of team t from the player file (empty when the file is missing).
Rosa rosaSquadra(const Installazione &inst, const Stato &stato, int t);

// Outcome of a roster command: done, or the message that refused it.
enum class EsitoRosa {
    Fatto,
    NomeAssente,          // "Assente dato obbligatorio: nome del giocatore"
    SquadraAssente,       // "Numero di squadra assente"
    ScacchieraOccupata,   // "Numero di scacchiera già presente nella squadra prescelta"
    ScacchieraMancante,   // "Per fare un inserimento occorre indicare un numero di scacchiera"
    NessunaSelezione,     // "Seleziona il giocatore nell'elenco Giocatori Inseriti"
    TorneoInCorso,        // "Torneo In corso!"
    GiocatoreSchierato,   // "Giocatore già schierato in incontri memorizzati: cambio di squadra non consentito"
};
QString testoEsito(EsitoRosa e);

// The record of a new member saved with "Salva Giocatore" on board b of team t.
Record recordNuovoMembro(const DatiMembro &d, int t, int b);
// The record of a member added by the intermediate insert on board b of team t.
Record recordMembroInserito(const DatiMembro &d, int t, int b);
// A member's record corrected from the boxes: name upper-cased, category, province, rating and
// birth date as typed; a round board in ScacchieraTurno and an archive link are kept unless an
// archive player was taken.
void correggiMembro(Record &g, const DatiMembro &d);

// The records that "Salva Giocatore" and "Inserimento Intermedio" write, given by the screen that
// runs them: the roster screen and the official-lists window make different records through the
// same checks and steps.
struct ScritturaMembro {
    QString nome;                                  // the name box; empty is refused
    std::function<Record(int t, int b)> nuovo;     // a new member saved on board b of team t
    std::function<Record(int t, int b)> inserito;  // a member added by the intermediate insert
    // Corrects the stored record in place; anything but Fatto refuses, and nothing is written.
    std::function<EsitoRosa(Record &)> correggi;
};
EsitoRosa salvaMembro(const Installazione &inst, Stato &stato, int t, int b, int selezionato,
                     const ScritturaMembro &m);
EsitoRosa inserisciMembro(const Installazione &inst, Stato &stato, int t, int b, const ScritturaMembro &m);

// True once the member has played a stored round: his ScacchieraTurno holds a board (a character
// other than ".", blank or NUL).
bool schieratoInTurni(const Record &giocatore);
// The lowest board from 1 to 99 that no member of team t holds, gaps included; 0 when all are held.
int primaScacchieraLibera(const Installazione &inst, const Stato &stato, int t);

// "Salva Giocatore". b above 0: a new member of team t on board b, checked for the name, the team
// (1 to the number of teams) and a free board; b = 0: the correction of record `selezionato`
// (0 when no roster entry is selected). A correction with another team t (1 to the number of teams)
// than the member's moves him there, on the board after that team's highest, and the later boards
// of his old team move one up; refused (GiocatoreSchierato, nothing written) once he has played a
// stored round.
EsitoRosa salvaGiocatore(const Installazione &inst, Stato &stato, int t, int b, int selezionato,
                         const DatiMembro &d);
// "Inserimento Intermedio": a new member on board b of team t; the members of team t from board b
// up move one board down.
EsitoRosa inserimentoIntermedio(const Installazione &inst, Stato &stato, int t, int b, const DatiMembro &d);
// The member of record k (0 when none is selected) may be deleted: not once a player holds an
// opponent, since deleting renumbers every later record.
EsitoRosa cancellazioneAmmessa(const Installazione &inst, const Stato &stato, int k);
// Deletes record k through KillFile; the members of its team on later boards move one board up.
void cancellaMembro(const Installazione &inst, Stato &stato, int k);

struct VoceArchivio {
    QString nome;      // CognomeNome
    QVariant codice;   // idCodice
};
// Every row of the local archive's Anagrafe, sorted by name without regard to case (equal names in
// the table's order), as the archive list shows them.
std::vector<VoceArchivio> elencoArchivio(const Installazione &inst);

// The local archive's player `idCodice`: the boxes as the archive gives them (a Null value an empty
// box), the birth date as day, month and two-digit year, the rating of the first row of ArchivioElo
// for the list NomeArchivioElo, "-1" without one. nullopt when Anagrafe has no such row.
std::optional<DatiMembro> membroDaArchivio(const Installazione &inst, const Stato &stato, const QVariant &idCodice);

}  // namespace talmor
