/*
 * Imports a Swiss Petunia tournament, first into memory and then into the tournament's own files.
 * leggiSwissPetunia reads the counts, turns each player line into a record through
 * recordDaPetunia, and adds the boards of the pairing file; scriviSwissPetunia stores the result
 * and brings the state into line with it. Player numbers are checked against the player count
 * during reading, before anything is written. A refused tournament has its counts set but no
 * players or boards, so the caller must stop there and not go on to write it.
 */
#include "interchange/SwissPetunia.h"

#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "interchange/ImportaTorneo.h"
#include "interchange/Sorgenti.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"

namespace talmor {

using namespace basic;

namespace {

constexpr int kMassimoScacchierePetunia = 105;
constexpr QChar kMezzoPetunia = QChar(0x00AB);

// The character at 1-based column c of the line, a blank past its end.
QChar colonna(const QString &riga, int c) {
    // Lines may end before the last round's columns; the test keeps the index inside the string.
    return c <= riga.size() ? riga[c - 1] : QChar(u' ');
}

}  // namespace

Record recordDaPetunia(const QString &riga, int turni) {
    Record g(layoutRecordGiocatore());
    g.set("CognomeNome", Mid(riga, 9, 22));
    g.set("EloCorrente", Mid(riga, 36, 4));
    g.set("Categoria", Mid(riga, 42, 2));
    // Set to blanks because the source gives no province and the record would otherwise keep zero
    // bytes here.
    g.set("SiglaProvincia", QStringLiteral("  "));
    QString colori, risultati, avversari;
    // Each round takes 11 columns: round 1 has its colour at 70, result at 71 and opponent at 73
    // to 75, round 2 the same at 81, 82 and 84 to 86.
    for (int r = 1; r <= turni; ++r) {
        const QChar c = colonna(riga, 11 * r + 59);
        colori += c == u'W' ? QChar(u'b') : c == u'B' ? QChar(u'n') : c;
        const QChar e = colonna(riga, 11 * r + 60);
        risultati += e == kMezzoPetunia ? QChar(0x00BD) : e;
        QString avversario = Mid(riga, 11 * r + 62, 3);
        // Blanks go before the zeros are added: " 12" becomes "012" and an empty column "000". The
        // fixed three digits let leggiSwissPetunia cut round r's opponent out at 3r - 2.
        avversario.remove(u' ');
        avversari += avversario.rightJustified(3, u'0');
    }
    setInizioCampo(g, "Colore", colori);
    setInizioCampo(g, "Risultato", risultati);
    setInizioCampo(g, "SorteggioAvversario", avversari);
    return g;
}

TorneoPetunia leggiSwissPetunia(const QString &percorso, std::optional<Messaggio> &rifiuto) {
    TorneoPetunia t;
    rifiuto.reset();
    FileTestoLettura f(percorso);
    t.giocatori = std::max<int>(CInt(Val(f.leggiVoce())), 0);
    t.turni = std::max<int>(CInt(Val(f.leggiVoce())), 0);
    t.turnoInCorso = CInt(Val(f.leggiVoce()));
    t.turnoRisultati = CInt(Val(f.leggiVoce()));
    // The limit is on boards, so 211 players still pass, with 105 boards and one player left over,
    // and 212 are refused. The test comes before any player line is read or the pairing file is
    // opened.
    if (t.giocatori / 2 > kMassimoScacchierePetunia) {
        rifiuto = messaggioTroppiGiocatori();
        return t;
    }
    // Every player number the files name must be one of the players: a number past them would name a
    // record that the tournament does not have.
    const auto controlla = [&t](const FileTestoLettura &file, int riga, int numero, const char *cosa) {
        // Only numbers that are too high are stopped: a 0, which an empty opponent column gives,
        // has to pass.
        if (numero > t.giocatori)
            throw ErroreInRiga(errn::SubscriptOutOfRange, file.percorso(), riga,
                               QStringLiteral("%1 %2 oltre i %3 giocatori").arg(QLatin1String(cosa)).arg(numero).arg(t.giocatori));
    };
    for (int n = 0; n < t.giocatori; ++n) {
        // Taken before the line is read, because reading moves the count on and an error would
        // then name the following line.
        const int riga = f.riga();
        const Record g = recordDaPetunia(f.leggiRiga(), t.turni);
        for (int r = 1; r <= t.turni; ++r)
            controlla(f, riga, CInt(Val(Mid(g.get("SorteggioAvversario"), 3 * r - 2, 3))), "avversario");
        t.giocatoriLetti.push_back(g);
    }
    t.titolo = Left(f.leggiRiga(), 30);
    f.chiudi();

    FileTestoLettura pai(fileAccanto(percorso, QStringLiteral("zwitsers.pai")));
    // The four leading items are read only to reach the first board line.
    for (int i = 0; i < 4; ++i) pai.leggiVoce();
    for (int b = 0; b < t.giocatori / 2; ++b) {
        const int numeroRiga = pai.riga();
        const QString riga = pai.leggiRiga();
        const Scacchiera s{CInt(Val(Mid(riga, 12, 3))), CInt(Val(Mid(riga, 18, 3)))};
        controlla(pai, numeroRiga, s.bianco, "giocatore");
        controlla(pai, numeroRiga, s.nero, "giocatore");
        t.scacchiere.push_back(s);
    }
    pai.chiudi();
    return t;
}

void scriviSwissPetunia(const Installazione &inst, Stato &s, const TorneoPetunia &t) {
    const FileDelTorneo file = FileDelTorneo::corrente(inst, s);
    {
        FileCasuale fg(file.giocatori(), 512);
        fg.tronca(0);
        for (std::size_t n = 0; n < t.giocatoriLetti.size(); ++n) fg.scriviRecord(int(n) + 1, t.giocatoriLetti[n]);
        fg.chiudi();
    }
    {
        // Built new, unlike the open import, so nothing of an older record 1 survives: fields not
        // set here are stored as zero bytes.
        Record r(layoutRecordTorneo());
        r.set("Titolo1", t.titolo);
        r.setCifre("NumeroGiocatori", (long long)t.giocatori);
        r.setCifre("NumeroTurni", (long long)t.turni);
        r.setCifre("TurnoInCorso", (long long)t.turnoInCorso);
        r.setCifre("TurnoAttivo", (long long)t.turnoRisultati);
        r.set("NomeArchivioElo", QStringLiteral("Giov_crl"));
        FileCasuale rec(file.record(), 512);
        rec.scriviRecord(1, r);
        rec.chiudi();
    }
    // The state gets the same values as the record, so the open tournament and its files agree.
    s.NumeroGiocatori = intero16(t.giocatori);
    s.NumeroTurni = intero16(t.turni);
    s.TurnoInCorso = intero16(t.turnoInCorso);
    s.TurnoAttivo = intero16(t.turnoRisultati);
    s.Titolo1 = t.titolo;
    s.NomeArchivioElo = QStringLiteral("Giov_crl");
    if (t.turnoInCorso > 0) scriviFileTurno(inst, s.NomeFile, t.turnoInCorso, t.scacchiere);
}

}  // namespace talmor
