#pragma once
// The import window of the official lists: "Importa Elo Italia", "Importa Elo Rapid" and
// "Importa Elo FIDE" load the list files downloaded from the federation's sites into
// archivi\EloUfficiali.mdb.
#include "core/ui/Applicazione.h"

namespace talmor {

class frmImportArchivi : public Finestra {
    Q_OBJECT
public:
    explicit frmImportArchivi(Applicazione &app);

    void cmdImportaEloItalia_Click();
    void cmdImportaEloRapid_Click();
    void cmdImportaEloFIDE_Click();

private:
    // The open dialog of the national and rapid imports; empty when cancelled.
    QString sceltaEloFsi();
    // When the chosen file holds no list (`contiene` false): "Il file scelto non contiene una lista
    // <lista>." with the critical icon and `titolo`, and true; the import then stops.
    bool listaRifiutata(bool contiene, const QString &lista, const QString &titolo);
};

}  // namespace talmor
