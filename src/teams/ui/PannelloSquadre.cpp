/*
 * Gives the team window's panes their way to the application and its state, both fetched through
 * the window, and binds a named control to a handler that first passes the window's checks.
 */
#include "teams/ui/PannelloSquadre.h"

#include <QAbstractButton>
#include <QAction>

#include <stdexcept>

#include "teams/ui/frmSquadre.h"

namespace talmor {

PannelloSquadre::PannelloSquadre(frmSquadre &f) : QObject(&f), frm_(f) {}

Applicazione &PannelloSquadre::app() const { return frm_.app(); }
Stato &PannelloSquadre::stato() const { return frm_.app().stato; }

void PannelloSquadre::comando(const QString &nome, std::function<void()> gestore) {
    frmSquadre *f = &frm_;
    auto guardato = [f, gestore] {
        f->esegui([f, gestore] {
            // senzaTorneo comes first: the file check needs a current tournament.
            if (!f->senzaTorneo() && !f->fileDanneggiati()) gestore();
        });
    };
    // A menu entry wins over a button of the same name.
    if (QAction *a = f->azione(nome)) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, guardato);
    } else if (auto *b = f->findChild<QAbstractButton *>(nome)) {
        b->setEnabled(true);
        connect(b, &QAbstractButton::clicked, this, guardato);
    } else {
        throw std::logic_error("PannelloSquadre::comando: frmSquadre non ha il controllo " + nome.toStdString());
    }
}

}  // namespace talmor
