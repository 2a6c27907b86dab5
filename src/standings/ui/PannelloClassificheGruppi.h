#pragma once
// The main window's standings within groups ("Classifiche per raggruppamento") and between groups
// ("Classifiche fra raggruppamenti"), shown in the report view.
#include "core/ui/PannelloTorneo.h"
#include "standings/ClassificheGruppi.h"

namespace talmor {

class FlexGrid;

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
    // The report view opened with the title and the round, the standings run and ranked; the grid
    // hidden, to be filled.
    FlexGrid *apriConClassifica(const QString &titolo);
    // A report between groups, 12000 twips wide; `soloScuole` reshapes the schools report into the
    // school-only list.
    void fraGruppi(TipoFraGruppi tipo, const QString &titolo, bool soloScuole = false);
};

}  // namespace talmor
