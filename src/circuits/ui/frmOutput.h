#pragma once
// The reader window of the junior list: never shown, it fills its grid msgOutput on load from
// fsi\<ModoOperativo> (circuits/ListaJuniores.h); the caller reads the grid and unloads it. It
// neither sets nor clears the mode string.
#include "circuits/ListaJuniores.h"
#include "core/ui/Applicazione.h"

namespace talmor {

class FlexGrid;

class frmOutput : public Finestra {
    Q_OBJECT
public:
    explicit frmOutput(Applicazione &app);
    FlexGrid *msgOutput() const { return msgOutput_; }
    // The error of the last load: 0, 53 (no such table) or 3343 (not a dBase III table).
    int errore() const { return errore_; }

private:
    FlexGrid *msgOutput_ = nullptr;
    int errore_ = 0;
};

}  // namespace talmor
