/*
 * Gives the points of a single result code and stores a code in a player's record. Storing leaves
 * the points and tie-breaks in that record as they were; calcolaParametriIndividuali brings them
 * up to date.
 */
#include "standings/Risultati.h"

#include <QFileInfo>

#include "core/FileDelTorneo.h"
#include "core/FileTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/Percorsi.h"
#include "standings/CodiciRisultato.h"

namespace talmor {

using namespace basic;

std::optional<double> funCalcolaPuntiDaRisultato(const QString &codice) {
    if (const CodiceRisultato *c = codiceRisultato(codice)) return c->punti;
    return std::nullopt;
}

void subAggiornaRisultato(const Installazione &inst, Stato &stato, int interessato, int turno, const QString &codice) {
    if (interessato <= 0) return;
    const QString percorso = FileDelTorneo::corrente(inst, stato).giocatori();
    // Only whole records count: 2000 bytes hold 3, so player 4 is refused before the state is
    // touched.
    if (!QFileInfo(percorso).isFile() || interessato > QFileInfo(percorso).size() / 512) return;
    stato.TurnoAttivo = stato.TurnoInCorso;
    salvaDatiDt2(inst, stato);
    FileCasuale f(percorso, 512, FileCasuale::Apertura::SoloEsistente);
    Record g = f.leggiRecord(interessato, layoutRecordGiocatore());
    QString r = g.get("Risultato");
    // Replaces one character in place, so the results of the other rounds keep their positions.
    assegnaMid(r, turno, 1, Left(codice, 1));
    g.set("Risultato", r);
    f.scriviRecord(interessato, g);
    f.chiudi();
}

}  // namespace talmor
