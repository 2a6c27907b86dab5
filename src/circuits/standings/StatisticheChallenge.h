#pragma once
// The circuit statistics without widgets: the activity of each club, the participation figures,
// and the geographic tables by province, by region and region by region with its provinces.
//
// Each statistic fills the work grid (msgNeutro) with its coloured table from records already read:
// the circuit tournament list (RecordTorneo, every record of the .pt2) and the circuit players
// (RecordGiocatoreChallenge, records 1 to NumeroPartecipanti that the file holds). copiaPerStampa
// then puts the texts and column widths, never the colours, into the print grid.
//
// A figure is three-state: nothing was ever added to it (an empty cell) or it holds a number,
// 0 included. Figures are 32-bit.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/Record.h"

namespace talmor {

class GridData;
class Installazione;

using Cifra = std::optional<std::int32_t>;
// Adds v to the figure: a figure without a value takes one (v itself).
void aggiungi(Cifra &cifra, std::int32_t v);
// The figure as a plain number, empty without a value.
QString testoCifra(const Cifra &cifra);

// A coded circuit tournament: its idTorneo is written and not blank (a scheduled one is not coded).
bool torneoCodificato(const Record &torneo);
// A qualified circuit player: the code of FlagAmmissione's character above that of "0".
bool giocatoreQualificato(const Record &giocatore);

// Copies rows, columns, every column's width and every cell's text (no colour) from the work grid
// into the print grid; `puntoColonna0` writes "." in place of every cell of column 0. A `formato`
// declares the print grid's columns too (alignments and widths), before the texts are copied.
void copiaPerStampa(const GridData &da, GridData &a, bool puntoColonna0 = false, const QString &formato = {});

// ---------------------------------------------------------------------------------------------
// Club activity ("Statistiche attivita per Circolo").

inline const QString kEtichettaAttivitaCircolo = QStringLiteral("Statistiche attivita per Circolo");
inline const QString kNomeFileCircoli = QStringLiteral("basi\\NomeFileCircoli.dat");
inline const QString kTabellaCircoliNormale = QStringLiteral("circoli.kls");

// NomeFileTabellaCircoli from basi\NomeFileCircoli.dat: its first Input # item; "circoli.kls" when
// the file is missing, empty, or its first item is empty.
QString leggiNomeFileTabellaCircoli(const Installazione &inst);
// The codes of the clubs of the clubs table tabelle\<nome>, in table order: records 1 to length /
// 128 whose name is not blank. None when the name is not a valid file name or names no file.
QStringList codiciTabellaCircoli(const Installazione &inst, const QString &nome);

struct RicercheCircolo {
    std::function<QString(const QString &)> nomeCircolo;       // funNomeCircolo
    std::function<QString(const QString &)> provinciaCircolo;  // funProvinciaCircoloTabella, "" for none
    std::function<QString(const QString &)> regioneProvincia;  // funRegioneProvincia
};

// The table of club activity in the grid: slots for the clubs (in `codici` order) and for "..",
// the rows with activity sorted by region and province (stably), the total row, the colours.
void riempiAttivitaCircolo(GridData &griglia, const QStringList &codici, const std::vector<Record> &tornei,
                           const std::vector<Record> &giocatori, const RicercheCircolo &ricerche);
// Int(10 x participants / tournaments + 0.5) / 10 with the regional decimal separator ("11,3").
QString mediaPartecipanti(std::int32_t partecipanti, std::int32_t tornei);

// ---------------------------------------------------------------------------------------------
// Participation figures ("Statistica numeri di partecipazione").

inline const QString kEtichettaPartecipazione = QStringLiteral("Statistica numeri di partecipazione");
QString formatoPartecipazione();

// Fills the grid from the general standings grid (as riempiClassificaGenerale leaves it), the
// tournament records and the players; NumeroPartecipanti as the circuit window holds it.
void riempiPartecipazione(GridData &griglia, const GridData &classifica, const std::vector<Record> &tornei,
                          const std::vector<Record> &giocatori, int numeroPartecipanti);
// A share: a blank, the whole number and "%" (" 53%").
QString testoQuota(long long percento);

// ---------------------------------------------------------------------------------------------
// Geographic statistics.

inline const QString kTabellaProvinceRegioni = QStringLiteral("tabelle\\reg_prov.dat");
inline const QString kEtichettaProvince = QStringLiteral("Statistiche per provincia");
inline const QString kEtichettaRegioni = QStringLiteral("Statistiche per regione");
inline const QString kEtichettaRegioniProvince = QStringLiteral("Statistica per provincia e per regione");
constexpr int kRecordRegioni = 100;

// One record of tabelle\reg_prov.dat: items 1 and 4 (items 2 and 3 are read past).
struct VoceProvinciaRegione {
    QString sigla;
    QString regione;
};
// The first `massimo` records of the province table, fewer when it ends before (a record cut by the
// end of the file is left out). Error 53 when the file is missing.
std::vector<VoceProvinciaRegione> leggiTabellaProvinceRegioni(const QString &percorso, int massimo);

// The archive lookups of the geographic tables, each asked once per key within one command.
class RicercheGeografiche {
public:
    RicercheGeografiche(std::function<QString(const QString &)> nomeProvincia,
                        std::function<QString(const QString &)> regioneProvincia,
                        std::function<std::optional<double>(const QString &)> popolazioneProvincia,
                        std::function<double(const QString &)> popolazioneRegione);
    // The lookups of core/Ricerche on the installation's local archive.
    static RicercheGeografiche archivio(const Installazione &inst);

    QString nomeProvincia(const QString &sigla);
    QString regioneProvincia(const QString &sigla);
    std::optional<double> popolazioneProvincia(const QString &sigla);
    double popolazioneRegione(const QString &regione);

private:
    std::function<QString(const QString &)> nome_, regione_;
    std::function<std::optional<double>(const QString &)> popProvincia_;
    std::function<double(const QString &)> popRegione_;
    std::map<QString, QString> nomi_, regioni_;
    std::map<QString, std::optional<double>> popProvince_;
    std::map<QString, double> popRegioni_;
};

// A population as "##,###,###" with the regional thousands separator; empty for 0 or no value.
QString testoPopolazione(std::optional<double> popolazione);

// "Provincie": one entry per record of `tabella` (the first funContaProvince records).
void riempiStatisticheProvince(GridData &griglia, const std::vector<VoceProvinciaRegione> &tabella,
                               const std::vector<Record> &tornei, const std::vector<Record> &giocatori,
                               RicercheGeografiche &ricerche);
// "Regioni": the regions of `tabella` (the first 100 records), sorted by character codes.
void riempiStatisticheRegioni(GridData &griglia, const std::vector<VoceProvinciaRegione> &tabella,
                              const std::vector<Record> &tornei, const std::vector<Record> &giocatori,
                              RicercheGeografiche &ricerche);
// "Regioni e Provincie": regions and provinces from `tabella` (the first funContaProvince records).
void riempiRegioniEProvince(GridData &griglia, const std::vector<VoceProvinciaRegione> &tabella,
                            const std::vector<Record> &tornei, const std::vector<Record> &giocatori,
                            RicercheGeografiche &ricerche);

}  // namespace talmor
