#pragma once
// The standings within groups (the players of one club, school, age band, sex or category under a
// heading row, each at his overall position) and between groups (clubs, schools and the configured
// groups ranked against each other by the totals of their counted members).
//
// Each view is built from the player records as the standings run has just left them: the records
// are read once, the groups and totals computed in memory, and the report grid filled. The pure
// parts take the records and the lookups as plain data, so they are tested without a folder.
#include <QString>
#include <functional>
#include <vector>

#include "core/Ricerche.h"
#include "platform/Record.h"

namespace talmor {

class GridData;
class Installazione;
struct Stato;

// The column-format string of every group view's grid, 20 columns once cut after its last "|".
inline const QString kFormatoClassificheGruppi = QStringLiteral(
    "<clas.|<Sort.|<Giocatore                          |<ct.   |>ELO  |<S |<An.|<F |<Residenza              "
    "|<Pr. |<Circolo                     |<Punti|Buh.|Sca.|>NV|<Sp. |>Rit.|<Class.|>V.Elo |<PRA |");
// The school-only list's column-format string.
inline const QString kFormatoSoloScuole = QStringLiteral(
    "<n.    ||<Istituto scolastico                ||||||<Località               |<Pr. |<                     "
    "                |<Punti|Buh.|Sca.|>NV|<Sp. |>Rit.|<Class.|>V.Elo |<PRA |");

// The names the views show for codes: a club's name (funNomeCircolo, given a copy of the code) and a
// school's data (subCaricaDatiScuola). The views never change a key through them.
struct NomiGruppi {
    std::function<QString(const QString &codice)> circolo;
    std::function<DatiScuola(const QString &codice)> scuola;
};
// The lookups of the installation, each code looked up once per view.
NomiGruppi nomiGruppiInstallazione(const Installazione &inst);

// The grid's height for its rows in the views that size it by rows: 245 twips a row up to 21 rows,
// else 6500.
int altezzaPerRighe(int righe);

// ---- Within groups -------------------------------------------------------------------------------

struct VistaPerGruppo {
    enum class Chiave { SessoFascia, Fascia, Sesso, Circolo, Scuola, Categoria };
    const char *voce;  // the menu entry
    QString titolo;    // the title text, followed by the round and " turno."
    Chiave chiave;
    bool circoloIntero;      // player rows show the whole club name (else its first 15 characters)
    bool larghezzeAdattate;  // the columns are fitted to their widest cell afterwards
};
// The six views in their menu order.
const std::vector<VistaPerGruppo> &vistePerGruppo();

// The group keys in order of first appearance in record order: the stored bytes of the key fields,
// untrimmed; the age views admit only the bands "C", "A", "G", "P", "U", "S"; "Per sesso" is always
// "M" then "F".
std::vector<QString> gruppiPerGruppo(const VistaPerGruppo &vista, const std::vector<Record> &giocatori);

// Fills the grid: the header of the 20 columns, then for each group an empty row, its heading row
// (columns 1-19 red with white text) and an empty row, then its players in order of
// PosizioneClassifica. `giocatori` holds records 1 to NumeroGiocatori. A view without groups keeps
// one empty row under the header.
void riempiClassificaPerGruppo(const VistaPerGruppo &vista, const QString &tipo, const QString &modoElo,
                               const std::vector<Record> &giocatori, const NomiGruppi &nomi,
                               GridData &griglia);

// The view on the current tournament, after the standings run: reads the player file once (error 53
// when it is missing and the tournament has players); writes nothing.
void classificaPerGruppo(const Installazione &inst, const Stato &stato, const VistaPerGruppo &vista,
                         GridData &griglia);

// ---- Between groups ------------------------------------------------------------------------------

enum class TipoFraGruppi { Circoli, Scuole, Raggruppamento, RaggruppamentoLimitato };

struct GruppoFra {
    QString chiave;  // the key field without the blanks around it
    double punti = 0, buholzTagliato = 0, scarto = 0;
    int membri = 0;   // every member, counted or not
    int contati = 0;  // the members whose values are in the totals
};

// Mends the key field before grouping: a never-written GruppoClassifica, or a CodiceScuola of
// numeric value 0 that is not blank already, becomes blanks. True when the record changed.
bool riparaChiaveFraGruppi(TipoFraGruppi tipo, Record &giocatore);

// The groups in order of first appearance with their totals: the configured groups sum all their
// members, the other kinds the first `n` members in order of PosizioneClassifica. Then ranked by
// points total, cut-Buchholz total, cut total, each deciding only when those before are equal;
// fully equal groups keep their order of first appearance.
std::vector<GruppoFra> totaliFraGruppi(TipoFraGruppi tipo, int n, const std::vector<Record> &giocatori);

// Fills the grid: header, then for each group an empty row, its group row and an empty row, then
// every member in order of PosizioneClassifica; the schools are then numbered " 1°", " 2°"... A report
// without groups keeps one empty row under the header.
void riempiClassificaFraGruppi(TipoFraGruppi tipo, const QString &tipoTorneo, const QString &modoElo,
                               const std::vector<GruppoFra> &gruppi, const std::vector<Record> &giocatori,
                               const NomiGruppi &nomi, GridData &griglia);

// Reshapes a schools report into the school-only list: 14 columns, the numbered school rows alone,
// renumbered by row, columns 1-13 white with black text. Without school rows the header and one
// empty row remain.
void riduciASoloScuole(GridData &griglia);

// The report on the current tournament, after the standings run: reads N (NumeroRisultatiGruppo of
// the tournament record, error 53 when the record is missing) where the kind counts the first N,
// reads the player file once and writes back only the records whose key was mended.
void classificaFraGruppi(const Installazione &inst, const Stato &stato, TipoFraGruppi tipo,
                         GridData &griglia);

}  // namespace talmor
