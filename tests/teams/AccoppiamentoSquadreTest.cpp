// The pairing of team rounds: the Italo-Swiss computation over plain data, its search compared with
// the literal odometer, and the automatic and manual rounds driven in the team window.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>
#include <set>

#include "core/FileDelTorneo.h"
#include "platform/GridData.h"
#include "platform/ui/FlexGrid.h"
#include "support/Scenario.h"
#include "support/ScriptedUi.h"
#include "teams/AccoppiamentoSquadre.h"
#include "teams/TorneoSquadre.h"
#include "teams/ui/frmSquadre.h"

using namespace talmor;
using namespace talmor::test;

namespace {

// A history from "b002C" groups: colour, opponent, points character, one group a round.
StoriaSquadra storia(const QString &turni, bool ritirata = false) {
    // Each group needs five characters, so the opponent takes exactly three digits. "b002C" adds
    // 'b' to the colours, 2 to the opponents and 'C' to the points, which keeps the three
    // sequences the same length, one entry a round.
    StoriaSquadra s;
    for (const QString &g : turni.split(' ', Qt::SkipEmptyParts)) {
        s.colori += g[0];
        s.avversari.push_back(g.mid(1, 3).toInt());
        s.punti += g[4];
    }
    s.ritirata = ritirata;
    return s;
}

// Round 1 of eight teams, 1-2, 3-4, 5-6, 7-8, every White winning 2½–1½ (four boards).
std::vector<StoriaSquadra> ottoDopoIlPrimo(std::set<int> ritirate = {}) {
    std::vector<StoriaSquadra> s;
    for (int t = 1; t <= 8; ++t) {
        // Odd teams had White against the next number and even teams Black against the one before.
        // Team 3 becomes "b004F" and team 4 "n003D"; the letters count half points from A, so F is
        // 2½ and D is 1½.
        const bool bianco = t % 2;
        const int avv = bianco ? t + 1 : t - 1;
        s.push_back(storia(QString("%1%2%3").arg(bianco ? "b" : "n").arg(avv, 3, 10, QChar('0')).arg(bianco ? "F" : "D"),
                           ritirate.count(t) > 0));
    }
    return s;
}

// Builds the expected tables from White and Black numbers, in table order, so a comparison checks
// colours and order as well as the pairs.
std::vector<Scacchiera> tavoli(std::initializer_list<std::pair<int, int>> l) {
    std::vector<Scacchiera> r;
    for (auto [b, n] : l) r.push_back({b, n});
    return r;
}

// The search as an odometer of u / 2 indices, literally: from 1, 2, ..., u / 2, test, add 1 to the
// last index with carries, d(1) above L set to L, failure once d(1) equals L.
std::optional<std::vector<int>> odometro(int u, const std::vector<std::pair<int, int>> &coppie) {
    const int l = int(coppie.size()), m = u / 2;
    // With no teams to cover or no pairs to choose from there is no first index to test.
    if (m == 0 || l == 0) return std::nullopt;
    std::vector<int> d(static_cast<std::size_t>(m));
    // The indices count from 1 into the pair list, while the teams inside the pairs count from 0,
    // hence the x - 1 on every access to the list.
    for (int i = 0; i < m; ++i) d[std::size_t(i)] = i + 1;
    for (;;) {
        std::vector<int> visti(std::size_t(u), 0);
        bool dentro = true;
        for (int x : d) {
            // The starting indices can already exceed L when there are fewer pairs than tables:
            // with u = 8 and two pairs the start is 1, 2, 3, 4. Such a position is skipped before
            // the list is accessed.
            if (x < 1 || x > l) {
                dentro = false;
                break;
            }
            ++visti[std::size_t(coppie[std::size_t(x - 1)].first)];
            ++visti[std::size_t(coppie[std::size_t(x - 1)].second)];
        }
        // u / 2 pairs name u teams in all, so if each team is seen at least once, each is seen
        // exactly once. Repeated indices need no test of their own, since they leave some team
        // uncovered.
        if (dentro && std::all_of(visti.begin(), visti.end(), [](int v) { return v >= 1; })) {
            std::vector<int> r;
            for (int x : d) r.push_back(x - 1);
            // Returned from 0 and in ascending order, the form in which the result is compared
            // with the search under test.
            std::sort(r.begin(), r.end());
            return r;
        }
        ++d.back();
        // The carry runs from the last index to the second. With L = 5, the indices 1, 5 become 1,
        // 6 and then 2, 1. The first index has nowhere to carry to and is limited below.
        for (int i = m - 1; i >= 1; --i)
            if (d[std::size_t(i)] > l) {
                d[std::size_t(i)] = 1;
                ++d[std::size_t(i - 1)];
            }
        if (d[0] > l) d[0] = l;
        // Stopping here loses no solution. With two or more tables, a solution's smallest index is
        // below L, so the ordering that starts with it was reached earlier; with a single table
        // there is only one possible pair, already tested at the start.
        if (d[0] == l) return std::nullopt;
    }
}

}  // namespace

// The winners 1, 3, 5 and 7 fill the first two tables and the losers the last two, so the score
// groups do not mix. Teams in a group had the same colour in round 1, so one of each pair has to
// repeat it.
TEST(ItaloSvizzeroSquadre, EightTeamsAfterTheFirstRound) {
    const EsitoIS e = accoppiaItaloSvizzeroSquadre(ottoDopoIlPrimo(), {.turno = 2, .scacchiere = 4, .inizio = 7});
    EXPECT_EQ(e.errore, "");
    EXPECT_EQ(e.tavoli, tavoli({{7, 1}, {3, 5}, {6, 8}, {2, 4}}));
}

TEST(ItaloSvizzeroSquadre, ValuesFollowTheRankingSetting) {
    // X: 3–1 and 2½–1½; Y: 4–0 and 2–2.
    const StoriaSquadra x = storia("b002G b003F"), y = storia("n009I n008E");
    ParametriIS p{.turno = 3, .scacchiere = 4, .puntiSquadra = true};
    EXPECT_EQ(valoreIS(x, p), 4011);
    EXPECT_EQ(valoreIS(y, p), 3012);
    // With the setting off the two criteria change places, and with them the order of the teams: Y
    // now leads with 12 * 1000 + 3 against 11 * 1000 + 4.
    p.puntiSquadra = false;
    EXPECT_EQ(valoreIS(x, p), 11004);
    EXPECT_EQ(valoreIS(y, p), 12003);
    // A blank, a dot and a NUL in place of the points letter must all be worth nothing, whatever
    // the opponent and colour of that round say.
    for (QChar c : {QChar(' '), QChar('.'), QChar(0)}) {
        StoriaSquadra s = storia("b002A");
        s.punti[0] = c;
        EXPECT_EQ(valoreIS(s, p), 0) << int(c.unicode());
    }
}

TEST(ItaloSvizzeroSquadre, WithdrawnTeamsComeLast) {
    // One withdrawn (team 8): the last active team meets it and takes White.
    EsitoIS e = accoppiaItaloSvizzeroSquadre(ottoDopoIlPrimo({8}), {.turno = 2, .scacchiere = 4, .inizio = 7});
    ASSERT_EQ(e.tavoli.size(), 4u);
    EXPECT_EQ(e.tavoli.back().nero, 8);
    // Two withdrawn (4 and 8): together in the last table.
    e = accoppiaItaloSvizzeroSquadre(ottoDopoIlPrimo({4, 8}), {.turno = 2, .scacchiere = 4, .inizio = 7});
    ASSERT_EQ(e.tavoli.size(), 4u);
    // Compared as a set because the test fixes only who sits at the last table, not which of the
    // two withdrawn teams has White.
    std::set<int> ultimo{e.tavoli.back().bianco, e.tavoli.back().nero};
    EXPECT_EQ(ultimo, (std::set<int>{4, 8}));
}

// Each case isolates one step of the colour choice, from the count of Whites to the last
// tie-break. The opponents 3 and 4 are not in the field of two, so teams 1 and 2 have never met
// and remain free to be paired.
TEST(ItaloSvizzeroSquadre, Colours) {
    struct Caso {
        const char *nome;
        QString a, b;  // histories of teams 1 and 2 (the pair placed as 1 then 2)
        int bianco;
    };
    // Team 1 outranks team 2 when its points are higher, so it is A; each pair is two teams.
    const Caso casi[] = {
        {"fewer Whites", "b003F b004F", "n004F b003F", 2},
        {"A Black, B White in r - 1", "b003F n004F", "n004F b003F", 1},
        {"identical histories, equal values", "b003F", "b004F", 1},
        {"identical histories, lower value White", "b003G", "b004F", 2},
    };
    for (const Caso &c : casi) {
        // The round number follows from the length of the history: two colours played mean that
        // round 3 is being paired.
        const EsitoIS e =
            accoppiaItaloSvizzeroSquadre({storia(c.a), storia(c.b)}, {.turno = int(storia(c.a).colori.size()) + 1, .inizio = 1});
        ASSERT_EQ(e.tavoli.size(), 1u) << c.nome;
        EXPECT_EQ(e.tavoli[0].bianco, c.bianco) << c.nome;
    }
}

// Both failures come back as text in errore, and the round number in the text is the one passed
// in. The odd field is refused because no withdrawn team is there to fill the gap.
TEST(ItaloSvizzeroSquadre, OddFieldsAndDeadEnds) {
    std::vector<StoriaSquadra> sette = ottoDopoIlPrimo();
    sette.pop_back();
    EXPECT_EQ(accoppiaItaloSvizzeroSquadre(sette, {.turno = 4}).errore,
              "Turno n. 4: 7 squadre in gara (numero dispari) e nessuna ritirata, impossibile accoppiare");
    // Four teams that have all met: no pairing.
    const std::vector<StoriaSquadra> quattro{storia("b002A b003A b004A"), storia("n001A b004A b003A"),
                                             storia("b004A n001A n002A"), storia("n003A n002A n001A")};
    EXPECT_EQ(accoppiaItaloSvizzeroSquadre(quattro, {.turno = 4, .inizio = 9}).errore,
              "Turno n. 4: nessun accoppiamento possibile senza ripetere incontri già disputati");
}

// Checks properties instead of fixed tables: a pairing is found, every team sits at exactly one
// table, and no pair has met before. The fixed seed gives the same histories on each run.
TEST(ItaloSvizzeroSquadre, RandomHistoriesNeverRepeatAMatch) {
    QRandomGenerator g(45);
    for (int caso = 0; caso < 60; ++caso) {
        // An even number from 10 to 40, so no team is left over. At most five rounds are played
        // before, so even in the smallest field each team still has at least four opponents it has
        // not met.
        const int n = 10 + 2 * int(g.bounded(16));
        const int turni = 1 + int(g.bounded(5));
        // Rounds of random disjoint pairings among n teams.
        std::vector<StoriaSquadra> s(static_cast<std::size_t>(n));
        for (int k = 0; k < turni; ++k) {
            std::vector<int> ordine(static_cast<std::size_t>(n));
            std::iota(ordine.begin(), ordine.end(), 1);
            std::shuffle(ordine.begin(), ordine.end(), g);
            // Neighbours in the shuffled order meet, the first with White, so each round gives
            // every team one opponent and one colour. Rounds are drawn independently, so a history
            // may itself contain the same match twice.
            for (int i = 0; i < n; i += 2) {
                const int a = ordine[std::size_t(i)], b = ordine[std::size_t(i + 1)];
                const QChar pa = QChar('A' + int(g.bounded(9)));
                s[std::size_t(a - 1)].colori += 'b';
                s[std::size_t(a - 1)].avversari.push_back(b);
                s[std::size_t(a - 1)].punti += pa;
                s[std::size_t(b - 1)].colori += 'n';
                s[std::size_t(b - 1)].avversari.push_back(a);
                // The two letters add up to the four boards: White's F, 2½, gives Black D, 1½, and
                // A gives I.
                s[std::size_t(b - 1)].punti += QChar('A' + 'I' - pa.unicode());
            }
        }
        const EsitoIS e = accoppiaItaloSvizzeroSquadre(s, {.turno = turni + 1, .inizio = int(g.bounded(n)) + 1});
        ASSERT_EQ(e.errore, "") << caso;
        ASSERT_EQ(int(e.tavoli.size()), n / 2);
        std::set<int> visti;
        for (const Scacchiera &t : e.tavoli) {
            visti.insert(t.bianco);
            visti.insert(t.nero);
            // White's list is enough for the check, because each match was entered in the
            // histories of both teams.
            const auto &avv = s[std::size_t(t.bianco - 1)].avversari;
            EXPECT_EQ(std::count(avv.begin(), avv.end(), t.nero), 0) << caso;
        }
        // n / 2 tables hold n places, so n different numbers mean that no team is missing and none
        // sits twice.
        EXPECT_EQ(int(visti.size()), n) << caso;
    }
}

// Compares the search with the odometer on random pair lists, including lists without a solution,
// where both must return nothing. Equal results mean the same choice among several solutions, not
// just some valid one.
TEST(ItaloSvizzeroSquadre, SearchAgreesWithTheOdometer) {
    QRandomGenerator g(7);
    for (int caso = 0; caso < 300; ++caso) {
        // At most eight teams, because the odometer's work grows as the number of pairs to the
        // power u / 2: with all 28 pairs that is up to 28^4, or 614,656 positions.
        const int u = 2 * (1 + int(g.bounded(4)));
        std::vector<std::pair<int, int>> coppie;
        // About two thirds of the possible pairs are kept, each in a random orientation, and the
        // list is then shuffled, since the order of the list decides which solution comes first.
        for (int i = 0; i < u; ++i)
            for (int k = i + 1; k < u; ++k)
                if (g.bounded(3)) coppie.push_back(g.bounded(2) ? std::pair{i, k} : std::pair{k, i});
        std::shuffle(coppie.begin(), coppie.end(), g);
        EXPECT_EQ(primaCopertura(u, coppie), odometro(u, coppie)) << caso;
    }
}

namespace {

// An AppTest with a team tournament "Coppa" current and the team window open.
struct TorneoAperto {
    // Owns the application and its temporary installation; f points to a window held by the
    // application's forms and is null until apri has run. The helpers below open the files anew on
    // each call, so they see what is on disk and not what the window holds in memory.
    AppTest t;
    frmSquadre *f = nullptr;
    void apri(int turni, int inCorso, std::vector<SquadraProva> squadre, const QString &tipo = "F") {
        // The order matters: the tournament file must exist before its pairing type can be
        // changed, and both it and the pointer file must be in place before the window is loaded.
        scriviTorneoSquadre(t.installazione, "Coppa", turni, inCorso, "4", squadre);
        campo("TipoAccoppiamento", tipo);
        t.installazione.scrivi("basi\\UltimoSquadre.plr", "Coppa\r\n");
        f = &t.app().forms().carica<frmSquadre>();
    }
    void campo(const char *nome, const QString &valore) {
        FileCasuale d(t.installazione.percorso("tornei\\Coppa.dt3"), 512);
        // The whole record is read, changed and written back, so the other fields keep their
        // content. The .dt3 file is used through its record 1 alone, and records are numbered from
        // 1.
        Record r = d.leggiRecord(1, layoutRecordTorneo());
        r.set(nome, valore);
        d.scriviRecord(1, r);
    }
    QString record(const char *nome) {
        FileCasuale d(t.installazione.percorso("tornei\\Coppa.dt3"), 512);
        // The text is returned untrimmed, which is why the tests expect "1 " with its blank.
        return d.leggiRecord(1, layoutRecordTorneo()).get(nome);
    }
    Record squadra(int n) {
        FileCasuale d(t.installazione.percorso("tornei\\Coppa.sqd"), 512);
        return d.leggiRecord(n, layoutRecordSquadra());
    }
    QByteArray file(const QString &nome) { return t.installazione.leggi("tornei\\" + nome); }
    // The action's handler runs inside this call, prompts included, so answers have to be queued
    // before it.
    void menu(const char *nome) { f->azione(nome)->trigger(); }
};

// The teams have no points and no opponents, as before a first round.
std::vector<SquadraProva> squadre(int n) {
    std::vector<SquadraProva> s;
    for (int i = 1; i <= n; ++i) s.push_back({QString("Squadra %1").arg(i), "RM", {}, {}});
    return s;
}

}  // namespace

// Type F pairs neighbours, 1-2 and 3-4, and leaves the last team out when the number is odd. Type
// E pairs the ends inwards, 1-4 and 2-3; with five teams the first one rests, leaving 2-5 and 3-4.
// The round file holds White then Black for each table, one number a line.
TEST(TurnoAutomaticoSquadre, FirstRoundsAndRoundRobin) {
    struct Caso {
        const char *nome;
        QString tipo;
        int n;
        QByteArray turno;
    };
    const Caso casi[] = {
        {"F six", "F", 6, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n"},
        {"F seven", "F", 7, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n"},
        {"E four", "E", 4, "1\r\n4\r\n2\r\n3\r\n"},
        {"E five", "E", 5, "2\r\n5\r\n3\r\n4\r\n"},
    };
    for (const Caso &c : casi) {
        TorneoAperto w;
        w.apri(5, 0, squadre(c.n), c.tipo);
        // One answer for the closing message, the only prompt expected on this path.
        w.t.ui().rispondi(Risposta::OK);
        w.menu("mnuElaborazioneAutomaticaTurno");
        EXPECT_EQ(w.t.ui().ultimoMessaggio(), "FATTO!") << c.nome;
        EXPECT_EQ(w.file("Coppa.1"), c.turno) << c.nome;
        EXPECT_EQ(w.record("TurnoInCorso"), "1 ") << c.nome;
        EXPECT_EQ(w.record("TurnoAttivo"), "1 ") << c.nome;
        EXPECT_EQ(w.t.app().stato.TurnoInCorso, 1);
    }
    TorneoAperto w;
    w.apri(5, 0, squadre(7));
    // Team 7 rests, so its record must come out byte for byte as it was, without a colour or an
    // opponent for the round.
    const QByteArray prima = w.squadra(7).byte();
    w.t.ui().rispondi(Risposta::OK);
    w.menu("mnuElaborazioneAutomaticaTurno");
    EXPECT_EQ(w.squadra(1).get("ColoreSquadra").left(1), "b");
    // Opponents take three digits a round and colours one character, so round 1 is at the start of
    // both fields.
    EXPECT_EQ(w.squadra(1).get("AvversarioSquadra").left(3), "002");
    EXPECT_EQ(w.squadra(2).get("ColoreSquadra").left(1), "n");
    EXPECT_EQ(w.squadra(2).get("AvversarioSquadra").left(3), "001");
    EXPECT_EQ(w.squadra(5).get("AvversarioSquadra").left(3), "006");
    EXPECT_EQ(w.squadra(1).get("NomeSquadra").trimmed(), "Squadra 1");
    EXPECT_EQ(w.squadra(7).byte(), prima);
}

// Each refusal must come before the first write: the tournament and team files are compared byte
// for byte, and the round file must not appear.
TEST(TurnoAutomaticoSquadre, StopsWithoutWriting) {
    struct Caso {
        const char *nome;
        int turni, inCorso;
        QString tipo, inCorsoScritto;
        int squadre;
        QString messaggio;
    };
    const Caso casi[] = {
        {"last round", 7, 7, "F", "", 4, "Ultimo Turno elaborato\nNon si può proseguire"},
        {"past the last", 7, 7, "F", " 8", 4, "Ultimo Turno elaborato\nNon si può proseguire"},
        {"type I", 7, 0, "I", "", 4, "Tipo accoppiamento incompatibile con gare a squadre"},
        {"one team", 7, 0, "E", "", 1, "Accoppiamento impossibile: occorrono almeno due squadre"},
    };
    for (const Caso &c : casi) {
        TorneoAperto w;
        w.apri(c.turni, c.inCorso, squadre(c.squadre), c.tipo);
        // Written afterwards as raw text, so that " 8" with its leading blank stands in the
        // record; an empty entry leaves what apri wrote.
        if (!c.inCorsoScritto.isEmpty()) w.campo("TurnoInCorso", c.inCorsoScritto);
        const QByteArray dt3 = w.file("Coppa.dt3"), sqd = w.file("Coppa.sqd");
        w.t.ui().rispondi(Risposta::OK);
        w.menu("mnuElaborazioneAutomaticaTurno");
        EXPECT_EQ(w.t.ui().ultimoMessaggio(), c.messaggio) << c.nome;
        EXPECT_EQ(w.file("Coppa.dt3"), dt3) << c.nome;
        EXPECT_EQ(w.file("Coppa.sqd"), sqd) << c.nome;
        EXPECT_FALSE(w.t.installazione.esiste("tornei\\Coppa.1")) << c.nome;
    }
}

namespace {
// Eight teams after round 1 (1-2, 3-4, 5-6, 7-8, every White 2½–1½), type F, five rounds.
std::vector<SquadraProva> ottoSquadre() {
    std::vector<SquadraProva> s;
    for (int t = 1; t <= 8; ++t) {
        SquadraProva q{QString("Squadra %1").arg(t), "RM", {t % 2 ? 2.5 : 1.5}, {t % 2 ? t + 1 : t - 1}};
        s.push_back(q);
    }
    return s;
}
// Adds what the team builder does not set, the colours and the list of round 1. It needs the files
// that apri creates, so it is called after it.
void coloriPrimoTurno(TorneoAperto &w) {
    FileCasuale d(w.t.installazione.percorso("tornei\\Coppa.sqd"), 512);
    for (int t = 1; t <= 8; ++t) {
        Record r = d.leggiRecord(t, layoutRecordSquadra());
        r.set("ColoreSquadra", t % 2 ? "b" : "n");
        d.scriviRecord(t, r);
    }
    w.t.installazione.scrivi("tornei\\Coppa.1", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
}
}  // namespace

TEST(TurnoAutomaticoSquadre, ItaloSwissRoundShowsTheListBeforeTheEnd) {
    TorneoAperto w;
    w.apri(5, 1, ottoSquadre());
    coloriPrimoTurno(w);
    QString turnoNelRecord;
    // The record is sampled while the closing message is up. Looking only after the run could not
    // tell whether the round had been stored before the message or after it.
    w.t.ui().osservatore = [&](const Prompt &p) {
        if (p.testo == "FATTO!") turnoNelRecord = w.record("TurnoInCorso");
    };
    w.t.ui().rispondi(Risposta::OK);
    w.menu("mnuElaborazioneAutomaticaTurno");
    // The same tables as the computation over plain data gives for these eight teams with 7 as
    // inizio.
    EXPECT_EQ(w.file("Coppa.2"), "7\r\n1\r\n3\r\n5\r\n6\r\n8\r\n2\r\n4\r\n");
    EXPECT_EQ(w.file("killfile.txt"), w.file("Coppa.2"));
    EXPECT_EQ(turnoNelRecord, "2 ");
    EXPECT_FALSE(w.f->msgStampe()->isHidden());
    EXPECT_EQ(w.f->msgStampe()->dati().TextMatrix(1, 2), "7");
    // Round 2 starts at offset 3 of the opponents, since each round takes three digits.
    EXPECT_EQ(w.squadra(7).get("AvversarioSquadra").mid(3, 3), "001");
    EXPECT_EQ(w.squadra(1).get("ColoreSquadra").left(2), "bn");
}

// The failure appears only after the histories have been read from the files, so this also checks
// that nothing, not even killfile.txt, was written on the way to the message.
TEST(TurnoAutomaticoSquadre, NoItaloSwissPairingChangesNothing) {
    TorneoAperto w;
    // Four teams that have all met one another in three rounds.
    w.apri(5, 3, {{"A", "RM", {2, 2, 2}, {2, 3, 4}}, {"B", "RM", {2, 2, 2}, {1, 4, 3}},
                  {"C", "RM", {2, 2, 2}, {4, 1, 2}}, {"D", "RM", {2, 2, 2}, {3, 2, 1}}});
    w.t.installazione.scrivi("tornei\\Coppa.3", "1\r\n4\r\n2\r\n3\r\n");
    const QByteArray dt3 = w.file("Coppa.dt3"), sqd = w.file("Coppa.sqd");
    w.t.ui().rispondi(Risposta::OK);
    w.menu("mnuElaborazioneAutomaticaTurno");
    EXPECT_EQ(w.t.ui().ultimoMessaggio(),
              "Turno n. 4: nessun accoppiamento possibile senza ripetere incontri già disputati");
    EXPECT_EQ(w.t.ui().prompts().back().titolo, "Elaborazione automatica turno");
    EXPECT_EQ(w.t.ui().prompts().back().icona, Icona::Critica);
    EXPECT_EQ(w.file("Coppa.dt3"), dt3);
    EXPECT_EQ(w.file("Coppa.sqd"), sqd);
    EXPECT_FALSE(w.t.installazione.esiste("tornei\\Coppa.4"));
    EXPECT_FALSE(w.t.installazione.esiste("tornei\\killfile.txt"));
}

// Input goes table by table, White then Black, and a refused entry brings a message and then the
// same question again. The twelve entries, four refusals and one final question make the sequence
// that the indices into the prompts rely on.
TEST(TurnoManualeSquadre, ProposalsEntriesAndSave) {
    TorneoAperto w;
    w.apri(5, 2, squadre(8));
    // An existing list of round 3 supplies the proposals. It holds one table only, so table 1
    // proposes 5 and 6 and table 2 falls back to "0".
    w.t.installazione.scrivi("tornei\\Coppa.3", "5\r\n6\r\n");
    auto &ui = w.t.ui();
    // Letters for White, then team 9 of 8; letters for Black, a team twice; then 7 - 8, 1 - 2, 3 - 4.
    for (const char *r : {"x", "9", "5", "y", "5", "6", "7", "8", "1", "2", "3", "4"}) ui.rispondiInput(r);
    // One OK for each refused entry: "x", "9", "y" and the second "5". The Yes then accepts the
    // save.
    for (int i = 0; i < 4; ++i) ui.rispondi(Risposta::OK);
    ui.rispondi(Risposta::Yes);
    w.menu("mnuElaborazioneManualeTurno");
    const auto &p = ui.prompts();
    ASSERT_GE(p.size(), 10u);
    EXPECT_EQ(p[0].testo, "Squadra Bianca Tavolo n. 1");
    EXPECT_EQ(p[0].titolo, "Scrittura manuale turno n. 3");
    EXPECT_EQ(p[0].testoIniziale, "5");
    EXPECT_EQ(p[0].posizione, (PosizioneTwips{6500, 2000}));
    // Prompts 0, 2 and 4 ask for White at table 1, with the two refusals between them. Black is
    // asked at 5, 7 and 9, and 10 opens table 2.
    EXPECT_EQ(p[1].testo, "Dato non valido");
    EXPECT_EQ(p[3].testo, "Dato non valido");
    EXPECT_EQ(p[5].testo, "Squadra Nera Tavolo n. 1");
    EXPECT_EQ(p[5].testoIniziale, "6");
    EXPECT_EQ(p[6].testo, "Dato non valido");
    EXPECT_EQ(p[8].testo, "Dato non valido");
    EXPECT_EQ(p[10].testoIniziale, "0");
    EXPECT_EQ(p.back().testo, "Fine accoppiamento manuale - eseguo salvataggio?");
    EXPECT_EQ(p.back().pulsanti, Pulsanti::YesNo);
    EXPECT_EQ(p.back().icona, Icona::Domanda);
    EXPECT_EQ(p.back().titolo, "Elaborazione manuale turni.");
    EXPECT_EQ(w.record("TurnoInCorso"), "3 ");
    EXPECT_EQ(w.record("TurnoAttivo"), "3 ");
    // The saved list replaces the one-table file and keeps the order in which the tables were
    // entered.
    EXPECT_EQ(w.file("Coppa.3"), "5\r\n6\r\n7\r\n8\r\n1\r\n2\r\n3\r\n4\r\n");
    // Offset 2 in the colours and offset 6 in the opponents are the places of round 3.
    EXPECT_EQ(w.squadra(6).get("ColoreSquadra").mid(2, 1), "n");
    EXPECT_EQ(w.squadra(6).get("AvversarioSquadra").mid(6, 3), "005");
    GridData &g = w.f->msgStampe()->dati();
    EXPECT_FALSE(w.f->msgStampe()->isHidden());
    // One heading row and four tables.
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.Cols(), 7);
    EXPECT_EQ(g.TextMatrix(1, 3), QString("Squadra 5").leftJustified(40));
    EXPECT_EQ(g.TextMatrix(1, 4), "-");
    EXPECT_EQ(w.f->msgStampe()->larghezzaTwips(), 6000);
    // Unlike the automatic round, the manual one ends on the question about saving, with no
    // closing message after it.
    EXPECT_NE(ui.ultimoMessaggio(), "FATTO!");
}

// Covers each way out of manual entry: 0 for both teams, a cancelled box at either colour, and No
// once all tables are filled. Files stay identical and the list stays hidden.
TEST(TurnoManualeSquadre, AbandonsWithoutWriting) {
    struct Caso {
        const char *nome;
        std::vector<QString> risposte;  // "" cancels
        bool no = false;
    };
    const Caso casi[] = {
        {"0 and 0", {"0", "0"}},
        {"empty White", {""}},
        {"empty Black", {"1", ""}},
        {"No at the end", {"1", "2", "3", "4"}, true},
    };
    for (const Caso &c : casi) {
        TorneoAperto w;
        w.apri(5, 2, squadre(4));
        const QByteArray dt3 = w.file("Coppa.dt3"), sqd = w.file("Coppa.sqd");
        for (const QString &r : c.risposte) r.isEmpty() ? w.t.ui().annullaInput() : w.t.ui().rispondiInput(r);
        // Four teams fill two tables, so the question about saving comes only in the last case,
        // and only there is an answer queued.
        if (c.no) w.t.ui().rispondi(Risposta::No);
        w.menu("mnuElaborazioneManualeTurno");
        EXPECT_EQ(w.t.ui().prompts()[0].testoIniziale, "0") << c.nome;
        EXPECT_EQ(w.file("Coppa.dt3"), dt3) << c.nome;
        EXPECT_EQ(w.file("Coppa.sqd"), sqd) << c.nome;
        EXPECT_FALSE(w.t.installazione.esiste("tornei\\Coppa.3")) << c.nome;
        EXPECT_TRUE(w.f->msgStampe()->isHidden()) << c.nome;
    }
    TorneoAperto w;
    w.apri(7, 7, squadre(4));
    // The current round is stored with a leading blank and must still be read as 7, equal to the
    // number of rounds.
    w.campo("TurnoInCorso", " 7");
    w.t.ui().rispondi(Risposta::OK);
    w.menu("mnuElaborazioneManualeTurno");
    EXPECT_EQ(w.t.ui().ultimoMessaggio(), "Fine torneo!");
    EXPECT_EQ(w.t.ui().prompts().back().titolo, "Elaborazione manuale turni.");
    EXPECT_EQ(w.t.ui().prompts().back().icona, Icona::Critica);
}

// The arbiter's road on eight teams: round 1 and round 2 automatic, round 3 by hand abandoned.
TEST(TurniSquadreScenario, AutomaticRoundsThenAnAbandonedManualRound) {
    // The two scenario runs share nothing but this folder, so the second can know of round 1 only
    // through the files.
    InstallazioneTemp inst;
    scriviTorneoSquadre(inst, "Coppa", 5, 0, "4", squadre(8));
    inst.scrivi("basi\\UltimoSquadre.plr", "Coppa\r\n");
    inst.scrivi("basi\\Ultimo.plr", "Coppa\r\n");
    // Answers and inputs are queued ahead of the click that uses them. An unexpected prompt or an
    // unused answer gives a non-zero code, so the check for 0 also proves that the prompts were
    // the expected ones.
    EsitoScenario e = eseguiScenario(QStringLiteral("click cmdSquadre\n"
                                                    "answer OK\n"
                                                    "click mnuElaborazioneAutomaticaTurno\n"),
                                     inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_EQ(inst.leggi("tornei\\Coppa.1"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
    {
        // The inner block closes both files before the program is started on them again.
        FileCasuale d(inst.percorso("tornei\\Coppa.dt3"), 512);
        EXPECT_EQ(d.leggiRecord(1, layoutRecordTorneo()).get("TurnoInCorso"), "1 ");
        // Round 1 stored: every White 2½–1½.
        FileCasuale q(inst.percorso("tornei\\Coppa.sqd"), 512);
        for (int t = 1; t <= 8; ++t) {
            Record r = q.leggiRecord(t, layoutRecordSquadra());
            // The field is handled as raw bytes, one a round, so changing byte 0 sets round 1 and
            // leaves the later rounds as they are.
            QByteArray punti = r.getByte("PuntiScacchieraTurno");
            punti[0] = char(carattere(t % 2 ? 2.5 : 1.5).unicode());
            r.setByte("PuntiScacchieraTurno", punti);
            q.scriviRecord(t, r);
        }
    }
    // The entries 1 and 2 fill table 1 of round 3, and the cancel then meets the White question of
    // table 2. The grid is dumped before that, while it still shows round 2.
    e = eseguiScenario(QStringLiteral("click cmdSquadre\n"
                                      "answer OK\n"
                                      "click mnuElaborazioneAutomaticaTurno\n"
                                      "dump msgStampe\n"
                                      "input 1\n"
                                      "input 2\n"
                                      "input-cancel\n"
                                      "click mnuElaborazioneManualeTurno\n"),
                       inst.cartella());
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    EXPECT_EQ(inst.leggi("tornei\\Coppa.2"), "7\r\n1\r\n3\r\n5\r\n6\r\n8\r\n2\r\n4\r\n");
    int da = 0;
    for (const char *w : {"\n1\t\t7\t", "\n2\t\t3\t", "\n3\t\t6\t", "\n4\t\t2\t"}) {
        // Each search starts from the previous hit and must land beyond it, so the rows have to
        // appear in table order. A missing row gives -1 and fails the same comparison.
        const int i = int(e.uscita.indexOf(QString::fromUtf8(w), da));
        EXPECT_GT(i, da) << w << e.uscita.toStdString();
        da = std::max(da, i);
    }
    EXPECT_TRUE(e.uscita.contains("2,5")) << e.uscita.toStdString();
    // The manual round 3 was abandoned at table 2: round 2 stays the last, nothing of round 3 written.
    FileCasuale d(inst.percorso("tornei\\Coppa.dt3"), 512);
    EXPECT_EQ(d.leggiRecord(1, layoutRecordTorneo()).get("TurnoInCorso"), "2 ");
    FileCasuale q(inst.percorso("tornei\\Coppa.sqd"), 512);
    // The third byte of the colours belongs to round 3, and a NUL there shows that the abandoned
    // entry of table 1 never reached the team file.
    for (int t = 1; t <= 8; ++t) EXPECT_EQ(q.leggiRecord(t, layoutRecordSquadra()).getByte("ColoreSquadra")[2], '\0');
    EXPECT_FALSE(inst.esiste("tornei\\Coppa.3"));
}
