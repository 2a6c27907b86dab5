/*
 * Keeps a tournament's base values as ten lines of text and can put them back into the binary
 * tournament record. One private list fixes the order of the lines for both the in-memory text and
 * the file writer; the recovery picks values by their position in that same order. Reading and
 * recovery are separate steps, so the caller passes the lines from one to the other.
 */
#include "interchange/FileDt2.h"

#include "core/FileDelTorneo.h"
#include "core/RecordTorneo.h"
#include "core/Stato.h"
#include "platform/Basic.h"
#include "platform/FileCasuale.h"
#include "platform/FileTesto.h"
#include "platform/Testo.h"

namespace talmor {

using namespace basic;

namespace {

// Must equal the number of entries in `righeDt2`, or the reader stops short or runs past the end.
constexpr int kRigheDt2 = 10;

QString percorsoDt2(const Installazione &inst, const QString &nome) {
    return FileDelTorneo::percorsoInCartella(inst, FileDelTorneo(inst, nome).nome() + QStringLiteral(".dt2"));
}

// The position is the format: moving an entry requires changing the indexes in `recuperaDt3DaDt2`
// too.
QStringList righeDt2(const Stato &s) {
    return {Str(s.NumeroGiocatori), Str(s.NumeroTurni), Str(s.TurnoInCorso), Str(s.TurnoAttivo),
            s.Titolo1,              s.Titolo2,          s.Titolo3,          s.TipoAccoppiamento,
            s.NomeArchivioElo,      s.TipoTabellaElo};
}

}  // namespace

QByteArray testoFileDt2(const Stato &stato) {
    QByteArray b;
    for (const QString &r : righeDt2(stato)) b += aCp1252(r) + "\r\n";
    return b;
}

void scriviFileDt2(const Installazione &inst, const Stato &stato) {
    FileTestoScrittura f(percorsoDt2(inst, Trim(stato.NomeFile)));
    for (const QString &r : righeDt2(stato)) f.scriviRiga(r);
    f.chiudi();
}

QStringList leggiFileDt2(const Installazione &inst, const QString &nome) {
    FileTestoLettura f(percorsoDt2(inst, nome));
    QStringList righe;
    for (int i = 0; i < kRigheDt2; ++i) righe << f.leggiRiga();
    f.chiudi();
    return righe;
}

void recuperaDt3DaDt2(const Installazione &inst, const QString &nome, const QStringList &righe) {
    FileCasuale f(FileDelTorneo(inst, nome).record(), 512);
    Record r = f.leggiRecord(1, layoutRecordTorneo());
    r.set("NomeFile", nome);
    r.set("Titolo1", righe.value(4));
    r.set("Titolo2", righe.value(5));
    r.set("Titolo3", righe.value(6));
    // Val ignores the leading blank, so " 24" becomes 24 and is stored as "24"; an absent line
    // counts as 0.
    r.setCifre("NumeroGiocatori", arrotonda(Val(righe.value(0))));
    r.setCifre("NumeroTurni", arrotonda(Val(righe.value(1))));
    r.setCifre("TurnoInCorso", arrotonda(Val(righe.value(2))));
    r.setCifre("TurnoAttivo", arrotonda(Val(righe.value(3))));
    r.set("TipoAccoppiamento", Left(righe.value(7), 1));
    r.set("NomeArchivioElo", righe.value(8));
    r.set("TipoTabellaElo", Left(righe.value(9), 2));
    f.scriviRecord(1, r);
    f.chiudi();
}

}  // namespace talmor
