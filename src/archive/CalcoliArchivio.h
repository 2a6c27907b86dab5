#pragma once
// The four batch commands of the archive window's "Utilità" menu over the local archive
// (archivi\database.mdb): age bands and categories, national values from the official national list,
// the offsets of the five local rating lists against the national rating, and their realignment.
//
// Each command runs in one transaction of the archive, committed when the command ends and also when
// an error stops it midway (the error is then raised again), so the rows already saved stay saved.
// Errors are the database layer's ErroreBasic numbers (Db.h).
#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

namespace talmor {

class Database;
class GridData;

// ---- Age bands and categories ----

// The age band of a player born in `annoNascita` in the year `annoCorrente`, by the age reached in
// that year: "P" up to 10, "G" 11-12, "C" 13-14, "A" 15-16, "U" 17-20, "S" from 21.
QString fasciaEta(int annoNascita, int annoCorrente);
// The category as the archive keeps it: one of the 14 national codes ("GM", "WG", "WI", "WF",
// "IM", "FM", "-M", "CM", "1N", "2N", "3N", "1S", "2S", "NC"), compared exactly, stays; anything
// else, empty or Null included, is "NC".
QString categoriaControllata(const QVariant &categoria);

// "Calcolo Fascia di Età": every row of Anagrafe, in table order, takes the age band of its
// DataDiNascita in `annoCorrente` (a row without a birth date keeps its FasciaEta) and the checked
// category. Returns the rows walked.
int calcoloFasciaEta(Database &archivio, int annoCorrente);

// ---- National values ----

// "Caricamento Elo Italia": for every row of Anagrafe, the rows of the national list Elofsi (of the
// official lists database `liste`) with its CognomeNome, trimmed, compared without regard to case.
// One row found: Categoria, EloItalia and CodiceFSI (the list's IDElo) take its values. Several rows
// (namesakes): the one whose birth date, as day, month and two-digit year, is the archive row's;
// without exactly one such row, the archive row is left as it is. Returns the rows changed.
int caricamentoEloItalia(Database &archivio, const Database &liste);

// ---- Offsets and realignment ----

// One of the five local lists that the offsets handle.
struct ListaLocale {
    const char *id;    // as the importers write it first ("Giov_Crl"); matched without regard to case
    const char *nome;  // its name in the offset grid
};
inline constexpr std::array<ListaLocale, 5> kListeLocali = {{{"Vescora", "Circolo"},
                                                             {"Lampo", "Lampo"},
                                                             {"Giov_Crl", "Giovanile"},
                                                             {"Semilamp", "Semilampo"},
                                                             {"Fideb", "Bughouse"}}};

struct ScartoLista {
    qint64 somma = 0;        // sum of EloItalia - EloCorrente over the rows counted
    int conteggio = 0;       // rows counted
    std::optional<int> scarto;  // Int(somma / conteggio + 0.5); nothing when no row was counted
};
using Scarti = std::array<ScartoLista, 5>;

// The offset of a sum over a count: the mean rounded to the nearest whole number, halves up
// (-12.5 gives -12). Nothing for a count of 0.
std::optional<int> scartoMedio(qint64 somma, int conteggio);

// "Calcolo scarto con Elo Italia": over the rows of ArchivioElo of the five lists whose player has
// an EloItalia above 0 (an empty EloCorrente counts as 0).
Scarti calcoloScarti(const Database &archivio);

// The offset grid msgGriglia: the column format "|<Archivio      |<Scarto      |<Interessati|<Media
// Scarto", six rows, row i the list's name, sum, count and offset (empty when none).
void riempiGrigliaScarti(GridData &griglia, const Scarti &scarti);

// "Riallinea": every row of ArchivioElo of a ticked list (matched without regard to case) has the
// list's offset added to EloCorrente, whatever its player; DataAggiornamento is not touched.
// Returns the rows moved.
int riallineaArchivi(Database &archivio, const std::array<bool, 5> &spuntate, const std::array<int, 5> &scarti);

}  // namespace talmor
