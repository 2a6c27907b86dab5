#include "archive/ui/ControlloDati.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "platform/TabellaModel.h"
#include "platform/Testo.h"
#include "core/ui/Applicazione.h"

namespace talmor {

ControlloDati::ControlloDati(Finestra &finestra, const QString &nome, const QString &didascalia,
                             QWidget *parent)
    : QWidget(parent) {
    setObjectName(nome);
    auto *riga = new QHBoxLayout(this);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(0);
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
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    riga->addWidget(l, 1);
    freccia("cmdSuccessivo", ">", &ControlloDati::successivo);
    freccia("cmdUltimo", ">|", &ControlloDati::ultimo);
}

void ControlloDati::apri(const Database &db, const SorgentePaginata::Richiesta &r) {
    sorgente_.apri(db, r);
    mostra();
}

void ControlloDati::lega(QLineEdit *casella, const QString &campo) {
    casella->setReadOnly(true);
    legami_.push_back({casella, nullptr, campo});
}

void ControlloDati::lega(QCheckBox *casella, const QString &campo) {
    casella->setAttribute(Qt::WA_TransparentForMouseEvents);
    casella->setFocusPolicy(Qt::NoFocus);
    legami_.push_back({nullptr, casella, campo});
}

void ControlloDati::primo() {
    sorgente_.primo();
    mostra();
}
void ControlloDati::precedente() {
    sorgente_.precedente();
    mostra();
}
void ControlloDati::successivo() {
    sorgente_.successivo();
    mostra();
}
void ControlloDati::ultimo() {
    sorgente_.ultimo();
    mostra();
}

void ControlloDati::mostra() {
    for (const Legame &l : legami_) {
        const QVariant v = sorgente_.aperta() ? sorgente_.campo(l.campo) : QVariant();
        if (l.testo) {
            l.testo->setText(senzaNul(TabellaModel::testo(v)));
            l.testo->setCursorPosition(0);
        } else {
            l.spunta->setChecked(v.isValid() && v.toInt() != 0);
        }
    }
}

}  // namespace talmor
