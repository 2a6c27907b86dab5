/*
 * Imports an Ondrel open set in two separate steps. leggiOndrelOpen turns the two source files
 * into a TorneoOndrelOpen in memory, building each player through recordDaOndrelOpen, and
 * scriviOndrelOpen then stores that value in the state and in the tournament's files. Reading
 * writes nothing, so a read error or a refusal comes before any tournament file is touched. The
 * caller has to look at `rifiuto` between the two steps, since a refused set comes back with its
 * counts but no players.
 */
#include "interchange/OpenOndrel.h"

#include <algorithm>

#include "core/FileDelTorneo.h"
#include "core/RecordGiocatore.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "interchange/FileDt2.h"
#include "interchange/ImportaTorneo.h"
#include "interchange/Ondrel.h"
#include "interchange/Sorgenti.h"
#include "platform/Basic.h"
#include "platform/Errore.h"
#include "platform/FileTesto.h"
#include "platform/FileCasuale.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

namespace {

constexpr int kRecordGio = 110;

}  // namespace

// The byte is taken as a number, not as a character: 2 gives "1", while 49, the code of the
// character "1", becomes "49" and gives "4".
QChar risultatoOndrelOpen(unsigned char byte) {
    if (byte == 2) return u'1';
    if (byte == 1) return QChar(0x00BD);
    if (byte == 0) return u'0';
    return QString::number(byte).front();
}

// `gio` must be a full record, since at() needs an index inside the array, and `turni` must not
// pass 15: round 15 has its opponent at 58, its colour at 74 and its result at 103, and a
// sixteenth colour would come from 75, the first result.
Record recordDaOndrelOpen(const QByteArray &gio, int turni) {
    Record r(layoutRecordGiocatore());
    r.set("CognomeNome", daCp1252(gio.mid(0, 15)));
    r.set("Categoria", daCp1252(gio.mid(28, 2)));
    QString colori, avversari, risultati;
    for (int t = 0; t < turni; ++t) {
        const QChar c = carattereCp1252(static_cast<unsigned char>(gio.at(60 + t)));
        colori += c == u'B' ? QChar(u'b') : c == u'N' ? QChar(u'n') : c;
        // A byte is at most 255, so three digits hold it and each round keeps the same width: 7
        // becomes "007".
        avversari += QString::number(static_cast<unsigned char>(gio.at(30 + 2 * t))).rightJustified(3, u'0');
        risultati += risultatoOndrelOpen(static_cast<unsigned char>(gio.at(75 + 2 * t)));
    }
    setInizioCampo(r, "Colore", colori);
    setInizioCampo(r, "SorteggioAvversario", avversari);
    setInizioCampo(r, "Risultato", risultati);
    return r;
}

TorneoOndrelOpen leggiOndrelOpen(const QString &percorso, std::optional<Messaggio> &rifiuto) {
    // Either file of the set can be chosen: "C:\gare\open.gio" gives the base "C:\gare\open" and
    // the name "open", from which both file names are built.
    const QString base = percorsoSenzaEstensione(percorso);
    const QString nome = base.mid(cartellaDelPercorso(base).size());
    const QString dat = fileAccanto(base, nome + QStringLiteral(".dat")), fileGio = fileAccanto(base, nome + QStringLiteral(".gio"));
    const QStringList testa = vociOndrel(leggiFileIntero(dat));
    const QByteArray gio = leggiFileIntero(fileGio);
    if (testa.size() < 4) throw ErroreInRiga(errn::InputPastEnd, dat, 1);
    TorneoOndrelOpen t;
    t.titolo = testa[0];
    t.turnoInCorso = CInt(Val(testa[1]));
    t.turni = CInt(Val(testa[2]));
    const int giocatori = std::max<int>(CInt(Val(testa[3])), 0);
    rifiuto.reset();
    if (t.turni > kMassimoTurniOndrelOpen) {
        rifiuto = messaggioTroppiTurni();
        return t;
    }
    // The player file is records of bytes, not lines: the error names the file alone.
    if (gio.size() < qsizetype(giocatori) * kRecordGio) throw ErroreInRiga(errn::InputPastEnd, fileGio, 0);
    for (int n = 0; n < giocatori; ++n)
        t.giocatori.push_back(recordDaOndrelOpen(gio.mid(qsizetype(n) * kRecordGio, kRecordGio), std::max(t.turni, 0)));
    return t;
}

void scriviOndrelOpen(const Installazione &inst, Stato &s, const TorneoOndrelOpen &t) {
    s.Titolo1 = t.titolo;
    s.Titolo2.clear();
    s.Titolo3.clear();
    s.TurnoInCorso = intero16(t.turnoInCorso);
    s.NumeroTurni = intero16(t.turni);
    // Counted from the records read, so the stored number matches the player file written below.
    s.NumeroGiocatori = intero16(t.giocatori.size());
    s.TurnoAttivo = s.TurnoInCorso;
    const FileDelTorneo file = FileDelTorneo::corrente(inst, s);
    {
        FileCasuale fg(file.giocatori(), 512);
        // Emptied first, so that a longer player file from before leaves no records after the new
        // last one.
        fg.tronca(0);
        for (std::size_t n = 0; n < t.giocatori.size(); ++n) fg.scriviRecord(int(n) + 1, t.giocatori[n]);
        fg.chiudi();
    }
    scriviFileDt2(inst, s);
    FileCasuale rec(file.record(), 512);
    // Record 1 is read and changed, not built new, so the fields not set here keep their stored
    // contents.
    Record r = rec.leggiRecord(1, layoutRecordTorneo());
    r.set("NomeFile", s.NomeFile);
    r.set("Titolo1", s.Titolo1);
    r.set("Titolo2", s.Titolo2);
    r.set("Titolo3", s.Titolo3);
    r.set("NumeroGiocatori", Str(s.NumeroGiocatori));
    r.setCifre("NumeroTurni", (long long)s.NumeroTurni);
    r.setCifre("TurnoInCorso", (long long)s.TurnoInCorso);
    r.setCifre("TurnoAttivo", (long long)s.TurnoAttivo);
    r.set("TipoAccoppiamento", Left(s.TipoAccoppiamento, 1));
    r.set("NomeArchivioElo", s.NomeArchivioElo);
    r.setCifre("TipoTabellaElo", Val(s.TipoTabellaElo));
    r.set("DataInizio", QStringLiteral("00/00/00"));
    r.set("DataFine", QStringLiteral("00/00/00"));
    rec.scriviRecord(1, r);
    rec.chiudi();
}

}  // namespace talmor
