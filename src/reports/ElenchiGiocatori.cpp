/*
 * Fills the player lists from the player file. Each public function hands riempiElenco a heading
 * format, a row count or none, and a callback that turns one record into cells; riempiElenco does
 * the grid set-up, the file access and the loop. The order of the cells in a callback must follow
 * the columns of its format string, because cells are placed by position alone.
 */
#include "reports/ElenchiGiocatori.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Ricerche.h"
#include "core/RicercheComando.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "registration/RecordGiocatore.h"

namespace talmor {

using namespace basic;

QString nomeGiocatoreElenco(const QString &cognomeNome) { return nomeCapitalizzato(cognomeNome); }

// Mid counts from 1, so day, month and year start at 1, 3 and 5. Missing digits are no error: an
// empty date comes out as "//".
QString dataNascitaElenco(const QString &d) {
    return Mid(d, 1, 2) + QStringLiteral("/") + Mid(d, 3, 2) + QStringLiteral("/") + Mid(d, 5, 2);
}

QString scuolaElenco(const DatiScuola &scuola) { return scuola.TipoScuola + QStringLiteral(" ") + scuola.Denominazione; }

namespace {

// Header row from the format string, then one row for each record 1 to `righe` as `celle` gives
// it. The player file is opened only when there are rows to fill.
void riempiElenco(const Installazione &inst, const Stato &stato, GridData &g, const QString &formato,
                  std::optional<int> righe, const std::function<QStringList(int, const Record &)> &celle) {
    // The grid is cut down to its heading before any return below, so a list without players shows
    // no rows of an earlier one.
    g.setRows(1);
    g.setFixedRows(1);
    g.setFormatString(formato);
    // A given count of 0 ends here, before the file name is looked at, so neither a bad name nor a
    // missing file matters.
    if (righe && *righe <= 0) return;
    const QString nome = Trim(stato.NomeFile);
    // As many rows as the file holds records when no count is given; a tournament without players
    // may have no file yet.
    const bool forseSenzaFile = !righe && stato.NumeroGiocatori <= 0;
    // The name is tested before FileDelTorneo is built from it, so an empty tournament without a
    // usable name still gets its heading row.
    if (forseSenzaFile && !nomeFileValido(nome)) return;
    const QString percorso = FileDelTorneo(inst, nome).giocatori();
    if (forseSenzaFile && !QFileInfo::exists(percorso)) return;
    FileCasuale file(percorso, layoutRecordGiocatore().lunghezza(), FileCasuale::Apertura::SoloEsistente);
    // The count comes from the file itself, so records beyond NumeroGiocatori are listed too.
    if (!righe) righe = file.numeroRecord();
    g.setRows(*righe + 1);
    for (int n = 1; n <= *righe; ++n) {
        // n is both record number and grid row, as row 0 is the heading: 8 records need 9 rows,
        // and record 8 lands in row 8.
        const QStringList riga = celle(n, file.leggiRecord(n, layoutRecordGiocatore()));
        for (int c = 0; c < riga.size(); ++c) g.setTextMatrix(n, c, riga[c]);
    }
}

}  // namespace

// The lookup object is made once and serves every row. The callback holds it by reference, which
// is sound because riempiElenco calls it only before returning.
void riempiElencoPerSorteggio(const Installazione &inst, const Stato &stato, GridData &g) {
    RicercheComando ricerche(inst);
    // A negative count becomes 0 and so takes the early return for no rows.
    riempiElenco(inst, stato, g, kFormatoElencoGiocatori, std::max<int>(stato.NumeroGiocatori, 0),
                 [&](int n, const Record &r) {
                     return QStringList{
                         QString::number(n),
                         nomeGiocatoreElenco(r.get("CognomeNome")),
                         r.get("Categoria"),
                         r.get("EloCorrente"),
                         r.get("KappaCorrente"),
                         r.get("EloFide"),
                         r.get("Citta"),
                         r.get("SiglaProvincia"),
                         ricerche.nomeCircolo(r.get("Circolo")),
                         scuolaElenco(ricerche.datiScuola(r.get("CodiceScuola"))),
                         r.get("Sesso"),
                         dataNascitaElenco(r.get("DataNascita")),
                         r.get("CodiceIndividuale"),
                     };
                 });
}

// Passing no count makes riempiElenco use the number of records in the file. The birth date skips
// dataNascitaElenco, so "010290" stays without slashes here.
void riempiElencoDatiElo(const Installazione &inst, const Stato &stato, GridData &g) {
    riempiElenco(inst, stato, g, kFormatoElencoDatiElo, std::nullopt, [](int n, const Record &r) {
        return QStringList{
            QString::number(n),     nomeGiocatoreElenco(r.get("CognomeNome")),
            r.get("Categoria"),     r.get("NazioneFIDE"),
            r.get("Citta"),         r.get("EloFide"),
            r.get("CodiceFIDE"),    r.get("EloCorrente"),
            r.get("KappaCorrente"), r.get("CodiceIndividualeFSI"),
            r.get("DataNascita"),
        };
    });
}

// This list has no number column: the name is in column 0, not in column 1 as in the other two,
// which matters when choosing a column for ordinaRighePerColonna.
void riempiElencoAnagrafico(const Installazione &inst, const Stato &stato, GridData &g) {
    RicercheComando ricerche(inst);
    riempiElenco(inst, stato, g, kFormatoElencoAnagrafico, std::max<int>(stato.NumeroGiocatori, 0),
                 [&](int, const Record &r) {
                     return QStringList{
                         nomeGiocatoreElenco(r.get("CognomeNome")),
                         dataNascitaElenco(r.get("DataNascita")),
                         r.get("Indirizzo"),
                         r.get("CodicePostale"),
                         r.get("Citta"),
                         r.get("SiglaProvincia"),
                         r.get("Telefono"),
                         ricerche.nomeCircolo(r.get("Circolo")),
                         scuolaElenco(ricerche.datiScuola(r.get("CodiceScuola"))),
                     };
                 });
}

void ordinaRighePerColonna(GridData &g, int colonna) {
    // With the heading alone, the row selected next would not exist.
    if (g.Rows() <= g.FixedRows()) return;
    // The sort takes its key from the current cell, so row and column must be set before setSort.
    g.setRow(g.FixedRows());
    g.setCol(colonna);
    g.setSort(Ordinamento::GeneraleCrescente);
}

}  // namespace talmor
