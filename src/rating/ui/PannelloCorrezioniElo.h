#pragma once
// The main window's bulk changes of rating fields ("&Correzioni" menu): seven commands that clear,
// copy or exchange rating fields of every player record of the open tournament in one step, without
// a question first (rating/CorrezioniElo.h).
#include "core/ui/PannelloTorneo.h"
#include "rating/CorrezioniElo.h"

namespace talmor {

class PannelloCorrezioniElo : public PannelloTorneo {
    Q_OBJECT
public:
    explicit PannelloCorrezioniElo(frmTorneo &f);

    // One command over the player file, then "FATTO!" where the command has it (also on an empty
    // player file).
    void correzioneElo_Click(const VoceCorrezioneElo &voce);
};

}  // namespace talmor
