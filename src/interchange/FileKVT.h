#pragma once
// FileKVT, the tournament file of the Swiss pairing program KVT: text, lines ended by CR LF, one byte
// a character (Windows-1252; the half point is the byte 0xAB, where our own files hold 0xBD).
//
//   line 1, 77 columns: Titolo1, Titolo2, Titolo3 trimmed and padded or cut to 20 each (1-60),
//     NumeroGiocatori (61-63), NumeroTurni (64-65), TurnoInCorso (66-67), TurnoAttivo (68-69) and
//     again in 70-72, "1" (73), a player number (74-76), "0" (77); every number zero-padded;
//   line 2: 180 blanks;
//   a line a player, in pairing-number order: CognomeNome (22), SiglaProvincia (2), the last 12
//     characters of CodiceFIDE, Categoria (2), three blanks, |EloCorrente| (4), blank, KappaCorrente
//     (2), blank, EloFide (4), blank, KappaEloFide (2), the first two float entries of StoricoVaganti
//     (57-62, ":::" for an entry that is neither a "D" nor a "U" one), the withdrawal mark (63), a
//     block of six columns a round from round 1 (result 2, opponent 3, colour 1; round r at 58 + 6r)
//     and, in the export, the player's board number in the current round (3).
//
// A zero-padded field holds the number's last digits; every zero byte of a line (a field never
// written) is written as a blank.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "pairing/FileTurno.h"
#include "platform/Record.h"

namespace talmor {

class Installazione;
struct Stato;

// Who reads the file: the export "A KVT", or the engine that pairs the next round (KVTin.svz).
enum class VarianteKVT {
    Esportazione,  // "=" for a player in the game, forfeits "1F"/"0F", the board number at the end
    Motore,        // "000" in 74-76, a blank for a player in the game, forfeits as results, byes whole
};

// The header line (77 characters), `giocatore74` the number for columns 74-76.
QString intestazioneKVT(const Stato &stato, int giocatore74);
// A player's line; `scacchiera` is the board number written at the end of an exported line (0: "000").
QString rigaGiocatoreKVT(const Record &giocatore, int turnoAttivo, VarianteKVT variante, int scacchiera = 0);

// The whole file's bytes. `tavole` are the boards of the current round (the export's board numbers
// and columns 74-76; unused for the engine): columns 74-76 of the export hold the White of board
// N / 2 rounded half to even, "000" when that board is not among them; a player on no board ends his
// line with "000".
QByteArray testoFileKVT(const Stato &stato, const std::vector<Record> &giocatori,
                        const std::vector<Scacchiera> &tavole, VarianteKVT variante);

// The first Int(N / 2) boards of round TurnoInCorso's file, White then Black, read leniently: 53 when
// the file is missing, 62 when it has fewer lines.
std::vector<Scacchiera> leggiTavoleTurnoInCorso(const Installazione &inst, const Stato &stato);

// Players 1 to NumeroGiocatori of the tournament NomeFile, as the file holds them; 53 when the player
// file is missing.
std::vector<Record> leggiGiocatoriPerKVT(const Installazione &inst, const Stato &stato);

// "A KVT": reads the current round's boards and players 1 to NumeroGiocatori and only then writes the
// file at `percorso` (a real path; an existing file is overwritten). Changes nothing else.
void esportaKVT(const Installazione &inst, const Stato &stato, const QString &percorso);

// A FileKVT read whole into memory for "Da KVT".
struct TorneoKVT {
    QString Titolo1;  // the first 30 characters of the header (ten of them from the second title)
    int NumeroGiocatori = 0;
    int NumeroTurni = 0;
    int TurnoInCorso = 0;  // also TurnoAttivo
    std::vector<Record> giocatori;   // records built from zero bytes
    std::vector<Scacchiera> tavole;  // boards 1 to Int(N / 2) of round TurnoInCorso
};

// The stored result code of a block's two result characters.
QString risultatoDaKVT(const QString &dueCaratteri);

// Reads the file at `percorso` (a real path): 53 when missing, 62 when it has fewer player lines than
// its header announces. Blocks are read for rounds 1 to the header's current round, whole ones
// only. The sides of the current round come from the last four characters of each line: "B" White,
// any other letter Black, then the board; a player whose side of his board is taken takes the free
// side; boards past Int(N / 2) are not kept.
TorneoKVT leggiFileKVT(const QString &percorso);

// Writes what leggiFileKVT read as the tournament NomeFile: the state's counts and Titolo1 (the other
// values of the state kept), the player file (exactly the players read), the round file of round
// TurnoInCorso (from round 1) and FileDt2.
void scriviTorneoKVT(const Installazione &inst, Stato &stato, const TorneoKVT &t);

}  // namespace talmor
