#include "pairing/ItaloSvizzero.h"

#include <QFileInfo>
#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "pairing/RicercaCompleta.h"
#include "pairing/Sorteggi.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"

namespace talmor {

using namespace basic;

namespace {

QChar coloreTurno(const GiocatoreItaloSvizzero &g, int r) {
    return r >= 1 && r <= g.colori.size() ? g.colori[r - 1] : QChar(0);
}

// The working table of the procedure: for each pairing number its placing mark (0 = free, else the
// pick number that placed it), its score and whether it is withdrawn; the free active rows of each
// score are kept as bit sets, so that the cyclic scans of the procedure are word scans.
class Tavola {
public:
    Tavola(const std::vector<GiocatoreItaloSvizzero> &giocatori, int turnoInCorso)
        : n_(int(giocatori.size())),
          parole_((n_ + 1 + 63) / 64),
          segno_(std::size_t(n_ + 1), 0),
          livello_(std::size_t(n_ + 1), 0),
          ritirato_(std::size_t(n_ + 1), 0),
          incontri_(matriceIncontri(giocatori, turnoInCorso)) {
        minimo_ = 0;
        massimo_ = 2 * turnoInCorso;
        for (int v = 1; v <= n_; ++v) {
            const GiocatoreItaloSvizzero &g = giocatori[std::size_t(v - 1)];
            livello_[std::size_t(v)] = mezziPunti(g.punti);
            ritirato_[std::size_t(v)] = g.ritirato;
            minimo_ = std::min(minimo_, livello_[std::size_t(v)]);
            massimo_ = std::max(massimo_, livello_[std::size_t(v)]);
        }
        const std::size_t livelli = std::size_t(massimo_ - minimo_ + 1);
        bit_.assign(livelli * std::size_t(parole_), 0);
        liberiAttivi_.assign(livelli, 0);
        liberi_.assign(livelli, 0);
        for (int v = 1; v <= n_; ++v) libera(v);
    }

    int n() const { return n_; }
    bool libero(int v) const { return segno_[std::size_t(v)] == 0; }
    bool ritirato(int v) const { return ritirato_[std::size_t(v)]; }
    int totaleLiberiAttivi() const { return totaleLiberiAttivi_; }

    void segna(int v, int k) {
        aggiorna(v, -1);
        segno_[std::size_t(v)] = k;
    }
    void libera(int v) {
        segno_[std::size_t(v)] = 0;
        aggiorna(v, +1);
    }

    // subMax: the highest points among the free rows, withdrawn rows included; 0 when none is higher.
    int subMax() const {
        for (int l = massimo_; l > 0; --l)
            if (l >= minimo_ && liberi_[std::size_t(l - minimo_)]) return l;
        return 0;
    }
    bool esisteLiberoAttivo(int l) const { return dentro(l) && liberiAttivi_[std::size_t(l - minimo_)] > 0; }

    // The first free active row with score l in the cyclic order da, da + 1, ..., N, 1, ..., da - 1.
    int primoNelGiro(int l, int da) const {
        if (da < 1 || da > n_) da = 1;
        if (int v = primo(l, da, n_)) return v;
        return primo(l, 1, da - 1);
    }

    // The first free active row with score l after p (p + 1 to N, then 1 to p) that has not met p.
    int avversario(int p, int l) const {
        for (auto [a, b] : {std::pair{p + 1, n_}, std::pair{1, p}})
            for (int v = primo(l, a, b); v; v = primo(l, v + 1, b))
                if (!incontri_[std::size_t(v) * std::size_t(n_ + 1) + std::size_t(p)]) return v;
        return 0;
    }

private:
    bool dentro(int l) const { return l >= minimo_ && l <= massimo_; }

    void aggiorna(int v, int delta) {
        const std::size_t l = std::size_t(livello_[std::size_t(v)] - minimo_);
        liberi_[l] += delta;
        if (ritirato_[std::size_t(v)]) return;
        liberiAttivi_[l] += delta;
        totaleLiberiAttivi_ += delta;
        std::uint64_t &w = bit_[l * std::size_t(parole_) + std::size_t(v / 64)];
        if (delta > 0)
            w |= std::uint64_t(1) << (v % 64);
        else
            w &= ~(std::uint64_t(1) << (v % 64));
    }

    // The lowest free active row a..b with score l, 0 when none.
    int primo(int l, int a, int b) const {
        if (!dentro(l) || a > b) return 0;
        const std::uint64_t *bit = &bit_[std::size_t(l - minimo_) * std::size_t(parole_)];
        int w = a / 64;
        std::uint64_t parola = bit[w] & (~std::uint64_t(0) << (a % 64));
        for (;;) {
            if (parola) {
                const int v = w * 64 + std::countr_zero(parola);
                return v <= b ? v : 0;
            }
            if (++w > b / 64) return 0;
            parola = bit[w];
        }
    }

    int n_, parole_;
    int minimo_ = 0, massimo_ = 0;
    std::vector<int> segno_, livello_;
    std::vector<char> ritirato_;
    std::vector<unsigned char> incontri_;
    std::vector<std::uint64_t> bit_;
    std::vector<int> liberiAttivi_, liberi_;
    int totaleLiberiAttivi_ = 0;
};

// The procedure of the working table from round 2 on. False when it dead-ends: an undo would free
// more picks than have been made.
bool procedura(const std::vector<GiocatoreItaloSvizzero> &giocatori, int turnoInCorso, int x,
               std::vector<std::pair<int, int>> &coppie) {
    Tavola arrDatiAccoppiamento(giocatori, turnoInCorso);
    const int n = arrDatiAccoppiamento.n();
    std::vector<int> scelte;  // scelte[k - 1]: the row placed by pick k
    auto piazza = [&](int v) {
        scelte.push_back(v);
        arrDatiAccoppiamento.segna(v, int(scelte.size()));
    };
    // P's opponent: the last active player meets the lowest withdrawn player; otherwise the first
    // free active player after P who has not met him, at score t and then half a point lower, down
    // to no points.
    auto cercaAvversario = [&](int p, int t) {
        if (arrDatiAccoppiamento.totaleLiberiAttivi() == 0) {
            for (int v = 1; v <= n; ++v)
                if (arrDatiAccoppiamento.ritirato(v) && arrDatiAccoppiamento.libero(v)) return v;
        }
        for (; t >= 0; --t)
            if (arrDatiAccoppiamento.esisteLiberoAttivo(t))
                if (int o = arrDatiAccoppiamento.avversario(p, t)) return o;
        return 0;
    };

    int g = 1, f = 0;
    while (arrDatiAccoppiamento.totaleLiberiAttivi() > 0) {
        // The top score and the top player P, the first of that score from x on.
        int s = arrDatiAccoppiamento.subMax();
        while (!arrDatiAccoppiamento.esisteLiberoAttivo(s)) --s;
        const int p = arrDatiAccoppiamento.primoNelGiro(s, x);
        piazza(p);
        int o = cercaAvversario(p, s);
        // Undo: the depth g grows by one at every fifth failure; P and the g boards made just before
        // him are freed, and P, placed again, searches from the highest score a player can have.
        while (!o) {
            if (++f == 5) {
                ++g;
                f = 0;
            }
            const int k = int(scelte.size());
            if (k - 2 * g - 1 < 0) return false;
            for (int i = 0; i < 2 * g + 1; ++i) {
                arrDatiAccoppiamento.libera(scelte.back());
                scelte.pop_back();
            }
            piazza(p);
            o = cercaAvversario(p, 2 * turnoInCorso);
        }
        piazza(o);
        if (int(scelte.size()) == n) break;
        x = o;
    }
    coppie.clear();
    for (std::size_t i = 0; i + 1 < scelte.size(); i += 2) coppie.emplace_back(scelte[i], scelte[i + 1]);
    return true;
}

QString intestazione(int turno) {
    return QStringLiteral("Turno n. %1: ").arg(turno);
}

// The scan start: the (N - 1)-th number of the previous round file; 0 (scan from 1) when the file is
// missing or shorter.
int inizioScansione(const FileDelTorneo &file, int turno, int n) {
    const QString percorso = file.turno(turno);
    if (n < 2 || !QFileInfo(percorso).isFile()) return 0;
    FileTestoLettura f(percorso);
    double numero = 0;
    for (int i = 1; i <= n - 1; ++i) {
        if (f.eof()) return 0;
        numero = Val(f.leggiVoce());
    }
    return numero >= 1 && numero <= n ? int(numero) : 0;
}

}  // namespace

Scacchiera coloriScacchiera(const std::vector<GiocatoreItaloSvizzero> &giocatori, int turnoInCorso, int p,
                            int o) {
    if (p == 0 || o == 0) return {p, o};
    const GiocatoreItaloSvizzero &gp = giocatori[std::size_t(p - 1)];
    const GiocatoreItaloSvizzero &go = giocatori[std::size_t(o - 1)];
    const Scacchiera restaP{p, o}, passaO{o, p};
    if (gp.ritirato != go.ritirato) return gp.ritirato ? passaO : restaP;
    int bianchiP = 0, bianchiO = 0;
    for (int r = 1; r <= turnoInCorso; ++r) {
        bianchiP += coloreTurno(gp, r) == u'b';
        bianchiO += coloreTurno(go, r) == u'b';
    }
    if (bianchiP != bianchiO) return bianchiP < bianchiO ? restaP : passaO;
    for (int r = turnoInCorso; r >= 1; --r)
        if (coloreTurno(gp, r) != coloreTurno(go, r)) return coloreTurno(gp, r) == u'b' ? passaO : restaP;
    const int puntiP = mezziPunti(gp.punti), puntiO = mezziPunti(go.punti);
    if (puntiP != puntiO) return puntiP < puntiO ? restaP : passaO;
    const QChar ultimo = coloreTurno(gp, turnoInCorso);
    if (ultimo == u'b') return p < o ? restaP : passaO;
    if (ultimo == u'n') return p > o ? restaP : passaO;
    return restaP;
}

AccoppiamentoItaloSvizzero accoppiaItaloSvizzero(const std::vector<GiocatoreItaloSvizzero> &giocatori,
                                                 int turnoInCorso, int inizio) {
    AccoppiamentoItaloSvizzero esito;
    const int n = int(giocatori.size());
    const int tavoli = n / 2;
    // An odd field with nobody withdrawn would leave a player with neither game nor bye, from the
    // first round on.
    const int attivi = int(std::count_if(giocatori.begin(), giocatori.end(),
                                         [](const GiocatoreItaloSvizzero &g) { return !g.ritirato; }));
    if (attivi % 2 == 1 && attivi == n) {
        const QString motivo = QStringLiteral(
            "%1 giocatori in gara (numero dispari) e nessun ritirato, "
            "impossibile accoppiare\n");
        esito.errore = intestazione(turnoInCorso + 1) + motivo.arg(attivi) + kUscitaCampoDispari;
        return esito;
    }
    if (turnoInCorso == 0) {
        for (int i = 1; i <= tavoli; ++i) esito.scacchiere.push_back({2 * i - 1, 2 * i});
        return esito;
    }
    std::vector<std::pair<int, int>> coppie;
    if (!procedura(giocatori, turnoInCorso, inizio, coppie)) {
        std::optional<std::vector<std::pair<int, int>>> trovate = ricercaCompleta(giocatori, turnoInCorso);
        if (!trovate) {
            esito.errore =
                intestazione(turnoInCorso + 1) +
                QStringLiteral("nessun accoppiamento possibile senza ripetere incontri già disputati");
            return esito;
        }
        coppie = std::move(*trovate);
        esito.ricercaCompleta = true;
    }
    for (const auto &[p, o] : coppie)
        esito.scacchiere.push_back(coloriScacchiera(giocatori, turnoInCorso, p, o));
    esito.scacchiere.resize(std::size_t(tavoli));
    return esito;
}

GiocatoreItaloSvizzero giocatoreDaRecord(const Record &rec, int turnoInCorso) {
    GiocatoreItaloSvizzero g;
    const QString avversari = rec.get("SorteggioAvversario");
    for (int r = 1; r <= turnoInCorso; ++r) g.avversari.push_back(int(Val(Mid(avversari, 3 * r - 2, 3))));
    g.colori = rec.get("Colore");
    g.punti = rec.val("TotalePunti");
    g.ritirato = rec.get("Ritirato") == QLatin1String("R");
    return g;
}

EsitoItaloSvizzero accoppiamentoItaloSvizzero(const Installazione &inst, const Stato &stato) {
    EsitoItaloSvizzero esito;
    const int turno = stato.TurnoInCorso;
    if (turno >= stato.NumeroTurni) {
        esito.tipo = EsitoItaloSvizzero::Tipo::FineTorneo;
        return esito;
    }
    if (turno < 0 || turno + 1 > kMassimoTurni) {
        esito.tipo = EsitoItaloSvizzero::Tipo::Impossibile;
        esito.messaggio =
            intestazione(turno + 1) + (turno < 0 ? QStringLiteral("numero di turno non valido")
                                                 : QStringLiteral("oltre il limite di 30 turni"));
        return esito;
    }
    const FileDelTorneo file = FileDelTorneo::corrente(inst, stato);
    const int n = std::max<int>(stato.NumeroGiocatori, 0);

    std::vector<GiocatoreItaloSvizzero> giocatori;
    {
        FileCasuale f(file.giocatori(), 512, FileCasuale::Apertura::SoloEsistente);
        for (int v = 1; v <= n; ++v)
            giocatori.push_back(giocatoreDaRecord(f.leggiRecord(v, layoutRecordGiocatore()), turno));
        f.chiudi();
    }
    const int x = turno > 0 ? inizioScansione(file, turno, n) : 0;
    AccoppiamentoItaloSvizzero a = accoppiaItaloSvizzero(giocatori, turno, x);
    if (!a.errore.isEmpty()) {
        esito.tipo = EsitoItaloSvizzero::Tipo::Impossibile;
        esito.messaggio = a.errore;
        return esito;
    }
    scriviFileTurno(inst, file.nome(), turno + 1, a.scacchiere);
    esito.scacchiere = std::move(a.scacchiere);
    esito.ricercaCompleta = a.ricercaCompleta;
    return esito;
}

}  // namespace talmor
