/*
 * Reads a group file into player histories, pairs an Italo-Swiss round from them and rebuilds the
 * file around the new pairs. leggiGruppoDaAccoppiare keeps the header and the player lines as raw
 * bytes beside the parsed values, and testoRispostaOndrel later joins those bytes again with only
 * the pairs block replaced. turnoItaloSvizzero works on the rows made by righeItaloSvizzere and,
 * for an odd field, retries with one player after another left out until the rest can be paired.
 */
#include "engine/IngressoOndrel.h"

#include <QStringList>

#include <algorithm>

#include "engine/ErroreMotore.h"
#include "interchange/Ondrel.h"
#include "platform/Basic.h"
#include "platform/Testo.h"

using talmor::basic::Str;
using talmor::basic::Val;

namespace talmor::engine {

namespace {

// The digit counts half points: "2" is a whole point, "1" half of one; "0" falls to the default.
double puntiCifra(char c) {
    switch (c) {
    case '2': return 1;
    case '1':
    case 'x': return 0.5;
    default: return 0;
    }
}

int numeroTesto(const QByteArray &t) {
    int n = 0;
    for (char c : t.trimmed()) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The next line from `inizio`: its bytes without the line end, and where the line after it begins.
struct Riga {
    QByteArray testo;
    qsizetype dopo = 0;
};
// Without a line feed the line runs to the end of the text and `dopo` becomes its size, which ends
// the callers' scans. `dopo` also steps over the CR that is cut from the returned bytes.
Riga rigaDa(const QByteArray &t, qsizetype inizio) {
    qsizetype fine = t.indexOf('\n', inizio);
    const qsizetype dopo = fine < 0 ? t.size() : fine + 1;
    if (fine < 0) fine = t.size();
    QByteArray r = t.mid(inizio, fine - inizio);
    if (r.endsWith('\r')) r.chop(1);
    return {r, dopo};
}

}  // namespace

GruppoDaAccoppiare leggiGruppoDaAccoppiare(const QByteArray &testo) {
    GruppoDaAccoppiare g;
    const Riga intestazione = rigaDa(testo, 0);
    g.intestazione = testo.left(intestazione.dopo);
    const QStringList voci = vociOndrel(intestazione.testo);
    if (voci.size() < 4) throw ErroreMotore{QStringLiteral("file del gruppo: intestazione incompleta")};
    g.svizzero = voci[0].endsWith(QLatin1String("-SV"));
    g.turni = int(Val(voci[1]));
    // One group more than the highest number of rounds leaves room for the virtual round; the
    // clamp also bounds the loop over the groups when the header holds a wild number.
    const int gruppiPerRiga = std::clamp(int(Val(voci[2])), 0, kMassimoTurni + 1);
    g.giocatori = int(Val(voci[3]));
    if (g.giocatori <= 0) throw ErroreMotore{QStringLiteral("file del gruppo: nessun giocatore")};

    // The old pairs block: the lines before the first quoted one.
    qsizetype pos = intestazione.dopo;
    while (pos < testo.size()) {
        const Riga r = rigaDa(testo, pos);
        if (r.testo.trimmed().startsWith('"')) break;
        if (!r.testo.trimmed().isEmpty()) g.numeriCoppie.push_back(numeroTesto(r.testo));
        pos = r.dopo;
    }
    // Taken before the player loop moves `pos`, so that it starts at the first quoted line.
    g.resto = testo.mid(pos);

    for (int i = 1; i <= g.giocatori; ++i) {
        if (pos >= testo.size()) throw ErroreMotore{QStringLiteral("file del gruppo: manca il giocatore %1").arg(i)};
        const Riga r = rigaDa(testo, pos);
        pos = r.dopo;
        QByteArray voce = r.testo.trimmed();
        if (!voce.startsWith('"')) throw ErroreMotore{QStringLiteral("file del gruppo: manca il giocatore %1").arg(i)};
        voce = voce.mid(1);
        if (qsizetype chiusa = voce.indexOf('"'); chiusa >= 0) voce.truncate(chiusa);
        StoriaGiocatore s;
        s.numero = i;
        for (int k = 0; k < gruppiPerRiga; ++k) {
            // Once the opening quote is cut, offset 0 is column 1 of the line: k = 0 reads columns
            // 31-35, k = 1 columns 36-40. A cut group ends the player's history.
            const QByteArray gruppo = voce.mid(30 + 5 * k, 5);
            if (gruppo.size() < 5) break;
            const int avversario = numeroTesto(gruppo.left(3));
            const char colore = gruppo[3];
            const double punti = puntiCifra(gruppo[4]);
            // The virtual round adds its points but is not pushed into `turni`, so the number of
            // turns stays that of the real rounds.
            if (avversario == i) {
                s.puntiVirtuali += punti;
                g.accelerato = true;
                continue;
            }
            TurnoStorico t;
            t.avversario = avversario;
            t.punti = punti;
            // For example "012B2" is a win with White against 12, "012R2" a forfeit win without
            // colour, and "012R0" scores 0 with neither mark. With "000" just the points are kept.
            if (avversario != 0) {
                if (colore == 'B') t.colore = Colore::Bianco;
                else if (colore == 'N') t.colore = Colore::Nero;
                else t.vittoriaForfait = gruppo[4] == '2';
            }
            s.turni.push_back(t);
        }
        // Done after the groups are read, because the virtual points are complete only then,
        // wherever their group stands in the line.
        for (TurnoStorico &t : s.turni) t.virtuali = s.puntiVirtuali;
        g.turniGiocati = std::max(g.turniGiocati, int(s.turni.size()));
        g.storie.push_back(std::move(s));
        g.nomi.push_back(daCp1252(voce.left(25)));
    }
    // The header counts the virtual round among the rounds: 8 there means 7 real ones. This keeps
    // `turni` comparable with `turniGiocati`.
    if (g.accelerato) g.turni -= 1;
    return g;
}

std::vector<talmor::GiocatoreItaloSvizzero> righeItaloSvizzere(const GruppoDaAccoppiare &gruppo) {
    std::vector<talmor::GiocatoreItaloSvizzero> righe;
    for (const StoriaGiocatore &s : gruppo.storie) {
        talmor::GiocatoreItaloSvizzero r;
        r.punti = s.puntiVirtuali;
        for (const TurnoStorico &t : s.turni) {
            r.avversari.push_back(t.avversario);
            // A round without a colour still adds a letter, so that position k in `colori` and in
            // `avversari` is the same round.
            r.colori += !t.colore ? u'x' : *t.colore == Colore::Bianco ? u'b' : u'n';
            r.punti += t.punti;
        }
        righe.push_back(std::move(r));
    }
    return righe;
}

std::vector<Scacchiera> turnoItaloSvizzero(const GruppoDaAccoppiare &gruppo) {
    std::vector<talmor::GiocatoreItaloSvizzero> righe = righeItaloSvizzere(gruppo);
    const int n = int(righe.size());
    // With 8 players the scan start is the seventh number, at index 6. A block too short for that,
    // or a single player, gives 0.
    const int inizio = n >= 2 && int(gruppo.numeriCoppie.size()) >= n - 1 ? gruppo.numeriCoppie[std::size_t(n - 2)] : 0;
    // Captures `righe` by reference, so a `ritirato` mark set below counts in the next call.
    auto accoppia = [&]() { return accoppiaItaloSvizzero(righe, gruppo.turniGiocati, inizio); };
    auto converti = [](const talmor::AccoppiamentoItaloSvizzero &a, int riposo) {
        std::vector<Scacchiera> s;
        for (const talmor::Scacchiera &t : a.scacchiere) s.push_back({t.bianco, t.nero});
        if (riposo) s.push_back({riposo, 0});
        return s;
    };
    if (n % 2 == 0) {
        talmor::AccoppiamentoItaloSvizzero a = accoppia();
        if (!a.errore.isEmpty()) throw ErroreMotore{QStringLiteral("nessun accoppiamento possibile")};
        return converti(a, 0);
    }
    // The bye: the lowest-ranked of the lowest score, first among those who may take it.
    const std::vector<GiocatoreSvizzero> campo = giocatoriSvizzeri(gruppo.storie);
    std::vector<const GiocatoreSvizzero *> ordine;
    for (const GiocatoreSvizzero &g : campo) ordine.push_back(&g);
    // Of players 4 and 9 on equal points, 9 comes first.
    std::sort(ordine.begin(), ordine.end(), [](const GiocatoreSvizzero *a, const GiocatoreSvizzero *b) {
        return a->punti != b->punti ? a->punti < b->punti : a->numero > b->numero;
    });
    // The first pass tries players with no round without a game and no forfeit win; the second
    // drops that condition, so a bye is still found when none of them leaves a pairable field.
    for (bool soloAmmessi : {true, false})
        for (const GiocatoreSvizzero *g : ordine) {
            const bool ammesso = g->turniSenzaPartita == 0 && !g->vittoriaForfait;
            if (soloAmmessi && !ammesso) continue;
            righe[std::size_t(g->numero - 1)].ritirato = true;
            talmor::AccoppiamentoItaloSvizzero a = accoppia();
            // The mark is taken back before the result is looked at, so the next candidate starts
            // with the whole field again.
            righe[std::size_t(g->numero - 1)].ritirato = false;
            if (a.errore.isEmpty()) return converti(a, g->numero);
        }
    throw ErroreMotore{QStringLiteral("nessun accoppiamento possibile")};
}

QByteArray testoRispostaOndrel(const GruppoDaAccoppiare &gruppo, const std::vector<Scacchiera> &scacchiere) {
    // With 7 players the block is filled up to 8 numbers, even if fewer boards were made.
    QStringList coppie;
    for (const Scacchiera &s : scacchiere) coppie << Str(s.bianco) + u' ' << Str(s.nero) + u' ';
    while (coppie.size() < 2 * ((gruppo.giocatori + 1) / 2)) coppie << Str(0) + u' ';
    return gruppo.intestazione + testoOndrel(coppie) + gruppo.resto;
}

}  // namespace talmor::engine
