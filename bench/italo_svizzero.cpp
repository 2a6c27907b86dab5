// Italo-Swiss pairing of round 6 in tournaments of 200, 500 and 999 players.
//
// Each tournament is run through its files as the arbiter runs it: players in descending rating
// order, rounds 1 to 5 paired, stored and given results drawn from the rating difference (fixed
// seeds), points recomputed; then round 6 is paired and timed (reading the player file, pairing,
// writing the round file). The 999-player field is 998 players and a withdrawn dummy. Prints, for
// each size, the times of round 6, how often the complete search had to take over from the
// procedure (in round 6 and in rounds 2 to 6), and the time of the complete search alone on the same
// round-6 fields. A last, synthetic field shows the dead-end path at 999 players: the four lowest
// players have all met one another, the procedure undoes until it gives up, then the complete search
// pairs the round.
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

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
#include "TorneoSintetico.h"

using namespace talmor;
using namespace talmor::test;

namespace {

constexpr int kTornei = 10;

double normale(Casuale &c) {
    const double u = std::max(c.rnd(), 1e-12), v = c.rnd();
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * M_PI * v);
}

Stato stato(const Installazione &inst) {
    Stato s;
    s.NomeFile = QStringLiteral("Prova");
    caricaFileDT2(inst, s);
    return s;
}

// White's and Black's result codes of one game: the expected score from the rating difference with
// White's edge, a quarter of the games drawn.
std::pair<char, char> esito(Casuale &c, double eloBianco, double eloNero) {
    const double atteso = 1 / (1 + std::pow(10.0, (eloNero - eloBianco - 35) / 400));
    const double patta = 0.25;
    const double vince = std::clamp(atteso - patta / 2, 0.0, 1 - patta);
    const double u = c.rnd();
    if (u < vince) return {'1', '0'};
    if (u < vince + patta) return {'\xBD', '\xBD'};
    return {'0', '1'};
}

struct Misura {
    double millisecondi = 0;
    double millisecondiRicerca = 0;  // the complete search alone on the round-6 field
    bool ricercaTurno6 = false;
    int ricerche = 0;  // rounds 2 to 6
};

using bench::millisecondi;

Misura torneo(int giocatori, std::uint64_t seme) {
    Casuale caso(seme);
    InstallazioneTemp t(true);
    const Installazione inst(t.cartella());
    const bool fittizio = giocatori % 2 == 1;
    const int reali = giocatori - int(fittizio);
    std::vector<double> elo;
    for (int i = 0; i < reali; ++i) elo.push_back(std::round(1700 + 250 * normale(caso)));
    std::sort(elo.rbegin(), elo.rend());
    std::vector<Record> iniziali;
    for (int i = 1; i <= giocatori; ++i)
        iniziali.push_back(giocatore(QStringLiteral("GIOCATORE %1").arg(i), [&](Record &r) {
            if (i > reali) {
                r.set("CognomeNome", QStringLiteral("ZZ - FORFAIT"));
                r.set("Ritirato", QStringLiteral("R"));
            } else {
                r.setNumero("EloCorrente", elo[std::size_t(i - 1)]);
            }
        }));
    TorneoProva dati;
    dati.giocatori = giocatori;
    dati.turni = 9;
    scriviTorneo(t, dati);
    scriviGiocatori(t, QStringLiteral("Prova"), iniziali);

    Misura m;
    for (int turno = 1; turno <= 6; ++turno) {
        Stato s = stato(inst);
        EsitoItaloSvizzero e;
        const double ms = millisecondi([&] { e = accoppiamentoItaloSvizzero(inst, s); });
        if (e.tipo != EsitoItaloSvizzero::Tipo::Accoppiato) {
            std::printf("round %d not paired: %s\n", turno, qPrintable(e.messaggio));
            std::exit(1);
        }
        m.ricerche += e.ricercaCompleta;
        if (turno == 6) {
            m.millisecondi = ms;
            m.ricercaTurno6 = e.ricercaCompleta;
            std::vector<GiocatoreItaloSvizzero> g;
            FileGiocatori file(inst, s.NomeFile);
            for (int v = 1; v <= giocatori; ++v) g.push_back(giocatoreDaRecord(file.leggi(v), 5));
            m.millisecondiRicerca = millisecondi([&] {
                if (!ricercaCompleta(g, 5)) std::exit(1);
            });
            break;
        }
        memorizzaTurno(inst, s);
        FileGiocatori file(inst, s.NomeFile);
        for (const Scacchiera &b : e.scacchiere) {
            if (!b.bianco || !b.nero) continue;
            Record rb = file.leggi(b.bianco), rn = file.leggi(b.nero);
            std::pair<char, char> r;
            if (b.bianco > reali || b.nero > reali)
                r = b.nero > reali ? std::pair{'a', 'b'} : std::pair{'b', 'a'};
            else
                r = esito(caso, rb.val("EloCorrente"), rn.val("EloCorrente"));
            QByteArray xb = rb.getByte("Risultato"), xn = rn.getByte("Risultato");
            xb[turno - 1] = r.first;
            xn[turno - 1] = r.second;
            rb.setByte("Risultato", xb);
            rn.setByte("Risultato", xn);
            file.scrivi(b.bianco, rb);
            file.scrivi(b.nero, rn);
        }
        for (int v = 1; v <= giocatori; ++v) {
            Record g = file.leggi(v);
            calcolaPuntiNumeroVittorie(g, turno);
            file.scrivi(v, g);
        }
    }
    return m;
}

// Round 6 of 998 players and a withdrawn dummy: the others have met in a round robin of five rounds
// and have 2.5 to 4.5 points; the four lowest (no points) have all met one another.
double campoSenzaUscita(bool &ricerca) {
    const int n = 999, alti = 994, bassi = 4;
    std::vector<GiocatoreItaloSvizzero> g(static_cast<std::size_t>(n));
    auto gioca = [&](int a, int b) {
        g[std::size_t(a - 1)].avversari.push_back(b);
        g[std::size_t(b - 1)].avversari.push_back(a);
        g[std::size_t(a - 1)].colori += u'b';
        g[std::size_t(b - 1)].colori += u'n';
    };
    for (int r = 0; r < 5; ++r) {
        for (auto [primo, m] : {std::pair{1, alti}, std::pair{alti + 1, bassi}})
            for (int i = 0; i < m / 2; ++i) {
                const int a = (i + r) % (m - 1), b = i == 0 ? m - 1 : (m - 1 - i + r) % (m - 1);
                gioca(primo + a, primo + b);
            }
        g[n - 1].avversari.push_back(0);
        g[n - 1].colori += u'x';
    }
    for (int v = 1; v <= alti; ++v) g[std::size_t(v - 1)].punti = 2.5 + 0.5 * (v % 5);
    g[n - 1].ritirato = true;
    AccoppiamentoItaloSvizzero a;
    const double ms = millisecondi([&] { a = accoppiaItaloSvizzero(g, 5, 1); });
    if (!a.errore.isEmpty()) std::exit(1);
    ricerca = a.ricercaCompleta;
    return ms;
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    std::printf("Italo-Swiss pairing of round 6, %d tournaments of each size\n", kTornei);
    for (int giocatori : {200, 500, 999}) {
        double massimo = 0, somma = 0, massimoRicerca = 0;
        int ricerche6 = 0, ricerche = 0;
        for (int i = 1; i <= kTornei; ++i) {
            const Misura m = torneo(giocatori, std::uint64_t(giocatori) * 100 + std::uint64_t(i));
            massimo = std::max(massimo, m.millisecondi);
            somma += m.millisecondi;
            ricerche6 += m.ricercaTurno6;
            ricerche += m.ricerche;
            massimoRicerca = std::max(massimoRicerca, m.millisecondiRicerca);
        }
        std::printf(
            "%4d players: round 6 in %.1f ms on average, %.1f ms at most; complete search in %d of %d "
            "round-6 pairings, in %d of %d pairings of rounds 2-6; the complete search alone takes %.1f ms "
            "at most\n",
            giocatori, somma / kTornei, massimo, ricerche6, kTornei, ricerche, 5 * kTornei, massimoRicerca);
    }
    bool ricerca = false;
    const double ms = campoSenzaUscita(ricerca);
    std::printf(" 999 players, synthetic dead end: round 6 in %.1f ms (complete search %s)\n", ms,
                ricerca ? "used" : "not needed");
    return 0;
}
