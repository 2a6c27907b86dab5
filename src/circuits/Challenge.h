#pragma once
// The files of a circuit ("Challenge"), all in the folder Challenges of the installation and all
// named after the circuit's player file, NomeChallenge (the circuit name and ".ch2", no folder):
//   the player file       Challenges\<NomeChallenge>           RecordGiocatoreChallenge, 512 bytes
//   the tournament list   Challenges\<stem>.pt2                RecordTorneo, 512 bytes
//   the base data         Challenges\<stem>.dt2                ten text lines (DatiBaseChallenge)
//   the database          Challenges\<stem>.mdb                a copy of challenges\vuoto.mdb
//   the text document     txt\<stem>.txt
// and the pointer basi\ultimo.ch2, one line naming the current circuit. The names follow from
// NomeChallenge by text alone: its last three characters become "pt2", "dt2", "mdb" or "txt"; the
// web pages take NomeChallenge without its last four characters.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

#include "platform/Percorsi.h"

namespace talmor {

class FileCasuale;
class LayoutRecord;
class Record;

// ---------------------------------------------------------------------------------------------
// RecordGiocatoreChallenge: one circuit player, 24 fixed-width text fields in 512 bytes (the three
// reserved fields have no name). Numbers in it are digits without a leading blank, left-aligned and
// blank-padded (Record::setCifre), read leniently (Record::val: blanks and zero bytes read 0).
const LayoutRecord &layoutGiocatoreChallenge();

constexpr int kLunghezzaRecordChallenge = 512;
constexpr int kRisultatiGara = 24;         // entries of RisultatiGara
constexpr int kLunghezzaRisultatoGara = 13;

// One result of a player in one circuit tournament, 13 characters: performance (1-4), circuit
// code of the tournament (5-7), final position (8-10), age class won (11), "S" when qualified (12).
class RisultatoGara {
public:
    // The text is cut or blank-padded to 13 characters.
    explicit RisultatoGara(const QString &testo = {});
    const QString &testo() const { return testo_; }

    int performance() const;        // characters 1-4, read leniently
    QString codiceTorneo() const;   // characters 5-7
    QString posizione() const;      // characters 8-10, as stored
    QChar fascia() const;           // character 11: "P", "G", "C", "A" or a blank
    bool qualificato() const;       // character 12 is "S"

    // The entry's emptiness as the merge of the best results and the circuit's readers take it:
    // a performance that reads 0.
    bool vuotoPerPerformance() const;
    // The entry's emptiness as the player card takes it: a blank position, or one that starts with
    // a zero byte (never written).
    bool vuotoPerPosizione() const;

private:
    QString testo_;
};

// Entry i (1 to 24) of the player's RisultatiGara, and its rewriting.
RisultatoGara risultatoGara(const Record &giocatore, int i);
void setRisultatoGara(Record &giocatore, int i, const RisultatoGara &r);

// ---------------------------------------------------------------------------------------------
// The names of a circuit's files, checked once.
class FileChallenge {
public:
    enum class Tipo {
        Giocatori,       // Challenges\<NomeChallenge>
        Tornei,          // Challenges\<stem>.pt2
        DatiBase,        // Challenges\<stem>.dt2
        Database,        // Challenges\<stem>.mdb
        DocumentoTesto,  // txt\<stem>.txt
    };

    // A name that may go into paths and into the pointer: longer than four characters, a valid file
    // name (nomeFileValido) whose stem (without its last four characters) is valid too, no comma
    // (the pointer is read back to its first comma).
    static bool nomeChallengeValido(const QString &nomeChallenge);
    // Error 52 when the name is not valid.
    FileChallenge(const Installazione &inst, QString nomeChallenge);

    const QString &nome() const { return nome_; }
    // The stem of the web pages: NomeChallenge without its last four characters.
    QString stemPagine() const;
    // As the program spells it ("Challenges\coppa.pt2") and as the real path.
    QString scritto(Tipo tipo) const;
    QString percorso(Tipo tipo) const;
    // A file only to be read: error 53 when missing, nothing created.
    FileCasuale apriEsistente(Tipo tipo, int lunghezzaRecord) const;

private:
    Installazione inst_;
    QString nome_;
};

// The folder of the circuits as the program spells it, and the template of a circuit's database.
inline const QString kCartellaChallenges = QStringLiteral("Challenges");
inline const QString kModelloDatabaseChallenge = QStringLiteral("challenges\\vuoto.mdb");
inline const QString kUltimaChallenge = QStringLiteral("basi\\ultimo.ch2");

// ---------------------------------------------------------------------------------------------
// DatiBaseChallenge: the ten lines of the base data, in the circuit window's members.
struct DatiBaseChallenge {
    std::int16_t NumeroPartecipanti = 0;
    std::int16_t NumeroGareValide = 0;
    std::int16_t NumeroGiocatoriUtiliCircolo = 0;
    QString Testo1, Testo2, Testo3;
    QString ArchivioElo;
    // Both grow with every tournament taken in and pass 32767 in a long-running circuit.
    std::int32_t NumeroTorneiDisputati = 0;
    std::int32_t NumeroPartecipazioni = 0;
    QString TipoTabellaElo;

    // The ten values as the writers print them.
    QStringList valori() const;
};

constexpr int kRigheDatiBase = 10;
// The labels of the ten lines in the base-data mask.
const std::array<QString, kRigheDatiBase> &etichetteDatiBase();

// Reads up to ten items of the base data (Input # items: each ends at a comma or a line end, blanks
// around it dropped, quotes taken off); fewer when the file ends before. Error 53 when missing.
QStringList leggiVociDatiBase(const QString &percorso);
// The members from the items: integers read as whole numbers, missing items empty or 0. Error 6
// when a number does not fit its member; with `percorso` (the base-data file) the error names that
// file and the line (ErroreBasic::suFile).
DatiBaseChallenge datiBaseDaVoci(const QStringList &voci, const QString &percorso = {});
// Writes the ten values, each followed by CR LF; a value holding a comma goes in double quotes, so
// it reads back whole.
void scriviDatiBase(const QString &percorso, const QStringList &valori);

// ---------------------------------------------------------------------------------------------
// The current circuit: its name and base data, with NumeroPartecipanti from the player file.
struct ChallengeCaricata {
    QString NomeChallenge;
    DatiBaseChallenge dati;
};

// Loads the circuit NomeChallenge: its base data, then the number of records of its player file.
// Nothing, and no file made, when the name is not valid or the circuit has no base data. Errors:
// 53 naming the player file when it is missing (nothing is created); 6 naming the base-data file
// and the line of a number out of range.
std::optional<ChallengeCaricata> caricaChallenge(const Installazione &inst, const QString &nomeChallenge);
// The circuit named by basi\ultimo.ch2 (nothing when the pointer is missing), loaded as above.
std::optional<ChallengeCaricata> caricaChallengeCorrente(const Installazione &inst);

// ---------------------------------------------------------------------------------------------
// The base-data mask without its widgets: boxes 0 to 9 are the ten lines, box 10 the file name.
constexpr int kCaselleMaschera = 11;

// Box 10 as "Salva" takes it: ".ch2" added when it does not end so.
QString nomeDaCasella(const QString &casella);
// The checks "Salva" makes before writing anything: the message to show (critical), or nothing.
// The name must be a valid circuit name; boxes 0 to 2, 7 and 8 whole numbers (empty is 0) in
// 0..32767 (0..2147483647 for 7 and 8), box 1 in 1..24; no box holds a double quote.
std::optional<QString> controllaMaschera(const QStringList &caselle);
// True when the database of the circuit named by box 10 already exists.
bool databaseChallengeEsiste(const Installazione &inst, const QStringList &caselle);
// "Salva": the pointer := the name; the base data := boxes 0 to 9 (number boxes trimmed, empty
// ones "0"); for a new circuit the database copied from the template and the player file made
// (empty when it was missing). The caselle must have
// passed controllaMaschera (error 52 otherwise). Returns the saved NomeChallenge.
QString salvaMaschera(const Installazione &inst, const QStringList &caselle, bool nuovaChallenge);

}  // namespace talmor
