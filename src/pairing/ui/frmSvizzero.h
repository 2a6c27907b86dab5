#pragma once
// The wait window "Accoppiamenti con sistema svizzero", shown while the external Swiss engine pairs
// a round: a picture and a label, no maximise or minimise button, nothing that reacts.
#include "core/ui/Applicazione.h"

class QLabel;

namespace talmor {

class frmSvizzero : public Finestra {
    Q_OBJECT
public:
    explicit frmSvizzero(Applicazione &app);

    QLabel *Picture1;
    QLabel *Label1;
};

}  // namespace talmor
