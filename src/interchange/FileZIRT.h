#pragma once
// The file family of the older pairing program ZIRT, which keeps a tournament in text files sharing
// one base path: the tournament file <base>.TOR, the rating file <base>.ELO, the round file
// <base>.<c> and the prospect file <base>.PRA.
//
// Every value stands on a line of its own, lines end with CR LF, one byte a character (Windows-1252).
// Texts are written unchanged and unquoted; a number as Str prints it followed by one blank (" 5 ",
// "-1850 "). ZIRT's half point is the byte 171 (0xAB), never our 0xBD. A small number n (0 to 210)
// inside a player string is the one character of code n + 45: "-" 0, "." 1, "/" 2, ... byte 255 210.
//
// The tournament file: six head lines (a round, the type code, N players, B boards, the rounds, the
// current round), the three titles, N player strings, 2 x B lines of pairs (White, then Black, of
// each board; 0 for nobody), the rating archive id and the rating-mode line. The rating file holds
// three numbers a player (rating, K factor, archive code); the round file the type-code line and the
// B pairs; the prospect file two 0 a player.
//
// Readers take every line whole, so a comma inside a title, a name or an address survives; numbers
// are read leniently (Val) from their line, an empty line as 0.
//
// The player string (255 characters in the export) holds the player record's fields at the
// positions of the table in FileZIRT.cpp, the 30 colours at 101, the 30 opponents as small numbers
// at 131, the 30 results at 161, and points x 2, Buchholz x 4, cut Buchholz x 2, wins and position
// as small numbers at 95 to 99 (which our writers leave "."); "." wherever no value stands.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "interchange/Sorgenti.h"
#include "pairing/FileTurno.h"
#include "platform/Record.h"

namespace talmor {

class FileCasuale;
class Installazione;
struct Stato;

constexpr int kMassimoGiocatoriZIRT = 210;
constexpr int kMassimoScacchiereZIRT = 105;
constexpr int kLunghezzaStringaZirt = 255;

// A number as the family prints it: " 5 ", " 0 ", "-1850 ".
QString numeroZIRT(long long n);
// The one character of the small number n (code n + 45); error 5 when the code is outside 0..255.
QChar carattereZIRT(int n);
// The small number of a character (its code less 45); an empty text gives 0.
int numeroDaCarattereZIRT(const QString &carattere);
// The round file of round `turno`: the base, "." and the character of code 48 + turno ("<base>.0"
// for round 0, "<base>.:" for round 10, "<base>.<" for 12, "<base>.?" for 15).
QString nomeFileTurnoZIRT(const QString &base, int turno);
// The player string of the export from a player record: the record's fields in place, the results
// with byte 171 for "½", the opponents of rounds 1 to `turnoAttivo` only, "." for every position
// without a value and for every zero byte of a field never written.
QString stringaGiocatoreZirt(const Record &giocatore, int turnoAttivo);

struct EloZIRT {
    int elo = 0;  // EloCorrente, negative for an estimated rating
    int kappa = 0;
    int codice = 0;  // CodiceIndividuale
};

// A family in memory: what a writer writes or a reader read.
struct TorneoZIRT {
    QStringList testa;     // the six head lines as text
    QStringList titoli;    // the three titles
    QStringList stringhe;  // one player string a pairing number
    std::vector<Scacchiera> coppie;  // the B pairs of the current round
    QString archivio;      // the rating archive id
    QString modo;          // the rating-mode line
    std::vector<EloZIRT> elo;  // one triple a player

    // Head line 1 to 6 read leniently as a 16-bit number (error 6 beyond it).
    int numero(int riga) const;
    // Head line 2, the type code (an empty line is 0).
    long long codiceTipo() const;
};

// The files' bytes.
QByteArray testoTorZIRT(const TorneoZIRT &t);
QByteArray testoEloZIRT(const TorneoZIRT &t);
QByteArray testoTurnoZIRT(const TorneoZIRT &t);  // head line 2, then the pairs
QByteArray testoPraZIRT(int giocatori);
// Writes a member of the family anew at `percorso` (a real path): 76 when its folder is missing.
void scriviFileZIRT(const QString &percorso, const QByteArray &testo);

// Reads a family: the tournament file and the rating file (real paths). 53 when one is missing, 62
// when one is shorter than the head announces. No limit is checked here.
TorneoZIRT leggiFamigliaZIRT(const QString &percorsoTor, const QString &percorsoElo);
// The rating file beside a tournament file: the path less its last four characters, then ".ELO",
// matched without regard to case.
QString percorsoEloZIRT(const QString &percorsoTor);

// "A Z&IRT": the current tournament as the family at `base` (a real path without extension):
// <base>.TOR, <base>.ELO and the round file of TurnoInCorso. The current round's pairs come from its
// round file (0 for whatever is missing). Error 9 beyond 210 players or 105 boards, 6 for a rating,
// K factor or code beyond 16 bits; files already written stay. Changes nothing of the tournament.
void esportaZIRT(const Installazione &inst, const Stato &stato, const QString &base);

// "Da &ZIRT": the family at `percorsoTor` read for the import; error 9 beyond 210 players or 105
// boards, besides the reading's errors.
TorneoZIRT leggiTorneoDaImportareZIRT(const QString &percorsoTor);
// Writes the family read as the tournament `nome` and sets the state: the titles, the counts,
// TurnoAttivo from head line 1, the type text of the type code, the rating mode as its digit, the
// archive id; the tournament record (made when missing), the round file of TurnoInCorso with
// Int(N / 2) boards, and the player file (exactly N records).
void scriviTorneoDaZIRT(const Installazione &inst, Stato &stato, const QString &nome, const TorneoZIRT &t);

// How a player string becomes a player record: the import, or the chooser's conversion.
enum class VarianteZIRT { Importazione, Selettore };
// A player record from a player string and its rating triple, starting from zero bytes. The import
// takes opponents and results of rounds 1 to `turnoInCorso` only; the chooser's conversion all 30.
Record recordDaZirt(const QString &stringa, const EloZIRT &elo, VarianteZIRT variante, int turnoInCorso = 0);

// The chooser's conversion of a ZIRT tournament under tornei\: reads tornei\<NomeFile>.tor and .elo,
// writes records 1 to N of tornei\<NomeFile>.ZR2 (counting them in `interessato`, left at N + 1) and
// the eleven lines of tornei\<NomeFile>.dt2; the state takes NumeroGiocatori, NomeArchivioElo and
// the mode line as TipoTabellaElo. Writes no record and no player file.
void convertiDaZrtAMorvel(const Installazione &inst, Stato &stato, std::int16_t &interessato);
// One record of the chooser's conversion, written as record `interessato` of the open file.
void convertiRecordDaZrtAMorvel(FileCasuale &file, int interessato, const QString &datiZirt, const EloZIRT &elo);

}  // namespace talmor
