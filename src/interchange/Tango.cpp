/*
 * Converts a Tango crosstable into a ZIRT tournament and writes it out as a family of three files.
 * leggiCrosstableTango restores each line's columns with rigaTangoRipristinata, then cuts out the
 * name, the category and one cell a round, which cellaTango spreads over the player's string.
 * Strings are placed by the player number in the line, so the order of the lines does not matter.
 * The number of players and rounds comes from the request, not from the file.
 */
#include "interchange/Tango.h"

#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "platform/Percorsi.h"

namespace talmor {

using namespace basic;

namespace {

constexpr int kLunghezzaStringaTango = 200;
constexpr int kLunghezzaFiller = 254;

// Round r's cell put into player string s.
void cellaTango(QString &s, int r, const QString &cella) {
    // A cell is three columns of opponent, one of colour and one of result: " 12B1" gives opponent
    // 12, "b" and "1". With any other letter the colour is "*" and the result becomes "a" for "1"
    // and "b" for the rest.
    const QString lettera = Mid(cella, 4, 1);
    const QString colore = lettera == u'B' ? QStringLiteral("b") : lettera == u'N' ? QStringLiteral("n") : QStringLiteral("*");
    QString risultato = Mid(cella, 5, 1);
    if (colore == u'*') risultato = risultato == u'1' ? QStringLiteral("a") : QStringLiteral("b");
    // Colours start at 101, opponents at 131 and results at 161, so a string has room for 30
    // rounds; the colour of round 31 would fall on the first opponent.
    assegnaMid(s, 100 + r, colore);
    assegnaMid(s, 160 + r, risultato);
    const int avversario = CInt(Val(Left(cella, 3)));
    if (avversario > kMassimoGiocatoriZIRT) throw ErroreBasic(errn::InvalidProcedureCall);
    assegnaMid(s, 130 + r, QString(carattereZIRT(avversario)));
}

}  // namespace

QString rigaTangoRipristinata(const QString &voce) {
    const int blank = InStr(voce, QStringLiteral(" "));
    const double numero = Val(blank > 0 ? Left(voce, blank - 1) : voce);
    QString riga = voce;
    // Pads the first number to four columns, so that the fixed positions used later fit again: 7
    // gets three blanks, 12 two, 1234 none.
    for (double limite : {1000.0, 100.0, 10.0})
        if (numero < limite) riga.prepend(u' ');
    return riga;
}

TorneoZIRT leggiCrosstableTango(const QString &percorso, const RichiestaTango &q) {
    TorneoZIRT t;
    const int n = q.giocatori;
    t.titoli = QStringList{String(30, u'.'), String(30, u'.'), String(30, u'.')};
    for (int i = 0; i < n; ++i) t.stringhe << String(kLunghezzaStringaTango, u'.');

    FileTestoLettura f(percorso);
    for (int i = 0; i < 4; ++i) f.leggiVoce();
    t.titoli[0] = Left(f.leggiVoce(), 40);
    // There is no end-of-file test here: without a line of dashes, the loop ends only through
    // leggiVoce's error past the end.
    while (!f.leggiVoce().startsWith(QLatin1String("---"))) {
    }
    while (!f.eof()) {
        const QString riga = rigaTangoRipristinata(f.leggiVoce());
        const int k = CInt(Val(Mid(riga, 6, 4)));
        // Lines without a player number are passed over, and so are players beyond the requested
        // count; a number above the ZIRT limit stops the import. A player with no line keeps the
        // string of dots made above.
        if (k <= 0) continue;
        if (k > kMassimoGiocatoriZIRT) throw ErroreBasic(errn::SubscriptOutOfRange);
        if (k > n) continue;
        QString s = String(kLunghezzaStringaTango, u'.');
        assegnaMid(s, 1, Left(Mid(riga, 11, 21) + Space(50), 50));
        assegnaMid(s, 51, Mid(riga, 32, 2));
        for (int r = 1; r <= q.turni; ++r) cellaTango(s, r, Mid(riga, 42 + 8 * r, 5));
        t.stringhe[k - 1] = s;
    }
    f.chiudi();

    // An odd count gets a filler string, and the counts below include it: 7 players become 8, with
    // 4 boards.
    if (n % 2 != 0) t.stringhe << String(kLunghezzaFiller, u'.');
    const int giocatori = int(t.stringhe.size());
    t.testa = QStringList{q.turniDigitati, QString(), numeroZIRT(giocatori), numeroZIRT(giocatori / 2),
                          q.turniDigitati, q.turniDigitati};
    t.coppie.assign(giocatori / 2, Scacchiera{});
    t.archivio = QStringLiteral("semilamp");
    t.modo = QStringLiteral("........");
    t.elo.assign(giocatori, EloZIRT{});
    return t;
}

QString scriviFamigliaTango(const Installazione &inst, const TorneoZIRT &t) {
    scriviFileZIRT(inst.percorso(QStringLiteral("zrt\\KillFile.ELO")), testoEloZIRT(t));
    // The count is that of the strings, filler included, so this file agrees with the other two.
    scriviFileZIRT(inst.percorso(QStringLiteral("zrt\\KillFile.PRA")), testoPraZIRT(int(t.stringhe.size())));
    const QString tor = inst.percorso(QStringLiteral("zrt\\KillFile.tor"));
    scriviFileZIRT(tor, testoTorZIRT(t));
    return tor;
}

}  // namespace talmor
