#include "archive/ui/frmNuovoZudadedu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "archive/ui/frmImportArchivi.h"

namespace talmor {

frmNuovoZudadedu::frmNuovoZudadedu(Applicazione &app)
    : FinestraArea(app, QStringLiteral("frmNuovoZudadedu"), QStringLiteral("Gestione archivi Elo locali")) {
    QMenu *utilita = menuBar()->addMenu(QStringLiteral("Utilità"));
    utilita->setObjectName(QStringLiteral("mnuUtilita"));
    QAction *importa = utilita->addAction(QStringLiteral("Import archivi Elo da sito web FSI"));
    importa->setObjectName(QStringLiteral("mnuImportArchiviElo"));
    connect(importa, &QAction::triggered, this, [this] { esegui([this] { mnuImportArchiviElo_Click(); }); });
}

void frmNuovoZudadedu::mnuImportArchiviElo_Click() {
    app().forms().carica<frmImportArchivi>().show();
}

}  // namespace talmor
