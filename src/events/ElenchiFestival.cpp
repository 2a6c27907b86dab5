/*
 * Fills the report grid from member tournaments already read into memory, either with one row a
 * player, sorted and then numbered, or with one row a member and a closing total. Both fillers
 * first cut the grid to its heading row and set the headings from a format string, then append
 * rows at the end. Row 0 is the heading, so data rows start at 1.
 */
#include "events/ElenchiFestival.h"

#include <QColor>

#include "events/MembriLetti.h"
#include "core/RicercheComando.h"
#include "platform/Basic.h"
#include "platform/GridData.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

// The fifteen headings, separated by bars, stand in the same order as the cells built in
// riempiElencoPartecipanti; a column moved in one must move in the other.
QString formatoElencoPartecipanti() {
    return QStringLiteral(
        "<n.      |<codice|<.Giocatore                         |<.Cat.|<Elo   |<FIDE  |<.Nascita|<.Eta|<.S|"
        "<.Circolo                |<.Citta                  |<.Pr. |<.Regione     |St.|<.Torneo                  "
        "         ");
}

void riempiElencoPartecipanti(GridData &g, const std::vector<MembroLetto> &membri, RicercheComando &ricerche) {
    g.setRows(1);
    g.setCols(15);
    g.setFormatString(formatoElencoPartecipanti());
    for (const MembroLetto &m : membri) {
        const QString torneo = senzaNul(m.torneo.get("Denominazione"));
        for (const Record &r : m.giocatori) {
            // Tested before the grid grows, so a skipped player leaves no empty row behind.
            if (r.get("OpzioneElo") == QLatin1String("L")) continue;
            auto campo = [&](const char *nome) { return senzaNul(r.get(nome)); };
            // The first cell stays empty here because the number depends on the sorted position,
            // known only after the last row is in.
            const QStringList celle{QString(),
                                    campo("CodiceIndividuale"),
                                    campo("CognomeNome"),
                                    campo("Categoria"),
                                    campo("EloCorrente"),
                                    campo("EloFide"),
                                    campo("DataNascita"),
                                    campo("FasciaEta"),
                                    campo("Sesso"),
                                    ricerche.nomeCircolo(r.get("Circolo")),
                                    campo("Citta"),
                                    campo("SiglaProvincia"),
                                    ricerche.regioneProvincia(r.get("SiglaProvincia")),
                                    campo("OpzioneElo"),
                                    torneo};
            // The row count before growing is the index of the new row: with the heading and two
            // players Rows() is 3, and the third player goes to row 3.
            const int riga = g.Rows();
            g.setRows(riga + 1);
            for (int c = 0; c < celle.size(); ++c) g.setTextMatrix(riga, c, celle[c]);
        }
    }
    // Column 2, the player's name, is the key, and the selection from row 1 to the last keeps the
    // heading out of the sort. With fewer than two players there is nothing to order.
    if (g.Rows() > 2) {
        g.setCol(2);
        g.setRow(1);
        g.setRowSel(g.Rows() - 1);
        g.setSort(Ordinamento::TestoCrescente);
    }
    // Numbered after the sort so that the numbers follow the order shown.
    for (int r = 1; r < g.Rows(); ++r) g.setTextMatrix(r, 0, Str(r));
}

QString formatoRiepilogoNumeri() {
    return QStringLiteral(
        "<ord.      |<NomeFile                     |<Torneo                                |<.Numero Part. |<.Turno "
        "in corso");
}

void riempiRiepilogoNumeri(GridData &g, const std::vector<MembroLetto> &membri) {
    g.setRows(1);
    g.setFormatString(formatoRiepilogoNumeri());
    // Each addition is done as int and passed through intero16, since the running total is a
    // 16-bit number with 32767 as its highest value.
    std::int16_t totale = 0;
    for (const MembroLetto &m : membri) {
        const int quanti = static_cast<int>(m.giocatori.size());
        const int riga = g.Rows();
        g.setRows(riga + 1);
        // The index of the new row doubles as the member's number, because the heading takes row
        // 0: the first member gets 1.
        const QStringList celle{CStr(riga), m.nomeFile, senzaNul(m.torneo.get("Denominazione")), CStr(quanti),
                                senzaNul(m.torneo.get("TurnoInCorso"))};
        for (int c = 0; c < celle.size(); ++c) g.setTextMatrix(riga, c, celle[c]);
        totale = intero16(totale + quanti);
    }
    // The total row is added even when there are no members; it then stands in row 1 and shows 0.
    // Its column 0 gets no number.
    const int ultima = g.Rows();
    g.setRows(ultima + 1);
    g.setTextMatrix(ultima, 1, QStringLiteral("Totale complessivo"));
    g.setTextMatrix(ultima, 3, CStr(totale));
    // Colours go to the current cell, so row and column are set before each pair of calls.
    for (int c = 1; c <= 4; ++c) {
        g.setRow(ultima);
        g.setCol(c);
        g.setCellForeColor(QColor(255, 255, 255));
        g.setCellBackColor(QColor(255, 0, 0));
    }
}

}  // namespace talmor
