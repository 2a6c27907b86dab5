#include "platform/ui/ComboSemplice.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScopedValueRollback>
#include <QWheelEvent>
#include <algorithm>
#include <functional>

namespace talmor {

namespace {

// The list beneath the box: it reports the entries a person picks, by mouse or keyboard, and
// nothing that code selects in it.
class ListaCombo : public QListView {
public:
    using QListView::QListView;
    std::function<void(int)> scelta;

protected:
    void keyPressEvent(QKeyEvent *e) override {
        const QModelIndex prima = currentIndex();
        QListView::keyPressEvent(e);
        const QModelIndex dopo = currentIndex();
        if (dopo.isValid() && dopo != prima && scelta) scelta(dopo.row());
    }
};

}  // namespace

ComboSemplice::ComboSemplice(QWidget *parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // a simple combo completes nothing in the box
    lineEdit()->setFrame(true);
    // Leaving the box (or Return, which also ends the editing) chooses no entry: only the list's
    // click does.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    lineEdit()->installEventFilter(this);

    auto *lista = new ListaCombo(this);
    lista->setModel(model());
    lista->setModelColumn(modelColumn());
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setUniformItemSizes(true);
    lista->scelta = [this](int i) { sceltaDallaLista(i); };
    connect(lista, &QListView::clicked, this, [this](const QModelIndex &i) { sceltaDallaLista(i.row()); });
    // The first press of a double click has clicked the entry already.
    connect(lista, &QListView::doubleClicked, this, [this](const QModelIndex &i) {
        if (i.row() >= 0 && i.row() < count()) emit DblClick(i.row());
    });
    lista_ = lista;

    connect(this, &QComboBox::currentIndexChanged, this, &ComboSemplice::seguiIndiceCorrente);
    connect(this, &QComboBox::editTextChanged, this, &ComboSemplice::testoCambiato);
    disponi();
}

int ComboSemplice::posizioneOrdinata(const QString &testo) const {
    int basso = 0, alto = count();
    while (basso < alto) {
        const int medio = (basso + alto) / 2;
        if (QString::compare(itemText(medio), testo, Qt::CaseInsensitive) <= 0)
            basso = medio + 1;
        else
            alto = medio;
    }
    return basso;
}

void ComboSemplice::addItem(const QString &testo, const QVariant &dati) {
    const bool nessuna = currentIndex() < 0;
    const QString casella = lineEdit()->text();
    insertItem(posizioneOrdinata(testo), testo, dati);
    // QComboBox makes the first entry of an empty combo current; Basic's AddItem chooses nothing
    // and leaves the box's text alone. (A current entry would also follow every insertion above it,
    // which makes filling a long list slow.)
    if (nessuna && currentIndex() >= 0) {
        QScopedValueRollback<bool> guardia(scrivendo_, true);
        setCurrentIndex(-1);
        lineEdit()->setText(casella);
    }
}

void ComboSemplice::addItems(const QStringList &testi) {
    for (const QString &t : testi) addItem(t);
}

void ComboSemplice::showPopup() {}

void ComboSemplice::doppioClick(int indice) {
    if (indice < 0 || indice >= count()) return;
    sceltaDallaLista(indice);
    emit DblClick(indice);
}

void ComboSemplice::testoCambiato(const QString &testo) {
    if (scrivendo_) return;
    // The text written by the choice of an entry names that entry already.
    if (currentIndex() >= 0 && itemText(currentIndex()) == testo) return;
    int trovata = -1;
    if (!testo.isEmpty()) {
        for (int i = 0; i < count() && trovata < 0; ++i)
            if (itemText(i).startsWith(testo, Qt::CaseInsensitive)) trovata = i;
    }
    if (trovata == currentIndex()) return;
    QScopedValueRollback<bool> guardia(scrivendo_, true);
    const int cursore = lineEdit()->cursorPosition();
    setCurrentIndex(trovata);    // writes the entry's text into the box...
    lineEdit()->setText(testo);  // ...where what was typed stays
    lineEdit()->setCursorPosition(cursore);
}

void ComboSemplice::sceltaDallaLista(int indice) {
    if (indice < 0 || indice >= count()) return;
    setCurrentIndex(indice);
    if (lineEdit()->text() != itemText(indice)) lineEdit()->setText(itemText(indice));
    emit activated(indice);
    emit textActivated(itemText(indice));
}

void ComboSemplice::seguiIndiceCorrente(int indice) {
    const QModelIndex voce = model()->index(indice, modelColumn(), rootModelIndex());
    if (voce.isValid()) {
        lista_->setCurrentIndex(voce);
        lista_->scrollTo(voce);
    } else {
        lista_->selectionModel()->clear();
    }
}

QRect ComboSemplice::rettangoloCasella() const {
    return QRect(0, 0, width(), std::min(height(), lineEdit()->sizeHint().height()));
}

void ComboSemplice::disponi() {
    const QRect casella = rettangoloCasella();
    if (lineEdit()->geometry() != casella) lineEdit()->setGeometry(casella);
    const QRect sotto(0, casella.height(), width(), std::max(0, height() - casella.height()));
    if (lista_->geometry() != sotto) lista_->setGeometry(sotto);
}

bool ComboSemplice::eventFilter(QObject *o, QEvent *e) {
    // QComboBox puts its edit field back over its whole height whenever it likes.
    if (o == lineEdit() && (e->type() == QEvent::Resize || e->type() == QEvent::Move)) disponi();
    return QComboBox::eventFilter(o, e);
}

void ComboSemplice::resizeEvent(QResizeEvent *e) {
    QComboBox::resizeEvent(e);
    disponi();
}

void ComboSemplice::showEvent(QShowEvent *e) {
    QComboBox::showEvent(e);
    disponi();
}

void ComboSemplice::changeEvent(QEvent *e) {
    QComboBox::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) disponi();
}

void ComboSemplice::paintEvent(QPaintEvent *) {
    // The box and the list draw themselves; there is no drop-down button.
}

void ComboSemplice::wheelEvent(QWheelEvent *e) {
    // Over the box the wheel changes no entry: only the list scrolls, under its own wheel.
    e->ignore();
}

}  // namespace talmor
