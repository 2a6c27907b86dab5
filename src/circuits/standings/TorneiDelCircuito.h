#pragma once
// The circuit's tournaments as the commands that recompute them take them: the work list in the
// order the tournaments were held, the progress of the batch, the tournaments passed over, and the
// rating-change table that is built from each tournament's player file. Widget-free.
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

#include "platform/Record.h"

namespace talmor {

class GridData;
class Installazione;

// One row of the work list, for one record of the tournament list.
struct VoceTorneoCircuito {
    QString chiave;     // the order key: yyyymmdd of DataInizio, then Provincia and idTorneo as stored
    QString codice;     // idTorneo as stored
    QString nomeFile;   // NomeFile trimmed, less everything up to its last backslash
    QString nomeMemorizzato;  // NomeFile trimmed, as the passed-over warning names it
    bool programmato() const;  // a blank code: passed over, yet counted in the total
};

// The order key of a tournament record: the four-digit year (two-digit years 00-29 are of this
// century, as leggiData reads them), month and day of DataInizio, then Provincia and idTorneo as
// stored. A start date that does not read gives eight zeros, so that tournament sorts first.
QString chiaveOrdineTorneo(const Record &torneo);
// The file name of a NomeFile field: trimmed, then less everything up to its last backslash.
QString nomeFileElenco(const QString &nomeFile);
// One row per record, sorted by the key ascending; equal keys keep their record order.
std::vector<VoceTorneoCircuito> elencoTorneiCircuito(const std::vector<Record> &tornei);
// The work list into the hidden work grid: 4 columns, the header row, then per row column 1 the
// key, 2 the code, 3 the file name (column 0 stays empty).
void scriviElencoTornei(GridData &griglia, const std::vector<VoceTorneoCircuito> &elenco);

// The player records of tornei\<nome>.plr in record order; none when the file is missing (nothing
// is created). Error 52 for a name the tournament door refuses.
std::vector<Record> leggiGiocatoriTorneo(const Installazione &inst, const QString &nome);

// The progress of item i of t: the bar's value, the whole part of i x width / t, and the caption
// "Avanzamento procedura = " with the signed-number form of the whole percentage and "%".
int valoreAvanzamento(int i, int totale, int larghezza);
QString didascaliaAvanzamento(int i, int totale);

// The warning of the tournaments passed over: "Attenzione! Tornei non elaborati:" and, per
// tournament, a line break, its code, a blank and its file name as stored, trimmed.
inline const QString kTitoloTorneiSaltati = QStringLiteral("Tornei del circuito");
QString messaggioTorneiSaltati(const QStringList &righe);

// The rating-change report "Prospetto variazioni Elo in sequenza temporale".
inline const QString kEtichettaVariazioniElo = QStringLiteral("Prospetto variazioni Elo in sequenza temporale");
constexpr int kColonneVariazioniElo = 35;
constexpr int kPrimaVariazione = 9;
constexpr int kUltimaVariazione = 32;
// The column-format string: the nine headings and the 24 change segments "|<  1°  " ...
QString formatoVariazioniElo();

// The rows of the report as they are built, tournament after tournament in time order. A player is
// the numeric value of CodiceIndividuale (0: not linked, no row); his first tournament gives his
// code, name, category, town, province and club, later ones only add their change.
class VariazioniElo {
public:
    // The club name for a club code (funNomeCircolo, which normalises the code).
    explicit VariazioniElo(std::function<QString(const QString &)> nomeCircolo);
    // The player records of one tournament, in record order.
    void aggiungiTorneo(const std::vector<Record> &giocatori);
    // The finished report into the grid: header row and format string, 35 columns, the player rows
    // sorted by name (stably: equal names in order of first appearance), column 0 the place,
    // "Giocati" the changes held (at most 24), "Totale" the sum of their leading numbers.
    void scrivi(GridData &griglia) const;
    int giocatori() const { return int(righe_.size()); }

private:
    struct Riga {
        QStringList dati;         // columns 1 to 6
        QStringList variazioni;   // at most 24, in time order
    };
    std::function<QString(const QString &)> nomeCircolo_;
    std::vector<Riga> righe_;
    std::map<double, std::size_t> perCodice_;
};

}  // namespace talmor
