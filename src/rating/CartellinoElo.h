#pragma once
// A player's individual rating card, national ("Elo Italia": EloCorrente and KappaCorrente against
// the opponents' EloCorrente) or FIDE ("Elo FIDE": EloFide on both sides, no K, so no change): every
// round of his game table and, for each rated game, the rating difference, the expected score and
// the change, then a summary of points, expected points, their difference and, on the national card,
// the total change and the new rating.
//
// Its rules are its own and differ from the rating changes of VariazioniElo.h: the difference (not
// the expected score) is limited to -350 … +350 in the modes 2 and 3 on both cards; the expected
// points are Int(10 × sum + 0.49) / 10; a game's change is Int(100 × K × (s - P) + 0.5) / 100; an own
// rating of 0 is taken as 0; a negative total change of the player placed first becomes 0.
#include <QString>
#include <QStringList>

#include <vector>

namespace talmor {

class GridData;
class Installazione;
class TabellaElo;
struct Stato;

// The card's column-format string: the game table's seven columns and "diff.", "P.A.", "Variaz.".
inline const QString kFormatoCartellinoElo = QStringLiteral(
    "<tu. |< Avversario                     |<Cat.    |<Elo    |<Sort.   |<col.  |<ris. |<diff.  |<P.A.   "
    "|<Variaz.   ");

// The player of a card, as his record holds it (texts as stored).
struct GiocatoreCartellino {
    int numero = 0;
    QString nome;       // CognomeNome, 25 characters
    QString elo;        // EloCorrente (national) or EloFide (FIDE)
    QString kappa;      // KappaCorrente (national), empty on the FIDE card
    QString posizione;  // PosizioneClassifica
};

// Player n of the open tournament for the card of the variant. Errors of the player file (53, 62).
GiocatoreCartellino leggiGiocatoreCartellino(const Installazione &inst, const Stato &stato, int n, bool nazionale);

// "Cartellino individuale Elo  Italia - sort.  3 VERDI LUCA..." (or "  FIDE"): the report's title.
QString titoloCartellinoElo(bool nazionale, const GiocatoreCartellino &g);
// The chooser's entry of player n: n in the signed-number form, a blank, the name as stored.
QString voceSceltaCartellino(int n, const QString &nome);
// The entries of players 1 to NumeroGiocatori, in pairing order.
QStringList vociSceltaCartellini(const Installazione &inst, const Stato &stato);

// One row of the game table as the card reads it.
struct PartitaCartellino {
    QString elo;        // the opponent's rating cell
    QString risultato;  // the result's display text
};

// The card's figures, computed on plain data.
struct CalcoloCartellino {
    struct Riga {
        bool valutata = false;  // a rated game: columns 7 to 9 are written
        int differenza = 0;
        double attesa = 0;
        double variazione = 0;
    };
    std::vector<Riga> righe;  // one a round, in order
    double punti = 0;
    int partite = 0;
    double att = 0;        // expected points, one decimal
    double scarto = 0;     // points - Att, two decimals
    long variazione = 0;   // V
    long nuovoElo = 0;     // own rating (absolute value) + V
};

// A rated game is a row with an opponent's rating other than 0 and the result "0", "½" or "1".
// `tipoTabellaElo` is the tournament's mode text. Errors: the table's (9), 6 for a difference
// outside 16 bits.
CalcoloCartellino calcolaCartellino(const TabellaElo &tabella, const QString &tipoTabellaElo,
                                    const GiocatoreCartellino &g, const std::vector<PartitaCartellino> &partite);

// Fills `card` from the game table `tabellino` (NumeroTurni + 1 rows, columns 1 to 6 as
// riempiTabellinoIndividuale leaves them): format, rows 1 to T copied, the figures, and the seven
// summary rows (empty, "Riepilogo", the player line in light green, totals, "Variazione Totale" and
// "Nuovo Elo" on the national card only, dashes).
void riempiCartellinoElo(const TabellaElo &tabella, const Stato &stato, bool nazionale,
                         const GiocatoreCartellino &g, const GridData &tabellino, GridData &card);

}  // namespace talmor
