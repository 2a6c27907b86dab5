#include "core/ui/MenuDaTabella.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <map>

namespace talmor {

void creaMenuDaTabella(QMainWindow &finestra, const std::vector<VoceMenu> &voci) {
    std::map<QString, QMenu *> menu;
    for (const VoceMenu &v : voci) {
        QString padre = QString::fromUtf8(v.padre), nome = QString::fromUtf8(v.nome);
        QMenu *contenitore = padre.isEmpty() ? nullptr : menu.at(padre);
        if (nome == QLatin1String("-")) {
            contenitore->addSeparator();
            continue;
        }
        // An entry is a submenu when some later entry names it as its parent.
        bool sottomenu = false;
        for (const VoceMenu &w : voci)
            if (nome == QString::fromUtf8(w.padre)) sottomenu = true;
        QAction *a;
        if (sottomenu) {
            auto *m = new QMenu(QString::fromUtf8(v.testo),
                                contenitore ? static_cast<QWidget *>(contenitore) : &finestra);
            m->setObjectName(nome + QStringLiteral("_menu"));
            menu[nome] = m;
            a = contenitore ? contenitore->addMenu(m) : finestra.menuBar()->addMenu(m);
        } else {
            // A command entry; on the menu bar itself for an entry without a submenu (About).
            a = new QAction(QString::fromUtf8(v.testo), &finestra);
            if (*v.scorciatoia) a->setShortcut(QKeySequence(QString::fromUtf8(v.scorciatoia)));
            if (contenitore) contenitore->addAction(a);
            else finestra.menuBar()->addAction(a);
            a->setEnabled(false);  // until the subsystem that carries its command enables it
        }
        a->setObjectName(nome);
    }
}

}  // namespace talmor
