#pragma once
// The member tournaments of the current multi-tournament event, as the main window's event strip
// shows them: the event named by Basi\Ultimo.fst, the column NomeFile of the table
// tblNomeFileTornei of Festival\<event>.mdb, in the order the table yields the rows.
#include <QStringList>

#include <optional>

namespace talmor {

class Installazione;

// Missing when the event's name, its database or its table cannot be read.
std::optional<QStringList> membriManifestazione(const Installazione &inst);

}  // namespace talmor
