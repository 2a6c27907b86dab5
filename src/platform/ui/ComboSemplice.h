#pragma once
// Basic's simple combo (Style 1) with Sorted set: an edit box with the list of entries shown
// beneath it all the time, never dropped down. It is a QComboBox, so count, itemText, itemData,
// currentIndex, currentText, setCurrentIndex, clear, clearEditText and the activated signal mean
// what they mean for any combo; the list beneath is a view of the combo's own model and always
// shows the current entry selected.
//
// - Order: addItem and addItems put each entry at its place in the text order, without regard to
//   case, after the entries whose text is equal to it (so equal texts stay in the order they came),
//   as a sorted Basic list does; adding makes no entry current and leaves the box's text as it was.
//   QComboBox::insertItem, or addItem reached through a QComboBox pointer, does not sort.
// - Typing, and any change of the edit box's text by code: the first entry (in list order) whose
//   text begins with the box's text, without regard to case, becomes the current entry, or none
//   when the box is empty or nothing begins with it; the box keeps the text as typed. Typing fires
//   no activated signal (Basic fires no Click), nor does leaving the box or pressing Return.
// - Click: a click on an entry of the list, or moving through the list with the keyboard (in the
//   list, or with the arrow keys in the box), makes it the current entry, writes its text into the
//   box and emits activated (Basic's Click), also on the entry that is current already.
// - Double click on an entry of the list: the click above, then DblClick (Basic's DblClick).
// - The box's height follows its font; the list takes the rest of the combo's height.
#include <QComboBox>

class QListView;

namespace talmor {

class ComboSemplice : public QComboBox {
    Q_OBJECT
public:
    explicit ComboSemplice(QWidget *parent = nullptr);

    // Adds an entry at its place in the order (see above).
    void addItem(const QString &testo, const QVariant &dati = QVariant());
    void addItems(const QStringList &testi);

    // The list shown beneath the box.
    QListView *lista() const { return lista_; }

    // The list is always open: there is nothing to drop down.
    void showPopup() override;

    // What a person's double click on entry `indice` of the list does: its click, then DblClick.
    void doppioClick(int indice);

signals:
    void DblClick(int indice);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    int posizioneOrdinata(const QString &testo) const;
    void testoCambiato(const QString &testo);
    void sceltaDallaLista(int indice);
    void seguiIndiceCorrente(int indice);
    void disponi();
    QRect rettangoloCasella() const;

    QListView *lista_;
    bool scrivendo_ = false;  // the box's text is being put back after a search
};

}  // namespace talmor
