#pragma once
// Maintenance of the player file: names normalised, and the file compacted to exactly
// NumeroGiocatori records through the scratch file KillFile.
#include <QString>

namespace talmor {

class Installazione;
struct Stato;

// A name normalised: upper case, "_", "-", "." and "," as blanks, runs of blanks as one blank, no
// trailing blanks; one leading blank kept when the name begins with blanks.
QString nomeNormalizzato(const QString &cognomeNome);

// Normalises CognomeNome of every record of the player file (counted from its length).
void subNormalizzaNomi(const Installazione &inst, const Stato &stato);

// Keeps records 1 to NumeroGiocatori of the player file and drops the rest. The file is replaced at
// once by its rewritten copy, so a failure never leaves the tournament without its players. A
// NumeroGiocatori beyond the file's records keeps the records there are.
void subCompattamentoFiles(const Installazione &inst, const Stato &stato);

}  // namespace talmor
