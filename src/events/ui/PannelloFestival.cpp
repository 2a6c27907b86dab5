/*
 * Ties a pane to its event window, which deletes it as its QObject parent and serves its calls.
 */
#include "events/ui/PannelloFestival.h"

#include "events/ui/frmFestival.h"

namespace talmor {

PannelloFestival::PannelloFestival(frmFestival &f) : QObject(&f), frm_(f) {}

Applicazione &PannelloFestival::app() const { return frm_.app(); }

void PannelloFestival::comando(const QString &nome, std::function<void()> gestore) {
    frm_.comando(nome, std::move(gestore));
}

}  // namespace talmor
