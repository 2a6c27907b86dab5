/*
 * Turns the comma-separated text of a tournament into one tournament record and a list of player
 * records, then puts them on disk in a separate step. leggiFormatoFSI reads the source strictly in
 * order and passes results and dates through the small converters, changing nothing outside the
 * TorneoFSI it returns. scriviFormatoFSI takes that object, overwrites the tournament's two files
 * and copies the main values into the state. The target paths come from that same state, so the
 * tournament's name must be set there before writing.
 */
#include "interchange/FormatoFSI.h"

#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "interchange/Sorgenti.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"

namespace talmor {

using namespace basic;

namespace {

// The default branch also answers for numbers outside 1 to 12, so dataNascitaDaFSI corrects the
// month before asking for its length.
int giorniDelMese(int mese) {
    switch (mese) {
        case 2: return 28;
        case 4:
        case 6:
        case 9:
        case 11: return 30;
        default: return 31;
    }
}

// The whole trimmed text must parse, so empty text or "5x" fails where Val would quietly give a
// number.
bool numerico(const QString &testo) {
    bool ok = false;
    testo.trimmed().toDouble(&ok);
    return ok;
}

}  // namespace

TorneoFSI::TorneoFSI() : torneo(layoutRecordTorneo()) {}

QChar risultatoDaFSI(const QString &blocco) {
    // A block cut short gives a null character, which matches no case below and is returned as it
    // is.
    const QChar esito = blocco.size() >= 5 ? blocco[4] : QChar();
    // "10121" has flag 1, opponent 012 and result 1 and gives "1"; "00121" gives "a", and "00003"
    // gives ".".
    const bool avversario = Val(blocco.mid(1, 3)) != 0;
    const bool allaScacchiera = blocco.isEmpty() || blocco[0] != u'0';
    if (esito == u'1') return avversario && allaScacchiera ? QChar(u'1') : QChar(u'a');
    if (esito == u'2') return avversario && allaScacchiera ? QChar(u'0') : QChar(u'b');
    if (esito == u'3') return avversario ? QChar(0x00BD) : QChar(u'.');
    return esito;
}

QString dataNascitaDaFSI(const QString &data) {
    QString d = data;
    d.remove(u' ');
    // Five digits such as "50790" become "150790", and an empty date becomes "111111".
    d = d.rightJustified(6, u'1');
    QString mese = d.mid(2, 2), giorno = d.mid(0, 2);
    const int m = CInt(Val(mese));
    // The month is corrected first because the day's limit depends on it: "311390" becomes month
    // 01, where day 31 is valid, giving "310190".
    if (m < 1 || m > 12) mese = QStringLiteral("01");
    const int g = CInt(Val(giorno));
    if (g < 1 || g > giorniDelMese(CInt(Val(mese)))) giorno = QStringLiteral("01");
    return giorno + mese + d.mid(4, 2);
}

QString dataDaFSI(const QString &data) {
    return data.mid(0, 2) + u'/' + data.mid(2, 2) + u'/' + data.mid(6, 2);
}

TorneoFSI leggiFormatoFSI(const QString &percorso) {
    FileTestoLettura f(percorso);
    TorneoFSI t;
    QStringList testa;
    int rigaTurni = 0, rigaGiocatori = 0;
    for (int i = 0; i < 7; ++i) {
        // The line is noted before the item is read, since reading can move on to later lines and
        // the error must point at where the item was expected.
        if (i == 5) rigaTurni = f.riga();
        if (i == 6) rigaGiocatori = f.riga();
        testa << f.leggiVoce();
    }
    if (!numerico(testa[5]))
        throw ErroreInRiga(errn::TypeMismatch, percorso, rigaTurni,
                           QStringLiteral("numero dei turni non valido ('%1')").arg(testa[5]));
    t.turni = CInt(Val(testa[5]));
    // This consumes lines, so the && below calls it only when the announced count is 0; otherwise
    // it would swallow the first player.
    const auto altreRighe = [&f] {
        while (!f.eof())
            if (!f.leggiRiga().trimmed().isEmpty()) return true;
        return false;
    };
    t.giocatori = numeroGiocatoriSorgente(testa[6], Val(testa[6]) == 0 && altreRighe(), percorso, rigaGiocatori);
    Record &r = t.torneo;
    r.set("Denominazione", Trim(testa[0]));
    r.set("Titolo1", Trim(testa[0]));
    r.set("Localita", Trim(testa[1]));
    r.set("DataInizio", dataDaFSI(Trim(testa[2])));
    r.set("DataFine", dataDaFSI(Trim(testa[3])));
    r.set("Arbitro", Trim(testa[4]));
    r.set("NumeroTurni", Trim(testa[5]));
    r.set("NumeroGiocatori", Trim(testa[6]));
    // These values are constants, not source items; scriviFormatoFSI repeats the first two for the
    // state, so both places must change together.
    r.set("NomeArchivioElo", QStringLiteral("giov_crl"));
    r.set("TipoAccoppiamento", QStringLiteral("S"));
    r.set("Composizione", QStringLiteral("X"));
    r.set("Validita", QStringLiteral("N"));
    r.set("Regolamento", QStringLiteral("X"));

    for (int n = 0; n < t.giocatori; ++n) {
        QStringList v;
        // Items 11 to 14 are not stored, but must be read to keep the next player aligned.
        for (int i = 0; i < 15; ++i) v << f.leggiVoce();
        Record g(layoutRecordGiocatore());
        g.set("CodiceIndividualeFSI", v[0]);
        g.set("CodiceFIDE", v[1]);
        g.set("CognomeNome", v[2]);
        g.set("Categoria", v[3]);
        g.set("SiglaProvincia", Left(v[4], 2));
        g.set("DataNascita", dataNascitaDaFSI(v[5]));
        g.set("EloCorrente", v[6]);
        g.set("KappaCorrente", v[7]);
        g.set("EloFide", v[8]);
        g.set("VariazioneEloTagliata", v[9]);
        g.set("Colore", QString(14, u'.'));
        QString risultati, avversari;
        for (int r = 1; r <= t.turni; ++r) {
            // Positions are 1-based: round 2 takes characters 6 to 10, with its opponent in 7 to
            // 9.
            const QString blocco = Mid(v[14], 5 * r - 4, 5);
            risultati += risultatoDaFSI(blocco);
            avversari += Mid(v[14], 5 * r - 3, 3);
        }
        setInizioCampo(g, "Risultato", risultati);
        setInizioCampo(g, "SorteggioAvversario", avversari);
        t.giocatoriLetti.push_back(g);
        // The scan runs backwards and stops at the highest round already found, so a player can
        // raise the current round but not lower it. Results "1½." over three rounds give 2.
        for (int r = t.turni; r > t.turnoInCorso; --r)
            if (const QString c = Mid(risultati, r, 1); c != QLatin1String(".") && c != QString(QChar(0))) {
                t.turnoInCorso = r;
                break;
            }
    }
    f.chiudi();
    r.setCifre("TurnoInCorso", (long long)t.turnoInCorso);
    r.setCifre("TurnoAttivo", (long long)t.turnoInCorso);
    return t;
}

void scriviFormatoFSI(const Installazione &inst, Stato &s, const TorneoFSI &t) {
    const FileDelTorneo file = FileDelTorneo::corrente(inst, s);
    {
        FileCasuale rec(file.record(), 512);
        rec.scriviRecord(1, t.torneo);
        rec.chiudi();
    }
    {
        FileCasuale fg(file.giocatori(), 512);
        // Emptying the file first keeps records of a longer earlier list from surviving after the
        // new ones.
        fg.tronca(0);
        for (std::size_t n = 0; n < t.giocatoriLetti.size(); ++n) fg.scriviRecord(int(n) + 1, t.giocatoriLetti[n]);
        fg.chiudi();
    }
    s.NumeroGiocatori = intero16(t.giocatori);
    s.NumeroTurni = intero16(t.turni);
    s.TurnoInCorso = intero16(t.turnoInCorso);
    s.TurnoAttivo = s.TurnoInCorso;
    s.Titolo1 = t.torneo.get("Titolo1").trimmed();
    s.NomeArchivioElo = QStringLiteral("giov_crl");
    s.TipoAccoppiamento = QStringLiteral("S");
}

}  // namespace talmor
