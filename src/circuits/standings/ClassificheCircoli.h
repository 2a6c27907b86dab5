#pragma once
// The standings of the circuit's clubs and schools without widgets: the clubs by the points of
// their K best players ("Solo classifica"), the clubs with their players beneath ("Con
// giocatori"), the players of one club for the detail window, and the schools with or without
// their players. Each computation reads the player records in memory and returns the grid rows,
// cells and colours; `scriviRighe` puts them into a grid at once.
//
// The four views share the best list and nothing else: each keeps its own score, its own rows and
// its own "G.Ut." and "Media".
#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace talmor {

class FileCasuale;
class GridData;
class Record;
struct DatiScuola;

// The best list of a club or a school: slots 1 to K, highest score first, empty slots (0, 0), and
// an intake slot K + 1. A player enters the intake slot and moves up, with his count, past every
// strictly smaller score (neighbours exchanged until a sweep makes no exchange): among equal
// scores the one that entered first keeps his slot. K may be 0 (the sums are then 0).
class ListaMigliori {
public:
    explicit ListaMigliori(int k);
    void entra(std::int32_t punteggio, std::int32_t conteggio = 0);
    // The sums over slots 1 to K.
    std::int32_t sommaPunteggi() const;
    std::int32_t sommaConteggi() const;

private:
    int k_;
    std::vector<std::int32_t> punteggi_, conteggi_;  // index 0 .. K - 1 the slots, K the intake
};

// One row of a grid below its header: its cells and the background colour of some of them.
struct RigaTabella {
    QStringList celle;
    std::vector<std::pair<int, QColor>> colori;  // column, colour
};

// Keeps the header row, then writes the rows below it in one go: Rows set once, every cell's text
// and the listed colours.
void scriviRighe(GridData &griglia, const std::vector<RigaTabella> &righe);

// Records 1 to `numeroPartecipanti` of the open player file, never past its last record.
std::vector<Record> leggiGiocatoriCircuito(FileCasuale &giocatori, int numeroPartecipanti);

// The label of both club standings, and of the school standings.
inline const QString kEtichettaCircoli = QStringLiteral("Classifica per circoli");
inline const QString kEtichettaScuole = QStringLiteral("Classifica per scuole");

// The name of a club from its code (funNomeCircolo: "------------" for an unknown code).
using NomeCircolo = std::function<QString(const QString &)>;

// "Solo classifica" of the clubs, eight columns. One row per distinct SiglaCircolo (exact text,
// first occurrence), "Punti tot." and "Tot.G." over all its players, the best list over
// (PunteggioGrandPrix, NumeroRisultatiValidi); "P.ti validi" and "G.Ut." from its K slots; rows by
// "G.Ut." then by "P.ti validi", highest first, stably; the name of the code as given (yellow);
// where "G.Ut." is not 0 "P.ti validi" yellow and "Media" = Int(P.ti validi / G.Ut. + 0.5); rows
// whose name begins with "---" dropped; ranks " 1°", " 2°"...
QString formatoClassificaCircoli();
std::vector<RigaTabella> classificaCircoli(const std::vector<Record> &giocatori, int k,
                                           const NomeCircolo &nomeCircolo);

// "Con giocatori" of the clubs, ten columns. The score is PunteggioClassifica; players coded ".."
// belong to no club; a club row per other code (an unknown one named "------------" and kept),
// ranked by "P.ti validi" stably, green in columns 1 to 9; beneath it its players by score
// (record order among equals), the first K yellow with "G.Ut.". "Media" = Int(P.ti validi / K / N
// + 0.5), empty when K or N is 0. The club name is asked for the trimmed code.
QString formatoClassificaCircoliGiocatori();
std::vector<RigaTabella> classificaCircoliGiocatori(const std::vector<Record> &giocatori, int k, int n,
                                                    const NomeCircolo &nomeCircolo);

// The club detail: 21 columns (column 8 without header), the players whose SiglaCircolo is
// exactly `sigla`, by "Punti" (PunteggioClassifica) highest first, record order among equals,
// numbered " 1°"...; the first K rows light orange in columns 1 to N + 8 (at most 20).
QString formatoDettaglioCircolo();
std::vector<RigaTabella> dettaglioCircolo(const std::vector<Record> &giocatori, const QString &sigla, int k,
                                          int n);
// The year of birth from the two stored digits: 00-29 give 20xx, 30-99 19xx; any other text
// "19" followed by it.
QString annoNascitaDettaglio(const QString &annoNascita);

// The schools: ten columns. A school row per distinct CodiceScuola text (all five characters)
// whose value is above 0, first occurrence; its score PunteggioClassifica; rows by "P.ti validi",
// highest first, stably; "Scuola", "Citta" and "Prov." from `datiScuola` of the trimmed code;
// green in columns 1 to 9. Beneath each, the players of exactly that code by score (record order
// among equals), the first K yellow with "G.Ut."; then the school's "G.Ut." is the sum of theirs
// and "Media" = Int(P.ti validi / G.Ut. + 0.5), empty when "G.Ut." is 0.
using DatiDellaScuola = std::function<DatiScuola(const QString &)>;
QString formatoClassificaScuole();
std::vector<RigaTabella> classificaScuole(const std::vector<Record> &giocatori, int k,
                                          const DatiDellaScuola &datiScuola);
// "Solo classifica" of the schools from the grid of the rows above: the rows whose "Sigla" trims
// empty removed, columns 1 to 9 white, then "Scuola" and "Prov." yellow.
void soloClassificaScuole(GridData &griglia);

}  // namespace talmor
