#pragma once
// The circuit player card and what is done from it, without its widgets: the card's cells computed
// from a RecordGiocatoreChallenge, the name search and the arrow over the name list, the correction
// of one cell followed by the merge of the best results, the manual insertion of a player and the
// deletion of one.
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "circuits/Challenge.h"
#include "core/Ricerche.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"

namespace talmor {

// The card grid msgCorrezioniAnagrafiche: 7 columns, 20 rows when opened, this column-format string.
extern const QString kFormatoSchedaChallenge;
constexpr int kColonneScheda = 7, kRigheScheda = 20, kRigheValoriScheda = 19;
// The labels of rows 1 to 19 (index 0 is row 1).
const std::array<QString, kRigheValoriScheda> &etichetteSchedaChallenge();

// The lookups the card shows beside the values (funNomeProvincia, funRegioneProvincia,
// funNomeCircolo, subCaricaDatiScuola).
struct RicercheScheda {
    std::function<QString(const QString &)> nomeProvincia, regioneProvincia, nomeCircolo;
    std::function<DatiScuola(const QString &)> scuola;
};
// The lookups of the installation's local archive and tables.
RicercheScheda ricercheSchedaArchivio(const Installazione &inst);

struct SchedaChallenge {
    QString numero;  // row 0, column 0: the record number without blanks
    // Columns 1 and 2 of rows 1 to 19 (index 0 is row 1); never-written fields show empty.
    std::array<QString, kRigheValoriScheda> valori, dettagli;
    // Rows 1, 2 ...: columns 3 to 6 of each result shown (performance, code, position, class won),
    // up to the first entry whose performance reads 0.
    std::vector<std::array<QString, 4>> risultati;
};
// The card of player `numeroRecord`. The averages are shown only when the score reads above 0, and
// only when they do not divide by zero; the average of the results counts only performances above 0.
SchedaChallenge schedaChallenge(const Record &giocatore, int numeroRecord, const RicercheScheda &ricerche);

// The name search: the first line that begins with `testo` exactly, else line 0.
int rigaCercata(const QStringList &righe, const QString &testo);

// The caption of the question for a double-clicked cell, nothing for column 2, row 0 and cells
// outside the card's columns. `etichetta` is the text of column 0 of that row.
std::optional<QString> didascaliaCellaScheda(int riga, int colonna, const QString &etichetta);
// A correction typed into a cell (already upper-cased): column 1 writes the field of rows 1 to 19
// (row 4 none), columns 3 to 6 of rows 1 to 24 write their part of entry `riga`; then the merge with
// N = numeroGareValide. The record is changed only when the merge succeeds (a score above 99999 is
// error 6 and leaves it as it was).
void correggiCellaScheda(Record &giocatore, int riga, int colonna, const QString &risposta, int numeroGareValide);

// The player typed by hand: the name upper-cased, cut and padded to 20; the code read as a number,
// rounded half to even, written as digits; every other field never written. Nothing when the code is
// below 0 or above 99999, what the field holds.
std::optional<Record> giocatoreInseritoAMano(const QString &nome, const QString &codice);
// Writes record `numero` of the circuit's list (created when missing) or player file (error 53 when
// missing).
void scriviRecordChallenge(const FileChallenge &fc, FileChallenge::Tipo tipo, int numero, const Record &record);
// The record `numero` of the player file (error 53 when missing).
Record leggiGiocatoreChallenge(const FileChallenge &fc, int numero);

}  // namespace talmor
