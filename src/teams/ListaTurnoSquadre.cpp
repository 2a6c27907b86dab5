/*
 * Builds the list of one round's matches as text rows, each with both teams' names, provinces and
 * point totals and a result. The round comes from the state, the pairings from the round's file,
 * and the totals and team records from one PuntiSquadre object. A first pass fills the rows and
 * writes the results that have points; a second fills the result cells still empty, from the
 * teams' withdrawal status. A round whose file does not exist gives no list at all, as distinct
 * from an empty one.
 */
#include "teams/ListaTurnoSquadre.h"

#include <QFileInfo>

#include "core/FileDelTorneo.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "teams/PuntiSquadre.h"
#include "teams/RecordSquadra.h"
#include "teams/TurniSquadre.h"
#include "teams/TestiSquadre.h"

namespace talmor {

using namespace basic;

// Fifteen columns, whose positions the Colonna values repeat: the two "Sort." columns are 2 and 8,
// and the result is 14. Columns 1, 7 and 13 are separators and stay empty.
const QString kFormatoTurnoSquadre =
    QStringLiteral("<n. | |<Sort.|<Squadra bianca                      |<     |<P.I.   |P.S.  | |<Sort.|<Squadra nera                        |<     |<P.I.   |P.S.  | |<Risultato       ");

namespace {
constexpr int kAltezzaRiga = 270, kSquadreAltezzaFissa = 52, kAltezzaFissa = 6550;
enum Colonna { Bianco = 2, Nero = 8, Risultato = 14, Colonne = 15 };
}  // namespace

QString titoloTurnoSquadre(int turno) {
    return QStringLiteral("Accoppiamenti e risultati squadre turno n. ") + QString::number(turno);
}

int turnoInCorsoDelRecord(const FileDelTorneo &file) {
    FileCasuale f = file.apriEsistente(FileDelTorneo::Tipo::Record, 512);
    return CInt(Int(Val(f.leggiRecord(1, layoutRecordTorneo()).get("TurnoInCorso"))));
}

// Writes one decimal with a point: 3 gives "3.0" and 2.5 gives "2.5". Any fraction shows as ".5",
// and a negative value counts as 0.
QString testoPuntiRisultato(double punti) {
    if (punti < 0) punti = 0;
    const double intero = Int(punti);
    return QString::number(qint64(intero)) + (punti > intero ? QStringLiteral(".5") : QStringLiteral(".0"));
}

std::optional<ListaTurnoSquadre> listaTurnoSquadre(const FileDelTorneo &file, const Stato &stato) {
    const int turno = stato.TurnoInCorso;
    // Tested before the points are computed, so a round not yet paired costs no further reading.
    if (!QFileInfo(file.turno(turno)).isFile()) return std::nullopt;
    const PuntiSquadre punti(file, stato);
    const int n = punti.numeroSquadre();
    const std::vector<Scacchiera> incontri = leggiTurnoSquadre(file, turno, n / 2);

    // Must outlive the lambda below, which returns a reference to it.
    const Record vuota(layoutRecordSquadra());
    // A pairing may name a team number above the number of teams; it gets this blank record, so
    // its name and province come out blank. A number below 1 is an error.
    auto squadra = [&](int numero) -> const Record & {
        if (numero < 1) throw ErroreBasic(errn::BadRecordNumber);
        return numero <= n ? punti.squadra(numero) : vuota;
    };
    ListaTurnoSquadre lista;
    // Up to 51 teams the height follows the matches plus one row for the headings: 10 teams give
    // (5 + 1) × 270 = 1620.
    lista.altezza = n < kSquadreAltezzaFissa ? int((n / 2.0 + 1) * kAltezzaRiga) : kAltezzaFissa;
    for (std::size_t m = 0; m < incontri.size(); ++m) {
        QStringList riga(Colonne);
        riga[0] = QString::number(m + 1);
        // Fills the five cells of one side starting at `colonna` and returns that team's points in
        // this round, so calling it is what writes the row.
        auto lato = [&](int colonna, int numero) {
            const Record &s = squadra(numero);
            riga[colonna] = QString::number(numero);
            riga[colonna + 1] = testoCellaSquadre(s.get("NomeSquadra"));
            riga[colonna + 2] = testoCellaSquadre(s.get("ProvinciaSquadra"));
            riga[colonna + 3] = CStr(punti.puntiIndividuali(numero));
            riga[colonna + 4] = CStr(punti.puntiSquadra(numero));
            return puntiDelTurno(s, turno);
        };
        const double bianco = lato(Bianco, incontri[m].bianco), nero = lato(Nero, incontri[m].nero);
        // Points on one side are enough for a result: 4 against 0 gives "4.0 - 0.0". When neither
        // side is above 0 the cell stays empty, which is what the second pass looks for.
        if (bianco > 0 || nero > 0)
            riga[Risultato] = testoPuntiRisultato(bianco) + QStringLiteral(" - ") + testoPuntiRisultato(nero);
        lista.righe.push_back(riga);
    }
    // The matches without a result: unplayed, or the withdrawal of one side or both.
    for (std::size_t m = 0; m < incontri.size(); ++m) {
        QString &r = lista.righe[m][Risultato];
        if (!r.isEmpty()) continue;
        const bool biancoRitirato = squadra(incontri[m].bianco).get("StatoSquadra") == QLatin1String("R");
        const bool neroRitirato = squadra(incontri[m].nero).get("StatoSquadra") == QLatin1String("R");
        // The case of both teams withdrawn has to be tested first, otherwise the next branch would
        // award the second team a forfeit win.
        if (biancoRitirato && neroRitirato) r = QStringLiteral("Ritirato - Ritirato");
        else if (biancoRitirato) r = QStringLiteral("Ritirato - VinceForfait");
        else if (neroRitirato) r = QStringLiteral("VinceForfait - Ritirato");
        else r = QStringLiteral("____ - ____");
    }
    return lista;
}

}  // namespace talmor
