#pragma once
// The list box with a check box per item (a Basic ListBox of style "check box"): each item has a
// text and a number (its ItemData); the checked state is read and set by index (Selected), and the
// list gives its count (ListCount) and its top visible item (TopIndex). Indexes run from 0. An
// index outside the list is Basic error 381 (invalid property array index).
#include <QListWidget>

namespace talmor {

class ListaSpunte : public QListWidget {
    Q_OBJECT
public:
    explicit ListaSpunte(QWidget *parent = nullptr);

    // AddItem with ItemData: a new unchecked item at the end.
    void aggiungi(const QString &testo, int dato);
    // Clear: no items.
    void svuota() { clear(); }
    int quanti() const { return count(); }
    QString testo(int indice) const;
    int dato(int indice) const;
    bool spuntato(int indice) const;
    void setSpuntato(int indice, bool spunta);
    // Checks or clears every item.
    void spuntaTutti(bool spunta);
    // The index of the top visible item (0 for an empty list), and scrolling an item to the top.
    int primoVisibile() const;
    void setPrimoVisibile(int indice);

private:
    QListWidgetItem *voce(int indice) const;
};

}  // namespace talmor
