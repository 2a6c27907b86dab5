#pragma once
// A read-only data source over one table, for the data controls of the official lists viewer: the
// rows of the table in table order, or ordered by a text column, optionally those whose column
// matches a Jet LIKE pattern; one row current, moved by first, previous, next and last.
//
// The lists hold up to two million rows, so the source never reads them all: it keeps one page of
// rows around the current one and fetches the next or previous page when a move leaves it. Pages are
// read by their keys (the order column, then the row's place in the table) through the column's
// index, so every move costs the same wherever it lands, and a pattern that begins with plain text
// reads only the index range of that text. Each fetch is one statement stepped and reset before the
// call returns: an open source holds no lock, and another operation may replace the table's rows
// meanwhile (the source then shows the rows it holds, and the new ones from its next fetch).
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/Db.h"

namespace talmor {

class SorgentePaginata {
public:
    struct Richiesta {
        QString tabella;
        QString ordine;  // a text column with an index; empty: table order
        QString motivo;  // a Jet LIKE pattern on the order column; empty: every row
    };

    explicit SorgentePaginata(int righePerPagina = 100);
    ~SorgentePaginata();

    // Points the source at the rows of the request and makes the first current. 3078 when the
    // table does not exist, 3265 for an unknown column.
    void apri(const Database &db, const Richiesta &r);
    void chiudi();
    bool aperta() const { return db_ != nullptr; }

    // False when there is no current row (no rows, or not open); the fields then read as Null.
    bool corrente() const;
    // The fields of the table, in their order.
    const QStringList &campi() const { return campi_; }
    // A field of the current row by its name without regard to case (Null: an invalid QVariant).
    QVariant campo(const QString &nome) const;

    // The moves of a data control's navigation bar. Each returns false, changing nothing, when
    // there is no row to move to.
    bool primo();
    bool ultimo();
    bool successivo();
    bool precedente();

    // How many pages have been read since the source was opened.
    int pagineLette() const { return pagine_; }

private:
    struct Riga {
        qint64 id = 0;
        std::vector<QVariant> valori;
    };
    enum class Verso { Avanti, Indietro };
    std::vector<Riga> leggi(Verso verso, const Riga *da) const;
    void leggiSegmento(Verso verso, bool nulli, const Riga *da, std::vector<Riga> &righe) const;
    QVariant chiave(const Riga &r) const;

    int perPagina_;
    std::unique_ptr<Database> db_;
    Richiesta r_;
    QString tabella_;  // as the database names it
    QStringList campi_;
    std::vector<TipoCampo> tipi_;
    int colonnaOrdine_ = -1;
    QString inizio_, fine_;  // the index range of the pattern's plain text, empty when none
    QString motivoSqlite_;
    std::vector<Riga> pagina_;
    int pos_ = -1;
    mutable int pagine_ = 0;
};

}  // namespace talmor
