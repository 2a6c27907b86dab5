#pragma once
// Starting the program in a test: the start-up runs and the main window it leaves is returned.
#include <gtest/gtest.h>

#include <QAction>

#include <stdexcept>

#include "core/ui/Avvio.h"
#include "core/ui/frmTorneo.h"
#include "support/InstallazioneTemp.h"

namespace talmor::test {

inline frmTorneo &avviaFinestraTorneo(AppTest &t) {
    EXPECT_TRUE(avviaProgramma(t.app()));
    frmTorneo *f = t.app().forms().trova<frmTorneo>();
    if (!f) throw std::runtime_error("the program left no main window");
    return *f;
}

// Triggers the main window's menu entry `voce` as a person would: the test fails when the entry is
// missing or disabled.
inline void eseguiVoce(frmTorneo &f, const char *voce) {
    QAction *a = f.azione(QString::fromUtf8(voce));
    ASSERT_TRUE(a && a->isEnabled()) << voce;
    a->trigger();
}

}  // namespace talmor::test
