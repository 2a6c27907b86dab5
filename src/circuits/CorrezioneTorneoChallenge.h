#pragma once
// The correction screen of one record of the circuit's tournament list, without its widgets: the
// two-column grid of the 27 values, the prompt of each value and an answer turned into the field and
// the cell's text. Nothing is validated: a value is stored as typed, cut to its field.
#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "platform/Record.h"

namespace talmor {

// The column-format string of msgCorrezioniAnagraficheTorneo, character for character.
extern const QString kFormatoCorrezioneTorneo;

struct RigaCorrezioneTorneo {
    const char *etichetta;
    const char *campo;   // the RecordTorneo field
    const char *prompt;  // the edit prompt; nullptr for the file name, chosen by a file dialog
};
constexpr int kRigheCorrezioneTorneo = 27;
constexpr int kRigaNomeFileTorneo = 22;
// Rows 1 to 27 (index 0 is row 1).
const std::array<RigaCorrezioneTorneo, kRigheCorrezioneTorneo> &righeCorrezioneTorneo();

// Column 1 of row `riga`: the field as stored, full width, zero bytes shown as nothing.
QString valoreCorrezioneTorneo(const Record &torneo, int riga);
// The whole prompt of row `riga`'s edit box: "Correzione Dati Torneo Protocollo n. " & idTorneo, CR LF,
// the row's prompt (row 11: followed by the arbiter now stored, without surrounding blanks).
QString promptCorrezioneTorneo(const Record &torneo, int riga);
// An answer to row `riga` (not row 22): nothing for an empty answer; otherwise the field is set and the
// new text of the cell is returned. Row 6 is upper-cased; row 7 keeps the first two characters
// upper-cased as the club code and shows the code, "-" and `nomeCircolo` of it.
std::optional<QString> correggiCampoTorneo(Record &torneo, int riga, const QString &risposta,
                                           const std::function<QString(const QString &)> &nomeCircolo);
// The file name chosen for row 22: its stem becomes NomeFile; the cell's text is the stem trimmed.
QString correggiNomeFileTorneo(Record &torneo, const QString &scelto);

}  // namespace talmor
