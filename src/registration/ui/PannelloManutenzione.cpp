#include "registration/ui/PannelloManutenzione.h"

#include "core/Ricerche.h"
#include "core/ui/frmTorneo.h"
#include "registration/Manutenzione.h"

namespace talmor {

PannelloManutenzione::PannelloManutenzione(frmTorneo &f) : PannelloTorneo(f) {
    comando(QStringLiteral("mnuNormalizzazioneNomi"), [this] { mnuNormalizzazioneNomi_Click(); });
    comando(QStringLiteral("mnuCompattamentoFiles"), [this] { mnuCompattamentoFiles_Click(); });
}

void PannelloManutenzione::subNormalizzaNomi() { talmor::subNormalizzaNomi(app().installazione(), stato()); }

void PannelloManutenzione::subCompattamentoFiles() { talmor::subCompattamentoFiles(app().installazione(), stato()); }

void PannelloManutenzione::mnuNormalizzazioneNomi_Click() {
    subNormalizzaNomi();
    subMessaggioFatto(app().ui());
}

void PannelloManutenzione::mnuCompattamentoFiles_Click() { subCompattamentoFiles(); }

}  // namespace talmor
