/*
 * Shows a recordset as an editable Qt table, reading cells on demand instead of copying them. All
 * access shares the one cursor of rs_: valore() moves it to the requested row, and setData()
 * relies on that before it edits. Display and edit roles give the same text from testo(), which
 * lets setData() recognise a cell left unchanged.
 */
#include "platform/TabellaModel.h"

#include "platform/DbConnessione.h"
#include "platform/Errore.h"

namespace talmor {

TabellaModel::TabellaModel(QObject *parent) : QAbstractTableModel(parent) {}
TabellaModel::~TabellaModel() = default;

void TabellaModel::apri(const Database &db, const QString &sorgente, const QVariantList &parametri) {
    beginResetModel();
    rs_.reset();
    // When aggiorna() calls, db refers to the object db_ owns: the copy is made before the old one
    // is destroyed, and db must not be used after this line.
    db_ = std::make_unique<Database>(db);
    sorgente_ = sorgente;
    parametri_ = parametri;
    try {
        rs_ = std::make_unique<Recordset>(*db_, sorgente_, parametri_);
    } catch (...) {
        // Every beginResetModel() needs its end, also on failure. The model is then empty, but the
        // source is remembered, so aggiorna() can try again.
        endResetModel();
        throw;
    }
    endResetModel();
}

void TabellaModel::aggiorna() {
    if (db_) apri(*db_, sorgente_, parametri_);
}

void TabellaModel::chiudi() {
    beginResetModel();
    rs_.reset();
    db_.reset();
    endResetModel();
}

int TabellaModel::colonna(const QString &nomeCampo) const {
    return rs_ ? rs_->indiceCampo(nomeCampo) : -1;
}

QVariant TabellaModel::valore(int riga, int colonna) const {
    if (!rs_ || riga < 0 || riga >= rs_->RecordCount() || colonna < 0 || colonna >= rs_->numeroCampi())
        return QVariant();
    try {
        // An edit left open is abandoned before the cursor moves to another row.
        if (rs_->EditMode() != Recordset::Modo::Nessuna) rs_->CancelUpdate();
        rs_->setAbsolutePosition(riga);
        // If the cursor did not reach the row, the cell reads as Null rather than showing another
        // row's value.
        return rs_->AbsolutePosition() == riga ? rs_->campo(colonna) : QVariant();
    } catch (const ErroreBasic &) {
        return QVariant();
    }
}

int TabellaModel::rowCount(const QModelIndex &parent) const {
    // A table has no child rows, so a valid parent gives 0.
    return rs_ && !parent.isValid() ? rs_->RecordCount() : 0;
}

int TabellaModel::columnCount(const QModelIndex &parent) const {
    return rs_ && !parent.isValid() ? rs_->numeroCampi() : 0;
}

QString TabellaModel::testo(const QVariant &v) {
    switch (v.typeId()) {
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QDateTime:
            return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        case QMetaType::QTime:
            return v.toTime().toString(QStringLiteral("HH:mm:ss"));
        case QMetaType::Double:
            return numeroItaliano(v.toDouble());
        default:
            return v.isValid() ? v.toString() : QString();
    }
}

QVariant TabellaModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return QVariant();
    return testo(valore(index.row(), index.column()));
}

QVariant TabellaModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || !rs_) return QVariant();
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < rs_->numeroCampi() ? QVariant(rs_->nomeCampo(section)) : QVariant();
    // Row headers count from 1: section 0 shows 1.
    return section + 1;
}

Qt::ItemFlags TabellaModel::flags(const QModelIndex &index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (rs_ && index.isValid() && rs_->aggiornabile() && rs_->campoAggiornabile(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool TabellaModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    // Besides fetching the old value, this call puts the cursor on the row that Edit() below
    // changes; without it the write could hit another row.
    const QVariant prima = valore(index.row(), index.column());
    // Leaving a cell showing "05/03/2024" untouched writes nothing, and so cannot replace the
    // stored value with its displayed form.
    if (value.typeId() == QMetaType::QString && value.toString() == testo(prima)) return true;  // unchanged
    QVariant nuovo = value;
    const TipoCampo tipo = rs_->tipoCampo(index.column());
    // An emptied cell means Null, except in text columns, where the empty text itself is stored.
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty() && tipo != TipoCampo::Testo &&
        tipo != TipoCampo::Memo)
        nuovo = QVariant();
    try {
        rs_->Edit();
        rs_->setCampo(index.column(), nuovo);
        rs_->Update();
    } catch (const ErroreBasic &e) {
        // Closes the failed edit before the signal goes out, so a slot that reads the model finds
        // no edit in progress.
        if (rs_->EditMode() != Recordset::Modo::Nessuna) rs_->CancelUpdate();
        emit errore(e.numero(), e.descrizione());
        return false;
    }
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

}  // namespace talmor

// The class's moc output is compiled here, in its own unit.
#include "moc_TabellaModel.cpp"
