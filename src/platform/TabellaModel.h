#pragma once
// A table model over a recordset of the database layer: what the data-bound grids and text boxes
// show. Columns are the recordset's fields, headed by their names; one row a record. Null shows as
// empty text. When the source is editable (a table, or a SELECT of one table), the cells of the
// table's own columns are editable and each edit goes back at once through Edit, setCampo and
// Update; a failed edit is cancelled and reported by the signal errore.
//
// Shown text: dates as dd/MM/yyyy (with HH:mm:ss when they have a time), a time alone as
// HH:mm:ss, numbers with a fraction with the decimal comma. The edit role gives the same text
// (empty for Null); set back, an empty text is Null in a column that is not text.
#include <QAbstractTableModel>
#include <memory>

#include "platform/Db.h"

namespace talmor {

class TabellaModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TabellaModel(QObject *parent = nullptr);
    ~TabellaModel() override;

    // Opens the source (a table name or a SELECT) on the database; the previous one is closed.
    void apri(const Database &db, const QString &sorgente, const QVariantList &parametri = {});
    // Reads the source again (the data control's Refresh).
    void aggiorna();
    void chiudi();
    bool aperto() const { return rs_ != nullptr; }

    // The recordset under the model. A view repositions it whenever it paints, so an AddNew or
    // Edit on it is finished (Update) within the same event; then call aggiorna().
    Recordset *recordset() { return rs_.get(); }
    // The column of a field, by its name without regard to case; -1 when none.
    int colonna(const QString &nomeCampo) const;
    // The value of a cell as the recordset gives it (invalid QVariant for Null).
    QVariant valore(int riga, int colonna) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // The text a value is shown with.
    static QString testo(const QVariant &valore);

signals:
    void errore(int numero, const QString &descrizione);

private:
    std::unique_ptr<Database> db_;
    QString sorgente_;
    QVariantList parametri_;
    std::unique_ptr<Recordset> rs_;
};

}  // namespace talmor
