#pragma once
// The round file tornei\<NomeFile>.<r> and the storing of a round into the player records.
//
// A round file holds one pairing number a line (CR LF): board b is lines 2b - 1 (White) and 2b
// (Black), board 1 first; 0 stands for no player. Every source of a pairing writes the round file
// of round TurnoInCorso + 1; the store step then reads its first Int(N/2) boards (N =
// NumeroGiocatori), shows them and, once the arbiter confirms, writes each player's colour and
// opponent for that round and advances TurnoInCorso.
#include <QChar>
#include <QString>
#include <optional>
#include <vector>

namespace talmor {

class Installazione;
struct Stato;

// The per-round fields of the player record hold 30 rounds.
constexpr int kMassimoTurni = 30;

struct Scacchiera {
    int bianco = 0;  // pairing number of the player with White, 0 for nobody
    int nero = 0;    // pairing number of the player with Black, 0 for nobody
    friend bool operator==(const Scacchiera &, const Scacchiera &) = default;
};

// Writes the round file new: for each board White's then Black's number, bare digits, one a line.
// A tournament name that is not a valid file stem is error 52.
void scriviFileTurno(const Installazione &inst, const QString &nomeFile, int turno,
                     const std::vector<Scacchiera> &scacchiere);

// The round that the store step would store: r = TurnoInCorso + 1 and the first Int(N/2) boards of
// its round file. `errore` is empty when the round can be stored; otherwise it names the fault and
// the line that shows it ("Turno n. 3: riga 5 non valida (12): nessun giocatore ha questo numero"),
// and `scacchiere` is empty. Refused: a round beyond 30, a missing file, fewer lines than the boards
// need, a line that is not a whole number (blanks around the digits are allowed), a number that is
// neither 0 nor a player of the tournament (1 to N, at most 999), a player on two boards. Lines after
// the first Int(N/2) boards are not read.
struct TurnoDaMemorizzare {
    int turno = 0;
    std::vector<Scacchiera> scacchiere;
    QString errore;
    bool mancaIlFile = false;  // the fault is the missing round file (or a round below 1)
    bool incompleto = false;   // the fault is a file with fewer lines than the boards need
};
TurnoDaMemorizzare leggiTurnoDaMemorizzare(const Installazione &inst, const Stato &stato);
// The first Int(N/2) boards of round `turno` of the current tournament, with the same checks and
// messages: every reader of a paired round (result entry, the pairings list, the correction of the
// last round) refuses a file that the store would refuse, so that a board never names a player
// twice nor a number beyond the player file.
TurnoDaMemorizzare leggiTurnoControllato(const Installazione &inst, const Stato &stato, int turno);

// A bye the arbiter asked for a round before it is paired (through the single-game correction): the
// result "½", "A" or "B" in a round without an opponent (`avversario` 0: "000", blanks or a field
// never written). The Swiss engine leaves such a player out of that round, the store step keeps
// his result, and it does not make the round count as played.
bool riposoRichiesto(QChar risultato, int avversario);

// Refuses pairing or storing round r over rounds already played: the message "Turno n. r: i giocatori
// hanno già risultati di questo turno. Non si può proseguire" when some player record among 1 to
// NumeroGiocatori holds a result (a character other than ".", blank or NUL) of round r or later
// that is not a bye asked for (riposoRichiesto); nothing otherwise, and nothing when the player
// file cannot be read (the step reports that itself).
std::optional<QString> turnoGiaGiocato(const Installazione &inst, const Stato &stato, int turno);

// The store step after the arbiter's Yes (subVediTurnoDopoAccoppiamento of the main window shows the
// boards of leggiTurnoDaMemorizzare, asks "Memorizzo i dati?" and then calls this): checks the round file as
// leggiTurnoDaMemorizzare does and, when it is sound, writes round r into the records of players 1 to N (a
// player on no board: result "b", colour "x", opponent "000", his result kept when it is a bye asked for
// (riposoRichiesto); a paired player: colour "b" or "n", "x" against 0, and the opponent in three digits;
// the results of paired players are not touched), then sets TurnoInCorso
// to r and saves the tournament record. Returns false, having written nothing, when the file is
// refused. File failures are ErroreBasic.
bool memorizzaTurno(const Installazione &inst, Stato &stato);

}  // namespace talmor
