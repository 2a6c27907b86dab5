/*
 * Ranks provinces or regions by what their players achieved in the member tournaments of an event.
 * Reading and computing are split: one function collects rows, players and points table into a
 * plain structure, the other works on that structure and a grid. The grid is also the working
 * memory of the computation, since member cells hold best positions first and scores afterwards.
 * Its rows move with each sort, so whatever is indexed by row number must be used before the first
 * one. The order of the phases is therefore fixed: participation, positions, scores, totals, final
 * sort, ranks.
 */
#include "events/ClassificaTerritoriale.h"

#include <QHash>

#include "core/Ricerche.h"
#include "events/MembriLetti.h"
#include "core/RicercheComando.h"
#include "platform/Basic.h"
#include "platform/Db.h"
#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

namespace {

const QString kPunti = QStringLiteral("tabelle\\Classifica_Regioni_Provincie.txt");

// Null fields become empty text, strings pass unchanged, and other types go through a double so
// that CStr formats them as numbers.
QString testoCampo(const QVariant &v) {
    if (!v.isValid() || v.isNull()) return QString();
    if (v.typeId() == QMetaType::QString) return v.toString();
    return CStr(v.toDouble());
}

// The columns before the members: "cl." and the territory's own columns.
int colonneFisse(Territorio t) { return t == Territorio::Provincia ? 5 : 3; }

// The sort works on the grid's current selection: the column is chosen first, then rows 1 to the
// last, which keeps header row 0 in place. With no data row there is nothing to select, hence the
// early return.
void ordinaColonna(GridData &g, int colonna, Ordinamento o) {
    if (g.Rows() <= 1) return;
    g.setCol(colonna);
    g.setRow(1);
    g.setRowSel(g.Rows() - 1);
    g.setSort(o);
}

// Blank text, zero and text that Val reads as 0 all mean that the territory has no position in
// that member.
bool senzaPosizione(const QString &cella) { return Trim(cella).isEmpty() || Val(cella) == 0; }

}  // namespace

QString titoloClassificaTerritoriale(Territorio t) {
    return t == Territorio::Provincia ? QStringLiteral("Classifica per provincia")
                                      : QStringLiteral("Classifica per regione");
}

// The number of columns before the members must agree with colonneFisse, because
// riempiClassificaTerritoriale computes its column indexes from that function and not from this
// string.
QString formatoClassificaTerritoriale(Territorio t, const QStringList &membri) {
    QString f = t == Territorio::Provincia
                    ? QStringLiteral("cl.|<Sigla|<Provincia          |<Popolaz. |<Regione            ")
                    : QStringLiteral("cl.|<Regione          |<Popolaz. ");
    for (const QString &m : membri) f += QStringLiteral("|<") + m;
    f += t == Territorio::Provincia ? QStringLiteral("|<Sub Tot.|<P.Part.|<Totale Gen.")
                                    : QStringLiteral("|<Sub Totale|<P.Part.|<Totale Gen.");
    return f;
}

QStringList puntiClassificaTerritoriale(const Installazione &inst) {
    FileTestoLettura f(inst.percorso(kPunti));
    QStringList punti;
    while (!f.eof()) punti << Trim(f.leggiVoce());
    f.chiudi();
    return punti;
}

DatiClassificaTerritoriale leggiClassificaTerritoriale(const Installazione &inst, Territorio t) {
    DatiClassificaTerritoriale d;
    d.tipo = t;
    RicercheComando ricerche(inst);
    {
        Database db = apriArchivioLocale(inst);
        if (t == Territorio::Provincia) {
            for (Recordset rs = db.apriRecordset(QStringLiteral("ProvReg")); !rs.Eof(); rs.MoveNext()) {
                QStringList celle;
                for (const char *c : {"Sigla", "Provincia", "Popolazione", "Regione"})
                    celle << testoCampo(rs.campo(QString::fromUtf8(c)));
                // The Sigla serves both as the first visible cell and as the key that players are
                // matched on.
                d.righe.push_back({celle, celle[0]});
            }
        } else {
            QStringList regioni;
            for (Recordset rs = db.apriRecordset(QStringLiteral("SELECT DISTINCT Regione FROM ProvReg")); !rs.Eof();
                 rs.MoveNext())
                regioni << testoCampo(rs.campo(QStringLiteral("Regione")));
            // Populations are looked up after the region names have been gathered, when the
            // recordset that supplied them is already gone.
            for (const QString &r : regioni)
                d.righe.push_back({QStringList{r, CStr(ricerche.popolazioneRegione(r))}, r});
        }
    }
    for (const MembroLetto &m : leggiMembriFestival(inst)) {
        DatiClassificaTerritoriale::Membro membro{Trim(senzaNul(m.torneo.get("Denominazione"))), {}};
        membro.giocatori.reserve(m.giocatori.size());
        for (const Record &g : m.giocatori) {
            const QString sigla = g.get("SiglaProvincia");
            // The key must be of the same kind as the rows' keys: the stored province code for
            // provinces, the region derived from it for regions. A mixture would match no row.
            membro.giocatori.push_back(
                {t == Territorio::Provincia ? sigla : ricerche.regioneProvincia(sigla), g.get("PosizioneClassifica")});
        }
        d.membri.push_back(std::move(membro));
    }
    // Without members no column needs scores, so the table is not opened and its absence causes no
    // error.
    if (!d.membri.empty()) d.punti = puntiClassificaTerritoriale(inst);
    return d;
}

void riempiClassificaTerritoriale(GridData &g, const DatiClassificaTerritoriale &d) {
    const int fisse = colonneFisse(d.tipo);
    const int n = static_cast<int>(d.membri.size());
    // For provinces with two members, the fixed columns are 0 to 4, the members 5 and 6, then
    // subtotal 7, participation 8 and total 9.
    const int subTotale = fisse + n, partecipazione = subTotale + 1, totale = subTotale + 2;

    QStringList nomi;
    for (const auto &m : d.membri) nomi << m.denominazione;
    // Cutting the grid to its header first discards the rows of an earlier report, whose cells
    // would otherwise mix with the new ones.
    g.setRows(1);
    g.setFormatString(formatoClassificaTerritoriale(d.tipo, nomi));
    g.setRows(1 + static_cast<int>(d.righe.size()));

    // The rows of each key (a key names one row; the lookup keeps the walk linear in the players).
    QHash<QString, std::vector<int>> righePerChiave;
    for (int i = 0; i < static_cast<int>(d.righe.size()); ++i) {
        const auto &riga = d.righe[i];
        for (int c = 0; c < riga.celle.size(); ++c) g.setTextMatrix(i + 1, c + 1, riga.celle[c]);
        // Stored rows are grid rows, one more than the index in d.righe, because row 0 is the
        // header.
        righePerChiave[riga.chiave].push_back(i + 1);
    }

    // Participation points and each territory's best position in each member.
    std::vector<std::int16_t> punteggiPartecipazione(d.righe.size() + 1, 0);
    for (int k = 0; k < n; ++k) {
        const int colonna = fisse + k;
        for (const auto &giocatore : d.membri[k].giocatori) {
            const auto it = righePerChiave.constFind(giocatore.chiave);
            // Players whose key belongs to no row are ignored and give points to nobody.
            if (it == righePerChiave.constEnd()) continue;
            const double p = Val(giocatore.posizione);
            for (int r : *it) {
                // Participation is added before the position is tested, so a player without a
                // final position still brings the two points.
                punteggiPartecipazione[r] = intero16(punteggiPartecipazione[r] + 2);
                if (p <= 0) continue;
                const QString cella = g.TextMatrix(r, colonna);
                // The lowest position wins: with players placed 7, 3 and 5 the cell goes from 7 to
                // 3 and stays there.
                if (senzaPosizione(cella) || Val(cella) > p) g.setTextMatrix(r, colonna, giocatore.posizione);
            }
        }
    }
    // This must happen before the sorts below: the counters are indexed by the original row, while
    // a value in the grid travels with its row.
    for (int r = 1; r < g.Rows(); ++r) g.setTextMatrix(r, partecipazione, CStr(punteggiPartecipazione[r]));

    // Positions become scores, column by column, from the best-placed territory down.
    for (int k = 0; k < n; ++k) {
        const int colonna = fisse + k;
        ordinaColonna(g, colonna, Ordinamento::GeneraleCrescente);
        int prossimo = 0;
        for (int r = 1; r < g.Rows(); ++r) {
            // Rows without a position use up no value of the table. With positions 2, 5 and 9 and
            // a table starting 10, 8, 6, those rows get 10, 8 and 6; the gaps between positions do
            // not matter.
            if (senzaPosizione(g.TextMatrix(r, colonna))) continue;
            // Only an empty table leads here, because the loop stops as soon as the last value has
            // been given out.
            if (prossimo >= d.punti.size()) throw ErroreBasic(errn::InputPastEnd);
            g.setTextMatrix(r, colonna, d.punti[prossimo++]);
            if (prossimo == d.punti.size()) {
                // Rows below still hold raw positions, which the totals would add up as scores.
                // With three values and five placed territories, the fourth and fifth are blanked.
                for (int sotto = r + 1; sotto < g.Rows(); ++sotto) g.setTextMatrix(sotto, colonna, QString());
                break;
            }
        }
    }

    for (int r = 1; r < g.Rows(); ++r) {
        // The sum starts from participation, so the subtotal is found by taking it off again:
        // participation 6 with scores 10 and 8 gives total 24 and subtotal 18.
        double somma = Val(g.TextMatrix(r, partecipazione));
        for (int c = fisse; c < subTotale; ++c) somma += Val(g.TextMatrix(r, c));
        g.setTextMatrix(r, totale, CStr(somma));
        g.setTextMatrix(r, subTotale, CStr(somma - Val(g.TextMatrix(r, partecipazione))));
    }

    ordinaColonna(g, totale, Ordinamento::GeneraleDecrescente);
    // Going from the bottom up keeps the rows still to be visited at their numbers when one is
    // removed.
    for (int r = g.Rows() - 1; r >= 1; --r) {
        if (Val(g.TextMatrix(r, totale)) != 0) continue;
        // The grid cannot remove its last data row: then it is cut to the header row.
        if (g.Rows() == 2)
            g.setRows(1);
        else
            g.RemoveItem(r);
    }
    // Ranks are plain row numbers given after sorting and removal, so equal totals still get
    // consecutive ranks.
    for (int r = 1; r < g.Rows(); ++r) g.setTextMatrix(r, 0, CStr(r));
}

}  // namespace talmor
