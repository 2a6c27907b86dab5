#pragma once
// The record source of an editable data control (Basic's Data control with its bound boxes): a
// table name or a SELECT (joins included) on a database, one row current, and the texts typed into
// the bound boxes kept as pending edits of that row until the control leaves it.
//
// - A row is written when the control leaves it: a move, a new record source, Refresh, AddNew,
//   or scrivi() (the window closing, an explicit save). Before writing, the Validate event runs.
//   The pending texts are converted by each column's kind: an empty text is Null in a column that
//   is not text, a date column takes "dd/mm/yyyy" with an optional "hh:mm[:ss]", a yes/no column
//   "-1"/"0"; a text that the column cannot take is error 3421, one too long 3163.
// - A failed write goes to the Error event with its number and description; the row keeps the
//   values it had (the pending edits are dropped), and the source stays usable. Without an Error
//   event the error is raised.
// - A join is edited as the database layer allows (Db.h): each column written to its own table by
//   that table's key; AddNew and Delete need a source of one table.
// - After a move, AddNew, Delete, a new source or Refresh the Reposition event runs.
// - Dates and numbers show as TabellaModel::testo shows them.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

#include "platform/Db.h"

namespace talmor {

class ErroreBasic;

class SorgenteDati {
public:
    SorgenteDati();
    ~SorgenteDati();

    // The events of the data control. Error receives the number and the description; it tells
    // through its return value whether the error is taken care of (true: nothing more happens).
    std::function<void()> Reposition;
    std::function<void()> Validate;
    std::function<bool(int numero, const QString &descrizione)> Error;

    // Writes the pending row, then opens the record source and makes its first row current.
    void apri(const Database &db, const QString &sorgente, const QVariantList &parametri = {});
    // Refresh: writes the pending row and reads the source again, first row current.
    void aggiorna();
    bool aperta() const { return rs_ != nullptr; }
    const QString &sorgente() const { return sorgente_; }
    Recordset *recordset() { return rs_.get(); }

    int conteggio() const;
    // The 0-based position of the current row; -1 when none, or on a new row not yet written.
    int posizione() const;
    bool nuova() const;  // an AddNew not yet written
    bool corrente() const;  // a row is current, or a new one begun

    // A field by name (Table.Field in a join): its width (0 when not text), its kind, and whether the
    // source can write it. An unknown name gives 0 / Espressione / false.
    int larghezza(const QString &campo) const;
    TipoCampo tipo(const QString &campo) const;
    bool modificabile(const QString &campo) const;
    // The value of the current row (the pending text not applied), Null when there is no row.
    QVariant valore(const QString &campo) const;
    // The text a bound box shows: the pending text when there is one, else the value as shown.
    QString testo(const QString &campo) const;
    // Keeps a typed text as a pending edit of the current row (nothing when no row is current).
    void imposta(const QString &campo, const QString &testo);
    bool inSospeso() const { return !sospesi_.isEmpty(); }

    // Writes the pending edits (or the new row) into the database; true when nothing failed. The
    // current row stays current; a new row becomes the current one.
    bool scrivi();

    // The moves of the navigation bar, and to a 0-based position; each writes the pending row first.
    void primo();
    void precedente();
    void successivo();
    void ultimo();
    void vai(int posizione);
    // AddNew: writes the pending row, then begins an empty new one.
    void aggiungi();
    // Delete: the current row is deleted and the next one becomes current (none after the last).
    // A new row not yet written is dropped. Nothing happens when no row is current.
    void elimina();
    // The texts of every row, field by field, as shown; the current row stays current. Nothing
    // while a new row is begun.
    QList<QStringList> testiRighe();
    // Drops the pending edits of the current row.
    void annulla();

    // The description of a database error as the data control reports it.
    static QString descrizione(const ErroreBasic &e);

private:
    bool scriviRiga();
    void riposiziona();
    void errore(const ErroreBasic &e);
    template <typename F>
    void muovi(F mossa);

    std::unique_ptr<Database> db_;
    QString sorgente_;
    QVariantList parametri_;
    std::unique_ptr<Recordset> rs_;
    QHash<int, QString> sospesi_;  // field index -> typed text
};

}  // namespace talmor
