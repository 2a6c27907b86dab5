#include "archive/ui/PannelloArchivio.h"

#include "archive/ui/frmEloUfficiali.h"
#include "core/ui/Applicazione.h"
#include "core/ui/frmTorneo.h"

namespace talmor {

PannelloArchivio::PannelloArchivio(frmTorneo &f) : PannelloTorneo(f) {
    // "Vedi Elo-Italia - FIDE": the official lists viewer, beside the main window.
    comando(QStringLiteral("mnuVediEloUfficiali"), [this] {
        frmEloUfficiali &v = app().forms().carica<frmEloUfficiali>();
        v.mostraSopra(frm());
    });
}

}  // namespace talmor
