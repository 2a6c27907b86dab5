/*
 * Translates what the team files store about rounds: board numbers to and from single characters,
 * the boards per match, and round files read as pairs of team numbers. The two character functions
 * are inverses over boards 1 to 30 and must change together.
 */
#include "teams/TurniSquadre.h"

#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/RecordTorneo.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/Record.h"

namespace talmor {

using namespace basic;

namespace {
constexpr int kScacchierePredefinite = 4;
constexpr int kCodiceZero = 48;  // "0": board b is the character of code 48 + b
}  // namespace

QChar carattereScacchiera(int scacchiera) {
    if (scacchiera < 1 || scacchiera > kMassimoScacchiere) return {};
    return QChar(kCodiceZero + scacchiera);
}

std::optional<int> scacchieraDaCarattere(QChar c) {
    // Subtracting as int lets lower characters go negative: "." is 46, gives -2 and is refused.
    const int b = int(c.unicode()) - kCodiceZero;
    if (b < 1 || b > kMassimoScacchiere) return std::nullopt;
    return b;
}

int scacchierePerIncontro(const Record &torneo) {
    const double n = Int(Val(torneo.get("NumeroGiocatoriSquadra")));
    if (n < 1) return kScacchierePredefinite;
    // The limit is applied before the conversion, so a huge number in the field cannot overflow
    // int.
    return int(std::min<double>(n, kMassimoScacchiere));
}

int scacchierePerIncontro(const FileDelTorneo &file) {
    FileCasuale f = file.apriEsistente(FileDelTorneo::Tipo::Record, 512);
    return scacchierePerIncontro(f.leggiRecord(1, layoutRecordTorneo()));
}

std::vector<Scacchiera> leggiTurnoSquadre(const FileDelTorneo &file, int turno, std::optional<int> coppie) {
    return leggiCoppieSquadre(file.turno(turno), coppie);
}

std::vector<Scacchiera> leggiCoppieSquadre(const QString &percorso, std::optional<int> coppie) {
    FileTestoLettura f(percorso);
    auto numero = [&f] { return int(CInt(Val(f.leggiVoce()))); };
    std::vector<Scacchiera> r;
    // Without a count, the end of the file is tested only between pairs, so an odd last number
    // raises error 62.
    while (coppie ? int(r.size()) < *coppie : !f.eof()) {
        Scacchiera s;
        s.bianco = numero();
        s.nero = numero();
        r.push_back(s);
    }
    f.chiudi();
    return r;
}

}  // namespace talmor
