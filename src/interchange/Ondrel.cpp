/*
 * Translates a festival group between its in-memory form and the text of the set files, in both
 * directions and without opening any file. For writing, the righe functions build lists of lines
 * and testoOndrel turns a list into bytes. For reading, vociOndrel splits the bytes into items and
 * leggiGruppoOndrel consumes them in file order. Both directions share the fixed columns of the
 * player line and the five-character round group, so a change to one side needs the same change on
 * the other.
 */
#include "interchange/Ondrel.h"

#include <algorithm>
#include <cmath>

#include "platform/Basic.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

namespace {

constexpr QChar kVirgolette = u'"';
constexpr QChar kMezzo = QChar(0x00BD);  // "½"

QString tra(const QString &testo) {
    return kVirgolette + testo + kVirgolette;
}

// Three digits with leading zeros.
QString treCifre(int n) {
    return QString::number(n).rightJustified(3, u'0');
}

// The character at 1-based position r, a zero byte past the end (a field never written).
QChar carattere(const QString &s, int r) {
    return r <= s.size() ? s[r - 1] : QChar(0);
}

}  // namespace

int scacchiereOndrel(int giocatori) {
    // Seven players give 4 boards, and eight also give 4, since Fix drops the half of 4.5.
    return int(Fix(giocatori / 2.0 + 0.5));
}

QString gruppoTurnoOndrel(const QString &avversario, QChar colore, QChar risultato) {
    const double valore = Val(avversario);
    // Anything outside 1 to 999 becomes 0, so the opponent always fills exactly three digits and
    // the group keeps its width.
    const int numero = valore >= 1 && valore <= 999 ? int(valore) : 0;
    // Opponent "012", colour "b" and result "½" give "012B1". For "a" and "b" results the letter R
    // replaces the colour, so the stored colour cannot be recovered on reading.
    QChar lettera = colore == u'b' ? QChar(u'B') : colore == u'n' ? QChar(u'N') : colore;
    QChar cifra = risultato;
    if (risultato == u'1')
        cifra = u'2';
    else if (risultato == kMezzo)
        cifra = u'1';
    else if (risultato == u'0')
        cifra = u'0';
    else if (risultato == u'a' || risultato == u'A')
        lettera = u'R', cifra = u'2';
    else if (risultato == u'b' || risultato == u'B')
        lettera = u'R', cifra = u'0';
    return treCifre(numero) + lettera + cifra;
}

TurnoOndrel leggiGruppoTurnoOndrel(const QString &gruppo) {
    TurnoOndrel t;
    t.avversario = int(Val(gruppo.left(3)));
    const QChar lettera = carattere(gruppo, 4);
    const QChar cifra = carattere(gruppo, 5);
    t.colore = lettera == u'B' ? QChar(u'b') : lettera == u'N' ? QChar(u'n') : lettera;
    t.risultato = cifra == u'2' ? QChar(u'1') : cifra == u'1' ? kMezzo : cifra;
    // This comes after the plain digit rule and overrides it: "012R2" gives "a", while any digit
    // other than 2 gives "b". The letter itself stays in t.colore.
    if (lettera == u'G' || lettera == u'F' || lettera == u'A' || lettera == u'R')
        t.risultato = cifra == u'2' ? QChar(u'a') : QChar(u'b');
    return t;
}

QString rigaGiocatoreOndrel(const GiocatoreOndrel &g, int numero, int giocatori, int turnoInCorso,
                            bool turnoVirtuale) {
    // Nothing is padded here: the name must already hold 25 characters and the other two fields 2
    // each, or the columns that leggiGruppoOndrel cuts by position would shift.
    QString riga = kVirgolette + g.cognomeNome + u' ' + g.siglaProvincia + g.categoria;
    if (turnoVirtuale)
        riga += treCifre(numero) + (2 * numero <= giocatori ? QStringLiteral("B2") : QStringLiteral("N0"));
    // A field shorter than the rounds gives opponent "000" and zero bytes for colour and result,
    // which testoOndrel later writes as blanks.
    for (int r = 1; r <= turnoInCorso; ++r)
        riga += gruppoTurnoOndrel(g.avversari.mid(3 * (r - 1), 3), carattere(g.colore, r),
                                  carattere(g.risultato, r));
    return riga + kVirgolette;
}

QStringList righeGruppoOndrel(const GruppoOndrel &gruppo, bool turnoVirtuale) {
    const int extra = turnoVirtuale ? 1 : 0;
    const int n = int(gruppo.giocatori.size());
    QStringList righe;
    righe << tra(gruppo.titolo) + u',' + QString::number(gruppo.turni + extra) + u',' +
                 QString::number(gruppo.turnoInCorso + extra) + u',' + QString::number(n);
    // Each board adds two lines, white then black, because + binds before <<. Str supplies the
    // leading blank, so 7 against 12 gives " 7 " and " 12 ".
    if (gruppo.turnoInCorso > 0)
        for (const Scacchiera &s : gruppo.scacchiere) righe << Str(s.bianco) + u' ' << Str(s.nero) + u' ';
    for (int i = 1; i <= n; ++i)
        righe << rigaGiocatoreOndrel(gruppo.giocatori[std::size_t(i - 1)], i, n, gruppo.turnoInCorso,
                                     turnoVirtuale);
    return righe;
}

QStringList righeCfgOndrel(QChar lettera, const QString &titolo, int turni) {
    QStringList righe;
    // A letter outside A to E matches no group, so all five lines then say "ASSENTE".
    for (QChar g : {u'A', u'B', u'C', u'D', u'E'})
        righe << tra(g == lettera ? titolo : QStringLiteral("ASSENTE")) + u',' + QString::number(turni);
    return righe;
}

QStringList righeEloOndrel(const std::vector<GiocatoreOndrel> &giocatori) {
    QStringList righe;
    for (const GiocatoreOndrel &g : giocatori)
        righe << QString::number(std::abs(g.elo)) + u',' + QString::number(g.kappa);
    return righe;
}

QStringList righeFideOndrel(const std::vector<GiocatoreOndrel> &giocatori) {
    QStringList righe;
    // A player without a rating still gets a line, so line numbers keep matching pairing numbers.
    for (const GiocatoreOndrel &g : giocatori)
        righe << tra(g.eloFide != 0 ? QString::number(g.eloFide) : QString());
    return righe;
}

QStringList righeSiglaOndrel(const QString &base) {
    return {tra(base)};
}

QByteArray testoOndrel(const QStringList &righe) {
    QByteArray b;
    for (QString riga : righe) {
        // One blank replaces each zero byte, so the fixed columns keep their places.
        riga.replace(QChar(0), u' ');
        b += aCp1252(riga) + "\r\n";
    }
    return b;
}

QStringList vociOndrel(const QByteArray &testo) {
    const QString t = daCp1252(testo);
    QStringList voci;
    qsizetype i = 0;
    const qsizetype n = t.size();
    auto spazio = [&](qsizetype k) { return k < n && (t[k] == u' ' || t[k] == u'\t'); };
    auto fineVoce = [&](qsizetype k) { return k >= n || t[k] == u',' || t[k] == u'\r' || t[k] == u'\n'; };
    // Consumes the separator after an item: a comma, or a line end (CR LF, CR or LF).
    auto separatore = [&]() {
        if (i < n && t[i] == u',')
            ++i;
        else if (i < n && t[i] == u'\r')
            i += (i + 1 < n && t[i + 1] == u'\n') ? 2 : 1;
        else if (i < n && t[i] == u'\n')
            ++i;
    };
    // Each pass takes one item and its separator, so the position always advances. Two commas in a
    // row give an empty item, but a line end closing the text adds none.
    while (i < n) {
        while (spazio(i)) ++i;
        if (i < n && t[i] == kVirgolette) {
            const qsizetype chiusa = t.indexOf(kVirgolette, i + 1);
            // Without a closing quote the item runs to the end of the text, line ends included.
            // After a closing quote, whatever stands before the next separator is dropped.
            const qsizetype fine = chiusa < 0 ? n : chiusa;
            voci << t.mid(i + 1, fine - i - 1);
            i = chiusa < 0 ? n : chiusa + 1;
            while (!fineVoce(i)) ++i;
        } else {
            const qsizetype inizio = i;
            while (!fineVoce(i)) ++i;
            // Trailing blanks are cut only from unquoted items; quoted ones keep theirs, which the
            // column positions of a player line rely on.
            qsizetype fine = i;
            while (fine > inizio && (t[fine - 1] == u' ' || t[fine - 1] == u'\t')) --fine;
            voci << t.mid(inizio, fine - inizio);
        }
        separatore();
    }
    return voci;
}

GruppoOndrel leggiGruppoOndrel(const QByteArray &testo) {
    const QStringList voci = vociOndrel(testo);
    qsizetype k = 0;
    // Each call moves on by one item, so the order of the statements below is the order of the
    // file.
    auto voce = [&]() { return k < voci.size() ? voci[k++] : QString(); };
    auto numero = [&]() { return int(Val(voce())); };
    GruppoOndrel g;
    g.titolo = voce();
    g.turni = numero();
    // The clamp keeps the per-round writes below inside strings built for kMassimoTurni rounds.
    g.turnoInCorso = std::clamp(numero(), 0, kMassimoTurni);
    const int n = std::max(numero(), 0);
    // The pairs block exists only once a round is current; reading it otherwise would consume
    // player lines as board numbers.
    if (g.turnoInCorso > 0)
        for (int b = 0; b < scacchiereOndrel(n); ++b) {
            Scacchiera s;
            s.bianco = numero();
            s.nero = numero();
            g.scacchiere.push_back(s);
        }
    for (int i = 0; i < n; ++i) {
        const QString riga = voce();
        GiocatoreOndrel p;
        // Column 25 is the separating blank and is skipped. Round groups start at column 30, so
        // round 3 is read from column 40.
        p.cognomeNome = riga.mid(0, 25);
        p.siglaProvincia = riga.mid(26, 2);
        p.categoria = riga.mid(28, 2);
        p.colore = QString(kMassimoTurni, u'.');
        p.risultato = QString(kMassimoTurni, u'.');
        p.avversari = QString(3 * kMassimoTurni, u' ');
        for (int r = 1; r <= g.turnoInCorso; ++r) {
            const TurnoOndrel t = leggiGruppoTurnoOndrel(riga.mid(30 + 5 * (r - 1), 5));
            p.colore[r - 1] = t.colore;
            p.risultato[r - 1] = t.risultato;
            // Clamping to 0 to 999 guarantees three characters, so the replacement leaves the
            // later rounds in place.
            p.avversari.replace(3 * (r - 1), 3, treCifre(std::clamp(t.avversario, 0, 999)));
        }
        g.giocatori.push_back(p);
    }
    return g;
}

}  // namespace talmor
