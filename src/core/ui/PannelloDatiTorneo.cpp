/*
 * Binds two menu entries to the tournament data window, one opening it for a new tournament, the
 * other for correction.
 */
#include "core/ui/PannelloDatiTorneo.h"

#include "core/ui/frmDatiTorneo.h"
#include "core/ui/frmTorneo.h"

namespace talmor {

PannelloDatiTorneo::PannelloDatiTorneo(frmTorneo &f) : PannelloTorneo(f) {
    comando(QStringLiteral("mnuDatiNuovoTorneo"), [this] { frmDatiTorneo::apriNuovo(app()); });
    comando(QStringLiteral("mnuCorrezioneDatiTorneo"), [this] { frmDatiTorneo::apriCorrezione(app()); });
}

}  // namespace talmor
