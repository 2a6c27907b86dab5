/*
 * Computes the FIDE figures of each player from the stored results and shows them in a grid. A
 * first pass over the player file collects all FIDE ratings, because a player's opponents may come
 * later in the file; a second pass adds up his counted games and fills his row. Rated players get
 * expected points and a difference that is also stored in their record, while unrated ones get the
 * figures for a possible first rating.
 */
#include "rating/EloFIDE.h"

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "rating/TabellaElo.h"
#include "standings/CodiciRisultato.h"
#include "standings/Punteggio.h"

namespace talmor {

using namespace basic;

namespace {

// A code missing from the result table counts as not played.
bool contata(const QString &codice) {
    const CodiceRisultato *c = codiceRisultato(codice);
    return c && c->giocata;
}

// A single-precision sum shown as Basic shows a Single: seven significant digits.
QString cstrSingolo(float v) { return CStr(QString::number(v, 'g', 7).toDouble()); }

// Call only after contata has accepted the code: the table entry is used without a null test.
double puntiDi(const QString &codice) { return codiceRisultato(codice)->punti; }

}  // namespace

void subCalcoliEloFIDE(const Installazione &inst, const Stato &stato, GridData &g, std::int16_t &interessato) {
    const int n = stato.NumeroGiocatori;
    g.setRows(n + 1);
    g.setRow(0);
    g.setCol(0);
    g.setFormatString(QStringLiteral(
        "<n.   |<Sort.|<Giocatore                          |<ct.  |>Rating|<Gioc.|<P.A. |<P.O. |<diff.   |<Media  "
        "|<Perf.Rating|<Part.Tranche|<Punti Tranche|<Valore|<Valida"));
    // Old contents are cleared because the loop below writes only the cells that apply to a
    // player, and earlier values would otherwise remain in the rest.
    for (int r = 1; r <= n; ++r)
        for (int c = 0; c < g.Cols(); ++c) g.setTextMatrix(r, c, QString());
    if (n <= 0) {  // no player, so none with a FIDE rating
        interessato = kNessunGiocatoreFIDE;
        return;
    }
    // Loaded at the first counted game of a rated player, so a tournament without one never needs
    // the table.
    std::shared_ptr<const TabellaElo> tabella;
    FileCasuale f = FileDelTorneo::corrente(inst, stato).apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
    // Indexed by player number from 1; slot 0 is unused.
    std::vector<double> eloFide(n + 1, 0);
    int conFide = 0;
    for (int i = 1; i <= n; ++i) {
        eloFide[i] = Val(f.leggiRecord(i, layoutRecordGiocatore()).get("EloFide"));
        if (eloFide[i] != 0) ++conFide;
    }
    // Only the 999 mark is ever taken back; any other value the caller passed is left as it is.
    if (conFide == 0) interessato = kNessunGiocatoreFIDE;
    else if (interessato == kNessunGiocatoreFIDE) interessato = 0;

    for (int i = 1; i <= n; ++i) {
        Record r = f.leggiRecord(i, layoutRecordGiocatore());
        g.setTextMatrix(i, 0, QString::number(i));
        g.setTextMatrix(i, 1, QString::number(i));
        g.setTextMatrix(i, 2, r.get("CognomeNome"));
        g.setTextMatrix(i, 3, r.get("Categoria"));
        g.setTextMatrix(i, 4, r.get("EloFide"));
        const QString ris = r.get("Risultato");
        std::int16_t partite = 0;
        float punti = 0, attesi = 0;
        double somma = 0;
        for (int k = 1; k <= stato.TurnoAttivo; ++k) {
            const QString codice = Mid(ris, k, 1);
            const int a = avversarioDi(r, k, i);
            // The range test on the opponent has to come before his rating is looked up, since the
            // number serves as an index.
            if (!contata(codice) || a <= 0 || a > n || eloFide[a] == 0) continue;
            somma += eloFide[a];
            if (eloFide[i] != 0) {
                if (!tabella) tabella = TabellaElo::di(inst);
                attesi += float(tabella->probabilitaAttesa(differenzaElo((long long)eloFide[i] - eloFide[a])));
            }
            ++partite;
            punti += float(puntiDi(codice));
        }
        // Guards the divisions below. The row keeps only its first five columns, and the record,
        // with whatever DifferenzaFIDE it held, is not rewritten.
        if (partite == 0) continue;
        const double media = Int(somma / partite + 0.5);
        // A whole percentage with halves going up: 2.5 points from 4 games is 62.5, taken as 63.
        // Being whole, it can be compared exactly with 50 further down.
        const double percentuale = Int(double(punti) * 100 / partite + 0.5);
        const double performance = funPerformanceDaPercentuale(inst, media, percentuale);
        g.setTextMatrix(i, 9, CStr(media));
        // A performance of 0 leaves the cell blank.
        if (performance != 0) g.setTextMatrix(i, 10, CStr(performance));
        if (eloFide[i] != 0) {
            const double differenza = Int((double(punti) - double(attesi)) * 100 + 0.5) / 100;
            g.setTextMatrix(i, 5, CStr(partite));
            g.setTextMatrix(i, 6, cstrSingolo(attesi));
            g.setTextMatrix(i, 7, cstrSingolo(punti));
            g.setTextMatrix(i, 8, CStr(differenza));
            // The text is cut to six characters, so the K survives only if there is room: -1.25
            // takes five and keeps it, -10.25 takes all six and loses it.
            r.set("DifferenzaFIDE", Left(CStr(differenza) + QStringLiteral("K"), 6));
            f.scriviRecord(i, r);
        } else {
            g.setTextMatrix(i, 11, CStr(partite));
            g.setTextMatrix(i, 12, cstrSingolo(punti));
            // This "no" stands when there are fewer than three counted games; column 13 then stays
            // empty.
            g.setTextMatrix(i, 14, QStringLiteral("no"));
            if (partite >= 3) {
                double valore;
                if (percentuale == 50) valore = Int(somma / partite + 0.5);
                else if (percentuale > 50) valore = Int(somma / partite + 25 * (double(punti) - partite / 2.0) + 0.5);
                else valore = performance;
                g.setTextMatrix(i, 13, CStr(valore));
                // "si" needs both a value of at least 1800 and more than half a point scored.
                g.setTextMatrix(i, 14, valore >= 1800 && punti > 0.5 ? QStringLiteral("si") : QStringLiteral("no/si"));
            }
        }
    }
    f.chiudi();
}

}  // namespace talmor
