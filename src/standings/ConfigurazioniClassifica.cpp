/*
 * Stores and lists named configurations of groups as two files with one stem: fixed-length records
 * for the groups, one text line for the description. A typed name passes through
 * nomeConfigurazione, and both writers build their path in percorsoConfigurazione. The listing
 * goes by the description files alone, so a groups file with no .txt beside it does not appear
 * there.
 */
#include "standings/ConfigurazioniClassifica.h"

#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"

namespace talmor {

using namespace basic;

namespace {

constexpr int kLunghezzaNome = 7;
const QString kCartella = QStringLiteral("Gruppi_Classifica\\");

// The real path of Gruppi_Classifica\<nome><estensione>; the name is checked once more here, so no
// path is ever made from an unchecked one.
QString percorsoConfigurazione(const Installazione &inst, const QString &nome, const char *estensione) {
    // For FileGruppiClassifica this runs in the initialiser list: a refused name throws before the
    // file object is built, so no file is created for it.
    if (!nomeFileValido(nome) || nome.contains(QLatin1Char(':'))) throw ErroreBasic(errn::BadFileName);
    return inst.percorso(kCartella + nome + QString::fromLatin1(estensione));
}

}  // namespace

const LayoutRecord &layoutRecordGruppoClassifica() {
    // The widths add up to 5 + 40 + 30 + 3 × 15 = 120 bytes, and the unnamed 392 fill the record
    // to the 512 that FileGruppiClassifica opens its file with. A field made wider here has to
    // take its bytes from that filler.
    static const LayoutRecord layout("RecordGruppoClassifica",
                                     {{"IdGruppo", 5},
                                      {"DenominazioneGruppo", 40},
                                      {"LuogoRiferimento", 30},
                                      {"Attributo1", 15},
                                      {"Attributo2", 15},
                                      {"Attributo3", 15},
                                      {nullptr, 392}},
                                     512);
    return layout;
}

bool nomeConfigurazioneVuoto(const QString &digitato) {
    // Seven blanks followed by letters count as empty too, since the letters would never reach the
    // file name.
    return Trim(Left(digitato, kLunghezzaNome)).isEmpty();
}

std::optional<QString> nomeConfigurazione(const QString &digitato) {
    // Cut before the check, so a character from the eighth on cannot refuse the name: "Gruppo1:x"
    // gives "Gruppo1".
    const QString nome = Left(digitato, kLunghezzaNome);
    if (!nomeFileValido(nome) || nome.contains(QLatin1Char(':'))) return std::nullopt;
    return nome;
}

FileGruppiClassifica::FileGruppiClassifica(const Installazione &inst, const QString &nome)
    : file_(percorsoConfigurazione(inst, nome, ".grp"), 512) {}

void FileGruppiClassifica::scrivi(int n, const GruppoClassifica &g) {
    Record r(layoutRecordGruppoClassifica());
    r.set("IdGruppo", g.IdGruppo);
    r.set("DenominazioneGruppo", g.DenominazioneGruppo);
    r.set("LuogoRiferimento", g.LuogoRiferimento);
    r.set("Attributo1", g.Attributo1);
    r.set("Attributo2", g.Attributo2);
    r.set("Attributo3", g.Attributo3);
    file_.scriviRecord(n, r);
}

void scriviDescrizioneConfigurazione(const Installazione &inst, const QString &nome,
                                     const QString &descrizione) {
    FileTestoScrittura f(percorsoConfigurazione(inst, nome, ".txt"));
    f.scriviRiga(descrizione);
    f.chiudi();
}

std::vector<std::pair<QString, QString>> elencoConfigurazioni(const Installazione &inst) {
    std::vector<std::pair<QString, QString>> elenco;
    for (const QString &file : inst.dir(kCartella + QStringLiteral("*.txt"))) {
        // dir gives bare file names, so the folder is put in front again to open each one.
        FileTestoLettura f(inst.percorso(kCartella + file));
        // eof is asked first because an empty file has no line to read; it still gets its entry.
        elenco.emplace_back(file, f.eof() ? QString() : f.leggiRiga());
        f.chiudi();
    }
    return elenco;
}

}  // namespace talmor
