// The Italo-Swiss pairing: worked cases of score groups, undo, colours and withdrawn players; the
// complete search where the procedure dead-ends; the file-level pairing; and seeded tournaments
// paired to the end without a rematch.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>

#include "core/FileTorneo.h"
#include "core/Stato.h"
#include "pairing/FileTurno.h"
#include "pairing/ItaloSvizzero.h"
#include "pairing/RicercaCompleta.h"
#include "platform/Ambiente.h"
#include "platform/Percorsi.h"
#include "registration/FileGiocatori.h"
#include "standings/Punteggio.h"
#include "support/InstallazioneTemp.h"
#include "support/Tornei.h"

using namespace talmor;
using namespace talmor::test;

namespace {

struct Partita {
    int bianco, nero;
    char esito;  // '1' White wins, '0' Black wins, '=' draw
};
using Turno = std::vector<Partita>;

// Players 1..n after the given rounds (a player on no board has colour "x" and no opponent).
std::vector<GiocatoreItaloSvizzero> dopoTurni(int n, const std::set<int> &ritirati,
                                              const std::vector<Turno> &turni) {
    std::vector<GiocatoreItaloSvizzero> g(static_cast<std::size_t>(n));
    for (int v = 1; v <= n; ++v) g[std::size_t(v - 1)].ritirato = ritirati.count(v) > 0;
    for (const Turno &turno : turni) {
        std::vector<bool> giocato(std::size_t(n + 1), false);
        for (const Partita &p : turno) {
            GiocatoreItaloSvizzero &b = g[std::size_t(p.bianco - 1)], &nr = g[std::size_t(p.nero - 1)];
            b.avversari.push_back(p.nero);
            nr.avversari.push_back(p.bianco);
            b.colori += u'b';
            nr.colori += u'n';
            b.punti += p.esito == '1' ? 1 : p.esito == '=' ? 0.5 : 0;
            nr.punti += p.esito == '0' ? 1 : p.esito == '=' ? 0.5 : 0;
            giocato[std::size_t(p.bianco)] = giocato[std::size_t(p.nero)] = true;
        }
        for (int v = 1; v <= n; ++v)
            if (!giocato[std::size_t(v)]) {
                g[std::size_t(v - 1)].avversari.push_back(0);
                g[std::size_t(v - 1)].colori += u'x';
            }
    }
    return g;
}

// The (N - 1)-th number of a round file holding these boards.
int inizioDa(const Turno &turno, int n) {
    std::vector<int> numeri;
    for (const Partita &p : turno) numeri.insert(numeri.end(), {p.bianco, p.nero});
    return n >= 2 && int(numeri.size()) >= n - 1 ? numeri[std::size_t(n - 2)] : 0;
}

std::string testo(const std::vector<Scacchiera> &s) {
    std::string t;
    for (const Scacchiera &b : s) {
        if (!t.empty()) t += ' ';
        t += std::to_string(b.bianco);
        t += '-';
        t += std::to_string(b.nero);
    }
    return t;
}

}  // namespace

TEST(ItaloSvizzero, WorkedCases) {
    struct Caso {
        const char *nome;
        int giocatori;
        std::set<int> ritirati;
        std::vector<Turno> turni;
        const char *atteso;  // boards, White first
    };
    const Turno biancoVinceOtto = {{1, 2, '1'}, {3, 4, '1'}, {5, 6, '1'}, {7, 8, '1'}};
    const Caso casi[] = {
        {"round 1, 8 players", 8, {}, {}, "1-2 3-4 5-6 7-8"},
        // (7 players with nobody withdrawn are refused: NoPairingIsReportedAndAnOddFieldIsRefused.)
        {"round 1, 7 players, 7 withdrawn: 7 on no board", 7, {7}, {}, "1-2 3-4 5-6"},
        // The scan starts at 7 (the seventh number of round 1): 7 meets 1, then 3-5, 6-8, 2-4.
        {"round 2, White won every game", 8, {}, {biancoVinceOtto}, "1-7 3-5 8-6 4-2"},
        {"round 2, 8 the withdrawn dummy", 8, {8}, {biancoVinceOtto}, "1-7 3-5 6-2 4-8"},
        // Equal points, nobody met within the group: 4 (first at or after x = 4) meets 5, then 6
        // meets 7, 8 wraps to 1, 2 meets 3; 6 and 7 both had Black, so the higher number is White.
        {"four equal players and wrapping",
         8,
         {},
         {{{1, 5, '='}, {2, 6, '='}, {3, 7, '='}, {4, 8, '='}}},
         "5-4 7-6 8-1 2-3"},
        // 1 and 2 (half a point) have met: 1 passes 2 over and meets 4 half a point lower.
        {"a player already met is passed over",
         6,
         {},
         {{{1, 2, '='}, {3, 4, '1'}, {5, 6, '1'}}},
         "3-5 4-1 6-2"},
        {"odd active field: the lowest withdrawn plays, active White",
         6,
         {4, 5, 6},
         {{{1, 2, '1'}, {3, 4, '1'}, {5, 6, '='}}},
         "1-3 2-4 0-0"},
        {"two withdrawn, even active field: last board empty",
         6,
         {5, 6},
         {{{1, 2, '1'}, {3, 4, '1'}, {5, 6, '='}}},
         "1-3 4-2 0-0"},
        // Round 4: 6 (one point) finds only 5, whom he has met; the undo frees 6 and the board 1-3,
        // and 6 searches again from the top score: 6-1, then 3-5.
        {"undo of the last board",
         6,
         {},
         {{{1, 2, '='}, {3, 4, '='}, {5, 6, '='}},
          {{1, 5, '1'}, {2, 3, '='}, {6, 4, '0'}},
          {{4, 1, '='}, {5, 2, '0'}, {3, 6, '='}}},
         "2-4 6-1 5-3"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const auto g = dopoTurni(c.giocatori, c.ritirati, c.turni);
        const int inizio = c.turni.empty() ? 0 : inizioDa(c.turni.back(), c.giocatori);
        const AccoppiamentoItaloSvizzero a = accoppiaItaloSvizzero(g, int(c.turni.size()), inizio);
        EXPECT_EQ(a.errore, QString());
        EXPECT_FALSE(a.ricercaCompleta);
        EXPECT_EQ(testo(a.scacchiere), c.atteso);
    }
}

TEST(ItaloSvizzero, TopScoreIgnoresAWithdrawnPlayerAboveIt) {
    // Round 6: 1 has 4.5, 2 and 3 have 4, the withdrawn 4 has 5. The top score is 4.5, so 1 is the
    // first top player although the scan starts at 2; 3 is the last active player and meets 4.
    std::vector<GiocatoreItaloSvizzero> g(4);
    g[0].punti = 4.5;
    g[1].punti = g[2].punti = 4;
    g[3].punti = 5;
    g[3].ritirato = true;
    const AccoppiamentoItaloSvizzero a = accoppiaItaloSvizzero(g, 5, 2);
    EXPECT_EQ(testo(a.scacchiere), "2-1 3-4");
}

TEST(ItaloSvizzero, ColourRules) {
    struct Caso {
        const char *nome;
        const char *coloriP, *coloriO;
        double puntiP, puntiO;
        int p, o;
        bool ritiratoP;
        Scacchiera atteso;
    };
    const Caso casi[] = {
        {"P more Whites: O White", "bnb", "nbn", 2, 2, 3, 5, false, {5, 3}},
        {"equal counts, round 2 differs and P had Black: P White", "bn", "nb", 1, 1, 3, 5, false, {3, 5}},
        {"same history ending in White: lower number White", "nb", "nb", 1, 1, 5, 3, false, {3, 5}},
        {"same history ending in Black: higher number White", "bn", "bn", 1, 1, 3, 5, false, {5, 3}},
        {"same history, points differ: lower points White", "bn", "bn", 2, 1, 3, 5, false, {5, 3}},
        {"same history, no game last round: P White", "bx", "bx", 1, 1, 5, 3, false, {5, 3}},
        {"P withdrawn: the active player White", "bb", "nb", 1, 1, 3, 5, true, {5, 3}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<GiocatoreItaloSvizzero> g(5);
        g[std::size_t(c.p - 1)] = {
            .colori = QString::fromLatin1(c.coloriP), .punti = c.puntiP, .ritirato = c.ritiratoP};
        g[std::size_t(c.o - 1)] = {.colori = QString::fromLatin1(c.coloriO), .punti = c.puntiO};
        EXPECT_EQ(coloriScacchiera(g, int(qstrlen(c.coloriP)), c.p, c.o), c.atteso);
    }
}

TEST(ItaloSvizzero, CompleteSearchWhenTheProcedureDeadEnds) {
    // Round 6 of 8 players: whatever the undo rebuilds, 7 and 8 (or 6 and 7) are left, who have met;
    // the undo depth outgrows the boards made. The complete search takes 1 (4 points) first: 5 (the
    // closest score he has not met) leaves the rest pairable; 4 cannot take 2 (7 would be left
    // without an opponent) and takes 7; 3 cannot take 6 (2 and 8 have met) and takes 8; 6 meets 2.
    const std::vector<Turno> turni = {{{1, 2, '1'}, {3, 4, '0'}, {5, 6, '0'}, {7, 8, '0'}},
                                      {{8, 1, '0'}, {6, 4, '='}, {2, 7, '1'}, {3, 5, '='}},
                                      {{4, 1, '='}, {8, 6, '='}, {2, 3, '0'}, {7, 5, '='}},
                                      {{1, 6, '1'}, {4, 8, '1'}, {3, 7, '1'}, {5, 2, '1'}},
                                      {{1, 3, '='}, {5, 4, '0'}, {2, 8, '='}, {6, 7, '1'}}};
    const AccoppiamentoItaloSvizzero a =
        accoppiaItaloSvizzero(dopoTurni(8, {}, turni), 5, inizioDa(turni.back(), 8));
    EXPECT_EQ(a.errore, QString());
    EXPECT_TRUE(a.ricercaCompleta);
    EXPECT_EQ(testo(a.scacchiere), "5-1 7-4 8-3 6-2");
}

TEST(ItaloSvizzero, NoPairingIsReportedAndAnOddFieldIsRefused) {
    struct Caso {
        const char *nome;
        int giocatori;
        std::set<int> ritirati;
        std::vector<Turno> turni;
        const char *messaggio;
    };
    const Caso casi[] = {
        {"everyone has met everyone",
         4,
         {},
         {{{1, 2, '1'}, {3, 4, '1'}}, {{1, 3, '1'}, {2, 4, '1'}}, {{1, 4, '1'}, {2, 3, '1'}}},
         "Turno n. 4: nessun accoppiamento possibile senza ripetere incontri già disputati"},
        {"odd field, nobody withdrawn",
         5,
         {},
         {{{1, 2, '1'}, {3, 4, '1'}}},
         "Turno n. 2: 5 giocatori in gara (numero dispari) e nessun ritirato, impossibile accoppiare\n"
         "Eseguire un sorteggio (Sorteggi), che aggiunge il giocatore fittizio \"ZZ - FORFAIT\"."},
        {"odd first round, nobody withdrawn",
         5,
         {},
         {},
         "Turno n. 1: 5 giocatori in gara (numero dispari) e nessun ritirato, impossibile accoppiare\n"
         "Eseguire un sorteggio (Sorteggi), che aggiunge il giocatore fittizio \"ZZ - FORFAIT\"."},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const auto a = accoppiaItaloSvizzero(dopoTurni(c.giocatori, c.ritirati, c.turni), int(c.turni.size()),
                                             c.turni.empty() ? 0 : inizioDa(c.turni.back(), c.giocatori));
        EXPECT_EQ(a.errore, QString::fromUtf8(c.messaggio));
        EXPECT_TRUE(a.scacchiere.empty());
    }
}

namespace {

// Writes the tournament of the case "round 2, White won every game" as files: 8 players after
// round 1, with their points already computed.
void torneoDopoPrimoTurno(const InstallazioneTemp &t, int turni) {
    scriviTorneo(t, {.giocatori = 8, .turni = turni, .turnoInCorso = 1, .turnoAttivo = 1});
    std::vector<Record> g;
    for (int i = 1; i <= 8; ++i)
        g.push_back(giocatore(QStringLiteral("G%1").arg(i), [&](Record &r) {
            const bool bianco = i % 2 == 1;
            r.set("Colore", bianco ? QStringLiteral("b") : QStringLiteral("n"));
            r.set("SorteggioAvversario", QString::number(bianco ? i + 1 : i - 1).rightJustified(3, u'0'));
            r.set("Risultato", (bianco ? QStringLiteral("1") : QStringLiteral("0")) + QString(29, u'.'));
            calcolaPuntiNumeroVittorie(r, 1);
        }));
    scriviGiocatori(t, QStringLiteral("Prova"), g);
}

Stato statoDi(const InstallazioneTemp &t) {
    Stato s;
    s.NomeFile = QStringLiteral("Prova");
    EXPECT_TRUE(caricaFileDT2(Installazione(t.cartella()), s));
    return s;
}

}  // namespace

TEST(AccoppiamentoItaloSvizzero, WritesTheNextRoundFileFromThePlayerFile) {
    struct Caso {
        const char *nome;
        const char *turnoPrecedente;  // nullptr: the file of round 1 is missing
        const char *atteso;
    };
    const Caso casi[] = {
        {"scan from the seventh number", "1\r\n2\r\n 3\r\n4\r\n5\r\n6\r\n7 \r\n8\r\n",
         "1\r\n7\r\n3\r\n5\r\n8\r\n6\r\n4\r\n2\r\n"},
        // Without the previous round file the scan starts at 1: 1-3, 5-7, 8-2, 6-4.
        {"no previous round file", nullptr, "1\r\n3\r\n5\r\n7\r\n8\r\n2\r\n6\r\n4\r\n"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        InstallazioneTemp t(true);
        torneoDopoPrimoTurno(t, 5);
        if (c.turnoPrecedente) t.scrivi(QStringLiteral("tornei\\Prova.1"), c.turnoPrecedente);
        const QByteArray giocatori = t.leggi(QStringLiteral("tornei\\Prova.plr"));
        const EsitoItaloSvizzero e = accoppiamentoItaloSvizzero(Installazione(t.cartella()), statoDi(t));
        EXPECT_EQ(e.tipo, EsitoItaloSvizzero::Tipo::Accoppiato);
        EXPECT_EQ(t.leggi(QStringLiteral("tornei\\Prova.2")), QByteArray(c.atteso));
        EXPECT_EQ(t.leggi(QStringLiteral("tornei\\Prova.plr")), giocatori);
    }
}

TEST(AccoppiamentoItaloSvizzero, EndOfTournamentAndImpossibleRoundsWriteNothing) {
    InstallazioneTemp t(true);
    torneoDopoPrimoTurno(t, 1);
    EXPECT_EQ(accoppiamentoItaloSvizzero(Installazione(t.cartella()), statoDi(t)).tipo,
              EsitoItaloSvizzero::Tipo::FineTorneo);
    EXPECT_FALSE(t.esiste(QStringLiteral("tornei\\Prova.2")));
    Stato trentesimo = statoDi(t);
    trentesimo.NumeroTurni = 31;
    trentesimo.TurnoInCorso = 30;
    const EsitoItaloSvizzero oltre = accoppiamentoItaloSvizzero(Installazione(t.cartella()), trentesimo);
    EXPECT_EQ(oltre.tipo, EsitoItaloSvizzero::Tipo::Impossibile);
    EXPECT_EQ(oltre.messaggio, QStringLiteral("Turno n. 31: oltre il limite di 30 turni"));

    // 1 and 2, the only active players left, have met in round 1.
    torneoDopoPrimoTurno(t, 5);
    std::vector<Record> g = leggiGiocatori(t, QStringLiteral("Prova"));
    for (int i = 3; i <= 8; ++i) g[std::size_t(i - 1)].set("Ritirato", QStringLiteral("R"));
    scriviGiocatori(t, QStringLiteral("Prova"), g);
    const EsitoItaloSvizzero e = accoppiamentoItaloSvizzero(Installazione(t.cartella()), statoDi(t));
    EXPECT_EQ(e.tipo, EsitoItaloSvizzero::Tipo::Impossibile);
    EXPECT_EQ(e.messaggio,
              QString::fromUtf8(
                  "Turno n. 2: nessun accoppiamento possibile senza ripetere incontri già disputati"));
    EXPECT_FALSE(t.esiste(QStringLiteral("tornei\\Prova.2")));
}

namespace {

// Whether the players of `liberi` can all be paired without a game of `giocate` (small fields only).
bool esisteAccoppiamento(std::vector<int> liberi, const std::set<std::pair<int, int>> &giocate) {
    if (liberi.empty()) return true;
    const int p = liberi.front();
    for (std::size_t i = 1; i < liberi.size(); ++i) {
        if (giocate.count(std::minmax(p, liberi[i]))) continue;
        std::vector<int> resto;
        for (std::size_t j = 1; j < liberi.size(); ++j)
            if (j != i) resto.push_back(liberi[j]);
        if (esisteAccoppiamento(resto, giocate)) return true;
    }
    return false;
}

}  // namespace

// Seeded tournaments of nine rounds through the files, as the arbiter runs them: pair, store, enter
// random results, recompute the points. Every round must place each active player exactly once
// without a rematch (a withdrawn player only completes an odd field), whichever path paired it.
// Nine rounds of ten players are a complete round robin, which the choices of the earlier rounds
// often make impossible to finish: a round reported as impossible must really have no pairing.
TEST(AccoppiamentoItaloSvizzero, SeededTournamentsArePairedToTheEndWithoutRematches) {
    struct Caso {
        int giocatori;
        bool fittizio;  // the last player is a withdrawn dummy completing an odd field
        int tornei;
    };
    const Caso casi[] = {{10, false, 20}, {30, false, 20}, {100, false, 5}, {10, true, 20}, {30, true, 20}};
    int totaleRicerche = 0;
    for (const Caso &c : casi) {
        int ricerche = 0, interrotti = 0, accoppiati = 0;
        for (int seme = 1; seme <= c.tornei; ++seme) {
            SCOPED_TRACE(testing::Message() << c.giocatori << " players, seed " << seme);
            Casuale caso(std::uint64_t(seme * 1000 + c.giocatori));
            InstallazioneTemp t(true);
            const Installazione inst(t.cartella());
            scriviTorneo(t, {.giocatori = c.giocatori, .turni = 9});
            std::vector<Record> iniziali;
            for (int i = 1; i <= c.giocatori; ++i)
                iniziali.push_back(giocatore(QStringLiteral("G%1").arg(i), [&](Record &r) {
                    if (c.fittizio && i == c.giocatori) r.set("Ritirato", QStringLiteral("R"));
                }));
            scriviGiocatori(t, QStringLiteral("Prova"), iniziali);
            std::set<std::pair<int, int>> giocate;
            for (int turno = 1; turno <= 9; ++turno) {
                Stato stato = statoDi(t);
                const EsitoItaloSvizzero e = accoppiamentoItaloSvizzero(inst, stato);
                if (e.tipo == EsitoItaloSvizzero::Tipo::Impossibile && c.giocatori <= 10) {
                    std::vector<int> attivi;
                    for (int v = 1; v <= c.giocatori - int(c.fittizio); ++v) attivi.push_back(v);
                    // An odd field: one of them meets the dummy, whom anyone may meet again.
                    bool esiste = attivi.size() % 2 == 0 && esisteAccoppiamento(attivi, giocate);
                    for (std::size_t i = 0; attivi.size() % 2 == 1 && !esiste && i < attivi.size(); ++i) {
                        std::vector<int> altri = attivi;
                        altri.erase(altri.begin() + std::ptrdiff_t(i));
                        esiste = esisteAccoppiamento(altri, giocate);
                    }
                    EXPECT_FALSE(esiste)
                        << "round " << turno << " reported impossible: " << e.messaggio.toStdString();
                    EXPECT_FALSE(t.esiste(QStringLiteral("tornei\\Prova.") + QString::number(turno)));
                    ++interrotti;
                    break;
                }
                ASSERT_EQ(e.tipo, EsitoItaloSvizzero::Tipo::Accoppiato) << e.messaggio.toStdString();
                ricerche += e.ricercaCompleta;
                accoppiati += turno > 1;
                ASSERT_TRUE(memorizzaTurno(inst, stato));
                ASSERT_EQ(stato.TurnoInCorso, turno);

                FileGiocatori file(inst, stato.NomeFile);
                std::map<int, int> volte;
                for (const Scacchiera &s : e.scacchiere) {
                    ++volte[s.bianco];
                    ++volte[s.nero];
                    const bool conRitirato = c.fittizio && (s.bianco == c.giocatori || s.nero == c.giocatori);
                    if (s.bianco && s.nero && !conRitirato) {
                        EXPECT_TRUE(giocate.insert(std::minmax(s.bianco, s.nero)).second)
                            << "round " << turno << ": " << s.bianco << " and " << s.nero << " meet again";
                    }
                    // The result: forfeit win against the withdrawn player, else 1, ½, 0 at random.
                    if (!s.bianco || !s.nero) continue;
                    Record b = file.leggi(s.bianco), n = file.leggi(s.nero);
                    QByteArray rb = b.getByte("Risultato"), rn = n.getByte("Risultato");
                    const int u = caso.intero(5);
                    const char *esiti[] = {"10", "10", "\xBD\xBD", "01", "01"};
                    rb[turno - 1] = conRitirato ? (s.nero == c.giocatori ? 'a' : 'b') : esiti[u][0];
                    rn[turno - 1] = conRitirato ? (s.bianco == c.giocatori ? 'a' : 'b') : esiti[u][1];
                    b.setByte("Risultato", rb);
                    n.setByte("Risultato", rn);
                    file.scrivi(s.bianco, b);
                    file.scrivi(s.nero, n);
                }
                for (int v = 1; v <= c.giocatori - int(c.fittizio); ++v)
                    EXPECT_EQ(volte[v], 1) << "round " << turno << ": player " << v;
                if (c.fittizio) {
                    EXPECT_EQ(volte[c.giocatori], 1) << "round " << turno;
                }
                for (int v = 1; v <= c.giocatori; ++v) {
                    Record g = file.leggi(v);
                    calcolaPuntiNumeroVittorie(g, turno);
                    file.scrivi(v, g);
                }
            }
            Stato fine = statoDi(t);
            if (fine.TurnoInCorso == 9) {
                EXPECT_EQ(accoppiamentoItaloSvizzero(inst, fine).tipo, EsitoItaloSvizzero::Tipo::FineTorneo);
            }
        }
        RecordProperty(
            std::to_string(c.giocatori) + (c.fittizio ? "_con_fittizio" : "") + "_ricerche_complete",
            std::to_string(ricerche) + " su " + std::to_string(accoppiati) + " turni");
        std::cout << c.giocatori << (c.fittizio ? " (odd field with a withdrawn dummy)" : "")
                  << " players: complete search in " << ricerche << " of " << accoppiati << " rounds; "
                  << interrotti << " of " << c.tornei << " tournaments stopped without a pairing\n";
        if (c.giocatori > 10) {
            EXPECT_EQ(interrotti, 0);
        }
        totaleRicerche += ricerche;
    }
    // The procedure alone would have left some of these rounds unpaired.
    EXPECT_GT(totaleRicerche, 0);
}

// The complete search against an exhaustive one on small random fields: it pairs exactly when a
// pairing exists, and then every active player once, without a game already played.
TEST(RicercaCompleta, PairsExactlyWhenAPairingExists) {
    Casuale caso(20261221);
    int conAccoppiamento = 0, senza = 0;
    for (int prova = 0; prova < 3000; ++prova) {
        const int n = 2 + caso.intero(9);
        std::vector<GiocatoreItaloSvizzero> g(static_cast<std::size_t>(n));
        std::set<std::pair<int, int>> giocate;
        const int densita = 2 + caso.intero(7);  // in tenths
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b)
                if (caso.intero(10) < densita) {
                    giocate.insert({a, b});
                    g[std::size_t(a - 1)].avversari.push_back(b);
                    g[std::size_t(b - 1)].avversari.push_back(a);
                }
        std::vector<int> attivi;
        int ritiratoMinimo = 0;
        for (int v = 1; v <= n; ++v) {
            g[std::size_t(v - 1)].punti = 0.5 * caso.intero(6);
            g[std::size_t(v - 1)].ritirato = caso.intero(6) == 0;
            if (!g[std::size_t(v - 1)].ritirato)
                attivi.push_back(v);
            else if (!ritiratoMinimo)
                ritiratoMinimo = v;
        }
        std::size_t turni = 0;
        for (auto &x : g) turni = std::max(turni, x.avversari.size());
        for (auto &x : g) x.avversari.resize(turni, 0);

        bool esiste = attivi.size() % 2 == 0 && esisteAccoppiamento(attivi, giocate);
        for (std::size_t i = 0; attivi.size() % 2 == 1 && ritiratoMinimo && !esiste && i < attivi.size();
             ++i) {
            std::vector<int> altri = attivi;
            altri.erase(altri.begin() + std::ptrdiff_t(i));
            esiste = esisteAccoppiamento(altri, giocate);
        }
        const auto coppie = ricercaCompleta(g, int(turni));
        ASSERT_EQ(coppie.has_value(), esiste) << "trial " << prova;
        if (!coppie) {
            ++senza;
            continue;
        }
        ++conAccoppiamento;
        std::map<int, int> volte;
        std::set<int> liberi(attivi.begin(), attivi.end());
        for (auto [p, o] : *coppie) {
            ++volte[p];
            ++volte[o];
            if (p != ritiratoMinimo && o != ritiratoMinimo) {
                EXPECT_FALSE(giocate.count(std::minmax(p, o))) << "trial " << prova;
            }
            // The first player of each board has the highest score still free.
            for (int v : liberi) EXPECT_GE(g[std::size_t(p - 1)].punti, g[std::size_t(v - 1)].punti);
            liberi.erase(p);
            liberi.erase(o);
        }
        for (int v : attivi) EXPECT_EQ(volte[v], 1) << "trial " << prova << ", player " << v;
        EXPECT_EQ(volte.count(ritiratoMinimo) > 0, attivi.size() % 2 == 1) << "trial " << prova;
    }
    // Both outcomes are well represented.
    EXPECT_GT(conAccoppiamento, 500);
    EXPECT_GT(senza, 500);
}
