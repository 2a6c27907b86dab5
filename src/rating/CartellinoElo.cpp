/*
 * Builds a player's individual Elo card from his stored record and his game table, which it only
 * reads. leggiGiocatoreCartellino fetches the player's own texts; riempiCartellinoElo copies the
 * game table into the card, passes the copied rating and result cells to calcolaCartellino, and
 * writes the returned figures beside the rounds and in the summary below them. The calculation
 * touches neither file nor grid, so it can be run on plain data. The national and FIDE cards share
 * this whole path: the variant decides which rating is read, whether there is a K, and whether the
 * last totals are shown.
 */
#include "rating/CartellinoElo.h"

#include <QColor>

#include <algorithm>
#include <cmath>

#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/GridData.h"
#include "platform/Record.h"
#include "rating/TabellaElo.h"
#include "rating/VariazioniElo.h"
#include "registration/FileGiocatori.h"

namespace talmor {

using namespace basic;

namespace {

// Widest rating gap used to look up an expected score, in either direction, when eloTagliato
// accepts the tournament's mode: a gap of 420 is then treated as 350.
constexpr int kLimiteDifferenza = 350;

// A lost game and an unrated one both return 0, so the caller must test `valutato` before using
// the score. The text has to match exactly; an empty cell is unrated.
double punteggio(const QString &risultato, bool &valutato) {
    valutato = true;
    if (risultato == QLatin1String("1")) return 1;
    if (risultato == QStringLiteral("\u00BD")) return 0.5;
    if (risultato == QLatin1String("0")) return 0;
    valutato = false;
    return 0;
}

}  // namespace

GiocatoreCartellino leggiGiocatoreCartellino(const Installazione &inst, const Stato &stato, int n, bool nazionale) {
    FileGiocatori file(inst, stato.NomeFile);
    const Record r = file.leggi(n);
    file.chiudi();
    GiocatoreCartellino g;
    g.numero = n;
    g.nome = r.get("CognomeNome");
    g.elo = r.get(nazionale ? "EloCorrente" : "EloFide");
    // On the FIDE card kappa stays empty and is later read as 0, which makes every change 0
    // without a separate branch in the calculation.
    if (nazionale) g.kappa = r.get("KappaCorrente");
    g.posizione = r.get("PosizioneClassifica");
    return g;
}

QString titoloCartellinoElo(bool nazionale, const GiocatoreCartellino &g) {
    return QStringLiteral("Cartellino individuale Elo ") + (nazionale ? QStringLiteral(" Italia") : QStringLiteral(" FIDE")) +
           QStringLiteral(" - sort. ") + voceSceltaCartellino(g.numero, g.nome);
}

QString voceSceltaCartellino(int n, const QString &nome) {
    return Str(n) + QStringLiteral(" ") + nome;
}

QStringList vociSceltaCartellini(const Installazione &inst, const Stato &stato) {
    QStringList voci;
    // Returns before the player file is opened, so a tournament without players does not need one.
    if (stato.NumeroGiocatori <= 0) return voci;
    FileGiocatori file(inst, stato.NomeFile);
    for (int n = 1; n <= stato.NumeroGiocatori; ++n) voci << voceSceltaCartellino(n, file.leggi(n).get("CognomeNome"));
    file.chiudi();
    return voci;
}

CalcoloCartellino calcolaCartellino(const TabellaElo &tabella, const QString &tipoTabellaElo,
                                    const GiocatoreCartellino &g, const std::vector<PartitaCartellino> &partite) {
    CalcoloCartellino c;
    // The sign is dropped because a negative rating is an estimate: "-1650" plays, and is updated,
    // as 1650.
    const double proprio = std::abs(Val(g.elo));
    const double k = Val(g.kappa);
    const bool tagliato = eloTagliato(tipoTabellaElo);
    double somma = 0;
    for (const PartitaCartellino &p : partite) {
        CalcoloCartellino::Riga riga;
        const double avversario = std::abs(Val(p.elo));
        bool valutata = false;
        const double s = punteggio(p.risultato, valutata);
        if (avversario != 0 && valutata) {
            // The 16-bit conversion comes before the limit, so an oversized difference raises its
            // error even in the modes that would have cut it to 350.
            int d = intero16(arrotonda(proprio - avversario));
            if (tagliato) d = std::clamp(d, -kLimiteDifferenza, kLimiteDifferenza);
            riga.valutata = true;
            riga.differenza = d;
            riga.attesa = tabella.probabilitaAttesa(static_cast<std::int16_t>(d));
            // Rounds to hundredths with halves going up. With K 15, a draw and an expected score
            // of 0.57 the change is 15 × -0.07 = -1.05.
            riga.variazione = std::floor(100 * k * (s - riga.attesa) + 0.5) / 100;
            somma += riga.attesa;
            c.punti += s;
            ++c.partite;
        }
        // Unrated rounds get a default row too, which keeps index r - 1 matched to round r for the
        // caller.
        c.righe.push_back(riga);
    }
    // Adding 0.49 instead of 0.5 sends an exact half down: a sum of 2.35 gives 2.3, while 2.36
    // gives 2.4.
    c.att = std::floor(10 * somma + 0.49) / 10;
    c.scarto = std::floor(100 * (c.punti - c.att) + 0.5) / 100;
    // The total starts from the rounded expected points, not from the changes of the single games,
    // so that column need not add up to it. With K 20, 3 points and a sum of 2.36, Att is 2.4 and
    // the total 12, while the games come to about 12.8.
    c.variazione = static_cast<long>(std::floor(k * (c.punti - c.att) + 0.5));
    // The tournament's winner never loses rating on his card.
    if (c.variazione < 0 && Val(g.posizione) == 1) c.variazione = 0;
    // Must follow the winner's correction above, so that a loss set to 0 leaves his rating
    // unchanged.
    c.nuovoElo = static_cast<long>(proprio) + c.variazione;
    return c;
}

void riempiCartellinoElo(const TabellaElo &tabella, const Stato &stato, bool nazionale,
                         const GiocatoreCartellino &g, const GridData &tabellino, GridData &card) {
    const int turni = tabellino.Rows() - 1;
    card.setFormatString(kFormatoCartellinoElo);
    card.setCols(tabellino.Cols());
    card.setRows(tabellino.Rows());
    // Copies at most columns 1 to 9, the ones the card's format defines; column 0 gets the round
    // number further down.
    const int colonne = std::min(card.Cols(), 10);
    for (int r = 1; r <= turni; ++r)
        for (int c = 1; c < colonne; ++c) card.setTextMatrix(r, c, tabellino.TextMatrix(r, c));
    // The summary takes rows turni + 1 to turni + 7. The first of them is left empty as a
    // separator.
    card.setRows(card.Rows() + 7);

    std::vector<PartitaCartellino> partite;
    // Column 3 is the opponent's rating and column 6 the result. They are read back from the card,
    // so the figures always rest on the cells it displays.
    for (int r = 1; r <= turni; ++r) partite.push_back({card.TextMatrix(r, 3), card.TextMatrix(r, 6)});
    const CalcoloCartellino c = calcolaCartellino(tabella, stato.TipoTabellaElo, g, partite);
    for (int r = 1; r <= turni; ++r) {
        card.setTextMatrix(r, 0, CStr(r));
        const CalcoloCartellino::Riga &riga = c.righe[std::size_t(r - 1)];
        if (!riga.valutata) continue;
        card.setTextMatrix(r, 7, CStr(riga.differenza));
        card.setTextMatrix(r, 8, CStr(riga.attesa));
        card.setTextMatrix(r, 9, CStr(riga.variazione));
    }

    card.setTextMatrix(turni + 2, 1, QStringLiteral("Riepilogo"));
    const int giocatore = turni + 3;
    card.setTextMatrix(giocatore, 0, CStr(g.numero));
    card.setTextMatrix(giocatore, 1, g.nome);
    card.setTextMatrix(giocatore, 2, QStringLiteral("Elo in."));
    card.setTextMatrix(giocatore, 3, g.elo);
    card.setTextMatrix(giocatore, 4, QStringLiteral("K= ") + g.kappa);
    card.setTextMatrix(giocatore, 6, QStringLiteral("Class."));
    // Str puts a blank before a non-negative number, so third place among 24 players reads " 3°/
    // 24". An empty position counts as 0.
    card.setTextMatrix(giocatore, 7,
                       Str(Val(g.posizione)) + QStringLiteral("\u00B0/") + Str(stato.NumeroGiocatori));
    // The background colour applies to the grid's current cell, so the row is selected once and
    // the loop moves the column.
    card.setRow(giocatore);
    for (int col = 1; col <= 9; ++col) {
        card.setCol(col);
        card.setCellBackColor(QColor(192, 255, 192));
    }

    const int totali = turni + 4;
    card.setTextMatrix(totali, 1, QStringLiteral("Totale Punti Validi"));
    card.setTextMatrix(totali, 2, CStr(c.punti));
    card.setTextMatrix(totali, 3, QStringLiteral("su"));
    card.setTextMatrix(totali, 4, CStr(c.partite));
    card.setTextMatrix(totali, 6, QStringLiteral("Att."));
    card.setTextMatrix(totali, 7, CStr(c.att));
    card.setTextMatrix(totali, 8, QStringLiteral("diff."));
    card.setTextMatrix(totali, 9, CStr(c.scarto));
    // The FIDE card has no K and so no meaningful total; its two rows still exist but stay empty,
    // and the dashes keep the same place on both cards.
    if (nazionale) {
        card.setTextMatrix(turni + 5, 1, QStringLiteral("Variazione Totale"));
        card.setTextMatrix(turni + 5, 9, CStr(c.variazione));
        card.setTextMatrix(turni + 6, 1, QStringLiteral("Nuovo Elo"));
        card.setTextMatrix(turni + 6, 9, CStr(c.nuovoElo));
    }
    for (int col = 1; col <= 9; ++col) card.setTextMatrix(turni + 7, col, QStringLiteral("--------------------------"));
}

}  // namespace talmor
