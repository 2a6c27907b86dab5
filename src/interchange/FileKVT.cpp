/*
 * Translates a tournament to and from a text format of fixed columns: a heading line, a blank line
 * and one line a player carrying his rounds. Writing pads or cuts the fields so that the column
 * numbers used by the reader hold. Reading rebuilds player records and the boards of the current
 * round, which the last step stores as tournament files. Colours and results use different letters
 * in the two worlds and are mapped in both directions.
 */
#include "interchange/FileKVT.h"

#include <cstdlib>
#include <map>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/Stato.h"
#include "core/RecordTorneo.h"
#include "interchange/FileDt2.h"
#include "interchange/Sorgenti.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

namespace {

// KVT's half point (0xAB in Windows-1252).
const QChar kMezzoKVT(0x00AB);
// The half point as the player records hold it, a different character from the one in the text
// format; `bloccoTurno` and `risultatoDaKVT` swap the two.
const QString kMezzo = QStringLiteral("\u00BD");

// The number's last digits, zeros on the left, to the width.
QString zeri(long long n, int larghezza) { return Right(String(larghezza, QLatin1Char('0')) + cifre(n), larghezza); }
// Keeps the width at the cost of the leading digits: at width 3, 7 gives "007" and 1234 gives
// "234".
QString zeri(const Record &r, const char *campo, int larghezza) { return zeri(arrotonda(r.val(campo)), larghezza); }
QString aLarghezza(const QString &s, int larghezza) { return Left(s + Space(larghezza), larghezza); }

// Two entries of three characters, each kept if its third is D or U and replaced by colons
// otherwise: "12D" followed by blanks gives "12D:::". The result is six characters in either case.
QString vaganti(const QString &storico) {
    QString uscita;
    for (int k = 0; k < 2; ++k) {
        QString voce = aLarghezza(Mid(storico, 1 + 3 * k, 3), 3);
        QChar terzo = voce.at(2);
        uscita += terzo == u'D' || terzo == u'U' ? voce : QStringLiteral(":::");
    }
    return uscita;
}

// Six characters a round: two of result, three of opponent, one of colour. For round 2 with result
// 1, opponents "  5 12" and colours "bn", the opponent is cut from characters 4 to 6 and the block
// is "1  12N".
QString bloccoTurno(const Record &g, int r, VarianteKVT variante) {
    const QString risultato = Mid(g.get("Risultato"), r, 1);
    const QString avversario = aLarghezza(Mid(g.get("SorteggioAvversario"), 3 * r - 2, 3), 3);
    QString colore = aLarghezza(Mid(g.get("Colore"), r, 1), 1);
    if (colore == u'b') colore = QStringLiteral("B");
    else if (colore == u'n') colore = QStringLiteral("N");
    // The engine variant writes a and b as plain results, and for A and B returns early with
    // opponent 000 and a blank colour; the export variant marks all four with F.
    const bool motore = variante == VarianteKVT::Motore;
    QString codice;
    if (risultato == u'1' || risultato == u'0') codice = risultato + u' ';
    else if (risultato == kMezzo) codice = QString(kMezzoKVT) + u' ';
    else if (risultato == u'a') codice = motore ? QStringLiteral("1 ") : QStringLiteral("1F");
    else if (risultato == u'b') codice = motore ? QStringLiteral("0 ") : QStringLiteral("0F");
    else if (risultato == u'A') return motore ? QStringLiteral("1F000 ") : QStringLiteral("1F") + avversario + colore;
    else if (risultato == u'B') return motore ? QStringLiteral("0F000 ") : QStringLiteral("0F") + avversario + colore;
    else codice = aLarghezza(risultato, 1) + u' ';
    return codice + avversario + colore;
}

// Unfilled record fields hold zero bytes; replacing them one for one with blanks leaves the
// columns where they are.
QString senzaZeri(QString riga) {
    riga.replace(QChar(0), QLatin1Char(' '));
    return riga;
}

// The board of N / 2 rounded half to even.
int scacchieraCentrale(int n) {
    // Nine players give 4 (from 4.5) and eleven give 6 (from 5.5); with one player the result is
    // 0, which is no board.
    if (n % 2 == 0) return n / 2;
    int k = n / 2;
    return k % 2 == 0 ? k : k + 1;
}

}  // namespace

// The titles fill columns 1 to 60, the player count 61 to 63, the rounds 64 to 65 and the current
// round 66 to 67, which is where `leggiFileKVT` looks. The player passed as `giocatore74` starts
// at column 74.
QString intestazioneKVT(const Stato &s, int giocatore74) {
    return senzaZeri(aLarghezza(Trim(s.Titolo1), 20) + aLarghezza(Trim(s.Titolo2), 20) + aLarghezza(Trim(s.Titolo3), 20) +
                     zeri(s.NumeroGiocatori, 3) + zeri(s.NumeroTurni, 2) + zeri(s.TurnoInCorso, 2) +
                     zeri(s.TurnoAttivo, 2) + zeri(s.TurnoAttivo, 3) + QStringLiteral("1") + zeri(giocatore74, 3) +
                     QStringLiteral("0"));
}

// The fixed part ends at column 63 with the withdrawal mark, so round r starts at column 58 + 6r,
// the first at 64. The rating loses its sign here: -1500 is written as 1500.
QString rigaGiocatoreKVT(const Record &g, int turnoAttivo, VarianteKVT variante, int scacchiera) {
    QString riga = Left(g.get("CognomeNome"), 22) + g.get("SiglaProvincia") + Right(g.get("CodiceFIDE"), 12) +
                   g.get("Categoria") + Space(3) + zeri(std::llabs(arrotonda(g.val("EloCorrente"))), 4) + u' ' +
                   zeri(g, "KappaCorrente", 2) + u' ' + zeri(g, "EloFide", 4) + u' ' + zeri(g, "KappaEloFide", 2) +
                   vaganti(g.get("StoricoVaganti"));
    if (g.get("Ritirato") == u'R') riga += u'R';
    else riga += variante == VarianteKVT::Esportazione ? u'=' : u' ';
    for (int r = 1; r <= turnoAttivo; ++r) riga += bloccoTurno(g, r, variante);
    if (variante == VarianteKVT::Esportazione) riga += zeri(scacchiera, 3);
    return senzaZeri(riga);
}

QByteArray testoFileKVT(const Stato &s, const std::vector<Record> &giocatori, const std::vector<Scacchiera> &tavole,
                        VarianteKVT variante) {
    const bool esportazione = variante == VarianteKVT::Esportazione;
    // Stays 0 when the central board does not exist, and for the engine variant, which uses no
    // boards.
    int giocatore74 = 0;
    std::map<int, int> scacchiera;
    if (esportazione) {
        const int c = scacchieraCentrale(s.NumeroGiocatori);
        if (c >= 1 && c <= int(tavole.size())) giocatore74 = tavole[c - 1].bianco;
        for (int b = 1; b <= int(tavole.size()); ++b) {
            scacchiera[tavole[b - 1].bianco] = b;
            scacchiera[tavole[b - 1].nero] = b;
        }
    }
    QByteArray testo = aCp1252(intestazioneKVT(s, giocatore74)) + "\r\n" + aCp1252(Space(180)) + "\r\n";
    for (int n = 1; n <= int(giocatori.size()); ++n) {
        // A player on no board gets 0, which the export variant prints as 000 and the reader takes
        // as no board.
        auto b = scacchiera.find(n);
        testo += aCp1252(rigaGiocatoreKVT(giocatori[n - 1], s.TurnoAttivo, variante,
                                          b == scacchiera.end() ? 0 : b->second)) +
                 "\r\n";
    }
    return testo;
}

std::vector<Scacchiera> leggiTavoleTurnoInCorso(const Installazione &inst, const Stato &s) {
    FileTestoLettura f(FileDelTorneo::corrente(inst, s).turno(s.TurnoInCorso));
    // With an odd number of players the division drops the last one: 9 players give 4 boards, and
    // the ninth line of the round file is left unread.
    std::vector<Scacchiera> tavole(std::max(0, s.NumeroGiocatori / 2));
    for (Scacchiera &t : tavole) {
        t.bianco = CInt(Val(f.leggiRiga()));
        t.nero = CInt(Val(f.leggiRiga()));
    }
    f.chiudi();
    return tavole;
}

std::vector<Record> leggiGiocatoriPerKVT(const Installazione &inst, const Stato &s) {
    std::vector<Record> giocatori;
    FileCasuale fg = FileDelTorneo::corrente(inst, s).apriEsistente(FileDelTorneo::Tipo::Giocatori, 512);
    for (int n = 1; n <= s.NumeroGiocatori; ++n) giocatori.push_back(fg.leggiRecord(n, layoutRecordGiocatore()));
    return giocatori;
}

void esportaKVT(const Installazione &inst, const Stato &s, const QString &percorso) {
    // The round file and the player file are read before the target is opened for writing, so a
    // missing one leaves an existing target untouched.
    const std::vector<Scacchiera> tavole = leggiTavoleTurnoInCorso(inst, s);
    const QByteArray testo = testoFileKVT(s, leggiGiocatoriPerKVT(inst, s), tavole, VarianteKVT::Esportazione);
    FileTestoScrittura f(percorso);
    f.scrivi(daCp1252(testo));
    f.chiudi();
}

// Not a full inverse of `bloccoTurno`: the export writes both a and A as "1F", which comes back as
// a, and likewise both b and B as "0F", read as b. Codes without a case of their own keep their
// first character.
QString risultatoDaKVT(const QString &due) {
    if (due == QString(kMezzoKVT) + u' ') return kMezzo;
    if (due == QLatin1String("0F") || due == QLatin1String("0A") || due == QLatin1String("0R")) return QStringLiteral("b");
    if (due == QLatin1String("1B")) return QStringLiteral("A");
    if (due == QLatin1String("1F")) return QStringLiteral("a");
    return Left(due, 1);
}

TorneoKVT leggiFileKVT(const QString &percorso) {
    FileTestoLettura f(percorso);
    TorneoKVT t;
    const QString testa = f.leggiRiga();
    t.Titolo1 = Left(testa, 30);
    t.NumeroTurni = CInt(Val(Mid(testa, 64, 2)));
    t.TurnoInCorso = CInt(Val(Mid(testa, 66, 2)));
    f.leggiRiga();
    const QString conteggio = Mid(testa, 61, 3);
    // Consumes the lines it looks at. The && below runs it just when the count reads 0, so with a
    // real count the player lines are still there to be read.
    const auto altreRighe = [&f] {
        while (!f.eof())
            if (!f.leggiRiga().trimmed().isEmpty()) return true;
        return false;
    };
    t.NumeroGiocatori = numeroGiocatoriSorgente(conteggio, Val(conteggio) == 0 && altreRighe(), percorso, 1);
    QStringList righe;
    for (int n = 1; n <= t.NumeroGiocatori; ++n) righe << f.leggiRiga();
    f.chiudi();

    // Caps the rounds taken from the player lines, while the heading's own numbers are passed on
    // as read.
    const int turni = std::min(t.TurnoInCorso, kMassimoTurni);
    t.tavole.assign(std::max(0, t.NumeroGiocatori / 2), Scacchiera{});
    for (int n = 1; n <= int(righe.size()); ++n) {
        const QString &l = righe[n - 1];
        Record g(layoutRecordGiocatore());
        g.set("CognomeNome", UCase(Left(l, 22)));
        g.set("SiglaProvincia", Mid(l, 23, 2));
        g.set("Categoria", Mid(l, 37, 2));
        g.setCifre("EloCorrente", arrotonda(Val(Mid(l, 42, 4))));
        g.setCifre("KappaCorrente", arrotonda(Val(Mid(l, 47, 2))));
        g.setCifre("EloFide", arrotonda(Val(Mid(l, 50, 4))));
        g.set("StoricoVaganti", Mid(l, 57, 6));
        QString colori, avversari, risultati;
        // Round r ends at column 63 + 6r, so round 3 needs 81 characters. The loop stops at the
        // first incomplete block, and the three strings grow together so that one position means
        // the same round in each.
        for (int r = 1; r <= turni && Len(l) >= 63 + 6 * r; ++r) {
            QString colore = Mid(l, 63 + 6 * r, 1);
            if (colore == u'B') colore = QStringLiteral("b");
            else if (colore == u'N') colore = QStringLiteral("n");
            colori += colore;
            avversari += Mid(l, 60 + 6 * r, 3);
            risultati += risultatoDaKVT(Mid(l, 58 + 6 * r, 2));
        }
        g.set("Colore", colori);
        g.set("SorteggioAvversario", avversari);
        g.set("Risultato", risultati);
        t.giocatori.push_back(g);

        // The player is already stored, so leaving here just means he has no board. Four
        // characters are needed: the board number and the colour before it.
        if (Len(l) < 4) continue;
        const int b = CInt(Val(Right(l, 3)));
        if (b < 1 || b > int(t.tavole.size())) continue;
        Scacchiera &s = t.tavole[b - 1];
        // The last round's colour stands just before the board number: a line ending in "N004"
        // seats the player as Black on board 4.
        const bool bianco = Mid(l, Len(l) - 3, 1) == u'B';
        // The seat of his colour is tried first, then the other one; once both are taken, a
        // further player naming that board is not seated.
        int &scelto = bianco ? s.bianco : s.nero;
        int &altro = bianco ? s.nero : s.bianco;
        if (scelto == 0) scelto = n;
        else if (altro == 0) altro = n;
    }
    return t;
}

// NomeFile must already be set in the state, since the paths come from it. Titolo2 and Titolo3 are
// not touched, and the active round becomes the current one.
void scriviTorneoKVT(const Installazione &inst, Stato &s, const TorneoKVT &t) {
    s.Titolo1 = t.Titolo1;
    s.NumeroGiocatori = intero16(t.NumeroGiocatori);
    s.NumeroTurni = intero16(t.NumeroTurni);
    s.TurnoInCorso = intero16(t.TurnoInCorso);
    s.TurnoAttivo = intero16(t.TurnoInCorso);
    const FileDelTorneo file = FileDelTorneo::corrente(inst, s);
    {
        FileCasuale fg(file.giocatori(), 512);
        // Old records beyond the new count would otherwise remain, and readers that count players
        // by file length would include them.
        fg.tronca(0);
        for (int n = 1; n <= int(t.giocatori.size()); ++n) fg.scriviRecord(n, t.giocatori[n - 1]);
        fg.chiudi();
    }
    {
        // The import makes the new tournament's record; its fields come from the state when the
        // record is saved at the end of the import.
        FileCasuale rec(file.record(), 512);
        // An existing record is left as it is; a blank one is added just when the file has none.
        if (rec.numeroRecord() < 1) rec.scriviRecord(1, Record(layoutRecordTorneo()));
        rec.chiudi();
    }
    // Before the first round there are no pairings, so no round file is written.
    if (t.TurnoInCorso >= 1) scriviFileTurno(inst, s.NomeFile, t.TurnoInCorso, t.tavole);
    scriviFileDt2(inst, s);
}

}  // namespace talmor
