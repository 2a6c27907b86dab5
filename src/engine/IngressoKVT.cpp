/*
 * Turns the bytes of KVTin.svz into player histories, and the paired boards back into answer text.
 * leggiIngressoKVT cuts the header and player lines by fixed columns, with numeroCampo reading the
 * numbers and turnoDaBlocco making a TurnoStorico from each block. A broken layout ends in
 * ErroreMotore; files are opened and written by the caller.
 */
#include "engine/IngressoKVT.h"

#include <QList>

#include "engine/ErroreMotore.h"
#include "platform/Testo.h"

namespace talmor::engine {

namespace {

// A number of a zero-padded field, read leniently: digits after leading blanks, 0 when none.
int numeroCampo(const QByteArray &riga, int colonna, int larghezza) {
    const QByteArray campo = riga.mid(colonna - 1, larghezza).trimmed();
    int n = 0;
    for (char c : campo) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
    }
    return n;
}

double puntiRisultato(const QByteArray &r) {
    if (r == "1 " || r == "1F") return 1;
    if (r == "\xAB " || r == "x ") return 0.5;
    return 0;
}

TurnoStorico turnoDaBlocco(const QByteArray &blocco) {
    TurnoStorico t;
    if (blocco.size() < 6) return t;
    const QByteArray risultato = blocco.left(2);
    t.avversario = numeroCampo(blocco, 3, 3);
    t.punti = puntiRisultato(risultato);
    // The points are already set here, so a round without a game keeps its result while colour and
    // forfeit stay unset: "1 000B" scores 1 with no colour.
    if (t.avversario == 0) return t;
    if (blocco[5] == 'B') t.colore = Colore::Bianco;
    else if (blocco[5] == 'N') t.colore = Colore::Nero;
    t.vittoriaForfait = risultato == "1F";
    return t;
}

}  // namespace

IngressoKVT leggiIngressoKVT(const QByteArray &testo) {
    QList<QByteArray> righe = testo.split('\n');
    for (QByteArray &r : righe)
        if (r.endsWith('\r')) r.chop(1);
    if (righe.isEmpty() || righe[0].size() < 69)
        throw ErroreMotore{QStringLiteral("KVTin.svz: intestazione incompleta")};
    IngressoKVT in;
    const int n = numeroCampo(righe[0], 61, 3);
    in.turni = numeroCampo(righe[0], 64, 2);
    in.turnoInCorso = numeroCampo(righe[0], 66, 2);
    in.turnoAttivo = numeroCampo(righe[0], 68, 2);
    // A final line end adds an empty element to the count, so a file short of one player can pass
    // here and stop at the length check below.
    if (righe.size() < 2 + n) throw ErroreMotore{QStringLiteral("KVTin.svz: mancano righe di giocatori")};
    for (int i = 1; i <= n; ++i) {
        const QByteArray &riga = righe[1 + i];
        if (riga.size() < 62) throw ErroreMotore{QStringLiteral("KVTin.svz: riga del giocatore %1 incompleta").arg(i)};
        StoriaGiocatore g;
        g.numero = i;
        g.ritirato = riga.size() >= 63 && riga[62] == 'R';
        // Round 1 starts at offset 63 (column 64), round 2 at 69. A missing block still pushes a
        // default round, so the histories keep equal length.
        for (int r = 1; r <= in.turnoAttivo; ++r) g.turni.push_back(turnoDaBlocco(riga.mid(57 + 6 * r, 6)));
        in.giocatori.push_back(std::move(g));
        in.nomi.push_back(daCp1252(riga.left(22)));
    }
    return in;
}

QString nomeRispostaKVT(int turno) { return QStringLiteral("turno %1.kvt").arg(turno); }

QByteArray testoRispostaKVT(const std::vector<Scacchiera> &scacchiere) {
    QByteArray testo;
    for (const Scacchiera &s : scacchiere) testo += QByteArray::number(s.bianco) + "\r\n" + QByteArray::number(s.nero) + "\r\n";
    return testo;
}

}  // namespace talmor::engine
