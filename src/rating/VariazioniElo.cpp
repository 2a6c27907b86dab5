/*
 * Computes each player's performance, expected score, rating change and new rating from the games
 * up to the active round. The file-based subCalcolaVariazioniElo loads the rating table, lays out
 * the grid and wraps the in-memory version, which does the arithmetic player by player:
 * contaPartite gathers the counted games, the table turns rating differences into expected points,
 * and performanceIntera turns the score percentage into a performance. Results go to the player
 * records and, when one is given, to the grid. The new rating goes to the grid alone: EloCorrente
 * is read here, not rewritten.
 */
#include "rating/VariazioniElo.h"

#include <algorithm>
#include <cstdlib>

#include "core/FileDelTorneo.h"
#include "core/GiocatoriInMemoria.h"
#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/GridData.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "rating/TabellaElo.h"
#include "standings/CodiciRisultato.h"
#include "standings/Punteggio.h"

namespace talmor {

using namespace basic;

namespace {

// The grid's height for the table: 270 twips a row, or 6550 (scrolling) beyond 25 players.
int altezzaTabella(int giocatori) {
    return giocatori > 25 ? 6550 : 270 * (giocatori + 1);
}

}  // namespace

long eloCorrente(const Record &g) {
    return CLng(Val(g.get("EloCorrente")));
}

PartiteContate contaPartite(FileCasuale &file, const Record &g, int numero, int turnoAttivo) {
    return contaPartite([&file](int n) { return eloCorrente(file.leggiRecord(n, layoutRecordGiocatore())); }, g,
                        numero, turnoAttivo);
}

PartiteContate contaPartite(const std::function<long(int)> &eloDi, const Record &g, int numero,
                            int turnoAttivo) {
    PartiteContate p;
    const QString risultati = g.get("Risultato");
    for (int r = 1; r <= turnoAttivo; ++r) {
        const int avversario = talmor::avversario(g, r);
        if (avversario <= 0 || avversario == numero) continue;  // a round against himself is no game
        const long elo = eloDi(avversario);
        // An unrated opponent drops the whole game, points included, so score and average rest on
        // the same games.
        if (elo == 0) continue;
        const CodiceRisultato *c = codiceRisultato(r <= risultati.size() ? risultati[r - 1] : QChar());
        if (!c || !c->giocata) continue;
        const double punti = c->punti;
        ++p.giocate;
        p.punti += punti;
        p.sommaAvversari += std::labs(elo);
        p.avversari.push_back(std::labs(elo));
    }
    return p;
}

long performanceIntera(const TabellaElo &tabella, const PartiteContate &p, long media) {
    if (p.punti == 0) return media - 736;
    // A player without points has already left, so giocate is at least 1 here. The percentage is
    // rounded half up: 2.5 points in 4 games are 62.5 and become 63.
    const double q = Int(100 * p.punti / p.giocate + 0.5);
    const std::optional<int> d = tabella.differenzaPerformance(q);
    if (!d)
        throw ErroreBasic(errn::SubscriptOutOfRange,
                          QStringLiteral("percentuale %1 assente dalla tabella Elo").arg(q));
    return media + *d;
}

bool eloTagliato(const QString &tipoTabellaElo) {
    const double modo = Val(tipoTabellaElo);
    return modo == 2 || modo == 3;
}

QString testoVariazione(long v) {
    QString t = Str(v);
    // Str puts a blank before a number that is not negative, so " 12" loses it and becomes "+12",
    // while " 0" keeps it.
    if (!t.startsWith(QLatin1Char('-')) && t != QLatin1String(" 0")) t = QStringLiteral("+") + Mid(t, 2);
    return t;
}

namespace {

// The grid of the table of rating changes, laid out for `giocatori` rows.
GeometriaGriglia preparaGriglia(GridData &g, int giocatori) {
    g.Clear();
    g.setCols(16);
    g.setRows(giocatori + 1);
    g.setFixedRows(1);
    g.setFormatString(kFormatoVariazioniElo);
    return GeometriaGriglia{10500, altezzaTabella(giocatori)};
}

}  // namespace

void subCalcolaVariazioniElo(const TabellaElo &tabella, const Stato &stato, GiocatoriInMemoria &giocatori,
                             GridData *g) {
    const int n = stato.TorneoCaricato ? std::max<int>(stato.NumeroGiocatori, 0) : 0;
    if (n == 0) return;
    const bool tagliato = eloTagliato(stato.TipoTabellaElo);
    // The current ratings: this computation does not change them.
    std::vector<long> correnti(n + 1, 0);
    for (int i = 1; i <= n; ++i) correnti[i] = eloCorrente(giocatori(i));
    auto eloDi = [&](int a) { return a <= n ? correnti[a] : eloCorrente(giocatori(a)); };
    for (int i = 1; i <= n; ++i) {
        Record &r = giocatori(i);
        if (g) {
            g->setTextMatrix(i, 0, CStr(i));
            g->setTextMatrix(i, 1, CStr(i));
            g->setTextMatrix(i, 2, r.get("CodiceIndividuale"));
            g->setTextMatrix(i, 3, nomeCapitalizzato(r.get("CognomeNome")));
            g->setTextMatrix(i, 4, r.get("Categoria"));
            g->setTextMatrix(i, 5, r.get("EloCorrente"));
            g->setTextMatrix(i, 6, r.get("KappaCorrente"));
        }

        // The player's own rating counts by absolute value like his opponents', so an estimated
        // -1500 plays as 1500.
        const long proprio = std::labs(correnti[i]);
        const PartiteContate p = contaPartite(eloDi, r, i, stato.TurnoAttivo);
        double attesi = 0;
        for (long avversario : p.avversari) {
            const std::int16_t d = differenzaElo(static_cast<long long>(proprio) - avversario);
            double e = tabella.probabilitaAttesa(d);
            // In the cut modes a game adds between 0.11 and 0.89 however far apart the ratings
            // are: 0.95 becomes 0.89.
            if (tagliato) e = std::clamp(e, 0.11, 0.89);
            attesi += e;
        }
        if (g) g->setTextMatrix(i, 7, CStr(p.giocate));
        // Without a counted game the player keeps the figures of the last run that found one.
        if (p.giocate == 0) continue;
        const double k = Val(r.get("KappaCorrente"));

        const long media = static_cast<long>(Int(p.sommaAvversari / p.giocate + 0.5));
        long intera = performanceIntera(tabella, p, media);
        // The cut performance equals the full one from 11 to 89 percent and otherwise lies 351
        // from the average. With an average of 1800, 9 points in 10 games are 90 percent and give
        // 2151; no points give 1449.
        long tagliata = media - 351;
        if (p.punti > 0) {
            const double q = Int(100 * p.punti / p.giocate + 0.5);
            tagliata = intera;
            if (q > 89) tagliata = media + 351;
            if (q < 11) tagliata = media - 351;
        }
        // Points above expectation to a tenth, a fraction from 0.49 of a tenth rounding up.
        double differenza = Int(10 * (p.punti - attesi) + 0.51) / 10;
        // A low average can push a performance below zero: 600 without points gives -136, which is
        // shown and stored as 1.
        intera = std::max(intera, 1L);
        // An unrated player gets no change, so his new rating stays 0.
        if (correnti[i] == 0) differenza = 0;
        // A surplus of 0.58 points has become 0.6 by now, so a player rated 1800 with K 20 gains
        // 12 and reaches 1812. Int rounds downwards, so a shortfall of 0.58 becomes -0.6 and costs
        // 12.
        long nuovo = static_cast<long>(Int(proprio + 0.5 + k * differenza));
        const long variazione = static_cast<long>(Int(k * differenza + 0.5));
        QString testo = testoVariazione(variazione);
        tagliata = std::max(tagliata, 1L);
        // The player placed first in the last standings never loses rating.
        if (r.val("PosizioneClassifica") == 1 && variazione < 0) {
            // The change text and the new rating are overridden; the grid still shows the computed
            // point difference.
            testo = kVariazioneVincitore;
            nuovo = proprio;
        }

        if (g) {
            g->setTextMatrix(i, 8, CStr(p.punti));
            g->setTextMatrix(i, 9, CStr(attesi));
            g->setTextMatrix(i, 10, CStr(differenza));
            g->setTextMatrix(i, 11, testo);
            g->setTextMatrix(i, 12, CStr(media));
            g->setTextMatrix(i, 13, CStr(intera));
            g->setTextMatrix(i, 14, CStr(tagliata));
            g->setTextMatrix(i, 15, CStr(nuovo));
        }

        r.setCifre("PerformanceRatingIntera", intera);
        r.setCifre("PerformanceRatingTagliata", tagliata);
        // The cut modes act through the expected score, so both change fields receive the same
        // text.
        r.set("VariazioneEloIntera", testo);
        r.set("VariazioneEloTagliata", testo);
        r.setCifre("NumeroPartiteVariazioneElo", p.giocate);
        r.setCifre("MediaEloAvversari", media);
        giocatori.cambiato(i);
    }
}

GeometriaGriglia subCalcolaVariazioniElo(const Installazione &inst, const Stato &stato, GridData &g) {
    const int giocatori = stato.TorneoCaricato ? std::max<int>(stato.NumeroGiocatori, 0) : 0;
    std::shared_ptr<const TabellaElo> tabella;
    // The table is loaded before the grid is cleared, so an error here leaves the grid as it was.
    // Without a loaded tournament the pointer stays null, but the player count is then 0 and the
    // function returns before using it.
    if (stato.TorneoCaricato) tabella = TabellaElo::di(inst);
    const GeometriaGriglia geometria = preparaGriglia(g, giocatori);
    if (giocatori == 0) return geometria;

    FileCasuale file = FileDelTorneo::corrente(inst, stato).apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
    GiocatoriInMemoria memoria(file);
    memoria.calcolaESalva([&] { subCalcolaVariazioniElo(*tabella, stato, memoria, &g); });
    file.chiudi();
    return geometria;
}

}  // namespace talmor
