/*
 * Turns the grid of rating changes into a forecast of the pending round. compilaPrevisioniElo has
 * to run first, while row i still stands for player i, because it reads the player file by row
 * number and takes points and expected score from the same row. ordinaPrevisioniElo then sorts and
 * removes rows, which breaks that link. The arithmetic for the three outcomes is in
 * variazioniPrevisione.
 */
#include "rating/PrevisioniElo.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Record.h"
#include "rating/TabellaElo.h"
#include "rating/VariazioniElo.h"

namespace talmor {

using namespace basic;

namespace {

// A cell of the table of rating changes read as a number, the regional comma read as a point.
double numeroCella(const QString &cella) { return Val(Replace(cella, QStringLiteral(","), QStringLiteral("."))); }

bool ritirato(const Record &g) { return g.get("Ritirato") == QLatin1String("R"); }

}  // namespace

QString titoloPrevisioniElo(int turnoInCorso) { return QStringLiteral("Previsioni Elo al turno ") + Str(turnoInCorso); }

std::array<QString, 3> variazioniPrevisione(double punti, double attesi, double probabilita, long kappa) {
    // With 1.5 expected so far and 0.64 for the pending game, 2.191 is cut to 2.1. For 2 points
    // and K 20 the changes are then 18, 8 and -2.
    const double conPendente = Int(10 * (attesi + probabilita + 0.051)) / 10;
    auto variazione = [&](double esito) { return Str(Int(kappa * (punti + esito - conPendente) + 0.5)); };
    return {variazione(1), variazione(0.5), variazione(0)};
}

void compilaPrevisioniElo(const Installazione &inst, const Stato &stato, GridData &g) {
    // Column 15 must be copied before the loop below overwrites it with the "se 0" figures.
    for (int r = g.FixedRows(); r < g.Rows(); ++r) g.setTextMatrix(r, 12, g.TextMatrix(r, 15));
    g.setTextMatrix(0, 12, QStringLiteral("Nuovo"));
    g.setTextMatrix(0, 13, QStringLiteral("se 1"));
    g.setTextMatrix(0, 14, QStringLiteral("se ½"));
    g.setTextMatrix(0, 15, QStringLiteral("se 0"));
    const int giocatori = g.Rows() - g.FixedRows();
    if (giocatori <= 0) return;

    const int turno = stato.TurnoInCorso;
    const bool tagliato = eloTagliato(stato.TipoTabellaElo);
    FileCasuale file = FileDelTorneo::corrente(inst, stato).apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
    // Loaded at the first game that needs a forecast, so a faulty table raises no error when no
    // game is pending.
    std::shared_ptr<const TabellaElo> tabella;
    for (int i = 1; i <= giocatori; ++i) {
        const Record r = file.leggiRecord(i, layoutRecordGiocatore());
        std::array<QString, 3> celle;
        const long kappa = static_cast<long>(Val(r.get("KappaCorrente")));
        if (turno < 1 || kappa == 0 || ritirato(r)) {
            // No game pending, or no change to forecast.
        } else if (const QString codice = Mid(r.get("Risultato"), turno, 1);
                   codice != QLatin1String(".") && codice != QLatin1String("x")) {
            // One phrase spread over the three outcome cells.
            celle = {QStringLiteral("Risultato"), QStringLiteral("Già"), QStringLiteral("Acquisito")};
        } else if (const int avversario = static_cast<int>(Val(Mid(r.get("SorteggioAvversario"), 3 * turno - 2, 3)));
                   avversario != 0) {
            // Opponents take three characters per round, so round 4 is read from character 10.
            const Record a = file.leggiRecord(avversario, layoutRecordGiocatore());
            if (!ritirato(a)) {
                // Estimated ratings are stored negative, hence the absolute values: -1500 against
                // 1600 gives -100.
                const std::int16_t d = intero16(std::labs(eloCorrente(r)) - std::labs(eloCorrente(a)));
                if (!tabella) tabella = TabellaElo::di(inst);
                double e = tabella->probabilitaAttesa(d);
                if (tagliato) e = std::clamp(e, 0.11, 0.89);
                celle = variazioniPrevisione(numeroCella(g.TextMatrix(i, 8)), numeroCella(g.TextMatrix(i, 9)), e,
                                             kappa);
            }
        }
        for (int c = 0; c < 3; ++c) g.setTextMatrix(i, 13 + c, celle[c]);
    }
}

bool ordinaPrevisioniElo(GridData &g) {
    auto numera = [&g] {
        for (int r = g.FixedRows(); r < g.Rows(); ++r) g.setTextMatrix(r, 0, CStr(r));
    };
    if (g.Rows() > g.FixedRows()) {
        g.setCol(3);
        g.setRow(g.FixedRows());
        g.setRowSel(g.Rows() - 1);
        g.setSort(Ordinamento::GeneraleCrescente);
    }
    // Numbered here as well as at the end, because the early return below leaves the grid without
    // reaching the second call.
    numera();
    // Going upwards, a removal shifts only rows already visited, so none is skipped.
    for (int r = g.Rows() - 1; r >= g.FixedRows(); --r) {
        if (Val(g.TextMatrix(r, 6)) != 0) continue;
        // Tested before RemoveItem, so the last player row stays in the grid. A grid without
        // player rows never gets here and returns true.
        if (g.Rows() - g.FixedRows() == 1) return false;
        g.RemoveItem(r);
    }
    numera();
    return true;
}

}  // namespace talmor
