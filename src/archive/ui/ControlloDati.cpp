/*
 * A navigation bar with four arrows and a caption that keeps bound text boxes, check boxes and
 * grids in step with a current record. The record comes from the read-only sorgente_, opened by
 * apri, or from the editable dati_, opened by apriSorgente, and modificabile() picks between them
 * at each use. mostra carries values from the record to the boxes; the boxes' signals carry the
 * user's changes back to dati_ through digitato, digitatoRighe and spuntato. Boxes and grids
 * should be bound before apriSorgente, which sets what can be edited and fills the grids.
 */
#include "archive/ui/ControlloDati.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <algorithm>

#include "platform/TabellaModel.h"
#include "platform/Testo.h"
#include "platform/ui/FlexGrid.h"
#include "core/ui/Applicazione.h"

namespace talmor {

ControlloDati::ControlloDati(Finestra &finestra, const QString &nome, const QString &didascalia,
                             QWidget *parent)
    : QWidget(parent), finestra_(finestra) {
    setObjectName(nome);
    auto *riga = new QHBoxLayout(this);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(0);
    // Each call adds its button to the layout at once, so the order of the calls is the order on
    // screen: two arrows, the caption, two arrows. The click handler holds the window by
    // reference, so the window must outlive this control.
    const auto freccia = [&](const char *nomeFreccia, const char *testo, void (ControlloDati::*mossa)()) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(nomeFreccia));
        b->setText(QLatin1String(testo));
        connect(b, &QToolButton::clicked, this,
                [this, &finestra, mossa] { finestra.esegui([&] { (this->*mossa)(); }); });
        riga->addWidget(b);
    };
    freccia("cmdPrimo", "|<", &ControlloDati::primo);
    freccia("cmdPrecedente", "<", &ControlloDati::precedente);
    auto *l = new QLabel(didascalia, this);
    l->setObjectName(nome + QStringLiteral("_Caption"));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    riga->addWidget(l, 1);
    didascalia_ = l;
    freccia("cmdSuccessivo", ">", &ControlloDati::successivo);
    freccia("cmdUltimo", ">|", &ControlloDati::ultimo);
}

// If the source refuses the request, the error leaves before mostra and the boxes keep their old
// contents.
void ControlloDati::apri(const Database &db, const SorgentePaginata::Richiesta &r) {
    sorgente_.apri(db, r);
    mostra();
}

// The box stays locked until preparaCaselle finds its field writable. textEdited is emitted for
// the user's typing and not for setText, so filling the box from the record does not write back.
void ControlloDati::lega(QLineEdit *casella, const QString &campo) {
    casella->setReadOnly(true);
    legami_.push_back({casella, nullptr, campo});
    connect(casella, &QLineEdit::textEdited, this, [this, casella, campo](const QString &t) {
        if (modificabile()) finestra_.esegui([&] { digitato(casella, campo, t); });
    });
}

// No signal is connected, and the flag keeps preparaCaselle from unlocking the box even when the
// field is writable.
void ControlloDati::legaSoloLettura(QLineEdit *casella, const QString &campo) {
    casella->setReadOnly(true);
    legami_.push_back({casella, nullptr, campo, true});
}

// Sets a bound box from code as if the user had typed: setText emits no textEdited, so digitato is
// called here. This also writes the field of a box bound by legaSoloLettura. A null or unbound box
// is ignored.
void ControlloDati::imposta(QLineEdit *casella, const QString &testo) {
    if (!casella) return;
    for (const Legame &l : legami_) {
        if (l.testo != casella) continue;
        casella->setText(testo);
        if (modificabile()) digitato(casella, l.campo, testo);
        return;
    }
}

// A check box has no read-only state; ignoring the mouse and refusing the focus locks it without
// the greyed look of a disabled one.
void ControlloDati::lega(QCheckBox *casella, const QString &campo) {
    casella->setAttribute(Qt::WA_TransparentForMouseEvents);
    casella->setFocusPolicy(Qt::NoFocus);
    legami_.push_back({nullptr, casella, campo});
    connect(casella, &QCheckBox::clicked, this, [this, casella, campo](bool spunta) {
        if (modificabile()) finestra_.esegui([&] { spuntato(casella, campo, spunta); });
    });
}

void ControlloDati::lega(QPlainTextEdit *casella, const QString &campo) {
    casella->setReadOnly(true);
    Legame l;
    l.righe = casella;
    l.campo = campo;
    legami_.push_back(l);
    // Unlike textEdited, textChanged also fires when code sets the text, so code that fills this
    // box must block its signals.
    connect(casella, &QPlainTextEdit::textChanged, this, [this, casella, campo] {
        if (modificabile() && !casella->isReadOnly()) finestra_.esegui([&] { digitatoRighe(casella, campo); });
    });
}

// Over the editable source the boxes are not refreshed here; that is left to the Reposition
// handler set in apriSorgente. The other three moves work alike.
void ControlloDati::primo() {
    if (modificabile()) return dati_.primo();
    sorgente_.primo();
    mostra();
}
void ControlloDati::precedente() {
    if (modificabile()) return dati_.precedente();
    sorgente_.precedente();
    mostra();
}
void ControlloDati::successivo() {
    if (modificabile()) return dati_.successivo();
    sorgente_.successivo();
    mostra();
}
void ControlloDati::ultimo() {
    if (modificabile()) return dati_.ultimo();
    sorgente_.ultimo();
    mostra();
}

void ControlloDati::mostra() {
    for (const Legame &l : legami_) {
        QString testo;
        QVariant v;
        if (modificabile()) {
            testo = dati_.testo(l.campo);
            v = dati_.valore(l.campo);
        } else {
            // A closed source raises an error for every field name, hence the test.
            v = sorgente_.aperta() ? sorgente_.campo(l.campo) : QVariant();
            testo = TabellaModel::testo(v);
        }
        if (l.testo) {
            l.testo->setText(senzaNul(testo));
            // setText leaves the cursor at the end; moving it back shows the beginning of a long
            // text.
            l.testo->setCursorPosition(0);
        } else if (l.righe) {
            // Without the block, showing a record would count as an edit of it.
            const QSignalBlocker blocco(l.righe);
            l.righe->setPlainText(senzaNul(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        } else {
            // Null shows as unchecked, and -1 or another non-zero number as checked.
            l.spunta->setChecked(v.isValid() && v.toInt() != 0);
        }
    }
}

// ---- Over an editable record source ----

void ControlloDati::apriSorgente(const Database &db, const QString &sorgente, const QVariantList &parametri) {
    // The handlers are installed at the first opening only. They look up this control's own
    // Reposition, Validate and Error when they run, so those may be set or changed later.
    if (!dati_.Reposition) {
        dati_.Reposition = [this] {
            // The boxes are filled first, so the caller's handler finds the new record in them and
            // may change what they show.
            mostra();
            if (Reposition) Reposition();
        };
        dati_.Validate = [this] {
            if (Validate) Validate();
        };
        dati_.Error = [this](int numero, const QString &descrizione) {
            // The caller's Error handler can clear this to keep the message box from appearing.
            bool mostraMessaggio = true;
            if (Error) Error(numero, descrizione, mostraMessaggio);
            if (mostraMessaggio) finestra_.app().ui().msgBox(descrizione);
            mostra();
            return true;
        };
    }
    sorgente_.chiudi();
    dati_.apri(db, sorgente, parametri);
    // Must follow the opening, since widths and writability are asked of dati_, and precede
    // mostra, since setMaxLength cuts text already in a box.
    preparaCaselle();
    riempiGriglie();
    mostra();
}

void ControlloDati::preparaCaselle() {
    for (const Legame &l : legami_) {
        const bool scrivibile = dati_.modificabile(l.campo);
        if (l.testo) {
            l.testo->setReadOnly(!scrivibile || l.soloLettura);
            const int w = dati_.larghezza(l.campo);
            // A field with no width of its own gets 32767, the usual limit of a QLineEdit.
            l.testo->setMaxLength(w > 0 ? w : 32767);
        } else if (l.righe) {
            l.righe->setReadOnly(!scrivibile || l.soloLettura);
        } else {
            l.spunta->setAttribute(Qt::WA_TransparentForMouseEvents, !scrivibile);
            l.spunta->setFocusPolicy(scrivibile ? Qt::StrongFocus : Qt::NoFocus);
        }
    }
}

void ControlloDati::aggiornaSorgente() {
    dati_.aggiorna();
    riempiGriglie();
}

void ControlloDati::aggiungi() {
    dati_.aggiungi();
    riempiGriglie();
}

void ControlloDati::elimina() {
    dati_.elimina();
    riempiGriglie();
}

bool ControlloDati::scrivi() {
    const bool ok = dati_.scrivi();
    // Grids and boxes are reread whether or not the write succeeded; the result is kept for the
    // caller.
    riempiGriglie();
    mostra();
    return ok;
}

// The box being typed in is skipped so its cursor stays put. Grids are not touched until
// riempiGriglie next runs.
void ControlloDati::digitato(QLineEdit *casella, const QString &campo, const QString &testo) {
    dati_.imposta(campo, testo);
    // The other boxes bound to the same field show the same text.
    for (const Legame &l : legami_)
        if (l.testo && l.testo != casella && l.campo.compare(campo, Qt::CaseInsensitive) == 0)
            l.testo->setText(testo);
}

// Line ends are stored as two characters and the width is checked after converting them: with a
// width of 10, "abcde", a line break and "fghi" count 11 and are refused. Signals are blocked
// while the old text is put back, or this method would be entered again.
void ControlloDati::digitatoRighe(QPlainTextEdit *casella, const QString &campo) {
    QString testo = casella->toPlainText();
    testo.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const int w = dati_.larghezza(campo);
    if (w > 0 && testo.size() > w) {
        // What the column cannot hold is not taken: the box goes back to the text it had.
        const QSignalBlocker blocco(casella);
        QTextCursor c = casella->textCursor();
        const int posizione = c.position();
        casella->setPlainText(senzaNul(dati_.testo(campo)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        c = casella->textCursor();
        // The old text may be shorter than the refused one, so the cursor is held within it:
        // position 11 in a text of 9 becomes 9.
        c.setPosition(std::min(posizione, int(casella->toPlainText().size())));
        casella->setTextCursor(c);
        return;
    }
    dati_.imposta(campo, testo);
}

// Yes is written as -1, the value Jet gives to True. setChecked emits no clicked, so updating the
// other boxes does not come back here.
void ControlloDati::spuntato(QCheckBox *casella, const QString &campo, bool spunta) {
    dati_.imposta(campo, spunta ? QStringLiteral("-1") : QStringLiteral("0"));
    for (const Legame &l : legami_)
        if (l.spunta && l.spunta != casella && l.campo.compare(campo, Qt::CaseInsensitive) == 0)
            l.spunta->setChecked(spunta);
}

void ControlloDati::legaGriglia(FlexGrid *griglia, bool colonnaFissa) {
    griglie_.push_back({griglia, colonnaFissa});
    connect(griglia, &FlexGrid::Click, this, [this, griglia, colonnaFissa] {
        (void)colonnaFissa;
        if (!modificabile()) return;
        // Row 0 holds the headings and records count from 0, so a click on row 3 goes to record 2
        // and a click on the headings does nothing.
        const int riga = griglia->dati().Row();
        finestra_.esegui([&] {
            if (riga >= 1) dati_.vai(riga - 1);
        });
    });
}

void ControlloDati::riempiGriglie() {
    if (dati_.nuova()) return;  // a new row being written: the grids keep the rows they show
    Recordset *rs = dati_.recordset();
    const QList<QStringList> righe = dati_.testiRighe();
    for (const Griglia &g : griglie_) {
        GridData &d = g.griglia->dati();
        const int primo = g.colonnaFissa ? 1 : 0;
        const int campi = rs ? rs->numeroCampi() : 0;
        d.setRows(int(righe.size()) + 1);
        // With five fields and a fixed column the grid has six columns, field 0 in column 1.
        // Without a recordset one column remains, and no cell is written.
        d.setCols(std::max(1, campi + primo));
        d.Clear();
        for (int c = 0; c < campi; ++c) d.setTextMatrix(0, c + primo, rs->nomeCampo(c));
        for (int r = 0; r < int(righe.size()); ++r)
            for (int c = 0; c < campi; ++c) d.setTextMatrix(r + 1, c + primo, senzaNul(righe[r][c]));
        g.griglia->aggiorna();
    }
}

void ControlloDati::setDidascalia(const QString &testo) { didascalia_->setText(testo); }
QString ControlloDati::didascalia() const { return didascalia_->text(); }

}  // namespace talmor
