#pragma once
// The festival set of the pairing program Ondrel, written and read on plain data (no files here).
//
// A festival set is up to five groups A to E in one folder, all named after the set's base name:
//   SIGLA.5          one line, the base name in double quotes
//   <base>.Cfg       five lines "<title>",<rounds>, groups A to E; "ASSENTE" for a group not used
//   <base>.<g>       the group file of group g: header, pairs block, one quoted line a player
//   <base>.<g>EL     the rating file: <rating>,<K> a player
//   <base>.FID       the FIDE rating file: "<EloFide>" a player, "" for none
// Lines end CR LF and are their items joined with nothing between. A pairing number of the pairs
// block stands alone as blank, digits, blank (" 7 "); every other number is bare digits. A field
// never written (zero bytes) is written as blanks (testoOndrel).
//
// A player line of a group file is one quoted item: CognomeNome (25, as stored), one blank,
// SiglaProvincia (2), Categoria (2), then a 5-character round group for each round 1 to the
// current round: the opponent in three digits, a colour letter and a result digit (half points:
// "2" win, "1" draw, "0" loss).
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

#include "pairing/FileTurno.h"

namespace talmor {

// One player as the set carries him, with his fields as the player record stores them.
struct GiocatoreOndrel {
    QString cognomeNome;     // 25 characters
    QString siglaProvincia;  // 2
    QString categoria;       // 2
    QString colore;          // Colore: one character a round
    QString risultato;       // Risultato: one CodiceRisultato a round
    QString avversari;       // SorteggioAvversario: three characters a round
    int elo = 0;             // EloCorrente, negative for an estimated rating
    int kappa = 0;           // KappaCorrente
    int eloFide = 0;         // EloFide, 0 for none
};

// A group file's content. The pairs block holds B = players / 2 rounded up boards of the current
// round and is written only when the current round is above 0.
struct GruppoOndrel {
    QString titolo;  // the header's quoted item: the first 10 characters of Titolo1 and the suffix
    int turni = 0;
    int turnoInCorso = 0;
    std::vector<Scacchiera> scacchiere;
    std::vector<GiocatoreOndrel> giocatori;  // pairing numbers 1, 2, ... in order
};

// The number of boards of the pairs block for `giocatori` players: Fix(N / 2 + 0.5).
int scacchiereOndrel(int giocatori);

// Writing a round: the 5-character group from the opponent's three stored characters ("000" when
// they are 0 or not a number), the stored colour and the stored result. Results: "1" -> "2",
// "½" -> "1", "0" -> "0", "a"/"A" -> "2" and "b"/"B" -> "0" with colour "R"; any other code
// unchanged. Colours: "b" -> "B", "n" -> "N", any other character unchanged.
QString gruppoTurnoOndrel(const QString &avversario, QChar colore, QChar risultato);

// Reading a round group (the festival import's rule, and the stand-in engine's): "B" -> "b",
// "N" -> "n", other letters kept; "2" -> "1", "1" -> "½", "0" -> "0", other characters kept; then
// colour G, F, A or R: result "a" when the digit is "2", "b" otherwise.
struct TurnoOndrel {
    int avversario = 0;
    QChar colore;
    QChar risultato;
    friend bool operator==(const TurnoOndrel &, const TurnoOndrel &) = default;
};
TurnoOndrel leggiGruppoTurnoOndrel(const QString &gruppo);

// The player line of player `numero` (1-based) of a group with `giocatori` players and current
// round `turnoInCorso`, with its quotes. With `turnoVirtuale` the accelerated Swiss bridge's
// virtual round comes first: the player's own number in three digits and "B2" for numero <=
// giocatori / 2 (true division), "N0" otherwise.
QString rigaGiocatoreOndrel(const GiocatoreOndrel &g, int numero, int giocatori, int turnoInCorso,
                            bool turnoVirtuale = false);

// The lines of a group file. With `turnoVirtuale` the header carries rounds + 1 and current round
// + 1 and every player line its virtual round; the pairs block is the real round's all the same.
QStringList righeGruppoOndrel(const GruppoOndrel &gruppo, bool turnoVirtuale = false);
// The five lines of the configuration file: `titolo` for the group `lettera` (A to E), "ASSENTE"
// for the others, `turni` on every line.
QStringList righeCfgOndrel(QChar lettera, const QString &titolo, int turni);
// The rating file: "<EloCorrente without its sign>,<KappaCorrente>" a player.
QStringList righeEloOndrel(const std::vector<GiocatoreOndrel> &giocatori);
// The FIDE rating file: the quoted EloFide, or "" for a player without one.
QStringList righeFideOndrel(const std::vector<GiocatoreOndrel> &giocatori);
// SIGLA.5: the base name in double quotes.
QStringList righeSiglaOndrel(const QString &base);

// The bytes of a set file: each line in Windows-1252, its zero bytes as blanks, then CR LF.
QByteArray testoOndrel(const QStringList &righe);

// Reading a set file's items: split at commas and line ends, blanks around an item skipped, a
// quoted item taken to its closing quote without the quotes.
QStringList vociOndrel(const QByteArray &testo);

// A group file read back (the festival import): the header, B pairs and a line a player, each
// decoded into the per-round fields of a player record: rounds 1 to the current one from the
// line, after it "." in Colore and Risultato and blanks in SorteggioAvversario (30 rounds). The
// rating fields are not in the group file and stay 0. Missing items read as empty (numbers 0).
GruppoOndrel leggiGruppoOndrel(const QByteArray &testo);

}  // namespace talmor
