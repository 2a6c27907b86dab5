/*
 * Ties a pane's commands to the main window's controls by name and runs them through the window's
 * esegui. A command that needs a tournament is guarded twice: its control is registered with
 * comandoDelTorneo, and its handler checks senzaTorneo when it runs. Application and state are
 * reached through the window, so panes share them.
 */
#include "core/ui/PannelloTorneo.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>

#include <stdexcept>

#include "core/ui/MenuTorneo.h"
#include "core/ui/frmTorneo.h"

namespace talmor {

PannelloTorneo::PannelloTorneo(frmTorneo &f) : QObject(&f), frm_(f) {}

Applicazione &PannelloTorneo::app() const { return frm_.app(); }
Stato &PannelloTorneo::stato() const { return frm_.app().stato; }

void PannelloTorneo::comando(const QString &nome, std::function<void()> gestore, Finestra::ErroriComando errori) {
    frmTorneo *f = &frm_;
    // The inner lambda copies the old handler before the assignment replaces it, so it does not
    // call itself.
    if (!comandoSenzaTorneo(nome))
        gestore = [f, gestore] {
            if (f->senzaTorneo()) return;
            gestore();
        };
    if (QAction *a = f->azione(nome)) {
        a->setEnabled(true);
        if (!comandoSenzaTorneo(nome)) f->comandoDelTorneo(a);
        connect(a, &QAction::triggered, this, [f, gestore, errori] { f->esegui(gestore, errori); });
    } else if (auto *b = f->findChild<QAbstractButton *>(nome)) {
        b->setEnabled(true);
        if (!comandoSenzaTorneo(nome)) f->comandoDelTorneo(b);
        connect(b, &QAbstractButton::clicked, this, [f, gestore, errori] { f->esegui(gestore, errori); });
    } else {
        throw std::logic_error("PannelloTorneo::comando: frmTorneo non ha il controllo " + nome.toStdString());
    }
}

void PannelloTorneo::nascondiPerNome(std::initializer_list<const char *> nomi) {
    for (const char *nome : nomi)
        if (auto *w = frm_.corpo()->findChild<QWidget *>(QString::fromUtf8(nome))) w->hide();
}

}  // namespace talmor
