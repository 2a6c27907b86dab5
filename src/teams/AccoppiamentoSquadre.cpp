/*
 * Pairs the rounds of a team tournament and stores them. calcolaTurnoAutomatico picks the method:
 * the round-robin table, number order for an Italo-Swiss first round, or for later rounds a search
 * that avoids repeated meetings and passes its boards through an exchange file. That search works
 * on StoriaSquadra values built from the team records, with teams numbered from 1 in record order.
 * Storing is a separate step: memorizzaTurnoSquadre writes a round into the tournament record, the
 * round file and the records of both teams of each board.
 */
#include "teams/AccoppiamentoSquadre.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <set>
#include <string>
#include <unordered_set>

#include "core/CopiaDiRitorno.h"
#include "core/FileDelTorneo.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "pairing/TurnoItaliana.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"
#include "platform/Record.h"
#include "teams/RecordSquadra.h"
#include "teams/Squadre.h"
#include "teams/TurniSquadre.h"

namespace talmor {

using namespace basic;

const QString kMenoDiDueSquadre = QStringLiteral("Accoppiamento impossibile: occorrono almeno due squadre");

// ---- Italo-Swiss ------------------------------------------------------------------------------

namespace {

int passati(const ParametriIS &p) { return std::max(0, p.turno - 1); }

QChar coloreDi(const StoriaSquadra &s, int k) { return k < s.colori.size() ? s.colori[k] : QChar(); }

bool haIncontrato(const StoriaSquadra &s, int squadra, int rounds) {
    for (int k = 0; k < rounds && k < int(s.avversari.size()); ++k)
        if (s.avversari[std::size_t(k)] == squadra) return true;
    return false;
}

int bianchi(const StoriaSquadra &s, int rounds) {
    int n = 0;
    for (int k = 0; k < rounds; ++k) n += coloreDi(s, k) == QLatin1Char('b');
    return n;
}

// Search state of primaCopertura: failures remembered by (next index, covered teams).
struct Ricerca {
    // The teams are indexes 0 to u - 1, as used in `coppie`; `scelte` holds positions in `coppie`,
    // in increasing order.
    int u;
    const std::vector<std::pair<int, int>> &coppie;
    std::vector<char> coperta;
    std::vector<int> scelte;
    std::unordered_set<std::string> fallite;

    // The number of teams left need not be in the key, since the flags already give it.
    std::string chiave(std::size_t i) const {
        std::string k = std::to_string(i) + ':';
        k.append(coperta.begin(), coperta.end());
        return k;
    }
    // Every component of the teams still to cover, linked by the pairs from `i` on, has an even
    // number of teams; otherwise no set of disjoint pairs can hold them all.
    bool componentiPari(std::size_t i) const {
        // Union-find over the indexes: each pair still usable joins two groups. With teams 0 to 3
        // and pairs (0,1) and (1,2) the groups hold 3 and 1 teams, so the answer is no before any
        // choice is tried.
        std::vector<int> padre(static_cast<std::size_t>(u));
        for (int t = 0; t < u; ++t) padre[std::size_t(t)] = t;
        auto radice = [&](int t) {
            while (padre[std::size_t(t)] != t) t = padre[std::size_t(t)] = padre[std::size_t(padre[std::size_t(t)])];
            return t;
        };
        for (std::size_t j = i; j < coppie.size(); ++j) {
            const auto [a, b] = coppie[j];
            if (coperta[std::size_t(a)] || coperta[std::size_t(b)]) continue;
            padre[std::size_t(radice(a))] = radice(b);
        }
        std::vector<int> conta(std::size_t(u), 0);
        for (int t = 0; t < u; ++t)
            if (!coperta[std::size_t(t)]) ++conta[std::size_t(radice(t))];
        return std::all_of(conta.begin(), conta.end(), [](int c) { return c % 2 == 0; });
    }
    // Depth-first search in list order: a pair is taken, the rest is tried from the next index,
    // and on failure the pair is given back. The cover found is therefore the first in list order.
    // On success `scelte` is left filled for the caller to read.
    bool cerca(std::size_t i, int restanti) {
        if (restanti == 0) return true;
        if (i >= coppie.size()) return false;
        const std::string k = chiave(i);
        if (fallite.count(k)) return false;
        if (componentiPari(i)) {
            for (std::size_t j = i; j < coppie.size(); ++j) {
                const auto [a, b] = coppie[j];
                if (coperta[std::size_t(a)] || coperta[std::size_t(b)]) continue;
                coperta[std::size_t(a)] = coperta[std::size_t(b)] = 1;
                scelte.push_back(int(j));
                if (cerca(j + 1, restanti - 2)) return true;
                scelte.pop_back();
                coperta[std::size_t(a)] = coperta[std::size_t(b)] = 0;
            }
        }
        fallite.insert(k);
        return false;
    }
};

}  // namespace

// Adds up one letter per round: A is 0 half points, B is 1 and so on. With 4 boards and the rounds
// FE, F gives 5, more than 4, so 2 team points; E gives 4, a draw, so 1. The totals 9 and 3 become
// 3009 when team points rank first and 9003 otherwise. A missing letter counts as 0.
int valoreIS(const StoriaSquadra &s, const ParametriIS &p) {
    int bp2 = 0, mp = 0;
    for (int k = 0; k < passati(p); ++k) {
        const int x = k < s.punti.size() ? int(s.punti[k].unicode()) : 0;
        const int doppi = std::max(0, x - 65);  // twice the board points
        bp2 += doppi;
        mp += doppi > p.scacchiere ? 2 : doppi == p.scacchiere ? 1 : 0;
    }
    return p.puntiSquadra ? 1000 * mp + bp2 : 1000 * bp2 + mp;
}

// An odd number of teams cannot be covered; with no teams at all the answer is an empty list, not
// a failure.
std::optional<std::vector<int>> primaCopertura(int u, const std::vector<std::pair<int, int>> &coppie) {
    if (u % 2) return std::nullopt;
    Ricerca r{u, coppie, std::vector<char>(std::size_t(u), 0), {}, {}};
    if (!r.cerca(0, u)) return std::nullopt;
    return r.scelte;
}

// Fills the places 1 to campo, two neighbours to a board: a greedy pass by value, then, if it gets
// stuck, a step back with a full search, and the colours at the end. pos[t] = 0 means that team t
// has no place yet; c is the last place given.
EsitoIS accoppiaItaloSvizzeroSquadre(const std::vector<StoriaSquadra> &squadre, const ParametriIS &p) {
    const int n = int(squadre.size());
    const int rounds = passati(p);
    EsitoIS esito;
    if (n < 2) {
        esito.errore = kMenoDiDueSquadre;
        return esito;
    }
    auto ritirata = [&](int t) { return squadre[std::size_t(t - 1)].ritirata; };
    // The field: every team, less the highest-numbered withdrawn team when N is odd.
    std::vector<char> inGara(std::size_t(n + 1), 1);
    inGara[0] = 0;
    if (n % 2) {
        int riposa = 0;
        for (int t = n; t >= 1 && !riposa; --t)
            if (ritirata(t)) riposa = t;
        if (!riposa) {
            esito.errore = QStringLiteral("Turno n. %1: %2 squadre in gara (numero dispari) e nessuna ritirata, "
                                          "impossibile accoppiare")
                               .arg(p.turno)
                               .arg(n);
            return esito;
        }
        inGara[std::size_t(riposa)] = 0;
    }
    const int campo = 2 * (n / 2);
    std::vector<int> v(std::size_t(n + 1), 0), pos(std::size_t(n + 1), 0);
    for (int t = 1; t <= n; ++t) v[std::size_t(t)] = valoreIS(squadre[std::size_t(t - 1)], p);
    auto libera = [&](int t) { return inGara[std::size_t(t)] && pos[std::size_t(t)] == 0; };
    auto attivaLibera = [&](int t) { return libera(t) && !ritirata(t); };
    // The highest V among the teams that `ammessa` accepts, ties to the first met scanning from `da`.
    auto migliore = [&](int da, auto ammessa) {
        int scelta = 0;
        for (int i = 0; i < n; ++i) {
            // Circular scan: with n = 6 and da = 5 the order is 5, 6, 1, 2, 3, 4. The strict >
            // keeps the first of equals.
            const int t = (da - 1 + i) % n + 1;
            if (ammessa(t) && (!scelta || v[std::size_t(t)] > v[std::size_t(scelta)])) scelta = t;
        }
        return scelta;
    };

    int c = 0;
    int s = p.inizio >= 1 && p.inizio <= n ? p.inizio : 1;
    bool indietro = false;
    while (c < campo) {
        const int a = migliore(s, attivaLibera);
        if (!a) {
            // Only withdrawn teams are left: together, in number order.
            for (int t = 1; t <= n; ++t)
                if (libera(t)) pos[std::size_t(t)] = ++c;
            break;
        }
        pos[std::size_t(a)] = ++c;
        int b = 0;
        const bool altreAttive = migliore(1, attivaLibera) != 0;
        // With no other active team left, a takes the lowest-numbered withdrawn team still free.
        // One exists, because the field is even and a has just taken an odd place.
        if (!altreAttive) {
            for (int t = 1; t <= n && !b; ++t)
                if (libera(t) && ritirata(t)) b = t;
        } else {
            // The scan starts just after a, so among equal values the next number wins.
            b = migliore(a % n + 1, [&](int t) {
                return attivaLibera(t) && !haIncontrato(squadre[std::size_t(t - 1)], a, rounds);
            });
        }
        if (!b) {
            indietro = true;
            break;
        }
        pos[std::size_t(b)] = ++c;
        s = b;
    }

    if (indietro) {
        // c is odd here, since a has a place but no opponent: at c = 5 the step back to 2 frees a
        // and the pair in places 3 and 4; at c = 1 it stops at 0.
        c = std::max(0, c - 3);
        for (;;) {
            for (int t = 1; t <= n; ++t)
                if (pos[std::size_t(t)] > c) pos[std::size_t(t)] = 0;
            std::vector<int> u;
            for (int t = 1; t <= n; ++t)
                if (libera(t)) u.push_back(t);
            // Withdrawn teams are candidates like the others here, and the list follows number
            // order, not value, so the search tries low numbers first.
            std::vector<std::pair<int, int>> coppie;
            std::set<std::pair<int, int>> elencate;
            for (std::size_t i = 0; i < u.size(); ++i)
                for (std::size_t k = 0; k < u.size(); ++k) {
                    if (i == k) continue;
                    const std::pair<int, int> chiave{std::min(i, k), std::max(i, k)};
                    if (elencate.count(chiave)) continue;
                    if (haIncontrato(squadre[std::size_t(u[i] - 1)], u[k], rounds)) continue;
                    elencate.insert(chiave);
                    coppie.push_back({int(i), int(k)});
                }
            if (const auto scelta = primaCopertura(int(u.size()), coppie)) {
                for (int j : *scelta) {
                    pos[std::size_t(u[std::size_t(coppie[std::size_t(j)].first)])] = ++c;
                    pos[std::size_t(u[std::size_t(coppie[std::size_t(j)].second)])] = ++c;
                }
                break;
            }
            if (c == 0) {
                esito.errore = QStringLiteral("Turno n. %1: nessun accoppiamento possibile senza ripetere incontri "
                                              "già disputati")
                                   .arg(p.turno);
                return esito;
            }
            // The free teams cannot be covered: one more pair is undone and the larger set tried,
            // down to c = 0, where failure is final.
            c = std::max(0, c - 2);
        }
    }

    std::vector<int> alPosto(std::size_t(campo + 1), 0);
    for (int t = 1; t <= n; ++t)
        if (pos[std::size_t(t)] >= 1 && pos[std::size_t(t)] <= campo) alPosto[std::size_t(pos[std::size_t(t)])] = t;
    for (int j = 1; j <= campo / 2; ++j) {
        const int a = alPosto[std::size_t(2 * j - 1)], b = alPosto[std::size_t(2 * j)];
        const StoriaSquadra &sa = squadre[std::size_t(a - 1)], &sb = squadre[std::size_t(b - 1)];
        // White goes by the first rule that decides: the active team against a withdrawn one; the
        // team with fewer Whites; the team that was not White in the latest round where the
        // colours differ, so with bn against nb the first gets White; then the lower value, with a
        // on a tie.
        bool biancoA;
        if (sa.ritirata != sb.ritirata) {
            biancoA = sb.ritirata;
        } else if (bianchi(sa, rounds) != bianchi(sb, rounds)) {
            biancoA = bianchi(sa, rounds) < bianchi(sb, rounds);
        } else {
            std::optional<bool> diverso;
            for (int k = rounds - 1; k >= 0 && !diverso; --k)
                if (coloreDi(sa, k) != coloreDi(sb, k)) diverso = coloreDi(sa, k) != QLatin1Char('b');
            if (diverso)
                biancoA = *diverso;
            else
                biancoA = v[std::size_t(a)] == v[std::size_t(b)] || v[std::size_t(a)] < v[std::size_t(b)];
        }
        esito.tavoli.push_back(biancoA ? Scacchiera{a, b} : Scacchiera{b, a});
    }
    return esito;
}

// The vector must keep record order, since the pairing takes entry 0 as team 1. The histories stop
// before `turno`, so data already stored for that round does not count.
std::vector<StoriaSquadra> storieSquadre(const FileDelTorneo &file, int turno) {
    std::vector<StoriaSquadra> storie;
    const int rounds = std::clamp(turno - 1, 0, kMassimoTurni);
    for (const Record &r : leggiSquadre(file)) {
        StoriaSquadra s;
        s.colori = r.get("ColoreSquadra").left(rounds);
        s.punti = r.get("PuntiScacchieraTurno").left(rounds);
        const QString avv = r.get("AvversarioSquadra");
        // Three digits per opponent: for k = 2 the characters at 6 to 8, where 012 is team 12.
        for (int k = 0; k < rounds; ++k) s.avversari.push_back(int(Int(Val(avv.mid(3 * k, 3)))));
        s.ritirata = r.get("StatoSquadra") == QLatin1String("R");
        storie.push_back(std::move(s));
    }
    return storie;
}

QString fileScambioIS() { return QStringLiteral("tornei\\killfile.txt"); }

// Returns nothing on success and the message on failure. A failed pairing leaves the exchange file
// as it was, so leggiFileScambio gives this round's boards only after a success.
std::optional<QString> frmAccoppiamentoISSquadre(const Installazione &inst, const FileDelTorneo &file, int turno) {
    ParametriIS p;
    p.turno = turno;
    {
        FileCasuale f = file.apriEsistente(FileDelTorneo::Tipo::Record, 512);
        const Record t = f.leggiRecord(1, layoutRecordTorneo());
        p.puntiSquadra = Val(t.get("SquadrePuntiSquadra")) != 0;
        p.scacchiere = scacchierePerIncontro(t);
    }
    const std::vector<StoriaSquadra> storie = storieSquadre(file, turno);
    // Equal values are tried starting from the White team of the last board of the round before;
    // without that round's file the default start stays.
    if (turno >= 2 && QFileInfo::exists(file.turno(turno - 1))) {
        const std::vector<Scacchiera> prima = leggiTurnoSquadre(file, turno - 1);
        if (!prima.empty()) p.inizio = prima.back().bianco;
    }
    const EsitoIS esito = accoppiaItaloSvizzeroSquadre(storie, p);
    if (!esito.errore.isEmpty()) return esito.errore;
    FileTestoScrittura out(inst.percorso(fileScambioIS()));
    for (const Scacchiera &s : esito.tavoli) {
        out.scriviRiga(QString::number(s.bianco));
        out.scriviRiga(QString::number(s.nero));
    }
    out.chiudi();
    return std::nullopt;
}

std::vector<Scacchiera> leggiFileScambio(const Installazione &inst) {
    return leggiCoppieSquadre(inst.percorso(fileScambioIS()));
}

// ---- Automatic and manual round -----------------------------------------------------------------

TurnoAutomatico calcolaTurnoAutomatico(const Installazione &inst, const FileDelTorneo &file) {
    // Apart from the exchange file nothing is written here: the outcome, the round and the boards
    // go back to the caller.
    TurnoAutomatico t;
    Record rec(layoutRecordTorneo());
    {
        FileCasuale f = file.apriEsistente(FileDelTorneo::Tipo::Record, 512);
        rec = f.leggiRecord(1, layoutRecordTorneo());
    }
    const int inCorso = int(Int(Val(rec.get("TurnoInCorso"))));
    if (inCorso >= int(Int(Val(rec.get("NumeroTurni"))))) {
        t.esito = TurnoAutomatico::Esito::UltimoTurno;
        return t;
    }
    const QString tipo = rec.get("TipoAccoppiamento");
    if (tipo != QLatin1String("E") && tipo != QLatin1String("F")) {
        t.esito = TurnoAutomatico::Esito::TipoIncompatibile;
        return t;
    }
    t.turno = inCorso + 1;
    if (t.turno > kMassimoTurni) throw ErroreBasic(9);
    const int n = numeroSquadre(file);
    if (n < 2) {
        t.esito = TurnoAutomatico::Esito::Impossibile;
        t.messaggio = kMenoDiDueSquadre;
        return t;
    }
    if (tipo == QLatin1String("E")) {
        // An odd field plays the table of N + 1 teams: the team facing N + 1 rests.
        const int pari = n + n % 2;
        // Six characters per board, three for each number. With 5 teams the table is for 6 and has
        // 3 boards; the one with team 6 is skipped, so 2 are returned.
        const QString tabella = funTurnoItaliana(std::int16_t(t.turno - 1), std::int16_t(pari));
        for (int i = 0; i < pari / 2 && 6 * i + 6 <= tabella.size(); ++i) {
            const int b = int(Val(tabella.mid(6 * i, 3))), nr = int(Val(tabella.mid(6 * i + 3, 3)));
            if (b > n || nr > n) continue;
            t.tavoli.push_back({b, nr});
        }
    } else if (t.turno == 1) {
        // Neighbours in number order, odd numbers White: 5 teams give 1-2 and 3-4, and team 5
        // rests.
        for (int i = 1; i <= n / 2; ++i) t.tavoli.push_back({2 * i - 1, 2 * i});
    } else {
        if (const auto errore = frmAccoppiamentoISSquadre(inst, file, t.turno)) {
            t.esito = TurnoAutomatico::Esito::Impossibile;
            t.messaggio = *errore;
            return t;
        }
        t.tavoli = leggiFileScambio(inst);
        t.italoSvizzero = true;
    }
    return t;
}

// The three files must agree, so all are checked as writable and the return copy is made before
// the first write; it is confirmed last, after the team file is closed. `turno` must be at least
// 1, since the team fields are indexed by turno - 1.
void memorizzaTurnoSquadre(const FileDelTorneo &file, Stato &stato, int turno, const std::vector<Scacchiera> &tavoli) {
    const QStringList percorsi{file.record(), file.turno(turno), file.squadre()};
    verificaScrivibili(percorsi);
    CopiaDiRitorno copia(stato, percorsi);
    {
        FileCasuale f = file.apriEsistente(FileDelTorneo::Tipo::Record, 512);
        Record rec = f.leggiRecord(1, layoutRecordTorneo());
        rec.set("TurnoInCorso", QString::number(turno));
        rec.set("TurnoAttivo", QString::number(turno));
        f.scriviRecord(1, rec);
    }
    stato.TurnoInCorso = std::int16_t(turno);
    stato.TurnoAttivo = std::int16_t(turno);
    {
        FileTestoScrittura f(file.turno(turno));
        for (const Scacchiera &s : tavoli) {
            f.scriviRiga(QString::number(s.bianco));
            f.scriviRiga(QString::number(s.nero));
        }
        f.chiudi();
    }
    FileCasuale f = file.apriEsistente(FileDelTorneo::Tipo::Squadre, 512);
    auto scrivi = [&](int squadra, char colore, int avversario) {
        Record r = f.leggiRecord(squadra, layoutRecordSquadra());
        QByteArray c = r.getByte("ColoreSquadra");
        c[turno - 1] = colore;
        r.setByte("ColoreSquadra", c);
        QByteArray a = r.getByte("AvversarioSquadra");
        // Adding 1000 and keeping the last three digits pads with zeros: 7 becomes 1007 and then
        // 007. Round 3 starts at byte 6, where storieSquadre reads it.
        a.replace(3 * (turno - 1), 3, QByteArray::number(1000 + avversario % 1000).right(3));
        r.setByte("AvversarioSquadra", a);
        f.scriviRecord(squadra, r);
    };
    for (const Scacchiera &s : tavoli) {
        // Each meeting goes into two records, because haIncontrato looks at one team's history
        // alone.
        scrivi(s.bianco, 'b', s.nero);
        scrivi(s.nero, 'n', s.bianco);
    }
    f.chiudi();
    copia.conferma();
}

// Proposes the numbers of an existing round file. Reading stops at 2 * tavoli, so each number has
// a board to go to: 5 numbers for 3 boards leave the third with White alone. Without a file the
// boards stay unfilled.
std::vector<Scacchiera> proposteTurnoManuale(const FileDelTorneo &file, int turno, int tavoli) {
    std::vector<Scacchiera> proposte(std::size_t(std::max(0, tavoli)));
    std::vector<int> numeri;
    try {
        if (QFileInfo::exists(file.turno(turno))) {
            FileTestoLettura f(file.turno(turno));
            while (!f.eof() && int(numeri.size()) < 2 * tavoli) numeri.push_back(int(CInt(Val(f.leggiVoce()))));
            f.chiudi();
        }
    } catch (const ErroreBasic &) {
        // What could be read stays proposed; the rest is 0.
    }
    for (std::size_t i = 0; i < numeri.size(); ++i)
        (i % 2 ? proposte[i / 2].nero : proposte[i / 2].bianco) = numeri[i];
    return proposte;
}

// Accepts one to six digits with blanks around them; six digits always fit an int. 12 between
// blanks gives 12, while an empty text, -3 and 1234567 give nothing.
std::optional<int> numeroDigitato(const QString &testo) {
    static const QRegularExpression cifre(QStringLiteral("^\\s*(\\d{1,6})\\s*$"));
    const auto m = cifre.match(testo);
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1).toInt();
}

}  // namespace talmor
