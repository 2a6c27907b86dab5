#pragma once
// The general standings with the club column replaced: column 10 of the standings grid shows each
// player's region (or, without a province, the FIDE country) or each player's school.
#include <QString>

namespace talmor {

class GridData;
class Installazione;
class Record;
class RicercheComando;

enum class ColonnaClassifica { Regione, Scuola };

// The cell of one player: for Regione, the region of SiglaProvincia when that is not blank ("Nome
// Inesistente" unless exactly one row of ProvReg has it), else the name of NazioneFIDE in
// the FIDE country table (empty when not listed); for Scuola, TipoScuola + " " + Denominazione of the
// school CodiceScuola (one blank when no school has it).
QString cellaColonnaClassifica(RicercheComando &ricerche, const Record &giocatore, ColonnaClassifica colonna);

// Over the grid the general standings left (row 0 the header, column 1 each row's pairing number):
// the header of column 10 becomes "Regione" or "Scuola" and each row's cell the player's one, read
// from tornei\<nomeFile>.plr (53 when it is missing). Nothing else of the grid changes.
void riempiColonnaClassifica(const Installazione &inst, const QString &nomeFile, ColonnaClassifica colonna,
                             GridData &griglia);

}  // namespace talmor
