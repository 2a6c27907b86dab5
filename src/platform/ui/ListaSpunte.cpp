/*
 * Keeps text, number and check state on the list's own items; access by index goes through one
 * lookup that throws when there is no such item, and the top position is read from and written to
 * the scroll bar.
 */
#include "platform/ui/ListaSpunte.h"

#include <QScrollBar>

#include "platform/Errore.h"

namespace talmor {

ListaSpunte::ListaSpunte(QWidget *parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::NoSelection);
    // One scroll step an item, so the scroll bar's value is the top item's index.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

QListWidgetItem *ListaSpunte::voce(int indice) const {
    // Past the end item() gives null: with 3 items, index 3 throws.
    QListWidgetItem *v = indice >= 0 ? item(indice) : nullptr;
    if (!v) throw ErroreBasic(errn::GridSubscriptOutOfRange);
    return v;
}

void ListaSpunte::aggiungi(const QString &testo, int dato) {
    // Passing the list as parent appends the item and makes the list its owner.
    auto *v = new QListWidgetItem(testo, this);
    v->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    v->setData(Qt::UserRole, dato);
    // Without a check state set, no check box would be drawn.
    v->setCheckState(Qt::Unchecked);
}

QString ListaSpunte::testo(int indice) const {
    return voce(indice)->text();
}

int ListaSpunte::dato(int indice) const {
    return voce(indice)->data(Qt::UserRole).toInt();
}

bool ListaSpunte::spuntato(int indice) const {
    return voce(indice)->checkState() == Qt::Checked;
}

void ListaSpunte::setSpuntato(int indice, bool spunta) {
    voce(indice)->setCheckState(spunta ? Qt::Checked : Qt::Unchecked);
}

void ListaSpunte::spuntaTutti(bool spunta) {
    for (int i = 0; i < count(); ++i) item(i)->setCheckState(spunta ? Qt::Checked : Qt::Unchecked);
}

int ListaSpunte::primoVisibile() const {
    return verticalScrollBar()->value();
}

void ListaSpunte::setPrimoVisibile(int indice) {
    scrollToItem(voce(indice), QAbstractItemView::PositionAtTop);
    // The bar clamps the value: with 10 equal items and room for 4, asking for 9 leaves 6 on top.
    verticalScrollBar()->setValue(indice);
}

}  // namespace talmor
