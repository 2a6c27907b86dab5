#pragma once
// The main window's general standings with a region or school column ("Classifica con regioni e
// nazioni", "Classifica con scuole") and the special-standings configurations ("Nuova configurazione
// classifiche speciali", "Vedi e scegli configurazioni esistenti"), all in the report view.
#include "core/ui/PannelloTorneo.h"
#include "standings/ClassificaRegioniScuole.h"

namespace talmor {

class PannelloClassificheSpeciali : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloClassificheSpeciali(frmTorneo &f);

    // "C&lassifica" unchanged, then column 10 refilled and every column fitted.
    void mnuClassificaConRegioni_Click();
    void mnuClassificaConScuole_Click();

    // Asks for the name, the groups one by one and the description, and writes the configuration's
    // two files. An empty, blank or cancelled name ends the command with nothing written; a name that
    // cannot be a file name inside Gruppi_Classifica is refused with a message and asked again.
    void mnuNuovoGruppoClassifica_Click();
    // The description files of Gruppi_Classifica in the report grid, or the message that there is none.
    void mnuConfigurazioniEsistenti_Click();

private:
    void classificaConColonna(ColonnaClassifica colonna);
};

}  // namespace talmor
