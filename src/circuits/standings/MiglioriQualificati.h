#pragma once
// The listings drawn from the circuit player file and the general standings, without widgets: the
// best M players of each group (birth year and sex, or sex and age class) and the players qualified
// for the final championship.
#include <QString>
#include <QStringList>

#include <functional>

namespace talmor {

class FileCasuale;
class GridData;
class Record;

// The two groupings of the best-player listings.
enum class GruppoMigliori {
    AnnoSesso,    // AnnoNascita + Sesso, the keys collected from the player file
    SessoFascia,  // Sesso + FasciaEta, the eight fixed keys
};

// What the listings write into the name of a row that goes.
inline const QString kMarcatoreMigliori = QStringLiteral("ZZZZZZZZZZZZ");
constexpr int kChiaviAnnoSesso = 40;

// M from the answer of the input box: its leading number (Val) rounded half to even; 0 for an
// empty answer, Cancel or one that does not begin with a number; 32767 above that.
int numeroMigliori(const QString &risposta);

// The birth-year keys (AnnoNascita and Sesso as stored) of the records of the open player file, in
// order of first occurrence, at most 40: a key that finds no free slot is left out.
QStringList chiaviAnnoSesso(FileCasuale &giocatori);
// "MP", "MG", "MC", "MA", "FP", "FG", "FC", "FA".
const QStringList &chiaviSessoFascia();

// Keeps in the standings grid the first M rows, in grid order, of each key: every later row of a
// key is marked (the marker in its name) and removed, and only those; a row whose key is not in
// `chiavi` stays. The rows left are ordered by name (text order, stably), then by score, highest
// first, stably, with every cell and colour and their position in column 0.
void tieniMigliori(GridData &griglia, GruppoMigliori gruppo, const QStringList &chiavi, int m);

// The label and column-format string of the list of qualified players.
inline const QString kEtichettaQualificati = QStringLiteral("Elenco qualificati al Campionato Italiano Under 16");
QString formatoElencoQualificati();
// A player is qualified when the code of FlagAmmissione's first character is above that of "0".
bool qualificatoChallenge(const Record &giocatore);
// The eleven cells of a qualified player's row (column 0 empty); fields as stored, never-written
// bytes dropped.
QStringList celleElencoQualificati(const Record &giocatore, const QString &nomeCircolo, const QString &regione);
// Fills the grid with the qualified players of the open player file, by name (text order,
// stably), column 0 " 1", " 2" ... . `nomeCircolo` and `regione` give the club name of a club code
// and the region of a province code.
void riempiElencoQualificati(GridData &griglia, FileCasuale &giocatori,
                             const std::function<QString(const QString &)> &nomeCircolo,
                             const std::function<QString(const QString &)> &regione);

}  // namespace talmor
