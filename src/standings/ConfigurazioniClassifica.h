#pragma once
// Special-standings configurations: a named list of groups in the installation folder
// Gruppi_Classifica, as Gruppi_Classifica\<name>.grp (one 512-byte record per group, record n the
// n-th group entered) and Gruppi_Classifica\<name>.txt (the description, one line). The folder is
// part of the installation: nothing here creates it.
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "platform/FileCasuale.h"

namespace talmor {

class Installazione;
class LayoutRecord;

// RecordGruppoClassifica: IdGruppo 0/5, DenominazioneGruppo 5/40, LuogoRiferimento 45/30,
// Attributo1-3 75, 90, 105 / 15 each, zero bytes from 120 to 511.
const LayoutRecord &layoutRecordGruppoClassifica();

// The file name a typed configuration name gives: its first 7 characters. Nothing when those are
// empty or blank (the command then ends); a text that is no valid file stem (nomeFileValido) or holds
// ":" (a drive reference) is refused as well, told apart by `nomeConfigurazioneVuoto`.
std::optional<QString> nomeConfigurazione(const QString &digitato);
bool nomeConfigurazioneVuoto(const QString &digitato);

// One group as typed: each answer whole (the grid shows it), cut to its field when stored.
struct GruppoClassifica {
    QString IdGruppo, DenominazioneGruppo, LuogoRiferimento, Attributo1, Attributo2, Attributo3;
};

// The groups file Gruppi_Classifica\<nome>.grp opened for writing (created when missing, its records
// kept: a configuration re-created with fewer groups keeps the later old records). 76 when the
// folder is missing, 52 for a name that is no valid stem.
class FileGruppiClassifica {
public:
    FileGruppiClassifica(const Installazione &inst, const QString &nome);
    // Group n from 1, its fields cut to their widths, zero bytes after them.
    void scrivi(int n, const GruppoClassifica &gruppo);
    void chiudi() { file_.chiudi(); }

private:
    FileCasuale file_;
};

// Gruppi_Classifica\<nome>.txt replaced by the description and CR LF. 76 when the folder is missing.
void scriviDescrizioneConfigurazione(const Installazione &inst, const QString &nome,
                                     const QString &descrizione);

// Each description file Gruppi_Classifica\*.txt (name matched without regard to case), in the order
// Installazione::dir gives them: the file name with its extension and its whole first line (empty for
// a file without a line). No folder gives no file.
std::vector<std::pair<QString, QString>> elencoConfigurazioni(const Installazione &inst);

}  // namespace talmor
