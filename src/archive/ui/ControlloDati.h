#pragma once
// A data control over a paged source of the official lists: a caption between the arrows of its
// navigation bar (first, previous, next, last), and the read-only boxes bound to fields of the
// current row, which show its values after every move. What is typed into a bound box is never
// stored.
#include <QString>
#include <QWidget>
#include <vector>

#include "archive/SorgentePaginata.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace talmor {

class Finestra;

class ControlloDati : public QWidget {
    Q_OBJECT
public:
    // The arrows run through the window's error handling.
    ControlloDati(Finestra &finestra, const QString &nome, const QString &didascalia, QWidget *parent);

    SorgentePaginata &sorgente() { return sorgente_; }
    // Points the source at a request and shows its first row.
    void apri(const Database &db, const SorgentePaginata::Richiesta &r);

    void lega(QLineEdit *casella, const QString &campo);
    void lega(QCheckBox *casella, const QString &campo);

    // The arrows of the navigation bar.
    void primo();
    void precedente();
    void successivo();
    void ultimo();

    // Shows the current row in the bound boxes (empty when there is none).
    void mostra();

private:
    SorgentePaginata sorgente_;
    struct Legame {
        QLineEdit *testo = nullptr;
        QCheckBox *spunta = nullptr;
        QString campo;
    };
    std::vector<Legame> legami_;
};

}  // namespace talmor
