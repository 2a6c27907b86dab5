#pragma once
// The qualified-player marks of a tournament's players: Qualificato "S" qualified, "N" not (a field
// never written reads as not qualified). Both calls count the records of tornei\<nomeFile>.plr as its
// length / 512, whole records only; the bytes after the last whole record are never touched.
#include <QString>
#include <vector>

namespace talmor {

class Installazione;

struct VoceQualificato {
    QString nome;      // CognomeNome, the 25 characters as stored
    bool qualificato;  // Qualificato is "S"
};

// One item per record, in record order (item k is record k + 1). 53 when the file is missing.
std::vector<VoceQualificato> leggiQualificati(const Installazione &inst, const QString &nomeFile);

// Writes "S" into record k + 1 when spunte[k] is set, "N" otherwise, each record read and written back
// whole. Records beyond the marks (added after the list was filled) keep their stored mark; marks
// beyond the file's records write nothing. 53 when the file is missing.
void memorizzaQualificati(const Installazione &inst, const QString &nomeFile,
                          const std::vector<bool> &spunte);

}  // namespace talmor
