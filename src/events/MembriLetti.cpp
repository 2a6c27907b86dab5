/*
 * Loads the current event's member tournaments into memory in member order: record 1 of each
 * tournament file and, on request, its player records without the forfeit dummies. The files are
 * opened without first checking that they exist, so one missing file ends the whole read with an
 * error instead of leaving that member out.
 */
#include "events/MembriLetti.h"

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "events/Festival.h"
#include "pairing/Sorteggi.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"

namespace talmor {

// NULs are removed first because a never-written part of the name would keep it from matching.
bool giocatoreFittizio(const Record &giocatore) { return nomeFittizio(giocatore.get("CognomeNome").remove(QChar(0))); }

std::vector<MembroLetto> leggiMembriFestival(const Installazione &inst, bool giocatori) {
    std::vector<MembroLetto> membri;
    for (const QString &stem : membriFestival(inst)) {
        const FileDelTorneo file(inst, basic::Trim(stem));
        FileCasuale t = file.apriEsistente(FileDelTorneo::Tipo::Record, 512);
        // The stem is kept as stored, while the file names were built from its trimmed form.
        MembroLetto m{stem, t.leggiRecord(1, layoutRecordTorneo()), {}};
        t.chiudi();
        if (!giocatori) {
            membri.push_back(std::move(m));
            continue;
        }
        FileCasuale g = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
        const int n = g.numeroRecord();
        m.giocatori.reserve(n);
        for (int i = 1; i <= n; ++i) {
            Record r = g.leggiRecord(i, layoutRecordGiocatore());
            // Dropping dummies closes the gaps, so a position in giocatori is not a record number:
            // if record 2 is a dummy, giocatori[1] holds record 3.
            if (!giocatoreFittizio(r)) m.giocatori.push_back(std::move(r));
        }
        g.chiudi();
        membri.push_back(std::move(m));
    }
    return membri;
}

}  // namespace talmor
