/*
 * Turns the stored player records into two kinds of chart. The wall chart is filled in pairing
 * order and can then be rearranged in place by position; the crosstable is placed by position from
 * the start, through a table from pairing number to position. Both rest on the same rule: the
 * vector's index plus one is the pairing number, and a round's data sit at fixed offsets in the
 * record's strings.
 */
#include "reports/Tabelloni.h"

#include <QStringList>
#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Record.h"
#include "registration/RecordGiocatore.h"
#include "reports/ElenchiGiocatori.h"
#include "standings/Punteggio.h"

namespace talmor {

using namespace basic;

namespace {

// Val stops at this sign, so "10°" still sorts as the number 10.
const QString kGradi = QStringLiteral("°");

// Records 1 to NumeroGiocatori of the state's tournament; no file is opened without players.
std::vector<Record> leggiGiocatori(const Installazione &inst, const Stato &stato) {
    std::vector<Record> giocatori;
    if (stato.NumeroGiocatori <= 0) return giocatori;
    const LayoutRecord &layout = layoutRecordGiocatore();
    FileCasuale file = FileDelTorneo::corrente(inst, stato)
                           .apriEsistente(FileDelTorneo::Tipo::Giocatori, layout.lunghezza());
    giocatori.reserve(stato.NumeroGiocatori);
    // File records count from 1 and the vector from 0, so record n ends up at index n - 1. The
    // fillers depend on this, and no record may be skipped.
    for (int n = 1; n <= stato.NumeroGiocatori; ++n) giocatori.push_back(file.leggiRecord(n, layout));
    return giocatori;
}

bool modoUnoOTre(const QString &tipoTabellaElo) {
    // Only the first character decides; an empty text counts as neither.
    const QString modo = Left(tipoTabellaElo, 1);
    return modo == QLatin1String("1") || modo == QLatin1String("3");
}

// The position cell of the charts: the position without blanks and "°".
QString cellaPosizione(const Record &giocatore) {
    return Trim(giocatore.get("PosizioneClassifica")) + kGradi;
}

}  // namespace

QString formatoTabellone(int turni) {
    // The "|" that ends this text and the one that starts the next part enclose the empty column
    // 4. It is there with 0 rounds too, which keeps the count at turni + 8.
    QString f = QStringLiteral("<n.|<Giocatore|<ct.|<ELO|");
    for (int r = 1; r <= turni; ++r) f += QStringLiteral("|<") + Str(r) + kGradi;
    return f + QStringLiteral("|<Tot.|<cl.|>V.Elo");
}

QString cellaTurnoTabellone(const Record &giocatore, int turno) {
    // For round 2 the opponent is characters 4 to 6, while colour and result are the single
    // character 2.
    return Mid(giocatore.get("SorteggioAvversario"), 3 * turno - 2, 3) +
           Mid(giocatore.get("Colore"), turno, 1) +
           funDecodificaRisultati(Mid(giocatore.get("Risultato"), turno, 1));
}

QString variazioneEloTabellone(const Record &giocatore, const QString &tipoTabellaElo) {
    return giocatore.get(modoUnoOTre(tipoTabellaElo) ? "VariazioneEloIntera" : "VariazioneEloTagliata");
}

void riempiTabellone(const std::vector<Record> &giocatori, int turni, const QString &tipoTabellaElo,
                     GridData &g) {
    turni = std::max(turni, 0);
    // Shrinking to the heading row drops the player rows of an earlier fill.
    g.setRows(1);
    g.setFixedRows(1);
    g.setFormatString(formatoTabellone(turni));
    g.setRows(static_cast<int>(giocatori.size()) + 1);
    // The format string has set the column count, so the closing columns are counted from the
    // right. With 2 rounds there are 10 columns: rounds in 5 and 6, "Tot." in 7, "cl." in 8,
    // "V.Elo" in 9.
    const int ultima = g.Cols() - 1;
    for (int i = 1; i <= static_cast<int>(giocatori.size()); ++i) {
        const Record &r = giocatori[i - 1];
        g.setTextMatrix(i, 0, QString::number(i));
        g.setTextMatrix(i, 1, nomeGiocatoreElenco(r.get("CognomeNome")));
        g.setTextMatrix(i, 2, r.get("Categoria"));
        g.setTextMatrix(i, 3, r.get("EloCorrente"));
        g.setTextMatrix(i, ultima - 2, r.get("TotalePunti"));
        g.setTextMatrix(i, ultima - 1, cellaPosizione(r));
        g.setTextMatrix(i, ultima, variazioneEloTabellone(r, tipoTabellaElo));
        for (int t = 1; t <= turni; ++t) g.setTextMatrix(i, t + 4, cellaTurnoTabellone(r, t));
    }
}

void riempiTabelloneSorteggio(const Installazione &inst, const Stato &stato, GridData &g) {
    riempiTabellone(leggiGiocatori(inst, stato), stato.TurnoInCorso, stato.TipoTabellaElo, g);
}

// Expects a freshly filled chart with its heading row. The column count does not change, so a
// second call would not notice the new order and would move "Tot." to the front.
void riordinaTabellonePerClassifica(GridData &g) {
    const int colonne = g.Cols();  // R + 8: n., name, ct., ELO, empty, R rounds, Tot., cl., V.Elo
    const int turni = colonne - 8;
    // Fewer than 8 columns cannot be a wall chart; the grid is left as it is.
    if (turni < 0) return;
    // The new column c comes from the old column origine[c]: cl., the pairing number, name ...
    // rounds, Tot., V.Elo.
    std::vector<int> origine{colonne - 2, 0};
    // The last column taken here is "Tot.", at turni + 5. With 2 rounds the sources are 8, 0, 1 to
    // 7, 9, so each old column is used once.
    for (int c = 1; c <= turni + 5; ++c) origine.push_back(c);
    origine.push_back(colonne - 1);
    // Rows and alignments are all copied out before anything is written back, since writing in
    // place would overwrite columns still to be read.
    std::vector<QStringList> righe;
    for (int r = 0; r < g.Rows(); ++r) {
        const QStringList vecchia = g.riga(r);
        QStringList nuova;
        for (int c : origine) nuova << vecchia[c];
        righe.push_back(nuova);
    }
    std::vector<Allineamento> allineamenti;
    for (int c : origine) allineamenti.push_back(g.ColAlignment(c));
    allineamenti.back() = Allineamento::SinistraCentro;
    righe[0][0] = QStringLiteral("cl.");
    righe[0][1] = QStringLiteral("sort.");
    // The heading row stays out of the sort. A player without a position has just "°", which
    // counts as 0 and comes first; equal positions keep pairing order.
    std::stable_sort(righe.begin() + 1, righe.end(),
                     [](const QStringList &a, const QStringList &b) { return Val(a[0]) < Val(b[0]); });
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < colonne; ++c) g.setTextMatrix(r, c, righe[r][c]);
    for (int c = 0; c < colonne; ++c) g.setColAlignment(c, allineamenti[c]);
}

QString titoloTabellaIncrociata(int turnoInCorso) {
    return QStringLiteral("Tabella incrociata al turno n.") + Str(turnoInCorso);
}

void riempiTabellaIncrociata(const std::vector<Record> &giocatori, int turni, const QString &tipoTabellaElo,
                             GridData &g) {
    const int n = static_cast<int>(giocatori.size());
    g.setRows(n + 1);
    g.setFixedRows(1);
    g.setCols(n + 7);
    // The last three columns depend on the number of players: with 40 players the opponents take
    // columns 4 to 43 and "Tot." is column 44.
    const struct {
        int colonna, larghezza;
        const char *intestazione;
    } fisse[] = {{0, 300, ""},         {1, 2000, "Cognome Nome"}, {2, 350, "ct."},    {3, 500, "ELO"},
                 {n + 4, 400, "Tot."}, {n + 5, 550, "Var."},      {n + 6, 500, "PRA"}};
    for (const auto &f : fisse) {
        g.setColWidth(f.colonna, f.larghezza);
        g.setTextMatrix(0, f.colonna, QString::fromUtf8(f.intestazione));
    }
    // Positions by pairing number, 0 to the three-digit limit of the opponent numbers; 0 for none.
    std::vector<int> posizioni(1000, 0);
    for (int i = 1; i <= n && i < 1000; ++i)
        posizioni[i] = static_cast<int>(Val(giocatori[i - 1].get("PosizioneClassifica")));
    for (int q = 1; q <= n; ++q) {
        g.setTextMatrix(0, 3 + q, QString::number(q));
        g.setColAlignment(3 + q, Allineamento::CentroCentro);
        g.setColWidth(3 + q, 250);
    }
    const bool tagliata = modoUnoOTre(tipoTabellaElo);
    for (int i = 1; i <= n && i < 1000; ++i) {
        const Record &r = giocatori[i - 1];
        const int p = posizioni[i];
        // The position is used as a row number, so it must lie in the grid. Positions must also
        // differ, as two players with the same one would write to the same row.
        if (p < 1 || p > n) continue;
        g.setTextMatrix(p, 0, Str(p) + kGradi);
        g.setTextMatrix(p, 1, r.get("CognomeNome"));
        g.setTextMatrix(p, 2, r.get("Categoria"));
        g.setTextMatrix(p, 3, r.get("EloCorrente"));
        const QString avversari = r.get("SorteggioAvversario");
        const QString risultati = r.get("Risultato");
        for (int t = 1; t <= turni; ++t) {
            // Opponents are stored by pairing number but columns go by position: "012" is player
            // 12, and if he is 5th the result goes to column 8.
            const int o = static_cast<int>(Val(Mid(avversari, 3 * t - 2, 3)));
            const int q = o >= 0 && o < 1000 ? posizioni[o] : 0;
            if (q < 1 || q > n) continue;
            QString codice = Mid(risultati, t, 1);
            // These two codes become a "1" or a "0" with an "f"; other codes are shown as stored,
            // without funDecodificaRisultati.
            if (codice == QLatin1String("a"))
                codice = QStringLiteral("1f");
            else if (codice == QLatin1String("b"))
                codice = QStringLiteral("0f");
            g.setTextMatrix(p, q + 3, codice);
        }
        g.setTextMatrix(p, n + 4, r.get("TotalePunti"));
        // A player with a FIDE rating above 0 shows his FIDE difference here; the others show the
        // whole-number field.
        g.setTextMatrix(p, n + 5,
                        Val(r.get("EloFide")) > 0 ? r.get("DifferenzaFIDE") : r.get("VariazioneEloIntera"));
        g.setTextMatrix(p, n + 6, r.get(tagliata ? "PerformanceRatingTagliata" : "PerformanceRatingIntera"));
    }
    // Done last, so that the diagonal prevails over any mark placed there, and for every position,
    // even one that no player holds.
    for (int p = 1; p <= n; ++p) g.setTextMatrix(p, 3 + p, QStringLiteral("X"));
}

void riempiTabellaIncrociata(const Installazione &inst, const Stato &stato, GridData &g) {
    riempiTabellaIncrociata(leggiGiocatori(inst, stato), stato.TurnoInCorso, stato.TipoTabellaElo, g);
}

}  // namespace talmor
