/*
 * Ranks the players by points and tie-break values, stores the result in the tournament's files
 * and lays the ranking out in a grid. calcolaClassifica reads the player records, sorts one row a
 * player, settles ties between exactly two players after the last round, then writes positions,
 * winner and average rating. riempiGrigliaClassifica takes the rows it returned and reads the
 * other columns again from the same player file. The totals must therefore be up to date in the
 * records beforehand, and the rows must belong to the current file.
 */
#include "standings/Classifica.h"

#include <QColor>
#include <QFileInfo>

#include <algorithm>
#include <map>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Ricerche.h"
#include "core/RicercheComando.h"
#include "core/Stato.h"
#include "core/TipiTorneo.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "standings/CodiciRisultato.h"
#include "standings/Punteggio.h"
#include "standings/Risultati.h"

namespace talmor {

using namespace basic;

// Folds the key into one number by weights. With 4.5 points, a cut value of 12, a discarded part
// of 2 and 3 wins it gives 4500000 + 120000 + 2000 + 300 = 4622300; a tie-break bonus would add 1.
double valoreChiave(const ChiaveClassifica &k) {
    return k.punti * 1000000 + k.buholzTagliato * 10000 + k.scarto * 1000 + k.vittorie * 100 + k.spareggio;
}

namespace {

// True only for tournament types whose tie-break is Buchholz; for the others the discarded part
// neither enters the key nor is shown.
bool conScarto(const QString &tipo) { return tipoTorneo(tipo).spareggio == Spareggio::Buchholz; }

void ordina(std::vector<RigaClassifica> &righe) {
    // Highest key first. The sort is stable, so equal keys keep their previous order, which after
    // the first sort is that of the pairing numbers.
    std::stable_sort(righe.begin(), righe.end(),
                     [](const RigaClassifica &a, const RigaClassifica &b) { return a.chiave > b.chiave; });
}

// The points of a player against an opponent in the last round in which they met.
double puntiControUltimo(const Record &g, int turnoInCorso, int avv) {
    // Later meetings overwrite earlier ones, so only the last counts. No meeting at all, or a
    // result code without points, gives 0.
    double p = 0;
    const QString ris = g.get("Risultato");
    for (int r = 1; r <= turnoInCorso; ++r)
        if (avversario(g, r) == avv) p = funCalcolaPuntiDaRisultato(Mid(ris, r, 1)).value_or(0);
    return p;
}

// Decides the pair at rows i and i + 1: the marks of A and B.
std::pair<QString, QString> decidiCoppia(FileCasuale &f, int a, int b, int turnoInCorso) {
    Record ra = f.leggiRecord(a, layoutRecordGiocatore());
    Record rb = f.leggiRecord(b, layoutRecordGiocatore());
    QString segnoA = QStringLiteral(" "), segnoB = QStringLiteral(" ");
    const QString risA = ra.get("Risultato");
    // Direct games come first. Each decisive one overwrites the marks, so the latest wins if the
    // two met more than once; a game with scontroDiretto 0 leaves them as they are.
    for (int r = 1; r <= turnoInCorso; ++r) {
        if (avversario(ra, r) != b) continue;
        const CodiceRisultato *c = codiceRisultato(Mid(risA, r, 1));
        if (c && c->scontroDiretto > 0) segnoA = "+", segnoB = "-";
        else if (c && c->scontroDiretto < 0) segnoA = "-", segnoB = "+";
    }
    if (segnoA != QLatin1String(" ")) return {segnoA, segnoB};
    // Common opponents, ordered by their stored positions (a stable order for equal positions).
    struct Comune {
        int avversario;
        double posizione;
    };
    std::vector<Comune> comuni;
    for (int r = 1; r <= turnoInCorso; ++r) {
        int c = avversario(ra, r);
        // Opponent 0 is skipped as well, since no record is read for it.
        if (c == 0 || c == a || c == b) continue;  // a round against himself is no game
        // An opponent met several times can enter the list more than once; the repeated entries
        // compare the same two values and do not change the outcome.
        for (int s = 1; s <= turnoInCorso; ++s)
            if (avversario(rb, s) == c) {
                Record rc = f.leggiRecord(c, layoutRecordGiocatore());
                // These are the positions on file before this run, because calcolaClassifica
                // writes the new ones only after the ties are settled.
                comuni.push_back({c, rc.val("PosizioneClassifica")});
            }
    }
    std::stable_sort(comuni.begin(), comuni.end(),
                     [](const Comune &x, const Comune &y) { return x.posizione < y.posizione; });
    // The best placed common opponent against whom the two scored differently decides. If A and B
    // both have 1 point against the first and 0.5 and 0 against the second, the result is C+ for A
    // and C- for B.
    for (const Comune &c : comuni) {
        double pa = puntiControUltimo(ra, turnoInCorso, c.avversario);
        double pb = puntiControUltimo(rb, turnoInCorso, c.avversario);
        if (pa > pb) return {QStringLiteral("C+"), QStringLiteral("C-")};
        if (pb > pa) return {QStringLiteral("C-"), QStringLiteral("C+")};
    }
    return {QStringLiteral("NS"), QStringLiteral("NS")};
}

}  // namespace

std::vector<RigaClassifica> calcolaClassifica(const Installazione &inst, const Stato &stato) {
    const int n = stato.NumeroGiocatori;
    const QString tipo = Left(stato.TipoAccoppiamento, 1);
    std::vector<RigaClassifica> righe;
    const FileDelTorneo file = FileDelTorneo::corrente(inst, stato);
    // The record is opened first: without it nothing is written, not even the positions.
    FileCasuale t = file.apriEsistente(FileDelTorneo::Tipo::Record, 512);
    Record rt = t.leggiRecord(1, layoutRecordTorneo());
    if (n > 0) {
        FileCasuale f = file.apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
        for (int i = 1; i <= n; ++i) {
            Record g = f.leggiRecord(i, layoutRecordGiocatore());
            RigaClassifica r;
            r.sorteggio = i;
            r.chiave.punti = g.val("TotalePunti");
            // The discarded part is taken off for every type: 15 with 3.5 discarded ranks as 11.5.
            // Only for Buchholz types does the 3.5 then count as a further criterion of its own.
            r.chiave.buholzTagliato = g.val("Buholz") - g.val("Scarto");
            r.chiave.scarto = conScarto(tipo) ? g.val("Scarto") : 0;
            r.chiave.vittorie = g.val("NumeroVittorie");
            righe.push_back(r);
        }
        ordina(righe);

        // Ties are settled only when the last round is the current one; before that, tied players
        // simply stay in pairing-number order.
        if (stato.TurnoInCorso == stato.NumeroTurni) {
            for (int i = 0; i + 1 < n; ++i) {
                // Only a group of exactly two is decided. With keys 5, 4, 4, 3 the pair at rows 1
                // and 2 passes all three tests; with 4, 4, 4 row 0 is stopped by the row after the
                // pair and row 1 by the row before it. The key is copied because the rows change
                // below.
                const ChiaveClassifica k = righe[i].chiave;
                if (righe[i + 1].chiave != k) continue;
                if (i > 0 && righe[i - 1].chiave == k) continue;
                if (i + 2 < n && righe[i + 2].chiave == k) continue;
                auto [sa, sb] = decidiCoppia(f, righe[i].sorteggio, righe[i + 1].sorteggio, stato.TurnoInCorso);
                righe[i].segno = sa;
                righe[i + 1].segno = sb;
                // The bonus goes to the winning mark alone, so the new sort puts that player
                // ahead. With NS on both sides nobody gains and the order stays.
                for (int j : {i, i + 1})
                    if (righe[j].segno == QLatin1String("+") || righe[j].segno == QLatin1String("C+"))
                        righe[j].chiave.spareggio += 1;
                ordina(righe);
            }
        }

        // Positions, the winner and the average rating of the field.
        QString vincitore;
        double somma = 0;
        int conteggio = 0;
        for (int i = 0; i < n; ++i) {
            // The record is read afresh and written back whole, so changing the position keeps its
            // other fields.
            Record g = f.leggiRecord(righe[i].sorteggio, layoutRecordGiocatore());
            g.set("PosizioneClassifica", QString::number(i + 1));
            f.scriviRecord(righe[i].sorteggio, g);
            if (i == 0) vincitore = g.get("CognomeNome");
            double elo = g.val("EloCorrente");
            // A rating of 0 counts as none and is left out of the average; a negative one counts
            // with its absolute value.
            if (elo != 0) {
                somma += std::abs(elo);
                ++conteggio;
            }
        }
        f.chiudi();
        rt.set("Vincitore", vincitore);
        // Rounds halves up: 1800 and 1901 give 1850.5, stored as 1851. With no rated player the
        // old value stays, which also avoids dividing by zero.
        if (somma != 0) rt.set("MediaElo", QString::number(static_cast<long long>(Int(somma / conteggio + 0.5))));
        t.scriviRecord(1, rt);
        t.chiudi();
    } else {
        // Without players the winner is blanked, so no name from an earlier run remains; the
        // average is not touched.
        rt.set("Vincitore", QString());
        t.scriviRecord(1, rt);
        t.chiudi();
    }
    return righe;
}

void riempiGrigliaClassifica(const Installazione &inst, const Stato &stato, const std::vector<RigaClassifica> &righe,
                             GridData &g) {
    const QString tipo = Left(stato.TipoAccoppiamento, 1);
    // Shrinks the grid to its header row first, so that no rows of an earlier, longer ranking stay
    // behind.
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setCols(20);
    g.setFormatString(QStringLiteral(
        "<n.|<Sort.|<Giocatore|<ct.|<ELO|<S|<An.|<F|<Residenza|<Pr.|<Circolo|<Punti|Buh.|Sca.|>NV|<Sp.|>Rit.|<Class.|>V.Elo|<PRA|"));
    // The format string can itself set the number of columns, so the 20 that the filling loop
    // needs are checked again.
    if (g.Cols() != 20) g.setCols(20);
    g.setTextMatrix(0, 12, tipoTorneo(tipo).spareggio == Spareggio::SonnebornBerger ? QStringLiteral("Sonn.")
                                                                                    : QStringLiteral("Buh."));
    g.setRows(int(righe.size()) + 1);
    // An empty ranking leaves just the header and does not open the player file.
    if (righe.empty()) return;
    const QString modo = Left(stato.TipoTabellaElo, 1);
    FileCasuale f = FileDelTorneo::corrente(inst, stato).apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
    // Club names looked up once per club in this run.
    RicercheComando ricerche(inst);
    for (int i = 0; i < int(righe.size()); ++i) {
        const RigaClassifica &rc = righe[i];
        Record r = f.leggiRecord(rc.sorteggio, layoutRecordGiocatore());
        const int riga = i + 1;
        QString elo = r.get("EloCorrente");
        // A negative stored rating is shown without its sign and with a star, -1650 as 1650*. A
        // positive FIDE rating replaces this text below, 2100 as 2100F, and also selects which
        // rating change is shown.
        if (Val(elo) < 0) elo = QString::number(static_cast<long long>(std::abs(Val(elo)))) + QStringLiteral("*");
        const bool fide = Val(r.get("EloFide")) > 0;
        if (fide) elo = Trim(r.get("EloFide")) + QStringLiteral("F");
        QString circolo = r.get("Circolo");
        const double punti = r.val("TotalePunti"), buh = r.val("Buholz"), sca = r.val("Scarto");
        // The order must match the header, and there must be 20 entries, because the loop below
        // reads indexes 0 to 19. The mark is the one value that exists only in the computed row,
        // not in the record.
        QStringList celle = {
            QString::number(riga),
            QString::number(rc.sorteggio),
            nomeCapitalizzato(r.get("CognomeNome")),
            r.get("Categoria"),
            elo,
            r.get("Sesso"),
            Right(r.get("DataNascita"), 2),
            r.get("FasciaEta"),
            r.get("Citta"),
            r.get("SiglaProvincia"),
            Left(ricerche.nomeCircolo(circolo), 15),
            CStr(punti),
            CStr(buh - sca),
            conScarto(tipo) ? CStr(sca) : QString(),
            CStr(r.val("NumeroVittorie")),
            rc.segno,
            r.get("Ritirato"),
            r.get("ClassImportata"),
            fide ? r.get("DifferenzaFIDE") : r.get("VariazioneEloIntera"),
            (modo == QLatin1String("1") || modo == QLatin1String("3")) ? r.get("PerformanceRatingTagliata")
                                                                       : r.get("PerformanceRatingIntera"),
        };
        for (int c = 0; c < 20; ++c) g.setTextMatrix(riga, c, celle[c]);
        // Name, points and the two tie-break columns stand out in white on blue; the colours apply
        // to the current cell, so row and column are set first.
        for (int c : {2, 11, 12, 13}) {
            g.setRow(riga);
            g.setCol(c);
            g.setCellBackColor(QColor(0, 0, 255));
            g.setCellForeColor(QColor(255, 255, 255));
        }
    }
    f.chiudi();
}

}  // namespace talmor
