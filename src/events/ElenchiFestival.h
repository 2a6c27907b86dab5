#pragma once
// The participant list and the summary of numbers of an event, built into the report grid from the
// member tournaments' files; nothing on disk changes.
#include <QString>

#include <vector>

namespace talmor {

class GridData;
class Installazione;
struct MembroLetto;
class RicercheComando;

// "Elenco partecipanti": every record of every member as read (no forfeit dummy) but the absent
// dummies (OpzioneElo exactly "L"), its fields as stored, the club's name and the province's region looked up, the member's
// Denominazione; sorted by name as text (equal names keep member and record order) and numbered
// " 1", " 2" ... in column 0.
QString formatoElencoPartecipanti();
void riempiElencoPartecipanti(GridData &griglia, const std::vector<MembroLetto> &membri, RicercheComando &ricerche);

// "Riepilogo partecipazione torneo": a row a member (number, stem as held, Denominazione and
// TurnoInCorso as stored, the count of its player records as read, the forfeit dummies left out) and the row
// "Totale complessivo" with the event's total (a 16-bit count), its columns 1 to 4 white on red.
QString formatoRiepilogoNumeri();
void riempiRiepilogoNumeri(GridData &griglia, const std::vector<MembroLetto> &membri);

}  // namespace talmor
