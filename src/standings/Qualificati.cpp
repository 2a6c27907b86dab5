/*
 * Reads and writes the Qualificato mark of the player records, pairing list items and records by
 * position alone. If the file were reordered between leggiQualificati and memorizzaQualificati,
 * the marks would go to other players.
 */
#include "standings/Qualificati.h"

#include <algorithm>

#include "registration/FileGiocatori.h"

namespace talmor {

std::vector<VoceQualificato> leggiQualificati(const Installazione &inst, const QString &nomeFile) {
    FileGiocatori file(inst, nomeFile);
    std::vector<VoceQualificato> voci;
    const int n = file.numeroGiocatori();
    for (int i = 1; i <= n; ++i) {
        const Record r = file.leggi(i);
        voci.push_back({r.get("CognomeNome"), r.get("Qualificato") == QLatin1String("S")});
    }
    file.chiudi();
    return voci;
}

void memorizzaQualificati(const Installazione &inst, const QString &nomeFile,
                          const std::vector<bool> &spunte) {
    FileGiocatori file(inst, nomeFile);
    const int n = std::min<int>(file.numeroGiocatori(), int(spunte.size()));
    for (int i = 1; i <= n; ++i) {
        // Read first, so that the player's other fields go back as they were.
        Record r = file.leggi(i);
        r.set("Qualificato", spunte[size_t(i - 1)] ? QStringLiteral("S") : QStringLiteral("N"));
        file.scrivi(i, r);
    }
    file.chiudi();
}

}  // namespace talmor
