/*
 * Computes team points, board points and tie-breaks from the stored team and player records. The
 * functions over a Record do the arithmetic, and two routes feed them. PuntiSquadre loads the
 * teams and works out their totals in its constructor, then answers from memory, reading the
 * players at the first board question. The fun... functions open the files at each call, and their
 * tie-breaks do so again for each opponent. Both routes share sommaScacchiere and calcolaSpareggi,
 * so a change to a rule there reaches both.
 */
#include "teams/PuntiSquadre.h"

#include <QFileInfo>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/Testo.h"
#include "standings/CodiciRisultato.h"
#include "teams/RecordSquadra.h"
#include "teams/TurniSquadre.h"

namespace talmor {

using namespace basic;

namespace {

using Tipo = FileDelTorneo::Tipo;
constexpr int kTurniRecord = 30;  // the per-round fields hold 30 rounds
constexpr int kCodiceNessunPunto = 65;  // "A": no points

// Keeps the round loops inside the 30-character fields: a current round of 35 counts 30 rounds, a
// negative one none.
int turniContati(int turni) { return std::clamp(turni, 0, kTurniRecord); }

double puntiDiIncontro(double punti, int scacchiere) {
    if (punti > scacchiere / 2.0) return 2;
    // Points are multiples of a half, which a double holds exactly, so the equality test is
    // reliable: with 5 boards, 3 gives 2, 2.5 gives 1 and 2 gives 0.
    if (punti == scacchiere / 2.0) return 1;
    return 0;
}

// Points on a board, team by team, from one pass over the players: for each team number the
// players read as, index b the points on board b (no value while nothing scored there).
void sommaScacchiere(const Record &g, int turnoInCorso,
                     std::unordered_map<int, std::vector<std::optional<double>>> &perSquadra) {
    const double squadra = Val(g.get("NumeroSquadra"));
    // A team number with a fraction is refused, not rounded; a blank field reads as 0 and is
    // refused too.
    if (squadra != Int(squadra) || squadra < 1) return;
    const QString scacchiere = g.get("ScacchieraTurno"), risultati = g.get("Risultato");
    for (int k = 1; k <= turniContati(turnoInCorso); ++k) {
        const std::optional<int> b = scacchieraDaCarattere(scacchiere[k - 1]);
        if (!b) continue;
        const CodiceRisultato *c = codiceRisultato(risultati[k - 1]);
        // A result worth nothing is skipped before the entry is created, so a board where no
        // points were scored keeps no value instead of 0.
        if (!c || c->puntiScacchieraSquadra <= 0) continue;
        auto &valori = perSquadra[int(squadra)];
        // One place more than the highest board lets the board number serve as index; place 0
        // stays unused.
        if (valori.empty()) valori.resize(kMassimoScacchiere + 1);
        // The first score turns "no value" into a number: 1 and then 0.5 give 1.5. Players who
        // held the same board in different rounds add up here.
        valori[*b] = valori[*b].value_or(0) + c->puntiScacchieraSquadra;
    }
}

std::vector<Record> leggiGiocatoriSeCi(const FileDelTorneo &file) {
    std::vector<Record> r;
    if (!QFileInfo(file.giocatori()).isFile()) return r;
    FileCasuale f = file.apriEsistente(Tipo::Giocatori, 512);
    const int n = f.numeroRecord();
    r.reserve(n);
    for (int i = 1; i <= n; ++i) r.push_back(f.leggiRecord(i, layoutRecordGiocatore()));
    return r;
}

Record leggiSquadra(const FileDelTorneo &file, int squadra) {
    return file.apriEsistente(Tipo::Squadre, 512).leggiRecord(squadra, layoutRecordSquadra());
}

// The tie-breaks use this count to drop opponent numbers that have no record.
int contaSquadre(const FileDelTorneo &file) { return file.apriEsistente(Tipo::Squadre, 512).numeroRecord(); }

}  // namespace

double puntiDelTurno(const Record &squadra, int turno) {
    const QString campo = squadra.get("PuntiScacchieraTurno");
    if (turno < 1 || turno > campo.size()) return -kCodiceNessunPunto / 2.0;  // as a never-written position
    // "F" is code 70 and gives 2.5. The code page value is needed, not the Unicode one: 31.5
    // points are code 128, which is "€" in that page but U+20AC in Unicode.
    return (codiceCp1252(campo[turno - 1]) - kCodiceNessunPunto) / 2.0;
}

int avversarioDelTurno(const Record &squadra, int turno) {
    // Round 1 takes characters 1 to 3, round 2 takes 4 to 6, round 30 takes 88 to 90.
    return CInt(Val(Mid(squadra.get("AvversarioSquadra"), 3 * turno - 2, 3)));
}

double puntiIndividuali(const Record &squadra, int turnoInCorso) {
    double somma = 0;
    for (int k = 1; k <= turniContati(turnoInCorso); ++k) {
        const double p = puntiDelTurno(squadra, k);
        // An unrecorded round reads as a negative number, which would lower the sum if it were
        // added.
        if (p > 0) somma += p;
    }
    return somma;
}

double puntiSquadra(const Record &squadra, int turnoInCorso, int scacchiere) {
    double totale = 0;
    // Unrecorded rounds need no test here, since a negative value is below half the boards and
    // gives 0. On 4 boards, rounds of 2.5, 2 and 1.5 give 2 + 1 + 0 = 3.
    for (int k = 1; k <= turniContati(turnoInCorso); ++k) totale += puntiDiIncontro(puntiDelTurno(squadra, k), scacchiere);
    return totale;
}

// The round numbers are copied from the state, so a later change of round needs a new object.
PuntiSquadre::PuntiSquadre(const FileDelTorneo &file, const Stato &stato)
    : file_(file),
      turnoInCorso_(stato.TurnoInCorso),
      numeroTurni_(stato.NumeroTurni),
      scacchiere_(scacchierePerIncontro(file)) {
    FileCasuale f = file.apriEsistente(Tipo::Squadre, 512);
    const int n = f.numeroRecord();
    squadre_.reserve(n);
    for (int i = 1; i <= n; ++i) squadre_.push_back(f.leggiRecord(i, layoutRecordSquadra()));
    f.chiudi();
    for (const Record &s : squadre_) {
        // The talmor:: prefix is needed because the member functions of the same name hide the
        // free ones. Totals are stored now so that a tie-break looks its opponents up without
        // adding their rounds again.
        individuali_.push_back(talmor::puntiIndividuali(s, turnoInCorso_));
        diSquadra_.push_back(talmor::puntiSquadra(s, turnoInCorso_, scacchiere_));
    }
}

double PuntiSquadre::puntiIndividuali(int squadra) const { return esiste(squadra) ? individuali_[squadra - 1] : 0; }

double PuntiSquadre::puntiSquadra(int squadra) const { return esiste(squadra) ? diSquadra_[squadra - 1] : 0; }

void PuntiSquadre::leggiGiocatori() const {
    // Without this test a second question would add the same points again. The flag is also set
    // when there is no player file, so the file is not looked for again.
    if (giocatoriLetti_) return;
    for (const Record &g : leggiGiocatoriSeCi(file_)) sommaScacchiere(g, turnoInCorso_, scacchiere_squadra_);
    giocatoriLetti_ = true;
}

std::optional<double> PuntiSquadre::puntiScacchiera(int scacchiera, int squadra) const {
    // The range is checked first, as the board number is used directly as an index below.
    if (scacchiera < 1 || scacchiera > kMassimoScacchiere) return std::nullopt;
    leggiGiocatori();
    auto it = scacchiere_squadra_.find(squadra);
    if (it == scacchiere_squadra_.end()) return std::nullopt;
    return it->second[scacchiera];
}

Spareggi PuntiSquadre::spareggiIndividuali(int squadra, int numeroScacchiere) const {
    // this-> is needed because the parameter hides the method squadra. That method uses at(), so a
    // team number outside the file throws here, unlike in the points functions, which give 0.
    return calcolaSpareggi(this->squadra(squadra), numeroTurni_, numeroScacchiere, numeroSquadre(),
                           [this](int a) { return puntiIndividuali(a); });
}

Spareggi PuntiSquadre::spareggiSquadra(int squadra, int numeroScacchiere) const {
    return calcolaSpareggi(this->squadra(squadra), numeroTurni_, numeroScacchiere, numeroSquadre(),
                           [this](int a) { return puntiSquadra(a); });
}

double funPuntiIndividuali(const FileDelTorneo &file, const Stato &stato, int squadra) {
    return puntiIndividuali(leggiSquadra(file, squadra), stato.TurnoInCorso);
}

double funPuntiSquadra(const FileDelTorneo &file, const Stato &stato, int squadra) {
    const int scacchiere = scacchierePerIncontro(file);
    return puntiSquadra(leggiSquadra(file, squadra), stato.TurnoInCorso, scacchiere);
}

std::optional<double> funCalcolaPuntiScacchiera(const FileDelTorneo &file, const Stato &stato, int numeroScacchiera,
                                                int numeroSquadra) {
    std::unordered_map<int, std::vector<std::optional<double>>> perSquadra;
    // The whole player file is summed for one answer; many boards are cheaper through
    // PuntiSquadre.
    for (const Record &g : leggiGiocatoriSeCi(file)) sommaScacchiere(g, stato.TurnoInCorso, perSquadra);
    auto it = perSquadra.find(numeroSquadra);
    if (it == perSquadra.end() || numeroScacchiera < 1 || numeroScacchiera > kMassimoScacchiere) return std::nullopt;
    return it->second[numeroScacchiera];
}

namespace {

template <class Punti>
Spareggi spareggiLetti(const FileDelTorneo &file, const Stato &stato, int squadra, int numeroScacchiere,
                       const Punti &punti) {
    // calcolaSpareggi checks an opponent against contaSquadre before it calls punti, so punti is
    // not asked to read a record outside the file.
    return calcolaSpareggi(leggiSquadra(file, squadra), stato.NumeroTurni, numeroScacchiere, contaSquadre(file),
                           punti);
}

auto individualiLetti(const FileDelTorneo &file, const Stato &stato) {
    // The lambda holds references, so file and stato must outlive it; the callers below use it
    // within a single statement.
    return [&file, &stato](int a) { return funPuntiIndividuali(file, stato, a); };
}
auto diSquadraLetti(const FileDelTorneo &file, const Stato &stato) {
    return [&file, &stato](int a) { return funPuntiSquadra(file, stato, a); };
}

}  // namespace

double funBuholzPuntiIndividuali(const FileDelTorneo &file, const Stato &stato, int numeroSquadra) {
    // The board count affects only the Sonneborn-Berger value, so 0 does for Buchholz and the
    // weakest opponent.
    return spareggiLetti(file, stato, numeroSquadra, 0, individualiLetti(file, stato)).buholz;
}
double funBuholzPuntiSquadra(const FileDelTorneo &file, const Stato &stato, int numeroSquadra) {
    return spareggiLetti(file, stato, numeroSquadra, 0, diSquadraLetti(file, stato)).buholz;
}
double funScartoPuntiIndividuali(const FileDelTorneo &file, const Stato &stato, int numeroSquadra) {
    return spareggiLetti(file, stato, numeroSquadra, 0, individualiLetti(file, stato)).scarto;
}
double funScartoPuntiSquadra(const FileDelTorneo &file, const Stato &stato, int numeroSquadra) {
    return spareggiLetti(file, stato, numeroSquadra, 0, diSquadraLetti(file, stato)).scarto;
}
double funSonneborgPuntiIndividuali(const FileDelTorneo &file, const Stato &stato, int numeroSquadra,
                                    int numeroScacchiere) {
    return spareggiLetti(file, stato, numeroSquadra, numeroScacchiere, individualiLetti(file, stato)).sonneborg;
}
double funSonneborgPuntiSquadra(const FileDelTorneo &file, const Stato &stato, int numeroSquadra,
                                int numeroScacchiere) {
    // numeroScacchiere judges the team's own rounds, while the opponents' match points use the
    // board count of the tournament record.
    return spareggiLetti(file, stato, numeroSquadra, numeroScacchiere, diSquadraLetti(file, stato)).sonneborg;
}

}  // namespace talmor
