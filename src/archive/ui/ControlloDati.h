#pragma once
// A data control: a caption between the arrows of its navigation bar (first, previous, next, last),
// and the boxes bound to fields of the current row, which show its values after every move.
//
// Two kinds of source. Over a paged source of the official lists (apri with a Richiesta) the bound
// boxes are read-only and what is typed into them is never stored. Over an editable record source
// (apriSorgente: a table name or a SELECT of the local archive, see platform/SorgenteDati.h) the
// boxes take what is typed, a text box no more characters than its column's width and a check box
// standing for yes/no, and the row is written when the control leaves it; bound grids list the
// source's rows, and a click on a row makes it current. Its Error event receives each failed
// write; unless it clears `mostra`, the platform's own report follows, a message box with the
// error's description.
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "archive/SorgentePaginata.h"
#include "platform/SorgenteDati.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace talmor {

class Finestra;
class FlexGrid;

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
    // A box of several lines: a line break typed is stored as CR LF, as a multi-line text box of
    // the desktop stores it, and shown as a line break; no more characters than the column holds.
    void lega(QPlainTextEdit *casella, const QString &campo);
    // A box that shows its field and never takes typing; code fills it through imposta().
    void legaSoloLettura(QLineEdit *casella, const QString &campo);
    // Puts a text into a bound box by code: shown, and kept as an edit of the row as if typed.
    void imposta(QLineEdit *casella, const QString &testo);

    // ---- Over an editable record source ----
    SorgenteDati &dati() { return dati_; }
    // Points the control at a record source (writing the row it leaves) and shows its first row.
    void apriSorgente(const Database &db, const QString &sorgente, const QVariantList &parametri = {});
    // Refresh, AddNew, Delete and writing the pending row (see SorgenteDati).
    void aggiornaSorgente();
    void aggiungi();
    void elimina();
    bool scrivi();
    // A grid that lists the source's rows: row 0 the field names, then one row a record; with
    // `colonnaFissa` a fixed first column before the fields. It is filled again after every read
    // and write; its column widths stay as set.
    void legaGriglia(FlexGrid *griglia, bool colonnaFissa = false);
    void riempiGriglie();
    void setDidascalia(const QString &testo);
    QString didascalia() const;

    // The events (run inside the window's command).
    std::function<void()> Reposition;
    std::function<void()> Validate;
    std::function<void(int numero, const QString &descrizione, bool &mostra)> Error;

    // The arrows of the navigation bar.
    void primo();
    void precedente();
    void successivo();
    void ultimo();

    // Shows the current row in the bound boxes (empty when there is none).
    void mostra();

private:
    void digitato(QLineEdit *casella, const QString &campo, const QString &testo);
    void spuntato(QCheckBox *casella, const QString &campo, bool spunta);
    void digitatoRighe(QPlainTextEdit *casella, const QString &campo);
    bool modificabile() const { return dati_.aperta(); }
    void preparaCaselle();

    Finestra &finestra_;
    QLabel *didascalia_ = nullptr;
    SorgentePaginata sorgente_;
    SorgenteDati dati_;
    struct Griglia {
        FlexGrid *griglia;
        bool colonnaFissa;
    };
    std::vector<Griglia> griglie_;
    struct Legame {
        QLineEdit *testo = nullptr;
        QCheckBox *spunta = nullptr;
        QString campo;
        bool soloLettura = false;
        QPlainTextEdit *righe = nullptr;
    };
    std::vector<Legame> legami_;
};

}  // namespace talmor
