/*
 * Binds window commands to pane handlers: the name is looked up first among the menu actions, then
 * among the buttons, and the handler runs through the window's esegui.
 */
#include "circuits/ui/PannelloChallenge.h"

#include <QAbstractButton>
#include <QAction>

#include <stdexcept>

#include "circuits/ui/frmChallenge.h"

namespace talmor {

PannelloChallenge::PannelloChallenge(frmChallenge &f) : QObject(&f), frm_(f) {}

Applicazione &PannelloChallenge::app() const { return frm_.app(); }

void PannelloChallenge::comando(const QString &nome, std::function<void()> gestore) {
    // The lambdas copy this pointer and the handler, so they do not depend on the locals of this
    // call.
    frmChallenge *f = &frm_;
    if (QAction *a = f->azione(nome)) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [f, gestore] { f->esegui(gestore); });
    } else if (auto *b = f->findChild<QAbstractButton *>(nome)) {
        b->setEnabled(true);
        connect(b, &QAbstractButton::clicked, this, [f, gestore] { f->esegui(gestore); });
    } else {
        throw std::logic_error("PannelloChallenge::comando: frmChallenge non ha il controllo " + nome.toStdString());
    }
}

}  // namespace talmor
