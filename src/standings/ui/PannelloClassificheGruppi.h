#pragma once
// The main window's standings within groups ("Classifiche per raggruppamento") and between groups
// ("Classifiche fra raggruppamenti"), shown in the report view.
#include "core/ui/PannelloTorneo.h"
#include "standings/ClassificheGruppi.h"

namespace talmor {

class PannelloClassificheGruppi : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloClassificheGruppi(frmTorneo &f);

    // The six views within groups: title, standings run, grid 12000 twips wide, height by rows,
    // columns fitted in the two age views.
    void classificaPerGruppo_Click(const VistaPerGruppo &vista);

    void mnuClassificheFraRaggruppamentiScuoleConGiocatori_Click();
    void mnuClassificheFraRaggruppamentiScuoleSoloScuole_Click();
    void mnuClassificaFraCircoli_Click();
    void mnuClassificaRaggruppamentoImpostato_Click();
    void mnuRaggruppamentoLimitato_Click();

private:
    // A report between groups: title, standings run, grid 12000 twips wide; the height is left to
    // the caller.
    void fraGruppi(TipoFraGruppi tipo, const QString &titolo);
};

}  // namespace talmor
